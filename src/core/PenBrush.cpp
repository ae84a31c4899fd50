/*
 * Maps the design file's pen, brush and font records onto Qt's painting objects.
 */
#include "core/PenBrush.h"

#include "core/Rounding.h"

namespace ornis {

Qt::PenStyle ToQtPenStyle(TPenStyle style) {
  switch (style) {
    case psSolid: return Qt::SolidLine;
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    // Inside-frame is drawn as a plain solid line. Style bytes outside the enum fall back to solid
    // after the switch.
    case psInsideFrame: return Qt::SolidLine;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style) {
  switch (style) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

QPen ToQPen(const TPen& pen) {
  QPen p(ToQColor(pen.Color));
  p.setStyle(ToQtPenStyle(pen.Style));
  // Width is taken as device pixels, as stored, and corners are mitred.
  p.setWidth(pen.Width);
  p.setJoinStyle(Qt::MiterJoin);
  return p;
}

QBrush ToQBrush(const TBrush& brush) { return QBrush(ToQColor(brush.Color), ToQtBrushStyle(brush.Style)); }

QFont ToQFont(const TFont& font, int points, int ppi) {
  QFont f(font.Name);
  // font.Size is not read here; the caller passes points. 10 points at 96 ppi give MulDiv(10, 96,
  // 72) = 13 pixels. The floor of 1 covers zero points and MulDiv's -1.
  f.setPixelSize(std::max(1, MulDiv(points, ppi, 72)));
  f.setBold(font.Style & fsBold);
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  f.setStrikeOut(font.Style & fsStrikeOut);
  return f;
}

}  // namespace ornis
