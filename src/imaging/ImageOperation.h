#pragma once
// The image editor's operations: their codes (the tags of the main window's
// image menu entries), their parameters with one table of bounded ranges,
// and the error an operation raises when it cannot run.
#include <QRgb>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

namespace ornis {

enum class TImageOp : int {
  None = 0,
  FlipHorizontal = 1010,
  FlipVertical = 1020,
  Rotate90 = 1031,   // clockwise
  Rotate270 = 1032,  // 90 degrees counter-clockwise
  Rotate180 = 1033,
  RotateAny = 1034,
  Shear = 1040,
  Resize = 1050,
  AutoTrim = 1060,
  Posterize = 1071,
  Mosaic = 1072,
  Average = 1073,
  Median = 1074,
  Sharpen = 1075,
  Despeckle = 1076,
  AddNoise = 1077,
  Oilify = 1078,
  Emboss = 1081,
  GradientFilter = 1082,
  LaplacianFilter = 1083,
  SobelFilter = 1084,
  PrewittFilter = 1085,
  ShiftDifferenceFilter = 1086,
  LineSegmentFilter = 1087,
  GrayScale = 2020,
  ColorResolution = 2030,
  Brightness = 2040,
  Contrast = 2050,
  Hue = 2060,
  Saturation = 2070,
  GammaCorrect = 2080,
  HistoEqualize = 2091,
  HistoContrast = 2092,
  StretchIntensity = 2101,
  IntensityDetect = 2102,
  Invert = 2110,
  Fill = 2120,
  Solarize = 2130,
  CropToRegion = 3010,  // the editor's own: the region's bounding rectangle becomes the image
};

// The operation of a starting-operation code; None for any other code.
TImageOp ImageOpFromCode(int code);
// Every operation the editor offers, in menu order.
const std::vector<TImageOp>& AllImageOps();
// The operation's name as its menu entry shows it, without accelerators.
QString ImageOpCaption(TImageOp op);
// Operations that change the picture's size (their result is not put back
// through a region's mask but pasted at the region's place).
bool ChangesSize(TImageOp op);
// Operations that run long on large pictures and report progress.
bool IsSlowOp(TImageOp op, int kernel);

enum class TParamKind { Number, Choice, Colour, Flag };

// One parameter of an operation and its bounds.
struct TParamDef {
  QString caption;
  TParamKind kind = TParamKind::Number;
  int minimum = 0;
  int maximum = 0;
  int defaultValue = 0;
  int smallStep = 1;
  int largeStep = 10;
  QStringList choices;  // Choice: the shown names, values 0..n-1
};

// The values of an operation's parameters, in the order of its table row.
// A colour parameter keeps its value in colour (one per operation).
struct TOpParams {
  std::array<int, 4> values{};
  QRgb colour = 0xFFFFFFFF;
  int operator[](int i) const { return values[static_cast<size_t>(i)]; }
};

// The parameters of an operation (empty when it takes none). Colour
// parameters take no slot in values.
const std::vector<TParamDef>& ImageOpParams(TImageOp op);
bool HasParams(TImageOp op);
// The defaults of the table.
TOpParams DefaultParams(TImageOp op);
// Every value brought into its range.
TOpParams ClampParams(TImageOp op, const TOpParams& params);

// Progress of a long operation, 0..100.
using TProgress = std::function<void(int percent)>;

// An operation that cannot run (its result would break the picture limits,
// or there is nothing to work on). The text is shown to the user.
class ImageOpError : public std::runtime_error {
 public:
  explicit ImageOpError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// The picture limits of the editor: 16384 pixels per side, 40 million in all.
inline constexpr int kEditorMaxSide = 16384;
inline constexpr long long kEditorMaxPixels = 40LL * 1000 * 1000;
// Throws ImageOpError when a result of width x height breaks the limits.
void CheckEditorSize(long long width, long long height);

}  // namespace ornis
