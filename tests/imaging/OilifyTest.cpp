// Oilify slides its box along the rows; it must give exactly what counting
// every box from scratch gives, edges, ties and alpha included.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "imaging/ImageFilters.h"
#include "imaging/ImageOps.h"

namespace ornis {
namespace {

// The straightforward oilify: for every pixel, count the intensities of its
// k x k box (from -(k-1)/2 to k/2, edges repeated), take the most frequent
// (the lowest of equally frequent ones) and average the colours of its
// samples, rounded half up; alpha stays.
QImage ReferenceOilify(const QImage& image, int k) {
  const QImage src = WorkingImage(image);
  const int w = src.width(), h = src.height();
  QImage out(w, h, src.format());
  const int lo = -(k - 1) / 2, hi = k / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::array<int, 256> count{};
      for (int j = lo; j <= hi; ++j)
        for (int i = lo; i <= hi; ++i)
          ++count[static_cast<size_t>(Intensity(src.pixel(std::clamp(x + i, 0, w - 1), std::clamp(y + j, 0, h - 1))))];
      const int best = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
      std::uint32_t s[3] = {0, 0, 0}, n = 0;
      for (int j = lo; j <= hi; ++j)
        for (int i = lo; i <= hi; ++i) {
          const QRgb c = src.pixel(std::clamp(x + i, 0, w - 1), std::clamp(y + j, 0, h - 1));
          if (Intensity(c) != best) continue;
          s[0] += qRed(c), s[1] += qGreen(c), s[2] += qBlue(c), ++n;
        }
      out.setPixel(x, y,
                   qRgba(static_cast<int>((s[0] + n / 2) / n), static_cast<int>((s[1] + n / 2) / n),
                         static_cast<int>((s[2] + n / 2) / n), qAlpha(src.pixel(x, y))));
    }
  return out;
}

// A picture of pseudo-random colours; levels > 0 limits every channel to
// that many values, so that boxes are full of equally frequent intensities.
QImage Noise(int w, int h, int levels, bool alpha, std::uint32_t seed) {
  QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>(seed >> 24);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int c[4];
      for (int& v : c) v = levels > 0 ? (next() % levels) * (255 / std::max(1, levels - 1)) : next();
      img.setPixel(x, y, qRgba(c[0], c[1], c[2], alpha ? c[3] : 255));
    }
  return img;
}

TEST(Oilify, SlidingBoxEqualsCountingEveryBox) {
  struct Case {
    int w, h, levels;
    bool alpha;
  } const cases[] = {
      {1, 1, 0, false},   // a box of nothing but repeated edges
      {1, 9, 2, false},   // one column
      {9, 1, 3, true},    // one row
      {23, 17, 0, true},  // intensities mostly distinct: ties everywhere
      {23, 17, 2, false}, // few intensities: long runs of the same one
      {31, 12, 4, false},
      {13, 130, 0, false},  // several bands of rows, shared between threads
  };
  for (const Case& c : cases)
    for (int k = 2; k <= 15; ++k) {
      SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " levels " + std::to_string(c.levels) +
                   " kernel " + std::to_string(k));
      const QImage in = Noise(c.w, c.h, c.levels, c.alpha, static_cast<std::uint32_t>(k * 7919 + c.w));
      const QImage expected = ReferenceOilify(in, k);
      const QImage got = OilifyImage(in, k, {});
      ASSERT_EQ(got.size(), expected.size());
      ASSERT_EQ(got.format(), expected.format());
      for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x)
          ASSERT_EQ(got.pixel(x, y), expected.pixel(x, y)) << "at " << x << "," << y;
    }
}

}  // namespace
}  // namespace ornis
