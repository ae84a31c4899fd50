-- Start screen: label categories and the label types of each category, with
-- the tip text shown beside the lists (one line per text line). Design
-- wizard categories (wizd_gubn 1) lead to the label wizard, whose samples
-- (TA330) carry the same TYPE_CODE; data wizard categories (wizd_gubn 2) lead
-- to a new data file, built from the sample table (TA210) of that TYPE_CODE.
-- TIPX_IMGX names a picture in the image folder; empty shows no picture.
INSERT INTO TA310 (POOM_NOXX, POOM_NAME, wizd_gubn, SORT_ORDR) VALUES
  (1, '地址标签', 1, 1),
  (2, '名片与卡片', 1, 2),
  (3, 'CD/DVD 标签', 1, 3),
  (4, '办公与文件标签', 1, 4),
  (5, '商品与价格标签', 1, 5),
  (11, '地址簿', 2, 11),
  (12, '一般数据', 2, 12);

INSERT INTO TA320 (POOM_NOXX, TYPE_CODE, TYPE_NAME, TIPX_IMGX, TIPX_TEXT, SORT_ORDR) VALUES
  (1, 101, '邮寄地址标签', '',
   '收件人的姓名与地址.' || char(10) || '可与地址簿连接, 每条记录打印一张标签.', 1),
  (1, 102, '回信地址标签', '',
   '小尺寸的寄件人地址标签.' || char(10) || '一张纸上打印多份相同的标签.', 2),
  (1, 103, '邮政编码条形码标签', '',
   '带邮政编码条形码的地址标签.' || char(10) || '适合大量邮件的分拣.', 3),
  (2, 201, '名片', '',
   '标准名片 (90 x 50 mm 左右).' || char(10) || '可加入标志图片与二维排列的文字.', 1),
  (2, 202, '名牌', '',
   '会议与活动用的名牌.' || char(10) || '与数据文件连接, 一次打印所有参加者.', 2),
  (2, 203, '明信片', '',
   '明信片与贺卡.' || char(10) || '可使用剪贴画与艺术字.', 3),
  (3, 301, 'CD 标签', '',
   '带中心孔的圆形 CD 标签.' || char(10) || '文字可沿圆弧排列.', 1),
  (3, 302, 'CD 盒封面', '',
   'CD 盒的封面与侧面标签.', 2),
  (4, 401, '文件夹标签', '',
   '文件夹与档案盒的侧面标签.' || char(10) || '可打印序号与日期.', 1),
  (4, 402, '资产管理标签', '',
   '带条形码的资产编号标签.' || char(10) || '序号自动递增.', 2),
  (5, 501, '商品标签', '',
   '商品名称, 价格与条形码.' || char(10) || '可与商品数据文件连接.', 1),
  (5, 502, '价格标签', '',
   '小尺寸的价格标签.', 2),
  (11, 1, '地址簿', '',
   '姓名, 地址, 电话与分组.' || char(10) || '用于地址标签与邮件合并.', 1),
  (12, 2, '商品目录', '',
   '商品代码, 名称, 价格与库存.' || char(10) || '用于商品标签与价格标签.', 1),
  (12, 3, '资产管理', '',
   '资产编号, 名称, 位置与购买日期.' || char(10) || '用于资产管理标签.', 2),
  (12, 4, '图书管理', '',
   '书名, 作者, 出版社与登记号.' || char(10) || '用于书脊标签与借书卡.', 3);
