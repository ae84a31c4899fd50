/*
 * Computes the barb ends of an arrow head from its tip and the line's other end, and draws open,
 * filled or dot heads with the caller's pen and brush.
 */
#include "print/ArrowHead.h"

#include <QPolygon>
#include <cmath>

#include "core/Rounding.h"

namespace ornis {

ArrowBarbs ArrowHeadBarbs(QPoint tip, QPoint other, int s) {
  const Extended size = s;
  // With alpha = arctan(1/4), the barb reaches 2s along the line and s/2 to each side. For s = 4,
  // d = sqrt(68) ≈ 8.25.
  const Extended d = std::sqrt(size * size / 4 + (2 * size) * (2 * size));
  const Extended alpha = std::atan(0.25L);
  const Extended theta = std::atan2(static_cast<Extended>(other.y() - tip.y()),
                                    static_cast<Extended>(other.x() - tip.x()));
  ArrowBarbs b;
  b.B1 = tip + QPoint(RoundHalfEven(d * std::cos(theta + alpha)), RoundHalfEven(d * std::sin(theta + alpha)));
  b.B2 = tip + QPoint(RoundHalfEven(d * std::cos(theta - alpha)), RoundHalfEven(d * std::sin(theta - alpha)));
  return b;
}

void DrawArrowHead(QPainter& painter, int style, QPoint tip, QPoint other, int s) {
  switch (style) {
    case asArrow: {
      const ArrowBarbs b = ArrowHeadBarbs(tip, other, s);
      painter.drawLine(b.B1, tip);
      painter.drawLine(tip, b.B2);
      break;
    }
    case asSolidArrow: {
      const ArrowBarbs b = ArrowHeadBarbs(tip, other, s);
      painter.drawPolygon(QPolygon({tip, b.B1, b.B2}));
      break;
    }
    case asEllipse: {
      // Example: s = 5 gives h = 2 and a 3 x 3 box around the tip.
      const int h = s / 2;
      // The device's ellipse covers left..right-1, as the platform's does; a
      // dot of size 0 or 1 has an empty box and draws nothing.
      if (h > 0) painter.drawEllipse(QRect(tip.x() - h, tip.y() - h, 2 * h - 1, 2 * h - 1));
      break;
    }
    default: break;
  }
}

}  // namespace ornis
