#include "print/PageStyle.h"

#include "core/Rounding.h"

namespace ornis {

int DevicePenWidth(std::uint8_t penStyle, Extended penWidthMM, int dpi) {
  if (penStyle != psSolid) return 1;
  const int w = RoundHalfEven(dpi * penWidthMM / 25.4L);
  return w <= 0 ? 1 : w;
}

QPen ToQPen(const TdzPen& pen, int deviceWidth) {
  QPen p(ToQColor(pen.Color));
  p.setStyle(pen.Style <= psInsideFrame ? ToQtPenStyle(static_cast<TPenStyle>(pen.Style)) : Qt::SolidLine);
  p.setWidth(deviceWidth < 1 ? 1 : deviceWidth);
  // Wide pens end and join round, as the platform's geometric pens do.
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

QBrush ToQBrush(const TdzBrush& brush) {
  // Unknown styles draw nothing, as a hollow brush.
  const Qt::BrushStyle style =
      brush.Style <= bsDiagCross ? ToQtBrushStyle(static_cast<TBrushStyle>(brush.Style)) : Qt::NoBrush;
  return QBrush(ToQColor(brush.Color), style);
}

QFont ToQFont(const TdzFont& font, int dpi) {
  QFont f = ToQFont(TFont{font.Name, font.Size, font.Color, font.Style}, font.Size, dpi);
  // Text is laid out as the device's own text output would: no kerning, so
  // that widths measured at one resolution scale to another.
  f.setKerning(false);
  return f;
}

}  // namespace ornis
