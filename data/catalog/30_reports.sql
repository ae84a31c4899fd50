-- Report templates of the report dialog: the template files and their
-- sample pages (made by ornisflex-batch report from the sample address
-- book, see data/templates/make-samples.sh) are in the template folder.
INSERT INTO TA340 (TMPL_NAME, TMPL_DESC, TMPL_IMGX, TMPL_FILE, SORT_ORDR) VALUES
  ('地址列表', '姓名, 邮政编码, 地址和电话, 纵向 A4.', 'report-address-list.png', 'report-address-list.dgp', 1),
  ('电话列表', '姓名, 家庭电话, 手机, 公司电话和公司名称, 纵向 A4.', 'report-phone-list.png', 'report-phone-list.dgp', 2),
  ('会员列表 (阴影)', '姓名, 公司, 部门, 职位, 手机, 电子邮件和生日, 隔一行表示阴影, 横向 A4.', 'report-member-list.png', 'report-member-list.dgp', 3);
