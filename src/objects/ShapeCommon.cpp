/*
 * Helpers shared by the line and shape objects: finding the surface's shape dialogs, setting up a
 * painter, running the shape dialog, and placing the page object. EditShapeProperties copies in
 * the common values, lets the caller's fill add its own page, and on OK applies take before
 * setting the common values back.
 */
#include "objects/ShapeCommon.h"

#include "objects/ObjectDialogs.h"
#include "objects/ShapeGeometry.h"
#include "objects/Surface.h"

namespace ornis {

TShapeDialogs* ShapeDialogsOf(const TDZSurface* surface) {
  // Null when there is no surface, or when the surface's dialogs do not implement TShapeDialogs.
  return surface ? dynamic_cast<TShapeDialogs*>(surface->ObjectDialogs()) : nullptr;
}

void BeginShapePaint(QPainter& painter, const TDZGraphic& object) {
  painter.save();
  // Painting is limited to the label region; without a surface no clip is added.
  if (object.Surface()) painter.setClipRegion(object.Surface()->LabelRegion(), Qt::IntersectClip);
  painter.setPen(ShapeQPen(object.Pen()));
  painter.setBrush(ToQBrush(object.Brush()));
}

void EditShapeProperties(TDZGraphic& object, const QString& title,
                         const std::function<void(TShapeDialogValues&)>& fill,
                         const std::function<void(const TShapeDialogValues&)>& take) {
  TShapeDialogs* dialogs = ShapeDialogsOf(object.Surface());
  if (!dialogs) return;
  TShapeDialogValues v;
  v.Brush = object.Brush();
  v.Pen = object.Pen();
  v.PenWidth = object.PenWidthMM();
  v.MatchBrushColor = object.MatchBrushColor();
  fill(v);
  if (!dialogs->EditShape(title, v)) return;
  // take runs first, so the object's own fields are already set when the common setters repaint.
  take(v);
  object.SetMatchBrushColor(v.MatchBrushColor);
  object.SetPenWidthMM(v.PenWidth);
  object.SetPen(v.Pen);  // the pixel width follows the millimetres
  object.SetBrush(v.Brush);
  // Surface is not null here, because the dialogs were found through it.
  object.Surface()->SetModified(true);
}

PrintClips ShapePrintClips(const TDZGraphic& object, Extended left, Extended top, Extended clipX,
                           Extended clipY) {
  return object.Surface() ? BuildPrintClips(*object.Surface(), left, top, clipX, clipY) : PrintClips{};
}

PageBox ShapePageBox(const TDZGraphic& object, Extended left, Extended top) {
  PageBox box;
  box.Left = left + object.LeftMM();
  box.Top = top + object.TopMM();
  // Example: left 10, LeftMM 5, WidthMM 20 gives Left 15 and Right 35.
  box.Right = left + object.LeftMM() + object.WidthMM();
  box.Bottom = top + object.TopMM() + object.HeightMM();
  return box;
}

}  // namespace ornis
