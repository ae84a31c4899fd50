#include "imaging/ImageOperation.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

namespace ornis {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ImageOperation", text); }

struct TOpRow {
  TImageOp op;
  const char* caption;
  std::vector<TParamDef> params;
};

TParamDef Number(const char* caption, int lo, int hi, int def, int small = 1, int large = 10) {
  return TParamDef{Tr(caption), TParamKind::Number, lo, hi, def, small, large, {}};
}
TParamDef Choice(const char* caption, std::initializer_list<const char*> names, int def = 0) {
  TParamDef d{Tr(caption), TParamKind::Choice, 0, static_cast<int>(names.size()) - 1, def, 1, 1, {}};
  for (const char* n : names) d.choices << Tr(n);
  return d;
}
TParamDef Flag(const char* caption, int def) { return TParamDef{Tr(caption), TParamKind::Flag, 0, 1, def, 1, 1, {}}; }
TParamDef Colour(const char* caption) { return TParamDef{Tr(caption), TParamKind::Colour, 0, 0, 0, 1, 1, {}}; }

// The one table of operations and their parameter ranges. Angles are in
// hundredths of a degree; strengths from -1000 to 1000 are per mille.
const std::vector<TOpRow>& Table() {
  static const std::vector<TOpRow> rows = [] {
    std::vector<TOpRow> r;
    r.push_back({TImageOp::FlipHorizontal, "水平翻转", {}});
    r.push_back({TImageOp::FlipVertical, "垂直翻转", {}});
    r.push_back({TImageOp::Rotate90, "90度 (顺时针)", {}});
    r.push_back({TImageOp::Rotate270, "90度 (反时针)", {}});
    r.push_back({TImageOp::Rotate180, "180度 (顺时针)", {}});
    r.push_back({TImageOp::RotateAny, "任意角度",
                 {Number("角度 (1/100 度):", -36000, 36000, 0, 100, 1000), Flag("调整画布大小", 1), Colour("背景色:")}});
    r.push_back({TImageOp::Shear, "切变",
                 {Number("角度 (1/100 度):", -4500, 4500, 0, 100, 1000), Choice("方向:", {"水平", "垂直"}),
                  Colour("背景色:")}});
    r.push_back({TImageOp::Resize, "调整大小",
                 {Number("宽度:", 1, kEditorMaxSide, 1, 1, 100), Number("高度:", 1, kEditorMaxSide, 1, 1, 100)}});
    r.push_back({TImageOp::AutoTrim, "自动修剪", {Number("警告:", 0, 255, 0, 1, 10)}});
    r.push_back({TImageOp::Posterize, "色调分离", {Number("级数:", 2, 64, 8, 1, 8)}});
    r.push_back({TImageOp::Mosaic, "马赛克", {Number("大小:", 2, 64, 8, 1, 8)}});
    r.push_back({TImageOp::Average, "平均", {Number("大小:", 2, 15, 3, 1, 2)}});
    r.push_back({TImageOp::Median, "中间值", {Number("大小:", 2, 15, 3, 1, 2)}});
    r.push_back({TImageOp::Sharpen, "锐化", {Number("强度:", -1000, 1000, 500, 10, 100)}});
    r.push_back({TImageOp::Despeckle, "去斑", {}});
    r.push_back({TImageOp::AddNoise, "添加杂色",
                 {Number("范围:", 0, 1000, 200, 10, 100), Choice("通道:", {"全部", "红", "绿", "蓝"})}});
    r.push_back({TImageOp::Oilify, "圆滑", {Number("大小:", 2, 15, 3, 1, 2)}});
    r.push_back({TImageOp::Emboss, "浮雕效果",
                 {Choice("方向:", {"北", "东北", "东", "东南", "南", "西南", "西", "西北"}, 2),
                  Number("深度:", 0, 1000, 500, 10, 100)}});
    r.push_back({TImageOp::GradientFilter, "渐变效果",
                 {Choice("滤镜:", {"北", "东北", "东", "东南", "南", "西南", "西", "西北"})}});
    r.push_back({TImageOp::LaplacianFilter, "拉普拉斯滤镜", {Choice("滤镜:", {"滤镜 1", "滤镜 2", "滤镜 3", "对角线", "水平", "垂直"})}});
    r.push_back({TImageOp::SobelFilter, "Sobel 滤镜", {Choice("滤镜:", {"水平", "垂直"})}});
    r.push_back({TImageOp::PrewittFilter, "Prewitt 滤镜", {Choice("滤镜:", {"水平", "垂直"})}});
    r.push_back({TImageOp::ShiftDifferenceFilter, "位差", {Choice("滤镜:", {"对角线", "水平", "垂直"})}});
    r.push_back({TImageOp::LineSegmentFilter, "线段", {Choice("滤镜:", {"水平", "垂直", "左对角线", "右对角线"})}});
    r.push_back({TImageOp::GrayScale, "灰度", {}});
    r.push_back({TImageOp::ColorResolution, "颜色分辨率",
                 {Choice("每像素位数:", {"1 位", "4 位", "8 位", "24 位"}, 3), Choice("调色板:", {"优化", "固定", "灰度"}),
                  Choice("抖动:", {"没有", "Floyd-Steinberg", "有序"})}});
    r.push_back({TImageOp::Brightness, "亮度", {Number("亮度:", -1000, 1000, 0, 10, 100)}});
    r.push_back({TImageOp::Contrast, "对比度", {Number("对比度:", -1000, 1000, 0, 10, 100)}});
    r.push_back({TImageOp::Hue, "色度", {Number("角度 (度):", -360, 360, 0, 1, 30)}});
    r.push_back({TImageOp::Saturation, "饱和度", {Number("饱和度:", -1000, 1000, 0, 10, 100)}});
    r.push_back({TImageOp::GammaCorrect, "Gamma 校正", {Number("Gamma (1/100):", 1, 500, 100, 1, 10)}});
    r.push_back({TImageOp::HistoEqualize, "均化", {}});
    r.push_back({TImageOp::HistoContrast, "对比度", {Number("对比度:", -1000, 1000, 0, 10, 100)}});
    r.push_back({TImageOp::StretchIntensity, "素描", {}});
    r.push_back({TImageOp::IntensityDetect, "检测",
                 {Number("下限:", 0, 255, 128, 1, 16), Number("上限:", 0, 255, 255, 1, 16)}});
    r.push_back({TImageOp::Invert, "反相", {}});
    r.push_back({TImageOp::Fill, "填充", {Colour("颜色:")}});
    r.push_back({TImageOp::Solarize, "曝光", {Number("阈值:", 0, 255, 128, 1, 16)}});
    r.push_back({TImageOp::CropToRegion, "裁剪到领域", {}});
    return r;
  }();
  return rows;
}

const TOpRow* Row(TImageOp op) {
  for (const TOpRow& r : Table())
    if (r.op == op) return &r;
  return nullptr;
}

}  // namespace

TImageOp ImageOpFromCode(int code) {
  if (code == static_cast<int>(TImageOp::CropToRegion)) return TImageOp::None;  // not a menu tag
  const TOpRow* r = Row(static_cast<TImageOp>(code));
  return r ? r->op : TImageOp::None;
}

const std::vector<TImageOp>& AllImageOps() {
  static const std::vector<TImageOp> ops = [] {
    std::vector<TImageOp> v;
    for (const TOpRow& r : Table()) v.push_back(r.op);
    return v;
  }();
  return ops;
}

QString ImageOpCaption(TImageOp op) {
  const TOpRow* r = Row(op);
  return r ? Tr(r->caption) : QString();
}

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
  return op == TImageOp::Median || (op == TImageOp::Oilify && kernel > 2);
}

const std::vector<TParamDef>& ImageOpParams(TImageOp op) {
  static const std::vector<TParamDef> none;
  const TOpRow* r = Row(op);
  return r ? r->params : none;
}

bool HasParams(TImageOp op) { return !ImageOpParams(op).empty(); }

TOpParams DefaultParams(TImageOp op) {
  TOpParams p;
  int slot = 0;
  for (const TParamDef& d : ImageOpParams(op)) {
    if (d.kind == TParamKind::Colour) continue;
    p.values[static_cast<size_t>(slot++)] = d.defaultValue;
  }
  return p;
}

TOpParams ClampParams(TImageOp op, const TOpParams& params) {
  TOpParams p = params;
  int slot = 0;
  for (const TParamDef& d : ImageOpParams(op)) {
    if (d.kind == TParamKind::Colour) continue;
    auto& v = p.values[static_cast<size_t>(slot++)];
    v = std::clamp(v, d.minimum, d.maximum);
  }
  p.colour |= 0xFF000000u;  // colours are opaque
  return p;
}

void CheckEditorSize(long long width, long long height) {
  if (width < 1 || height < 1)
    throw ImageOpError(Tr("The result would have no pixels."));
  if (width > kEditorMaxSide || height > kEditorMaxSide || width * height > kEditorMaxPixels)
    throw ImageOpError(Tr("The result would be %1 x %2 pixels; a picture may have at most %3 pixels on a side "
                          "and %4 pixels in all.")
                           .arg(width)
                           .arg(height)
                           .arg(kEditorMaxSide)
                           .arg(kEditorMaxPixels));
}

}  // namespace ornis
