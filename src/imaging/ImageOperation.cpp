/*
 * Builds one table of the editor's operations in menu order, each with its caption and its
 * parameter definitions, and answers every lookup from it: code to operation, caption, parameter
 * list, defaults and clamping. Table() builds the table on first use and it lives for the rest of
 * the program, so the pointers Row returns stay valid. Parameter values are positional. Non-colour
 * parameters fill TOpParams::values in table order, and a colour parameter uses the single colour
 * field instead. DefaultParams, ClampParams and every reader of p[i] depend on that same skipping
 * rule. CheckEditorSize holds the size limits that the geometry operations check before they
 * allocate.
 */
#include "imaging/ImageOperation.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

namespace ornis {

namespace {

// The texts of this file, translated under the context "ImageOperation".
struct TTexts {
  Q_DECLARE_TR_FUNCTIONS(ImageOperation)
};

// The caption is kept as the untranslated source text and passed through tr() each time
// ImageOpCaption runs. Parameter captions, by contrast, are translated once, when the table is
// built.
struct TOpRow {
  TImageOp op;
  const char* caption;
  std::vector<TParamDef> params;
};

// Builds a number parameter with range lo..hi, default def and the small and large steps. Its
// caption is translated now, so it keeps the language that was active when Table() was first
// called.
TParamDef Number(const char* caption, int lo, int hi, int def, int small = 1, int large = 10) {
  return TParamDef{TTexts::tr(caption), TParamKind::Number, lo, hi, def, small, large, {}};
}
TParamDef Choice(const char* caption, std::initializer_list<const char*> names, int def = 0) {
  // The range comes from the number of names: four names give 0..3. Each shown name is translated
  // like the caption.
  TParamDef d{TTexts::tr(caption), TParamKind::Choice, 0, static_cast<int>(names.size()) - 1, def, 1, 1, {}};
  for (const char* n : names) d.choices << TTexts::tr(n);
  return d;
}
TParamDef Flag(const char* caption, int def) { return TParamDef{TTexts::tr(caption), TParamKind::Flag, 0, 1, def, 1, 1, {}}; }
// A colour parameter has the range 0..0 and takes no slot in values; its value lives in
// TOpParams::colour.
TParamDef Colour(const char* caption) { return TParamDef{TTexts::tr(caption), TParamKind::Colour, 0, 0, 0, 1, 1, {}}; }

// The one table of operations and their parameter ranges. Angles are in
// hundredths of a degree; strengths from -1000 to 1000 are per mille. Its
// texts are translated under the context "ImageOperation".
struct TOpTable {
  Q_DECLARE_TR_FUNCTIONS(ImageOperation)

 public:
  static std::vector<TOpRow> Make();
};

const std::vector<TOpRow>& Table() {
  // A function-local static, so the table is built exactly once, and C++11 makes that first
  // initialisation thread-safe.
  static const std::vector<TOpRow> rows = TOpTable::Make();
  return rows;
}

// The push order is the menu order that AllImageOps reports. Within a row, the parameter order
// fixes the slots ApplyImageOperation reads. For RotateAny, p[0] is the angle, p[1] is the resize
// flag and the background goes in p.colour.
std::vector<TOpRow> TOpTable::Make() {
  std::vector<TOpRow> r;
  r.push_back({TImageOp::FlipHorizontal, QT_TR_NOOP("水平翻转"), {}});
  r.push_back({TImageOp::FlipVertical, QT_TR_NOOP("垂直翻转"), {}});
  r.push_back({TImageOp::Rotate90, QT_TR_NOOP("90度 (顺时针)"), {}});
  r.push_back({TImageOp::Rotate270, QT_TR_NOOP("90度 (反时针)"), {}});
  r.push_back({TImageOp::Rotate180, QT_TR_NOOP("180度 (顺时针)"), {}});
  r.push_back({TImageOp::RotateAny,
               QT_TR_NOOP("任意角度"),
               {Number(QT_TR_NOOP("角度 (1/100 度):"), -36000, 36000, 0, 100, 1000),
                Flag(QT_TR_NOOP("调整画布大小"), 1), Colour(QT_TR_NOOP("背景色:"))}});
  r.push_back({TImageOp::Shear,
               QT_TR_NOOP("切变"),
               {Number(QT_TR_NOOP("角度 (1/100 度):"), -4500, 4500, 0, 100, 1000),
                Choice(QT_TR_NOOP("方向:"), {QT_TR_NOOP("水平"), QT_TR_NOOP("垂直")}), Colour(QT_TR_NOOP("背景色:"))}});
  r.push_back({TImageOp::Resize,
               QT_TR_NOOP("调整大小"),
               {Number(QT_TR_NOOP("宽度:"), 1, kEditorMaxSide, 1, 1, 100),
                Number(QT_TR_NOOP("高度:"), 1, kEditorMaxSide, 1, 1, 100)}});
  r.push_back({TImageOp::AutoTrim, QT_TR_NOOP("自动修剪"), {Number(QT_TR_NOOP("警告:"), 0, 255, 0, 1, 10)}});
  r.push_back({TImageOp::Posterize, QT_TR_NOOP("色调分离"), {Number(QT_TR_NOOP("级数:"), 2, 64, 8, 1, 8)}});
  r.push_back({TImageOp::Mosaic, QT_TR_NOOP("马赛克"), {Number(QT_TR_NOOP("大小:"), 2, 64, 8, 1, 8)}});
  r.push_back({TImageOp::Average, QT_TR_NOOP("平均"), {Number(QT_TR_NOOP("大小:"), 2, 15, 3, 1, 2)}});
  r.push_back({TImageOp::Median, QT_TR_NOOP("中间值"), {Number(QT_TR_NOOP("大小:"), 2, 15, 3, 1, 2)}});
  r.push_back({TImageOp::Sharpen, QT_TR_NOOP("锐化"), {Number(QT_TR_NOOP("强度:"), -1000, 1000, 500, 10, 100)}});
  r.push_back({TImageOp::Despeckle, QT_TR_NOOP("去斑"), {}});
  r.push_back(
      {TImageOp::AddNoise,
       QT_TR_NOOP("添加杂色"),
       {Number(QT_TR_NOOP("范围:"), 0, 1000, 200, 10, 100),
        Choice(QT_TR_NOOP("通道:"), {QT_TR_NOOP("全部"), QT_TR_NOOP("红"), QT_TR_NOOP("绿"), QT_TR_NOOP("蓝")})}});
  r.push_back({TImageOp::Oilify, QT_TR_NOOP("圆滑"), {Number(QT_TR_NOOP("大小:"), 2, 15, 3, 1, 2)}});
  r.push_back({TImageOp::Emboss,
               QT_TR_NOOP("浮雕效果"),
               {Choice(QT_TR_NOOP("方向:"),
                       {QT_TR_NOOP("北"), QT_TR_NOOP("东北"), QT_TR_NOOP("东"), QT_TR_NOOP("东南"), QT_TR_NOOP("南"),
                        QT_TR_NOOP("西南"), QT_TR_NOOP("西"), QT_TR_NOOP("西北")},
                       2),
                Number(QT_TR_NOOP("深度:"), 0, 1000, 500, 10, 100)}});
  r.push_back(
      {TImageOp::GradientFilter,
       QT_TR_NOOP("渐变效果"),
       {Choice(QT_TR_NOOP("滤镜:"), {QT_TR_NOOP("北"), QT_TR_NOOP("东北"), QT_TR_NOOP("东"), QT_TR_NOOP("东南"),
                                     QT_TR_NOOP("南"), QT_TR_NOOP("西南"), QT_TR_NOOP("西"), QT_TR_NOOP("西北")})}});
  r.push_back({TImageOp::LaplacianFilter,
               QT_TR_NOOP("拉普拉斯滤镜"),
               {Choice(QT_TR_NOOP("滤镜:"), {QT_TR_NOOP("滤镜 1"), QT_TR_NOOP("滤镜 2"), QT_TR_NOOP("滤镜 3"),
                                             QT_TR_NOOP("对角线"), QT_TR_NOOP("水平"), QT_TR_NOOP("垂直")})}});
  r.push_back({TImageOp::SobelFilter,
               QT_TR_NOOP("Sobel 滤镜"),
               {Choice(QT_TR_NOOP("滤镜:"), {QT_TR_NOOP("水平"), QT_TR_NOOP("垂直")})}});
  r.push_back({TImageOp::PrewittFilter,
               QT_TR_NOOP("Prewitt 滤镜"),
               {Choice(QT_TR_NOOP("滤镜:"), {QT_TR_NOOP("水平"), QT_TR_NOOP("垂直")})}});
  r.push_back({TImageOp::ShiftDifferenceFilter,
               QT_TR_NOOP("位差"),
               {Choice(QT_TR_NOOP("滤镜:"), {QT_TR_NOOP("对角线"), QT_TR_NOOP("水平"), QT_TR_NOOP("垂直")})}});
  r.push_back({TImageOp::LineSegmentFilter,
               QT_TR_NOOP("线段"),
               {Choice(QT_TR_NOOP("滤镜:"),
                       {QT_TR_NOOP("水平"), QT_TR_NOOP("垂直"), QT_TR_NOOP("左对角线"), QT_TR_NOOP("右对角线")})}});
  r.push_back({TImageOp::GrayScale, QT_TR_NOOP("灰度"), {}});
  // The first choice is an index 0..3 that ApplyImageOperation maps to 1, 4, 8 or 24 bits. Its
  // default of 3 keeps 24 bits.
  r.push_back({TImageOp::ColorResolution,
               QT_TR_NOOP("颜色分辨率"),
               {Choice(QT_TR_NOOP("每像素位数:"),
                       {QT_TR_NOOP("1 位"), QT_TR_NOOP("4 位"), QT_TR_NOOP("8 位"), QT_TR_NOOP("24 位")}, 3),
                Choice(QT_TR_NOOP("调色板:"), {QT_TR_NOOP("优化"), QT_TR_NOOP("固定"), QT_TR_NOOP("灰度")}),
                Choice(QT_TR_NOOP("抖动:"), {QT_TR_NOOP("没有"), "Floyd-Steinberg", QT_TR_NOOP("有序")})}});
  r.push_back({TImageOp::Brightness, QT_TR_NOOP("亮度"), {Number(QT_TR_NOOP("亮度:"), -1000, 1000, 0, 10, 100)}});
  r.push_back({TImageOp::Contrast, QT_TR_NOOP("对比度"), {Number(QT_TR_NOOP("对比度:"), -1000, 1000, 0, 10, 100)}});
  r.push_back({TImageOp::Hue, QT_TR_NOOP("色度"), {Number(QT_TR_NOOP("角度 (度):"), -360, 360, 0, 1, 30)}});
  r.push_back({TImageOp::Saturation, QT_TR_NOOP("饱和度"), {Number(QT_TR_NOOP("饱和度:"), -1000, 1000, 0, 10, 100)}});
  r.push_back({TImageOp::GammaCorrect, QT_TR_NOOP("Gamma 校正"), {Number("Gamma (1/100):", 1, 500, 100, 1, 10)}});
  r.push_back({TImageOp::HistoEqualize, QT_TR_NOOP("均化"), {}});
  r.push_back(
      {TImageOp::HistoContrast, QT_TR_NOOP("对比度"), {Number(QT_TR_NOOP("对比度:"), -1000, 1000, 0, 10, 100)}});
  r.push_back({TImageOp::StretchIntensity, QT_TR_NOOP("素描"), {}});
  r.push_back({TImageOp::IntensityDetect,
               QT_TR_NOOP("检测"),
               {Number(QT_TR_NOOP("下限:"), 0, 255, 128, 1, 16), Number(QT_TR_NOOP("上限:"), 0, 255, 255, 1, 16)}});
  r.push_back({TImageOp::Invert, QT_TR_NOOP("反相"), {}});
  r.push_back({TImageOp::Fill, QT_TR_NOOP("填充"), {Colour(QT_TR_NOOP("颜色:"))}});
  r.push_back({TImageOp::Solarize, QT_TR_NOOP("曝光"), {Number(QT_TR_NOOP("阈值:"), 0, 255, 128, 1, 16)}});
  r.push_back({TImageOp::CropToRegion, QT_TR_NOOP("裁剪到领域"), {}});
  return r;
}

const TOpRow* Row(TImageOp op) {
  // A linear search over the table; any operation without a row, None included, gives nullptr.
  for (const TOpRow& r : Table())
    if (r.op == op) return &r;
  return nullptr;
}

}  // namespace

TImageOp ImageOpFromCode(int code) {
  // CropToRegion has a table row but is refused here, so code 3010 yields None. Any other code
  // without a row also yields None.
  if (code == static_cast<int>(TImageOp::CropToRegion)) return TImageOp::None;  // not a menu tag
  const TOpRow* r = Row(static_cast<TImageOp>(code));
  return r ? r->op : TImageOp::None;
}

const std::vector<TImageOp>& AllImageOps() {
  // Collected once from the table, so the list also holds CropToRegion even though ImageOpFromCode
  // never returns it.
  static const std::vector<TImageOp> ops = [] {
    std::vector<TImageOp> v;
    for (const TOpRow& r : Table()) v.push_back(r.op);
    return v;
  }();
  return ops;
}

QString ImageOpCaption(TImageOp op) {
  const TOpRow* r = Row(op);
  // An empty string for an operation without a row.
  return r ? TTexts::tr(r->caption) : QString();
}

// Rotate180 and the flips keep the size and are absent here. Quarter turns swap the sides, and
// RotateAny, Shear, Resize, AutoTrim and CropToRegion produce new dimensions.
bool ChangesSize(TImageOp op) {
  switch (op) {
    case TImageOp::Rotate90:
    case TImageOp::Rotate270:
    case TImageOp::RotateAny:
    case TImageOp::Shear:
    case TImageOp::Resize:
    case TImageOp::AutoTrim:
    case TImageOp::CropToRegion: return true;
    default: return false;
  }
}

bool IsSlowOp(TImageOp op, int kernel) {
  // The kernel only matters for Oilify: Median is slow at any size, and Oilify is slow only above
  // 2.
  return op == TImageOp::Median || (op == TImageOp::Oilify && kernel > 2);
}

const std::vector<TParamDef>& ImageOpParams(TImageOp op) {
  // A static empty vector, so the returned reference stays valid even for an operation without a
  // row.
  static const std::vector<TParamDef> none;
  const TOpRow* r = Row(op);
  return r ? r->params : none;
}

bool HasParams(TImageOp op) { return !ImageOpParams(op).empty(); }

// Slots past the operation's parameters stay 0, and colour keeps its default of opaque white.
// RotateAny, for example, gives values {0, 1, 0, 0}.
TOpParams DefaultParams(TImageOp op) {
  TOpParams p;
  int slot = 0;
  for (const TParamDef& d : ImageOpParams(op)) {
    if (d.kind == TParamKind::Colour) continue;
    p.values[static_cast<size_t>(slot++)] = d.defaultValue;
  }
  return p;
}

// Only the operation's own slots are clamped, each to its table range, which keeps later indexing
// such as bits[p[0]] within bounds. std::clamp needs minimum ≤ maximum, and every Number and
// Choice row in the table satisfies that.
TOpParams ClampParams(TImageOp op, const TOpParams& params) {
  TOpParams p = params;
  int slot = 0;
  for (const TParamDef& d : ImageOpParams(op)) {
    if (d.kind == TParamKind::Colour) continue;
    auto& v = p.values[static_cast<size_t>(slot++)];
    v = std::clamp(v, d.minimum, d.maximum);
  }
  // Only the alpha byte is forced: 0x00112233 becomes 0xFF112233, and the colour channels are
  // untouched.
  p.colour |= 0xFF000000u;  // colours are opaque
  return p;
}

// The sides are long long so that width * height cannot overflow for any int input. Zero or
// negative sides fail first. 16384 x 16384 passes the per-side check but fails the total, because
// 268,435,456 is more than 40 million.
void CheckEditorSize(long long width, long long height) {
  if (width < 1 || height < 1)
    throw ImageOpError(TTexts::tr("The result would have no pixels."));
  if (width > kEditorMaxSide || height > kEditorMaxSide || width * height > kEditorMaxPixels)
    throw ImageOpError(TTexts::tr("The result would be %1 x %2 pixels; a picture may have at most %3 pixels on a side "
                          "and %4 pixels in all.")
                           .arg(width)
                           .arg(height)
                           .arg(kEditorMaxSide)
                           .arg(kEditorMaxPixels));
}

}  // namespace ornis
