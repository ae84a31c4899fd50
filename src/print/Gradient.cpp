#include "print/Gradient.h"

#include <algorithm>
#include <utility>

#include "core/Rounding.h"

namespace ornis {

std::vector<GradientBand> GradientBands(const QRect& rect, TColor startColor, TColor endColor,
                                        int bands, int direction) {
  std::vector<GradientBand> out;
  if (rect.width() <= 0 || rect.height() <= 0) return out;
  TColor c1 = ResolveColor(startColor);
  TColor c2 = ResolveColor(endColor);
  if (bands <= 1) {
    out.push_back({rect, c1});
    return out;
  }
  if (direction == gdRightToLeft || direction == gdBottomToTop) std::swap(c1, c2);
  const bool horizontal = direction == gdLeftToRight || direction == gdRightToLeft;
  const int extent = horizontal ? rect.width() : rect.height();
  const int n = std::max(2, std::min(bands, extent));
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int from = static_cast<int>(static_cast<long long>(i) * extent / n);
    const int to = static_cast<int>(static_cast<long long>(i + 1) * extent / n);
    const int r = RedOf(c1) + MulDiv(i, RedOf(c2) - RedOf(c1), n - 1);
    const int g = GreenOf(c1) + MulDiv(i, GreenOf(c2) - GreenOf(c1), n - 1);
    const int b = BlueOf(c1) + MulDiv(i, BlueOf(c2) - BlueOf(c1), n - 1);
    QRect band = horizontal ? QRect(rect.left() + from, rect.top(), to - from, rect.height())
                            : QRect(rect.left(), rect.top() + from, rect.width(), to - from);
    out.push_back({band, RGBColor(r, g, b)});
  }
  return out;
}

void FillGradient(QPainter& painter, const QRect& rect, TColor startColor, TColor endColor, int bands,
                  int direction) {
  // Each band is a rectangle filled without an outline, which covers the
  // same pixels as a rectangle fill; the pen is set aside once for all bands
  // rather than for every band, so that a recording or PDF device receives
  // one colour change per band and nothing more.
  const std::vector<GradientBand> all = GradientBands(rect, startColor, endColor, bands, direction);
  if (all.empty()) return;
  const QPen pen = painter.pen();
  const QBrush brush = painter.brush();
  painter.setPen(Qt::NoPen);
  // A recording (the preview's screen picture) keeps a polygon in about half
  // the bytes of a rectangle.
  const QPaintDevice* device = painter.device();
  const bool recording = device && device->devType() == QInternal::Picture;
  for (const GradientBand& band : all) {
    const QRect& r = band.Rect;
    if (r.isEmpty()) continue;
    painter.setBrush(ToQColor(band.Color));
    if (recording) {
      const int right = r.left() + r.width(), bottom = r.top() + r.height();
      painter.drawPolygon(
          QPolygon({r.topLeft(), QPoint(right, r.top()), QPoint(right, bottom), QPoint(r.left(), bottom)}));
    } else {
      painter.drawRect(r);
    }
  }
  painter.setPen(pen);
  painter.setBrush(brush);
}

}  // namespace ornis
