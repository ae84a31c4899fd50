// Filters: posterize, mosaic, average, median, sharpen, despeckle, noise,
// oilify, emboss and the 3 x 3 spatial filters.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "imaging/ImageFilters.h"

namespace ornis {

namespace {

inline int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
inline const QRgb* Line(const QImage& img, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y)); }
inline QRgb* Line(QImage& img, int y) { return reinterpret_cast<QRgb*>(img.scanLine(y)); }
inline int Chan(QRgb c, int ch) { return (c >> (16 - 8 * ch)) & 0xFF; }  // 0 red, 1 green, 2 blue

void Report(const TProgress& progress, int y, int h) {
  if (progress && (y & 63) == 0) progress(static_cast<int>(100LL * y / std::max(1, h)));
}

// A box of size k around a point: from -(k-1)/2 to k/2.
int Lo(int k) { return -(k - 1) / 2; }
int Hi(int k) { return k / 2; }

}  // namespace

QImage PosterizeImage(const QImage& image, int levels) {
  QImage out = WorkingImage(image).copy();
  std::array<int, 256> lut{};
  for (int c = 0; c < 256; ++c) {
    const int step = (c * (levels - 1) + 127) / 255;
    lut[static_cast<size_t>(c)] = (step * 255 + (levels - 1) / 2) / (levels - 1);
  }
  for (int y = 0; y < out.height(); ++y) {
    QRgb* l = Line(out, y);
    for (int x = 0; x < out.width(); ++x)
      l[x] = qRgba(lut[qRed(l[x])], lut[qGreen(l[x])], lut[qBlue(l[x])], qAlpha(l[x]));
  }
  return out;
}

QImage MosaicImage(const QImage& image, int tile) {
  QImage out = WorkingImage(image).copy();
  const int w = out.width(), h = out.height();
  for (int ty = 0; ty < h; ty += tile) {
    const int th = std::min(tile, h - ty);
    for (int tx = 0; tx < w; tx += tile) {
      const int tw = std::min(tile, w - tx);
      std::int64_t s[4] = {0, 0, 0, 0};
      for (int y = ty; y < ty + th; ++y) {
        const QRgb* l = Line(out, y);
        for (int x = tx; x < tx + tw; ++x) {
          s[0] += qRed(l[x]);
          s[1] += qGreen(l[x]);
          s[2] += qBlue(l[x]);
          s[3] += qAlpha(l[x]);
        }
      }
      const std::int64_t n = static_cast<std::int64_t>(tw) * th;
      const QRgb c = qRgba(static_cast<int>((s[0] + n / 2) / n), static_cast<int>((s[1] + n / 2) / n),
                           static_cast<int>((s[2] + n / 2) / n), static_cast<int>((s[3] + n / 2) / n));
      for (int y = ty; y < ty + th; ++y) std::fill(Line(out, y) + tx, Line(out, y) + tx + tw, c);
    }
  }
  return out;
}

QImage AverageImage(const QImage& image, int k, const TProgress& progress) {
  const QImage src = WorkingImage(image);
  const int w = src.width(), h = src.height();
  // The horizontal sums of a row (edges repeated).
  const auto rowSums = [&](int y, std::vector<std::uint32_t>& r) {
    const QRgb* l = Line(src, std::clamp(y, 0, h - 1));
    std::uint32_t s[3] = {0, 0, 0};
    for (int i = Lo(k); i <= Hi(k); ++i) {
      const QRgb c = l[std::clamp(i, 0, w - 1)];
      s[0] += qRed(c), s[1] += qGreen(c), s[2] += qBlue(c);
    }
    for (int x = 0; x < w; ++x) {
      r[static_cast<size_t>(3 * x)] = s[0], r[static_cast<size_t>(3 * x + 1)] = s[1], r[static_cast<size_t>(3 * x + 2)] = s[2];
      const QRgb out = l[std::min(x + Hi(k) + 1, w - 1)], in = l[std::max(x + Lo(k), 0)];
      s[0] += qRed(out) - qRed(in), s[1] += qGreen(out) - qGreen(in), s[2] += qBlue(out) - qBlue(in);
    }
  };
  QImage out(w, h, src.format());
  const std::uint32_t n = static_cast<std::uint32_t>(k * k);
  std::vector<std::uint32_t> col(static_cast<size_t>(w) * 3, 0), add(col.size()), sub(col.size());
  for (int i = Lo(k); i <= Hi(k); ++i) {
    rowSums(i, add);
    for (size_t j = 0; j < col.size(); ++j) col[j] += add[j];
  }
  for (int y = 0; y < h; ++y) {
    Report(progress, y, h);
    QRgb* o = Line(out, y);
    const QRgb* l = Line(src, y);
    for (int x = 0; x < w; ++x)
      o[x] = qRgba(static_cast<int>((col[static_cast<size_t>(3 * x)] + n / 2) / n),
                   static_cast<int>((col[static_cast<size_t>(3 * x + 1)] + n / 2) / n),
                   static_cast<int>((col[static_cast<size_t>(3 * x + 2)] + n / 2) / n), qAlpha(l[x]));
    if (y + 1 == h) break;
    const int enter = y + Hi(k) + 1, leave = y + Lo(k);
    if (std::clamp(enter, 0, h - 1) == std::clamp(leave, 0, h - 1)) continue;
    rowSums(enter, add);
    rowSums(leave, sub);
    for (size_t j = 0; j < col.size(); ++j) col[j] += add[j] - sub[j];
  }
  return out;
}

namespace {

inline void Sort2(int& a, int& b) {
  const int lo = std::min(a, b), hi = std::max(a, b);
  a = lo, b = hi;
}

// The 3 x 3 median of each channel: every column of three is sorted once,
// and the median of nine is the median of (largest minimum, middle median,
// smallest maximum) of three neighbouring columns.
QImage Median3(const QImage& src, const TProgress& progress) {
  const int w = src.width(), h = src.height();
  QImage out(w, h, src.format());
  std::vector<int> lo(static_cast<size_t>(w + 2) * 3), mid(lo.size()), hi(lo.size());
  for (int y = 0; y < h; ++y) {
    Report(progress, y, h);
    const QRgb* rows[3] = {Line(src, std::max(y - 1, 0)), Line(src, y), Line(src, std::min(y + 1, h - 1))};
    for (int x = -1; x <= w; ++x) {
      const int xx = std::clamp(x, 0, w - 1);
      for (int ch = 0; ch < 3; ++ch) {
        int a = Chan(rows[0][xx], ch), b = Chan(rows[1][xx], ch), c = Chan(rows[2][xx], ch);
        Sort2(a, b);
        Sort2(b, c);
        Sort2(a, b);
        const size_t i = static_cast<size_t>((x + 1) * 3 + ch);
        lo[i] = a, mid[i] = b, hi[i] = c;
      }
    }
    QRgb* o = Line(out, y);
    for (int x = 0; x < w; ++x) {
      int v[3];
      for (int ch = 0; ch < 3; ++ch) {
        const size_t i0 = static_cast<size_t>(x * 3 + ch), i1 = i0 + 3, i2 = i0 + 6;
        const int maxLo = std::max({lo[i0], lo[i1], lo[i2]});
        const int minHi = std::min({hi[i0], hi[i1], hi[i2]});
        int m0 = mid[i0], m1 = mid[i1], m2 = mid[i2];
        Sort2(m0, m1);
        Sort2(m1, m2);
        Sort2(m0, m1);
        int a = maxLo, b = m1, c = minHi;
        Sort2(a, b);
        Sort2(b, c);
        Sort2(a, b);
        v[ch] = b;
      }
      o[x] = qRgba(v[0], v[1], v[2], qAlpha(rows[1][x]));
    }
  }
  return out;
}

}  // namespace

QImage MedianImage(const QImage& image, int k, const TProgress& progress) {
  const QImage src = WorkingImage(image);
  if (k == 3) return Median3(src, progress);
  const int w = src.width(), h = src.height();
  QImage out(w, h, src.format());
  const int half = (k * k) / 2;
  for (int y = 0; y < h; ++y) {
    Report(progress, y, h);
    std::array<std::array<int, 256>, 3> hist{};
    std::array<int, 3> med{}, below{};
    const auto add = [&](int x, int d) {
      x = std::clamp(x, 0, w - 1);
      for (int i = Lo(k); i <= Hi(k); ++i) {
        const QRgb c = Line(src, std::clamp(y + i, 0, h - 1))[x];
        for (int ch = 0; ch < 3; ++ch) {
          const int v = Chan(c, ch);
          hist[static_cast<size_t>(ch)][static_cast<size_t>(v)] += d;
          if (v < med[static_cast<size_t>(ch)]) below[static_cast<size_t>(ch)] += d;
        }
      }
    };
    for (int i = Lo(k); i <= Hi(k); ++i) add(i, 1);
    QRgb* o = Line(out, y);
    const QRgb* l = Line(src, y);
    for (int x = 0; x < w; ++x) {
      int v[3];
      for (size_t ch = 0; ch < 3; ++ch) {
        auto& hs = hist[ch];
        int& m = med[ch];
        int& b = below[ch];
        while (b > half) b -= hs[static_cast<size_t>(--m)];
        while (b + hs[static_cast<size_t>(m)] <= half) b += hs[static_cast<size_t>(m++)];
        v[ch] = m;
      }
      o[x] = qRgba(v[0], v[1], v[2], qAlpha(l[x]));
      add(x + Lo(k), -1);
      add(x + Hi(k) + 1, 1);
    }
  }
  return out;
}

QImage SharpenImage(const QImage& image, int strength) {
  const QImage src = WorkingImage(image);
  const QImage blur = AverageImage(src, 3, {});
  const double amount = strength >= 0 ? strength / 250.0 : strength / 1000.0;
  const int a = static_cast<int>(std::lround(amount * 256));
  QImage out(src.size(), src.format());
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* s = Line(src, y);
    const QRgb* b = Line(blur, y);
    QRgb* o = Line(out, y);
    for (int x = 0; x < src.width(); ++x) {
      const auto f = [&](int c, int bl) { return Clamp255(c + (((c - bl) * a) >> 8)); };
      o[x] = qRgba(f(qRed(s[x]), qRed(b[x])), f(qGreen(s[x]), qGreen(b[x])), f(qBlue(s[x]), qBlue(b[x])),
                   qAlpha(s[x]));
    }
  }
  return out;
}

QImage AddNoiseImage(const QImage& image, int range, int channel) {
  QImage out = WorkingImage(image).copy();
  const int amplitude = range * 255 / 1000;
  std::uint64_t state = 0x9E3779B97F4A7C15ULL;  // the same noise for the same picture
  const auto next = [&state]() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  };
  const int span = 2 * amplitude + 1;
  for (int y = 0; y < out.height(); ++y) {
    QRgb* l = Line(out, y);
    for (int x = 0; x < out.width(); ++x) {
      const std::uint64_t r = next();
      int c[3] = {qRed(l[x]), qGreen(l[x]), qBlue(l[x])};
      for (int ch = 0; ch < 3; ++ch) {
        if (channel != 0 && channel != ch + 1) continue;
        const int d = static_cast<int>((r >> (20 * ch)) % static_cast<std::uint64_t>(span)) - amplitude;
        c[ch] = Clamp255(c[ch] + d);
      }
      l[x] = qRgba(c[0], c[1], c[2], qAlpha(l[x]));
    }
  }
  return out;
}

QImage OilifyImage(const QImage& image, int k, const TProgress& progress) {
  const QImage src = WorkingImage(image);
  const int w = src.width(), h = src.height();
  QImage out(w, h, src.format());
  std::vector<std::uint8_t> lum(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const QRgb* l = Line(src, y);
    for (int x = 0; x < w; ++x) lum[static_cast<size_t>(y) * w + x] = static_cast<std::uint8_t>(Intensity(l[x]));
  }
  if (k <= 5) {
    // Few samples: count them directly for each pixel.
    std::array<int, 256> count{};
    for (int y = 0; y < h; ++y) {
      Report(progress, y, h);
      QRgb* o = Line(out, y);
      const QRgb* l = Line(src, y);
      for (int x = 0; x < w; ++x) {
        int best = -1;
        for (int j = Lo(k); j <= Hi(k); ++j) {
          const std::uint8_t* lr = &lum[static_cast<size_t>(std::clamp(y + j, 0, h - 1)) * w];
          for (int i = Lo(k); i <= Hi(k); ++i) {
            const int v = lr[std::clamp(x + i, 0, w - 1)];
            const int c = ++count[static_cast<size_t>(v)];
            if (best < 0 || c > count[static_cast<size_t>(best)] || (c == count[static_cast<size_t>(best)] && v < best)) best = v;
          }
        }
        std::uint32_t s[3] = {0, 0, 0}, n = 0;
        for (int j = Lo(k); j <= Hi(k); ++j) {
          const int yy = std::clamp(y + j, 0, h - 1);
          const std::uint8_t* lr = &lum[static_cast<size_t>(yy) * w];
          const QRgb* cr = Line(src, yy);
          for (int i = Lo(k); i <= Hi(k); ++i) {
            const int xx = std::clamp(x + i, 0, w - 1);
            count[lr[xx]] = 0;
            if (lr[xx] == best) s[0] += qRed(cr[xx]), s[1] += qGreen(cr[xx]), s[2] += qBlue(cr[xx]), ++n;
          }
        }
        o[x] = qRgba(static_cast<int>((s[0] + n / 2) / n), static_cast<int>((s[1] + n / 2) / n),
                     static_cast<int>((s[2] + n / 2) / n), qAlpha(l[x]));
      }
    }
    return out;
  }
  for (int y = 0; y < h; ++y) {
    Report(progress, y, h);
    std::array<int, 256> count{};
    std::array<std::array<std::uint32_t, 3>, 256> sum{};
    int best = 0;
    const auto update = [&](int x, int d) {
      x = std::clamp(x, 0, w - 1);
      bool rescan = false;
      for (int i = Lo(k); i <= Hi(k); ++i) {
        const int yy = std::clamp(y + i, 0, h - 1);
        const int v = lum[static_cast<size_t>(yy) * w + x];
        const QRgb c = Line(src, yy)[x];
        auto& s = sum[static_cast<size_t>(v)];
        count[static_cast<size_t>(v)] += d;
        s[0] += static_cast<std::uint32_t>(d * qRed(c));
        s[1] += static_cast<std::uint32_t>(d * qGreen(c));
        s[2] += static_cast<std::uint32_t>(d * qBlue(c));
        if (d > 0 && count[static_cast<size_t>(v)] > count[static_cast<size_t>(best)]) best = v;
        if (d < 0 && v == best) rescan = true;
      }
      if (rescan)
        best = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
    };
    for (int i = Lo(k); i <= Hi(k); ++i) update(i, 1);
    QRgb* o = Line(out, y);
    const QRgb* l = Line(src, y);
    for (int x = 0; x < w; ++x) {
      const auto& s = sum[static_cast<size_t>(best)];
      const std::uint32_t n = static_cast<std::uint32_t>(count[static_cast<size_t>(best)]);
      o[x] = qRgba(static_cast<int>((s[0] + n / 2) / n), static_cast<int>((s[1] + n / 2) / n),
                   static_cast<int>((s[2] + n / 2) / n), qAlpha(l[x]));
      update(x + Lo(k), -1);
      update(x + Hi(k) + 1, 1);
    }
  }
  return out;
}

namespace {

// The eight directions, clockwise from north.
constexpr int kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

}  // namespace

QImage EmbossImage(const QImage& image, int direction, int depth) {
  const QImage src = WorkingImage(image);
  const int w = src.width(), h = src.height();
  QImage out(w, h, src.format());
  const int dx = kDx[direction & 7], dy = kDy[direction & 7];
  for (int y = 0; y < h; ++y) {
    const QRgb* a = Line(src, std::clamp(y - dy, 0, h - 1));
    const QRgb* b = Line(src, std::clamp(y + dy, 0, h - 1));
    const QRgb* l = Line(src, y);
    QRgb* o = Line(out, y);
    for (int x = 0; x < w; ++x) {
      const int ia = Intensity(a[std::clamp(x - dx, 0, w - 1)]), ib = Intensity(b[std::clamp(x + dx, 0, w - 1)]);
      const int g = Clamp255(128 + (ib - ia) * depth / 200);
      o[x] = qRgba(g, g, g, qAlpha(l[x]));
    }
  }
  return out;
}

const Kernel3& SpatialKernel(TImageOp op, int index) {
  static const std::vector<Kernel3> gradient = [] {
    // Compass kernels: the north one turned in steps of 45 degrees.
    std::vector<Kernel3> v;
    const int ring[8][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}};
    const int north[8] = {1, 1, 1, 1, -1, -1, -1, 1};
    for (int d = 0; d < 8; ++d) {
      Kernel3 k{};
      k[1][1] = -2;
      for (int i = 0; i < 8; ++i) k[ring[(i + d) % 8][0]][ring[(i + d) % 8][1]] = north[i];
      v.push_back(k);
    }
    return v;
  }();
  static const std::vector<Kernel3> laplacian = {
      Kernel3{{{0, -1, 0}, {-1, 4, -1}, {0, -1, 0}}},   Kernel3{{{-1, -1, -1}, {-1, 8, -1}, {-1, -1, -1}}},
      Kernel3{{{1, -2, 1}, {-2, 4, -2}, {1, -2, 1}}},   Kernel3{{{-1, 0, -1}, {0, 4, 0}, {-1, 0, -1}}},
      Kernel3{{{0, -1, 0}, {0, 2, 0}, {0, -1, 0}}},     Kernel3{{{0, 0, 0}, {-1, 2, -1}, {0, 0, 0}}}};
  static const std::vector<Kernel3> sobel = {Kernel3{{{1, 2, 1}, {0, 0, 0}, {-1, -2, -1}}},
                                             Kernel3{{{1, 0, -1}, {2, 0, -2}, {1, 0, -1}}}};
  static const std::vector<Kernel3> prewitt = {Kernel3{{{1, 1, 1}, {0, 0, 0}, {-1, -1, -1}}},
                                               Kernel3{{{1, 0, -1}, {1, 0, -1}, {1, 0, -1}}}};
  static const std::vector<Kernel3> shift = {Kernel3{{{-1, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
                                             Kernel3{{{0, 0, 0}, {-1, 1, 0}, {0, 0, 0}}},
                                             Kernel3{{{0, -1, 0}, {0, 1, 0}, {0, 0, 0}}}};
  static const std::vector<Kernel3> line = {Kernel3{{{-1, -1, -1}, {2, 2, 2}, {-1, -1, -1}}},
                                            Kernel3{{{-1, 2, -1}, {-1, 2, -1}, {-1, 2, -1}}},
                                            Kernel3{{{2, -1, -1}, {-1, 2, -1}, {-1, -1, 2}}},
                                            Kernel3{{{-1, -1, 2}, {-1, 2, -1}, {2, -1, -1}}}};
  const std::vector<Kernel3>* family = &laplacian;
  switch (op) {
    case TImageOp::GradientFilter: family = &gradient; break;
    case TImageOp::SobelFilter: family = &sobel; break;
    case TImageOp::PrewittFilter: family = &prewitt; break;
    case TImageOp::ShiftDifferenceFilter: family = &shift; break;
    case TImageOp::LineSegmentFilter: family = &line; break;
    default: break;
  }
  return (*family)[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(family->size()) - 1))];
}

QImage SpatialFilterImage(const QImage& image, const Kernel3& k) {
  const QImage src = WorkingImage(image);
  const int w = src.width(), h = src.height();
  QImage out(w, h, src.format());
  for (int y = 0; y < h; ++y) {
    const QRgb* rows[3] = {Line(src, std::max(y - 1, 0)), Line(src, y), Line(src, std::min(y + 1, h - 1))};
    QRgb* o = Line(out, y);
    for (int x = 0; x < w; ++x) {
      const int xs[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
      int s[3] = {0, 0, 0};
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
          const int f = k[static_cast<size_t>(j)][static_cast<size_t>(i)];
          if (f == 0) continue;
          const QRgb c = rows[j][xs[i]];
          s[0] += f * qRed(c), s[1] += f * qGreen(c), s[2] += f * qBlue(c);
        }
      o[x] = qRgba(Clamp255(std::abs(s[0])), Clamp255(std::abs(s[1])), Clamp255(std::abs(s[2])), qAlpha(rows[1][x]));
    }
  }
  return out;
}

}  // namespace ornis
