#pragma once
// Helpers of the picture tests: fixture bytes, drawing onto white images,
// finding coloured areas.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <string>

#include "support/TestSupport.h"

namespace ornis::test {

inline std::string Str(const QRect& r) {
  return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
         std::to_string(r.height()) + ")";
}

inline QByteArray PictureFixture(const QString& name) {
  QFile f(SharedFixture(QStringLiteral("dgn/pictures/") + name));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

inline QImage White(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Pixels that are clearly red (the fixtures' rectangles).
inline bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

// The bounding box of the pixels matching a test.
inline QRect BoxOf(const QImage& image, const std::function<bool(QRgb)>& test) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (test(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

inline QRect RedBox(const QImage& image) { return BoxOf(image, IsRed); }
inline QRect InkBoxOf(const QImage& image) {
  return BoxOf(image, [](QRgb c) { return (c & 0xFFFFFF) != 0xFFFFFF; });
}

// Each edge of actual within tolerance pixels of expected.
inline bool Near(const QRect& actual, const QRect& expected, int tolerance) {
  return std::abs(actual.left() - expected.left()) <= tolerance &&
         std::abs(actual.top() - expected.top()) <= tolerance &&
         std::abs(actual.right() - expected.right()) <= tolerance &&
         std::abs(actual.bottom() - expected.bottom()) <= tolerance;
}

}  // namespace ornis::test
