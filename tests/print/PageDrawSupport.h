#pragma once
// Small helpers for drawing page objects onto images in the tests.
#include <QImage>
#include <QPainter>
#include <QRect>

#include "print/PageObjects.h"

namespace ornis::test {

inline QImage WhiteImage(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

inline QImage DrawObject(const TdzBaseObject& object, int dpi, QSize size, QPoint offset = {},
                         const TdzPreview* preview = nullptr) {
  QImage image = WhiteImage(size.width(), size.height());
  QPainter p(&image);
  object.Draw(p, dpi, preview, offset);
  return image;
}

// The bounding box of every pixel that is not white (empty when none).
inline QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

inline int CountPixels(const QImage& image, QRgb colour, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.valid(x, y) && image.pixel(x, y) == colour) ++n;
  return n;
}

}  // namespace ornis::test
