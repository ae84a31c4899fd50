/*
 * Implements the gradient rectangle. Each setter repaints only on a real change. The dialog edit
 * copies colours, direction, band count, frame and pen back into the object. Painting fills the
 * pen-inset box with colour bands and may frame it. Printing sets the base canvas state and
 * records a gradient rectangle in page millimetres; the brush starts solid.
 */
#include "objects/GradRect.h"

#include <QCoreApplication>

#include "objects/ShapeCommon.h"
#include "objects/ShapeGeometry.h"
#include "print/TdzPreview.h"

namespace ornis {

TDZGradRect::TDZGradRect(TDZSurface* surface) : TDZGraphic(surface) {
  SetObjectType(otGradRect);
  SetKindCaption(KindCaptionOf(otGradRect));
  TBrush b = Brush();
  b.Style = bsSolid;
  SetBrush(b);
}

void TDZGradRect::SetStartColor(TColor c) {
  if (c == startColor_) return;
  startColor_ = c;
  Invalidate();
}

void TDZGradRect::SetEndColor(TColor c) {
  if (c == endColor_) return;
  endColor_ = c;
  Invalidate();
}

void TDZGradRect::SetDirection(TGradDirection d) {
  if (d == direction_) return;
  direction_ = d;
  Invalidate();
}

void TDZGradRect::SetPrecision(int bands) {
  if (bands == precision_) return;
  precision_ = bands;
  Invalidate();
}

void TDZGradRect::SetShowFrame(bool v) {
  if (v == showFrame_) return;
  showFrame_ = v;
  Invalidate();
}

bool TDZGradRect::Edit(int mode) {
  if (mode != 2) return true;
  TShapeDialogs* dialogs = ShapeDialogsOf(Surface());
  // Without dialogs, and on Cancel below, the edit still reports true and changes nothing.
  if (!dialogs) return true;
  TGradientDialogValues v;
  v.StartColor = startColor_;
  v.EndColor = endColor_;
  v.Direction = direction_;
  v.Precision = precision_;
  v.ShowFrame = showFrame_;
  v.FrameColor = Pen().Color;
  v.PenWidth = PenWidthMM();
  if (!dialogs->EditGradient(KindCaption() + QCoreApplication::translate("ObjectType", " 属性"), v)) return true;
  SetStartColor(v.StartColor);
  SetEndColor(v.EndColor);
  // A direction outside the known range is ignored and the current one kept; the other values are
  // stored as given.
  if (v.Direction >= gdLeftToRight && v.Direction <= gdBottomToTop)
    SetDirection(static_cast<TGradDirection>(v.Direction));
  SetPrecision(v.Precision);
  SetShowFrame(v.ShowFrame);
  // SetPenWidthMM also recomputes the bounds and the pen's pixel width.
  SetPenWidthMM(v.PenWidth);
  SetPenColor(v.FrameColor);
  MarkModified();
  Invalidate();
  return true;
}

void TDZGradRect::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  TDZGraphic::PrintTo(preview, left, top, clipX, clipY);
  GradientSpec g;
  g.StartColor = startColor_;
  g.EndColor = endColor_;
  g.Direction = direction_;
  // The band count is passed straight from the stored precision, default 100.
  g.Bands = precision_;
  g.Border = showFrame_;
  const PrintClips clips = ShapePrintClips(*this, left, top, clipX, clipY);
  const PageBox b = ShapePageBox(*this, left, top);
  preview.Canvas().GradRect(ucMillimetres, b.Left, b.Top, b.Right, b.Bottom, g, clips.Outer, clips.Inner);
}

void TDZGradRect::Paint(QPainter& painter) const {
  const QRect box = InsetBox(GetBoundsRect(), Pen().Width);
  BeginShapePaint(painter, *this);
  FillGradient(painter, box, startColor_, endColor_, precision_, direction_);
  // The brush is cleared before the frame so the rectangle does not paint over the gradient; an
  // empty box gets no frame.
  if (showFrame_ && box.width() > 0 && box.height() > 0) {
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(StrokeRect(box));
  }
  painter.restore();
}

}  // namespace ornis
