// Flips, rotations, shear, resize and trimming.
#include <QPainter>
#include <QTransform>
#include <cmath>
#include <cstring>

#include "imaging/ImageOps.h"

namespace ornis {

// Picks ARGB32 when the picture has alpha and RGB32 otherwise, and converts only when the format
// differs. As a result, each scan line can be read as an array of QRgb, which AutoTrimRect relies
// on.
QImage WorkingImage(const QImage& image) {
  const QImage::Format f = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  return image.format() == f ? image : image.convertToFormat(f);
}

QImage FlipImage(const QImage& image, bool horizontal) {
  return horizontal ? image.mirrored(true, false) : image.mirrored(false, true);
}

QImage RotateImageRight(const QImage& image, int quarterTurns) {
  // Any count, negative ones included, is brought into 0..3. For example, -1 gives ((-1 % 4) + 4)
  // % 4 = 3, a counter-clockwise turn, and 5 gives 1.
  quarterTurns = ((quarterTurns % 4) + 4) % 4;
  if (quarterTurns == 0) return image.copy();
  if (quarterTurns == 2) return image.mirrored(true, true);
  // Exact pixel moves, in the picture's own format.
  const QImage src = image.depth() < 8 ? image.convertToFormat(QImage::Format_Indexed8) : image;
  // Below 8 bits, several pixels share a byte, so such pictures are widened to Indexed8 first and
  // the result keeps that format. The colour table and the swapped resolutions carry over to the
  // result.
  const int w = src.width(), h = src.height();
  QImage out(h, w, src.format());
  out.setColorTable(src.colorTable());
  out.setDotsPerMeterX(src.dotsPerMeterY());
  out.setDotsPerMeterY(src.dotsPerMeterX());
  const int bytes = src.depth() / 8;
  for (int y = 0; y < h; ++y) {
    const uchar* line = src.constScanLine(y);
    for (int x = 0; x < w; ++x) {
      // clockwise: (x, y) -> (h - 1 - y, x); counter-clockwise: (x, y) -> (y, w - 1 - x)
      const int ox = quarterTurns == 1 ? h - 1 - y : y;
      const int oy = quarterTurns == 1 ? x : w - 1 - x;
      // For w = 4 and h = 3 turned clockwise, source pixel (0, 0) lands at ox = 2, oy = 0, the top
      // right corner of the 3 x 4 result.
      std::memcpy(out.scanLine(oy) + ox * bytes, line + x * bytes, static_cast<size_t>(bytes));
    }
  }
  return out;
}

namespace {

QImage PaintTransformed(const QImage& image, const QTransform& t, int outW, int outH, QRgb background) {
  // Checks the limits before allocating. The canvas is filled with the background, so any area the
  // transformed picture does not cover shows that colour.
  CheckEditorSize(outW, outH);
  const QImage src = WorkingImage(image);
  QImage out(outW, outH, src.format());
  out.fill(background);
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  p.setTransform(t);
  p.drawImage(0, 0, src);
  p.end();
  return out;
}

}  // namespace

QImage RotateImage(const QImage& image, int hundredths, bool resizeCanvas, QRgb background) {
  const double degrees = hundredths / 100.0;
  const int w = image.width(), h = image.height();
  const double a = degrees * M_PI / 180.0;
  int outW = w, outH = h;
  if (resizeCanvas) {
    const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    // The bounding box of the turned picture. The 1e-9 keeps rounding noise from adding a pixel: w
    // = 100, h = 50 at 90 degrees gives 50 x 100 rather than 51 x 101.
    outW = static_cast<int>(std::ceil(w * c + h * s - 1e-9));
    outH = static_cast<int>(std::ceil(w * s + h * c - 1e-9));
  }
  QTransform t;
  // Each point is first shifted so the source centre sits at the origin, then turned, then moved
  // to the centre of the output canvas.
  t.translate(outW / 2.0, outH / 2.0);
  t.rotate(degrees);  // clockwise on a picture whose y axis points down
  t.translate(-w / 2.0, -h / 2.0);
  return PaintTransformed(image, t, outW, outH, background);
}

QImage ShearImage(const QImage& image, int hundredths, bool horizontal, QRgb background) {
  // The table bounds the angle to ±45 degrees, so |k| ≤ 1. At 4500, k = 1, and a horizontal shear
  // of a picture 100 pixels high widens it by 100.
  const double k = std::tan(hundredths / 100.0 * M_PI / 180.0);
  const int w = image.width(), h = image.height();
  QTransform t;
  int outW = w, outH = h;
  if (horizontal) {
    const double extra = std::abs(k) * h;
    outW = static_cast<int>(std::ceil(w + extra - 1e-9));
    // x' = x + k * y, moved right so that nothing falls left of 0
    t = QTransform(1, 0, k, 1, k < 0 ? extra : 0, 0);
  } else {
    const double extra = std::abs(k) * w;
    outH = static_cast<int>(std::ceil(h + extra - 1e-9));
    t = QTransform(1, k, 0, 1, 0, k < 0 ? extra : 0);
  }
  return PaintTransformed(image, t, outW, outH, background);
}

QImage ResizeImage(const QImage& image, int width, int height) {
  CheckEditorSize(width, height);
  return WorkingImage(image).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The top-left pixel sets the border colour, and a pixel counts as border when all four of its
// channels lie within threshold of it. The result is the inclusive box around every other pixel,
// or a null QRect when the picture is empty or all border.
QRect AutoTrimRect(const QImage& image, int threshold) {
  const QImage src = WorkingImage(image);
  const int w = src.width(), h = src.height();
  if (w == 0 || h == 0) return {};
  const QRgb bg = reinterpret_cast<const QRgb*>(src.constScanLine(0))[0];
  const auto isBorder = [&](QRgb c) {
    return std::abs(qRed(c) - qRed(bg)) <= threshold && std::abs(qGreen(c) - qGreen(bg)) <= threshold &&
           std::abs(qBlue(c) - qBlue(bg)) <= threshold && std::abs(qAlpha(c) - qAlpha(bg)) <= threshold;
  };
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
      if (!isBorder(line[x])) {
        first = x;
        break;
      }
    if (first < 0) continue;
    // Scans back only as far as first, which is already known to hold content.
    for (int x = w - 1; x >= first; --x)
      if (!isBorder(line[x])) {
        last = x;
        break;
      }
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace ornis
