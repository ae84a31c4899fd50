#pragma once
// Arrow heads and dots at the ends of lines, shared by the arrow page object
// and the line object of the design surface.
#include <QPainter>
#include <QPoint>
#include <cstdint>

namespace ornis {

// Head styles, in the order of the arrow style picker. asSolidArrow2 and
// asDiamond draw nothing.
enum TArrowStyle : std::uint8_t {
  asNone = 0,
  asArrow = 1,        // open head, two strokes
  asSolidArrow = 2,   // filled triangle
  asSolidArrow2 = 3,
  asDiamond = 4,
  asEllipse = 5,      // filled dot
};

struct ArrowBarbs {
  QPoint B1;
  QPoint B2;
};

// The two barb ends of a head of size s (pixels) whose tip is at tip and
// whose line runs towards other: barb length sqrt(s^2/4 + (2s)^2) at
// +-arctan(1/4) around the direction from tip to other, each coordinate
// rounded half to even (y down). The head is 2s long and s wide.
ArrowBarbs ArrowHeadBarbs(QPoint tip, QPoint other, int s);

// Draws one head with the painter's current pen and brush (the callers set
// the brush solid in the pen's colour): asArrow two strokes B1-T-B2,
// asSolidArrow the filled triangle T B1 B2, asEllipse the circle from
// (T - s div 2) to (T + s div 2); other styles nothing.
void DrawArrowHead(QPainter& painter, int style, QPoint tip, QPoint other, int s);

}  // namespace ornis
