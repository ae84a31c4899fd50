/*
 * TDZRect paints, prints, hit-tests and edits rectangles, with rounded corners when either radius
 * is non-zero. The radii are kept in millimetres. CornerPixels turns them into the pixel corner
 * ellipse, twice each radius, used for painting and hit tests, and PrintTo passes the doubled
 * millimetres so page and screen match. Editing goes through the shared shape dialog, whose corner
 * page reads the radii and writes them back.
 */
#include "objects/Rect.h"

#include <QCoreApplication>

#include "objects/ShapeCommon.h"
#include "objects/ShapeGeometry.h"
#include "print/TdzPreview.h"

namespace ornis {

namespace {

// A rectangle over box (right and bottom exclusive) whose corner ellipse is
// corner; square corners when either side of it is 0.
void DrawRoundRect(QPainter& painter, const QRect& box, QSize corner) {
  const QRect r = StrokeRect(box);
  // drawRoundedRect takes radii, so the ellipse size is halved: a 20 x 10 pixel corner gives radii
  // 10 and 5.
  if (corner.width() <= 0 || corner.height() <= 0)
    painter.drawRect(r);
  else
    painter.drawRoundedRect(r, corner.width() / 2.0, corner.height() / 2.0, Qt::AbsoluteSize);
}

}  // namespace

TDZRect::TDZRect(TDZSurface* surface) : TDZGraphic(surface) {
  SetObjectType(otRect);
  SetKindCaption(KindCaptionOf(otRect));
  TBrush b = Brush();
  // A new rectangle starts with a clear brush, so only its outline is painted and its inside does
  // not count as a hit.
  b.Style = bsClear;
  SetBrush(b);
}

std::unique_ptr<TDZRect> TDZRect::CreateRoundRect(TDZSurface* surface) {
  auto rect = std::make_unique<TDZRect>(surface);
  // Both radii are 2 mm, so CornerPixels gives an ellipse of twice the pixel size of 2 mm on each
  // side.
  rect->SetRoundWidth(2);
  rect->SetRoundHeight(2);
  return rect;
}

QSize TDZRect::CornerPixels() const { return QSize(2 * Px(roundWidth_), 2 * Px(roundHeight_)); }

QString TDZRect::DialogTitle() const {
  // The rounded-rectangle title needs both radii above 0; otherwise the title comes from the kind
  // caption.
  if (roundWidth_ > 0 && roundHeight_ > 0) return QCoreApplication::translate("ObjectType", "圆角矩形 属性");
  return KindCaption() + QCoreApplication::translate("ObjectType", " 属性");
}

bool TDZRect::HitTest(int x, int y) const {
  const QSize c = CornerPixels();
  // The inside counts as a hit only when the brush is not clear.
  return OutlineHit(GetBoundsRect(), c.width(), c.height(), false, Brush().Style != bsClear, x, y);
}

bool TDZRect::Edit(int mode) {
  // Only mode 2 opens the dialog; every other mode returns true and changes nothing.
  if (mode != 2) return true;
  EditShapeProperties(
      *this, DialogTitle(),
      [this](TShapeDialogValues& v) {
        v.CornersEnabled = true;
        v.RoundWidth = roundWidth_;
        v.RoundHeight = roundHeight_;
      },
      [this](const TShapeDialogValues& v) {
        roundWidth_ = v.RoundWidth;
        roundHeight_ = v.RoundHeight;
      });
  return true;
}

void TDZRect::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  TDZGraphic::PrintTo(preview, left, top, clipX, clipY);
  const PrintClips clips = ShapePrintClips(*this, left, top, clipX, clipY);
  const PageBox b = ShapePageBox(*this, left, top);
  TdzCanvas& canvas = preview.Canvas();
  if (!HasRoundCorners())
    canvas.Rectangle(ucMillimetres, b.Left, b.Top, b.Right, b.Bottom, clips.Outer, clips.Inner);
  else  // the page object takes the corner ellipse: twice the radii, as painted
    canvas.RoundRect(ucMillimetres, b.Left, b.Top, b.Right, b.Bottom, 2 * roundWidth_, 2 * roundHeight_,
                     clips.Outer, clips.Inner);
}

bool TDZRect::InRect(const QRect& rect, bool partial) const {
  // Full containment and square corners use the base test; only partial selection of a rounded
  // rectangle tests the rounded region.
  if (!partial || !HasRoundCorners()) return TDZGraphic::InRect(rect, partial);
  const EdgeBox e = EdgeBox::Of(GetBoundsRect());
  const RoundRegion region{e.Left, e.Top, e.Right + 1, e.Bottom + 1, Px(roundWidth_), Px(roundHeight_)};
  return region.Meets(rect);
}

void TDZRect::Paint(QPainter& painter) const {
  // The box is inset by the pen width, and a pen that leaves no room paints nothing.
  const QRect box = InsetBox(GetBoundsRect(), Pen().Width);
  if (box.width() <= 0 || box.height() <= 0) return;
  BeginShapePaint(painter, *this);
  DrawRoundRect(painter, box, HasRoundCorners() ? CornerPixels() : QSize());
  // Pairs with the save made in BeginShapePaint.
  painter.restore();
}

void TDZRect::PaintFeedback(QPainter& painter, const QRect& rect) const {
  // normalized() gives a positive size when the drag runs up or to the left; the caller's painter
  // state is used as it is.
  DrawRoundRect(painter, rect.normalized(), HasRoundCorners() ? CornerPixels() : QSize());
}

}  // namespace ornis
