/*
 * Draws, hit-tests and records an ellipse inscribed in the object's bounds. Screen painting insets
 * the box by the pen width. Rubber-band selection that accepts a partial touch tests the ellipse
 * region rather than the box. Printing first sets the base canvas state, then records an ellipse
 * in page millimetres with the label's clip descriptors.
 */
#include "objects/Ellipse.h"

#include <QCoreApplication>

#include "objects/ShapeCommon.h"
#include "objects/ShapeGeometry.h"
#include "print/TdzPreview.h"

namespace ornis {

TDZEllipse::TDZEllipse(TDZSurface* surface) : TDZGraphic(surface) {
  SetObjectType(otEllipse);
  SetKindCaption(KindCaptionOf(otEllipse));
  // A new ellipse starts with a clear brush, which HitTest passes on to OutlineHit as not filled.
  TBrush b = Brush();
  b.Style = bsClear;
  SetBrush(b);
}

bool TDZEllipse::HitTest(int x, int y) const {
  return OutlineHit(GetBoundsRect(), 0, 0, true, Brush().Style != bsClear, x, y);
}

bool TDZEllipse::Edit(int mode) {
  // Only mode 2 opens the shared shape dialog, and the empty callbacks add no ellipse-specific
  // fields.
  if (mode != 2) return true;
  EditShapeProperties(*this, KindCaption() + QCoreApplication::translate("ObjectType", " 属性"), [](TShapeDialogValues&) {},
                      [](const TShapeDialogValues&) {});
  return true;
}

void TDZEllipse::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  TDZGraphic::PrintTo(preview, left, top, clipX, clipY);
  const PrintClips clips = ShapePrintClips(*this, left, top, clipX, clipY);
  const PageBox b = ShapePageBox(*this, left, top);
  preview.Canvas().Ellipse(ucMillimetres, b.Left, b.Top, b.Right, b.Bottom, clips.Outer, clips.Inner);
}

bool TDZEllipse::InRect(const QRect& rect, bool partial) const {
  if (!partial) return TDZGraphic::InRect(rect, partial);
  const EdgeBox e = EdgeBox::Of(GetBoundsRect());
  // The +1 on right and bottom matches the one-pixel widening the base InRect applies.
  return RoundRegion::Ellipse(e.Left, e.Top, e.Right + 1, e.Bottom + 1).Meets(rect);
}

void TDZEllipse::Paint(QPainter& painter) const {
  const QRect box = InsetBox(GetBoundsRect(), Pen().Width);
  // When the inset leaves no area, nothing is painted.
  if (box.width() <= 0 || box.height() <= 0) return;
  BeginShapePaint(painter, *this);
  painter.drawEllipse(StrokeRect(box));
  painter.restore();
}

void TDZEllipse::PaintFeedback(QPainter& painter, const QRect& rect) const {
  // Normalising lets a drag in any direction still draw an ellipse of positive size.
  painter.drawEllipse(StrokeRect(rect.normalized()));
}

}  // namespace ornis
