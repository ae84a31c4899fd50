#include "print/PageStyle.h"

#include "core/Fonts.h"
#include "core/Rounding.h"

namespace ornis {

int DevicePenWidth(std::uint8_t penStyle, Extended penWidthMM, int dpi) {
  if (penStyle != psSolid) return 1;
  const int w = RoundHalfEven(dpi * penWidthMM / 25.4L);
  return w <= 0 ? 1 : w;
}

Qt::PenStyle ToQtPenStyle(std::uint8_t penStyle) {
  switch (penStyle) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

QPen ToQPen(const TdzPen& pen, int deviceWidth) {
  QPen p(ToQColor(pen.Color));
  p.setStyle(ToQtPenStyle(pen.Style));
  p.setWidth(deviceWidth < 1 ? 1 : deviceWidth);
  // Wide pens end and join round, as the platform's geometric pens do.
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

QBrush ToQBrush(const TdzBrush& brush) {
  const QColor c = ToQColor(brush.Color);
  switch (brush.Style) {
    case bsSolid: return QBrush(c, Qt::SolidPattern);
    case bsHorizontal: return QBrush(c, Qt::HorPattern);
    case bsVertical: return QBrush(c, Qt::VerPattern);
    case bsFDiagonal: return QBrush(c, Qt::FDiagPattern);
    case bsBDiagonal: return QBrush(c, Qt::BDiagPattern);
    case bsCross: return QBrush(c, Qt::CrossPattern);
    case bsDiagCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(Qt::NoBrush);
  }
}

QFont ToQFont(const TdzFont& font, int dpi) {
  QFont f = MakeFont(font.Name, 0, font.Style);
  const int px = MulDiv(font.Size, dpi, 72);
  f.setPixelSize(px > 0 ? px : 1);
  // Text is laid out as the device's own text output would: no kerning, so
  // that widths measured at one resolution scale to another.
  f.setKerning(false);
  return f;
}

}  // namespace ornis
