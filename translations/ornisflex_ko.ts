<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>ByteReader</name>
    <message>
        <source>%1 (位于第 %2 字节)</source>
        <translation>%1 (%2번째 바이트)</translation>
    </message>
    <message>
        <source>数据意外结束: 还需要 %1 个字节, 只剩 %2 个</source>
        <translation>데이터가 예기치 않게 끝났습니다: %1바이트가 더 필요하지만 %2바이트만 남았습니다</translation>
    </message>
    <message>
        <source>定位超出数据范围</source>
        <translation>위치가 데이터 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>数值不是有限数</source>
        <translation>값이 유한한 수가 아닙니다</translation>
    </message>
    <message>
        <source>长度 %1 字节过大</source>
        <translation>길이 %1바이트가 너무 큽니다</translation>
    </message>
</context>
<context>
    <name>ColourList</name>
    <message>
        <source>黑色</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>栗色</source>
        <translation>밤색</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>橄榄色</source>
        <translation>올리브색</translation>
    </message>
    <message>
        <source>深蓝</source>
        <translation>남색</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>蓝绿</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>银色</source>
        <translation>은색</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>亮绿</source>
        <translation>연두</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>紫红</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>浅绿</source>
        <translation>하늘색</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>CommandTexts</name>
    <message>
        <source>&apos; 文件已存在.  是否要替换现有文件?</source>
        <translation>&apos; 파일이 이미 있습니다.  기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>&apos; 文件已存在. 是否覆盖此文件?</source>
        <translation>&apos; 파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ConvertTexts</name>
    <message>
        <source>数据转换失败, 原因未知.</source>
        <translation>알 수 없는 이유로 데이터 변환에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>DataQtDialogs</name>
    <message>
        <source>透明</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation>자동 정렬</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>글꼴...</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DataSource</name>
    <message>
        <source>无法读取 &apos;%1&apos; 类型的文件.</source>
        <translation>&apos;%1&apos; 형식의 파일은 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DataTexts</name>
    <message>
        <source>&apos; 文件不存在.</source>
        <translation>&apos; 파일이 없습니다.</translation>
    </message>
    <message>
        <source>检查后再执行一次.</source>
        <translation>확인한 후 다시 실행하십시오.</translation>
    </message>
    <message>
        <source>&apos;文件. 无法连接到. </source>
        <translation>&apos; 파일에 연결할 수 없습니다. </translation>
    </message>
    <message>
        <source>此数据文件来自以前的版本. 是否要升级到最新版本?</source>
        <translation>이 데이터 파일은 이전 버전의 파일입니다. 최신 버전으로 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>此文件不是 Ornis Flex 文件. 是否要转换它?</source>
        <translation>이 파일은 Ornis Flex 파일이 아닙니다. 변환하시겠습니까?</translation>
    </message>
    <message>
        <source>原文件与附属文件相同. 请重试!</source>
        <translation>원본 파일과 대상 파일이 같습니다. 다시 시도하십시오!</translation>
    </message>
    <message>
        <source>&apos; 文件已存在.  </source>
        <translation>&apos; 파일이 이미 있습니다.  </translation>
    </message>
    <message>
        <source>是否要替换现有文件?</source>
        <translation>기존 파일을 바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>设计文件已损坏, 无法读取. (%1)</source>
        <translation>디자인 파일이 손상되어 읽을 수 없습니다. (%1)</translation>
    </message>
    <message>
        <source>此设计文件是用更新的版本制作的.<byte value="xd"/>如果继续, 可能会发生无法预知的致命错误.<byte value="xd"/>是否继续 ?</source>
        <translation>이 디자인 파일은 더 새로운 버전에서 만들어졌습니다.<byte value="xd"/>계속하면 예기치 않은 심각한 오류가 발생할 수 있습니다.<byte value="xd"/>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>此设计文件是用更新的版本制作的.<byte value="xd"/>
如果继续, 可能会发生无法预知的致命错误.<byte value="xd"/>
是否继续?</source>
        <translation>이 디자인 파일은 더 새로운 버전에서 만들어졌습니다.<byte value="xd"/>
계속하면 예기치 않은 심각한 오류가 발생할 수 있습니다.<byte value="xd"/>
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>无法保存文件 %1: %2</source>
        <translation>파일 %1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>文件 %1 太大, 不是设计文件.</source>
        <translation>파일 %1은(는) 너무 커서 디자인 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>无法打开文件 %1: %2</source>
        <translation>파일 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>没有打开的设计.</source>
        <translation>열려 있는 디자인이 없습니다.</translation>
    </message>
    <message>
        <source>无法打开文件 %1</source>
        <translation>파일 %1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>此文件不是 Pavorin 设计文件.</source>
        <translation>이 파일은 Pavorin 디자인 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>此文件是旧版本 (PavorinOrnisFlex 5.0) 的设计文件, 本程序不支持这种格式.</source>
        <translation>이 파일은 이전 버전(PavorinOrnisFlex 5.0)의 디자인 파일이며, 이 프로그램은 해당 형식을 지원하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>DesignFileCommands</name>
    <message>
        <source>无法找到设计文件.</source>
        <translation>디자인 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>最近打开文件(&amp;J)</source>
        <translation>최근 파일(&amp;J)</translation>
    </message>
</context>
<context>
    <name>DesignerPopups</name>
    <message>
        <source>工具</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>属性(&amp;G)...</source>
        <translation>속성(&amp;G)...</translation>
    </message>
    <message>
        <source>文字列编辑</source>
        <translation>문자열 편집</translation>
    </message>
    <message>
        <source>对象对齐方式(&amp;X)</source>
        <translation>개체 정렬(&amp;X)</translation>
    </message>
    <message>
        <source>固定个体(&amp;L)</source>
        <translation>개체 고정(&amp;L)</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>둥근 사각형</translation>
    </message>
</context>
<context>
    <name>FieldInfo</name>
    <message>
        <source>文字列</source>
        <translation>문자열</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>정수</translation>
    </message>
    <message>
        <source>实数</source>
        <translation>실수</translation>
    </message>
    <message>
        <source>通话</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>日期/时间</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>留言</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>是/否</source>
        <translation>예/아니요</translation>
    </message>
    <message>
        <source>系列号码</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>二进制</source>
        <translation>이진</translation>
    </message>
    <message>
        <source>OLE 个体</source>
        <translation>OLE 개체</translation>
    </message>
</context>
<context>
    <name>Gs1Data</name>
    <message>
        <source>The GS1 data is empty.</source>
        <translation>GS1 데이터가 비어 있습니다.</translation>
    </message>
    <message>
        <source>GS1 data begins with an application identifier in parentheses, such as (01).</source>
        <translation>GS1 데이터는 (01)처럼 괄호 안의 응용 식별자로 시작해야 합니다.</translation>
    </message>
    <message>
        <source>An application identifier is not closed with &quot;%1&quot;.</source>
        <translation>응용 식별자가 &quot;%1&quot;(으)로 닫혀 있지 않습니다.</translation>
    </message>
    <message>
        <source>(%1) is not an application identifier (two to four digits).</source>
        <translation>(%1)은(는) 응용 식별자(2~4자리 숫자)가 아닙니다.</translation>
    </message>
    <message>
        <source>GS1 application identifier (%1) is unknown.</source>
        <translation>GS1 응용 식별자 (%1)을(를) 알 수 없습니다.</translation>
    </message>
    <message>
        <source>GS1 (%1): the data is missing.</source>
        <translation>GS1 (%1): 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; must be %3 characters long.</source>
        <translation>GS1 (%1): &quot;%2&quot;은(는) %3자여야 합니다.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; must be %3 to %4 characters long.</source>
        <translation>GS1 (%1): &quot;%2&quot;은(는) %3~%4자여야 합니다.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; may hold digits only (&apos;%3&apos; at position %4).</source>
        <translation>GS1 (%1): &quot;%2&quot;에는 숫자만 올 수 있습니다 (%4번째 위치의 &apos;%3&apos;).</translation>
    </message>
    <message>
        <source>GS1 (%1): the character &apos;%2&apos; at position %3 is not allowed in GS1 data.</source>
        <translation>GS1 (%1): %3번째 위치의 문자 &apos;%2&apos;은(는) GS1 데이터에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>GS1 (%1): the check digit of &quot;%2&quot; is wrong; it must be %3.</source>
        <translation>GS1 (%1): &quot;%2&quot;의 검사 숫자가 틀렸습니다. %3이어야 합니다.</translation>
    </message>
    <message>
        <source>GS1 (%1): &quot;%2&quot; is not a date YYMMDD.</source>
        <translation>GS1 (%1): &quot;%2&quot;은(는) YYMMDD 형식의 날짜가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>ImageOperation</name>
    <message>
        <source>The region lies outside the picture.</source>
        <translation>영역이 그림 밖에 있습니다.</translation>
    </message>
    <message>
        <source>Select a region first.</source>
        <translation>먼저 영역을 선택하십시오.</translation>
    </message>
    <message>
        <source>There is no picture.</source>
        <translation>그림이 없습니다.</translation>
    </message>
    <message>
        <source>The picture holds nothing but its border colour.</source>
        <translation>그림에 테두리 색 외에는 아무것도 없습니다.</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <source>90度 (顺时针)</source>
        <translation>90도 (시계 방향)</translation>
    </message>
    <message>
        <source>90度 (反时针)</source>
        <translation>90도 (시계 반대 방향)</translation>
    </message>
    <message>
        <source>180度 (顺时针)</source>
        <translation>180도 (시계 방향)</translation>
    </message>
    <message>
        <source>任意角度</source>
        <translation>임의 각도</translation>
    </message>
    <message>
        <source>角度 (1/100 度):</source>
        <translation>각도 (1/100도):</translation>
    </message>
    <message>
        <source>调整画布大小</source>
        <translation>캔버스 크기 조정</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>배경색:</translation>
    </message>
    <message>
        <source>切变</source>
        <translation>기울이기</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>自动修剪</source>
        <translation>자동 자르기</translation>
    </message>
    <message>
        <source>警告:</source>
        <translation>경고:</translation>
    </message>
    <message>
        <source>色调分离</source>
        <translation>포스터화</translation>
    </message>
    <message>
        <source>级数:</source>
        <translation>단계 수:</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>大小:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>中间值</source>
        <translation>중간값</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>선명하게</translation>
    </message>
    <message>
        <source>强度:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>去斑</source>
        <translation>잡티 제거</translation>
    </message>
    <message>
        <source>添加杂色</source>
        <translation>노이즈 추가</translation>
    </message>
    <message>
        <source>范围:</source>
        <translation>범위:</translation>
    </message>
    <message>
        <source>通道:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>红</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>圆滑</source>
        <translation>유화 효과</translation>
    </message>
    <message>
        <source>浮雕效果</source>
        <translation>엠보스 효과</translation>
    </message>
    <message>
        <source>北</source>
        <translation>북</translation>
    </message>
    <message>
        <source>东北</source>
        <translation>북동</translation>
    </message>
    <message>
        <source>东</source>
        <translation>동</translation>
    </message>
    <message>
        <source>东南</source>
        <translation>남동</translation>
    </message>
    <message>
        <source>南</source>
        <translation>남</translation>
    </message>
    <message>
        <source>西南</source>
        <translation>남서</translation>
    </message>
    <message>
        <source>西</source>
        <translation>서</translation>
    </message>
    <message>
        <source>西北</source>
        <translation>북서</translation>
    </message>
    <message>
        <source>深度:</source>
        <translation>깊이:</translation>
    </message>
    <message>
        <source>渐变效果</source>
        <translation>그라데이션 효과</translation>
    </message>
    <message>
        <source>滤镜:</source>
        <translation>필터:</translation>
    </message>
    <message>
        <source>拉普拉斯滤镜</source>
        <translation>라플라시안 필터</translation>
    </message>
    <message>
        <source>滤镜 1</source>
        <translation>필터 1</translation>
    </message>
    <message>
        <source>滤镜 2</source>
        <translation>필터 2</translation>
    </message>
    <message>
        <source>滤镜 3</source>
        <translation>필터 3</translation>
    </message>
    <message>
        <source>对角线</source>
        <translation>대각선</translation>
    </message>
    <message>
        <source>Sobel 滤镜</source>
        <translation>Sobel 필터</translation>
    </message>
    <message>
        <source>Prewitt 滤镜</source>
        <translation>Prewitt 필터</translation>
    </message>
    <message>
        <source>位差</source>
        <translation>이동 및 차이</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>선분</translation>
    </message>
    <message>
        <source>左对角线</source>
        <translation>왼쪽 대각선</translation>
    </message>
    <message>
        <source>右对角线</source>
        <translation>오른쪽 대각선</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>颜色分辨率</source>
        <translation>색 해상도</translation>
    </message>
    <message>
        <source>每像素位数:</source>
        <translation>픽셀당 비트 수:</translation>
    </message>
    <message>
        <source>1 位</source>
        <translation>1비트</translation>
    </message>
    <message>
        <source>4 位</source>
        <translation>4비트</translation>
    </message>
    <message>
        <source>8 位</source>
        <translation>8비트</translation>
    </message>
    <message>
        <source>24 位</source>
        <translation>24비트</translation>
    </message>
    <message>
        <source>调色板:</source>
        <translation>팔레트:</translation>
    </message>
    <message>
        <source>优化</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>抖动:</source>
        <translation>디더링:</translation>
    </message>
    <message>
        <source>没有</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>有序</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>亮度:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>对比度:</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>色度</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>角度 (度):</source>
        <translation>각도 (도):</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>饱和度:</source>
        <translation>채도:</translation>
    </message>
    <message>
        <source>Gamma 校正</source>
        <translation>감마 보정</translation>
    </message>
    <message>
        <source>均化</source>
        <translation>평활화</translation>
    </message>
    <message>
        <source>素描</source>
        <translation>늘이기</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>감지</translation>
    </message>
    <message>
        <source>下限:</source>
        <translation>하한:</translation>
    </message>
    <message>
        <source>上限:</source>
        <translation>상한:</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>색:</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>솔라리제이션</translation>
    </message>
    <message>
        <source>阈值:</source>
        <translation>임계값:</translation>
    </message>
    <message>
        <source>裁剪到领域</source>
        <translation>영역으로 자르기</translation>
    </message>
    <message>
        <source>The result would have no pixels.</source>
        <translation>결과 그림에 픽셀이 하나도 없게 됩니다.</translation>
    </message>
    <message>
        <source>The result would be %1 x %2 pixels; a picture may have at most %3 pixels on a side and %4 pixels in all.</source>
        <translation>결과가 %1 x %2 픽셀이 됩니다. 그림은 한 변이 최대 %3 픽셀, 전체가 최대 %4 픽셀이어야 합니다.</translation>
    </message>
</context>
<context>
    <name>MaintenanceTexts</name>
    <message>
        <source>此为系统保留的字段名. 请更改名称.</source>
        <translation>시스템에서 예약된 필드 이름입니다. 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <source>在&apos;当前字段&apos;列表中存在同名文件. 请更改名称.</source>
        <translation>&apos;현재 필드&apos; 목록에 같은 이름이 있습니다. 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <source>同名字段已添加. 请更改名称.</source>
        <translation>같은 이름의 필드가 이미 추가되었습니다. 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <source>字段名无效. 请更改名称.</source>
        <translation>필드 이름이 올바르지 않습니다. 이름을 바꾸십시오.</translation>
    </message>
</context>
<context>
    <name>ObjectType</name>
    <message>
        <source> 属性</source>
        <translation> 속성</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>箭头 属性</source>
        <translation>화살표 속성</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>문자열</translation>
    </message>
    <message>
        <source>备忘录</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>원</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>필드</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>우편번호 바코드</source>
        <translation>우편번호 바코드</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>艺术字</source>
        <translation>워드아트</translation>
    </message>
    <message>
        <source>UDF 文字列</source>
        <translation>UDF 문자열</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>클립아트</translation>
    </message>
    <message>
        <source>渐变色</source>
        <translation>그라데이션</translation>
    </message>
    <message>
        <source>圆角矩形 属性</source>
        <translation>둥근 사각형 속성</translation>
    </message>
</context>
<context>
    <name>PictureHandover</name>
    <message>
        <source>不支持将 GIF 图像编辑功能用于证件出版物.</source>
        <translation>GIF 이미지에는 이미지 편집 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The object has no picture to edit.</source>
        <translation>이 개체에는 편집할 그림이 없습니다.</translation>
    </message>
    <message>
        <source>A %1 picture cannot be kept.</source>
        <translation>%1 그림은 보관할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <source>&quot;%1&quot; 不是本程序能读取的图像 (BMP, ICO, WMF, EMF, JPEG, GIF, PNG, TIFF, WebP, SVG).</source>
        <translation>&quot;%1&quot;은(는) 이 프로그램에서 읽을 수 있는 이미지(BMP, ICO, WMF, EMF, JPEG, GIF, PNG, TIFF, WebP, SVG)가 아닙니다.</translation>
    </message>
    <message>
        <source>所有图像 (%1)|%1|</source>
        <translation>모든 이미지 (%1)|%1|</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>横向</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>세로</translation>
    </message>
</context>
<context>
    <name>PrintEngine</name>
    <message>
        <source>数据文件未打开.</source>
        <translation>데이터 파일이 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>没有要打印的数据.</source>
        <translation>인쇄할 데이터가 없습니다.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>问寻</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>咨询</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>ReportCsv</name>
    <message>
        <source>无法保存文件 %1: %2</source>
        <translation>파일 %1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>已停止.</source>
        <translation>중지되었습니다.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>&quot;%1&quot; 不是整数 (%2).</source>
        <translation>&quot;%1&quot;은(는) 정수가 아닙니다 (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是数值 (%2).</source>
        <translation>&quot;%1&quot;은(는) 숫자가 아닙니다 (%2).</translation>
    </message>
    <message>
        <source>%1=%2 超出范围 %3 .. %4.</source>
        <translation>%1=%2이(가) 범위 %3 .. %4을(를) 벗어났습니다.</translation>
    </message>
    <message>
        <source>报告模板 %1: %2</source>
        <translation>보고서 서식 %1: %2</translation>
    </message>
    <message>
        <source>报告模板 %1, 第 %2 行: %3</source>
        <translation>보고서 서식 %1, %2행: %3</translation>
    </message>
    <message>
        <source>文件大于 1 MB.</source>
        <translation>파일이 1 MB보다 큽니다.</translation>
    </message>
    <message>
        <source>行长于 64 KB.</source>
        <translation>행이 64 KB보다 깁니다.</translation>
    </message>
    <message>
        <source>报告最多有 %1 个字段.</source>
        <translation>보고서에는 필드를 최대 %1개까지 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>无法保存报告模板 %1: %2</source>
        <translation>보고서 서식 %1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>无法打开报告模板 %1: %2</source>
        <translation>보고서 서식 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>无法读取报告模板 %1: %2</source>
        <translation>보고서 서식 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>当前数据: </source>
        <translation>현재 데이터: </translation>
    </message>
</context>
<context>
    <name>StoredPicture</name>
    <message>
        <source>&quot;%1&quot; 不是本程序能读取的图像 (BMP, ICO, WMF, EMF, JPEG, GIF).</source>
        <translation>&quot;%1&quot;은(는) 이 프로그램에서 읽을 수 있는 이미지(BMP, ICO, WMF, EMF, JPEG, GIF)가 아닙니다.</translation>
    </message>
    <message>
        <source>图像文件 &quot;%1&quot; 太大, 无法读取. (over %2 bytes)</source>
        <translation>이미지 파일 &quot;%1&quot;이(가) 너무 커서 읽을 수 없습니다. (%2바이트 초과)</translation>
    </message>
    <message>
        <source>无法打开图像文件 &quot;%1&quot;. (%2)</source>
        <translation>이미지 파일 &quot;%1&quot;을(를) 열 수 없습니다. (%2)</translation>
    </message>
    <message>
        <source>所有图像</source>
        <translation>모든 이미지</translation>
    </message>
</context>
<context>
    <name>SymbolEncoder</name>
    <message>
        <source>Version %1 (%2 x %2)</source>
        <translation>버전 %1 (%2 x %2)</translation>
    </message>
    <message>
        <source>M%1 (%2 x %2)</source>
        <translation>M%1 (%2 x %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n열</numerusform>
        </translation>
    </message>
    <message>
        <source>Compact, %1 layer(s) (%2 x %2)</source>
        <translation>컴팩트, %1층 (%2 x %2)</translation>
    </message>
    <message>
        <source>Full, %1 layer(s)</source>
        <translation>풀, %1층</translation>
    </message>
    <message>
        <source>%1 is not a matrix symbol.</source>
        <translation>%1은(는) 2차원 매트릭스 심볼이 아닙니다.</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>텍스트가 비어 있습니다.</translation>
    </message>
    <message>
        <source>The GS1 data is too long for GS1-128: %1 characters, at most %2.</source>
        <translation>GS1-128에 넣기에는 GS1 데이터가 너무 깁니다: %1자, 최대 %2자.</translation>
    </message>
    <message>
        <source>The text is too long for %1 at the chosen size.</source>
        <translation>선택한 크기의 %1에 넣기에는 텍스트가 너무 깁니다.</translation>
    </message>
    <message>
        <source>The text is too long for %1.</source>
        <translation>%1에 넣기에는 텍스트가 너무 깁니다.</translation>
    </message>
    <message>
        <source>The GS1 data is not valid: %1</source>
        <translation>GS1 데이터가 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>The text holds characters that %1 cannot carry.</source>
        <translation>텍스트에 %1(으)로 나타낼 수 없는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be made with these settings (%2).</source>
        <translation>이 설정으로는 %1을(를) 만들 수 없습니다 (%2).</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>미로게임 만들기...</source>
        <translation>미로게임 만들기...</translation>
    </message>
</context>
<context>
    <name>UdfTokens</name>
    <message>
        <source>序列号 {SERIALNO} : 1, 2, 3, ...</source>
        <translation>일련번호 {SERIALNO} : 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>日期1    {DATE:1} : YY-MM-DD</source>
        <translation>날짜1    {DATE:1} : YY-MM-DD</translation>
    </message>
    <message>
        <source>日期2    {DATE:2} : YYYY-MM-DD</source>
        <translation>날짜2    {DATE:2} : YYYY-MM-DD</translation>
    </message>
    <message>
        <source>日期3    {DATE:3} : YYYY-MM-DD WEEK</source>
        <translation>날짜3    {DATE:3} : YYYY-MM-DD WEEK</translation>
    </message>
    <message>
        <source>时间1    {TIME:1} : HH:MM</source>
        <translation>시간1    {TIME:1} : HH:MM</translation>
    </message>
    <message>
        <source>时间2    {TIME:2} : AM/PM HH:MM</source>
        <translation>시간2    {TIME:2} : AM/PM HH:MM</translation>
    </message>
    <message>
        <source>时间3    {TIME:3} : HH:MM:SS</source>
        <translation>시간3    {TIME:3} : HH:MM:SS</translation>
    </message>
    <message>
        <source>序列号, ex) 1, 2, 3, ...</source>
        <translation>일련번호, 예) 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>日期, ex) </source>
        <translation>날짜, 예) </translation>
    </message>
    <message>
        <source>时间, ex) </source>
        <translation>시간, 예) </translation>
    </message>
</context>
<context>
    <name>ornis::DatabaseCommands</name>
    <message>
        <source>无法创建数据文件.</source>
        <translation>데이터 파일을 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ornis::FileInput</name>
    <message>
        <source>standard input</source>
        <translation>표준 입력</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>the file is too large to read (over %1)</source>
        <translation>파일이 너무 커서 읽을 수 없습니다 (%1 초과)</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1은(는) 폴더입니다</translation>
    </message>
</context>
<context>
    <name>ornis::FileOutput</name>
    <message>
        <source>standard output</source>
        <translation>표준 출력</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>폴더 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1은(는) 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>the folder %1 is not writable (%2)</source>
        <translation>폴더 %1에 쓸 수 없습니다 (%2)</translation>
    </message>
    <message>
        <source>no file name is given</source>
        <translation>파일 이름이 없습니다</translation>
    </message>
    <message>
        <source>standard output cannot be used here: a file is needed</source>
        <translation>여기에는 표준 출력을 쓸 수 없습니다: 파일이 필요합니다</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1은(는) 폴더입니다</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1 is a device that is not written to</source>
        <translation>%1은(는) 쓰기 대상이 아닌 장치입니다</translation>
    </message>
    <message>
        <source>an output is opened for writing only</source>
        <translation>출력은 쓰기 전용으로만 열립니다</translation>
    </message>
    <message>
        <source>the output is not open</source>
        <translation>출력이 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>아무것도 쓰지 않았습니다</translation>
    </message>
</context>
<context>
    <name>ornis::SheetFit</name>
    <message>
        <source>标签数量必须至少为 1 x 1.</source>
        <translation>라벨 개수는 최소 1 x 1이어야 합니다.</translation>
    </message>
    <message>
        <source>纸张的宽度和高度必须大于 0.</source>
        <translation>용지의 너비와 높이는 0보다 커야 합니다.</translation>
    </message>
    <message>
        <source>标签放不下: 左右边距和横向间距共 %1 mm, 纸张宽度为 %2 mm, 标签宽度为 %3 mm.</source>
        <translation>라벨이 들어가지 않습니다: 좌우 여백과 가로 간격의 합이 %1 mm, 용지 너비가 %2 mm, 라벨 너비가 %3 mm입니다.</translation>
    </message>
    <message>
        <source>标签放不下: 上下边距和纵向间距共 %1 mm, 纸张高度为 %2 mm, 标签高度为 %3 mm.</source>
        <translation>라벨이 들어가지 않습니다: 상하 여백과 세로 간격의 합이 %1 mm, 용지 높이가 %2 mm, 라벨 높이가 %3 mm입니다.</translation>
    </message>
</context>
<context>
    <name>ornis::TDataTableDock</name>
    <message>
        <source>数据窗口</source>
        <translation>데이터 창</translation>
    </message>
    <message>
        <source>数据窗口 - </source>
        <translation>데이터 창 - </translation>
    </message>
</context>
<context>
    <name>ornis::TFieldEditors</name>
    <message>
        <source>字段名:</source>
        <translation>필드 이름:</translation>
    </message>
    <message>
        <source>字段类型:</source>
        <translation>필드 형식:</translation>
    </message>
    <message>
        <source>字段大小:</source>
        <translation>필드 크기:</translation>
    </message>
</context>
<context>
    <name>ornis::TFontColourDialog</name>
    <message>
        <source>字体</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>색:</translation>
    </message>
    <message>
        <source>其它颜色...</source>
        <translation>다른 색...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>색</translation>
    </message>
</context>
<context>
    <name>ornis::TFormMazeMaker</name>
    <message>
        <source>미로게임</source>
        <translation>미로게임</translation>
    </message>
    <message>
        <source>경로형태</source>
        <translation>경로형태</translation>
    </message>
    <message>
        <source>선</source>
        <translation>선</translation>
    </message>
    <message>
        <source>블록</source>
        <translation>블록</translation>
    </message>
    <message>
        <source>경로색</source>
        <translation>경로색</translation>
    </message>
    <message>
        <source>무지개</source>
        <translation>무지개</translation>
    </message>
    <message>
        <source>같은색</source>
        <translation>같은색</translation>
    </message>
    <message>
        <source>경로보이기</source>
        <translation>경로보이기</translation>
    </message>
    <message>
        <source>새 미로 만들기</source>
        <translation>새 미로 만들기</translation>
    </message>
    <message>
        <source>인쇄</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>파일로 저장...</source>
        <translation>파일로 저장...</translation>
    </message>
    <message>
        <source>판 크기:</source>
        <translation>판 크기:</translation>
    </message>
    <message>
        <source>픽셀 수:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <source>길이 = </source>
        <translation>길이 = </translation>
    </message>
    <message>
        <source>파일로 저장</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>파일을 저장할 수 없습니다: </source>
        <translation>파일을 저장할 수 없습니다: </translation>
    </message>
    <message>
        <source>인쇄할 프린터가 없습니다.</source>
        <translation>인쇄할 프린터가 없습니다.</translation>
    </message>
    <message>
        <source>미로의 칸이 너무 많아 이 용지에 인쇄할 수 없습니다.</source>
        <translation>미로의 칸이 너무 많아 이 용지에 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cells = </source>
        <translation>칸 = </translation>
    </message>
    <message>
        <source> by </source>
        <translation> x </translation>
    </message>
    <message>
        <source>     Seed = </source>
        <translation>     시드 = </translation>
    </message>
    <message>
        <source>미로게임판을 인쇄할 수 없습니다.</source>
        <translation>미로게임판을 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>미로게임판이 인쇄되었습니다.</source>
        <translation>미로게임판이 인쇄되었습니다.</translation>
    </message>
</context>
<context>
    <name>ornis::THelpWindow</name>
    <message>
        <source>Pavorin Ornis Flex 6 帮助</source>
        <translation>Pavorin Ornis Flex 6 도움말</translation>
    </message>
    <message>
        <source>键入要查找的关键字</source>
        <translation>찾을 키워드를 입력하십시오</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>색인</translation>
    </message>
</context>
<context>
    <name>ornis::TImageParamDialog</name>
    <message>
        <source>保持比例</source>
        <translation>비율 유지</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>원본 이미지</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TemplateImport</name>
    <message>
        <source>文件太大</source>
        <translation>파일이 너무 큼</translation>
    </message>
    <message>
        <source>没有标签</source>
        <translation>라벨 없음</translation>
    </message>
    <message>
        <source>一张纸上有几种标签</source>
        <translation>한 용지에 여러 종류의 라벨이 있음</translation>
    </message>
    <message>
        <source>没有排列</source>
        <translation>배열 없음</translation>
    </message>
    <message>
        <source>一张纸上有几种排列</source>
        <translation>한 용지에 여러 배열이 있음</translation>
    </message>
    <message>
        <source>纸张尺寸缺失</source>
        <translation>용지 크기 없음</translation>
    </message>
    <message>
        <source>未知纸张尺寸 %1</source>
        <translation>알 수 없는 용지 크기 %1</translation>
    </message>
    <message>
        <source>标签尺寸无效</source>
        <translation>라벨 크기가 올바르지 않음</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Oval Labels</source>
        <translation>타원 라벨</translation>
    </message>
    <message>
        <source>Round Labels</source>
        <translation>원형 라벨</translation>
    </message>
    <message>
        <source>裁成卡片形状的光盘标签</source>
        <translation>카드 모양으로 자른 CD 라벨</translation>
    </message>
    <message>
        <source>CD/DVD Labels</source>
        <translation>CD/DVD 라벨</translation>
    </message>
    <message>
        <source>不支持的标签形状 %1</source>
        <translation>지원하지 않는 라벨 모양 %1</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>排列无效</source>
        <translation>배열이 올바르지 않음</translation>
    </message>
    <message>
        <source>标签互相重叠</source>
        <translation>라벨이 서로 겹침</translation>
    </message>
    <message>
        <source>标签超出纸张</source>
        <translation>라벨이 용지를 벗어남</translation>
    </message>
    <message>
        <source>不是模板文件</source>
        <translation>서식 파일이 아님</translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>没有品牌或型号</source>
        <translation>브랜드 또는 모델 없음</translation>
    </message>
    <message>
        <source>等同于未知的产品 %1</source>
        <translation>알 수 없는 제품 %1과(와) 같음</translation>
    </message>
    <message>
        <source>从 %1 个模板文件导入了 %2 个产品 (新制造商 %3 个).</source>
        <translation>서식 파일 %1개에서 제품 %2개를 가져왔습니다 (새 제조회사 %3개).</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>跳过了 %1 个产品:</source>
        <translation>제품 %1개를 건너뛰었습니다:</translation>
    </message>
    <message>
        <source>  %1: %2 个 (%3</source>
        <translation>  %1: %2개 (%3</translation>
    </message>
    <message>
        <source>目录中已有此产品</source>
        <translation>카탈로그에 이미 있는 제품</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAbout</name>
    <message>
        <source>关于...</source>
        <translation>프로그램 정보...</translation>
    </message>
    <message>
        <source>标签设计与打印, 从一张纸开始.</source>
        <translation>라벨 디자인과 인쇄, 한 장의 용지에서 시작합니다.</translation>
    </message>
    <message>
        <source>Copyright (C) Pavorin. 保留所有权利.</source>
        <translation>Copyright (C) Pavorin. All rights reserved.</translation>
    </message>
    <message>
        <source>Pavorin 开发组</source>
        <translation>Pavorin 개발팀</translation>
    </message>
    <message>
        <source>Ornis Flex 6</source>
        <translation>Ornis Flex 6</translation>
    </message>
    <message>
        <source>设计与程序</source>
        <translation>디자인 및 프로그래밍</translation>
    </message>
    <message>
        <source>测试与文档</source>
        <translation>테스트 및 문서</translation>
    </message>
    <message>
        <source>Pavorin 用户支持组</source>
        <translation>Pavorin 사용자 지원팀</translation>
    </message>
    <message>
        <source>感谢所有提出意见的用户.</source>
        <translation>의견을 보내 주신 모든 사용자께 감사드립니다.</translation>
    </message>
    <message>
        <source>感谢 Qt 与自由软件社区.</source>
        <translation>Qt와 자유 소프트웨어 커뮤니티에 감사드립니다.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAddGroup</name>
    <message>
        <source>组添加</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>组名</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>新组</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAddMember</name>
    <message>
        <source>이름:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>우편번호:</source>
        <translation>우편번호:</translation>
    </message>
    <message>
        <source>집주소:</source>
        <translation>집주소:</translation>
    </message>
    <message>
        <source>전화번호:</source>
        <translation>전화번호:</translation>
    </message>
    <message>
        <source>팩스번호:</source>
        <translation>팩스번호:</translation>
    </message>
    <message>
        <source>휴대폰:</source>
        <translation>휴대폰:</translation>
    </message>
    <message>
        <source>홈페이지:</source>
        <translation>홈페이지:</translation>
    </message>
    <message>
        <source>전자우편:</source>
        <translation>전자우편:</translation>
    </message>
    <message>
        <source>회사:</source>
        <translation>회사:</translation>
    </message>
    <message>
        <source>부서:</source>
        <translation>부서:</translation>
    </message>
    <message>
        <source>직위:</source>
        <translation>직위:</translation>
    </message>
    <message>
        <source>회사주소:</source>
        <translation>회사주소:</translation>
    </message>
    <message>
        <source>생년월일:</source>
        <translation>생년월일:</translation>
    </message>
    <message>
        <source>결혼기념일:</source>
        <translation>결혼기념일:</translation>
    </message>
    <message>
        <source>주소:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>구성원 등록정보</source>
        <translation>구성원 등록정보</translation>
    </message>
    <message>
        <source>개인정보</source>
        <translation>개인정보</translation>
    </message>
    <message>
        <source>회사정보</source>
        <translation>회사정보</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>발송정보</source>
        <translation>발송정보</translation>
    </message>
    <message>
        <source>우편번호</source>
        <translation>우편번호</translation>
    </message>
    <message>
        <source>메 모:</source>
        <translation>메 모:</translation>
    </message>
    <message>
        <source>집주소</source>
        <translation>집주소</translation>
    </message>
    <message>
        <source>회사주소</source>
        <translation>회사주소</translation>
    </message>
    <message>
        <source>발송구분:</source>
        <translation>발송구분:</translation>
    </message>
    <message>
        <source>동기</source>
        <translation>동기</translation>
    </message>
    <message>
        <source>발송구분에 따라 발송정보의 값들을 업데이트 합니다.</source>
        <translation>발송구분에 따라 발송정보의 값들을 업데이트 합니다.</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>연속입력</source>
        <translation>연속입력</translation>
    </message>
</context>
<context>
    <name>ornis::TfmAddMember2</name>
    <message>
        <source>成员登录情报</source>
        <translation>구성원 등록정보</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>连续输入</source>
        <translation>연속 입력</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmApplyGubun</name>
    <message>
        <source>应用字段布局</source>
        <translation>필드 배치 적용</translation>
    </message>
    <message>
        <source>应用于正在编辑的设计文件</source>
        <translation>편집 중인 디자인 파일에 적용</translation>
    </message>
    <message>
        <source>应用前先创建新的设计文件</source>
        <translation>적용하기 전에 새 디자인 파일 만들기</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmBarCode</name>
    <message>
        <source>模板</source>
        <translation>서식</translation>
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
        <translation>중괄호 안의 필드 이름은 각 레코드의 값으로 채워지며, \n은 줄 바꿈입니다.</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>旋转:</source>
        <translation>회전:</translation>
    </message>
    <message>
        <source>纠错级别:</source>
        <translation>오류 정정 수준:</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>正方形</source>
        <translation>정사각형</translation>
    </message>
    <message>
        <source>长方形</source>
        <translation>직사각형</translation>
    </message>
    <message>
        <source>形状:</source>
        <translation>모양:</translation>
    </message>
    <message>
        <source>GS1 数据</source>
        <translation>GS1 데이터</translation>
    </message>
    <message>
        <source>UTF-8 (ECI)</source>
        <translation>UTF-8 (ECI)</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>静区 (模块):</source>
        <translation>여백 (모듈):</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2차원 코드</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>The text cannot be drawn as %1 (%2).</source>
        <translation>이 텍스트는 %1(으)로 그릴 수 없습니다 (%2).</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>바코드 속성</translation>
    </message>
    <message>
        <source>条形码类型:</source>
        <translation>바코드 종류:</translation>
    </message>
    <message>
        <source>直接输入</source>
        <translation>직접 입력</translation>
    </message>
    <message>
        <source>字段连接</source>
        <translation>필드 연결</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>内容:</source>
        <translation>내용:</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>필드:</translation>
    </message>
    <message>
        <source>用 &apos;0&apos; 填补数字前面的空白</source>
        <translation>숫자 앞의 빈자리를 &apos;0&apos;으로 채우기</translation>
    </message>
    <message>
        <source>页眉:</source>
        <translation>머리글:</translation>
    </message>
    <message>
        <source>初值:</source>
        <translation>시작값:</translation>
    </message>
    <message>
        <source>增加值:</source>
        <translation>증가값:</translation>
    </message>
    <message>
        <source>页脚:</source>
        <translation>바닥글:</translation>
    </message>
    <message>
        <source>系列号位数:</source>
        <translation>일련번호 자릿수:</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>색</translation>
    </message>
    <message>
        <source>背景:</source>
        <translation>배경:</translation>
    </message>
    <message>
        <source>条形码:</source>
        <translation>바코드:</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>显示内容</source>
        <translation>내용 표시</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>字体/颜色</source>
        <translation>글꼴/색</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>이미지 형식</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>到文件</source>
        <translation>파일로</translation>
    </message>
    <message>
        <source>到剪贴板</source>
        <translation>클립보드로</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>保存到图像文件</source>
        <translation>이미지 파일로 저장</translation>
    </message>
</context>
<context>
    <name>ornis::TfmChangeField</name>
    <message>
        <source>修改字段</source>
        <translation>필드 수정</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>필드:</translation>
    </message>
    <message>
        <source>新定义</source>
        <translation>새 정의</translation>
    </message>
    <message>
        <source>现有的值保留并转换为新类型. 修改前在文件旁边保存备份副本.</source>
        <translation>기존 값은 유지되고 새 형식으로 변환됩니다. 수정하기 전에 파일 옆에 백업 사본을 저장합니다.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>是否现在就修改字段类型?<byte value="xd"/>
不能转换的值会使修改取消, 数据保持不变.</source>
        <translation>지금 필드 형식을 수정하시겠습니까?<byte value="xd"/>
변환할 수 없는 값이 있으면 수정이 취소되고 데이터는 그대로 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmClipArtDir</name>
    <message>
        <source>设置剪帖画路径</source>
        <translation>클립아트 경로 설정</translation>
    </message>
    <message>
        <source>Pavorin OrnisFlex 6 安装光盘 (CD-ROM)</source>
        <translation>Pavorin OrnisFlex 6 설치 CD (CD-ROM)</translation>
    </message>
    <message>
        <source>安装程序的驱动器 (Hard Disk)</source>
        <translation>프로그램이 설치된 드라이브 (Hard Disk)</translation>
    </message>
    <message>
        <source>直接选择</source>
        <translation>직접 선택</translation>
    </message>
    <message>
        <source>剪帖画路径:</source>
        <translation>클립아트 경로:</translation>
    </message>
    <message>
        <source>区分剪贴画路径</source>
        <translation>클립아트 경로 구분</translation>
    </message>
    <message>
        <source>完全安装或用户定义安装时, Clipart 已复制到硬盘.</source>
        <translation>전체 설치 또는 사용자 정의 설치를 하면 Clipart가 하드 디스크에 복사되어 있습니다.</translation>
    </message>
    <message>
        <source>基本安装时, 将安装光盘放入光驱后使用.</source>
        <translation>기본 설치를 한 경우 설치 CD를 CD-ROM 드라이브에 넣은 후 사용합니다.</translation>
    </message>
    <message>
        <source>CD-ROM 驱动器:</source>
        <translation>CD-ROM 드라이브:</translation>
    </message>
    <message>
        <source>用户可选择 Clipart 目录.</source>
        <translation>사용자가 Clipart 폴더를 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>路径:</source>
        <translation>경로:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>光驱路径无效或光驱中无 Pavorin 光盘.</source>
        <translation>CD-ROM 경로가 올바르지 않거나 드라이브에 Pavorin CD가 없습니다.</translation>
    </message>
    <message>
        <source>未选择 Clipart 路径.</source>
        <translation>Clipart 경로를 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>指定默认路径. 检查后再执行一次.</source>
        <translation>기본 경로를 지정합니다. 확인한 후 다시 실행하십시오.</translation>
    </message>
    <message>
        <source>无法保存设置. 请检查设置文件是否可写: </source>
        <translation>설정을 저장할 수 없습니다. 설정 파일에 쓸 수 있는지 확인하십시오: </translation>
    </message>
</context>
<context>
    <name>ornis::TfmCompactDB</name>
    <message>
        <source>恢复并压缩文件...</source>
        <translation>파일 복구 및 압축...</translation>
    </message>
    <message>
        <source>文件:</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>正在检查文件...</source>
        <translation>파일을 검사하는 중...</translation>
    </message>
    <message>
        <source>正在压缩...</source>
        <translation>압축하는 중...</translation>
    </message>
    <message>
        <source>正在检查压缩后的文件...</source>
        <translation>압축한 파일을 검사하는 중...</translation>
    </message>
    <message>
        <source>正在替换文件...</source>
        <translation>파일을 바꾸는 중...</translation>
    </message>
    <message>
        <source>压缩数据库时出错.</source>
        <translation>데이터베이스를 압축하는 중에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>数据库压缩成功完成</source>
        <translation>데이터베이스 압축이 완료되었습니다</translation>
    </message>
</context>
<context>
    <name>ornis::TfmConfig</name>
    <message>
        <source>环境设置</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>对象剪辑(Clipping) </source>
        <translation>개체 자르기(Clipping) </translation>
    </message>
    <message>
        <source>如果对象[字符串,图形,图画] 超出了标签区域,此选项将决定是否在打印时排除超出部分.</source>
        <translation>개체[문자열, 도형, 그림]가 라벨 영역을 벗어날 경우, 인쇄할 때 벗어난 부분을 제외할지를 이 옵션으로 정합니다.</translation>
    </message>
    <message>
        <source>中心领域</source>
        <translation>중심 영역</translation>
    </message>
    <message>
        <source>边界领域</source>
        <translation>경계 영역</translation>
    </message>
    <message>
        <source>图像打印(Image)</source>
        <translation>이미지 인쇄(Image)</translation>
    </message>
    <message>
        <source>直接打印模式</source>
        <translation>직접 인쇄 모드</translation>
    </message>
    <message>
        <source>兼容模式</source>
        <translation>호환 모드</translation>
    </message>
    <message>
        <source>速度更快,效果更好;图像打印正常时使用.</source>
        <translation>더 빠르고 품질이 좋습니다. 이미지가 정상적으로 인쇄될 때 사용합니다.</translation>
    </message>
    <message>
        <source>直接打印模式下图像打印不正常时使用.</source>
        <translation>직접 인쇄 모드에서 이미지가 제대로 인쇄되지 않을 때 사용합니다.</translation>
    </message>
    <message>
        <source>切割线</source>
        <translation>재단선</translation>
    </message>
    <message>
        <source>线宽:</source>
        <translation>선 굵기:</translation>
    </message>
    <message>
        <source>线条颜色:</source>
        <translation>선 색:</translation>
    </message>
    <message>
        <source>打印/预览</source>
        <translation>인쇄/미리보기</translation>
    </message>
    <message>
        <source>最多[撤消]次数</source>
        <translation>최대 [실행 취소] 횟수</translation>
    </message>
    <message>
        <source>设计编辑屏幕:</source>
        <translation>디자인 편집 화면:</translation>
    </message>
    <message>
        <source>图像编辑屏幕:</source>
        <translation>이미지 편집 화면:</translation>
    </message>
    <message>
        <source>基本标签纸</source>
        <translation>기본 라벨 용지</translation>
    </message>
    <message>
        <source>将常用标签纸指定为基本标签纸,这样每次运行程序时就不必再选择标签纸.</source>
        <translation>자주 쓰는 라벨 용지를 기본 라벨 용지로 지정하면 프로그램을 실행할 때마다 라벨 용지를 다시 선택하지 않아도 됩니다.</translation>
    </message>
    <message>
        <source>基本标签:</source>
        <translation>기본 라벨:</translation>
    </message>
    <message>
        <source>将当前标签指定为基本标签</source>
        <translation>현재 라벨을 기본 라벨로 지정</translation>
    </message>
    <message>
        <source>指定默认标签</source>
        <translation>기본 라벨 지정</translation>
    </message>
    <message>
        <source>未指定</source>
        <translation>지정 안 함</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>重新启动程序后,才会应用新的界面语言.</source>
        <translation>새 인터페이스 언어는 프로그램을 다시 시작한 후에 적용됩니다.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>指定基本路径</source>
        <translation>기본 경로 지정</translation>
    </message>
    <message>
        <source>设计文件 (*.dgn):</source>
        <translation>디자인 파일 (*.dgn):</translation>
    </message>
    <message>
        <source>地址簿文件 (*.sqlite):</source>
        <translation>주소록 파일 (*.sqlite):</translation>
    </message>
    <message>
        <source>一般数据文件 (*.sqlite):</source>
        <translation>일반 데이터 파일 (*.sqlite):</translation>
    </message>
    <message>
        <source>保存在&quot;我的文档&quot;文件夹中(基本)</source>
        <translation>&quot;내 문서&quot; 폴더에 저장(기본)</translation>
    </message>
    <message>
        <source>指定程序中使用的文档文件的路径.重新启动程序后,才会应用新文档路径</source>
        <translation>프로그램에서 사용하는 문서 파일의 경로를 지정합니다. 새 문서 경로는 프로그램을 다시 시작한 후에 적용됩니다</translation>
    </message>
    <message>
        <source>文档路径</source>
        <translation>문서 경로</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmConvertDB</name>
    <message>
        <source>数据转换</source>
        <translation>데이터 변환</translation>
    </message>
    <message>
        <source>原始文件 :</source>
        <translation>원본 파일 :</translation>
    </message>
    <message>
        <source>目标文件 :</source>
        <translation>대상 파일 :</translation>
    </message>
    <message>
        <source>组</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>要转换的表格不存在.</source>
        <translation>변환할 테이블이 없습니다.</translation>
    </message>
    <message>
        <source>数据转换成功完成.</source>
        <translation>데이터 변환이 완료되었습니다.</translation>
    </message>
    <message>
        <source>数据转换失败, 原因未知.</source>
        <translation>알 수 없는 이유로 데이터 변환에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmConvertFile</name>
    <message>
        <source>转换 表格</source>
        <translation>테이블 변환</translation>
    </message>
    <message>
        <source>表格:</source>
        <translation>테이블:</translation>
    </message>
    <message>
        <source>表格定义</source>
        <translation>테이블 정의</translation>
    </message>
    <message>
        <source>字段定义</source>
        <translation>필드 정의</translation>
    </message>
    <message>
        <source>字段名:</source>
        <translation>필드 이름:</translation>
    </message>
    <message>
        <source>字段类型:</source>
        <translation>필드 형식:</translation>
    </message>
    <message>
        <source>字段大小:</source>
        <translation>필드 크기:</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>在&apos;当前字段&apos;列表中存在同名文件. 请更改名称</source>
        <translation>&apos;현재 필드&apos; 목록에 같은 이름이 있습니다. 이름을 바꾸십시오</translation>
    </message>
    <message>
        <source>此为系统保留的字段名. 请更改名称.</source>
        <translation>시스템에서 예약된 필드 이름입니다. 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <source>字段名无效. 请更改名称.</source>
        <translation>필드 이름이 올바르지 않습니다. 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <source>尚未选择要转换的字段.</source>
        <translation>변환할 필드를 선택하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmCreateDB</name>
    <message>
        <source>创建用户定义数据库</source>
        <translation>사용자 정의 데이터베이스 만들기</translation>
    </message>
    <message>
        <source>样例表格</source>
        <translation>예제 테이블</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>样例字段</source>
        <translation>예제 필드</translation>
    </message>
    <message>
        <source>用户定义字段</source>
        <translation>사용자 정의 필드</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>全体添加</source>
        <translation>모두 추가</translation>
    </message>
    <message>
        <source>新表格</source>
        <translation>새 테이블</translation>
    </message>
    <message>
        <source>创建字段</source>
        <translation>필드 만들기</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>全体删除</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>重命名字段...</source>
        <translation>필드 이름 바꾸기...</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>尚未创建字段. 是否要退出&apos;向导&apos;?</source>
        <translation>아직 필드를 만들지 않았습니다. &apos;마법사&apos;를 끝내시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmDM</name>
    <message>
        <source>&apos; 文件不存在. </source>
        <translation>&apos; 파일이 없습니다. </translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataPreview</name>
    <message>
        <source>打印预览</source>
        <translation>인쇄 미리보기</translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>前一页</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>마지막 페이지</translation>
    </message>
    <message>
        <source>打印机设置</source>
        <translation>프린터 설정</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>页: </source>
        <translation>페이지: </translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataPrintProg</name>
    <message>
        <source>预览</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>页码: %1,  纪录: %2/%3 作业中...</source>
        <translation>페이지: %1,  레코드: %2/%3 작업 중...</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataRange</name>
    <message>
        <source>设置打印范围</source>
        <translation>인쇄 범위 설정</translation>
    </message>
    <message>
        <source>打印范围</source>
        <translation>인쇄 범위</translation>
    </message>
    <message>
        <source>选定的成员</source>
        <translation>선택한 구성원</translation>
    </message>
    <message>
        <source>当前组成员</source>
        <translation>현재 그룹 구성원</translation>
    </message>
    <message>
        <source>全部组,全部成员</source>
        <translation>모든 그룹, 모든 구성원</translation>
    </message>
    <message>
        <source>更改纸张...</source>
        <translation>용지 변경...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmDataSearch</name>
    <message>
        <source>数据搜索</source>
        <translation>데이터 검색</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>필드:</translation>
    </message>
    <message>
        <source>关键字:</source>
        <translation>검색어:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ornis::TfmFieldInfo</name>
    <message>
        <source>字段属性</source>
        <translation>필드 속성</translation>
    </message>
    <message>
        <source>字段:</source>
        <translation>필드:</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>오른쪽 정렬</translation>
    </message>
</context>
<context>
    <name>ornis::TfmFindSelect</name>
    <message>
        <source>条件搜索和选择</source>
        <translation>조건 검색 및 선택</translation>
    </message>
    <message>
        <source>关键字(包含该字的任何字串)</source>
        <translation>검색어(이 글자가 들어 있는 모든 문자열)</translation>
    </message>
    <message>
        <source>搜索范围</source>
        <translation>검색 범위</translation>
    </message>
    <message>
        <source>当前组</source>
        <translation>현재 그룹</translation>
    </message>
    <message>
        <source>全部组</source>
        <translation>모든 그룹</translation>
    </message>
    <message>
        <source>搜索结果的选择选项</source>
        <translation>검색 결과 선택 옵션</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>解除选择</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ornis::TfmFxLabelInfo</name>
    <message>
        <source>UDF 文字列属性</source>
        <translation>UDF 문자열 속성</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>初始值:</source>
        <translation>시작값:</translation>
    </message>
    <message>
        <source>增加值:</source>
        <translation>증가값:</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>水平对齐方式</source>
        <translation>가로 정렬</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>오른쪽 정렬</translation>
    </message>
    <message>
        <source>垂直对齐方式</source>
        <translation>세로 정렬</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>위쪽 정렬</translation>
    </message>
    <message>
        <source>中间对齐</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>아래쪽 정렬</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>정렬</translation>
    </message>
</context>
<context>
    <name>ornis::TfmGradRectInfo</name>
    <message>
        <source>渐变色属性</source>
        <translation>그라데이션 속성</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>始端颜色:</source>
        <translation>시작 색:</translation>
    </message>
    <message>
        <source>末端颜色:</source>
        <translation>끝 색:</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>왼쪽에서 오른쪽으로</translation>
    </message>
    <message>
        <source>从右到左</source>
        <translation>오른쪽에서 왼쪽으로</translation>
    </message>
    <message>
        <source>从上到下</source>
        <translation>위에서 아래로</translation>
    </message>
    <message>
        <source>从下到上</source>
        <translation>아래에서 위로</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>精度:</source>
        <translation>정밀도:</translation>
    </message>
    <message>
        <source>线框</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>색:</translation>
    </message>
    <message>
        <source>线宽:</source>
        <translation>선 굵기:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmGroupMerge</name>
    <message>
        <source>组管理</source>
        <translation>그룹 관리</translation>
    </message>
    <message>
        <source>将全部选定项目移动到</source>
        <translation>선택한 항목을 모두 다음으로 이동</translation>
    </message>
    <message>
        <source>移动和取消选择</source>
        <translation>이동 후 선택 해제</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmImage</name>
    <message>
        <source>图像修改</source>
        <translation>이미지 수정</translation>
    </message>
    <message>
        <source>保存到图像文件(&amp;Y)...</source>
        <translation>이미지 파일로 저장(&amp;Y)...</translation>
    </message>
    <message>
        <source>编辑退出(&amp;Z)</source>
        <translation>편집 끝내기(&amp;Z)</translation>
    </message>
    <message>
        <source>撤消(&amp;Z)</source>
        <translation>실행 취소(&amp;Z)</translation>
    </message>
    <message>
        <source>重做(&amp;Y)</source>
        <translation>다시 실행(&amp;Y)</translation>
    </message>
    <message>
        <source>实际大小(&amp;W)</source>
        <translation>실제 크기(&amp;W)</translation>
    </message>
    <message>
        <source>放大/缩小(&amp;X)...</source>
        <translation>확대/축소(&amp;X)...</translation>
    </message>
    <message>
        <source>根据窗大小进行调节(&amp;Y)</source>
        <translation>창 크기에 맞추기(&amp;Y)</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>缩小 (-30%)</source>
        <translation>축소 (-30%)</translation>
    </message>
    <message>
        <source>放大 (+30%)</source>
        <translation>확대 (+30%)</translation>
    </message>
    <message>
        <source>实际大小 (100%)</source>
        <translation>실제 크기 (100%)</translation>
    </message>
    <message>
        <source>编辑退出</source>
        <translation>편집 끝내기</translation>
    </message>
    <message>
        <source>解除选择领域(&amp;Y)</source>
        <translation>선택 영역 해제(&amp;Y)</translation>
    </message>
    <message>
        <source>文件(&amp;V)</source>
        <translation>파일(&amp;V)</translation>
    </message>
    <message>
        <source>编辑(&amp;W)</source>
        <translation>편집(&amp;W)</translation>
    </message>
    <message>
        <source>视图(&amp;X)</source>
        <translation>보기(&amp;X)</translation>
    </message>
    <message>
        <source>领域选择(&amp;Z)</source>
        <translation>영역 선택(&amp;Z)</translation>
    </message>
    <message>
        <source>框</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>图像(&amp;Y)</source>
        <translation>이미지(&amp;Y)</translation>
    </message>
    <message>
        <source>水平翻转(&amp;Horizontal Flip)</source>
        <translation>좌우 뒤집기(&amp;Horizontal Flip)</translation>
    </message>
    <message>
        <source>垂直翻转(&amp;Vertical Flip)</source>
        <translation>상하 뒤집기(&amp;Vertical Flip)</translation>
    </message>
    <message>
        <source>旋转(&amp;Rotate)</source>
        <translation>회전(&amp;Rotate)</translation>
    </message>
    <message>
        <source>&amp;90度 (顺时针)</source>
        <translation>&amp;90도 (시계 방향)</translation>
    </message>
    <message>
        <source>&amp;90度 (反时针)</source>
        <translation>&amp;90도 (시계 반대 방향)</translation>
    </message>
    <message>
        <source>&amp;180度 (顺时针)</source>
        <translation>&amp;180도 (시계 방향)</translation>
    </message>
    <message>
        <source>任意角度(&amp;A)...</source>
        <translation>임의 각도(&amp;A)...</translation>
    </message>
    <message>
        <source>切变(&amp;Shear)...</source>
        <translation>기울이기(&amp;Shear)...</translation>
    </message>
    <message>
        <source>调整大小(Resi&amp;ze)...</source>
        <translation>크기 조정(Resi&amp;ze)...</translation>
    </message>
    <message>
        <source>自动修剪(Auto &amp;Trim)...</source>
        <translation>자동 자르기(Auto &amp;Trim)...</translation>
    </message>
    <message>
        <source>裁剪到领域(&amp;C)</source>
        <translation>영역으로 자르기(&amp;C)</translation>
    </message>
    <message>
        <source>图像处理 &amp;1(Image Processing)</source>
        <translation>이미지 처리 &amp;1(Image Processing)</translation>
    </message>
    <message>
        <source>色调分离(&amp;Posterize)...</source>
        <translation>포스터화(&amp;Posterize)...</translation>
    </message>
    <message>
        <source>马赛克(&amp;Mosaic)...</source>
        <translation>모자이크(&amp;Mosaic)...</translation>
    </message>
    <message>
        <source>平均(&amp;Average)...</source>
        <translation>평균(&amp;Average)...</translation>
    </message>
    <message>
        <source>中间值(M&amp;edian)...</source>
        <translation>중간값(M&amp;edian)...</translation>
    </message>
    <message>
        <source>锐化(&amp;Sharpen)...</source>
        <translation>선명하게(&amp;Sharpen)...</translation>
    </message>
    <message>
        <source>去斑(&amp;Despeckle)</source>
        <translation>잡티 제거(&amp;Despeckle)</translation>
    </message>
    <message>
        <source>添加杂色(Add &amp;Noise)...</source>
        <translation>노이즈 추가(Add &amp;Noise)...</translation>
    </message>
    <message>
        <source>圆滑(&amp;Oilify)...</source>
        <translation>유화 효과(&amp;Oilify)...</translation>
    </message>
    <message>
        <source>空间滤镜 &amp;2(Spatial Filter)</source>
        <translation>공간 필터 &amp;2(Spatial Filter)</translation>
    </message>
    <message>
        <source>浮雕效果(&amp;Emboss)...</source>
        <translation>엠보스 효과(&amp;Emboss)...</translation>
    </message>
    <message>
        <source>渐变效果(&amp;Gradient)...</source>
        <translation>그라데이션 효과(&amp;Gradient)...</translation>
    </message>
    <message>
        <source>拉普拉斯滤镜(&amp;Laplacian)...</source>
        <translation>라플라시안 필터(&amp;Laplacian)...</translation>
    </message>
    <message>
        <source>Sobel 滤镜(&amp;Sobel)...</source>
        <translation>Sobel 필터(&amp;Sobel)...</translation>
    </message>
    <message>
        <source>Prewitt 滤镜(&amp;Prewitt)...</source>
        <translation>Prewitt 필터(&amp;Prewitt)...</translation>
    </message>
    <message>
        <source>位差(&amp;S&amp;hift and Difference)...</source>
        <translation>이동 및 차이(&amp;S&amp;hift and Difference)...</translation>
    </message>
    <message>
        <source>线段(L&amp;ine Segment)...</source>
        <translation>선분(L&amp;ine Segment)...</translation>
    </message>
    <message>
        <source>调整颜色(&amp;Z)</source>
        <translation>색 조정(&amp;Z)</translation>
    </message>
    <message>
        <source>灰度 (&amp;GrayScale)</source>
        <translation>회색조 (&amp;GrayScale)</translation>
    </message>
    <message>
        <source>颜色分辨率 (&amp;Color Resolution)...</source>
        <translation>색 해상도 (&amp;Color Resolution)...</translation>
    </message>
    <message>
        <source>亮度 (&amp;Brightness)...</source>
        <translation>밝기 (&amp;Brightness)...</translation>
    </message>
    <message>
        <source>对比度 (C&amp;ontrast)...</source>
        <translation>대비 (C&amp;ontrast)...</translation>
    </message>
    <message>
        <source>色度 (&amp;Hue)...</source>
        <translation>색조 (&amp;Hue)...</translation>
    </message>
    <message>
        <source>饱和度 (&amp;Saturation)...</source>
        <translation>채도 (&amp;Saturation)...</translation>
    </message>
    <message>
        <source>Gamma 校正 (Ga&amp;mma Correct)...</source>
        <translation>감마 보정 (Ga&amp;mma Correct)...</translation>
    </message>
    <message>
        <source>直方图(His&amp;togram)</source>
        <translation>히스토그램(His&amp;togram)</translation>
    </message>
    <message>
        <source>均化(E&amp;qualize)</source>
        <translation>평활화(E&amp;qualize)</translation>
    </message>
    <message>
        <source>对比度(&amp;Contrast)...</source>
        <translation>대비(&amp;Contrast)...</translation>
    </message>
    <message>
        <source>强度 (Intensit&amp;y)</source>
        <translation>강도 (Intensit&amp;y)</translation>
    </message>
    <message>
        <source>素描(S&amp;tretch)</source>
        <translation>늘이기(S&amp;tretch)</translation>
    </message>
    <message>
        <source>检测(&amp;Detect)...</source>
        <translation>감지(&amp;Detect)...</translation>
    </message>
    <message>
        <source>反相 (&amp;Invert)</source>
        <translation>반전 (&amp;Invert)</translation>
    </message>
    <message>
        <source>填充 (&amp;Fill)...</source>
        <translation>채우기 (&amp;Fill)...</translation>
    </message>
    <message>
        <source>曝光 (&amp;So&amp;larize)...</source>
        <translation>솔라리제이션 (&amp;So&amp;larize)...</translation>
    </message>
    <message>
        <source>切除空白</source>
        <translation>여백 잘라내기</translation>
    </message>
    <message>
        <source>警告:</source>
        <translation>경고:</translation>
    </message>
    <message>
        <source>The picture before this change could not be kept, so it cannot be undone.</source>
        <translation>이 변경 전의 그림을 보관할 수 없어 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture before the last change is no longer there; it cannot be undone.</source>
        <translation>마지막 변경 전의 그림이 더 이상 없어 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>The undone picture is no longer there; it cannot be redone.</source>
        <translation>실행 취소한 그림이 더 이상 없어 다시 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>放大/缩小</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>比率(%):</source>
        <translation>비율(%):</translation>
    </message>
    <message>
        <source>保存到图像文件</source>
        <translation>이미지 파일로 저장</translation>
    </message>
    <message>
        <source>是否要替换现有文件?</source>
        <translation>기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2.</source>
        <translation>&quot;%1&quot;에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>是否保存此设计?</source>
        <translation>이 디자인을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>现在修正中的图像是WMF文件形式.修正后，将改成JPG形式.</source>
        <translation>지금 수정 중인 이미지는 WMF 파일 형식입니다. 수정한 후에는 JPG 형식으로 바뀝니다.</translation>
    </message>
    <message>
        <source>是否适用JPG文件形式?</source>
        <translation>JPG 파일 형식을 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>没有(&amp;T)</source>
        <translation>없음(&amp;T)</translation>
    </message>
    <message>
        <source>矩形(&amp;U)</source>
        <translation>사각형(&amp;U)</translation>
    </message>
    <message>
        <source>椭圆(&amp;V)</source>
        <translation>타원(&amp;V)</translation>
    </message>
    <message>
        <source>圆角矩形(&amp;W)</source>
        <translation>둥근 사각형(&amp;W)</translation>
    </message>
    <message>
        <source>自由曲线(&amp;X)</source>
        <translation>자유 곡선(&amp;X)</translation>
    </message>
    <message>
        <source>移动框</source>
        <translation>움직이는 테두리</translation>
    </message>
    <message>
        <source>静止框</source>
        <translation>고정 테두리</translation>
    </message>
    <message>
        <source>没有框</source>
        <translation>테두리 없음</translation>
    </message>
    <message>
        <source>&apos; 文件已存在.  </source>
        <translation>&apos; 파일이 이미 있습니다.  </translation>
    </message>
</context>
<context>
    <name>ornis::TfmImageInfo</name>
    <message>
        <source>图像注册信息</source>
        <translation>이미지 등록정보</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>调整到原始大小</source>
        <translation>원래 크기로 조정</translation>
    </message>
    <message>
        <source>调整到原始比例</source>
        <translation>원래 비율로 조정</translation>
    </message>
    <message>
        <source>调整到对象区域大小</source>
        <translation>개체 영역 크기로 조정</translation>
    </message>
    <message>
        <source>更改图像...</source>
        <translation>이미지 변경...</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>컬러</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>흑백</translation>
    </message>
    <message>
        <source>画质</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>渐进 JPEG</source>
        <translation>프로그레시브 JPEG</translation>
    </message>
    <message>
        <source>缩放比例:</source>
        <translation>축소 비율:</translation>
    </message>
    <message>
        <source>像素位数:</source>
        <translation>픽셀 비트 수:</translation>
    </message>
    <message>
        <source>颜色空间:</source>
        <translation>색 공간:</translation>
    </message>
    <message>
        <source>性能:</source>
        <translation>성능:</translation>
    </message>
    <message>
        <source>渐进:</source>
        <translation>프로그레시브:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmInputData</name>
    <message>
        <source>数据管理</source>
        <translation>데이터 관리</translation>
    </message>
    <message>
        <source>成员添加</source>
        <translation>구성원 추가</translation>
    </message>
    <message>
        <source>组添加</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>全部成员选择</source>
        <translation>모든 구성원 선택</translation>
    </message>
    <message>
        <source>全部组选择</source>
        <translation>모든 그룹 선택</translation>
    </message>
    <message>
        <source>管理组</source>
        <translation>그룹 관리</translation>
    </message>
    <message>
        <source>组管理</source>
        <translation>그룹 관리</translation>
    </message>
    <message>
        <source>条件搜索和选择</source>
        <translation>조건 검색 및 선택</translation>
    </message>
    <message>
        <source>打印范围</source>
        <translation>인쇄 범위</translation>
    </message>
    <message>
        <source>数据打印</source>
        <translation>데이터 인쇄</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>解除选择</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>查找:</source>
        <translation>찾기:</translation>
    </message>
    <message>
        <source>字段固定:</source>
        <translation>필드 고정:</translation>
    </message>
    <message>
        <source>首记录</source>
        <translation>첫 레코드</translation>
    </message>
    <message>
        <source>上一记录</source>
        <translation>이전 레코드</translation>
    </message>
    <message>
        <source>下一记录</source>
        <translation>다음 레코드</translation>
    </message>
    <message>
        <source>末记录</source>
        <translation>마지막 레코드</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>当前字段: %1 / %2</source>
        <translation>현재 필드: %1 / %2</translation>
    </message>
    <message>
        <source>请先保存当前组.</source>
        <translation>먼저 현재 그룹을 저장하십시오.</translation>
    </message>
    <message>
        <source>确定要清除其所有成员吗?</source>
        <translation>모든 구성원을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>&apos;组&apos;必须至少多于一个, 因此它无法删除.</source>
        <translation>&apos;그룹&apos;은 적어도 하나는 있어야 하므로 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>确定要清除此&apos;组&apos;及其所有成员吗?</source>
        <translation>이 &apos;그룹&apos;과 모든 구성원을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>是否不加标签就退出数据输入窗口?</source>
        <translation>라벨을 추가하지 않고 데이터 입력 창을 닫으시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmLabelInfo</name>
    <message>
        <source>文字列属性</source>
        <translation>문자열 속성</translation>
    </message>
    <message>
        <source>水平对齐方式</source>
        <translation>가로 정렬</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>오른쪽 정렬</translation>
    </message>
    <message>
        <source>垂直对齐方式</source>
        <translation>세로 정렬</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>위쪽 정렬</translation>
    </message>
    <message>
        <source>中间对齐</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>아래쪽 정렬</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation>자동 정렬</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>글꼴...</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmLabelWizard</name>
    <message>
        <source>设计向导</source>
        <translation>디자인 마법사</translation>
    </message>
    <message>
        <source>样品</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>标签设计</source>
        <translation>라벨 디자인</translation>
    </message>
    <message>
        <source>缩小(-30%)</source>
        <translation>축소(-30%)</translation>
    </message>
    <message>
        <source>放大(+30%)</source>
        <translation>확대(+30%)</translation>
    </message>
    <message>
        <source>实际大小(100%)</source>
        <translation>실제 크기(100%)</translation>
    </message>
    <message>
        <source>&lt; 上一步(&amp;B)</source>
        <translation>&lt; 이전(&amp;B)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>属性(&amp;G)...</source>
        <translation>속성(&amp;G)...</translation>
    </message>
    <message>
        <source>与标签大小对齐</source>
        <translation>라벨 크기에 맞춤</translation>
    </message>
    <message>
        <source>与标签中心对齐</source>
        <translation>라벨 가운데에 맞춤</translation>
    </message>
    <message>
        <source>置前</source>
        <translation>맨 앞으로</translation>
    </message>
    <message>
        <source>置后</source>
        <translation>맨 뒤로</translation>
    </message>
    <message>
        <source>绑定组</source>
        <translation>그룹 묶기</translation>
    </message>
    <message>
        <source>释放组</source>
        <translation>그룹 해제</translation>
    </message>
    <message>
        <source>打开剪辑文件...</source>
        <translation>클립 파일 열기...</translation>
    </message>
    <message>
        <source>打开剪辑文件</source>
        <translation>클립 파일 열기</translation>
    </message>
    <message>
        <source>保存剪辑文件...</source>
        <translation>클립 파일 저장...</translation>
    </message>
    <message>
        <source>保存剪辑文件</source>
        <translation>클립 파일 저장</translation>
    </message>
    <message>
        <source>对象锁定(&amp;L)</source>
        <translation>개체 잠금(&amp;L)</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>样例设计文件不在模板文件夹中, 不能打开: %1</source>
        <translation>예제 디자인 파일이 서식 폴더에 없어서 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>找不到样例设计文件: %1</source>
        <translation>예제 디자인 파일을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>标签设计已更改.<byte value="xd"/>
是否要忽略更改的设计并应用样例?</source>
        <translation>라벨 디자인이 변경되었습니다.<byte value="xd"/>
변경된 디자인을 무시하고 예제를 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>设计文件已更改. 是否要保存它?</source>
        <translation>디자인 파일이 변경되었습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>标签设计已更改.<byte value="xd"/>
是否要忽略更改的设计并转到&apos;向导&apos;屏幕?</source>
        <translation>라벨 디자인이 변경되었습니다.<byte value="xd"/>
변경된 디자인을 무시하고 &apos;마법사&apos; 화면으로 이동하시겠습니까?</translation>
    </message>
    <message>
        <source>标签设计已更改..<byte value="xd"/>
是否要忽略更改的设计并退出?</source>
        <translation>라벨 디자인이 변경되었습니다..<byte value="xd"/>
변경된 디자인을 무시하고 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>문자열</translation>
    </message>
    <message>
        <source>UDF 文字列</source>
        <translation>UDF 문자열</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>둥근 사각형</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>원</translation>
    </message>
    <message>
        <source>渐变色</source>
        <translation>그라데이션</translation>
    </message>
    <message>
        <source>艺术字</source>
        <translation>워드아트</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>클립아트</translation>
    </message>
</context>
<context>
    <name>ornis::TfmLeadGetValue</name>
    <message>
        <source>设定初值</source>
        <translation>초기값 설정</translation>
    </message>
    <message>
        <source>调整水平大小</source>
        <translation>가로 크기 조정</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmMain</name>
    <message>
        <source>是否保存此设计?</source>
        <translation>이 디자인을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>是否保存此设计？</source>
        <translation>이 디자인을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>新建(&amp;R)...</source>
        <translation>새로 만들기(&amp;R)...</translation>
    </message>
    <message>
        <source>打开(&amp;T)...</source>
        <translation>열기(&amp;T)...</translation>
    </message>
    <message>
        <source>新建(&amp;N)...</source>
        <translation>새로 만들기(&amp;N)...</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>打开 (*.db, *.dbf, *.xls, *.csv) </source>
        <translation>열기 (*.db, *.dbf, *.xls, *.csv) </translation>
    </message>
    <message>
        <source>资料关闭(&amp;C)</source>
        <translation>데이터 닫기(&amp;C)</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>另存为文本 (Excel) 文件(&amp;X)...</source>
        <translation>텍스트 (Excel) 파일로 저장(&amp;X)...</translation>
    </message>
    <message>
        <source>当前数据(&amp;E)...</source>
        <translation>현재 데이터(&amp;E)...</translation>
    </message>
    <message>
        <source>当前数据</source>
        <translation>현재 데이터</translation>
    </message>
    <message>
        <source>首记录(&amp;F)</source>
        <translation>첫 레코드(&amp;F)</translation>
    </message>
    <message>
        <source>上一记录(&amp;P)</source>
        <translation>이전 레코드(&amp;P)</translation>
    </message>
    <message>
        <source>下一记录(&amp;N)</source>
        <translation>다음 레코드(&amp;N)</translation>
    </message>
    <message>
        <source>末记录(&amp;L)</source>
        <translation>마지막 레코드(&amp;L)</translation>
    </message>
    <message>
        <source>任意记录(&amp;S)...</source>
        <translation>레코드 찾기(&amp;S)...</translation>
    </message>
    <message>
        <source>数据结构修改(&amp;Y)...</source>
        <translation>데이터 구조 수정(&amp;Y)...</translation>
    </message>
    <message>
        <source>恢复并压缩文件(&amp;Z)...</source>
        <translation>파일 복구 및 압축(&amp;Z)...</translation>
    </message>
    <message>
        <source>恢复并压缩文件</source>
        <translation>파일 복구 및 압축</translation>
    </message>
    <message>
        <source>&apos; 无法打开文件.</source>
        <translation>&apos; 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>地址簿新建</source>
        <translation>새 주소록</translation>
    </message>
    <message>
        <source>数据文件新建</source>
        <translation>새 데이터 파일</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>与原文件同名. 请重试.</source>
        <translation>원본 파일과 이름이 같습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>地址簿打开</source>
        <translation>주소록 열기</translation>
    </message>
    <message>
        <source>数据文件打开</source>
        <translation>데이터 파일 열기</translation>
    </message>
    <message>
        <source>无法打开文件.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>全选(&amp;Z)</source>
        <translation>모두 선택(&amp;Z)</translation>
    </message>
    <message>
        <source>属性(&amp;G)...</source>
        <translation>속성(&amp;G)...</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>打开剪辑文件(&amp;K)...</source>
        <translation>클립 파일 열기(&amp;K)...</translation>
    </message>
    <message>
        <source>保存剪辑文件(&amp;L)...</source>
        <translation>클립 파일 저장(&amp;L)...</translation>
    </message>
    <message>
        <source>横向纸(&amp;M)</source>
        <translation>가로 용지(&amp;M)</translation>
    </message>
    <message>
        <source>更改纸张(&amp;S)...</source>
        <translation>용지 변경(&amp;S)...</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>인쇄 미리보기(&amp;V)</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>인쇄(&amp;P)...</translation>
    </message>
    <message>
        <source>环境选项(&amp;Y)...</source>
        <translation>환경 설정(&amp;Y)...</translation>
    </message>
    <message>
        <source>向导(&amp;W)...</source>
        <translation>마법사(&amp;W)...</translation>
    </message>
    <message>
        <source>更改剪辑库路径(&amp;Z)...</source>
        <translation>클립아트 경로 변경(&amp;Z)...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>设计文件打开</source>
        <translation>디자인 파일 열기</translation>
    </message>
    <message>
        <source>打开剪辑文件</source>
        <translation>클립 파일 열기</translation>
    </message>
    <message>
        <source>保存剪辑文件</source>
        <translation>클립 파일 저장</translation>
    </message>
    <message>
        <source>无法打开设计文件: </source>
        <translation>디자인 파일을 열 수 없습니다: </translation>
    </message>
    <message>
        <source>无法保存设计文件: </source>
        <translation>디자인 파일을 저장할 수 없습니다: </translation>
    </message>
    <message>
        <source>设计文件保存</source>
        <translation>디자인 파일 저장</translation>
    </message>
    <message>
        <source>字体(&amp;F)...</source>
        <translation>글꼴(&amp;F)...</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>左对齐(&amp;X)</source>
        <translation>왼쪽 정렬(&amp;X)</translation>
    </message>
    <message>
        <source>居中(&amp;Y)</source>
        <translation>가운데 정렬(&amp;Y)</translation>
    </message>
    <message>
        <source>右对齐(&amp;Z)</source>
        <translation>오른쪽 정렬(&amp;Z)</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>위쪽 정렬</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>아래쪽 정렬</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation>자동 정렬</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>색</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>无填充</source>
        <translation>채우기 없음</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>선 색</translation>
    </message>
    <message>
        <source>图像编辑...</source>
        <translation>이미지 편집...</translation>
    </message>
    <message>
        <source>图像保存...</source>
        <translation>이미지 저장...</translation>
    </message>
    <message>
        <source>&apos; 不是有效的字号 (1 - 255).</source>
        <translation>&apos; 은(는) 올바른 글꼴 크기(1 - 255)가 아닙니다.</translation>
    </message>
    <message>
        <source>图像保存</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>&apos; 无法保存: </source>
        <translation>&apos; 을(를) 저장할 수 없습니다: </translation>
    </message>
    <message>
        <source>水平左对齐(&amp;S)</source>
        <translation>가로 왼쪽 맞춤(&amp;S)</translation>
    </message>
    <message>
        <source>水平居中(&amp;T)</source>
        <translation>가로 가운데 맞춤(&amp;T)</translation>
    </message>
    <message>
        <source>水平右对齐(&amp;U)</source>
        <translation>가로 오른쪽 맞춤(&amp;U)</translation>
    </message>
    <message>
        <source>水平两端对齐(&amp;V)</source>
        <translation>가로 간격 균등(&amp;V)</translation>
    </message>
    <message>
        <source>垂直上对齐(&amp;W)</source>
        <translation>세로 위쪽 맞춤(&amp;W)</translation>
    </message>
    <message>
        <source>垂直居中(&amp;X)</source>
        <translation>세로 가운데 맞춤(&amp;X)</translation>
    </message>
    <message>
        <source>垂直下对齐(&amp;Y)</source>
        <translation>세로 아래쪽 맞춤(&amp;Y)</translation>
    </message>
    <message>
        <source>垂直两端对齐(&amp;Z)</source>
        <translation>세로 간격 균등(&amp;Z)</translation>
    </message>
    <message>
        <source>置前(&amp;T)</source>
        <translation>맨 앞으로(&amp;T)</translation>
    </message>
    <message>
        <source>置后(&amp;U)</source>
        <translation>맨 뒤로(&amp;U)</translation>
    </message>
    <message>
        <source>绑定组(&amp;V)</source>
        <translation>그룹 묶기(&amp;V)</translation>
    </message>
    <message>
        <source>释放组(&amp;W)</source>
        <translation>그룹 해제(&amp;W)</translation>
    </message>
    <message>
        <source>固定个体(&amp;Z)</source>
        <translation>개체 고정(&amp;Z)</translation>
    </message>
    <message>
        <source>与标签大小对齐</source>
        <translation>라벨 크기에 맞춤</translation>
    </message>
    <message>
        <source>与标签中心对齐</source>
        <translation>라벨 가운데에 맞춤</translation>
    </message>
    <message>
        <source>目录和索引</source>
        <translation>목차 및 색인</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>색인</translation>
    </message>
    <message>
        <source>关于 Pavorin Ornis Flex 6...</source>
        <translation>Pavorin Ornis Flex 6 정보...</translation>
    </message>
    <message>
        <source>关于 Qt...</source>
        <translation>Qt 정보...</translation>
    </message>
    <message>
        <source>标签编辑</source>
        <translation>라벨 편집</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>문자열</translation>
    </message>
    <message>
        <source>글상자</source>
        <translation>글상자</translation>
    </message>
    <message>
        <source>直线(&amp;R)</source>
        <translation>직선(&amp;R)</translation>
    </message>
    <message>
        <source>箭头(&amp;S)</source>
        <translation>화살표(&amp;S)</translation>
    </message>
    <message>
        <source>矩形(&amp;T)</source>
        <translation>사각형(&amp;T)</translation>
    </message>
    <message>
        <source>圆(&amp;V)</source>
        <translation>원(&amp;V)</translation>
    </message>
    <message>
        <source>条形码(&amp;P)</source>
        <translation>바코드(&amp;P)</translation>
    </message>
    <message>
        <source>字段布局(&amp;M)</source>
        <translation>필드 배치(&amp;M)</translation>
    </message>
    <message>
        <source>艺术字(&amp;X)</source>
        <translation>워드아트(&amp;X)</translation>
    </message>
    <message>
        <source>剪贴画(&amp;Y)</source>
        <translation>클립아트(&amp;Y)</translation>
    </message>
    <message>
        <source>图像(&amp;Z)</source>
        <translation>이미지(&amp;Z)</translation>
    </message>
    <message>
        <source>UDF 文字列(&amp;O)</source>
        <translation>UDF 문자열(&amp;O)</translation>
    </message>
    <message>
        <source>圆角矩形(&amp;U)</source>
        <translation>둥근 사각형(&amp;U)</translation>
    </message>
    <message>
        <source>渐变色(&amp;W)</source>
        <translation>그라데이션(&amp;W)</translation>
    </message>
    <message>
        <source>未选择 Clipart 路径.
使用前应先选择 Clipart 路径.</source>
        <translation>Clipart 경로를 선택하지 않았습니다.
사용하기 전에 먼저 Clipart 경로를 선택하십시오.</translation>
    </message>
    <message>
        <source>未选择光驱作为 Clipart 路径.
光驱路径无效或光驱中无 Pavorin 光盘.
如果要更改 Clipart 路径,请按&apos;File(文件)&apos;-&gt;&apos;Change Clipart path&apos;(更改 Clipart 路径).</source>
        <translation>Clipart 경로로 CD-ROM 드라이브를 선택하지 않았습니다.
CD-ROM 경로가 올바르지 않거나 드라이브에 Pavorin CD가 없습니다.
Clipart 경로를 바꾸려면 &apos;File(파일)&apos;-&gt;&apos;Change Clipart path&apos;(Clipart 경로 변경)를 누르십시오.</translation>
    </message>
    <message>
        <source>Clipart 路径被设置为随机位置.
随机选择的 Clipart 路径已删除或更改.
如果要更改 Clipart 路径,请按&apos;File(文件)&apos;-&gt;&apos;Change Clipart path&apos;(更改 Clipart 路径).</source>
        <translation>Clipart 경로가 임의의 위치로 설정되어 있습니다.
임의로 선택한 Clipart 경로가 삭제되었거나 변경되었습니다.
Clipart 경로를 바꾸려면 &apos;File(파일)&apos;-&gt;&apos;Change Clipart path&apos;(Clipart 경로 변경)를 누르십시오.</translation>
    </message>
    <message>
        <source>连续绘画</source>
        <translation>연속 그리기</translation>
    </message>
    <message>
        <source>常用工具栏(&amp;B)</source>
        <translation>기본 도구 모음(&amp;B)</translation>
    </message>
    <message>
        <source>字体工具栏(&amp;F)</source>
        <translation>글꼴 도구 모음(&amp;F)</translation>
    </message>
    <message>
        <source>绘图工具栏(&amp;D)</source>
        <translation>그리기 도구 모음(&amp;D)</translation>
    </message>
    <message>
        <source>状态行(&amp;S)</source>
        <translation>상태 표시줄(&amp;S)</translation>
    </message>
    <message>
        <source>标尺(&amp;R)</source>
        <translation>눈금자(&amp;R)</translation>
    </message>
    <message>
        <source>数据窗口(&amp;Y)</source>
        <translation>데이터 창(&amp;Y)</translation>
    </message>
    <message>
        <source>对象位置和对齐方式窗口</source>
        <translation>개체 위치 및 정렬 창</translation>
    </message>
    <message>
        <source>밀리미터(&amp;MM)</source>
        <translation>밀리미터(&amp;MM)</translation>
    </message>
    <message>
        <source>인치(&amp;Inch)</source>
        <translation>인치(&amp;Inch)</translation>
    </message>
    <message>
        <source>实际大小(100%)</source>
        <translation>실제 크기(100%)</translation>
    </message>
    <message>
        <source>放大(+30%)</source>
        <translation>확대(+30%)</translation>
    </message>
    <message>
        <source>缩小(-30%)</source>
        <translation>축소(-30%)</translation>
    </message>
    <message>
        <source>此文件不是 Ornis Flex 数据文件.</source>
        <translation>이 파일은 Ornis Flex 데이터 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>确定要清除其成员吗?</source>
        <translation>구성원을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>设置打印范围(&amp;R)...</source>
        <translation>인쇄 범위 설정(&amp;R)...</translation>
    </message>
    <message>
        <source>打印机设置(&amp;T)...</source>
        <translation>프린터 설정(&amp;T)...</translation>
    </message>
    <message>
        <source>调整打印机页边距(&amp;U)...</source>
        <translation>프린터 여백 조정(&amp;U)...</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>标尺单位(&amp;U)</source>
        <translation>눈금자 단위(&amp;U)</translation>
    </message>
    <message>
        <source>插入(&amp;I)</source>
        <translation>삽입(&amp;I)</translation>
    </message>
    <message>
        <source>格式(&amp;O)</source>
        <translation>서식(&amp;O)</translation>
    </message>
    <message>
        <source>对象对齐方式(&amp;X)</source>
        <translation>개체 정렬(&amp;X)</translation>
    </message>
    <message>
        <source>对齐方式(&amp;Y)</source>
        <translation>정렬(&amp;Y)</translation>
    </message>
    <message>
        <source>数据库(&amp;D)</source>
        <translation>데이터베이스(&amp;D)</translation>
    </message>
    <message>
        <source>最近打开文件(&amp;U)</source>
        <translation>최근 파일(&amp;U)</translation>
    </message>
    <message>
        <source>最近打开文件(&amp;V)</source>
        <translation>최근 파일(&amp;V)</translation>
    </message>
    <message>
        <source>图像(&amp;M)</source>
        <translation>이미지(&amp;M)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>확대/축소 비율</translation>
    </message>
    <message>
        <source>没有要打印的标签.</source>
        <translation>인쇄할 라벨이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyDB</name>
    <message>
        <source>数据结构修改</source>
        <translation>데이터 구조 수정</translation>
    </message>
    <message>
        <source>当前字段</source>
        <translation>현재 필드</translation>
    </message>
    <message>
        <source>删除字段</source>
        <translation>필드 삭제</translation>
    </message>
    <message>
        <source>修改字段...</source>
        <translation>필드 수정...</translation>
    </message>
    <message>
        <source>附加字段</source>
        <translation>필드 추가</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>要添加的字段</source>
        <translation>추가할 필드</translation>
    </message>
    <message>
        <source>取消添加的字段</source>
        <translation>추가 취소할 필드</translation>
    </message>
    <message>
        <source>要删除的字段</source>
        <translation>삭제할 필드</translation>
    </message>
    <message>
        <source>取消删除的字段</source>
        <translation>삭제 취소할 필드</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>此字段已删除. 检查&apos;要删除的字段&apos;列表.</source>
        <translation>이 필드는 이미 삭제되었습니다. &apos;삭제할 필드&apos; 목록을 확인하십시오.</translation>
    </message>
    <message>
        <source>无法修改字段.</source>
        <translation>필드를 수정할 수 없습니다.</translation>
    </message>
    <message>
        <source>是否现在就修改数据结构?<byte value="xd"/>
如果删除现有字段, 将无法恢复它.</source>
        <translation>지금 데이터 구조를 수정하시겠습니까?<byte value="xd"/>
기존 필드를 삭제하면 복구할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyFieldName</name>
    <message>
        <source>字段名修改</source>
        <translation>필드 이름 수정</translation>
    </message>
    <message>
        <source>字段名修改:</source>
        <translation>필드 이름 수정:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyList</name>
    <message>
        <source>등록</source>
        <translation>등록</translation>
    </message>
    <message>
        <source>수정</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifySheet</name>
    <message>
        <source>라벨편집</source>
        <translation>라벨편집</translation>
    </message>
    <message>
        <source>용지</source>
        <translation>용지</translation>
    </message>
    <message>
        <source>라벨</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>라벨색과 용지색이 동일</source>
        <translation>라벨색과 용지색이 동일</translation>
    </message>
    <message>
        <source>외부파일로 존재</source>
        <translation>외부파일로 존재</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>라벨구멍</source>
        <translation>라벨구멍</translation>
    </message>
    <message>
        <source>없슴</source>
        <translation>없슴</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>원</source>
        <translation>원</translation>
    </message>
    <message>
        <source>단위</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>밀리미터(MM)</source>
        <translation>밀리미터(MM)</translation>
    </message>
    <message>
        <source>인치(Inch)</source>
        <translation>인치(Inch)</translation>
    </message>
    <message>
        <source>새 제품</source>
        <translation>새 제품</translation>
    </message>
    <message>
        <source>제품 복사</source>
        <translation>제품 복사</translation>
    </message>
    <message>
        <source>제품 삭제</source>
        <translation>제품 삭제</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 (纸张: %2 %3 x %4㎜, 标签: %5 x %6㎜, 标签数量: %7개)</source>
        <translation>%1 (용지: %2 %3 x %4㎜, 라벨: %5 x %6㎜, 라벨 수: %7개)</translation>
    </message>
    <message>
        <source>그림파일 선택</source>
        <translation>그림파일 선택</translation>
    </message>
    <message>
        <source>无法保存此产品: %1</source>
        <translation>이 제품을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>保存修改时出错!!</source>
        <translation>변경 내용을 저장하는 중에 오류가 발생했습니다!!</translation>
    </message>
    <message>
        <source>现在可保存已更改的值. 是否要将其保存?</source>
        <translation>변경된 값을 지금 저장할 수 있습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source> 복사</source>
        <translation> 복사</translation>
    </message>
    <message>
        <source>새 라벨</source>
        <translation>새 라벨</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项吗?</source>
        <translation>&apos;%1&apos; 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>제품 구분</source>
        <translation>제품 구분</translation>
    </message>
    <message>
        <source>제품 유형</source>
        <translation>제품 유형</translation>
    </message>
    <message>
        <source>제품 코드</source>
        <translation>제품 코드</translation>
    </message>
    <message>
        <source>제품 설명</source>
        <translation>제품 설명</translation>
    </message>
    <message>
        <source>용지구분</source>
        <translation>용지구분</translation>
    </message>
    <message>
        <source>용지 색상</source>
        <translation>용지 색상</translation>
    </message>
    <message>
        <source>너비</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>가로 개수</source>
        <translation>가로 개수</translation>
    </message>
    <message>
        <source>세로 개수</source>
        <translation>세로 개수</translation>
    </message>
    <message>
        <source>라벨 색상</source>
        <translation>라벨 색상</translation>
    </message>
    <message>
        <source>라벨 모양</source>
        <translation>라벨 모양</translation>
    </message>
    <message>
        <source>그림파일</source>
        <translation>그림파일</translation>
    </message>
    <message>
        <source>왼쪽여백</source>
        <translation>왼쪽여백</translation>
    </message>
    <message>
        <source>오른쪽여백</source>
        <translation>오른쪽여백</translation>
    </message>
    <message>
        <source>상단여백</source>
        <translation>상단여백</translation>
    </message>
    <message>
        <source>하단여백</source>
        <translation>하단여백</translation>
    </message>
    <message>
        <source>가로간격</source>
        <translation>가로간격</translation>
    </message>
    <message>
        <source>세로간격</source>
        <translation>세로간격</translation>
    </message>
    <message>
        <source>모서리폭</source>
        <translation>모서리폭</translation>
    </message>
    <message>
        <source>모서리높이</source>
        <translation>모서리높이</translation>
    </message>
    <message>
        <source>모양:</source>
        <translation>모양:</translation>
    </message>
    <message>
        <source>왼쪽:</source>
        <translation>왼쪽:</translation>
    </message>
    <message>
        <source>상단:</source>
        <translation>상단:</translation>
    </message>
    <message>
        <source>폭:</source>
        <translation>폭:</translation>
    </message>
    <message>
        <source>높이:</source>
        <translation>높이:</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyTA110</name>
    <message>
        <source>제조회사 등록/수정/삭제</source>
        <translation>제조회사 등록/수정/삭제</translation>
    </message>
    <message>
        <source>제조 회사</source>
        <translation>제조 회사</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项及其所有数据吗?</source>
        <translation>&apos;%1&apos; 항목과 그 모든 데이터를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyTA120</name>
    <message>
        <source>제품유형 등록/수정/삭제</source>
        <translation>제품유형 등록/수정/삭제</translation>
    </message>
    <message>
        <source>제품 유형</source>
        <translation>제품 유형</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项及其所有数据吗?</source>
        <translation>&apos;%1&apos; 항목과 그 모든 데이터를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmModifyTA130</name>
    <message>
        <source>제품코드 등록/수정/삭제</source>
        <translation>제품코드 등록/수정/삭제</translation>
    </message>
    <message>
        <source>제품 코드</source>
        <translation>제품 코드</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 确定要清除项吗?</source>
        <translation>&apos;%1&apos; 항목을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPosition</name>
    <message>
        <source>水平左对齐</source>
        <translation>가로 왼쪽 맞춤</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>가로 가운데 맞춤</translation>
    </message>
    <message>
        <source>水平右对齐</source>
        <translation>가로 오른쪽 맞춤</translation>
    </message>
    <message>
        <source>水平两端对齐</source>
        <translation>가로 간격 균등</translation>
    </message>
    <message>
        <source>垂直上对齐</source>
        <translation>세로 위쪽 맞춤</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>세로 가운데 맞춤</translation>
    </message>
    <message>
        <source>垂直下对齐</source>
        <translation>세로 아래쪽 맞춤</translation>
    </message>
    <message>
        <source>垂直两端对齐</source>
        <translation>세로 간격 균등</translation>
    </message>
    <message>
        <source>对象位置和对齐方式窗口</source>
        <translation>개체 위치 및 정렬 창</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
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
        <translation>주 창에 도킹</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPreview</name>
    <message>
        <source>打印预览</source>
        <translation>인쇄 미리보기</translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>前一页</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>마지막 페이지</translation>
    </message>
    <message>
        <source>打印机设置</source>
        <translation>프린터 설정</translation>
    </message>
    <message>
        <source>切割线</source>
        <translation>재단선</translation>
    </message>
    <message>
        <source>切割线印刷</source>
        <translation>재단선 인쇄</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>PDF 文件</source>
        <translation>PDF 파일</translation>
    </message>
    <message>
        <source>页: </source>
        <translation>페이지: </translation>
    </message>
    <message>
        <source>PDF 文件(*.pdf)|*.pdf</source>
        <translation>PDF 파일(*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>未安装打印机.</source>
        <translation>설치된 프린터가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPrintDataRange</name>
    <message>
        <source>数据打印</source>
        <translation>데이터 인쇄</translation>
    </message>
    <message>
        <source>报告模板</source>
        <translation>보고서 서식</translation>
    </message>
    <message>
        <source>报告设计</source>
        <translation>보고서 디자인</translation>
    </message>
    <message>
        <source>选定的成员</source>
        <translation>선택한 구성원</translation>
    </message>
    <message>
        <source>全部组,全部成员</source>
        <translation>모든 그룹, 모든 구성원</translation>
    </message>
    <message>
        <source>当前组成员</source>
        <translation>현재 그룹 구성원</translation>
    </message>
    <message>
        <source>只预览首页</source>
        <translation>첫 페이지만 미리보기</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>열기...</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>저장...</translation>
    </message>
    <message>
        <source>导出CSV...</source>
        <translation>CSV 내보내기...</translation>
    </message>
    <message>
        <source>上次的模板</source>
        <translation>지난번 서식</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>打印范围:</source>
        <translation>인쇄 범위:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>CSV 내보내기</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>오른쪽 정렬</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <source>分隔线</source>
        <translation>구분선</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>글꼴...</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>全部字段</source>
        <translation>전체 필드</translation>
    </message>
    <message>
        <source>选择字段</source>
        <translation>선택한 필드</translation>
    </message>
    <message>
        <source>字段属性</source>
        <translation>필드 속성</translation>
    </message>
    <message>
        <source>字段 字体...</source>
        <translation>필드 글꼴...</translation>
    </message>
    <message>
        <source>字段题目</source>
        <translation>필드 제목</translation>
    </message>
    <message>
        <source>字段宽度:</source>
        <translation>필드 너비:</translation>
    </message>
    <message>
        <source>字段间隔:</source>
        <translation>필드 간격:</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>隔一行表示阴影</source>
        <translation>한 줄씩 건너 음영 표시</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>行高度:</source>
        <translation>행 높이:</translation>
    </message>
    <message>
        <source>题目:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>左边距:</source>
        <translation>왼쪽 여백:</translation>
    </message>
    <message>
        <source>上边距:</source>
        <translation>위쪽 여백:</translation>
    </message>
    <message>
        <source>下边距:</source>
        <translation>아래쪽 여백:</translation>
    </message>
    <message>
        <source>右边距:</source>
        <translation>오른쪽 여백:</translation>
    </message>
    <message>
        <source>页眉</source>
        <translation>머리글</translation>
    </message>
    <message>
        <source>打印页眉</source>
        <translation>머리글 인쇄</translation>
    </message>
    <message>
        <source>与字段题目间距离:</source>
        <translation>필드 제목과의 간격:</translation>
    </message>
    <message>
        <source>页脚</source>
        <translation>바닥글</translation>
    </message>
    <message>
        <source>打印页脚</source>
        <translation>바닥글 인쇄</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPrintProg</name>
    <message>
        <source>预览...</source>
        <translation>미리보기...</translation>
    </message>
    <message>
        <source>页码:0, 标签:0/0 作业中</source>
        <translation>페이지:0, 라벨:0/0 작업 중</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>页码: %1,  标签: %2 作业中...</source>
        <translation>페이지: %1,  라벨: %2 작업 중...</translation>
    </message>
    <message>
        <source>页码: %1,  标签: %2/%3 作业中...</source>
        <translation>페이지: %1,  라벨: %2/%3 작업 중...</translation>
    </message>
</context>
<context>
    <name>ornis::TfmPrintRange</name>
    <message>
        <source>打印范围</source>
        <translation>인쇄 범위</translation>
    </message>
    <message>
        <source>重复打印</source>
        <translation>반복 인쇄</translation>
    </message>
    <message>
        <source>标签单位</source>
        <translation>라벨 단위</translation>
    </message>
    <message>
        <source>(EA)</source>
        <translation>(개)</translation>
    </message>
    <message>
        <source>纸张单位</source>
        <translation>용지 단위</translation>
    </message>
    <message>
        <source>(纸张)</source>
        <translation>(장)</translation>
    </message>
    <message>
        <source>数据单位</source>
        <translation>데이터 단위</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>数据范围</source>
        <translation>데이터 범위</translation>
    </message>
    <message>
        <source>起始</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>数据重复</source>
        <translation>데이터 반복</translation>
    </message>
    <message>
        <source>重复计数:</source>
        <translation>반복 횟수:</translation>
    </message>
    <message>
        <source>重复样式</source>
        <translation>반복 방식</translation>
    </message>
    <message>
        <source>起始位置</source>
        <translation>시작 위치</translation>
    </message>
    <message>
        <source>行:</source>
        <translation>행:</translation>
    </message>
    <message>
        <source>行</source>
        <translation>행</translation>
    </message>
    <message>
        <source>列:</source>
        <translation>열:</translation>
    </message>
    <message>
        <source>列</source>
        <translation>열</translation>
    </message>
    <message>
        <source>只预览首页</source>
        <translation>첫 페이지만 미리보기</translation>
    </message>
    <message>
        <source>切割线印刷</source>
        <translation>재단선 인쇄</translation>
    </message>
    <message>
        <source>打印裁剪线</source>
        <translation>재단선 인쇄</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSelectProgress</name>
    <message>
        <source>数据选择</source>
        <translation>데이터 선택</translation>
    </message>
    <message>
        <source>数据取消选择</source>
        <translation>데이터 선택 해제</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSelectSheet</name>
    <message>
        <source>导入标签模板...</source>
        <translation>라벨 서식 가져오기...</translation>
    </message>
    <message>
        <source>导入标签模板</source>
        <translation>라벨 서식 가져오기</translation>
    </message>
    <message>
        <source>是否导入此文件夹中的所有模板文件?
%1</source>
        <translation>이 폴더의 서식 파일을 모두 가져오시겠습니까?
%1</translation>
    </message>
    <message>
        <source>产品选择</source>
        <translation>제품 선택</translation>
    </message>
    <message>
        <source>纸张类别</source>
        <translation>용지 분류</translation>
    </message>
    <message>
        <source>产品类型</source>
        <translation>제품 유형</translation>
    </message>
    <message>
        <source>产品代码</source>
        <translation>제품 코드</translation>
    </message>
    <message>
        <source>图像文件</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>라벨 편집</source>
        <translation>라벨 편집</translation>
    </message>
    <message>
        <source>제품유형</source>
        <translation>제품유형</translation>
    </message>
    <message>
        <source>제품코드</source>
        <translation>제품코드</translation>
    </message>
    <message>
        <source>  [横向]</source>
        <translation>  [가로]</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSelectWork</name>
    <message>
        <source>向导</source>
        <translation>마법사</translation>
    </message>
    <message>
        <source>设计向导</source>
        <translation>디자인 마법사</translation>
    </message>
    <message>
        <source>数据向导</source>
        <translation>데이터 마법사</translation>
    </message>
    <message>
        <source>启动时显示此屏幕</source>
        <translation>시작할 때 이 화면 표시</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>标签类别</source>
        <translation>라벨 분류</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>라벨 종류</translation>
    </message>
    <message>
        <source>下一步(&amp;N)</source>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>创建数据库</source>
        <translation>데이터베이스 만들기</translation>
    </message>
    <message>
        <source>打开数据文件 (*.MDB,*.DBF,*.XLS)</source>
        <translation>데이터 파일 열기 (*.MDB,*.DBF,*.XLS)</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSetFieldPos</name>
    <message>
        <source>字段属性</source>
        <translation>필드 속성</translation>
    </message>
    <message>
        <source>更改纸张...</source>
        <translation>용지 변경...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>필드</translation>
    </message>
    <message>
        <source>字段设计</source>
        <translation>필드 디자인</translation>
    </message>
    <message>
        <source>对设计文件的修改尚未保存.<byte value="xd"/>
是否先将其保存?</source>
        <translation>디자인 파일의 변경 내용이 저장되지 않았습니다.<byte value="xd"/>
먼저 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ornis::TfmSetMargin</name>
    <message>
        <source>调整打印机页边距</source>
        <translation>프린터 여백 조정</translation>
    </message>
    <message>
        <source>调整页边距(mm)</source>
        <translation>여백 조정(mm)</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>테스트 페이지 인쇄</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>打印机 1</source>
        <translation>프린터 1</translation>
    </message>
    <message>
        <source>打印机 2</source>
        <translation>프린터 2</translation>
    </message>
    <message>
        <source>说明 :</source>
        <translation>설명 :</translation>
    </message>
    <message>
        <source>调整页边距</source>
        <translation>여백 조정</translation>
    </message>
    <message>
        <source>左边距:</source>
        <translation>왼쪽 여백:</translation>
    </message>
    <message>
        <source>上边距:</source>
        <translation>위쪽 여백:</translation>
    </message>
    <message>
        <source>无法保存打印机设置: </source>
        <translation>프린터 설정을 저장할 수 없습니다: </translation>
    </message>
    <message>
        <source>测试文档已打印. 参考已打印的文档调整页边距.</source>
        <translation>테스트 문서를 인쇄했습니다. 인쇄된 문서를 보고 여백을 조정하십시오.</translation>
    </message>
    <message>
        <source>设置打印机页边距.</source>
        <translation>프린터 여백을 설정합니다.</translation>
    </message>
    <message>
        <source>在左页边和上页边各打印一条 30mm 长的线.</source>
        <translation>왼쪽과 위쪽 여백에 각각 30mm 길이의 선을 인쇄합니다.</translation>
    </message>
    <message>
        <source>用标尺测量左边距及上边距.</source>
        <translation>자로 왼쪽 여백과 위쪽 여백을 잽니다.</translation>
    </message>
    <message>
        <source>在&apos;页边距修改&apos;字段中输入差值.</source>
        <translation>&apos;여백 조정&apos; 필드에 차이 값을 입력합니다.</translation>
    </message>
    <message>
        <source>例如, 如果打印输出的实际页边距是左边距为 28mm 且上边距为 31.5mm </source>
        <translation>예를 들어, 실제로 인쇄된 여백이 왼쪽 28mm, 위쪽 31.5mm이면 </translation>
    </message>
    <message>
        <source>在左边距中插入 2,   (30.0 - 28.0 =  2.0)</source>
        <translation>왼쪽 여백에 2를 입력하고,   (30.0 - 28.0 =  2.0)</translation>
    </message>
    <message>
        <source>并在上边距中插入 -1.5.  (30.0 - 31.5 = -1.5)</source>
        <translation>위쪽 여백에 -1.5를 입력합니다.  (30.0 - 31.5 = -1.5)</translation>
    </message>
    <message>
        <source>打印测试文件, 重新确认输入内容.</source>
        <translation>테스트 페이지를 인쇄하여 입력한 값을 다시 확인합니다.</translation>
    </message>
    <message>
        <source>利用&apos;标签&apos;轮廓打印功能在 A4 纸上打印,</source>
        <translation>&apos;라벨&apos; 윤곽 인쇄 기능으로 A4 용지에 인쇄하면</translation>
    </message>
    <message>
        <source>可以节省标签纸.</source>
        <translation>라벨 용지를 아낄 수 있습니다.</translation>
    </message>
    <message>
        <source>要使用&apos;标签&apos;轮廓打印功能, 先选中&apos;打印标签轮廓&apos;, </source>
        <translation>&apos;라벨&apos; 윤곽 인쇄 기능을 사용하려면 먼저 &apos;라벨 윤곽 인쇄&apos;를 선택한 다음 </translation>
    </message>
    <message>
        <source>而后转到&apos;文件&apos;-&gt;&apos;设置打印范围&apos;对话框进行打印.</source>
        <translation>&apos;파일&apos;-&gt;&apos;인쇄 범위 설정&apos; 대화 상자에서 인쇄합니다.</translation>
    </message>
    <message>
        <source>或者按 &apos;预览&apos; 窗口上&apos;打印&apos;按钮左边的切割线印刷按钮进行打印.</source>
        <translation>또는 &apos;미리보기&apos; 창에서 &apos;인쇄&apos; 단추 왼쪽의 재단선 인쇄 단추를 눌러 인쇄합니다.</translation>
    </message>
    <message>
        <source>Print1, Print2 : 通过对 2 个单独的打印机进行优化,</source>
        <translation>Print1, Print2 : 두 대의 프린터에 각각 맞춰 두면</translation>
    </message>
    <message>
        <source>可以避免每次都要更改设定值的繁琐工作，可根据需要选择其中一个.</source>
        <translation>매번 설정 값을 바꾸는 번거로움 없이 필요에 따라 하나를 골라 쓸 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ornis::TfmShapeInfo</name>
    <message>
        <source>实心</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>水平线</source>
        <translation>가로선</translation>
    </message>
    <message>
        <source>垂直线</source>
        <translation>세로선</translation>
    </message>
    <message>
        <source>右斜线</source>
        <translation>오른쪽 빗금</translation>
    </message>
    <message>
        <source>左斜线</source>
        <translation>왼쪽 빗금</translation>
    </message>
    <message>
        <source>十字线</source>
        <translation>십자선</translation>
    </message>
    <message>
        <source>斜十字线</source>
        <translation>빗금 십자선</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>파선</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>일점 쇄선</translation>
    </message>
    <message>
        <source>双点划线</source>
        <translation>이점 쇄선</translation>
    </message>
    <message>
        <source>无</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>实心箭头</source>
        <translation>채운 화살표</translation>
    </message>
    <message>
        <source>圆点</source>
        <translation>원형 점</translation>
    </message>
    <message>
        <source>图形属性</source>
        <translation>도형 속성</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>색:</translation>
    </message>
    <message>
        <source>图案:</source>
        <translation>무늬:</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>선</translation>
    </message>
    <message>
        <source>采用填充色</source>
        <translation>채우기 색 사용</translation>
    </message>
    <message>
        <source>线色:</source>
        <translation>선 색:</translation>
    </message>
    <message>
        <source>线型:</source>
        <translation>선 종류:</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>颜色/线条</source>
        <translation>색/선</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>둥근 사각형</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>始端样式:</source>
        <translation>시작 모양:</translation>
    </message>
    <message>
        <source>始端大小:</source>
        <translation>시작 크기:</translation>
    </message>
    <message>
        <source>末端样式:</source>
        <translation>끝 모양:</translation>
    </message>
    <message>
        <source>末端大小:</source>
        <translation>끝 크기:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmWordArtInfo</name>
    <message>
        <source>艺术字属性</source>
        <translation>워드아트 속성</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>圆(CD标签)</source>
        <translation>원(CD 라벨)</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>글꼴...</translation>
    </message>
    <message>
        <source>样式:</source>
        <translation>스타일:</translation>
    </message>
    <message>
        <source>角度:</source>
        <translation>각도:</translation>
    </message>
    <message>
        <source>顺时针(CW)</source>
        <translation>시계 방향(CW)</translation>
    </message>
    <message>
        <source>逆时针(CCW)</source>
        <translation>시계 반대 방향(CCW)</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>引导</source>
        <translation>안내선</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>색:</translation>
    </message>
    <message>
        <source>距离:</source>
        <translation>거리:</translation>
    </message>
    <message>
        <source>3D 阴影</source>
        <translation>3D 그림자</translation>
    </message>
    <message>
        <source>精度:</source>
        <translation>정밀도:</translation>
    </message>
    <message>
        <source>左</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>中</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>右</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmZipBarCode</name>
    <message>
        <source>우편번호 바코드 등록정보</source>
        <translation>우편번호 바코드 등록정보</translation>
    </message>
    <message>
        <source>직접입력</source>
        <translation>직접입력</translation>
    </message>
    <message>
        <source>필드연결</source>
        <translation>필드연결</translation>
    </message>
    <message>
        <source>내용:</source>
        <translation>내용:</translation>
    </message>
    <message>
        <source>필드:</source>
        <translation>필드:</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>배경화면 투명</source>
        <translation>배경화면 투명</translation>
    </message>
    <message>
        <source>배경색:</source>
        <translation>배경색:</translation>
    </message>
    <message>
        <source>바코드 색:</source>
        <translation>바코드 색:</translation>
    </message>
    <message>
        <source>색</source>
        <translation>색</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ornis::TfmZipCode</name>
    <message>
        <source>검색구분:</source>
        <translation>검색구분:</translation>
    </message>
    <message>
        <source>우편번호</source>
        <translation>우편번호</translation>
    </message>
    <message>
        <source>주소[동]</source>
        <translation>주소[동]</translation>
    </message>
    <message>
        <source>우편번호:</source>
        <translation>우편번호:</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>클립보드로 복사</source>
        <translation>클립보드로 복사</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>우편번호 검색</source>
        <translation>우편번호 검색</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>예시</translation>
    </message>
    <message>
        <source>읍/면/동:</source>
        <translation>읍/면/동:</translation>
    </message>
    <message>
        <source>설치된 우편번호 자료가 없습니다.</source>
        <translation>설치된 우편번호 자료가 없습니다.</translation>
    </message>
    <message>
        <source>처음 %1건만 표시합니다. 검색어를 더 입력하십시오.</source>
        <translation>처음 %1건만 표시합니다. 검색어를 더 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>ornis::ZipCodeModel</name>
    <message>
        <source>우편번호</source>
        <translation>우편번호</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>주소</translation>
    </message>
</context>
</TS>
