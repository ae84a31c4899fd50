-- Sample designs of the label wizard, by label type of the start screen
-- (TA320.TYPE_CODE). The design files and their list pictures are made at
-- build time by data/tools/MakeWizardSamples.cpp into the template folder;
-- the names here are the names it writes.
INSERT INTO TA330 (TYPE_CODE, SORT_ORDR, TMPL_IMGX, TMPL_FILE, TMPL_DESC) VALUES
  (101, 1, 'Wizard/101_1.png', 'Wizard/101_1.dgn', '邮寄地址标签: 邮政编码, 地址, 姓名与尊称 (A4 2 x 7, 99.1 x 38.1 mm)'),
  (101, 2, 'Wizard/101_2.png', 'Wizard/101_2.dgn', '小型地址标签: 姓名, 公司与地址 (FR-1030, 2-5/8 x 1 in)'),
  (101, 3, 'Wizard/101_3.png', 'Wizard/101_3.dgn', '带标题栏的大地址标签 (A4 2 x 5, 99.1 x 57 mm)'),
  (102, 4, 'Wizard/102_1.png', 'Wizard/102_1.dgn', '回信地址标签: 寄件人姓名与地址 (A4 4 x 12, 45.7 x 21.2 mm)'),
  (102, 5, 'Wizard/102_2.png', 'Wizard/102_2.dgn', '带圆形标志的回信地址标签 (FR-2080, 1-3/4 x 1/2 in)'),
  (103, 6, 'Wizard/103_1.png', 'Wizard/103_1.dgn', '邮政编码条形码地址标签, 与地址簿连接 (A4 2 x 6, 99.1 x 42.3 mm)'),
  (103, 7, 'Wizard/103_2.png', 'Wizard/103_2.dgn', '邮寄标签: 寄件人, 邮政编码条形码与追踪条形码 (FR-3010, 4 x 2 in)'),
  (201, 8, 'Wizard/201_1.png', 'Wizard/201_1.dgn', '中文名片 (A4 2 x 5, 85 x 54 mm)'),
  (201, 9, 'Wizard/201_2.png', 'Wizard/201_2.dgn', '带二维码的英文名片 (FR-4010, 3-1/2 x 2 in)'),
  (202, 10, 'Wizard/202_1.png', 'Wizard/202_1.dgn', '会议名牌: 姓名, 公司与职位 (HV-2408, 90 x 60 mm)'),
  (202, 11, 'Wizard/202_2.png', 'Wizard/202_2.dgn', '带编号条形码的访客证 (HV-2510, 85 x 55 mm)'),
  (203, 12, 'Wizard/203_1.png', 'Wizard/203_1.dgn', '新年贺卡 (A4 2 x 2, 105 x 148.5 mm)'),
  (203, 13, 'Wizard/203_2.png', 'Wizard/203_2.dgn', '感谢卡 (FR-4004, 4-1/4 x 5-1/2 in)'),
  (301, 14, 'Wizard/301_1.png', 'Wizard/301_1.dgn', '沿圆弧排列标题的 CD 标签 (A4 CD 1 x 2, 117 mm)'),
  (301, 15, 'Wizard/301_2.png', 'Wizard/301_2.dgn', '相册备份光盘标签 (OS-CD-2, 117 mm)'),
  (302, 16, 'Wizard/302_1.png', 'Wizard/302_1.dgn', 'CD 盒封面 (A4 2 x 2, 99.1 x 139 mm)'),
  (302, 17, 'Wizard/302_2.png', 'Wizard/302_2.dgn', '带侧面的资料光盘盒封面 (A5 1 x 2, 138 x 100 mm)'),
  (401, 18, 'Wizard/401_1.png', 'Wizard/401_1.dgn', '文件夹侧面标签 (FR-5030, 3-7/16 x 2/3 in)'),
  (401, 19, 'Wizard/401_2.png', 'Wizard/401_2.dgn', '档案盒标签 (HV-2816, 99.1 x 33.9 mm)'),
  (402, 20, 'Wizard/402_1.png', 'Wizard/402_1.dgn', '带 Code 128 条形码的资产标签 (HV-3824, 70 x 37 mm)'),
  (402, 21, 'Wizard/402_2.png', 'Wizard/402_2.dgn', '带 Data Matrix 的设备标签 (OS-A4-40, 52.5 x 29.7 mm)'),
  (501, 22, 'Wizard/501_1.png', 'Wizard/501_1.dgn', '商品标签: 名称, 产地, 价格与 EAN-13 (HV-3721, 70 x 42.3 mm)'),
  (501, 23, 'Wizard/501_2.png', 'Wizard/501_2.dgn', '小型商品标签与 EAN-13 (A4 3 x 8, 63.5 x 33.9 mm)'),
  (502, 24, 'Wizard/502_1.png', 'Wizard/502_1.dgn', '价格标签与 EAN-13 (OS-A4-65, 38.1 x 21.2 mm)'),
  (502, 25, 'Wizard/502_2.png', 'Wizard/502_2.dgn', '特价标签与 EAN-13 (HV-4040, 52.5 x 29.7 mm)');
