/*
 * Pixel geometry for the line and shape objects. InsetBox and ShapeQPen set up drawing, while
 * RoundRegion tests single pixels against a rounded or elliptic box. OutlineHit builds two such
 * regions from an EdgeBox, 4 pixels outside and 4 pixels inside the bounds, and tests the point
 * against both. Meets reuses Contains to test rectangles for rubber bands.
 */
#include "objects/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace ornis {

// Example: pw = 5 gives h = 2 and e = 1, so the box starts 2 pixels in and is 4 pixels narrower
// and shorter. pw = 0 returns bounds unchanged.
QRect InsetBox(const QRect& bounds, int pw) {
  const int h = pw / 2;
  const int e = pw > 0 ? 1 : 0;
  return QRect(bounds.x() + h, bounds.y() + h, bounds.width() - pw + e, bounds.height() - pw + e);
}

QPen ShapeQPen(const TPen& pen) {
  QPen p = ToQPen(pen);
  // Any style other than solid is drawn 1 pixel wide, whatever pen.Width holds.
  if (pen.Style != psSolid)
    p.setWidth(1);
  else
    p.setWidth(std::max(1, pen.Width));
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

bool RoundRegion::Contains(int x, int y) const {
  if (IsEmpty() || x < Left || x >= Right || y < Top || y >= Bottom) return false;
  // The corner is held to the box, so an ellipse's corner equals the whole box.
  const int cw = std::min(CornerW, Right - Left);
  const int ch = std::min(CornerH, Bottom - Top);
  if (cw <= 0 || ch <= 0) return true;
  const double rx = cw / 2.0, ry = ch / 2.0;
  const double px = x + 0.5, py = y + 0.5;
  // dx and dy are how far the pixel centre lies past the corner ellipse's centre, and are zero
  // along the straight middle bands. Example: box 0..10 with corner 4 gives rx = 2; pixel (0, 0)
  // has centre 0.5, so dx = dy = 1.5, and 0.5625 + 0.5625 > 1 puts it outside.
  const double dx = std::max({0.0, Left + rx - px, px - (Right - rx)});
  const double dy = std::max({0.0, Top + ry - py, py - (Bottom - ry)});
  return (dx / rx) * (dx / rx) + (dy / ry) * (dy / ry) <= 1.0;
}

bool RoundRegion::Meets(const QRect& rect) const {
  const QRect r = rect.normalized();
  // l, t, rr and b bound the overlap, right and bottom exclusive.
  const int l = std::max(Left, r.x()), t = std::max(Top, r.y());
  const int rr = std::min(Right, r.x() + r.width()), b = std::min(Bottom, r.y() + r.height());
  if (l >= rr || t >= b) return false;
  // The region is symmetric and shrinks monotonically away from its centre
  // on each axis independently, so the pixel of the overlap nearest the
  // centre on each axis is the one to try.
  auto nearest = [](double centre, int from, int to, int k) {
    // floor(centre - 0.5) is the pixel whose centre is at or before the region's centre, and k = 1
    // tries the next pixel. For Left 0 and Right 10, cx is 5 and the candidates are 4 and 5. The
    // clamp keeps each candidate inside the overlap.
    const int c = static_cast<int>(std::floor(centre - 0.5)) + k;
    return std::clamp(c, from, to - 1);
  };
  const double cx = (Left + Right) / 2.0, cy = (Top + Bottom) / 2.0;
  // Two candidates per axis give four pixels to test.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      if (Contains(nearest(cx, l, rr, i), nearest(cy, t, b, j))) return true;
  return false;
}

bool OutlineHit(const QRect& bounds, int cornerW, int cornerH, bool ellipse, bool filled, int x, int y) {
  const EdgeBox e = EdgeBox::Of(bounds);
  auto region = [&](int grow) {
    const int l = e.Left - grow, t = e.Top - grow, r = e.Right + grow, b = e.Bottom + grow;
    return ellipse ? RoundRegion::Ellipse(l, t, r, b) : RoundRegion{l, t, r, b, cornerW, cornerH};
  };
  // If the shrunk box is empty, its Contains is false, so every pixel of the grown region hits.
  if (!region(4).Contains(x, y)) return false;
  return filled || !region(-4).Contains(x, y);
}

double DistanceToLine(QPointF p, QPointF a, QPointF b) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double length = std::hypot(dx, dy);
  if (length == 0) return std::hypot(p.x() - a.x(), p.y() - a.y());
  // The cross product divided by the segment length gives the perpendicular distance.
  return std::abs(dx * (p.y() - a.y()) - dy * (p.x() - a.x())) / length;
}

}  // namespace ornis
