-- Sample tables for new data files. "Address Book" is the layout of every
-- new address book: the member form reads and writes these columns by name.
INSERT INTO TA210 (TABL_NOXX, TABL_NAME, TYPE_CODE, SORT_ORDR) VALUES
  (1, 'Address Book', 1, 1),
  (2, 'Products', 2, 2),
  (3, 'Assets', 3, 3),
  (4, 'Library Books', 4, 4);

INSERT INTO TA220 (TABL_NOXX, FILD_NAME, DATA_TYPE, FILD_SIZE, PINT_NUMB, FILD_REQD, FILD_INDX) VALUES
  (1, '이름', 'VARCHAR', 30, 0, 1, 1),
  (1, '집우편번호', 'VARCHAR', 10, 0, 0, 0),
  (1, '집주소', 'VARCHAR', 200, 0, 0, 0),
  (1, '집전화번호', 'VARCHAR', 20, 0, 0, 0),
  (1, '집팩스', 'VARCHAR', 20, 0, 0, 0),
  (1, '휴대폰', 'VARCHAR', 20, 0, 0, 0),
  (1, '홈페이지', 'VARCHAR', 100, 0, 0, 0),
  (1, '전자우편', 'VARCHAR', 100, 0, 0, 0),
  (1, '회사명', 'VARCHAR', 50, 0, 0, 0),
  (1, '부서', 'VARCHAR', 50, 0, 0, 0),
  (1, '직위', 'VARCHAR', 30, 0, 0, 0),
  (1, '회사전화', 'VARCHAR', 20, 0, 0, 0),
  (1, '회사팩스', 'VARCHAR', 20, 0, 0, 0),
  (1, '회사우편번호', 'VARCHAR', 10, 0, 0, 0),
  (1, '회사주소', 'VARCHAR', 200, 0, 0, 0),
  (1, '생일', 'VARCHAR', 20, 0, 0, 0),
  (1, '결혼기념일', 'VARCHAR', 20, 0, 0, 0),
  (1, '메모', 'MEMO', 0, 0, 0, 0),
  (1, '발송이름', 'VARCHAR', 30, 0, 0, 0),
  (1, '발송회사', 'VARCHAR', 50, 0, 0, 0),
  (1, '발송부서', 'VARCHAR', 50, 0, 0, 0),
  (1, '발송직위', 'VARCHAR', 30, 0, 0, 0),
  (1, '발송우편번호', 'VARCHAR', 10, 0, 0, 0),
  (1, '발송주소', 'VARCHAR', 200, 0, 0, 0),
  (1, '존칭', 'VARCHAR', 10, 0, 0, 0),
  (1, '발송구분', 'VARCHAR', 10, 0, 0, 0);

INSERT INTO TA220 (TABL_NOXX, FILD_NAME, DATA_TYPE, FILD_SIZE, PINT_NUMB, FILD_REQD, FILD_INDX) VALUES
  (2, '제품코드', 'VARCHAR', 20, 0, 1, 1),
  (2, '제품명', 'VARCHAR', 100, 0, 1, 0),
  (2, '규격', 'VARCHAR', 50, 0, 0, 0),
  (2, '단가', 'CURRENCY', 0, 2, 0, 0),
  (2, '수량', 'LONG', 0, 0, 0, 0),
  (2, '바코드', 'VARCHAR', 20, 0, 0, 0),
  (2, '입고일', 'DATETIME', 0, 0, 0, 0),
  (2, '비고', 'MEMO', 0, 0, 0, 0);

INSERT INTO TA220 (TABL_NOXX, FILD_NAME, DATA_TYPE, FILD_SIZE, PINT_NUMB, FILD_REQD, FILD_INDX) VALUES
  (3, '자산번호', 'VARCHAR', 20, 0, 1, 1),
  (3, '자산명', 'VARCHAR', 100, 0, 1, 0),
  (3, '부서', 'VARCHAR', 50, 0, 0, 0),
  (3, '위치', 'VARCHAR', 50, 0, 0, 0),
  (3, '취득일', 'DATETIME', 0, 0, 0, 0),
  (3, '취득가액', 'CURRENCY', 0, 0, 0, 0),
  (3, '사용중', 'LOGICAL', 0, 0, 0, 0);

INSERT INTO TA220 (TABL_NOXX, FILD_NAME, DATA_TYPE, FILD_SIZE, PINT_NUMB, FILD_REQD, FILD_INDX) VALUES
  (4, '등록번호', 'VARCHAR', 20, 0, 1, 1),
  (4, '서명', 'VARCHAR', 200, 0, 1, 0),
  (4, '저자', 'VARCHAR', 100, 0, 0, 0),
  (4, '출판사', 'VARCHAR', 100, 0, 0, 0),
  (4, '발행년', 'LONG', 0, 0, 0, 0),
  (4, '청구기호', 'VARCHAR', 50, 0, 0, 0),
  (4, '가격', 'DOUBLE', 0, 0, 0, 0);
