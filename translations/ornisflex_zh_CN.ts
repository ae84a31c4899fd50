<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>ByteReader</name>
    <message>
        <source>%1 (位于第 %2 字节)</source>
        <translation>%1 (位于第 %2 字节)</translation>
    </message>
    <message>
        <source>数据意外结束: 还需要 %1 个字节, 只剩 %2 个</source>
        <translation>数据意外结束: 还需要 %1 个字节, 只剩 %2 个</translation>
    </message>
    <message>
        <source>定位超出数据范围</source>
        <translation>定位超出数据范围</translation>
    </message>
    <message>
        <source>数值不是有限数</source>
        <translation>数值不是有限数</translation>
    </message>
    <message>
        <source>长度 %1 字节过大</source>
        <translation>长度 %1 字节过大</translation>
    </message>
</context>
<context>
    <name>ColourList</name>
    <message>
        <source>黑色</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>栗色</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>橄榄色</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>深蓝</source>
        <translation>深蓝</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>蓝绿</source>
        <translation>蓝绿</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>银色</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>亮绿</source>
        <translation>亮绿</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>紫红</source>
        <translation>紫红</translation>
    </message>
    <message>
        <source>浅绿</source>
        <translation>浅绿</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>其它</translation>
    </message>
</context>
<context>
    <name>CommandTexts</name>
    <message>
        <source>&apos; 文件已存在.  是否要替换现有文件?</source>
        <translation>&apos; 文件已存在.  是否要替换现有文件?</translation>
    </message>
    <message>
        <source>&apos; 文件已存在. 是否覆盖此文件?</source>
        <translation>&apos; 文件已存在. 是否覆盖此文件?</translation>
    </message>
</context>
<context>
    <name>ConvertTexts</name>
    <message>
        <source>数据转换失败, 原因未知.</source>
        <translation>数据转换失败, 原因未知.</translation>
    </message>
</context>
<context>
    <name>DataQtDialogs</name>
    <message>
        <source>透明</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation>自动对齐</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>字体...</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DataSource</name>
    <message>
        <source>无法读取 &apos;%1&apos; 类型的文件.</source>
        <translation>无法读取 &apos;%1&apos; 类型的文件.</translation>
    </message>
</context>
<context>
    <name>DataTexts</name>
    <message>
        <source>&apos; 文件不存在.</source>
        <translation>&apos; 文件不存在.</translation>
    </message>
    <message>
        <source>检查后再执行一次.</source>
        <translation>检查后再执行一次.</translation>
    </message>
    <message>
        <source>&apos;文件. 无法连接到. </source>
        <translation>&apos;文件. 无法连接到. </translation>
    </message>
    <message>
        <source>此数据文件来自以前的版本. 是否要升级到最新版本?</source>
        <translation>此数据文件来自以前的版本. 是否要升级到最新版本?</translation>
    </message>
    <message>
        <source>此文件不是 Ornis Flex 文件. 是否要转换它?</source>
        <translation>此文件不是 Ornis Flex 文件. 是否要转换它?</translation>
    </message>
    <message>
        <source>原文件与附属文件相同. 请重试!</source>
        <translation>原文件与附属文件相同. 请重试!</translation>
    </message>
    <message>
        <source>&apos; 文件已存在.  </source>
        <translation>&apos; 文件已存在.  </translation>
    </message>
    <message>
        <source>是否要替换现有文件?</source>
        <translation>是否要替换现有文件?</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>设计文件已损坏, 无法读取. (%1)</source>
        <translation>设计文件已损坏, 无法读取. (%1)</translation>
    </message>
    <message>
        <source>此设计文件是用更新的版本制作的.<byte value="xd"/>如果继续, 可能会发生无法预知的致命错误.<byte value="xd"/>是否继续 ?</source>
        <translation>此设计文件是用更新的版本制作的.<byte value="xd"/>如果继续, 可能会发生无法预知的致命错误.<byte value="xd"/>是否继续 ?</translation>
    </message>
    <message>
        <source>此设计文件是用更新的版本制作的.<byte value="xd"/>
如果继续, 可能会发生无法预知的致命错误.<byte value="xd"/>
是否继续?</source>
        <translation>此设计文件是用更新的版本制作的.<byte value="xd"/>
如果继续, 可能会发生无法预知的致命错误.<byte value="xd"/>
是否继续?</translation>
    </message>
    <message>
        <source>无法保存文件 %1: %2</source>
        <translation>无法保存文件 %1: %2</translation>
    </message>
    <message>
        <source>文件 %1 太大, 不是设计文件.</source>
        <translation>文件 %1 太大, 不是设计文件.</translation>
    </message>
    <message>
        <source>无法打开文件 %1: %2</source>
        <translation>无法打开文件 %1: %2</translation>
    </message>
    <message>
        <source>没有打开的设计.</source>
        <translation>没有打开的设计.</translation>
    </message>
    <message>
        <source>无法打开文件 %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>此文件不是 Pavorin 设计文件.</source>
        <translation>此文件不是 Pavorin 设计文件.</translation>
    </message>
    <message>
        <source>此文件是旧版本 (PavorinOrnisFlex 5.0) 的设计文件, 本程序不支持这种格式.</source>
        <translation>此文件是旧版本 (PavorinOrnisFlex 5.0) 的设计文件, 本程序不支持这种格式.</translation>
    </message>
</context>
<context>
    <name>DesignFileCommands</name>
    <message>
        <source>无法找到设计文件.</source>
        <translation>无法找到设计文件.</translation>
    </message>
    <message>
        <source>最近打开文件(&amp;J)</source>
        <translation>最近打开文件(&amp;J)</translation>
    </message>
</context>
<context>
    <name>DesignerPopups</name>
    <message>
        <source>工具</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>属性(&amp;G)...</source>
        <translation>属性(&amp;G)...</translation>
    </message>
    <message>
        <source>文字列编辑</source>
        <translation>文字列编辑</translation>
    </message>
    <message>
        <source>对象对齐方式(&amp;X)</source>
        <translation>对象对齐方式(&amp;X)</translation>
    </message>
    <message>
        <source>固定个体(&amp;L)</source>
        <translation>固定个体(&amp;L)</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>圆角矩形</translation>
    </message>
</context>
<context>
    <name>FieldInfo</name>
    <message>
        <source>文字列</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>实数</source>
        <translation>实数</translation>
    </message>
    <message>
        <source>通话</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>日期/时间</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>留言</source>
        <translation>留言</translation>
    </message>
    <message>
        <source>是/否</source>
        <translation>是/否</translation>
    </message>
    <message>
        <source>系列号码</source>
        <translation>系列号码</translation>
    </message>
    <message>
        <source>二进制</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>OLE 个体</source>
        <translation>OLE 个体</translation>
    </message>
</context>
<context>
    <name>Gs1Data</name>
    <message>
        <source>The GS1 data is empty.</source>
        <translation>GS1 数据为空.</translation>
    </message>
    <message>
        <source>GS1 data begins with an application identifier in parentheses, such as (01).</source>
        <translation>GS1 数据必须以括号中的应用标识符开头, 例如 (01).</translation>
    </message>
    <message>
        <source>An application identifier is not closed with &quot;%1&quot;.</source>
        <translation>应用标识符没有以 &quot;%1&quot; 结束.</translation>
    </message>
    <message>
        <source>(%1) is not an application identifier (two to four digits).</source>
        <translation>(%1) 不是应用标识符 (2 到 4 位数字).</translation>
    </message>
    <message>
        <source>GS1 application identifier (%1) is unknown.</source>
        <translation>未知的 GS1 应用标识符 (%1).</translation>
    </message>
    <message>
        <source>GS1 (%1): the data is missing.</source>
        <translation>GS1 (%1): 缺少数据.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; must be %3 characters long.</source>
        <translation>GS1 (%1): &quot;%2&quot; 必须为 %3 个字符.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; must be %3 to %4 characters long.</source>
        <translation>GS1 (%1): &quot;%2&quot; 必须为 %3 到 %4 个字符.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; may hold digits only (&apos;%3&apos; at position %4).</source>
        <translation>GS1 (%1): &quot;%2&quot; 只能包含数字 (第 %4 位为 &apos;%3&apos;).</translation>
    </message>
    <message>
        <source>GS1 (%1): the character &apos;%2&apos; at position %3 is not allowed in GS1 data.</source>
        <translation>GS1 (%1): 第 %3 位的字符 &apos;%2&apos; 不允许出现在 GS1 数据中.</translation>
    </message>
    <message>
        <source>GS1 (%1): the check digit of &quot;%2&quot; is wrong; it must be %3.</source>
        <translation>GS1 (%1): &quot;%2&quot; 的校验位错误, 应为 %3.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; is not a date YYMMDD.</source>
        <translation>GS1 (%1): &quot;%2&quot; 不是 YYMMDD 格式的日期.</translation>
    </message>
</context>
<context>
    <name>ImageOperation</name>
    <message>
        <source>The region lies outside the picture.</source>
        <translation>区域位于图像之外.</translation>
    </message>
    <message>
        <source>Select a region first.</source>
        <translation>请先选择区域.</translation>
    </message>
    <message>
        <source>There is no picture.</source>
        <translation>没有图像.</translation>
    </message>
    <message>
        <source>The picture holds nothing but its border colour.</source>
        <translation>图像中只有边框颜色.</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>90度 (顺时针)</source>
        <translation>90度 (顺时针)</translation>
    </message>
    <message>
        <source>90度 (反时针)</source>
        <translation>90度 (反时针)</translation>
    </message>
    <message>
        <source>180度 (顺时针)</source>
        <translation>180度 (顺时针)</translation>
    </message>
    <message>
        <source>任意角度</source>
        <translation>任意角度</translation>
    </message>
    <message>
        <source>角度 (1/100 度):</source>
        <translation>角度 (1/100 度):</translation>
    </message>
    <message>
        <source>调整画布大小</source>
        <translation>调整画布大小</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>切变</source>
        <translation>切变</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <source>自动修剪</source>
        <translation>自动修剪</translation>
    </message>
    <message>
        <source>警告:</source>
        <translation>警告:</translation>
    </message>
    <message>
        <source>色调分离</source>
        <translation>色调分离</translation>
    </message>
    <message>
        <source>级数:</source>
        <translation>级数:</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>大小:</source>
        <translation>大小:</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>中间值</source>
        <translation>中间值</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>锐化</translation>
    </message>
    <message>
        <source>强度:</source>
        <translation>强度:</translation>
    </message>
    <message>
        <source>去斑</source>
        <translation>去斑</translation>
    </message>
    <message>
        <source>添加杂色</source>
        <translation>添加杂色</translation>
    </message>
    <message>
        <source>范围:</source>
        <translation>范围:</translation>
    </message>
    <message>
        <source>通道:</source>
        <translation>通道:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>红</source>
        <translation>红</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>圆滑</source>
        <translation>圆滑</translation>
    </message>
    <message>
        <source>浮雕效果</source>
        <translation>浮雕效果</translation>
    </message>
    <message>
        <source>北</source>
        <translation>北</translation>
    </message>
    <message>
        <source>东北</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>东</source>
        <translation>东</translation>
    </message>
    <message>
        <source>东南</source>
        <translation>东南</translation>
    </message>
    <message>
        <source>南</source>
        <translation>南</translation>
    </message>
    <message>
        <source>西南</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>西</source>
        <translation>西</translation>
    </message>
    <message>
        <source>西北</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>深度:</source>
        <translation>深度:</translation>
    </message>
    <message>
        <source>渐变效果</source>
        <translation>渐变效果</translation>
    </message>
    <message>
        <source>滤镜:</source>
        <translation>滤镜:</translation>
    </message>
    <message>
        <source>拉普拉斯滤镜</source>
        <translation>拉普拉斯滤镜</translation>
    </message>
    <message>
        <source>滤镜 1</source>
        <translation>滤镜 1</translation>
    </message>
    <message>
        <source>滤镜 2</source>
        <translation>滤镜 2</translation>
    </message>
    <message>
        <source>滤镜 3</source>
        <translation>滤镜 3</translation>
    </message>
    <message>
        <source>对角线</source>
        <translation>对角线</translation>
    </message>
    <message>
        <source>Sobel 滤镜</source>
        <translation>Sobel 滤镜</translation>
    </message>
    <message>
        <source>Prewitt 滤镜</source>
        <translation>Prewitt 滤镜</translation>
    </message>
    <message>
        <source>位差</source>
        <translation>位差</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>线段</translation>
    </message>
    <message>
        <source>左对角线</source>
        <translation>左对角线</translation>
    </message>
    <message>
        <source>右对角线</source>
        <translation>右对角线</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>颜色分辨率</source>
        <translation>颜色分辨率</translation>
    </message>
    <message>
        <source>每像素位数:</source>
        <translation>每像素位数:</translation>
    </message>
    <message>
        <source>1 位</source>
        <translation>1 位</translation>
    </message>
    <message>
        <source>4 位</source>
        <translation>4 位</translation>
    </message>
    <message>
        <source>8 位</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>24 位</source>
        <translation>24 位</translation>
    </message>
    <message>
        <source>调色板:</source>
        <translation>调色板:</translation>
    </message>
    <message>
        <source>优化</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>抖动:</source>
        <translation>抖动:</translation>
    </message>
    <message>
        <source>没有</source>
        <translation>没有</translation>
    </message>
    <message>
        <source>有序</source>
        <translation>有序</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>亮度:</source>
        <translation>亮度:</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>对比度:</source>
        <translation>对比度:</translation>
    </message>
    <message>
        <source>色度</source>
        <translation>色度</translation>
    </message>
    <message>
        <source>角度 (度):</source>
        <translation>角度 (度):</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>饱和度:</source>
        <translation>饱和度:</translation>
    </message>
    <message>
        <source>Gamma 校正</source>
        <translation>Gamma 校正</translation>
    </message>
    <message>
        <source>均化</source>
        <translation>均化</translation>
    </message>
    <message>
        <source>素描</source>
        <translation>素描</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>下限:</source>
        <translation>下限:</translation>
    </message>
    <message>
        <source>上限:</source>
        <translation>上限:</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>反相</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>颜色:</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>阈值:</source>
        <translation>阈值:</translation>
    </message>
    <message>
        <source>裁剪到领域</source>
        <translation>裁剪到领域</translation>
    </message>
    <message>
        <source>The result would have no pixels.</source>
        <translation>结果图像将没有任何像素.</translation>
    </message>
    <message>
        <source>The result would be %1 x %2 pixels; a picture may have at most %3 pixels on a side and %4 pixels in all.</source>
        <translation>结果将为 %1 x %2 像素; 图像每边最多 %3 像素, 总共最多 %4 像素.</translation>
    </message>
</context>
<context>
    <name>MaintenanceTexts</name>
    <message>
        <source>此为系统保留的字段名. 请更改名称.</source>
        <translation>此为系统保留的字段名. 请更改名称.</translation>
    </message>
    <message>
        <source>在&apos;当前字段&apos;列表中存在同名文件. 请更改名称.</source>
        <translation>在&apos;当前字段&apos;列表中存在同名文件. 请更改名称.</translation>
    </message>
    <message>
        <source>同名字段已添加. 请更改名称.</source>
        <translation>同名字段已添加. 请更改名称.</translation>
    </message>
    <message>
        <source>字段名无效. 请更改名称.</source>
        <translation>字段名无效. 请更改名称.</translation>
    </message>
</context>
<context>
    <name>ObjectType</name>
    <message>
        <source> 属性</source>
        <translation> 属性</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>箭头 属性</source>
        <translation>箭头 属性</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>备忘录</source>
        <translation>备忘录</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>우편번호 바코드</source>
        <translation>邮政编码条形码</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>艺术字</source>
        <translation>艺术字</translation>
    </message>
    <message>
        <source>UDF 文字列</source>
        <translation>UDF 文字列</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>剪贴画</translation>
    </message>
    <message>
        <source>渐变色</source>
        <translation>渐变色</translation>
    </message>
    <message>
        <source>圆角矩形 属性</source>
        <translation>圆角矩形 属性</translation>
    </message>
</context>
<context>
    <name>PictureHandover</name>
    <message>
        <source>不支持将 GIF 图像编辑功能用于证件出版物.</source>
        <translation>不支持将 GIF 图像编辑功能用于证件出版物.</translation>
    </message>
    <message>
        <source>The object has no picture to edit.</source>
        <translation>此对象没有可编辑的图像.</translation>
    </message>
    <message>
        <source>A %1 picture cannot be kept.</source>
        <translation>无法保留 %1 图像.</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <source>&quot;%1&quot; 不是本程序能读取的图像 (BMP, ICO, WMF, EMF, JPEG, GIF, PNG, TIFF, WebP, SVG).</source>
        <translation>&quot;%1&quot; 不是本程序能读取的图像 (BMP, ICO, WMF, EMF, JPEG, GIF, PNG, TIFF, WebP, SVG).</translation>
    </message>
    <message>
        <source>所有图像 (%1)|%1|</source>
        <translation>所有图像 (%1)|%1|</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>横向</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>纵向</translation>
    </message>
</context>
<context>
    <name>PrintEngine</name>
    <message>
        <source>数据文件未打开.</source>
        <translation>数据文件未打开.</translation>
    </message>
    <message>
        <source>没有要打印的数据.</source>
        <translation>没有要打印的数据.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>问寻</source>
        <translation>问寻</translation>
    </message>
    <message>
        <source>咨询</source>
        <translation>咨询</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>ReportCsv</name>
    <message>
        <source>无法保存文件 %1: %2</source>
        <translation>无法保存文件 %1: %2</translation>
    </message>
    <message>
        <source>已停止.</source>
        <translation>已停止.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>&quot;%1&quot; 不是整数 (%2).</source>
        <translation>&quot;%1&quot; 不是整数 (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是数值 (%2).</source>
        <translation>&quot;%1&quot; 不是数值 (%2).</translation>
    </message>
    <message>
        <source>%1=%2 超出范围 %3 .. %4.</source>
        <translation>%1=%2 超出范围 %3 .. %4.</translation>
    </message>
    <message>
        <source>报告模板 %1: %2</source>
        <translation>报告模板 %1: %2</translation>
    </message>
    <message>
        <source>报告模板 %1, 第 %2 行: %3</source>
        <translation>报告模板 %1, 第 %2 行: %3</translation>
    </message>
    <message>
        <source>文件大于 1 MB.</source>
        <translation>文件大于 1 MB.</translation>
    </message>
    <message>
        <source>行长于 64 KB.</source>
        <translation>行长于 64 KB.</translation>
    </message>
    <message>
        <source>报告最多有 %1 个字段.</source>
        <translation>报告最多有 %1 个字段.</translation>
    </message>
    <message>
        <source>无法保存报告模板 %1: %2</source>
        <translation>无法保存报告模板 %1: %2</translation>
    </message>
    <message>
        <source>无法打开报告模板 %1: %2</source>
        <translation>无法打开报告模板 %1: %2</translation>
    </message>
    <message>
        <source>无法读取报告模板 %1: %2</source>
        <translation>无法读取报告模板 %1: %2</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>当前数据: </source>
        <translation>当前数据: </translation>
    </message>
</context>
<context>
    <name>StoredPicture</name>
    <message>
        <source>&quot;%1&quot; 不是本程序能读取的图像 (BMP, ICO, WMF, EMF, JPEG, GIF).</source>
        <translation>&quot;%1&quot; 不是本程序能读取的图像 (BMP, ICO, WMF, EMF, JPEG, GIF).</translation>
    </message>
    <message>
        <source>图像文件 &quot;%1&quot; 太大, 无法读取. (over %2 bytes)</source>
        <translation>图像文件 &quot;%1&quot; 太大, 无法读取. (over %2 bytes)</translation>
    </message>
    <message>
        <source>无法打开图像文件 &quot;%1&quot;. (%2)</source>
        <translation>无法打开图像文件 &quot;%1&quot;. (%2)</translation>
    </message>
    <message>
        <source>所有图像</source>
        <translation>所有图像</translation>
    </message>
</context>
<context>
    <name>SymbolEncoder</name>
    <message>
        <source>Version %1 (%2 x %2)</source>
        <translation>版本 %1 (%2 x %2)</translation>
    </message>
    <message>
        <source>M%1 (%2 x %2)</source>
        <translation>M%1 (%2 x %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n 列</numerusform>
        </translation>
    </message>
    <message>
        <source>Compact, %1 layer(s) (%2 x %2)</source>
        <translation>紧凑型, %1 层 (%2 x %2)</translation>
    </message>
    <message>
        <source>Full, %1 layer(s)</source>
        <translation>完整型, %1 层</translation>
    </message>
    <message>
        <source>%1 is not a matrix symbol.</source>
        <translation>%1 不是二维矩阵码.</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>文字为空.</translation>
    </message>
    <message>
        <source>The GS1 data is too long for GS1-128: %1 characters, at most %2.</source>
        <translation>GS1 数据对于 GS1-128 太长: %1 个字符, 最多 %2 个.</translation>
    </message>
    <message>
        <source>The text is too long for %1 at the chosen size.</source>
        <translation>对于所选尺寸的 %1, 文字太长.</translation>
    </message>
    <message>
        <source>The text is too long for %1.</source>
        <translation>对于 %1, 文字太长.</translation>
    </message>
    <message>
        <source>The GS1 data is not valid: %1</source>
        <translation>GS1 数据无效: %1</translation>
    </message>
    <message>
        <source>The text holds characters that %1 cannot carry.</source>
        <translation>文字中含有 %1 无法表示的字符.</translation>
    </message>
    <message>
        <source>%1 cannot be made with these settings (%2).</source>
        <translation>无法以这些设置生成 %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>미로게임 만들기...</source>
        <translation>制作迷宫游戏...</translation>
    </message>
</context>
<context>
    <name>UdfTokens</name>
    <message>
        <source>序列号 {SERIALNO} : 1, 2, 3, ...</source>
        <translation>序列号 {SERIALNO} : 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>日期1    {DATE:1} : YY-MM-DD</source>
        <translation>日期1    {DATE:1} : YY-MM-DD</translation>
    </message>
    <message>
        <source>日期2    {DATE:2} : YYYY-MM-DD</source>
        <translation>日期2    {DATE:2} : YYYY-MM-DD</translation>
    </message>
    <message>
        <source>日期3    {DATE:3} : YYYY-MM-DD WEEK</source>
        <translation>日期3    {DATE:3} : YYYY-MM-DD WEEK</translation>
    </message>
    <message>
        <source>时间1    {TIME:1} : HH:MM</source>
        <translation>时间1    {TIME:1} : HH:MM</translation>
    </message>
    <message>
        <source>时间2    {TIME:2} : AM/PM HH:MM</source>
        <translation>时间2    {TIME:2} : AM/PM HH:MM</translation>
    </message>
    <message>
        <source>时间3    {TIME:3} : HH:MM:SS</source>
        <translation>时间3    {TIME:3} : HH:MM:SS</translation>
    </message>
    <message>
        <source>序列号, ex) 1, 2, 3, ...</source>
        <translation>序列号, ex) 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>日期, ex) </source>
        <translation>日期, ex) </translation>
    </message>
    <message>
        <source>时间, ex) </source>
        <translation>时间, ex) </translation>
    </message>
</context>
<context>
    <name>ornis::DatabaseCommands</name>
    <message>
        <source>无法创建数据文件.</source>
        <translation>无法创建数据文件.</translation>
    </message>
</context>
<context>
    <name>ornis::FileInput</name>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>the file is too large to read (over %1)</source>
        <translation>文件太大, 无法读取 (超过 %1)</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是文件夹</translation>
    </message>
</context>
<context>
    <name>ornis::FileOutput</name>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>the folder %1 is not writable (%2)</source>
        <translation>文件夹 %1 不可写 (%2)</translation>
    </message>
    <message>
        <source>no file name is given</source>
        <translation>没有给出文件名</translation>
    </message>
    <message>
        <source>standard output cannot be used here: a file is needed</source>
        <translation>此处不能使用标准输出: 需要文件</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是文件夹</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is a device that is not written to</source>
        <translation>%1 是不可写入的设备</translation>
    </message>
    <message>
        <source>an output is opened for writing only</source>
        <translation>输出只能以写入方式打开</translation>
    </message>
    <message>
        <source>the output is not open</source>
        <translation>输出未打开</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>没有写入任何内容</translation>
    </message>
</context>
<context>
    <name>ornis::SheetFit</name>
    <message>
        <source>标签数量必须至少为 1 x 1.</source>
        <translation>标签数量必须至少为 1 x 1.</translation>
    </message>
    <message>
        <source>纸张的宽度和高度必须大于 0.</source>
        <translation>纸张的宽度和高度必须大于 0.</translation>
    </message>
    <message>
        <source>标签放不下: 左右边距和横向间距共 %1 mm, 纸张宽度为 %2 mm, 标签宽度为 %3 mm.</source>
        <translation>标签放不下: 左右边距和横向间距共 %1 mm, 纸张宽度为 %2 mm, 标签宽度为 %3 mm.</translation>
    </message>
    <message>
        <source>标签放不下: 上下边距和纵向间距共 %1 mm, 纸张高度为 %2 mm, 标签高度为 %3 mm.</source>
        <translation>标签放不下: 上下边距和纵向间距共 %1 mm, 纸张高度为 %2 mm, 标签高度为 %3 mm.</translation>
    </message>
</context>
<context>
    <name>ornis::TDataTableDock</name>
    <message>
        <source>数据窗口</source>
        <translation>数据窗口</translation>
    </message>
    <message>
        <source>数据窗口 - </source>
        <translation>数据窗口 - </translation>
    </message>
</context>
<context>
    <name>ornis::TFieldEditors</name>
    <message>
        <source>字段名:</source>
        <translation>字段名:</translation>
    </message>
    <message>
        <source>字段类型:</source>
        <translation>字段类型:</translation>
    </message>
    <message>
        <source>字段大小:</source>
        <translation>字段大小:</translation>
    </message>
</context>
<context>
    <name>ornis::TFontColourDialog</name>
    <message>
        <source>字体</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>颜色:</translation>
    </message>
    <message>
        <source>其它颜色...</source>
        <translation>其它颜色...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>ornis::TFormMazeMaker</name>
    <message>
        <source>미로게임</source>
        <translation>迷宫游戏</translation>
    </message>
    <message>
        <source>경로형태</source>
        <translation>路径样式</translation>
    </message>
    <message>
        <source>선</source>
        <translation>线</translation>
    </message>
    <message>
        <source>블록</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>경로색</source>
        <translation>路径颜色</translation>
    </message>
    <message>
        <source>무지개</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source>같은색</source>
        <translation>同一颜色</translation>
    </message>
    <message>
        <source>경로보이기</source>
        <translation>显示路径</translation>
    </message>
    <message>
        <source>새 미로 만들기</source>
        <translation>新建迷宫</translation>
    </message>
    <message>
        <source>인쇄</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>파일로 저장...</source>
        <translation>保存到文件...</translation>
    </message>
    <message>
        <source>판 크기:</source>
        <translation>迷宫大小:</translation>
    </message>
    <message>
        <source>픽셀 수:</source>
        <translation>像素数:</translation>
    </message>
    <message>
        <source>길이 = </source>
        <translation>长度 = </translation>
    </message>
    <message>
        <source>파일로 저장</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>파일을 저장할 수 없습니다: </source>
        <translation>无法保存文件: </translation>
    </message>
    <message>
        <source>인쇄할 프린터가 없습니다.</source>
        <translation>没有可用于打印的打印机.</translation>
    </message>
    <message>
        <source>미로의 칸이 너무 많아 이 용지에 인쇄할 수 없습니다.</source>
        <translation>迷宫的格子太多, 无法打印在这张纸上.</translation>
    </message>
    <message>
        <source>Cells = </source>
        <translation>格数 = </translation>
    </message>
    <message>
        <source> by </source>
        <translation> x </translation>
    </message>
    <message>
        <source>     Seed = </source>
        <translation>     种子 = </translation>
    </message>
    <message>
        <source>미로게임판을 인쇄할 수 없습니다.</source>
        <translation>无法打印迷宫游戏板.</translation>
    </message>
    <message>
        <source>미로게임판이 인쇄되었습니다.</source>
        <translation>迷宫游戏板已打印.</translation>
    </message>
</context>
<context>
    <name>ornis::THelpWindow</name>
    <message>
        <source>Pavorin Ornis Flex 6 帮助</source>
        <translation>Pavorin Ornis Flex 6 帮助</translation>
    </message>
    <message>
        <source>键入要查找的关键字</source>
        <translation>键入要查找的关键字</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>索引</translation>
    </message>
</context>
<context>
    <name>ornis::TImageParamDialog</name>
    <message>
        <source>保持比例</source>
        <translation>保持比例</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TemplateImport</name>
    <message>
        <source>文件太大</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>没有标签</source>
        <translation>没有标签</translation>
    </message>
    <message>
        <source>一张纸上有几种标签</source>
        <translation>一张纸上有几种标签</translation>
    </message>
    <message>
        <source>没有排列</source>
        <translation>没有排列</translation>
    </message>
    <message>
        <source>一张纸上有几种排列</source>
        <translation>一张纸上有几种排列</translation>
    </message>
    <message>
        <source>纸张尺寸缺失</source>
        <translation>纸张尺寸缺失</translation>
    </message>
    <message>
        <source>未知纸张尺寸 %1</source>
        <translation>未知纸张尺寸 %1</translation>
    </message>
    <message>
        <source>标签尺寸无效</source>
        <translation>标签尺寸无效</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Oval Labels</source>
        <translation>椭圆标签</translation>
    </message>
    <message>
        <source>Round Labels</source>
        <translation>圆形标签</translation>
    </message>
    <message>
        <source>裁成卡片形状的光盘标签</source>
        <translation>裁成卡片形状的光盘标签</translation>
    </message>
    <message>
        <source>CD/DVD Labels</source>
        <translation>CD/DVD 标签</translation>
    </message>
    <message>
        <source>不支持的标签形状 %1</source>
        <translation>不支持的标签形状 %1</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>排列无效</source>
        <translation>排列无效</translation>
    </message>
    <message>
        <source>标签互相重叠</source>
        <translation>标签互相重叠</translation>
    </message>
    <message>
        <source>标签超出纸张</source>
        <translation>标签超出纸张</translation>
    </message>
    <message>
        <source>不是模板文件</source>
        <translation>不是模板文件</translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation>第 %1 行: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>没有品牌或型号</source>
        <translation>没有品牌或型号</translation>
    </message>
    <message>
        <source>等同于未知的产品 %1</source>
        <translation>等同于未知的产品 %1</translation>
    </message>
    <message>
        <source>从 %1 个模板文件导入了 %2 个产品 (新制造商 %3 个).</source>
        <translation>从 %1 个模板文件导入了 %2 个产品 (新制造商 %3 个).</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>无法读取: %1</translation>
    </message>
    <message>
        <source>跳过了 %1 个产品:</source>
        <translation>跳过了 %1 个产品:</translation>
    </message>
    <message>
        <source>  %1: %2 个 (%3</source>
        <translation>  %1: %2 个 (%3</translation>
    </message>
    <message>
        <source>目录中已有此产品</source>
        <translation>目录中已有此产品</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAbout</name>
    <message>
        <source>关于...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>标签设计与打印, 从一张纸开始.</source>
        <translation>标签设计与打印, 从一张纸开始.</translation>
    </message>
    <message>
        <source>Copyright (C) Pavorin. 保留所有权利.</source>
        <translation>Copyright (C) Pavorin. 保留所有权利.</translation>
    </message>
    <message>
        <source>Pavorin 开发组</source>
        <translation>Pavorin 开发组</translation>
    </message>
    <message>
        <source>Ornis Flex 6</source>
        <translation>Ornis Flex 6</translation>
    </message>
    <message>
        <source>设计与程序</source>
        <translation>设计与程序</translation>
    </message>
    <message>
        <source>测试与文档</source>
        <translation>测试与文档</translation>
    </message>
    <message>
        <source>Pavorin 用户支持组</source>
        <translation>Pavorin 用户支持组</translation>
    </message>
    <message>
        <source>感谢所有提出意见的用户.</source>
        <translation>感谢所有提出意见的用户.</translation>
    </message>
    <message>
        <source>感谢 Qt 与自由软件社区.</source>
        <translation>感谢 Qt 与自由软件社区.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAddGroup</name>
    <message>
        <source>组添加</source>
        <translation>组添加</translation>
    </message>
    <message>
        <source>组名</source>
        <translation>组名</translation>
    </message>
    <message>
        <source>新组</source>
        <translation>新组</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAddMember</name>
    <message>
        <source>이름:</source>
        <translation>姓名:</translation>
    </message>
    <message>
        <source>우편번호:</source>
        <translation>邮政编码:</translation>
    </message>
    <message>
        <source>집주소:</source>
        <translation>家庭地址:</translation>
    </message>
    <message>
        <source>전화번호:</source>
        <translation>电话号码:</translation>
    </message>
    <message>
        <source>팩스번호:</source>
        <translation>传真号码:</translation>
    </message>
    <message>
        <source>휴대폰:</source>
        <translation>手机:</translation>
    </message>
    <message>
        <source>홈페이지:</source>
        <translation>主页:</translation>
    </message>
    <message>
        <source>전자우편:</source>
        <translation>电子邮件:</translation>
    </message>
    <message>
        <source>회사:</source>
        <translation>公司:</translation>
    </message>
    <message>
        <source>부서:</source>
        <translation>部门:</translation>
    </message>
    <message>
        <source>직위:</source>
        <translation>职位:</translation>
    </message>
    <message>
        <source>회사주소:</source>
        <translation>公司地址:</translation>
    </message>
    <message>
        <source>생년월일:</source>
        <translation>出生日期:</translation>
    </message>
    <message>
        <source>결혼기념일:</source>
        <translation>结婚纪念日:</translation>
    </message>
    <message>
        <source>주소:</source>
        <translation>地址:</translation>
    </message>
    <message>
        <source>구성원 등록정보</source>
        <translation>成员登录情报</translation>
    </message>
    <message>
        <source>개인정보</source>
        <translation>个人信息</translation>
    </message>
    <message>
        <source>회사정보</source>
        <translation>公司信息</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>발송정보</source>
        <translation>寄送信息</translation>
    </message>
    <message>
        <source>우편번호</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>메 모:</source>
        <translation>备 注:</translation>
    </message>
    <message>
        <source>집주소</source>
        <translation>家庭地址</translation>
    </message>
    <message>
        <source>회사주소</source>
        <translation>公司地址</translation>
    </message>
    <message>
        <source>발송구분:</source>
        <translation>寄送类别:</translation>
    </message>
    <message>
        <source>동기</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>발송구분에 따라 발송정보의 값들을 업데이트 합니다.</source>
        <translation>按寄送类别更新寄送信息的值.</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>연속입력</source>
        <translation>连续输入</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAddMember2</name>
    <message>
        <source>成员登录情报</source>
        <translation>成员登录情报</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>连续输入</source>
        <translation>连续输入</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmApplyGubun</name>
    <message>
        <source>应用字段布局</source>
        <translation>应用字段布局</translation>
    </message>
    <message>
        <source>应用于正在编辑的设计文件</source>
        <translation>应用于正在编辑的设计文件</translation>
    </message>
    <message>
        <source>应用前先创建新的设计文件</source>
        <translation>应用前先创建新的设计文件</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmBarCode</name>
    <message>
        <source>模板</source>
        <translation>模板</translation>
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
        <translation>大括号中的字段名由每条记录填充; \n 表示换行.</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>旋转:</source>
        <translation>旋转:</translation>
    </message>
    <message>
        <source>纠错级别:</source>
        <translation>纠错级别:</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>尺寸:</translation>
    </message>
    <message>
        <source>正方形</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>长方形</source>
        <translation>长方形</translation>
    </message>
    <message>
        <source>形状:</source>
        <translation>形状:</translation>
    </message>
    <message>
        <source>GS1 数据</source>
        <translation>GS1 数据</translation>
    </message>
    <message>
        <source>UTF-8 (ECI)</source>
        <translation>UTF-8 (ECI)</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>静区 (模块):</source>
        <translation>静区 (模块):</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>The text cannot be drawn as %1 (%2).</source>
        <translation>此文字无法绘制为 %1 (%2).</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>条形码属性</translation>
    </message>
    <message>
        <source>条形码类型:</source>
        <translation>条形码类型:</translation>
    </message>
    <message>
        <source>直接输入</source>
        <translation>直接输入</translation>
    </message>
    <message>
        <source>字段连接</source>
        <translation>字段连接</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>内容:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>字段:</translation>
    </message>
    <message>
        <source>用 &apos;0&apos; 填补数字前面的空白</source>
        <translation>用 &apos;0&apos; 填补数字前面的空白</translation>
    </message>
    <message>
        <source>页眉:</source>
        <translation>页眉:</translation>
    </message>
    <message>
        <source>初值:</source>
        <translation>初值:</translation>
    </message>
    <message>
        <source>增加值:</source>
        <translation>增加值:</translation>
    </message>
    <message>
        <source>页脚:</source>
        <translation>页脚:</translation>
    </message>
    <message>
        <source>系列号位数:</source>
        <translation>系列号位数:</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>背景:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>条形码:</source>
        <translation>条形码:</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>其它</translation>
    </message>
    <message>
        <source>显示内容</source>
        <translation>显示内容</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>字体/颜色</source>
        <translation>字体/颜色</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>图像类型</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>到文件</source>
        <translation>到文件</translation>
    </message>
    <message>
        <source>到剪贴板</source>
        <translation>到剪贴板</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>保存到图像文件</source>
        <translation>保存到图像文件</translation>
    </message>
</context>
<context>
    <name>ornis::TfmChangeField</name>
    <message>
        <source>修改字段</source>
        <translation>修改字段</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>字段:</translation>
    </message>
    <message>
        <source>新定义</source>
        <translation>新定义</translation>
    </message>
    <message>
        <source>现有的值保留并转换为新类型. 修改前在文件旁边保存备份副本.</source>
        <translation>现有的值保留并转换为新类型. 修改前在文件旁边保存备份副本.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>是否现在就修改字段类型?<byte value="xd"/>
不能转换的值会使修改取消, 数据保持不变.</source>
        <translation>是否现在就修改字段类型?<byte value="xd"/>
不能转换的值会使修改取消, 数据保持不变.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmClipArtDir</name>
    <message>
        <source>设置剪帖画路径</source>
        <translation>设置剪帖画路径</translation>
    </message>
    <message>
        <source>Pavorin OrnisFlex 6 安装光盘 (CD-ROM)</source>
        <translation>Pavorin OrnisFlex 6 安装光盘 (CD-ROM)</translation>
    </message>
    <message>
        <source>安装程序的驱动器 (Hard Disk)</source>
        <translation>安装程序的驱动器 (Hard Disk)</translation>
    </message>
    <message>
        <source>直接选择</source>
        <translation>直接选择</translation>
    </message>
    <message>
        <source>剪帖画路径:</source>
        <translation>剪帖画路径:</translation>
    </message>
    <message>
        <source>区分剪贴画路径</source>
        <translation>区分剪贴画路径</translation>
    </message>
    <message>
        <source>完全安装或用户定义安装时, Clipart 已复制到硬盘.</source>
        <translation>完全安装或用户定义安装时, Clipart 已复制到硬盘.</translation>
    </message>
    <message>
        <source>基本安装时, 将安装光盘放入光驱后使用.</source>
        <translation>基本安装时, 将安装光盘放入光驱后使用.</translation>
    </message>
    <message>
        <source>CD-ROM 驱动器:</source>
        <translation>CD-ROM 驱动器:</translation>
    </message>
    <message>
        <source>用户可选择 Clipart 目录.</source>
        <translation>用户可选择 Clipart 目录.</translation>
    </message>
    <message>
        <source>路径:</source>
        <translation>路径:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>光驱路径无效或光驱中无 Pavorin 光盘.</source>
        <translation>光驱路径无效或光驱中无 Pavorin 光盘.</translation>
    </message>
    <message>
        <source>未选择 Clipart 路径.</source>
        <translation>未选择 Clipart 路径.</translation>
    </message>
    <message>
        <source>指定默认路径. 检查后再执行一次.</source>
        <translation>指定默认路径. 检查后再执行一次.</translation>
    </message>
    <message>
        <source>无法保存设置. 请检查设置文件是否可写: </source>
        <translation>无法保存设置. 请检查设置文件是否可写: </translation>
    </message>
</context>
<context>
    <name>ornis::TfmCompactDB</name>
    <message>
        <source>恢复并压缩文件...</source>
        <translation>恢复并压缩文件...</translation>
    </message>
    <message>
        <source>文件:</source>
        <translation>文件:</translation>
    </message>
    <message>
        <source>正在检查文件...</source>
        <translation>正在检查文件...</translation>
    </message>
    <message>
        <source>正在压缩...</source>
        <translation>正在压缩...</translation>
    </message>
    <message>
        <source>正在检查压缩后的文件...</source>
        <translation>正在检查压缩后的文件...</translation>
    </message>
    <message>
        <source>正在替换文件...</source>
        <translation>正在替换文件...</translation>
    </message>
    <message>
        <source>压缩数据库时出错.</source>
        <translation>压缩数据库时出错.</translation>
    </message>
    <message>
        <source>数据库压缩成功完成</source>
        <translation>数据库压缩成功完成</translation>
    </message>
</context>
<context>
    <name>ornis::TfmConfig</name>
    <message>
        <source>环境设置</source>
        <translation>环境设置</translation>
    </message>
    <message>
        <source>对象剪辑(Clipping) </source>
        <translation>对象剪辑(Clipping) </translation>
    </message>
    <message>
        <source>如果对象[字符串,图形,图画] 超出了标签区域,此选项将决定是否在打印时排除超出部分.</source>
        <translation>如果对象[字符串,图形,图画] 超出了标签区域,此选项将决定是否在打印时排除超出部分.</translation>
    </message>
    <message>
        <source>中心领域</source>
        <translation>中心领域</translation>
    </message>
    <message>
        <source>边界领域</source>
        <translation>边界领域</translation>
    </message>
    <message>
        <source>图像打印(Image)</source>
        <translation>图像打印(Image)</translation>
    </message>
    <message>
        <source>直接打印模式</source>
        <translation>直接打印模式</translation>
    </message>
    <message>
        <source>兼容模式</source>
        <translation>兼容模式</translation>
    </message>
    <message>
        <source>速度更快,效果更好;图像打印正常时使用.</source>
        <translation>速度更快,效果更好;图像打印正常时使用.</translation>
    </message>
    <message>
        <source>直接打印模式下图像打印不正常时使用.</source>
        <translation>直接打印模式下图像打印不正常时使用.</translation>
    </message>
    <message>
        <source>切割线</source>
        <translation>切割线</translation>
    </message>
    <message>
        <source>线宽:</source>
        <translation>线宽:</translation>
    </message>
    <message>
        <source>线条颜色:</source>
        <translation>线条颜色:</translation>
    </message>
    <message>
        <source>打印/预览</source>
        <translation>打印/预览</translation>
    </message>
    <message>
        <source>最多[撤消]次数</source>
        <translation>最多[撤消]次数</translation>
    </message>
    <message>
        <source>设计编辑屏幕:</source>
        <translation>设计编辑屏幕:</translation>
    </message>
    <message>
        <source>图像编辑屏幕:</source>
        <translation>图像编辑屏幕:</translation>
    </message>
    <message>
        <source>基本标签纸</source>
        <translation>基本标签纸</translation>
    </message>
    <message>
        <source>将常用标签纸指定为基本标签纸,这样每次运行程序时就不必再选择标签纸.</source>
        <translation>将常用标签纸指定为基本标签纸,这样每次运行程序时就不必再选择标签纸.</translation>
    </message>
    <message>
        <source>基本标签:</source>
        <translation>基本标签:</translation>
    </message>
    <message>
        <source>将当前标签指定为基本标签</source>
        <translation>将当前标签指定为基本标签</translation>
    </message>
    <message>
        <source>指定默认标签</source>
        <translation>指定默认标签</translation>
    </message>
    <message>
        <source>未指定</source>
        <translation>未指定</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>重新启动程序后,才会应用新的界面语言.</source>
        <translation>重新启动程序后,才会应用新的界面语言.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>指定基本路径</source>
        <translation>指定基本路径</translation>
    </message>
    <message>
        <source>设计文件 (*.dgn):</source>
        <translation>设计文件 (*.dgn):</translation>
    </message>
    <message>
        <source>地址簿文件 (*.sqlite):</source>
        <translation>地址簿文件 (*.sqlite):</translation>
    </message>
    <message>
        <source>一般数据文件 (*.sqlite):</source>
        <translation>一般数据文件 (*.sqlite):</translation>
    </message>
    <message>
        <source>保存在&quot;我的文档&quot;文件夹中(基本)</source>
        <translation>保存在&quot;我的文档&quot;文件夹中(基本)</translation>
    </message>
    <message>
        <source>指定程序中使用的文档文件的路径.重新启动程序后,才会应用新文档路径</source>
        <translation>指定程序中使用的文档文件的路径.重新启动程序后,才会应用新文档路径</translation>
    </message>
    <message>
        <source>文档路径</source>
        <translation>文档路径</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmConvertDB</name>
    <message>
        <source>数据转换</source>
        <translation>数据转换</translation>
    </message>
    <message>
        <source>原始文件 :</source>
        <translation>原始文件 :</translation>
    </message>
    <message>
        <source>目标文件 :</source>
        <translation>目标文件 :</translation>
    </message>
    <message>
        <source>组</source>
        <translation>组</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>要转换的表格不存在.</source>
        <translation>要转换的表格不存在.</translation>
    </message>
    <message>
        <source>数据转换成功完成.</source>
        <translation>数据转换成功完成.</translation>
    </message>
    <message>
        <source>数据转换失败, 原因未知.</source>
        <translation>数据转换失败, 原因未知.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmConvertFile</name>
    <message>
        <source>转换 表格</source>
        <translation>转换 表格</translation>
    </message>
    <message>
        <source>表格:</source>
        <translation>表格:</translation>
    </message>
    <message>
        <source>表格定义</source>
        <translation>表格定义</translation>
    </message>
    <message>
        <source>字段定义</source>
        <translation>字段定义</translation>
    </message>
    <message>
        <source>字段名:</source>
        <translation>字段名:</translation>
    </message>
    <message>
        <source>字段类型:</source>
        <translation>字段类型:</translation>
    </message>
    <message>
        <source>字段大小:</source>
        <translation>字段大小:</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>在&apos;当前字段&apos;列表中存在同名文件. 请更改名称</source>
        <translation>在&apos;当前字段&apos;列表中存在同名文件. 请更改名称</translation>
    </message>
    <message>
        <source>此为系统保留的字段名. 请更改名称.</source>
        <translation>此为系统保留的字段名. 请更改名称.</translation>
    </message>
    <message>
        <source>字段名无效. 请更改名称.</source>
        <translation>字段名无效. 请更改名称.</translation>
    </message>
    <message>
        <source>尚未选择要转换的字段.</source>
        <translation>尚未选择要转换的字段.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmCreateDB</name>
    <message>
        <source>创建用户定义数据库</source>
        <translation>创建用户定义数据库</translation>
    </message>
    <message>
        <source>样例表格</source>
        <translation>样例表格</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>样例字段</source>
        <translation>样例字段</translation>
    </message>
    <message>
        <source>用户定义字段</source>
        <translation>用户定义字段</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>全体添加</source>
        <translation>全体添加</translation>
    </message>
    <message>
        <source>新表格</source>
        <translation>新表格</translation>
    </message>
    <message>
        <source>创建字段</source>
        <translation>创建字段</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>全体删除</source>
        <translation>全体删除</translation>
    </message>
    <message>
        <source>重命名字段...</source>
        <translation>重命名字段...</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>尚未创建字段. 是否要退出&apos;向导&apos;?</source>
        <translation>尚未创建字段. 是否要退出&apos;向导&apos;?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmDM</name>
    <message>
        <source>&apos; 文件不存在. </source>
        <translation>&apos; 文件不存在. </translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataPreview</name>
    <message>
        <source>打印预览</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>前一页</source>
        <translation>前一页</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>打印机设置</source>
        <translation>打印机设置</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>页: </source>
        <translation>页: </translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataPrintProg</name>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>页码: %1,  纪录: %2/%3 作业中...</source>
        <translation>页码: %1,  纪录: %2/%3 作业中...</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataRange</name>
    <message>
        <source>设置打印范围</source>
        <translation>设置打印范围</translation>
    </message>
    <message>
        <source>打印范围</source>
        <translation>打印范围</translation>
    </message>
    <message>
        <source>选定的成员</source>
        <translation>选定的成员</translation>
    </message>
    <message>
        <source>当前组成员</source>
        <translation>当前组成员</translation>
    </message>
    <message>
        <source>全部组,全部成员</source>
        <translation>全部组,全部成员</translation>
    </message>
    <message>
        <source>更改纸张...</source>
        <translation>更改纸张...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataSearch</name>
    <message>
        <source>数据搜索</source>
        <translation>数据搜索</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>字段:</translation>
    </message>
    <message>
        <source>关键字:</source>
        <translation>关键字:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ornis::TfmFieldInfo</name>
    <message>
        <source>字段属性</source>
        <translation>字段属性</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>字段:</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>对齐方式</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>右对齐</translation>
    </message>
</context>
<context>
    <name>ornis::TfmFindSelect</name>
    <message>
        <source>条件搜索和选择</source>
        <translation>条件搜索和选择</translation>
    </message>
    <message>
        <source>关键字(包含该字的任何字串)</source>
        <translation>关键字(包含该字的任何字串)</translation>
    </message>
    <message>
        <source>搜索范围</source>
        <translation>搜索范围</translation>
    </message>
    <message>
        <source>当前组</source>
        <translation>当前组</translation>
    </message>
    <message>
        <source>全部组</source>
        <translation>全部组</translation>
    </message>
    <message>
        <source>搜索结果的选择选项</source>
        <translation>搜索结果的选择选项</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>解除选择</source>
        <translation>解除选择</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ornis::TfmFxLabelInfo</name>
    <message>
        <source>UDF 文字列属性</source>
        <translation>UDF 文字列属性</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>初始值:</source>
        <translation>初始值:</translation>
    </message>
    <message>
        <source>增加值:</source>
        <translation>增加值:</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>其它</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>水平对齐方式</source>
        <translation>水平对齐方式</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>垂直对齐方式</source>
        <translation>垂直对齐方式</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>上对齐</translation>
    </message>
    <message>
        <source>中间对齐</source>
        <translation>中间对齐</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>下对齐</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>对齐方式</translation>
    </message>
</context>
<context>
    <name>ornis::TfmGradRectInfo</name>
    <message>
        <source>渐变色属性</source>
        <translation>渐变色属性</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>始端颜色:</source>
        <translation>始端颜色:</translation>
    </message>
    <message>
        <source>末端颜色:</source>
        <translation>末端颜色:</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>从右到左</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>从上到下</source>
        <translation>从上到下</translation>
    </message>
    <message>
        <source>从下到上</source>
        <translation>从下到上</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>精度:</source>
        <translation>精度:</translation>
    </message>
    <message>
        <source>线框</source>
        <translation>线框</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>颜色:</translation>
    </message>
    <message>
        <source>线宽:</source>
        <translation>线宽:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmGroupMerge</name>
    <message>
        <source>组管理</source>
        <translation>组管理</translation>
    </message>
    <message>
        <source>将全部选定项目移动到</source>
        <translation>将全部选定项目移动到</translation>
    </message>
    <message>
        <source>移动和取消选择</source>
        <translation>移动和取消选择</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmImage</name>
    <message>
        <source>图像修改</source>
        <translation>图像修改</translation>
    </message>
    <message>
        <source>保存到图像文件(&amp;Y)...</source>
        <translation>保存到图像文件(&amp;Y)...</translation>
    </message>
    <message>
        <source>编辑退出(&amp;Z)</source>
        <translation>编辑退出(&amp;Z)</translation>
    </message>
    <message>
        <source>撤消(&amp;Z)</source>
        <translation>撤消(&amp;Z)</translation>
    </message>
    <message>
        <source>重做(&amp;Y)</source>
        <translation>重做(&amp;Y)</translation>
    </message>
    <message>
        <source>实际大小(&amp;W)</source>
        <translation>实际大小(&amp;W)</translation>
    </message>
    <message>
        <source>放大/缩小(&amp;X)...</source>
        <translation>放大/缩小(&amp;X)...</translation>
    </message>
    <message>
        <source>根据窗大小进行调节(&amp;Y)</source>
        <translation>根据窗大小进行调节(&amp;Y)</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>撤消</translation>
    </message>
    <message>
        <source>缩小 (-30%)</source>
        <translation>缩小 (-30%)</translation>
    </message>
    <message>
        <source>放大 (+30%)</source>
        <translation>放大 (+30%)</translation>
    </message>
    <message>
        <source>实际大小 (100%)</source>
        <translation>实际大小 (100%)</translation>
    </message>
    <message>
        <source>编辑退出</source>
        <translation>编辑退出</translation>
    </message>
    <message>
        <source>解除选择领域(&amp;Y)</source>
        <translation>解除选择领域(&amp;Y)</translation>
    </message>
    <message>
        <source>文件(&amp;V)</source>
        <translation>文件(&amp;V)</translation>
    </message>
    <message>
        <source>编辑(&amp;W)</source>
        <translation>编辑(&amp;W)</translation>
    </message>
    <message>
        <source>视图(&amp;X)</source>
        <translation>视图(&amp;X)</translation>
    </message>
    <message>
        <source>领域选择(&amp;Z)</source>
        <translation>领域选择(&amp;Z)</translation>
    </message>
    <message>
        <source>框</source>
        <translation>框</translation>
    </message>
    <message>
        <source>图像(&amp;Y)</source>
        <translation>图像(&amp;Y)</translation>
    </message>
    <message>
        <source>水平翻转(&amp;Horizontal Flip)</source>
        <translation>水平翻转(&amp;Horizontal Flip)</translation>
    </message>
    <message>
        <source>垂直翻转(&amp;Vertical Flip)</source>
        <translation>垂直翻转(&amp;Vertical Flip)</translation>
    </message>
    <message>
        <source>旋转(&amp;Rotate)</source>
        <translation>旋转(&amp;Rotate)</translation>
    </message>
    <message>
        <source>&amp;90度 (顺时针)</source>
        <translation>&amp;90度 (顺时针)</translation>
    </message>
    <message>
        <source>&amp;90度 (反时针)</source>
        <translation>&amp;90度 (反时针)</translation>
    </message>
    <message>
        <source>&amp;180度 (顺时针)</source>
        <translation>&amp;180度 (顺时针)</translation>
    </message>
    <message>
        <source>任意角度(&amp;A)...</source>
        <translation>任意角度(&amp;A)...</translation>
    </message>
    <message>
        <source>切变(&amp;Shear)...</source>
        <translation>切变(&amp;Shear)...</translation>
    </message>
    <message>
        <source>调整大小(Resi&amp;ze)...</source>
        <translation>调整大小(Resi&amp;ze)...</translation>
    </message>
    <message>
        <source>自动修剪(Auto &amp;Trim)...</source>
        <translation>自动修剪(Auto &amp;Trim)...</translation>
    </message>
    <message>
        <source>裁剪到领域(&amp;C)</source>
        <translation>裁剪到领域(&amp;C)</translation>
    </message>
    <message>
        <source>图像处理 &amp;1(Image Processing)</source>
        <translation>图像处理 &amp;1(Image Processing)</translation>
    </message>
    <message>
        <source>色调分离(&amp;Posterize)...</source>
        <translation>色调分离(&amp;Posterize)...</translation>
    </message>
    <message>
        <source>马赛克(&amp;Mosaic)...</source>
        <translation>马赛克(&amp;Mosaic)...</translation>
    </message>
    <message>
        <source>平均(&amp;Average)...</source>
        <translation>平均(&amp;Average)...</translation>
    </message>
    <message>
        <source>中间值(M&amp;edian)...</source>
        <translation>中间值(M&amp;edian)...</translation>
    </message>
    <message>
        <source>锐化(&amp;Sharpen)...</source>
        <translation>锐化(&amp;Sharpen)...</translation>
    </message>
    <message>
        <source>去斑(&amp;Despeckle)</source>
        <translation>去斑(&amp;Despeckle)</translation>
    </message>
    <message>
        <source>添加杂色(Add &amp;Noise)...</source>
        <translation>添加杂色(Add &amp;Noise)...</translation>
    </message>
    <message>
        <source>圆滑(&amp;Oilify)...</source>
        <translation>圆滑(&amp;Oilify)...</translation>
    </message>
    <message>
        <source>空间滤镜 &amp;2(Spatial Filter)</source>
        <translation>空间滤镜 &amp;2(Spatial Filter)</translation>
    </message>
    <message>
        <source>浮雕效果(&amp;Emboss)...</source>
        <translation>浮雕效果(&amp;Emboss)...</translation>
    </message>
    <message>
        <source>渐变效果(&amp;Gradient)...</source>
        <translation>渐变效果(&amp;Gradient)...</translation>
    </message>
    <message>
        <source>拉普拉斯滤镜(&amp;Laplacian)...</source>
        <translation>拉普拉斯滤镜(&amp;Laplacian)...</translation>
    </message>
    <message>
        <source>Sobel 滤镜(&amp;Sobel)...</source>
        <translation>Sobel 滤镜(&amp;Sobel)...</translation>
    </message>
    <message>
        <source>Prewitt 滤镜(&amp;Prewitt)...</source>
        <translation>Prewitt 滤镜(&amp;Prewitt)...</translation>
    </message>
    <message>
        <source>位差(&amp;S&amp;hift and Difference)...</source>
        <translation>位差(&amp;S&amp;hift and Difference)...</translation>
    </message>
    <message>
        <source>线段(L&amp;ine Segment)...</source>
        <translation>线段(L&amp;ine Segment)...</translation>
    </message>
    <message>
        <source>调整颜色(&amp;Z)</source>
        <translation>调整颜色(&amp;Z)</translation>
    </message>
    <message>
        <source>灰度 (&amp;GrayScale)</source>
        <translation>灰度 (&amp;GrayScale)</translation>
    </message>
    <message>
        <source>颜色分辨率 (&amp;Color Resolution)...</source>
        <translation>颜色分辨率 (&amp;Color Resolution)...</translation>
    </message>
    <message>
        <source>亮度 (&amp;Brightness)...</source>
        <translation>亮度 (&amp;Brightness)...</translation>
    </message>
    <message>
        <source>对比度 (C&amp;ontrast)...</source>
        <translation>对比度 (C&amp;ontrast)...</translation>
    </message>
    <message>
        <source>色度 (&amp;Hue)...</source>
        <translation>色度 (&amp;Hue)...</translation>
    </message>
    <message>
        <source>饱和度 (&amp;Saturation)...</source>
        <translation>饱和度 (&amp;Saturation)...</translation>
    </message>
    <message>
        <source>Gamma 校正 (Ga&amp;mma Correct)...</source>
        <translation>Gamma 校正 (Ga&amp;mma Correct)...</translation>
    </message>
    <message>
        <source>直方图(His&amp;togram)</source>
        <translation>直方图(His&amp;togram)</translation>
    </message>
    <message>
        <source>均化(E&amp;qualize)</source>
        <translation>均化(E&amp;qualize)</translation>
    </message>
    <message>
        <source>对比度(&amp;Contrast)...</source>
        <translation>对比度(&amp;Contrast)...</translation>
    </message>
    <message>
        <source>强度 (Intensit&amp;y)</source>
        <translation>强度 (Intensit&amp;y)</translation>
    </message>
    <message>
        <source>素描(S&amp;tretch)</source>
        <translation>素描(S&amp;tretch)</translation>
    </message>
    <message>
        <source>检测(&amp;Detect)...</source>
        <translation>检测(&amp;Detect)...</translation>
    </message>
    <message>
        <source>反相 (&amp;Invert)</source>
        <translation>反相 (&amp;Invert)</translation>
    </message>
    <message>
        <source>填充 (&amp;Fill)...</source>
        <translation>填充 (&amp;Fill)...</translation>
    </message>
    <message>
        <source>曝光 (&amp;So&amp;larize)...</source>
        <translation>曝光 (&amp;So&amp;larize)...</translation>
    </message>
    <message>
        <source>切除空白</source>
        <translation>切除空白</translation>
    </message>
    <message>
        <source>警告:</source>
        <translation>警告:</translation>
    </message>
    <message>
        <source>The picture before this change could not be kept, so it cannot be undone.</source>
        <translation>无法保留此次修改前的图像, 因此无法撤消.</translation>
    </message>
    <message>
        <source>The picture before the last change is no longer there; it cannot be undone.</source>
        <translation>上次修改前的图像已不存在, 无法撤消.</translation>
    </message>
    <message>
        <source>The undone picture is no longer there; it cannot be redone.</source>
        <translation>已撤消的图像已不存在, 无法重做.</translation>
    </message>
    <message>
        <source>放大/缩小</source>
        <translation>放大/缩小</translation>
    </message>
    <message>
        <source>比率(%):</source>
        <translation>比率(%):</translation>
    </message>
    <message>
        <source>保存到图像文件</source>
        <translation>保存到图像文件</translation>
    </message>
    <message>
        <source>是否要替换现有文件?</source>
        <translation>是否要替换现有文件?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2.</source>
        <translation>无法写入 &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>是否保存此设计?</source>
        <translation>是否保存此设计?</translation>
    </message>
    <message>
        <source>现在修正中的图像是WMF文件形式.修正后，将改成JPG形式.</source>
        <translation>现在修正中的图像是WMF文件形式.修正后，将改成JPG形式.</translation>
    </message>
    <message>
        <source>是否适用JPG文件形式?</source>
        <translation>是否适用JPG文件形式?</translation>
    </message>
    <message>
        <source>没有(&amp;T)</source>
        <translation>没有(&amp;T)</translation>
    </message>
    <message>
        <source>矩形(&amp;U)</source>
        <translation>矩形(&amp;U)</translation>
    </message>
    <message>
        <source>椭圆(&amp;V)</source>
        <translation>椭圆(&amp;V)</translation>
    </message>
    <message>
        <source>圆角矩形(&amp;W)</source>
        <translation>圆角矩形(&amp;W)</translation>
    </message>
    <message>
        <source>自由曲线(&amp;X)</source>
        <translation>自由曲线(&amp;X)</translation>
    </message>
    <message>
        <source>移动框</source>
        <translation>移动框</translation>
    </message>
    <message>
        <source>静止框</source>
        <translation>静止框</translation>
    </message>
    <message>
        <source>没有框</source>
        <translation>没有框</translation>
    </message>
    <message>
        <source>&apos; 文件已存在.  </source>
        <translation>&apos; 文件已存在.  </translation>
    </message>
</context>
<context>
    <name>ornis::TfmImageInfo</name>
    <message>
        <source>图像注册信息</source>
        <translation>图像注册信息</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>调整到原始大小</source>
        <translation>调整到原始大小</translation>
    </message>
    <message>
        <source>调整到原始比例</source>
        <translation>调整到原始比例</translation>
    </message>
    <message>
        <source>调整到对象区域大小</source>
        <translation>调整到对象区域大小</translation>
    </message>
    <message>
        <source>更改图像...</source>
        <translation>更改图像...</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>画质</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>渐进 JPEG</source>
        <translation>渐进 JPEG</translation>
    </message>
    <message>
        <source>缩放比例:</source>
        <translation>缩放比例:</translation>
    </message>
    <message>
        <source>像素位数:</source>
        <translation>像素位数:</translation>
    </message>
    <message>
        <source>颜色空间:</source>
        <translation>颜色空间:</translation>
    </message>
    <message>
        <source>性能:</source>
        <translation>性能:</translation>
    </message>
    <message>
        <source>渐进:</source>
        <translation>渐进:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmInputData</name>
    <message>
        <source>数据管理</source>
        <translation>数据管理</translation>
    </message>
    <message>
        <source>成员添加</source>
        <translation>成员添加</translation>
    </message>
    <message>
        <source>组添加</source>
        <translation>组添加</translation>
    </message>
    <message>
        <source>全部成员选择</source>
        <translation>全部成员选择</translation>
    </message>
    <message>
        <source>全部组选择</source>
        <translation>全部组选择</translation>
    </message>
    <message>
        <source>管理组</source>
        <translation>管理组</translation>
    </message>
    <message>
        <source>组管理</source>
        <translation>组管理</translation>
    </message>
    <message>
        <source>条件搜索和选择</source>
        <translation>条件搜索和选择</translation>
    </message>
    <message>
        <source>打印范围</source>
        <translation>打印范围</translation>
    </message>
    <message>
        <source>数据打印</source>
        <translation>数据打印</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>解除选择</source>
        <translation>解除选择</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>查找:</source>
        <translation>查找:</translation>
    </message>
    <message>
        <source>字段固定:</source>
        <translation>字段固定:</translation>
    </message>
    <message>
        <source>首记录</source>
        <translation>首记录</translation>
    </message>
    <message>
        <source>上一记录</source>
        <translation>上一记录</translation>
    </message>
    <message>
        <source>下一记录</source>
        <translation>下一记录</translation>
    </message>
    <message>
        <source>末记录</source>
        <translation>末记录</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>当前字段: %1 / %2</source>
        <translation>当前字段: %1 / %2</translation>
    </message>
    <message>
        <source>请先保存当前组.</source>
        <translation>请先保存当前组.</translation>
    </message>
    <message>
        <source>确定要清除其所有成员吗?</source>
        <translation>确定要清除其所有成员吗?</translation>
    </message>
    <message>
        <source>&apos;组&apos;必须至少多于一个, 因此它无法删除.</source>
        <translation>&apos;组&apos;必须至少多于一个, 因此它无法删除.</translation>
    </message>
    <message>
        <source>确定要清除此&apos;组&apos;及其所有成员吗?</source>
        <translation>确定要清除此&apos;组&apos;及其所有成员吗?</translation>
    </message>
    <message>
        <source>是否不加标签就退出数据输入窗口?</source>
        <translation>是否不加标签就退出数据输入窗口?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmLabelInfo</name>
    <message>
        <source>文字列属性</source>
        <translation>文字列属性</translation>
    </message>
    <message>
        <source>水平对齐方式</source>
        <translation>水平对齐方式</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>垂直对齐方式</source>
        <translation>垂直对齐方式</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>上对齐</translation>
    </message>
    <message>
        <source>中间对齐</source>
        <translation>中间对齐</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>下对齐</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation>自动对齐</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>字体...</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmLabelWizard</name>
    <message>
        <source>设计向导</source>
        <translation>设计向导</translation>
    </message>
    <message>
        <source>样品</source>
        <translation>样品</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>标签设计</source>
        <translation>标签设计</translation>
    </message>
    <message>
        <source>缩小(-30%)</source>
        <translation>缩小(-30%)</translation>
    </message>
    <message>
        <source>放大(+30%)</source>
        <translation>放大(+30%)</translation>
    </message>
    <message>
        <source>实际大小(100%)</source>
        <translation>实际大小(100%)</translation>
    </message>
    <message>
        <source>&lt; 上一步(&amp;B)</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>属性(&amp;G)...</source>
        <translation>属性(&amp;G)...</translation>
    </message>
    <message>
        <source>与标签大小对齐</source>
        <translation>与标签大小对齐</translation>
    </message>
    <message>
        <source>与标签中心对齐</source>
        <translation>与标签中心对齐</translation>
    </message>
    <message>
        <source>置前</source>
        <translation>置前</translation>
    </message>
    <message>
        <source>置后</source>
        <translation>置后</translation>
    </message>
    <message>
        <source>绑定组</source>
        <translation>绑定组</translation>
    </message>
    <message>
        <source>释放组</source>
        <translation>释放组</translation>
    </message>
    <message>
        <source>打开剪辑文件...</source>
        <translation>打开剪辑文件...</translation>
    </message>
    <message>
        <source>打开剪辑文件</source>
        <translation>打开剪辑文件</translation>
    </message>
    <message>
        <source>保存剪辑文件...</source>
        <translation>保存剪辑文件...</translation>
    </message>
    <message>
        <source>保存剪辑文件</source>
        <translation>保存剪辑文件</translation>
    </message>
    <message>
        <source>对象锁定(&amp;L)</source>
        <translation>对象锁定(&amp;L)</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>样例设计文件不在模板文件夹中, 不能打开: %1</source>
        <translation>样例设计文件不在模板文件夹中, 不能打开: %1</translation>
    </message>
    <message>
        <source>找不到样例设计文件: %1</source>
        <translation>找不到样例设计文件: %1</translation>
    </message>
    <message>
        <source>标签设计已更改.<byte value="xd"/>
是否要忽略更改的设计并应用样例?</source>
        <translation>标签设计已更改.<byte value="xd"/>
是否要忽略更改的设计并应用样例?</translation>
    </message>
    <message>
        <source>设计文件已更改. 是否要保存它?</source>
        <translation>设计文件已更改. 是否要保存它?</translation>
    </message>
    <message>
        <source>标签设计已更改.<byte value="xd"/>
是否要忽略更改的设计并转到&apos;向导&apos;屏幕?</source>
        <translation>标签设计已更改.<byte value="xd"/>
是否要忽略更改的设计并转到&apos;向导&apos;屏幕?</translation>
    </message>
    <message>
        <source>标签设计已更改..<byte value="xd"/>
是否要忽略更改的设计并退出?</source>
        <translation>标签设计已更改..<byte value="xd"/>
是否要忽略更改的设计并退出?</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>UDF 文字列</source>
        <translation>UDF 文字列</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>圆角矩形</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>渐变色</source>
        <translation>渐变色</translation>
    </message>
    <message>
        <source>艺术字</source>
        <translation>艺术字</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>剪贴画</translation>
    </message>
</context>
<context>
    <name>ornis::TfmLeadGetValue</name>
    <message>
        <source>设定初值</source>
        <translation>设定初值</translation>
    </message>
    <message>
        <source>调整水平大小</source>
        <translation>调整水平大小</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmMain</name>
    <message>
        <source>是否保存此设计?</source>
        <translation>是否保存此设计?</translation>
    </message>
    <message>
        <source>是否保存此设计？</source>
        <translation>是否保存此设计？</translation>
    </message>
    <message>
        <source>新建(&amp;R)...</source>
        <translation>新建(&amp;R)...</translation>
    </message>
    <message>
        <source>打开(&amp;T)...</source>
        <translation>打开(&amp;T)...</translation>
    </message>
    <message>
        <source>新建(&amp;N)...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>打开 (*.db, *.dbf, *.xls, *.csv) </source>
        <translation>打开 (*.db, *.dbf, *.xls, *.csv) </translation>
    </message>
    <message>
        <source>资料关闭(&amp;C)</source>
        <translation>资料关闭(&amp;C)</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>另存为文本 (Excel) 文件(&amp;X)...</source>
        <translation>另存为文本 (Excel) 文件(&amp;X)...</translation>
    </message>
    <message>
        <source>当前数据(&amp;E)...</source>
        <translation>当前数据(&amp;E)...</translation>
    </message>
    <message>
        <source>当前数据</source>
        <translation>当前数据</translation>
    </message>
    <message>
        <source>首记录(&amp;F)</source>
        <translation>首记录(&amp;F)</translation>
    </message>
    <message>
        <source>上一记录(&amp;P)</source>
        <translation>上一记录(&amp;P)</translation>
    </message>
    <message>
        <source>下一记录(&amp;N)</source>
        <translation>下一记录(&amp;N)</translation>
    </message>
    <message>
        <source>末记录(&amp;L)</source>
        <translation>末记录(&amp;L)</translation>
    </message>
    <message>
        <source>任意记录(&amp;S)...</source>
        <translation>任意记录(&amp;S)...</translation>
    </message>
    <message>
        <source>数据结构修改(&amp;Y)...</source>
        <translation>数据结构修改(&amp;Y)...</translation>
    </message>
    <message>
        <source>恢复并压缩文件(&amp;Z)...</source>
        <translation>恢复并压缩文件(&amp;Z)...</translation>
    </message>
    <message>
        <source>恢复并压缩文件</source>
        <translation>恢复并压缩文件</translation>
    </message>
    <message>
        <source>&apos; 无法打开文件.</source>
        <translation>&apos; 无法打开文件.</translation>
    </message>
    <message>
        <source>地址簿新建</source>
        <translation>地址簿新建</translation>
    </message>
    <message>
        <source>数据文件新建</source>
        <translation>数据文件新建</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>与原文件同名. 请重试.</source>
        <translation>与原文件同名. 请重试.</translation>
    </message>
    <message>
        <source>地址簿打开</source>
        <translation>地址簿打开</translation>
    </message>
    <message>
        <source>数据文件打开</source>
        <translation>数据文件打开</translation>
    </message>
    <message>
        <source>无法打开文件.</source>
        <translation>无法打开文件.</translation>
    </message>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>全选(&amp;Z)</source>
        <translation>全选(&amp;Z)</translation>
    </message>
    <message>
        <source>属性(&amp;G)...</source>
        <translation>属性(&amp;G)...</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>打开剪辑文件(&amp;K)...</source>
        <translation>打开剪辑文件(&amp;K)...</translation>
    </message>
    <message>
        <source>保存剪辑文件(&amp;L)...</source>
        <translation>保存剪辑文件(&amp;L)...</translation>
    </message>
    <message>
        <source>横向纸(&amp;M)</source>
        <translation>横向纸(&amp;M)</translation>
    </message>
    <message>
        <source>更改纸张(&amp;S)...</source>
        <translation>更改纸张(&amp;S)...</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>环境选项(&amp;Y)...</source>
        <translation>环境选项(&amp;Y)...</translation>
    </message>
    <message>
        <source>向导(&amp;W)...</source>
        <translation>向导(&amp;W)...</translation>
    </message>
    <message>
        <source>更改剪辑库路径(&amp;Z)...</source>
        <translation>更改剪辑库路径(&amp;Z)...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>设计文件打开</source>
        <translation>设计文件打开</translation>
    </message>
    <message>
        <source>打开剪辑文件</source>
        <translation>打开剪辑文件</translation>
    </message>
    <message>
        <source>保存剪辑文件</source>
        <translation>保存剪辑文件</translation>
    </message>
    <message>
        <source>无法打开设计文件: </source>
        <translation>无法打开设计文件: </translation>
    </message>
    <message>
        <source>无法保存设计文件: </source>
        <translation>无法保存设计文件: </translation>
    </message>
    <message>
        <source>设计文件保存</source>
        <translation>设计文件保存</translation>
    </message>
    <message>
        <source>字体(&amp;F)...</source>
        <translation>字体(&amp;F)...</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>左对齐(&amp;X)</source>
        <translation>左对齐(&amp;X)</translation>
    </message>
    <message>
        <source>居中(&amp;Y)</source>
        <translation>居中(&amp;Y)</translation>
    </message>
    <message>
        <source>右对齐(&amp;Z)</source>
        <translation>右对齐(&amp;Z)</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>上对齐</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>下对齐</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation>自动对齐</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>无填充</source>
        <translation>无填充</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>图像编辑...</source>
        <translation>图像编辑...</translation>
    </message>
    <message>
        <source>图像保存...</source>
        <translation>图像保存...</translation>
    </message>
    <message>
        <source>&apos; 不是有效的字号 (1 - 255).</source>
        <translation>&apos; 不是有效的字号 (1 - 255).</translation>
    </message>
    <message>
        <source>图像保存</source>
        <translation>图像保存</translation>
    </message>
    <message>
        <source>&apos; 无法保存: </source>
        <translation>&apos; 无法保存: </translation>
    </message>
    <message>
        <source>水平左对齐(&amp;S)</source>
        <translation>水平左对齐(&amp;S)</translation>
    </message>
    <message>
        <source>水平居中(&amp;T)</source>
        <translation>水平居中(&amp;T)</translation>
    </message>
    <message>
        <source>水平右对齐(&amp;U)</source>
        <translation>水平右对齐(&amp;U)</translation>
    </message>
    <message>
        <source>水平两端对齐(&amp;V)</source>
        <translation>水平两端对齐(&amp;V)</translation>
    </message>
    <message>
        <source>垂直上对齐(&amp;W)</source>
        <translation>垂直上对齐(&amp;W)</translation>
    </message>
    <message>
        <source>垂直居中(&amp;X)</source>
        <translation>垂直居中(&amp;X)</translation>
    </message>
    <message>
        <source>垂直下对齐(&amp;Y)</source>
        <translation>垂直下对齐(&amp;Y)</translation>
    </message>
    <message>
        <source>垂直两端对齐(&amp;Z)</source>
        <translation>垂直两端对齐(&amp;Z)</translation>
    </message>
    <message>
        <source>置前(&amp;T)</source>
        <translation>置前(&amp;T)</translation>
    </message>
    <message>
        <source>置后(&amp;U)</source>
        <translation>置后(&amp;U)</translation>
    </message>
    <message>
        <source>绑定组(&amp;V)</source>
        <translation>绑定组(&amp;V)</translation>
    </message>
    <message>
        <source>释放组(&amp;W)</source>
        <translation>释放组(&amp;W)</translation>
    </message>
    <message>
        <source>固定个体(&amp;Z)</source>
        <translation>固定个体(&amp;Z)</translation>
    </message>
    <message>
        <source>与标签大小对齐</source>
        <translation>与标签大小对齐</translation>
    </message>
    <message>
        <source>与标签中心对齐</source>
        <translation>与标签中心对齐</translation>
    </message>
    <message>
        <source>目录和索引</source>
        <translation>目录和索引</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>关于 Pavorin Ornis Flex 6...</source>
        <translation>关于 Pavorin Ornis Flex 6...</translation>
    </message>
    <message>
        <source>关于 Qt...</source>
        <translation>关于 Qt...</translation>
    </message>
    <message>
        <source>标签编辑</source>
        <translation>标签编辑</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>글상자</source>
        <translation>文本框</translation>
    </message>
    <message>
        <source>直线(&amp;R)</source>
        <translation>直线(&amp;R)</translation>
    </message>
    <message>
        <source>箭头(&amp;S)</source>
        <translation>箭头(&amp;S)</translation>
    </message>
    <message>
        <source>矩形(&amp;T)</source>
        <translation>矩形(&amp;T)</translation>
    </message>
    <message>
        <source>圆(&amp;V)</source>
        <translation>圆(&amp;V)</translation>
    </message>
    <message>
        <source>条形码(&amp;P)</source>
        <translation>条形码(&amp;P)</translation>
    </message>
    <message>
        <source>字段布局(&amp;M)</source>
        <translation>字段布局(&amp;M)</translation>
    </message>
    <message>
        <source>艺术字(&amp;X)</source>
        <translation>艺术字(&amp;X)</translation>
    </message>
    <message>
        <source>剪贴画(&amp;Y)</source>
        <translation>剪贴画(&amp;Y)</translation>
    </message>
    <message>
        <source>图像(&amp;Z)</source>
        <translation>图像(&amp;Z)</translation>
    </message>
    <message>
        <source>UDF 文字列(&amp;O)</source>
        <translation>UDF 文字列(&amp;O)</translation>
    </message>
    <message>
        <source>圆角矩形(&amp;U)</source>
        <translation>圆角矩形(&amp;U)</translation>
    </message>
    <message>
        <source>渐变色(&amp;W)</source>
        <translation>渐变色(&amp;W)</translation>
    </message>
    <message>
        <source>未选择 Clipart 路径.
使用前应先选择 Clipart 路径.</source>
        <translation>未选择 Clipart 路径.
使用前应先选择 Clipart 路径.</translation>
    </message>
    <message>
        <source>未选择光驱作为 Clipart 路径.
光驱路径无效或光驱中无 Pavorin 光盘.
如果要更改 Clipart 路径,请按&apos;File(文件)&apos;-&gt;&apos;Change Clipart path&apos;(更改 Clipart 路径).</source>
        <translation>未选择光驱作为 Clipart 路径.
光驱路径无效或光驱中无 Pavorin 光盘.
如果要更改 Clipart 路径,请按&apos;File(文件)&apos;-&gt;&apos;Change Clipart path&apos;(更改 Clipart 路径).</translation>
    </message>
    <message>
        <source>Clipart 路径被设置为随机位置.
随机选择的 Clipart 路径已删除或更改.
如果要更改 Clipart 路径,请按&apos;File(文件)&apos;-&gt;&apos;Change Clipart path&apos;(更改 Clipart 路径).</source>
        <translation>Clipart 路径被设置为随机位置.
随机选择的 Clipart 路径已删除或更改.
如果要更改 Clipart 路径,请按&apos;File(文件)&apos;-&gt;&apos;Change Clipart path&apos;(更改 Clipart 路径).</translation>
    </message>
    <message>
        <source>连续绘画</source>
        <translation>连续绘画</translation>
    </message>
    <message>
        <source>常用工具栏(&amp;B)</source>
        <translation>常用工具栏(&amp;B)</translation>
    </message>
    <message>
        <source>字体工具栏(&amp;F)</source>
        <translation>字体工具栏(&amp;F)</translation>
    </message>
    <message>
        <source>绘图工具栏(&amp;D)</source>
        <translation>绘图工具栏(&amp;D)</translation>
    </message>
    <message>
        <source>状态行(&amp;S)</source>
        <translation>状态行(&amp;S)</translation>
    </message>
    <message>
        <source>标尺(&amp;R)</source>
        <translation>标尺(&amp;R)</translation>
    </message>
    <message>
        <source>数据窗口(&amp;Y)</source>
        <translation>数据窗口(&amp;Y)</translation>
    </message>
    <message>
        <source>对象位置和对齐方式窗口</source>
        <translation>对象位置和对齐方式窗口</translation>
    </message>
    <message>
        <source>밀리미터(&amp;MM)</source>
        <translation>毫米(&amp;MM)</translation>
    </message>
    <message>
        <source>인치(&amp;Inch)</source>
        <translation>英寸(&amp;Inch)</translation>
    </message>
    <message>
        <source>实际大小(100%)</source>
        <translation>实际大小(100%)</translation>
    </message>
    <message>
        <source>放大(+30%)</source>
        <translation>放大(+30%)</translation>
    </message>
    <message>
        <source>缩小(-30%)</source>
        <translation>缩小(-30%)</translation>
    </message>
    <message>
        <source>此文件不是 Ornis Flex 数据文件.</source>
        <translation>此文件不是 Ornis Flex 数据文件.</translation>
    </message>
    <message>
        <source>确定要清除其成员吗?</source>
        <translation>确定要清除其成员吗?</translation>
    </message>
    <message>
        <source>设置打印范围(&amp;R)...</source>
        <translation>设置打印范围(&amp;R)...</translation>
    </message>
    <message>
        <source>打印机设置(&amp;T)...</source>
        <translation>打印机设置(&amp;T)...</translation>
    </message>
    <message>
        <source>调整打印机页边距(&amp;U)...</source>
        <translation>调整打印机页边距(&amp;U)...</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>标尺单位(&amp;U)</source>
        <translation>标尺单位(&amp;U)</translation>
    </message>
    <message>
        <source>插入(&amp;I)</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>格式(&amp;O)</source>
        <translation>格式(&amp;O)</translation>
    </message>
    <message>
        <source>对象对齐方式(&amp;X)</source>
        <translation>对象对齐方式(&amp;X)</translation>
    </message>
    <message>
        <source>对齐方式(&amp;Y)</source>
        <translation>对齐方式(&amp;Y)</translation>
    </message>
    <message>
        <source>数据库(&amp;D)</source>
        <translation>数据库(&amp;D)</translation>
    </message>
    <message>
        <source>最近打开文件(&amp;U)</source>
        <translation>最近打开文件(&amp;U)</translation>
    </message>
    <message>
        <source>最近打开文件(&amp;V)</source>
        <translation>最近打开文件(&amp;V)</translation>
    </message>
    <message>
        <source>图像(&amp;M)</source>
        <translation>图像(&amp;M)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>显示比例</translation>
    </message>
    <message>
        <source>没有要打印的标签.</source>
        <translation>没有要打印的标签.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyDB</name>
    <message>
        <source>数据结构修改</source>
        <translation>数据结构修改</translation>
    </message>
    <message>
        <source>当前字段</source>
        <translation>当前字段</translation>
    </message>
    <message>
        <source>删除字段</source>
        <translation>删除字段</translation>
    </message>
    <message>
        <source>修改字段...</source>
        <translation>修改字段...</translation>
    </message>
    <message>
        <source>附加字段</source>
        <translation>附加字段</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>要添加的字段</source>
        <translation>要添加的字段</translation>
    </message>
    <message>
        <source>取消添加的字段</source>
        <translation>取消添加的字段</translation>
    </message>
    <message>
        <source>要删除的字段</source>
        <translation>要删除的字段</translation>
    </message>
    <message>
        <source>取消删除的字段</source>
        <translation>取消删除的字段</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>此字段已删除. 检查&apos;要删除的字段&apos;列表.</source>
        <translation>此字段已删除. 检查&apos;要删除的字段&apos;列表.</translation>
    </message>
    <message>
        <source>无法修改字段.</source>
        <translation>无法修改字段.</translation>
    </message>
    <message>
        <source>是否现在就修改数据结构?<byte value="xd"/>
如果删除现有字段, 将无法恢复它.</source>
        <translation>是否现在就修改数据结构?<byte value="xd"/>
如果删除现有字段, 将无法恢复它.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyFieldName</name>
    <message>
        <source>字段名修改</source>
        <translation>字段名修改</translation>
    </message>
    <message>
        <source>字段名修改:</source>
        <translation>字段名修改:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyList</name>
    <message>
        <source>등록</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>수정</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifySheet</name>
    <message>
        <source>라벨편집</source>
        <translation>标签编辑</translation>
    </message>
    <message>
        <source>용지</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>라벨</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>라벨색과 용지색이 동일</source>
        <translation>标签颜色与纸张颜色相同</translation>
    </message>
    <message>
        <source>외부파일로 존재</source>
        <translation>存在于外部文件</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>라벨구멍</source>
        <translation>标签孔</translation>
    </message>
    <message>
        <source>없슴</source>
        <translation>无</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>원</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>단위</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>밀리미터(MM)</source>
        <translation>毫米(MM)</translation>
    </message>
    <message>
        <source>인치(Inch)</source>
        <translation>英寸(Inch)</translation>
    </message>
    <message>
        <source>새 제품</source>
        <translation>新产品</translation>
    </message>
    <message>
        <source>제품 복사</source>
        <translation>复制产品</translation>
    </message>
    <message>
        <source>제품 삭제</source>
        <translation>删除产品</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 (纸张: %2 %3 x %4㎜, 标签: %5 x %6㎜, 标签数量: %7개)</source>
        <translation>%1 (纸张: %2 %3 x %4㎜, 标签: %5 x %6㎜, 标签数量: %7个)</translation>
    </message>
    <message>
        <source>그림파일 선택</source>
        <translation>选择图像文件</translation>
    </message>
    <message>
        <source>无法保存此产品: %1</source>
        <translation>无法保存此产品: %1</translation>
    </message>
    <message>
        <source>保存修改时出错!!</source>
        <translation>保存修改时出错!!</translation>
    </message>
    <message>
        <source>现在可保存已更改的值. 是否要将其保存?</source>
        <translation>现在可保存已更改的值. 是否要将其保存?</translation>
    </message>
    <message>
        <source> 복사</source>
        <translation> 复制</translation>
    </message>
    <message>
        <source>새 라벨</source>
        <translation>新标签</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项吗?</source>
        <translation>&apos;%1&apos; 确定要清除项吗?</translation>
    </message>
    <message>
        <source>제품 구분</source>
        <translation>产品类别</translation>
    </message>
    <message>
        <source>제품 유형</source>
        <translation>产品类型</translation>
    </message>
    <message>
        <source>제품 코드</source>
        <translation>产品代码</translation>
    </message>
    <message>
        <source>제품 설명</source>
        <translation>产品说明</translation>
    </message>
    <message>
        <source>용지구분</source>
        <translation>纸张类别</translation>
    </message>
    <message>
        <source>용지 색상</source>
        <translation>纸张颜色</translation>
    </message>
    <message>
        <source>너비</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>가로 개수</source>
        <translation>横向数量</translation>
    </message>
    <message>
        <source>세로 개수</source>
        <translation>纵向数量</translation>
    </message>
    <message>
        <source>라벨 색상</source>
        <translation>标签颜色</translation>
    </message>
    <message>
        <source>라벨 모양</source>
        <translation>标签形状</translation>
    </message>
    <message>
        <source>그림파일</source>
        <translation>图像文件</translation>
    </message>
    <message>
        <source>왼쪽여백</source>
        <translation>左边距</translation>
    </message>
    <message>
        <source>오른쪽여백</source>
        <translation>右边距</translation>
    </message>
    <message>
        <source>상단여백</source>
        <translation>上边距</translation>
    </message>
    <message>
        <source>하단여백</source>
        <translation>下边距</translation>
    </message>
    <message>
        <source>가로간격</source>
        <translation>横向间距</translation>
    </message>
    <message>
        <source>세로간격</source>
        <translation>纵向间距</translation>
    </message>
    <message>
        <source>모서리폭</source>
        <translation>圆角宽度</translation>
    </message>
    <message>
        <source>모서리높이</source>
        <translation>圆角高度</translation>
    </message>
    <message>
        <source>모양:</source>
        <translation>形状:</translation>
    </message>
    <message>
        <source>왼쪽:</source>
        <translation>左:</translation>
    </message>
    <message>
        <source>상단:</source>
        <translation>上:</translation>
    </message>
    <message>
        <source>폭:</source>
        <translation>宽:</translation>
    </message>
    <message>
        <source>높이:</source>
        <translation>高:</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyTA110</name>
    <message>
        <source>제조회사 등록/수정/삭제</source>
        <translation>制造商 添加/修改/删除</translation>
    </message>
    <message>
        <source>제조 회사</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项及其所有数据吗?</source>
        <translation>&apos;%1&apos; 确定要清除项及其所有数据吗?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyTA120</name>
    <message>
        <source>제품유형 등록/수정/삭제</source>
        <translation>产品类型 添加/修改/删除</translation>
    </message>
    <message>
        <source>제품 유형</source>
        <translation>产品类型</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项及其所有数据吗?</source>
        <translation>&apos;%1&apos; 确定要清除项及其所有数据吗?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyTA130</name>
    <message>
        <source>제품코드 등록/수정/삭제</source>
        <translation>产品代码 添加/修改/删除</translation>
    </message>
    <message>
        <source>제품 코드</source>
        <translation>产品代码</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项吗?</source>
        <translation>&apos;%1&apos; 确定要清除项吗?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPosition</name>
    <message>
        <source>水平左对齐</source>
        <translation>水平左对齐</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>水平右对齐</source>
        <translation>水平右对齐</translation>
    </message>
    <message>
        <source>水平两端对齐</source>
        <translation>水平两端对齐</translation>
    </message>
    <message>
        <source>垂直上对齐</source>
        <translation>垂直上对齐</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>垂直下对齐</source>
        <translation>垂直下对齐</translation>
    </message>
    <message>
        <source>垂直两端对齐</source>
        <translation>垂直两端对齐</translation>
    </message>
    <message>
        <source>对象位置和对齐方式窗口</source>
        <translation>对象位置和对齐方式窗口</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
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
        <translation>停靠在主窗口</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPreview</name>
    <message>
        <source>打印预览</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>前一页</source>
        <translation>前一页</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>打印机设置</source>
        <translation>打印机设置</translation>
    </message>
    <message>
        <source>切割线</source>
        <translation>切割线</translation>
    </message>
    <message>
        <source>切割线印刷</source>
        <translation>切割线印刷</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>PDF 文件</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <source>页: </source>
        <translation>页: </translation>
    </message>
    <message>
        <source>PDF 文件(*.pdf)|*.pdf</source>
        <translation>PDF 文件(*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>未安装打印机.</source>
        <translation>未安装打印机.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPrintDataRange</name>
    <message>
        <source>数据打印</source>
        <translation>数据打印</translation>
    </message>
    <message>
        <source>报告模板</source>
        <translation>报告模板</translation>
    </message>
    <message>
        <source>报告设计</source>
        <translation>报告设计</translation>
    </message>
    <message>
        <source>选定的成员</source>
        <translation>选定的成员</translation>
    </message>
    <message>
        <source>全部组,全部成员</source>
        <translation>全部组,全部成员</translation>
    </message>
    <message>
        <source>当前组成员</source>
        <translation>当前组成员</translation>
    </message>
    <message>
        <source>只预览首页</source>
        <translation>只预览首页</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>导出CSV...</source>
        <translation>导出CSV...</translation>
    </message>
    <message>
        <source>上次的模板</source>
        <translation>上次的模板</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>打印范围:</source>
        <translation>打印范围:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>导出CSV</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>分隔线</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>字体...</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>全部字段</source>
        <translation>全部字段</translation>
    </message>
    <message>
        <source>选择字段</source>
        <translation>选择字段</translation>
    </message>
    <message>
        <source>字段属性</source>
        <translation>字段属性</translation>
    </message>
    <message>
        <source>字段 字体...</source>
        <translation>字段 字体...</translation>
    </message>
    <message>
        <source>字段题目</source>
        <translation>字段题目</translation>
    </message>
    <message>
        <source>字段宽度:</source>
        <translation>字段宽度:</translation>
    </message>
    <message>
        <source>字段间隔:</source>
        <translation>字段间隔:</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>其它</translation>
    </message>
    <message>
        <source>隔一行表示阴影</source>
        <translation>隔一行表示阴影</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>行高度:</source>
        <translation>行高度:</translation>
    </message>
    <message>
        <source>题目:</source>
        <translation>题目:</translation>
    </message>
    <message>
        <source>左边距:</source>
        <translation>左边距:</translation>
    </message>
    <message>
        <source>上边距:</source>
        <translation>上边距:</translation>
    </message>
    <message>
        <source>下边距:</source>
        <translation>下边距:</translation>
    </message>
    <message>
        <source>右边距:</source>
        <translation>右边距:</translation>
    </message>
    <message>
        <source>页眉</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>打印页眉</source>
        <translation>打印页眉</translation>
    </message>
    <message>
        <source>与字段题目间距离:</source>
        <translation>与字段题目间距离:</translation>
    </message>
    <message>
        <source>页脚</source>
        <translation>页脚</translation>
    </message>
    <message>
        <source>打印页脚</source>
        <translation>打印页脚</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPrintProg</name>
    <message>
        <source>预览...</source>
        <translation>预览...</translation>
    </message>
    <message>
        <source>页码:0, 标签:0/0 作业中</source>
        <translation>页码:0, 标签:0/0 作业中</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>页码: %1,  标签: %2 作业中...</source>
        <translation>页码: %1,  标签: %2 作业中...</translation>
    </message>
    <message>
        <source>页码: %1,  标签: %2/%3 作业中...</source>
        <translation>页码: %1,  标签: %2/%3 作业中...</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPrintRange</name>
    <message>
        <source>打印范围</source>
        <translation>打印范围</translation>
    </message>
    <message>
        <source>重复打印</source>
        <translation>重复打印</translation>
    </message>
    <message>
        <source>标签单位</source>
        <translation>标签单位</translation>
    </message>
    <message>
        <source>(EA)</source>
        <translation>(EA)</translation>
    </message>
    <message>
        <source>纸张单位</source>
        <translation>纸张单位</translation>
    </message>
    <message>
        <source>(纸张)</source>
        <translation>(纸张)</translation>
    </message>
    <message>
        <source>数据单位</source>
        <translation>数据单位</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>数据范围</source>
        <translation>数据范围</translation>
    </message>
    <message>
        <source>起始</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>数据重复</source>
        <translation>数据重复</translation>
    </message>
    <message>
        <source>重复计数:</source>
        <translation>重复计数:</translation>
    </message>
    <message>
        <source>重复样式</source>
        <translation>重复样式</translation>
    </message>
    <message>
        <source>起始位置</source>
        <translation>起始位置</translation>
    </message>
    <message>
        <source>行:</source>
        <translation>行:</translation>
    </message>
    <message>
        <source>行</source>
        <translation>行</translation>
    </message>
    <message>
        <source>列:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>列</source>
        <translation>列</translation>
    </message>
    <message>
        <source>只预览首页</source>
        <translation>只预览首页</translation>
    </message>
    <message>
        <source>切割线印刷</source>
        <translation>切割线印刷</translation>
    </message>
    <message>
        <source>打印裁剪线</source>
        <translation>打印裁剪线</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSelectProgress</name>
    <message>
        <source>数据选择</source>
        <translation>数据选择</translation>
    </message>
    <message>
        <source>数据取消选择</source>
        <translation>数据取消选择</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSelectSheet</name>
    <message>
        <source>导入标签模板...</source>
        <translation>导入标签模板...</translation>
    </message>
    <message>
        <source>导入标签模板</source>
        <translation>导入标签模板</translation>
    </message>
    <message>
        <source>是否导入此文件夹中的所有模板文件?
%1</source>
        <translation>是否导入此文件夹中的所有模板文件?
%1</translation>
    </message>
    <message>
        <source>产品选择</source>
        <translation>产品选择</translation>
    </message>
    <message>
        <source>纸张类别</source>
        <translation>纸张类别</translation>
    </message>
    <message>
        <source>产品类型</source>
        <translation>产品类型</translation>
    </message>
    <message>
        <source>产品代码</source>
        <translation>产品代码</translation>
    </message>
    <message>
        <source>图像文件</source>
        <translation>图像文件</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>라벨 편집</source>
        <translation>标签编辑</translation>
    </message>
    <message>
        <source>제품유형</source>
        <translation>产品类型</translation>
    </message>
    <message>
        <source>제품코드</source>
        <translation>产品代码</translation>
    </message>
    <message>
        <source>  [横向]</source>
        <translation>  [横向]</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSelectWork</name>
    <message>
        <source>向导</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>设计向导</source>
        <translation>设计向导</translation>
    </message>
    <message>
        <source>数据向导</source>
        <translation>数据向导</translation>
    </message>
    <message>
        <source>启动时显示此屏幕</source>
        <translation>启动时显示此屏幕</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>标签类别</source>
        <translation>标签类别</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>标签类型</translation>
    </message>
    <message>
        <source>下一步(&amp;N)</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>创建数据库</source>
        <translation>创建数据库</translation>
    </message>
    <message>
        <source>打开数据文件 (*.MDB,*.DBF,*.XLS)</source>
        <translation>打开数据文件 (*.MDB,*.DBF,*.XLS)</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSetFieldPos</name>
    <message>
        <source>字段属性</source>
        <translation>字段属性</translation>
    </message>
    <message>
        <source>更改纸张...</source>
        <translation>更改纸张...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>字段设计</source>
        <translation>字段设计</translation>
    </message>
    <message>
        <source>对设计文件的修改尚未保存.<byte value="xd"/>
是否先将其保存?</source>
        <translation>对设计文件的修改尚未保存.<byte value="xd"/>
是否先将其保存?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSetMargin</name>
    <message>
        <source>调整打印机页边距</source>
        <translation>调整打印机页边距</translation>
    </message>
    <message>
        <source>调整页边距(mm)</source>
        <translation>调整页边距(mm)</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>打印测试页</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>打印机 1</source>
        <translation>打印机 1</translation>
    </message>
    <message>
        <source>打印机 2</source>
        <translation>打印机 2</translation>
    </message>
    <message>
        <source>说明 :</source>
        <translation>说明 :</translation>
    </message>
    <message>
        <source>调整页边距</source>
        <translation>调整页边距</translation>
    </message>
    <message>
        <source>左边距:</source>
        <translation>左边距:</translation>
    </message>
    <message>
        <source>上边距:</source>
        <translation>上边距:</translation>
    </message>
    <message>
        <source>无法保存打印机设置: </source>
        <translation>无法保存打印机设置: </translation>
    </message>
    <message>
        <source>测试文档已打印. 参考已打印的文档调整页边距.</source>
        <translation>测试文档已打印. 参考已打印的文档调整页边距.</translation>
    </message>
    <message>
        <source>设置打印机页边距.</source>
        <translation>设置打印机页边距.</translation>
    </message>
    <message>
        <source>在左页边和上页边各打印一条 30mm 长的线.</source>
        <translation>在左页边和上页边各打印一条 30mm 长的线.</translation>
    </message>
    <message>
        <source>用标尺测量左边距及上边距.</source>
        <translation>用标尺测量左边距及上边距.</translation>
    </message>
    <message>
        <source>在&apos;页边距修改&apos;字段中输入差值.</source>
        <translation>在&apos;页边距修改&apos;字段中输入差值.</translation>
    </message>
    <message>
        <source>例如, 如果打印输出的实际页边距是左边距为 28mm 且上边距为 31.5mm </source>
        <translation>例如, 如果打印输出的实际页边距是左边距为 28mm 且上边距为 31.5mm </translation>
    </message>
    <message>
        <source>在左边距中插入 2,   (30.0 - 28.0 =  2.0)</source>
        <translation>在左边距中插入 2,   (30.0 - 28.0 =  2.0)</translation>
    </message>
    <message>
        <source>并在上边距中插入 -1.5.  (30.0 - 31.5 = -1.5)</source>
        <translation>并在上边距中插入 -1.5.  (30.0 - 31.5 = -1.5)</translation>
    </message>
    <message>
        <source>打印测试文件, 重新确认输入内容.</source>
        <translation>打印测试文件, 重新确认输入内容.</translation>
    </message>
    <message>
        <source>利用&apos;标签&apos;轮廓打印功能在 A4 纸上打印,</source>
        <translation>利用&apos;标签&apos;轮廓打印功能在 A4 纸上打印,</translation>
    </message>
    <message>
        <source>可以节省标签纸.</source>
        <translation>可以节省标签纸.</translation>
    </message>
    <message>
        <source>要使用&apos;标签&apos;轮廓打印功能, 先选中&apos;打印标签轮廓&apos;, </source>
        <translation>要使用&apos;标签&apos;轮廓打印功能, 先选中&apos;打印标签轮廓&apos;, </translation>
    </message>
    <message>
        <source>而后转到&apos;文件&apos;-&gt;&apos;设置打印范围&apos;对话框进行打印.</source>
        <translation>而后转到&apos;文件&apos;-&gt;&apos;设置打印范围&apos;对话框进行打印.</translation>
    </message>
    <message>
        <source>或者按 &apos;预览&apos; 窗口上&apos;打印&apos;按钮左边的切割线印刷按钮进行打印.</source>
        <translation>或者按 &apos;预览&apos; 窗口上&apos;打印&apos;按钮左边的切割线印刷按钮进行打印.</translation>
    </message>
    <message>
        <source>Print1, Print2 : 通过对 2 个单独的打印机进行优化,</source>
        <translation>Print1, Print2 : 通过对 2 个单独的打印机进行优化,</translation>
    </message>
    <message>
        <source>可以避免每次都要更改设定值的繁琐工作，可根据需要选择其中一个.</source>
        <translation>可以避免每次都要更改设定值的繁琐工作，可根据需要选择其中一个.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmShapeInfo</name>
    <message>
        <source>实心</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>水平线</source>
        <translation>水平线</translation>
    </message>
    <message>
        <source>垂直线</source>
        <translation>垂直线</translation>
    </message>
    <message>
        <source>右斜线</source>
        <translation>右斜线</translation>
    </message>
    <message>
        <source>左斜线</source>
        <translation>左斜线</translation>
    </message>
    <message>
        <source>十字线</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>斜十字线</source>
        <translation>斜十字线</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>双点划线</source>
        <translation>双点划线</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>实心箭头</source>
        <translation>实心箭头</translation>
    </message>
    <message>
        <source>圆点</source>
        <translation>圆点</translation>
    </message>
    <message>
        <source>图形属性</source>
        <translation>图形属性</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>颜色:</translation>
    </message>
    <message>
        <source>图案:</source>
        <translation>图案:</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>采用填充色</source>
        <translation>采用填充色</translation>
    </message>
    <message>
        <source>线色:</source>
        <translation>线色:</translation>
    </message>
    <message>
        <source>线型:</source>
        <translation>线型:</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <source>颜色/线条</source>
        <translation>颜色/线条</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>圆角矩形</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>始端样式:</source>
        <translation>始端样式:</translation>
    </message>
    <message>
        <source>始端大小:</source>
        <translation>始端大小:</translation>
    </message>
    <message>
        <source>末端样式:</source>
        <translation>末端样式:</translation>
    </message>
    <message>
        <source>末端大小:</source>
        <translation>末端大小:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmWordArtInfo</name>
    <message>
        <source>艺术字属性</source>
        <translation>艺术字属性</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>标题:</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>圆(CD标签)</source>
        <translation>圆(CD标签)</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>字体...</translation>
    </message>
    <message>
        <source>样式:</source>
        <translation>样式:</translation>
    </message>
    <message>
        <source>角度:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source>顺时针(CW)</source>
        <translation>顺时针(CW)</translation>
    </message>
    <message>
        <source>逆时针(CCW)</source>
        <translation>逆时针(CCW)</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>引导</source>
        <translation>引导</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>颜色:</translation>
    </message>
    <message>
        <source>距离:</source>
        <translation>距离:</translation>
    </message>
    <message>
        <source>3D 阴影</source>
        <translation>3D 阴影</translation>
    </message>
    <message>
        <source>精度:</source>
        <translation>精度:</translation>
    </message>
    <message>
        <source>左</source>
        <translation>左</translation>
    </message>
    <message>
        <source>中</source>
        <translation>中</translation>
    </message>
    <message>
        <source>右</source>
        <translation>右</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmZipBarCode</name>
    <message>
        <source>우편번호 바코드 등록정보</source>
        <translation>邮政编码条形码属性</translation>
    </message>
    <message>
        <source>직접입력</source>
        <translation>直接输入</translation>
    </message>
    <message>
        <source>필드연결</source>
        <translation>字段连接</translation>
    </message>
    <message>
        <source>내용:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>필드:</source>
        <translation>字段:</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>배경화면 투명</source>
        <translation>背景透明</translation>
    </message>
    <message>
        <source>배경색:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>바코드 색:</source>
        <translation>条形码颜色:</translation>
    </message>
    <message>
        <source>색</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ornis::TfmZipCode</name>
    <message>
        <source>검색구분:</source>
        <translation>搜索方式:</translation>
    </message>
    <message>
        <source>우편번호</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>주소[동]</source>
        <translation>地址[洞]</translation>
    </message>
    <message>
        <source>우편번호:</source>
        <translation>邮政编码:</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>클립보드로 복사</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>우편번호 검색</source>
        <translation>邮政编码搜索</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>읍/면/동:</source>
        <translation>邑/面/洞:</translation>
    </message>
    <message>
        <source>설치된 우편번호 자료가 없습니다.</source>
        <translation>没有安装邮政编码数据.</translation>
    </message>
    <message>
        <source>처음 %1건만 표시합니다. 검색어를 더 입력하십시오.</source>
        <translation>只显示前 %1 条. 请输入更多搜索内容.</translation>
    </message>
</context>
<context>
    <name>ornis::ZipCodeModel</name>
    <message>
        <source>우편번호</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>地址</translation>
    </message>
</context>
</TS>
