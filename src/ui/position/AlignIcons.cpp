#include "ui/position/AlignIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QTransform>

namespace ornis {

namespace {

constexpr int kSize = 23;

// The horizontal picture of a code (1 left, 2 centre, 3 right, 4 spacing);
// the vertical ones are its mirror image across the diagonal.
void DrawHorizontal(QPainter& p, int code) {
  const QColor edge(0, 0, 128), box(70, 110, 190), outline(20, 40, 90);
  const auto bar = [&](int x, int y, int w, int h) {
    p.fillRect(x, y, w, h, box);
    p.setPen(outline);
    p.drawRect(x, y, w - 1, h - 1);
  };
  switch (code) {
    case 1:
      p.fillRect(4, 2, 1, 19, edge);
      bar(5, 5, 13, 5);
      bar(5, 13, 8, 5);
      break;
    case 2:
      p.fillRect(11, 2, 1, 19, edge);
      bar(4, 5, 15, 5);
      bar(7, 13, 9, 5);
      break;
    case 3:
      p.fillRect(18, 2, 1, 19, edge);
      bar(5, 5, 13, 5);
      bar(10, 13, 8, 5);
      break;
    default:
      p.fillRect(2, 19, 19, 1, edge);
      bar(2, 6, 5, 11);
      bar(9, 6, 5, 11);
      bar(16, 6, 5, 11);
      break;
  }
}

}  // namespace

QIcon AlignIcon(int tag) {
  QPixmap pm(kSize, kSize);
  pm.fill(Qt::transparent);
  {
    QPainter p(&pm);
    if (tag >= 21) p.setTransform(QTransform(0, 1, 1, 0, 0, 0));  // x <-> y
    DrawHorizontal(p, tag % 10);
  }
  return QIcon(pm);
}

}  // namespace ornis
