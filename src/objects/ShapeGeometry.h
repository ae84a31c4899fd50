#pragma once
// Pixel geometry shared by the line and shape objects: the inset box that
// keeps a wide pen inside the control, the screen pen, and exact
// rounded-rectangle and elliptic regions for hit tests and rubber bands.
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>

#include "core/PenBrush.h"

namespace ornis {

// The box a shape is drawn into: from (h, h) to (h + W - pw + e, h + H - pw + e)
// inside bounds (right and bottom exclusive), h = pw div 2, e = 1 when
// pw > 0. The result is in the coordinates of bounds.
QRect InsetBox(const QRect& bounds, int pw);

// The outline a one-pixel pen draws over a box's pixels: Qt strokes
// x..x+width, the shapes cover left..right-1.
inline QRect StrokeRect(const QRect& box) { return box.adjusted(0, 0, -1, -1); }

// The pen shapes and lines are drawn with on screen: the object's colour and
// style; a solid pen is pw pixels wide (at least 1), any other style 1 pixel,
// as on the printed page; ends and joins round.
QPen ShapeQPen(const TPen& pen);

// A rounded-rectangle region: the pixels of [left, right) x [top, bottom)
// whose centres lie inside the rectangle with corner ellipses of cornerW x
// cornerH pixels (square corners when either is 0 or less; the corner is
// held to the box). An ellipse is the region whose corner ellipse is the
// whole box. An empty box holds no pixel.
struct RoundRegion {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int CornerW = 0, CornerH = 0;

  static RoundRegion Ellipse(int left, int top, int right, int bottom) {
    return {left, top, right, bottom, right - left, bottom - top};
  }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int x, int y) const;
  // True when any pixel of the rectangle (normalised) lies in the region.
  bool Meets(const QRect& rect) const;
};

// The box of a rectangle given as GDI-style corners (right and bottom
// exclusive), taken from a QRect whose width and height may be negative.
struct EdgeBox {
  int Left, Top, Right, Bottom;
  static EdgeBox Of(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }
};

// The hit test of rectangles and ellipses, 4 pixels either side of the
// outline: the region from (left - 4, top - 4) to (right + 4, bottom + 4) of
// bounds with the given corner ellipse (an ellipse: elliptic regions), and
// unless filled minus the same region from (left + 4, top + 4) to
// (right - 4, bottom - 4), so that only the outline is hit.
bool OutlineHit(const QRect& bounds, int cornerW, int cornerH, bool ellipse, bool filled, int x, int y);

// The distance from p to the segment's infinite line; for a segment of one
// point, the distance to that point.
double DistanceToLine(QPointF p, QPointF a, QPointF b);

}  // namespace ornis
