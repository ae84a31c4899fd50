/*
 * Turns an object's clip descriptors into a device-pixel path and installs it on the painter.
 * ClipShapePath converts one descriptor, ObjectClipPath combines the outer shape (or the whole
 * page) with the inner hole, and ApplyObjectClip sets the result or removes clipping.
 */
#include "print/PageClip.h"

#include "print/PageObjects.h"
#include "print/TdzValue.h"

namespace ornis {

QPainterPath ClipShapePath(const ClipDescriptor& clip, int dpi, QPoint offset) {
  const int l = DeviceLengthMM(clip.Left, dpi) - offset.x();
  const int t = DeviceLengthMM(clip.Top, dpi) - offset.y();
  const int r = DeviceLengthMM(clip.Right, dpi) - offset.x();
  const int b = DeviceLengthMM(clip.Bottom, dpi) - offset.y();
  // normalized() keeps the box valid when a descriptor's right lies left of its left or its bottom
  // lies above its top.
  const QRectF box = QRectF(QPointF(l, t), QPointF(r, b)).normalized();
  QPainterPath path;
  if (clip.Kind == 1) {
    path.addEllipse(box);
  } else {
    const int rx = DeviceLengthMM(clip.RoundWidth, dpi);
    const int ry = DeviceLengthMM(clip.RoundHeight, dpi);
    // A zero corner in either direction gives square corners.
    if (rx > 0 && ry > 0)
      path.addRoundedRect(box, rx, ry, Qt::AbsoluteSize);
    else
      path.addRect(box);
  }
  return path;
}

std::optional<QPainterPath> ObjectClipPath(const ClipDescriptor& outer, const ClipDescriptor& inner,
                                           bool outerOn, bool innerOn, int dpi, QPoint offset,
                                           const QRect& devicePage) {
  if (outer.Kind == 2) return std::nullopt;
  QPainterPath region;
  if (outerOn) {
    region = ClipShapePath(outer, dpi, offset);
  } else {
    // The whole device page, whatever its size and resolution.
    region.addRect(QRectF(devicePage));
  }
  // Subtracting leaves the hole open, so nothing is drawn inside it.
  if (innerOn && inner.Kind != 2) region = region.subtracted(ClipShapePath(inner, dpi, offset));
  return region;
}

void ApplyObjectClip(QPainter& painter, const TdzBaseObject& object, bool outerOn, bool innerOn, int dpi,
                     QPoint offset, const QRect& devicePage) {
  const std::optional<QPainterPath> path =
      ObjectClipPath(object.OuterClip, object.InnerClip, outerOn, innerOn, dpi, offset, devicePage);
  if (!path) {
    painter.setClipping(false);
    return;
  }
  // ReplaceClip drops the earlier object's clip rather than intersecting with it.
  painter.setClipPath(*path, Qt::ReplaceClip);
}

}  // namespace ornis
