<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ByteReader</name>
    <message>
        <source>%1 (位于第 %2 字节)</source>
        <translation>%1 (at byte %2)</translation>
    </message>
    <message>
        <source>数据意外结束: 还需要 %1 个字节, 只剩 %2 个</source>
        <translation>Unexpected end of data: %1 more bytes needed, only %2 left</translation>
    </message>
    <message>
        <source>定位超出数据范围</source>
        <translation>Position outside the data</translation>
    </message>
    <message>
        <source>数值不是有限数</source>
        <translation>The value is not a finite number</translation>
    </message>
    <message>
        <source>长度 %1 字节过大</source>
        <translation>Length of %1 bytes is too large</translation>
    </message>
</context>
<context>
    <name>ColourList</name>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>栗色</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>橄榄色</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>深蓝</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>蓝绿</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>银色</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>亮绿</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>紫红</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>浅绿</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>CommandTexts</name>
    <message>
        <source>&apos; 文件已存在.  是否要替换现有文件?</source>
        <translation>&apos; already exists.  Do you want to replace the existing file?</translation>
    </message>
    <message>
        <source>&apos; 文件已存在. 是否覆盖此文件?</source>
        <translation>&apos; already exists. Do you want to overwrite this file?</translation>
    </message>
</context>
<context>
    <name>ConvertTexts</name>
    <message>
        <source>数据转换失败, 原因未知.</source>
        <translation>The data conversion failed for an unknown reason.</translation>
    </message>
</context>
<context>
    <name>DataQtDialogs</name>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation>Auto size</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DataSource</name>
    <message>
        <source>无法读取 &apos;%1&apos; 类型的文件.</source>
        <translation>Files of type &apos;%1&apos; cannot be read.</translation>
    </message>
</context>
<context>
    <name>DataTexts</name>
    <message>
        <source>&apos; 文件不存在.</source>
        <translation>&apos; does not exist.</translation>
    </message>
    <message>
        <source>检查后再执行一次.</source>
        <translation>Check it and try again.</translation>
    </message>
    <message>
        <source>&apos;文件. 无法连接到. </source>
        <translation>&apos; file. Cannot connect to it. </translation>
    </message>
    <message>
        <source>此数据文件来自以前的版本. 是否要升级到最新版本?</source>
        <translation>This data file comes from an earlier version. Do you want to upgrade it to the latest version?</translation>
    </message>
    <message>
        <source>此文件不是 Ornis Flex 文件. 是否要转换它?</source>
        <translation>This file is not an Ornis Flex file. Do you want to convert it?</translation>
    </message>
    <message>
        <source>原文件与附属文件相同. 请重试!</source>
        <translation>The source file and the target file are the same. Please try again!</translation>
    </message>
    <message>
        <source>&apos; 文件已存在.  </source>
        <translation>&apos; already exists.  </translation>
    </message>
    <message>
        <source>是否要替换现有文件?</source>
        <translation>Do you want to replace the existing file?</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>设计文件已损坏, 无法读取. (%1)</source>
        <translation>The design file is damaged and cannot be read. (%1)</translation>
    </message>
    <message>
        <source>此设计文件是用更新的版本制作的.<byte value="xd"/>如果继续, 可能会发生无法预知的致命错误.<byte value="xd"/>是否继续 ?</source>
        <translation>This design file was made with a newer version.<byte value="xd"/>If you continue, unforeseeable fatal errors may occur.<byte value="xd"/>Do you want to continue ?</translation>
    </message>
    <message>
        <source>此设计文件是用更新的版本制作的.<byte value="xd"/>
如果继续, 可能会发生无法预知的致命错误.<byte value="xd"/>
是否继续?</source>
        <translation>This design file was made with a newer version.<byte value="xd"/>
If you continue, unforeseeable fatal errors may occur.<byte value="xd"/>
Do you want to continue?</translation>
    </message>
    <message>
        <source>无法保存文件 %1: %2</source>
        <translation>Cannot save the file %1: %2</translation>
    </message>
    <message>
        <source>文件 %1 太大, 不是设计文件.</source>
        <translation>The file %1 is too large to be a design file.</translation>
    </message>
    <message>
        <source>无法打开文件 %1: %2</source>
        <translation>Cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>没有打开的设计.</source>
        <translation>No design is open.</translation>
    </message>
    <message>
        <source>无法打开文件 %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>此文件不是 Pavorin 设计文件.</source>
        <translation>This file is not a Pavorin design file.</translation>
    </message>
    <message>
        <source>此文件是旧版本 (PavorinOrnisFlex 5.0) 的设计文件, 本程序不支持这种格式.</source>
        <translation>This file is a design file of an old version (PavorinOrnisFlex 5.0); this program does not support that format.</translation>
    </message>
</context>
<context>
    <name>DesignFileCommands</name>
    <message>
        <source>无法找到设计文件.</source>
        <translation>The design file cannot be found.</translation>
    </message>
    <message>
        <source>最近打开文件(&amp;J)</source>
        <translation>Recent &amp;Files</translation>
    </message>
</context>
<context>
    <name>DesignerPopups</name>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>属性(&amp;G)...</source>
        <translation>Properties(&amp;G)...</translation>
    </message>
    <message>
        <source>文字列编辑</source>
        <translation>Edit Text</translation>
    </message>
    <message>
        <source>对象对齐方式(&amp;X)</source>
        <translation>Align Objects(&amp;X)</translation>
    </message>
    <message>
        <source>固定个体(&amp;L)</source>
        <translation>&amp;Lock</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rounded Rectangle</translation>
    </message>
</context>
<context>
    <name>FieldInfo</name>
    <message>
        <source>文字列</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>实数</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>通话</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>日期/时间</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>留言</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>是/否</source>
        <translation>Yes/No</translation>
    </message>
    <message>
        <source>系列号码</source>
        <translation>AutoNumber</translation>
    </message>
    <message>
        <source>二进制</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>OLE 个体</source>
        <translation>OLE Object</translation>
    </message>
</context>
<context>
    <name>Gs1Data</name>
    <message>
        <source>The GS1 data is empty.</source>
        <translation>The GS1 data is empty.</translation>
    </message>
    <message>
        <source>GS1 data begins with an application identifier in parentheses, such as (01).</source>
        <translation>GS1 data begins with an application identifier in parentheses, such as (01).</translation>
    </message>
    <message>
        <source>An application identifier is not closed with &quot;%1&quot;.</source>
        <translation>An application identifier is not closed with &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>(%1) is not an application identifier (two to four digits).</source>
        <translation>(%1) is not an application identifier (two to four digits).</translation>
    </message>
    <message>
        <source>GS1 application identifier (%1) is unknown.</source>
        <translation>GS1 application identifier (%1) is unknown.</translation>
    </message>
    <message>
        <source>GS1 (%1): the data is missing.</source>
        <translation>GS1 (%1): the data is missing.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; must be %3 characters long.</source>
        <translation>GS1 (%1): &quot;%2&quot; must be %3 characters long.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; must be %3 to %4 characters long.</source>
        <translation>GS1 (%1): &quot;%2&quot; must be %3 to %4 characters long.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; may hold digits only (&apos;%3&apos; at position %4).</source>
        <translation>GS1 (%1): &quot;%2&quot; may hold digits only (&apos;%3&apos; at position %4).</translation>
    </message>
    <message>
        <source>GS1 (%1): the character &apos;%2&apos; at position %3 is not allowed in GS1 data.</source>
        <translation>GS1 (%1): the character &apos;%2&apos; at position %3 is not allowed in GS1 data.</translation>
    </message>
    <message>
        <source>GS1 (%1): the check digit of &quot;%2&quot; is wrong; it must be %3.</source>
        <translation>GS1 (%1): the check digit of &quot;%2&quot; is wrong; it must be %3.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; is not a date YYMMDD.</source>
        <translation>GS1 (%1): &quot;%2&quot; is not a date YYMMDD.</translation>
    </message>
</context>
<context>
    <name>ImageOperation</name>
    <message>
        <source>The region lies outside the picture.</source>
        <translation>The region lies outside the picture.</translation>
    </message>
    <message>
        <source>Select a region first.</source>
        <translation>Select a region first.</translation>
    </message>
    <message>
        <source>There is no picture.</source>
        <translation>There is no picture.</translation>
    </message>
    <message>
        <source>The picture holds nothing but its border colour.</source>
        <translation>The picture holds nothing but its border colour.</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>90度 (顺时针)</source>
        <translation>90° (Clockwise)</translation>
    </message>
    <message>
        <source>90度 (反时针)</source>
        <translation>90° (Counterclockwise)</translation>
    </message>
    <message>
        <source>180度 (顺时针)</source>
        <translation>180° (Clockwise)</translation>
    </message>
    <message>
        <source>任意角度</source>
        <translation>Any Angle</translation>
    </message>
    <message>
        <source>角度 (1/100 度):</source>
        <translation>Angle (1/100 degree):</translation>
    </message>
    <message>
        <source>调整画布大小</source>
        <translation>Resize canvas</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>切变</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>自动修剪</source>
        <translation>Auto Trim</translation>
    </message>
    <message>
        <source>警告:</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>色调分离</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>级数:</source>
        <translation>Levels:</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>大小:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>中间值</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>强度:</source>
        <translation>Strength:</translation>
    </message>
    <message>
        <source>去斑</source>
        <translation>Despeckle</translation>
    </message>
    <message>
        <source>添加杂色</source>
        <translation>Add Noise</translation>
    </message>
    <message>
        <source>范围:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>通道:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>圆滑</source>
        <translation>Oilify</translation>
    </message>
    <message>
        <source>浮雕效果</source>
        <translation>Emboss</translation>
    </message>
    <message>
        <source>北</source>
        <translation>North</translation>
    </message>
    <message>
        <source>东北</source>
        <translation>Northeast</translation>
    </message>
    <message>
        <source>东</source>
        <translation>East</translation>
    </message>
    <message>
        <source>东南</source>
        <translation>Southeast</translation>
    </message>
    <message>
        <source>南</source>
        <translation>South</translation>
    </message>
    <message>
        <source>西南</source>
        <translation>Southwest</translation>
    </message>
    <message>
        <source>西</source>
        <translation>West</translation>
    </message>
    <message>
        <source>西北</source>
        <translation>Northwest</translation>
    </message>
    <message>
        <source>深度:</source>
        <translation>Depth:</translation>
    </message>
    <message>
        <source>渐变效果</source>
        <translation>Gradient Filter</translation>
    </message>
    <message>
        <source>滤镜:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>拉普拉斯滤镜</source>
        <translation>Laplacian Filter</translation>
    </message>
    <message>
        <source>滤镜 1</source>
        <translation>Filter 1</translation>
    </message>
    <message>
        <source>滤镜 2</source>
        <translation>Filter 2</translation>
    </message>
    <message>
        <source>滤镜 3</source>
        <translation>Filter 3</translation>
    </message>
    <message>
        <source>对角线</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Sobel 滤镜</source>
        <translation>Sobel Filter</translation>
    </message>
    <message>
        <source>Prewitt 滤镜</source>
        <translation>Prewitt Filter</translation>
    </message>
    <message>
        <source>位差</source>
        <translation>Shift Difference</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Line Segment</translation>
    </message>
    <message>
        <source>左对角线</source>
        <translation>Left diagonal</translation>
    </message>
    <message>
        <source>右对角线</source>
        <translation>Right diagonal</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>颜色分辨率</source>
        <translation>Colour Resolution</translation>
    </message>
    <message>
        <source>每像素位数:</source>
        <translation>Bits per pixel:</translation>
    </message>
    <message>
        <source>1 位</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>4 位</source>
        <translation>4 bits</translation>
    </message>
    <message>
        <source>8 位</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>24 位</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>调色板:</source>
        <translation>Palette:</translation>
    </message>
    <message>
        <source>优化</source>
        <translation>Optimized</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>抖动:</source>
        <translation>Dithering:</translation>
    </message>
    <message>
        <source>没有</source>
        <translation>None</translation>
    </message>
    <message>
        <source>有序</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>亮度:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>对比度:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>色度</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>角度 (度):</source>
        <translation>Angle (degrees):</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>饱和度:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>Gamma 校正</source>
        <translation>Gamma Correction</translation>
    </message>
    <message>
        <source>均化</source>
        <translation>Equalize</translation>
    </message>
    <message>
        <source>素描</source>
        <translation>Stretch Intensity</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Intensity Detect</translation>
    </message>
    <message>
        <source>下限:</source>
        <translation>Lower limit:</translation>
    </message>
    <message>
        <source>上限:</source>
        <translation>Upper limit:</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Solarize</translation>
    </message>
    <message>
        <source>阈值:</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>裁剪到领域</source>
        <translation>Crop to Region</translation>
    </message>
    <message>
        <source>The result would have no pixels.</source>
        <translation>The result would have no pixels.</translation>
    </message>
    <message>
        <source>The result would be %1 x %2 pixels; a picture may have at most %3 pixels on a side and %4 pixels in all.</source>
        <translation>The result would be %1 x %2 pixels; a picture may have at most %3 pixels on a side and %4 pixels in all.</translation>
    </message>
</context>
<context>
    <name>MaintenanceTexts</name>
    <message>
        <source>此为系统保留的字段名. 请更改名称.</source>
        <translation>This field name is reserved by the system. Please change the name.</translation>
    </message>
    <message>
        <source>在&apos;当前字段&apos;列表中存在同名文件. 请更改名称.</source>
        <translation>A field of the same name exists in the &apos;Current fields&apos; list. Please change the name.</translation>
    </message>
    <message>
        <source>同名字段已添加. 请更改名称.</source>
        <translation>A field of the same name has already been added. Please change the name.</translation>
    </message>
    <message>
        <source>字段名无效. 请更改名称.</source>
        <translation>The field name is not valid. Please change the name.</translation>
    </message>
</context>
<context>
    <name>ObjectType</name>
    <message>
        <source> 属性</source>
        <translation> Properties</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>箭头 属性</source>
        <translation>Arrow Properties</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>备忘录</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>우편번호 바코드</source>
        <translation>Postal Barcode</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>艺术字</source>
        <translation>Word Art</translation>
    </message>
    <message>
        <source>UDF 文字列</source>
        <translation>UDF Text</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>Clip Art</translation>
    </message>
    <message>
        <source>渐变色</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>圆角矩形 属性</source>
        <translation>Rounded Rectangle Properties</translation>
    </message>
</context>
<context>
    <name>PictureHandover</name>
    <message>
        <source>不支持将 GIF 图像编辑功能用于证件出版物.</source>
        <translation>Editing GIF pictures is not supported.</translation>
    </message>
    <message>
        <source>The object has no picture to edit.</source>
        <translation>The object has no picture to edit.</translation>
    </message>
    <message>
        <source>A %1 picture cannot be kept.</source>
        <translation>A %1 picture cannot be kept.</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <source>&quot;%1&quot; 不是本程序能读取的图像 (BMP, ICO, WMF, EMF, JPEG, GIF, PNG, TIFF, WebP, SVG).</source>
        <translation>&quot;%1&quot; is not a picture this program can read (BMP, ICO, WMF, EMF, JPEG, GIF, PNG, TIFF, WebP, SVG).</translation>
    </message>
    <message>
        <source>所有图像 (%1)|%1|</source>
        <translation>All Pictures (%1)|%1|</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>横向</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Portrait</translation>
    </message>
</context>
<context>
    <name>PrintEngine</name>
    <message>
        <source>数据文件未打开.</source>
        <translation>The data file is not open.</translation>
    </message>
    <message>
        <source>没有要打印的数据.</source>
        <translation>There is no data to print.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>问寻</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>咨询</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ReportCsv</name>
    <message>
        <source>无法保存文件 %1: %2</source>
        <translation>Cannot save the file %1: %2</translation>
    </message>
    <message>
        <source>已停止.</source>
        <translation>Stopped.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>&quot;%1&quot; 不是数值 (%2).</source>
        <translation>&quot;%1&quot; is not a number (%2).</translation>
    </message>
    <message>
        <source>%1=%2 超出范围 %3 .. %4.</source>
        <translation>%1=%2 is outside the range %3 .. %4.</translation>
    </message>
    <message>
        <source>报告模板 %1: %2</source>
        <translation>Report template %1: %2</translation>
    </message>
    <message>
        <source>报告模板 %1, 第 %2 行: %3</source>
        <translation>Report template %1, line %2: %3</translation>
    </message>
    <message>
        <source>文件大于 1 MB.</source>
        <translation>The file is larger than 1 MB.</translation>
    </message>
    <message>
        <source>行长于 64 KB.</source>
        <translation>A line is longer than 64 KB.</translation>
    </message>
    <message>
        <source>报告最多有 %1 个字段.</source>
        <translation>A report has at most %1 fields.</translation>
    </message>
    <message>
        <source>无法保存报告模板 %1: %2</source>
        <translation>Cannot save the report template %1: %2</translation>
    </message>
    <message>
        <source>无法打开报告模板 %1: %2</source>
        <translation>Cannot open the report template %1: %2</translation>
    </message>
    <message>
        <source>无法读取报告模板 %1: %2</source>
        <translation>Cannot read the report template %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是整数 (%2).</source>
        <translation>&quot;%1&quot; is not a whole number (%2).</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>当前数据: </source>
        <translation>Current record: </translation>
    </message>
</context>
<context>
    <name>StoredPicture</name>
    <message>
        <source>&quot;%1&quot; 不是本程序能读取的图像 (BMP, ICO, WMF, EMF, JPEG, GIF).</source>
        <translation>&quot;%1&quot; is not a picture this program can read (BMP, ICO, WMF, EMF, JPEG, GIF).</translation>
    </message>
    <message>
        <source>所有图像</source>
        <translation>All Pictures</translation>
    </message>
    <message>
        <source>图像文件 &quot;%1&quot; 太大, 无法读取. (over %2 bytes)</source>
        <translation>The picture file &quot;%1&quot; is too large to read. (over %2 bytes)</translation>
    </message>
    <message>
        <source>无法打开图像文件 &quot;%1&quot;. (%2)</source>
        <translation>Cannot open the picture file &quot;%1&quot;. (%2)</translation>
    </message>
</context>
<context>
    <name>SymbolEncoder</name>
    <message>
        <source>Version %1 (%2 x %2)</source>
        <translation>Version %1 (%2 x %2)</translation>
    </message>
    <message>
        <source>M%1 (%2 x %2)</source>
        <translation>M%1 (%2 x %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n column</numerusform>
            <numerusform>%n columns</numerusform>
        </translation>
    </message>
    <message>
        <source>Compact, %1 layer(s) (%2 x %2)</source>
        <translation>Compact, %1 layer(s) (%2 x %2)</translation>
    </message>
    <message>
        <source>Full, %1 layer(s)</source>
        <translation>Full, %1 layer(s)</translation>
    </message>
    <message>
        <source>%1 is not a matrix symbol.</source>
        <translation>%1 is not a matrix symbol.</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>The text is empty.</translation>
    </message>
    <message>
        <source>The GS1 data is too long for GS1-128: %1 characters, at most %2.</source>
        <translation>The GS1 data is too long for GS1-128: %1 characters, at most %2.</translation>
    </message>
    <message>
        <source>The text is too long for %1 at the chosen size.</source>
        <translation>The text is too long for %1 at the chosen size.</translation>
    </message>
    <message>
        <source>The text is too long for %1.</source>
        <translation>The text is too long for %1.</translation>
    </message>
    <message>
        <source>The GS1 data is not valid: %1</source>
        <translation>The GS1 data is not valid: %1</translation>
    </message>
    <message>
        <source>The text holds characters that %1 cannot carry.</source>
        <translation>The text holds characters that %1 cannot carry.</translation>
    </message>
    <message>
        <source>%1 cannot be made with these settings (%2).</source>
        <translation>%1 cannot be made with these settings (%2).</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>미로게임 만들기...</source>
        <translation>Make a Maze Game...</translation>
    </message>
</context>
<context>
    <name>UdfTokens</name>
    <message>
        <source>序列号 {SERIALNO} : 1, 2, 3, ...</source>
        <translation>Serial number {SERIALNO} : 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>日期1    {DATE:1} : YY-MM-DD</source>
        <translation>Date 1    {DATE:1} : YY-MM-DD</translation>
    </message>
    <message>
        <source>日期2    {DATE:2} : YYYY-MM-DD</source>
        <translation>Date 2    {DATE:2} : YYYY-MM-DD</translation>
    </message>
    <message>
        <source>日期3    {DATE:3} : YYYY-MM-DD WEEK</source>
        <translation>Date 3    {DATE:3} : YYYY-MM-DD WEEK</translation>
    </message>
    <message>
        <source>时间1    {TIME:1} : HH:MM</source>
        <translation>Time 1    {TIME:1} : HH:MM</translation>
    </message>
    <message>
        <source>时间2    {TIME:2} : AM/PM HH:MM</source>
        <translation>Time 2    {TIME:2} : AM/PM HH:MM</translation>
    </message>
    <message>
        <source>时间3    {TIME:3} : HH:MM:SS</source>
        <translation>Time 3    {TIME:3} : HH:MM:SS</translation>
    </message>
    <message>
        <source>序列号, ex) 1, 2, 3, ...</source>
        <translation>Serial number, e.g. 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>日期, ex) </source>
        <translation>Date, e.g. </translation>
    </message>
    <message>
        <source>时间, ex) </source>
        <translation>Time, e.g. </translation>
    </message>
</context>
<context>
    <name>ornis::DatabaseCommands</name>
    <message>
        <source>无法创建数据文件.</source>
        <translation>Cannot create the data file.</translation>
    </message>
</context>
<context>
    <name>ornis::FileInput</name>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>the file is too large to read (over %1)</source>
        <translation>the file is too large to read (over %1)</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 is a folder</translation>
    </message>
</context>
<context>
    <name>ornis::FileOutput</name>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>the folder %1 is not writable (%2)</source>
        <translation>the folder %1 is not writable (%2)</translation>
    </message>
    <message>
        <source>no file name is given</source>
        <translation>no file name is given</translation>
    </message>
    <message>
        <source>standard output cannot be used here: a file is needed</source>
        <translation>standard output cannot be used here: a file is needed</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 is a folder</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 is a device that is not written to</source>
        <translation>%1 is a device that is not written to</translation>
    </message>
    <message>
        <source>an output is opened for writing only</source>
        <translation>an output is opened for writing only</translation>
    </message>
    <message>
        <source>the output is not open</source>
        <translation>the output is not open</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nothing was written</translation>
    </message>
</context>
<context>
    <name>ornis::SheetFit</name>
    <message>
        <source>标签数量必须至少为 1 x 1.</source>
        <translation>There must be at least 1 x 1 labels.</translation>
    </message>
    <message>
        <source>纸张的宽度和高度必须大于 0.</source>
        <translation>The width and height of the paper must be greater than 0.</translation>
    </message>
    <message>
        <source>标签放不下: 左右边距和横向间距共 %1 mm, 纸张宽度为 %2 mm, 标签宽度为 %3 mm.</source>
        <translation>The labels do not fit: the left and right margins and the horizontal gaps take %1 mm, the paper is %2 mm wide, the labels are %3 mm wide.</translation>
    </message>
    <message>
        <source>标签放不下: 上下边距和纵向间距共 %1 mm, 纸张高度为 %2 mm, 标签高度为 %3 mm.</source>
        <translation>The labels do not fit: the top and bottom margins and the vertical gaps take %1 mm, the paper is %2 mm high, the labels are %3 mm high.</translation>
    </message>
</context>
<context>
    <name>ornis::TDataTableDock</name>
    <message>
        <source>数据窗口</source>
        <translation>Data Window</translation>
    </message>
    <message>
        <source>数据窗口 - </source>
        <translation>Data Window - </translation>
    </message>
</context>
<context>
    <name>ornis::TFieldEditors</name>
    <message>
        <source>字段名:</source>
        <translation>Field name:</translation>
    </message>
    <message>
        <source>字段类型:</source>
        <translation>Field type:</translation>
    </message>
    <message>
        <source>字段大小:</source>
        <translation>Field size:</translation>
    </message>
</context>
<context>
    <name>ornis::TFontColourDialog</name>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>其它颜色...</source>
        <translation>More Colours...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>ornis::TFormMazeMaker</name>
    <message>
        <source>미로게임</source>
        <translation>Maze Game</translation>
    </message>
    <message>
        <source>경로형태</source>
        <translation>Path style</translation>
    </message>
    <message>
        <source>선</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>블록</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>경로색</source>
        <translation>Path colour</translation>
    </message>
    <message>
        <source>무지개</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>같은색</source>
        <translation>Single colour</translation>
    </message>
    <message>
        <source>경로보이기</source>
        <translation>Show path</translation>
    </message>
    <message>
        <source>새 미로 만들기</source>
        <translation>New Maze</translation>
    </message>
    <message>
        <source>인쇄</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>파일로 저장...</source>
        <translation>Save to File...</translation>
    </message>
    <message>
        <source>판 크기:</source>
        <translation>Board size:</translation>
    </message>
    <message>
        <source>픽셀 수:</source>
        <translation>Pixels:</translation>
    </message>
    <message>
        <source>길이 = </source>
        <translation>Length = </translation>
    </message>
    <message>
        <source>파일로 저장</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>파일을 저장할 수 없습니다: </source>
        <translation>Cannot save the file: </translation>
    </message>
    <message>
        <source>인쇄할 프린터가 없습니다.</source>
        <translation>There is no printer to print on.</translation>
    </message>
    <message>
        <source>미로의 칸이 너무 많아 이 용지에 인쇄할 수 없습니다.</source>
        <translation>The maze has too many cells to print on this paper.</translation>
    </message>
    <message>
        <source>Cells = </source>
        <translation>Cells = </translation>
    </message>
    <message>
        <source> by </source>
        <translation> by </translation>
    </message>
    <message>
        <source>     Seed = </source>
        <translation>     Seed = </translation>
    </message>
    <message>
        <source>미로게임판을 인쇄할 수 없습니다.</source>
        <translation>Cannot print the maze board.</translation>
    </message>
    <message>
        <source>미로게임판이 인쇄되었습니다.</source>
        <translation>The maze board has been printed.</translation>
    </message>
</context>
<context>
    <name>ornis::THelpWindow</name>
    <message>
        <source>Pavorin Ornis Flex 6 帮助</source>
        <translation>Pavorin Ornis Flex 6 Help</translation>
    </message>
    <message>
        <source>键入要查找的关键字</source>
        <translation>Type the keyword to find</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>ornis::TImageParamDialog</name>
    <message>
        <source>保持比例</source>
        <translation>Keep proportions</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TemplateImport</name>
    <message>
        <source>文件太大</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>没有标签</source>
        <translation>no labels</translation>
    </message>
    <message>
        <source>一张纸上有几种标签</source>
        <translation>several kinds of labels on one sheet</translation>
    </message>
    <message>
        <source>没有排列</source>
        <translation>no layout</translation>
    </message>
    <message>
        <source>一张纸上有几种排列</source>
        <translation>several layouts on one sheet</translation>
    </message>
    <message>
        <source>纸张尺寸缺失</source>
        <translation>paper size missing</translation>
    </message>
    <message>
        <source>未知纸张尺寸 %1</source>
        <translation>unknown paper size %1</translation>
    </message>
    <message>
        <source>标签尺寸无效</source>
        <translation>invalid label size</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Oval Labels</source>
        <translation>Oval Labels</translation>
    </message>
    <message>
        <source>Round Labels</source>
        <translation>Round Labels</translation>
    </message>
    <message>
        <source>裁成卡片形状的光盘标签</source>
        <translation>disc labels cut as business cards</translation>
    </message>
    <message>
        <source>CD/DVD Labels</source>
        <translation>CD/DVD Labels</translation>
    </message>
    <message>
        <source>不支持的标签形状 %1</source>
        <translation>unsupported label shape %1</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>排列无效</source>
        <translation>invalid layout</translation>
    </message>
    <message>
        <source>标签互相重叠</source>
        <translation>labels overlap each other</translation>
    </message>
    <message>
        <source>标签超出纸张</source>
        <translation>labels run off the paper</translation>
    </message>
    <message>
        <source>不是模板文件</source>
        <translation>not a template file</translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>没有品牌或型号</source>
        <translation>no brand or part number</translation>
    </message>
    <message>
        <source>等同于未知的产品 %1</source>
        <translation>equivalent of an unknown product %1</translation>
    </message>
    <message>
        <source>从 %1 个模板文件导入了 %2 个产品 (新制造商 %3 个).</source>
        <translation>Imported %2 products from %1 template files (%3 new makers).</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>Cannot read: %1</translation>
    </message>
    <message>
        <source>跳过了 %1 个产品:</source>
        <translation>Skipped %1 products:</translation>
    </message>
    <message>
        <source>  %1: %2 个 (%3</source>
        <translation>  %1: %2 (%3</translation>
    </message>
    <message>
        <source>目录中已有此产品</source>
        <translation>this product is already in the catalogue</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAbout</name>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>标签设计与打印, 从一张纸开始.</source>
        <translation>Label design and printing, starting from one sheet.</translation>
    </message>
    <message>
        <source>Copyright (C) Pavorin. 保留所有权利.</source>
        <translation>Copyright (C) Pavorin. All rights reserved.</translation>
    </message>
    <message>
        <source>Pavorin 开发组</source>
        <translation>Pavorin Development Team</translation>
    </message>
    <message>
        <source>Ornis Flex 6</source>
        <translation>Ornis Flex 6</translation>
    </message>
    <message>
        <source>设计与程序</source>
        <translation>Design and programming</translation>
    </message>
    <message>
        <source>测试与文档</source>
        <translation>Testing and documentation</translation>
    </message>
    <message>
        <source>Pavorin 用户支持组</source>
        <translation>Pavorin User Support Team</translation>
    </message>
    <message>
        <source>感谢所有提出意见的用户.</source>
        <translation>Thanks to every user who sent us comments.</translation>
    </message>
    <message>
        <source>感谢 Qt 与自由软件社区.</source>
        <translation>Thanks to Qt and the free software community.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAddGroup</name>
    <message>
        <source>组添加</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>组名</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>新组</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAddMember</name>
    <message>
        <source>이름:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>우편번호:</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <source>집주소:</source>
        <translation>Home address:</translation>
    </message>
    <message>
        <source>전화번호:</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>팩스번호:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>휴대폰:</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>홈페이지:</source>
        <translation>Home page:</translation>
    </message>
    <message>
        <source>전자우편:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>회사:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>부서:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>직위:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>회사주소:</source>
        <translation>Company address:</translation>
    </message>
    <message>
        <source>생년월일:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>결혼기념일:</source>
        <translation>Wedding anniversary:</translation>
    </message>
    <message>
        <source>주소:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>구성원 등록정보</source>
        <translation>Member Details</translation>
    </message>
    <message>
        <source>개인정보</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>회사정보</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>발송정보</source>
        <translation>Mailing</translation>
    </message>
    <message>
        <source>우편번호</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>메 모:</source>
        <translation>Memo:</translation>
    </message>
    <message>
        <source>집주소</source>
        <translation>Home address</translation>
    </message>
    <message>
        <source>회사주소</source>
        <translation>Company address</translation>
    </message>
    <message>
        <source>발송구분:</source>
        <translation>Mail to:</translation>
    </message>
    <message>
        <source>동기</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>발송구분에 따라 발송정보의 값들을 업데이트 합니다.</source>
        <translation>Updates the mailing details from the choice of address.</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>연속입력</source>
        <translation>Keep adding</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAddMember2</name>
    <message>
        <source>成员登录情报</source>
        <translation>Member Details</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>连续输入</source>
        <translation>Keep adding</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmApplyGubun</name>
    <message>
        <source>应用字段布局</source>
        <translation>Apply Field Layout</translation>
    </message>
    <message>
        <source>应用于正在编辑的设计文件</source>
        <translation>Apply to the design being edited</translation>
    </message>
    <message>
        <source>应用前先创建新的设计文件</source>
        <translation>Make a new design first, then apply</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmBarCode</name>
    <message>
        <source>模板</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>BEGIN:VCARD
N:{이름}
TEL:{전화번호}
END:VCARD</source>
        <translation>BEGIN:VCARD
N:{이름}
TEL:{전화번호}
END:VCARD</translation>
    </message>
    <message>
        <source>Field names in braces are filled from each record; \n is a line break.</source>
        <translation>Field names in braces are filled from each record; \n is a line break.</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>旋转:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>纠错级别:</source>
        <translation>Error correction level:</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>正方形</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>长方形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>形状:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>GS1 数据</source>
        <translation>GS1 data</translation>
    </message>
    <message>
        <source>UTF-8 (ECI)</source>
        <translation>UTF-8 (ECI)</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>静区 (模块):</source>
        <translation>Quiet zone (modules):</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2D code</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>The text cannot be drawn as %1 (%2).</source>
        <translation>The text cannot be drawn as %1 (%2).</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Barcode Properties</translation>
    </message>
    <message>
        <source>条形码类型:</source>
        <translation>Barcode type:</translation>
    </message>
    <message>
        <source>直接输入</source>
        <translation>Enter directly</translation>
    </message>
    <message>
        <source>字段连接</source>
        <translation>Link to field</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>内容:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>用 &apos;0&apos; 填补数字前面的空白</source>
        <translation>Pad the number with leading &apos;0&apos;s</translation>
    </message>
    <message>
        <source>页眉:</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>初值:</source>
        <translation>Start value:</translation>
    </message>
    <message>
        <source>增加值:</source>
        <translation>Increment:</translation>
    </message>
    <message>
        <source>页脚:</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>系列号位数:</source>
        <translation>Number of digits:</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>背景:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>条形码:</source>
        <translation>Bars:</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>显示内容</source>
        <translation>Show content</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>字体/颜色</source>
        <translation>Font/Colour</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>到文件</source>
        <translation>To file</translation>
    </message>
    <message>
        <source>到剪贴板</source>
        <translation>To clipboard</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存到图像文件</source>
        <translation>Save to Image File</translation>
    </message>
</context>
<context>
    <name>ornis::TfmChangeField</name>
    <message>
        <source>修改字段</source>
        <translation>Change Field</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>新定义</source>
        <translation>New definition</translation>
    </message>
    <message>
        <source>现有的值保留并转换为新类型. 修改前在文件旁边保存备份副本.</source>
        <translation>Existing values are kept and converted to the new type. A backup copy is saved beside the file before the change.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>是否现在就修改字段类型?<byte value="xd"/>
不能转换的值会使修改取消, 数据保持不变.</source>
        <translation>Change the field type now?<byte value="xd"/>
A value that cannot be converted cancels the change, and the data stays as it is.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmClipArtDir</name>
    <message>
        <source>设置剪帖画路径</source>
        <translation>Set Clip Art Path</translation>
    </message>
    <message>
        <source>Pavorin OrnisFlex 6 安装光盘 (CD-ROM)</source>
        <translation>Pavorin OrnisFlex 6 installation disc (CD-ROM)</translation>
    </message>
    <message>
        <source>安装程序的驱动器 (Hard Disk)</source>
        <translation>The drive the program is installed on (Hard Disk)</translation>
    </message>
    <message>
        <source>直接选择</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>剪帖画路径:</source>
        <translation>Clip art path:</translation>
    </message>
    <message>
        <source>区分剪贴画路径</source>
        <translation>Clip art location</translation>
    </message>
    <message>
        <source>完全安装或用户定义安装时, Clipart 已复制到硬盘.</source>
        <translation>A full or custom installation has copied the clip art to the hard disk.</translation>
    </message>
    <message>
        <source>基本安装时, 将安装光盘放入光驱后使用.</source>
        <translation>With a basic installation, put the installation disc in the drive to use it.</translation>
    </message>
    <message>
        <source>CD-ROM 驱动器:</source>
        <translation>CD-ROM drive:</translation>
    </message>
    <message>
        <source>用户可选择 Clipart 目录.</source>
        <translation>You choose the clip art folder.</translation>
    </message>
    <message>
        <source>路径:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>光驱路径无效或光驱中无 Pavorin 光盘.</source>
        <translation>The drive path is not valid or the Pavorin disc is not in the drive.</translation>
    </message>
    <message>
        <source>未选择 Clipart 路径.</source>
        <translation>No clip art path has been chosen.</translation>
    </message>
    <message>
        <source>指定默认路径. 检查后再执行一次.</source>
        <translation>The default path has been set. Check it and try again.</translation>
    </message>
    <message>
        <source>无法保存设置. 请检查设置文件是否可写: </source>
        <translation>Cannot save the settings. Please check that the settings file is writable: </translation>
    </message>
</context>
<context>
    <name>ornis::TfmCompactDB</name>
    <message>
        <source>恢复并压缩文件...</source>
        <translation>Repair and Compact File...</translation>
    </message>
    <message>
        <source>文件:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>正在检查文件...</source>
        <translation>Checking the file...</translation>
    </message>
    <message>
        <source>正在压缩...</source>
        <translation>Compacting...</translation>
    </message>
    <message>
        <source>正在检查压缩后的文件...</source>
        <translation>Checking the compacted file...</translation>
    </message>
    <message>
        <source>正在替换文件...</source>
        <translation>Replacing the file...</translation>
    </message>
    <message>
        <source>压缩数据库时出错.</source>
        <translation>An error occurred while compacting the database.</translation>
    </message>
    <message>
        <source>数据库压缩成功完成</source>
        <translation>The database was compacted successfully</translation>
    </message>
</context>
<context>
    <name>ornis::TfmConfig</name>
    <message>
        <source>环境设置</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>对象剪辑(Clipping) </source>
        <translation>Clip objects (Clipping) </translation>
    </message>
    <message>
        <source>如果对象[字符串,图形,图画] 超出了标签区域,此选项将决定是否在打印时排除超出部分.</source>
        <translation>If an object (text, shape, picture) extends beyond the label, this option decides whether the part outside is left out when printing.</translation>
    </message>
    <message>
        <source>中心领域</source>
        <translation>Inner area</translation>
    </message>
    <message>
        <source>边界领域</source>
        <translation>Border area</translation>
    </message>
    <message>
        <source>图像打印(Image)</source>
        <translation>Image printing (Image)</translation>
    </message>
    <message>
        <source>直接打印模式</source>
        <translation>Direct printing mode</translation>
    </message>
    <message>
        <source>兼容模式</source>
        <translation>Compatibility mode</translation>
    </message>
    <message>
        <source>速度更快,效果更好;图像打印正常时使用.</source>
        <translation>Faster and better; use it when pictures print correctly.</translation>
    </message>
    <message>
        <source>直接打印模式下图像打印不正常时使用.</source>
        <translation>Use it when pictures do not print correctly in direct printing mode.</translation>
    </message>
    <message>
        <source>切割线</source>
        <translation>Cut lines</translation>
    </message>
    <message>
        <source>线宽:</source>
        <translation>Line width:</translation>
    </message>
    <message>
        <source>线条颜色:</source>
        <translation>Line colour:</translation>
    </message>
    <message>
        <source>打印/预览</source>
        <translation>Print/Preview</translation>
    </message>
    <message>
        <source>最多[撤消]次数</source>
        <translation>Maximum number of [Undo] steps</translation>
    </message>
    <message>
        <source>设计编辑屏幕:</source>
        <translation>Design editor:</translation>
    </message>
    <message>
        <source>图像编辑屏幕:</source>
        <translation>Image editor:</translation>
    </message>
    <message>
        <source>基本标签纸</source>
        <translation>Default label sheet</translation>
    </message>
    <message>
        <source>将常用标签纸指定为基本标签纸,这样每次运行程序时就不必再选择标签纸.</source>
        <translation>Make the label sheet you use most the default, so that you need not choose a sheet each time the program starts.</translation>
    </message>
    <message>
        <source>基本标签:</source>
        <translation>Default label:</translation>
    </message>
    <message>
        <source>将当前标签指定为基本标签</source>
        <translation>Make the current label the default</translation>
    </message>
    <message>
        <source>指定默认标签</source>
        <translation>Set the default label</translation>
    </message>
    <message>
        <source>未指定</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>重新启动程序后,才会应用新的界面语言.</source>
        <translation>The new interface language applies after the program restarts.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>指定基本路径</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>设计文件 (*.dgn):</source>
        <translation>Design files (*.dgn):</translation>
    </message>
    <message>
        <source>地址簿文件 (*.sqlite):</source>
        <translation>Address book files (*.sqlite):</translation>
    </message>
    <message>
        <source>一般数据文件 (*.sqlite):</source>
        <translation>General data files (*.sqlite):</translation>
    </message>
    <message>
        <source>保存在&quot;我的文档&quot;文件夹中(基本)</source>
        <translation>Save in the &quot;My Documents&quot; folder (default)</translation>
    </message>
    <message>
        <source>指定程序中使用的文档文件的路径.重新启动程序后,才会应用新文档路径</source>
        <translation>Sets the folders of the documents the program uses. New folders apply after the program restarts</translation>
    </message>
    <message>
        <source>文档路径</source>
        <translation>Document folders</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmConvertDB</name>
    <message>
        <source>数据转换</source>
        <translation>Data Conversion</translation>
    </message>
    <message>
        <source>原始文件 :</source>
        <translation>Source file :</translation>
    </message>
    <message>
        <source>目标文件 :</source>
        <translation>Target file :</translation>
    </message>
    <message>
        <source>组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>要转换的表格不存在.</source>
        <translation>There is no table to convert.</translation>
    </message>
    <message>
        <source>数据转换成功完成.</source>
        <translation>The data was converted successfully.</translation>
    </message>
    <message>
        <source>数据转换失败, 原因未知.</source>
        <translation>The data conversion failed for an unknown reason.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmConvertFile</name>
    <message>
        <source>转换 表格</source>
        <translation>Convert Table</translation>
    </message>
    <message>
        <source>表格:</source>
        <translation>Table:</translation>
    </message>
    <message>
        <source>表格定义</source>
        <translation>Table definition</translation>
    </message>
    <message>
        <source>字段定义</source>
        <translation>Field definition</translation>
    </message>
    <message>
        <source>字段名:</source>
        <translation>Field name:</translation>
    </message>
    <message>
        <source>字段类型:</source>
        <translation>Field type:</translation>
    </message>
    <message>
        <source>字段大小:</source>
        <translation>Field size:</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>在&apos;当前字段&apos;列表中存在同名文件. 请更改名称</source>
        <translation>A field of the same name exists in the &apos;Current fields&apos; list. Please change the name</translation>
    </message>
    <message>
        <source>此为系统保留的字段名. 请更改名称.</source>
        <translation>This field name is reserved by the system. Please change the name.</translation>
    </message>
    <message>
        <source>字段名无效. 请更改名称.</source>
        <translation>The field name is not valid. Please change the name.</translation>
    </message>
    <message>
        <source>尚未选择要转换的字段.</source>
        <translation>No field to convert has been chosen.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmCreateDB</name>
    <message>
        <source>创建用户定义数据库</source>
        <translation>Create User-Defined Database</translation>
    </message>
    <message>
        <source>样例表格</source>
        <translation>Sample tables</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>样例字段</source>
        <translation>Sample fields</translation>
    </message>
    <message>
        <source>用户定义字段</source>
        <translation>User-defined fields</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>全体添加</source>
        <translation>Add All</translation>
    </message>
    <message>
        <source>新表格</source>
        <translation>New table</translation>
    </message>
    <message>
        <source>创建字段</source>
        <translation>Create field</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>全体删除</source>
        <translation>Remove All</translation>
    </message>
    <message>
        <source>重命名字段...</source>
        <translation>Rename Field...</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>尚未创建字段. 是否要退出&apos;向导&apos;?</source>
        <translation>No field has been created yet. Do you want to leave the wizard?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmDM</name>
    <message>
        <source>&apos; 文件不存在. </source>
        <translation>&apos; does not exist. </translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataPreview</name>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>前一页</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>打印机设置</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>页: </source>
        <translation>Page: </translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataPrintProg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>页码: %1,  纪录: %2/%3 作业中...</source>
        <translation>Page: %1,  record: %2/%3 in progress...</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataRange</name>
    <message>
        <source>设置打印范围</source>
        <translation>Set Print Range</translation>
    </message>
    <message>
        <source>打印范围</source>
        <translation>Print range</translation>
    </message>
    <message>
        <source>选定的成员</source>
        <translation>Selected members</translation>
    </message>
    <message>
        <source>当前组成员</source>
        <translation>Members of the current group</translation>
    </message>
    <message>
        <source>全部组,全部成员</source>
        <translation>All groups, all members</translation>
    </message>
    <message>
        <source>更改纸张...</source>
        <translation>Change Sheet...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataSearch</name>
    <message>
        <source>数据搜索</source>
        <translation>Data Search</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>关键字:</source>
        <translation>Keyword:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ornis::TfmFieldInfo</name>
    <message>
        <source>字段属性</source>
        <translation>Field Properties</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>ornis::TfmFindSelect</name>
    <message>
        <source>条件搜索和选择</source>
        <translation>Search and Select</translation>
    </message>
    <message>
        <source>关键字(包含该字的任何字串)</source>
        <translation>Keyword (any text that contains it)</translation>
    </message>
    <message>
        <source>搜索范围</source>
        <translation>Search in</translation>
    </message>
    <message>
        <source>当前组</source>
        <translation>Current group</translation>
    </message>
    <message>
        <source>全部组</source>
        <translation>All groups</translation>
    </message>
    <message>
        <source>搜索结果的选择选项</source>
        <translation>Apply to the results</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>解除选择</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ornis::TfmFxLabelInfo</name>
    <message>
        <source>UDF 文字列属性</source>
        <translation>UDF Text Properties</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>初始值:</source>
        <translation>Start value:</translation>
    </message>
    <message>
        <source>增加值:</source>
        <translation>Increment:</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>水平对齐方式</source>
        <translation>Horizontal alignment</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>垂直对齐方式</source>
        <translation>Vertical alignment</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>中间对齐</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alignment</translation>
    </message>
</context>
<context>
    <name>ornis::TfmGradRectInfo</name>
    <message>
        <source>渐变色属性</source>
        <translation>Gradient Properties</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>始端颜色:</source>
        <translation>Start colour:</translation>
    </message>
    <message>
        <source>末端颜色:</source>
        <translation>End colour:</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Left to right</translation>
    </message>
    <message>
        <source>从右到左</source>
        <translation>Right to left</translation>
    </message>
    <message>
        <source>从上到下</source>
        <translation>Top to bottom</translation>
    </message>
    <message>
        <source>从下到上</source>
        <translation>Bottom to top</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>精度:</source>
        <translation>Steps:</translation>
    </message>
    <message>
        <source>线框</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>线宽:</source>
        <translation>Line width:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmGroupMerge</name>
    <message>
        <source>组管理</source>
        <translation>Manage Groups</translation>
    </message>
    <message>
        <source>将全部选定项目移动到</source>
        <translation>Move all selected items to</translation>
    </message>
    <message>
        <source>移动和取消选择</source>
        <translation>Move and deselect</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmImage</name>
    <message>
        <source>图像修改</source>
        <translation>Edit Image</translation>
    </message>
    <message>
        <source>保存到图像文件(&amp;Y)...</source>
        <translation>&amp;Save to Image File...</translation>
    </message>
    <message>
        <source>编辑退出(&amp;Z)</source>
        <translation>Finish &amp;Editing</translation>
    </message>
    <message>
        <source>撤消(&amp;Z)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;Y)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>实际大小(&amp;W)</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>放大/缩小(&amp;X)...</source>
        <translation>&amp;Zoom...</translation>
    </message>
    <message>
        <source>根据窗大小进行调节(&amp;Y)</source>
        <translation>&amp;Fit to Window</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>缩小 (-30%)</source>
        <translation>Zoom Out (-30%)</translation>
    </message>
    <message>
        <source>放大 (+30%)</source>
        <translation>Zoom In (+30%)</translation>
    </message>
    <message>
        <source>实际大小 (100%)</source>
        <translation>Actual Size (100%)</translation>
    </message>
    <message>
        <source>编辑退出</source>
        <translation>Finish Editing</translation>
    </message>
    <message>
        <source>解除选择领域(&amp;Y)</source>
        <translation>&amp;Deselect Region</translation>
    </message>
    <message>
        <source>文件(&amp;V)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;W)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>视图(&amp;X)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>领域选择(&amp;Z)</source>
        <translation>&amp;Region</translation>
    </message>
    <message>
        <source>框</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>图像(&amp;Y)</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>水平翻转(&amp;Horizontal Flip)</source>
        <translation>Flip &amp;Horizontal</translation>
    </message>
    <message>
        <source>垂直翻转(&amp;Vertical Flip)</source>
        <translation>Flip &amp;Vertical</translation>
    </message>
    <message>
        <source>旋转(&amp;Rotate)</source>
        <translation>&amp;Rotate</translation>
    </message>
    <message>
        <source>&amp;90度 (顺时针)</source>
        <translation>&amp;90° (Clockwise)</translation>
    </message>
    <message>
        <source>&amp;90度 (反时针)</source>
        <translation>9&amp;0° (Counterclockwise)</translation>
    </message>
    <message>
        <source>&amp;180度 (顺时针)</source>
        <translation>&amp;180° (Clockwise)</translation>
    </message>
    <message>
        <source>任意角度(&amp;A)...</source>
        <translation>&amp;Any Angle...</translation>
    </message>
    <message>
        <source>切变(&amp;Shear)...</source>
        <translation>&amp;Shear...</translation>
    </message>
    <message>
        <source>调整大小(Resi&amp;ze)...</source>
        <translation>Resi&amp;ze...</translation>
    </message>
    <message>
        <source>自动修剪(Auto &amp;Trim)...</source>
        <translation>Auto &amp;Trim...</translation>
    </message>
    <message>
        <source>裁剪到领域(&amp;C)</source>
        <translation>&amp;Crop to Region</translation>
    </message>
    <message>
        <source>图像处理 &amp;1(Image Processing)</source>
        <translation>Image Processing &amp;1</translation>
    </message>
    <message>
        <source>色调分离(&amp;Posterize)...</source>
        <translation>&amp;Posterize...</translation>
    </message>
    <message>
        <source>马赛克(&amp;Mosaic)...</source>
        <translation>&amp;Mosaic...</translation>
    </message>
    <message>
        <source>平均(&amp;Average)...</source>
        <translation>&amp;Average...</translation>
    </message>
    <message>
        <source>中间值(M&amp;edian)...</source>
        <translation>M&amp;edian...</translation>
    </message>
    <message>
        <source>锐化(&amp;Sharpen)...</source>
        <translation>&amp;Sharpen...</translation>
    </message>
    <message>
        <source>去斑(&amp;Despeckle)</source>
        <translation>&amp;Despeckle</translation>
    </message>
    <message>
        <source>添加杂色(Add &amp;Noise)...</source>
        <translation>Add &amp;Noise...</translation>
    </message>
    <message>
        <source>圆滑(&amp;Oilify)...</source>
        <translation>&amp;Oilify...</translation>
    </message>
    <message>
        <source>空间滤镜 &amp;2(Spatial Filter)</source>
        <translation>Spatial Filter &amp;2</translation>
    </message>
    <message>
        <source>浮雕效果(&amp;Emboss)...</source>
        <translation>&amp;Emboss...</translation>
    </message>
    <message>
        <source>渐变效果(&amp;Gradient)...</source>
        <translation>&amp;Gradient...</translation>
    </message>
    <message>
        <source>拉普拉斯滤镜(&amp;Laplacian)...</source>
        <translation>&amp;Laplacian...</translation>
    </message>
    <message>
        <source>Sobel 滤镜(&amp;Sobel)...</source>
        <translation>&amp;Sobel...</translation>
    </message>
    <message>
        <source>Prewitt 滤镜(&amp;Prewitt)...</source>
        <translation>&amp;Prewitt...</translation>
    </message>
    <message>
        <source>位差(&amp;S&amp;hift and Difference)...</source>
        <translation>S&amp;hift and Difference...</translation>
    </message>
    <message>
        <source>线段(L&amp;ine Segment)...</source>
        <translation>L&amp;ine Segment...</translation>
    </message>
    <message>
        <source>调整颜色(&amp;Z)</source>
        <translation>Adjust &amp;Colour</translation>
    </message>
    <message>
        <source>灰度 (&amp;GrayScale)</source>
        <translation>&amp;Grayscale</translation>
    </message>
    <message>
        <source>颜色分辨率 (&amp;Color Resolution)...</source>
        <translation>&amp;Colour Resolution...</translation>
    </message>
    <message>
        <source>亮度 (&amp;Brightness)...</source>
        <translation>&amp;Brightness...</translation>
    </message>
    <message>
        <source>对比度 (C&amp;ontrast)...</source>
        <translation>C&amp;ontrast...</translation>
    </message>
    <message>
        <source>色度 (&amp;Hue)...</source>
        <translation>&amp;Hue...</translation>
    </message>
    <message>
        <source>饱和度 (&amp;Saturation)...</source>
        <translation>&amp;Saturation...</translation>
    </message>
    <message>
        <source>Gamma 校正 (Ga&amp;mma Correct)...</source>
        <translation>Ga&amp;mma Correction...</translation>
    </message>
    <message>
        <source>直方图(His&amp;togram)</source>
        <translation>His&amp;togram</translation>
    </message>
    <message>
        <source>均化(E&amp;qualize)</source>
        <translation>E&amp;qualize</translation>
    </message>
    <message>
        <source>对比度(&amp;Contrast)...</source>
        <translation>&amp;Contrast...</translation>
    </message>
    <message>
        <source>强度 (Intensit&amp;y)</source>
        <translation>Intensit&amp;y</translation>
    </message>
    <message>
        <source>素描(S&amp;tretch)</source>
        <translation>S&amp;tretch</translation>
    </message>
    <message>
        <source>检测(&amp;Detect)...</source>
        <translation>&amp;Detect...</translation>
    </message>
    <message>
        <source>反相 (&amp;Invert)</source>
        <translation>&amp;Invert</translation>
    </message>
    <message>
        <source>填充 (&amp;Fill)...</source>
        <translation>&amp;Fill...</translation>
    </message>
    <message>
        <source>曝光 (&amp;So&amp;larize)...</source>
        <translation>So&amp;larize...</translation>
    </message>
    <message>
        <source>切除空白</source>
        <translation>Trim Blank Space</translation>
    </message>
    <message>
        <source>警告:</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>The picture before this change could not be kept, so it cannot be undone.</source>
        <translation>The picture before this change could not be kept, so it cannot be undone.</translation>
    </message>
    <message>
        <source>The picture before the last change is no longer there; it cannot be undone.</source>
        <translation>The picture before the last change is no longer there; it cannot be undone.</translation>
    </message>
    <message>
        <source>The undone picture is no longer there; it cannot be redone.</source>
        <translation>The undone picture is no longer there; it cannot be redone.</translation>
    </message>
    <message>
        <source>放大/缩小</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>比率(%):</source>
        <translation>Ratio (%):</translation>
    </message>
    <message>
        <source>保存到图像文件</source>
        <translation>Save to Image File</translation>
    </message>
    <message>
        <source>是否要替换现有文件?</source>
        <translation>Do you want to replace the existing file?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2.</source>
        <translation>&quot;%1&quot; cannot be written: %2.</translation>
    </message>
    <message>
        <source>是否保存此设计?</source>
        <translation>Do you want to save this design?</translation>
    </message>
    <message>
        <source>现在修正中的图像是WMF文件形式.修正后，将改成JPG形式.</source>
        <translation>The picture being edited is a WMF file. After editing it will be changed to JPG.</translation>
    </message>
    <message>
        <source>是否适用JPG文件形式?</source>
        <translation>Do you want to use the JPG format?</translation>
    </message>
    <message>
        <source>没有(&amp;T)</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>矩形(&amp;U)</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>椭圆(&amp;V)</source>
        <translation>&amp;Ellipse</translation>
    </message>
    <message>
        <source>圆角矩形(&amp;W)</source>
        <translation>R&amp;ounded Rectangle</translation>
    </message>
    <message>
        <source>自由曲线(&amp;X)</source>
        <translation>&amp;Freehand</translation>
    </message>
    <message>
        <source>移动框</source>
        <translation>Moving frame</translation>
    </message>
    <message>
        <source>静止框</source>
        <translation>Still frame</translation>
    </message>
    <message>
        <source>没有框</source>
        <translation>No frame</translation>
    </message>
    <message>
        <source>&apos; 文件已存在.  </source>
        <translation>&apos; already exists.  </translation>
    </message>
</context>
<context>
    <name>ornis::TfmImageInfo</name>
    <message>
        <source>图像注册信息</source>
        <translation>Image Properties</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>调整到原始大小</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>调整到原始比例</source>
        <translation>Original proportions</translation>
    </message>
    <message>
        <source>调整到对象区域大小</source>
        <translation>Size of the object</translation>
    </message>
    <message>
        <source>更改图像...</source>
        <translation>Change Image...</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>画质</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>渐进 JPEG</source>
        <translation>Progressive JPEG</translation>
    </message>
    <message>
        <source>缩放比例:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>像素位数:</source>
        <translation>Bits per pixel:</translation>
    </message>
    <message>
        <source>颜色空间:</source>
        <translation>Colour space:</translation>
    </message>
    <message>
        <source>性能:</source>
        <translation>Performance:</translation>
    </message>
    <message>
        <source>渐进:</source>
        <translation>Progressive:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmInputData</name>
    <message>
        <source>数据管理</source>
        <translation>Data Management</translation>
    </message>
    <message>
        <source>成员添加</source>
        <translation>Add Member</translation>
    </message>
    <message>
        <source>组添加</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>全部成员选择</source>
        <translation>Select All Members</translation>
    </message>
    <message>
        <source>全部组选择</source>
        <translation>Select All Groups</translation>
    </message>
    <message>
        <source>管理组</source>
        <translation>Manage Groups</translation>
    </message>
    <message>
        <source>组管理</source>
        <translation>Manage Groups</translation>
    </message>
    <message>
        <source>条件搜索和选择</source>
        <translation>Search and Select</translation>
    </message>
    <message>
        <source>打印范围</source>
        <translation>Print range</translation>
    </message>
    <message>
        <source>数据打印</source>
        <translation>Print Data</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>解除选择</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>查找:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>字段固定:</source>
        <translation>Frozen fields:</translation>
    </message>
    <message>
        <source>首记录</source>
        <translation>First Record</translation>
    </message>
    <message>
        <source>上一记录</source>
        <translation>Previous Record</translation>
    </message>
    <message>
        <source>下一记录</source>
        <translation>Next Record</translation>
    </message>
    <message>
        <source>末记录</source>
        <translation>Last Record</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>当前字段: %1 / %2</source>
        <translation>Current field: %1 / %2</translation>
    </message>
    <message>
        <source>请先保存当前组.</source>
        <translation>Please save the current group first.</translation>
    </message>
    <message>
        <source>确定要清除其所有成员吗?</source>
        <translation>Are you sure you want to delete all of its members?</translation>
    </message>
    <message>
        <source>&apos;组&apos;必须至少多于一个, 因此它无法删除.</source>
        <translation>There must be at least one &apos;group&apos;, so it cannot be deleted.</translation>
    </message>
    <message>
        <source>确定要清除此&apos;组&apos;及其所有成员吗?</source>
        <translation>Are you sure you want to delete this &apos;group&apos; and all of its members?</translation>
    </message>
    <message>
        <source>是否不加标签就退出数据输入窗口?</source>
        <translation>Leave the data input window without adding labels?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmLabelInfo</name>
    <message>
        <source>文字列属性</source>
        <translation>Text Properties</translation>
    </message>
    <message>
        <source>水平对齐方式</source>
        <translation>Horizontal alignment</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>垂直对齐方式</source>
        <translation>Vertical alignment</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>中间对齐</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation>Auto size</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmLabelWizard</name>
    <message>
        <source>设计向导</source>
        <translation>Design Wizard</translation>
    </message>
    <message>
        <source>样品</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>标签设计</source>
        <translation>Label Design</translation>
    </message>
    <message>
        <source>缩小(-30%)</source>
        <translation>Zoom Out (-30%)</translation>
    </message>
    <message>
        <source>放大(+30%)</source>
        <translation>Zoom In (+30%)</translation>
    </message>
    <message>
        <source>实际大小(100%)</source>
        <translation>Actual Size (100%)</translation>
    </message>
    <message>
        <source>&lt; 上一步(&amp;B)</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>属性(&amp;G)...</source>
        <translation>Properties(&amp;G)...</translation>
    </message>
    <message>
        <source>与标签大小对齐</source>
        <translation>Fit to Label Size</translation>
    </message>
    <message>
        <source>与标签中心对齐</source>
        <translation>Centre on Label</translation>
    </message>
    <message>
        <source>置前</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>置后</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>绑定组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>释放组</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>打开剪辑文件...</source>
        <translation>Open Clip File...</translation>
    </message>
    <message>
        <source>打开剪辑文件</source>
        <translation>Open Clip File</translation>
    </message>
    <message>
        <source>保存剪辑文件...</source>
        <translation>Save Clip File...</translation>
    </message>
    <message>
        <source>保存剪辑文件</source>
        <translation>Save Clip File</translation>
    </message>
    <message>
        <source>对象锁定(&amp;L)</source>
        <translation>&amp;Lock Objects</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>样例设计文件不在模板文件夹中, 不能打开: %1</source>
        <translation>The sample design file is not in the template folder and cannot be opened: %1</translation>
    </message>
    <message>
        <source>找不到样例设计文件: %1</source>
        <translation>The sample design file cannot be found: %1</translation>
    </message>
    <message>
        <source>标签设计已更改.<byte value="xd"/>
是否要忽略更改的设计并应用样例?</source>
        <translation>The label design has changed.<byte value="xd"/>
Do you want to discard the changed design and apply the sample?</translation>
    </message>
    <message>
        <source>设计文件已更改. 是否要保存它?</source>
        <translation>The design file has changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>标签设计已更改.<byte value="xd"/>
是否要忽略更改的设计并转到&apos;向导&apos;屏幕?</source>
        <translation>The label design has changed.<byte value="xd"/>
Do you want to discard the changed design and go to the &apos;Wizard&apos; screen?</translation>
    </message>
    <message>
        <source>标签设计已更改..<byte value="xd"/>
是否要忽略更改的设计并退出?</source>
        <translation>The label design has changed..<byte value="xd"/>
Do you want to discard the changed design and leave?</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>UDF 文字列</source>
        <translation>UDF Text</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rounded Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>渐变色</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>艺术字</source>
        <translation>Word Art</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>Clip Art</translation>
    </message>
</context>
<context>
    <name>ornis::TfmLeadGetValue</name>
    <message>
        <source>设定初值</source>
        <translation>Set Initial Value</translation>
    </message>
    <message>
        <source>调整水平大小</source>
        <translation>Horizontal size</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmMain</name>
    <message>
        <source>是否保存此设计?</source>
        <translation>Do you want to save this design?</translation>
    </message>
    <message>
        <source>是否保存此设计？</source>
        <translation>Do you want to save this design?</translation>
    </message>
    <message>
        <source>新建(&amp;R)...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>打开(&amp;T)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>新建(&amp;N)...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>打开 (*.db, *.dbf, *.xls, *.csv) </source>
        <translation>Open (*.db, *.dbf, *.xls, *.csv) </translation>
    </message>
    <message>
        <source>资料关闭(&amp;C)</source>
        <translation>&amp;Close Data</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>另存为文本 (Excel) 文件(&amp;X)...</source>
        <translation>Save as Te&amp;xt (Excel) File...</translation>
    </message>
    <message>
        <source>当前数据(&amp;E)...</source>
        <translation>Curr&amp;ent Record...</translation>
    </message>
    <message>
        <source>当前数据</source>
        <translation>Current Record</translation>
    </message>
    <message>
        <source>首记录(&amp;F)</source>
        <translation>&amp;First Record</translation>
    </message>
    <message>
        <source>上一记录(&amp;P)</source>
        <translation>&amp;Previous Record</translation>
    </message>
    <message>
        <source>下一记录(&amp;N)</source>
        <translation>&amp;Next Record</translation>
    </message>
    <message>
        <source>末记录(&amp;L)</source>
        <translation>&amp;Last Record</translation>
    </message>
    <message>
        <source>任意记录(&amp;S)...</source>
        <translation>Go to Recor&amp;d...</translation>
    </message>
    <message>
        <source>数据结构修改(&amp;Y)...</source>
        <translation>Modif&amp;y Data Structure...</translation>
    </message>
    <message>
        <source>恢复并压缩文件(&amp;Z)...</source>
        <translation>Repair and Co&amp;mpact File...</translation>
    </message>
    <message>
        <source>恢复并压缩文件</source>
        <translation>Repair and Compact File</translation>
    </message>
    <message>
        <source>&apos; 无法打开文件.</source>
        <translation>&apos; cannot be opened.</translation>
    </message>
    <message>
        <source>地址簿新建</source>
        <translation>New Address Book</translation>
    </message>
    <message>
        <source>数据文件新建</source>
        <translation>New Data File</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>与原文件同名. 请重试.</source>
        <translation>The name is the same as the original file. Please try again.</translation>
    </message>
    <message>
        <source>地址簿打开</source>
        <translation>Open Address Book</translation>
    </message>
    <message>
        <source>数据文件打开</source>
        <translation>Open Data File</translation>
    </message>
    <message>
        <source>无法打开文件.</source>
        <translation> cannot be opened.</translation>
    </message>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>全选(&amp;Z)</source>
        <translation>Select A&amp;ll</translation>
    </message>
    <message>
        <source>属性(&amp;G)...</source>
        <translation>Properties(&amp;G)...</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>打开剪辑文件(&amp;K)...</source>
        <translation>Open Cli&amp;p File...</translation>
    </message>
    <message>
        <source>保存剪辑文件(&amp;L)...</source>
        <translation>Save C&amp;lip File...</translation>
    </message>
    <message>
        <source>横向纸(&amp;M)</source>
        <translation>Lan&amp;dscape Paper</translation>
    </message>
    <message>
        <source>更改纸张(&amp;S)...</source>
        <translation>Change &amp;Sheet...</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>环境选项(&amp;Y)...</source>
        <translation>Opt&amp;ions...</translation>
    </message>
    <message>
        <source>向导(&amp;W)...</source>
        <translation>&amp;Wizard...</translation>
    </message>
    <message>
        <source>更改剪辑库路径(&amp;Z)...</source>
        <translation>Change Clip Art Pat&amp;h...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>设计文件打开</source>
        <translation>Open Design File</translation>
    </message>
    <message>
        <source>打开剪辑文件</source>
        <translation>Open Clip File</translation>
    </message>
    <message>
        <source>保存剪辑文件</source>
        <translation>Save Clip File</translation>
    </message>
    <message>
        <source>无法打开设计文件: </source>
        <translation>Cannot open the design file: </translation>
    </message>
    <message>
        <source>无法保存设计文件: </source>
        <translation>Cannot save the design file: </translation>
    </message>
    <message>
        <source>设计文件保存</source>
        <translation>Save Design File</translation>
    </message>
    <message>
        <source>字体(&amp;F)...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>左对齐(&amp;X)</source>
        <translation>Align &amp;Left</translation>
    </message>
    <message>
        <source>居中(&amp;Y)</source>
        <translation>&amp;Centre</translation>
    </message>
    <message>
        <source>右对齐(&amp;Z)</source>
        <translation>Align &amp;Right</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation>Auto size</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>无填充</source>
        <translation>No Fill</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Line Colour</translation>
    </message>
    <message>
        <source>图像编辑...</source>
        <translation>Edit Image...</translation>
    </message>
    <message>
        <source>图像保存...</source>
        <translation>Save Image...</translation>
    </message>
    <message>
        <source>&apos; 不是有效的字号 (1 - 255).</source>
        <translation>&apos; is not a valid font size (1 - 255).</translation>
    </message>
    <message>
        <source>图像保存</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>&apos; 无法保存: </source>
        <translation>&apos; cannot be saved: </translation>
    </message>
    <message>
        <source>水平左对齐(&amp;S)</source>
        <translation>Align &amp;Left Edges</translation>
    </message>
    <message>
        <source>水平居中(&amp;T)</source>
        <translation>Align &amp;Horizontal Centres</translation>
    </message>
    <message>
        <source>水平右对齐(&amp;U)</source>
        <translation>Align &amp;Right Edges</translation>
    </message>
    <message>
        <source>水平两端对齐(&amp;V)</source>
        <translation>Space Evenly &amp;Across</translation>
    </message>
    <message>
        <source>垂直上对齐(&amp;W)</source>
        <translation>Align &amp;Top Edges</translation>
    </message>
    <message>
        <source>垂直居中(&amp;X)</source>
        <translation>Align &amp;Vertical Centres</translation>
    </message>
    <message>
        <source>垂直下对齐(&amp;Y)</source>
        <translation>Align &amp;Bottom Edges</translation>
    </message>
    <message>
        <source>垂直两端对齐(&amp;Z)</source>
        <translation>Space Evenly &amp;Down</translation>
    </message>
    <message>
        <source>置前(&amp;T)</source>
        <translation>Bring to Fron&amp;t</translation>
    </message>
    <message>
        <source>置后(&amp;U)</source>
        <translation>Send to &amp;Back</translation>
    </message>
    <message>
        <source>绑定组(&amp;V)</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <source>释放组(&amp;W)</source>
        <translation>&amp;Ungroup</translation>
    </message>
    <message>
        <source>固定个体(&amp;Z)</source>
        <translation>&amp;Lock</translation>
    </message>
    <message>
        <source>与标签大小对齐</source>
        <translation>Fit to Label Size</translation>
    </message>
    <message>
        <source>与标签中心对齐</source>
        <translation>Centre on Label</translation>
    </message>
    <message>
        <source>目录和索引</source>
        <translation>Contents and Index</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>关于 Pavorin Ornis Flex 6...</source>
        <translation>About Pavorin Ornis Flex 6...</translation>
    </message>
    <message>
        <source>关于 Qt...</source>
        <translation>About Qt...</translation>
    </message>
    <message>
        <source>标签编辑</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>글상자</source>
        <translation>Text Box</translation>
    </message>
    <message>
        <source>直线(&amp;R)</source>
        <translation>&amp;Line</translation>
    </message>
    <message>
        <source>箭头(&amp;S)</source>
        <translation>&amp;Arrow</translation>
    </message>
    <message>
        <source>矩形(&amp;T)</source>
        <translation>Rec&amp;tangle</translation>
    </message>
    <message>
        <source>圆(&amp;V)</source>
        <translation>&amp;Ellipse</translation>
    </message>
    <message>
        <source>条形码(&amp;P)</source>
        <translation>&amp;Barcode</translation>
    </message>
    <message>
        <source>字段布局(&amp;M)</source>
        <translation>&amp;Field Layout</translation>
    </message>
    <message>
        <source>艺术字(&amp;X)</source>
        <translation>&amp;Word Art</translation>
    </message>
    <message>
        <source>剪贴画(&amp;Y)</source>
        <translation>&amp;Clip Art</translation>
    </message>
    <message>
        <source>图像(&amp;Z)</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>UDF 文字列(&amp;O)</source>
        <translation>&amp;UDF Text</translation>
    </message>
    <message>
        <source>圆角矩形(&amp;U)</source>
        <translation>R&amp;ounded Rectangle</translation>
    </message>
    <message>
        <source>渐变色(&amp;W)</source>
        <translation>&amp;Gradient</translation>
    </message>
    <message>
        <source>未选择 Clipart 路径.
使用前应先选择 Clipart 路径.</source>
        <translation>No clip art path has been chosen.
Choose a clip art path before using clip art.</translation>
    </message>
    <message>
        <source>未选择光驱作为 Clipart 路径.
光驱路径无效或光驱中无 Pavorin 光盘.
如果要更改 Clipart 路径,请按&apos;File(文件)&apos;-&gt;&apos;Change Clipart path&apos;(更改 Clipart 路径).</source>
        <translation>The CD-ROM drive is not chosen as the clip art path.
The drive path is not valid or the Pavorin disc is not in the drive.
To change the clip art path, choose &apos;File&apos;-&gt;&apos;Change Clip Art Path&apos;.</translation>
    </message>
    <message>
        <source>Clipart 路径被设置为随机位置.
随机选择的 Clipart 路径已删除或更改.
如果要更改 Clipart 路径,请按&apos;File(文件)&apos;-&gt;&apos;Change Clipart path&apos;(更改 Clipart 路径).</source>
        <translation>The clip art path is set to a chosen folder.
The chosen clip art folder has been deleted or changed.
To change the clip art path, choose &apos;File&apos;-&gt;&apos;Change Clip Art Path&apos;.</translation>
    </message>
    <message>
        <source>连续绘画</source>
        <translation>Continuous Drawing</translation>
    </message>
    <message>
        <source>常用工具栏(&amp;B)</source>
        <translation>&amp;Basic Toolbar</translation>
    </message>
    <message>
        <source>字体工具栏(&amp;F)</source>
        <translation>&amp;Font Toolbar</translation>
    </message>
    <message>
        <source>绘图工具栏(&amp;D)</source>
        <translation>&amp;Drawing Toolbar</translation>
    </message>
    <message>
        <source>状态行(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>标尺(&amp;R)</source>
        <translation>&amp;Ruler</translation>
    </message>
    <message>
        <source>数据窗口(&amp;Y)</source>
        <translation>Data W&amp;indow</translation>
    </message>
    <message>
        <source>对象位置和对齐方式窗口</source>
        <translation>Object Position and Alignment Window</translation>
    </message>
    <message>
        <source>밀리미터(&amp;MM)</source>
        <translation>&amp;Millimetres</translation>
    </message>
    <message>
        <source>인치(&amp;Inch)</source>
        <translation>&amp;Inches</translation>
    </message>
    <message>
        <source>实际大小(100%)</source>
        <translation>Actual Size (100%)</translation>
    </message>
    <message>
        <source>放大(+30%)</source>
        <translation>Zoom In (+30%)</translation>
    </message>
    <message>
        <source>缩小(-30%)</source>
        <translation>Zoom Out (-30%)</translation>
    </message>
    <message>
        <source>此文件不是 Ornis Flex 数据文件.</source>
        <translation>This file is not an Ornis Flex data file.</translation>
    </message>
    <message>
        <source>确定要清除其成员吗?</source>
        <translation>Are you sure you want to delete its members?</translation>
    </message>
    <message>
        <source>设置打印范围(&amp;R)...</source>
        <translation>Set Print &amp;Range...</translation>
    </message>
    <message>
        <source>打印机设置(&amp;T)...</source>
        <translation>Prin&amp;ter Setup...</translation>
    </message>
    <message>
        <source>调整打印机页边距(&amp;U)...</source>
        <translation>Adj&amp;ust Printer Margins...</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>标尺单位(&amp;U)</source>
        <translation>Ruler &amp;Units</translation>
    </message>
    <message>
        <source>插入(&amp;I)</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>格式(&amp;O)</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>对象对齐方式(&amp;X)</source>
        <translation>Align Objects(&amp;X)</translation>
    </message>
    <message>
        <source>对齐方式(&amp;Y)</source>
        <translation>&amp;Alignment</translation>
    </message>
    <message>
        <source>数据库(&amp;D)</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <source>最近打开文件(&amp;U)</source>
        <translation>Recent Fi&amp;les</translation>
    </message>
    <message>
        <source>最近打开文件(&amp;V)</source>
        <translation>Recent File&amp;s</translation>
    </message>
    <message>
        <source>图像(&amp;M)</source>
        <translation>I&amp;mage</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>没有要打印的标签.</source>
        <translation>There are no labels to print.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyDB</name>
    <message>
        <source>数据结构修改</source>
        <translation>Modify Data Structure</translation>
    </message>
    <message>
        <source>当前字段</source>
        <translation>Current fields</translation>
    </message>
    <message>
        <source>删除字段</source>
        <translation>Delete Field</translation>
    </message>
    <message>
        <source>修改字段...</source>
        <translation>Change Field...</translation>
    </message>
    <message>
        <source>附加字段</source>
        <translation>Add Field</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>要添加的字段</source>
        <translation>Fields to add</translation>
    </message>
    <message>
        <source>取消添加的字段</source>
        <translation>Cancel Added Field</translation>
    </message>
    <message>
        <source>要删除的字段</source>
        <translation>Fields to delete</translation>
    </message>
    <message>
        <source>取消删除的字段</source>
        <translation>Cancel Deleted Field</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>此字段已删除. 检查&apos;要删除的字段&apos;列表.</source>
        <translation>This field has already been deleted. Check the &apos;Fields to delete&apos; list.</translation>
    </message>
    <message>
        <source>无法修改字段.</source>
        <translation>The field cannot be changed.</translation>
    </message>
    <message>
        <source>是否现在就修改数据结构?<byte value="xd"/>
如果删除现有字段, 将无法恢复它.</source>
        <translation>Do you want to change the data structure now?<byte value="xd"/>
A deleted field cannot be restored.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyFieldName</name>
    <message>
        <source>字段名修改</source>
        <translation>Rename Field</translation>
    </message>
    <message>
        <source>字段名修改:</source>
        <translation>New field name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyList</name>
    <message>
        <source>등록</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>수정</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifySheet</name>
    <message>
        <source>라벨편집</source>
        <translation>Edit Label</translation>
    </message>
    <message>
        <source>용지</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>라벨</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>라벨색과 용지색이 동일</source>
        <translation>Label colour same as paper colour</translation>
    </message>
    <message>
        <source>외부파일로 존재</source>
        <translation>Stored as an external file</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>라벨구멍</source>
        <translation>Label hole</translation>
    </message>
    <message>
        <source>없슴</source>
        <translation>None</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>원</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>단위</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>밀리미터(MM)</source>
        <translation>Millimetres (MM)</translation>
    </message>
    <message>
        <source>인치(Inch)</source>
        <translation>Inches (Inch)</translation>
    </message>
    <message>
        <source>새 제품</source>
        <translation>New Product</translation>
    </message>
    <message>
        <source>제품 복사</source>
        <translation>Copy Product</translation>
    </message>
    <message>
        <source>제품 삭제</source>
        <translation>Delete Product</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 (纸张: %2 %3 x %4㎜, 标签: %5 x %6㎜, 标签数量: %7개)</source>
        <translation>%1 (paper: %2 %3 x %4 mm, label: %5 x %6 mm, labels: %7)</translation>
    </message>
    <message>
        <source>그림파일 선택</source>
        <translation>Choose Picture File</translation>
    </message>
    <message>
        <source>无法保存此产品: %1</source>
        <translation>Cannot save this product: %1</translation>
    </message>
    <message>
        <source>保存修改时出错!!</source>
        <translation>An error occurred while saving the changes!!</translation>
    </message>
    <message>
        <source>现在可保存已更改的值. 是否要将其保存?</source>
        <translation>The changed values can be saved now. Do you want to save them?</translation>
    </message>
    <message>
        <source> 복사</source>
        <translation> Copy</translation>
    </message>
    <message>
        <source>새 라벨</source>
        <translation>New Label</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项吗?</source>
        <translation>Are you sure you want to delete &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>제품 구분</source>
        <translation>Product class</translation>
    </message>
    <message>
        <source>제품 유형</source>
        <translation>Product type</translation>
    </message>
    <message>
        <source>제품 코드</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>제품 설명</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>용지구분</source>
        <translation>Paper class</translation>
    </message>
    <message>
        <source>용지 색상</source>
        <translation>Paper colour</translation>
    </message>
    <message>
        <source>너비</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>가로 개수</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>세로 개수</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>라벨 색상</source>
        <translation>Label colour</translation>
    </message>
    <message>
        <source>라벨 모양</source>
        <translation>Label shape</translation>
    </message>
    <message>
        <source>그림파일</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>왼쪽여백</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <source>오른쪽여백</source>
        <translation>Right margin</translation>
    </message>
    <message>
        <source>상단여백</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>하단여백</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <source>가로간격</source>
        <translation>Horizontal gap</translation>
    </message>
    <message>
        <source>세로간격</source>
        <translation>Vertical gap</translation>
    </message>
    <message>
        <source>모서리폭</source>
        <translation>Corner width</translation>
    </message>
    <message>
        <source>모서리높이</source>
        <translation>Corner height</translation>
    </message>
    <message>
        <source>모양:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>왼쪽:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>상단:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>폭:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>높이:</source>
        <translation>Height:</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyTA110</name>
    <message>
        <source>제조회사 등록/수정/삭제</source>
        <translation>Add/Edit/Delete Makers</translation>
    </message>
    <message>
        <source>제조 회사</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项及其所有数据吗?</source>
        <translation>Are you sure you want to delete &apos;%1&apos; and all of its data?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyTA120</name>
    <message>
        <source>제품유형 등록/수정/삭제</source>
        <translation>Add/Edit/Delete Product Types</translation>
    </message>
    <message>
        <source>제품 유형</source>
        <translation>Product type</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项及其所有数据吗?</source>
        <translation>Are you sure you want to delete &apos;%1&apos; and all of its data?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyTA130</name>
    <message>
        <source>제품코드 등록/수정/삭제</source>
        <translation>Add/Edit/Delete Product Codes</translation>
    </message>
    <message>
        <source>제품 코드</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项吗?</source>
        <translation>Are you sure you want to delete &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPosition</name>
    <message>
        <source>水平左对齐</source>
        <translation>Align Left Edges</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Align Horizontal Centres</translation>
    </message>
    <message>
        <source>水平右对齐</source>
        <translation>Align Right Edges</translation>
    </message>
    <message>
        <source>水平两端对齐</source>
        <translation>Space Evenly Across</translation>
    </message>
    <message>
        <source>垂直上对齐</source>
        <translation>Align Top Edges</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Align Vertical Centres</translation>
    </message>
    <message>
        <source>垂直下对齐</source>
        <translation>Align Bottom Edges</translation>
    </message>
    <message>
        <source>垂直两端对齐</source>
        <translation>Space Evenly Down</translation>
    </message>
    <message>
        <source>对象位置和对齐方式窗口</source>
        <translation>Object Position and Alignment Window</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>停靠在主窗口</source>
        <translation>Dock in the main window</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPreview</name>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>前一页</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>打印机设置</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>切割线</source>
        <translation>Cut lines</translation>
    </message>
    <message>
        <source>切割线印刷</source>
        <translation>Print Cut Lines</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>PDF 文件</source>
        <translation>PDF File</translation>
    </message>
    <message>
        <source>页: </source>
        <translation>Page: </translation>
    </message>
    <message>
        <source>PDF 文件(*.pdf)|*.pdf</source>
        <translation>PDF files(*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>未安装打印机.</source>
        <translation>No printer is installed.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPrintDataRange</name>
    <message>
        <source>数据打印</source>
        <translation>Print Data</translation>
    </message>
    <message>
        <source>报告模板</source>
        <translation>Report template</translation>
    </message>
    <message>
        <source>报告设计</source>
        <translation>Report design</translation>
    </message>
    <message>
        <source>选定的成员</source>
        <translation>Selected members</translation>
    </message>
    <message>
        <source>全部组,全部成员</source>
        <translation>All groups, all members</translation>
    </message>
    <message>
        <source>当前组成员</source>
        <translation>Members of the current group</translation>
    </message>
    <message>
        <source>只预览首页</source>
        <translation>Preview the first page only</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>导出CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>上次的模板</source>
        <translation>Last template</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>打印范围:</source>
        <translation>Print range:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>分隔线</source>
        <translation>Separator lines</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>全部字段</source>
        <translation>All fields</translation>
    </message>
    <message>
        <source>选择字段</source>
        <translation>Chosen fields</translation>
    </message>
    <message>
        <source>字段属性</source>
        <translation>Field Properties</translation>
    </message>
    <message>
        <source>字段 字体...</source>
        <translation>Field Font...</translation>
    </message>
    <message>
        <source>字段题目</source>
        <translation>Field titles</translation>
    </message>
    <message>
        <source>字段宽度:</source>
        <translation>Field width:</translation>
    </message>
    <message>
        <source>字段间隔:</source>
        <translation>Field spacing:</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>隔一行表示阴影</source>
        <translation>Shade every other row</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>行高度:</source>
        <translation>Row height:</translation>
    </message>
    <message>
        <source>题目:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>左边距:</source>
        <translation>Left margin:</translation>
    </message>
    <message>
        <source>上边距:</source>
        <translation>Top margin:</translation>
    </message>
    <message>
        <source>下边距:</source>
        <translation>Bottom margin:</translation>
    </message>
    <message>
        <source>右边距:</source>
        <translation>Right margin:</translation>
    </message>
    <message>
        <source>页眉</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>打印页眉</source>
        <translation>Print the header</translation>
    </message>
    <message>
        <source>与字段题目间距离:</source>
        <translation>Distance to the field titles:</translation>
    </message>
    <message>
        <source>页脚</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>打印页脚</source>
        <translation>Print the footer</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPrintProg</name>
    <message>
        <source>预览...</source>
        <translation>Preview...</translation>
    </message>
    <message>
        <source>页码:0, 标签:0/0 作业中</source>
        <translation>Page:0, label:0/0 in progress</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>页码: %1,  标签: %2 作业中...</source>
        <translation>Page: %1,  label: %2 in progress...</translation>
    </message>
    <message>
        <source>页码: %1,  标签: %2/%3 作业中...</source>
        <translation>Page: %1,  label: %2/%3 in progress...</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPrintRange</name>
    <message>
        <source>打印范围</source>
        <translation>Print range</translation>
    </message>
    <message>
        <source>重复打印</source>
        <translation>Repeat printing</translation>
    </message>
    <message>
        <source>标签单位</source>
        <translation>By label</translation>
    </message>
    <message>
        <source>(EA)</source>
        <translation>(EA)</translation>
    </message>
    <message>
        <source>纸张单位</source>
        <translation>By sheet</translation>
    </message>
    <message>
        <source>(纸张)</source>
        <translation>(sheets)</translation>
    </message>
    <message>
        <source>数据单位</source>
        <translation>By record</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>数据范围</source>
        <translation>Data range</translation>
    </message>
    <message>
        <source>起始</source>
        <translation>From</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>To</translation>
    </message>
    <message>
        <source>数据重复</source>
        <translation>Repeat data</translation>
    </message>
    <message>
        <source>重复计数:</source>
        <translation>Repeat count:</translation>
    </message>
    <message>
        <source>重复样式</source>
        <translation>Repeat style</translation>
    </message>
    <message>
        <source>起始位置</source>
        <translation>Start position</translation>
    </message>
    <message>
        <source>行:</source>
        <translation>Row:</translation>
    </message>
    <message>
        <source>行</source>
        <translation>row</translation>
    </message>
    <message>
        <source>列:</source>
        <translation>Column:</translation>
    </message>
    <message>
        <source>列</source>
        <translation>column</translation>
    </message>
    <message>
        <source>只预览首页</source>
        <translation>Preview the first page only</translation>
    </message>
    <message>
        <source>切割线印刷</source>
        <translation>Print Cut Lines</translation>
    </message>
    <message>
        <source>打印裁剪线</source>
        <translation>Print cut lines</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSelectProgress</name>
    <message>
        <source>数据选择</source>
        <translation>Selecting Data</translation>
    </message>
    <message>
        <source>数据取消选择</source>
        <translation>Deselecting Data</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSelectSheet</name>
    <message>
        <source>导入标签模板...</source>
        <translation>Import Label Templates...</translation>
    </message>
    <message>
        <source>导入标签模板</source>
        <translation>Import Label Templates</translation>
    </message>
    <message>
        <source>是否导入此文件夹中的所有模板文件?
%1</source>
        <translation>Import all the template files in this folder?
%1</translation>
    </message>
    <message>
        <source>产品选择</source>
        <translation>Choose Product</translation>
    </message>
    <message>
        <source>纸张类别</source>
        <translation>Paper maker</translation>
    </message>
    <message>
        <source>产品类型</source>
        <translation>Product type</translation>
    </message>
    <message>
        <source>产品代码</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>图像文件</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>라벨 편집</source>
        <translation>Edit Label</translation>
    </message>
    <message>
        <source>제품유형</source>
        <translation>Product type</translation>
    </message>
    <message>
        <source>제품코드</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>  [横向]</source>
        <translation>  [landscape]</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSelectWork</name>
    <message>
        <source>向导</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>设计向导</source>
        <translation>Design Wizard</translation>
    </message>
    <message>
        <source>数据向导</source>
        <translation>Data Wizard</translation>
    </message>
    <message>
        <source>启动时显示此屏幕</source>
        <translation>Show this screen at start</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>标签类别</source>
        <translation>Label category</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>Label type</translation>
    </message>
    <message>
        <source>下一步(&amp;N)</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>创建数据库</source>
        <translation>Create Database</translation>
    </message>
    <message>
        <source>打开数据文件 (*.MDB,*.DBF,*.XLS)</source>
        <translation>Open Data File (*.MDB,*.DBF,*.XLS)</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSetFieldPos</name>
    <message>
        <source>字段属性</source>
        <translation>Field Properties</translation>
    </message>
    <message>
        <source>更改纸张...</source>
        <translation>Change Sheet...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>字段设计</source>
        <translation>Field Layout</translation>
    </message>
    <message>
        <source>对设计文件的修改尚未保存.<byte value="xd"/>
是否先将其保存?</source>
        <translation>The changes to the design file have not been saved.<byte value="xd"/>
Do you want to save them first?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSetMargin</name>
    <message>
        <source>调整打印机页边距</source>
        <translation>Adjust Printer Margins</translation>
    </message>
    <message>
        <source>调整页边距(mm)</source>
        <translation>Margin adjustment (mm)</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Print Test Page</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打印机 1</source>
        <translation>Printer 1</translation>
    </message>
    <message>
        <source>打印机 2</source>
        <translation>Printer 2</translation>
    </message>
    <message>
        <source>说明 :</source>
        <translation>Instructions :</translation>
    </message>
    <message>
        <source>调整页边距</source>
        <translation>Adjust margins</translation>
    </message>
    <message>
        <source>左边距:</source>
        <translation>Left margin:</translation>
    </message>
    <message>
        <source>上边距:</source>
        <translation>Top margin:</translation>
    </message>
    <message>
        <source>无法保存打印机设置: </source>
        <translation>Cannot save the printer settings: </translation>
    </message>
    <message>
        <source>测试文档已打印. 参考已打印的文档调整页边距.</source>
        <translation>The test page has been printed. Adjust the margins from the printed page.</translation>
    </message>
    <message>
        <source>设置打印机页边距.</source>
        <translation>Setting the printer margins.</translation>
    </message>
    <message>
        <source>在左页边和上页边各打印一条 30mm 长的线.</source>
        <translation>Prints a 30 mm line at the left margin and at the top margin.</translation>
    </message>
    <message>
        <source>用标尺测量左边距及上边距.</source>
        <translation>Measure the left and top margins with a ruler.</translation>
    </message>
    <message>
        <source>在&apos;页边距修改&apos;字段中输入差值.</source>
        <translation>Enter the differences in the &apos;margin adjustment&apos; fields.</translation>
    </message>
    <message>
        <source>例如, 如果打印输出的实际页边距是左边距为 28mm 且上边距为 31.5mm </source>
        <translation>For example, if the printed margins measure 28 mm on the left and 31.5 mm at the top, </translation>
    </message>
    <message>
        <source>在左边距中插入 2,   (30.0 - 28.0 =  2.0)</source>
        <translation>enter 2 for the left margin,   (30.0 - 28.0 =  2.0)</translation>
    </message>
    <message>
        <source>并在上边距中插入 -1.5.  (30.0 - 31.5 = -1.5)</source>
        <translation>and -1.5 for the top margin.  (30.0 - 31.5 = -1.5)</translation>
    </message>
    <message>
        <source>打印测试文件, 重新确认输入内容.</source>
        <translation>Print the test page again to check what you entered.</translation>
    </message>
    <message>
        <source>利用&apos;标签&apos;轮廓打印功能在 A4 纸上打印,</source>
        <translation>Printing the &apos;label&apos; outlines on A4 paper</translation>
    </message>
    <message>
        <source>可以节省标签纸.</source>
        <translation>saves label sheets.</translation>
    </message>
    <message>
        <source>要使用&apos;标签&apos;轮廓打印功能, 先选中&apos;打印标签轮廓&apos;, </source>
        <translation>To print the &apos;label&apos; outlines, first tick &apos;Print label outlines&apos;, </translation>
    </message>
    <message>
        <source>而后转到&apos;文件&apos;-&gt;&apos;设置打印范围&apos;对话框进行打印.</source>
        <translation>then print from the &apos;File&apos;-&gt;&apos;Set Print Range&apos; dialog,</translation>
    </message>
    <message>
        <source>或者按 &apos;预览&apos; 窗口上&apos;打印&apos;按钮左边的切割线印刷按钮进行打印.</source>
        <translation>or press the cut-line button left of the &apos;Print&apos; button in the &apos;Preview&apos; window.</translation>
    </message>
    <message>
        <source>Print1, Print2 : 通过对 2 个单独的打印机进行优化,</source>
        <translation>Print1, Print2 : settings tuned for 2 separate printers</translation>
    </message>
    <message>
        <source>可以避免每次都要更改设定值的繁琐工作，可根据需要选择其中一个.</source>
        <translation>save changing the values every time; choose the one you need.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmShapeInfo</name>
    <message>
        <source>实心</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>水平线</source>
        <translation>Horizontal lines</translation>
    </message>
    <message>
        <source>垂直线</source>
        <translation>Vertical lines</translation>
    </message>
    <message>
        <source>右斜线</source>
        <translation>Forward diagonal</translation>
    </message>
    <message>
        <source>左斜线</source>
        <translation>Backward diagonal</translation>
    </message>
    <message>
        <source>十字线</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>斜十字线</source>
        <translation>Diagonal cross</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dash</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>Dash dot</translation>
    </message>
    <message>
        <source>双点划线</source>
        <translation>Dash dot dot</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>实心箭头</source>
        <translation>Solid arrow</translation>
    </message>
    <message>
        <source>圆点</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>图形属性</source>
        <translation>Shape Properties</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>图案:</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>采用填充色</source>
        <translation>Use the fill colour</translation>
    </message>
    <message>
        <source>线色:</source>
        <translation>Line colour:</translation>
    </message>
    <message>
        <source>线型:</source>
        <translation>Line style:</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>颜色/线条</source>
        <translation>Colours/Lines</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rounded Rectangle</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>始端样式:</source>
        <translation>Start style:</translation>
    </message>
    <message>
        <source>始端大小:</source>
        <translation>Start size:</translation>
    </message>
    <message>
        <source>末端样式:</source>
        <translation>End style:</translation>
    </message>
    <message>
        <source>末端大小:</source>
        <translation>End size:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmWordArtInfo</name>
    <message>
        <source>艺术字属性</source>
        <translation>Word Art Properties</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>圆(CD标签)</source>
        <translation>Circle (CD label)</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>样式:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>角度:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>顺时针(CW)</source>
        <translation>Clockwise (CW)</translation>
    </message>
    <message>
        <source>逆时针(CCW)</source>
        <translation>Counterclockwise (CCW)</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>引导</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>距离:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>3D 阴影</source>
        <translation>3D shadow</translation>
    </message>
    <message>
        <source>精度:</source>
        <translation>Steps:</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmZipBarCode</name>
    <message>
        <source>우편번호 바코드 등록정보</source>
        <translation>Postal Barcode Properties</translation>
    </message>
    <message>
        <source>직접입력</source>
        <translation>Enter directly</translation>
    </message>
    <message>
        <source>필드연결</source>
        <translation>Link to field</translation>
    </message>
    <message>
        <source>내용:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>필드:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>General</translation>
    </message>
    <message>
        <source>배경화면 투명</source>
        <translation>Transparent background</translation>
    </message>
    <message>
        <source>배경색:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>바코드 색:</source>
        <translation>Barcode colour:</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ornis::TfmZipCode</name>
    <message>
        <source>검색구분:</source>
        <translation>Search by:</translation>
    </message>
    <message>
        <source>우편번호</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>주소[동]</source>
        <translation>Address [dong]</translation>
    </message>
    <message>
        <source>우편번호:</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>클립보드로 복사</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>우편번호 검색</source>
        <translation>Postcode Search</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>읍/면/동:</source>
        <translation>Town/district:</translation>
    </message>
    <message>
        <source>설치된 우편번호 자료가 없습니다.</source>
        <translation>No postcode data is installed.</translation>
    </message>
    <message>
        <source>처음 %1건만 표시합니다. 검색어를 더 입력하십시오.</source>
        <translation>Only the first %1 are shown. Please type more of the search term.</translation>
    </message>
</context>
<context>
    <name>ornis::ZipCodeModel</name>
    <message>
        <source>우편번호</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>Address</translation>
    </message>
</context>
</TS>
