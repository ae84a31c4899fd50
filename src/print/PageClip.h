#pragma once
// The clipping rule that keeps a page object on its label: the outer
// descriptor is the label's shape, the inner one its hole.
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <optional>

#include "print/ClipDescriptor.h"

namespace ornis {

class TdzBaseObject;

// A descriptor's shape in device pixels: coordinates R(mm * dpi / 25.4) -
// offset, a rounded rectangle (kind 0, corner radii R(dpi * radius / 25.4))
// or an ellipse (kind 1).
QPainterPath ClipShapePath(const ClipDescriptor& clip, int dpi, QPoint offset);

// The clip of one object, or nothing when it is drawn unclipped:
// 1. outer kind 2: no clipping at all;
// 2. outer option on: the outer shape; off: the whole device page;
// 3. inner option on and inner kind not 2: the hole is cut out.
// devicePage is the paper in device coordinates (its top-left is -offset).
std::optional<QPainterPath> ObjectClipPath(const ClipDescriptor& outer, const ClipDescriptor& inner,
                                           bool outerOn, bool innerOn, int dpi, QPoint offset,
                                           const QRect& devicePage);

// Sets the painter's clip for the object (or removes all clipping).
void ApplyObjectClip(QPainter& painter, const TdzBaseObject& object, bool outerOn, bool innerOn, int dpi,
                     QPoint offset, const QRect& devicePage);

}  // namespace ornis
