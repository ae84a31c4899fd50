// Filters: posterize, mosaic, average, median, sharpen, despeckle, noise,
// oilify, emboss and the 3 x 3 spatial filters.
#include <algorithm>
#include <array>
#include <cmath>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include "imaging/ImageFilters.h"

namespace ornis {

namespace {

// Limits a channel sum to 0..255.
inline int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
// Scan lines are read as 32-bit QRgb arrays; every caller here passes a picture from WorkingImage
// or one made in that picture's format.
inline const QRgb* Line(const QImage& img, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y)); }
inline QRgb* Line(QImage& img, int y) { return reinterpret_cast<QRgb*>(img.scanLine(y)); }
// Channel 0 shifts by 16 (red), 1 by 8 (green), 2 by 0 (blue).
inline int Chan(QRgb c, int ch) { return (c >> (16 - 8 * ch)) & 0xFF; }  // 0 red, 1 green, 2 blue

void Report(const TProgress& progress, int y, int h) {
  // Reports only every 64th row; y 128 of 512 gives 25. The max guards a zero height.
  if (progress && (y & 63) == 0) progress(static_cast<int>(100LL * y / std::max(1, h)));
}

// A box of size k around a point: from -(k-1)/2 to k/2.
int Lo(int k) { return -(k - 1) / 2; }
// k 3 gives -1..1, while k 4 gives -1..2: an even box reaches one further right and down.
int Hi(int k) { return k / 2; }

}  // namespace

// Each value goes to the nearest of levels evenly spaced values; levels must be at least 2, since
// levels - 1 divides. With 4 levels, 100 gives step (300 + 127) / 255 = 1 and then (255 + 1) / 3 =
// 85. Alpha stays.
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

// Tiles start at the top-left corner and are cut short at the right and bottom edges; tile is the
// loop step, so it must be positive. Each tile takes the rounded mean of all four channels.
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
      // Adding n / 2 rounds: a 3 x 2 edge tile (n 6) with a red sum of 1000 gives (1000 + 3) / 6 =
      // 167.
      const QRgb c = qRgba(static_cast<int>((s[0] + n / 2) / n), static_cast<int>((s[1] + n / 2) / n),
                           static_cast<int>((s[2] + n / 2) / n), static_cast<int>((s[3] + n / 2) / n));
      for (int y = ty; y < ty + th; ++y) std::fill(Line(out, y) + tx, Line(out, y) + tx + tw, c);
    }
  }
  return out;
}

// A k x k box mean computed with running sums: a horizontal window slides along each row, and a
// column sum of those row sums slides down the picture, so each pixel costs a constant number of
// steps whatever k is. Edge rows and columns repeat; alpha stays.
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
      // The difference may be negative; unsigned wrap-around still leaves the exact sum, since the
      // true sum never falls below zero.
      s[0] += qRed(out) - qRed(in), s[1] += qGreen(out) - qGreen(in), s[2] += qBlue(out) - qBlue(in);
    }
  };
  QImage out(w, h, src.format());
  const std::uint32_t n = static_cast<std::uint32_t>(k * k);
  std::vector<std::uint32_t> col(static_cast<size_t>(w) * 3, 0), add(col.size()), sub(col.size());
  // The starting column sums cover rows Lo..Hi around row 0, with rows above the picture clamped
  // to row 0.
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
    // The last row needs no further slide.
    if (y + 1 == h) break;
    // The row entering below the next window and the row leaving above it; both are clamped like
    // the starting rows.
    const int enter = y + Hi(k) + 1, leave = y + Lo(k);
    if (std::clamp(enter, 0, h - 1) == std::clamp(leave, 0, h - 1)) continue;
    rowSums(enter, add);
    rowSums(leave, sub);
    // The same wrap-around as in the row sums keeps these exact.
    for (size_t j = 0; j < col.size(); ++j) col[j] += add[j] - sub[j];
  }
  return out;
}

namespace {

// Orders a pair so that a <= b.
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
  // One entry per column plus one repeated column on each side, three channels each.
  std::vector<int> lo(static_cast<size_t>(w + 2) * 3), mid(lo.size()), hi(lo.size());
  for (int y = 0; y < h; ++y) {
    Report(progress, y, h);
    const QRgb* rows[3] = {Line(src, std::max(y - 1, 0)), Line(src, y), Line(src, std::min(y + 1, h - 1))};
    // Columns -1 and w are clamped copies of the edge columns, so each output pixel finds its
    // three neighbouring columns at index x, x + 1 and x + 2.
    for (int x = -1; x <= w; ++x) {
      const int xx = std::clamp(x, 0, w - 1);
      for (int ch = 0; ch < 3; ++ch) {
        int a = Chan(rows[0][xx], ch), b = Chan(rows[1][xx], ch), c = Chan(rows[2][xx], ch);
        // These three swaps leave a <= b <= c: the column's minimum, median and maximum.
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
        // The median of these three values is the median of the nine samples.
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

// Sizes other than 3 use, for each row, a histogram per channel that slides along with the window.
// med holds the current median and below the number of samples under it; the two loops move the
// median until below <= half < below + hist[med], which selects the sample of rank half (from 0).
// For k 5 that is the 13th of 25; for k 4 the 9th of 16, the upper of the two middle values.
QImage MedianImage(const QImage& image, int k, const TProgress& progress) {
  const QImage src = WorkingImage(image);
  if (k == 3) return Median3(src, progress);
  const int w = src.width(), h = src.height();
  QImage out(w, h, src.format());
  const int half = (k * k) / 2;
  for (int y = 0; y < h; ++y) {
    Report(progress, y, h);
    // Reset for each row; a median of 0 starts with no sample below it.
    std::array<std::array<int, 256>, 3> hist{};
    std::array<int, 3> med{}, below{};
    // Adds (d 1) or removes (d -1) the k samples of column x, clamped at every edge, and keeps
    // below matching the current median.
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
      // The window slides one column: column x + Lo leaves and x + Hi + 1 enters.
      add(x + Lo(k), -1);
      add(x + Hi(k) + 1, 1);
    }
  }
  return out;
}

// Pushes each channel away from its 3 x 3 box mean: out = c + (c - blur) * a / 256. Strength 250
// gives a 256, out = 2c - blur; a negative strength such as -500 gives a -128 and softens toward
// the mean instead. Alpha stays.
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
  // range is in thousandths of 255: 200 gives 51, so each offset lies in -51..51.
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
        // One 64-bit draw per pixel serves all channels, through its bits from 0, 20 and 40.
        // channel 0 changes all three; 1, 2 and 3 change only red, green or blue.
        const int d = static_cast<int>((r >> (20 * ch)) % static_cast<std::uint64_t>(span)) - amplitude;
        c[ch] = Clamp255(c[ch] + d);
      }
      l[x] = qRgba(c[0], c[1], c[2], qAlpha(l[x]));
    }
  }
  return out;
}

namespace {

// The largest oilify box: the colour sums of one intensity keep 21 bits a
// channel (the parameter table allows at most 15).
constexpr int kMaxOilifyBox = 90;

// One source row with its edges repeated (k - 1 more columns): intensities,
// and colours packed for summing as red << 42 | green << 21 | blue.
struct OilRow {
  std::vector<std::uint8_t> lum;
  std::vector<std::uint64_t> colour;
  // The source row held in this slot; -1 while the slot is empty.
  int source = -1;
};

// The 21-bit lanes hold 90 * 90 samples of 255 (2,065,500) below 2^21 (2,097,152), so sums never
// spill into the next lane.
inline std::uint64_t PackRgb(QRgb c) {
  return (static_cast<std::uint64_t>(qRed(c)) << 42) | (static_cast<std::uint64_t>(qGreen(c)) << 21) |
         static_cast<std::uint64_t>(qBlue(c));
}

// Rows first .. last - 1 of the oilified picture; KC is the box size when
// known at compile time (0: k).
template <int KC>
void OilifyRows(const QImage& src, uchar* outBits, qsizetype outStride, int k, int first, int last) {
  // A box size fixed at compile time lets the loops over k be unrolled for the small sizes.
  if constexpr (KC > 0) k = KC;
  const int w = src.width(), h = src.height();
  const int lo = -(k - 1) / 2;
  // Padded column t holds source column t + lo, clamped, so the window of output column x is t =
  // x..x + k - 1.
  const int padded = w + k - 1;
  std::vector<OilRow> ring(static_cast<size_t>(k));
  const auto row = [&](int source) -> const OilRow& {
    // The k rows a window needs are consecutive once clamped, so they fall into distinct slots of
    // source % k; the next output row converts only the one row that enters.
    OilRow& r = ring[static_cast<size_t>(source % k)];
    if (r.source == source) return r;
    r.source = source;
    r.lum.resize(static_cast<size_t>(padded));
    r.colour.resize(static_cast<size_t>(padded));
    const QRgb* l = Line(src, source);
    for (int t = 0; t < padded; ++t) {
      const QRgb c = l[std::clamp(t + lo, 0, w - 1)];
      r.lum[static_cast<size_t>(t)] = static_cast<std::uint8_t>(Intensity(c));
      r.colour[static_cast<size_t>(t)] = PackRgb(c);
    }
    return r;
  };
  // (s + n / 2) / n as a multiplication: with m = ceil(2^32 / n),
  // (x * m) >> 32 equals x / n whenever x * n < 2^32.
  const int samples = k * k;
  std::vector<std::uint64_t> reciprocal(static_cast<size_t>(samples) + 1, 0);
  for (int n = 1; n <= samples; ++n) reciprocal[static_cast<size_t>(n)] = ((std::uint64_t{1} << 32) + n - 1) / n;
  // The check uses the largest possible n and sum, so it covers every call: k 15 gives (57375 +
  // 112) * 225 = 12,934,575, well below 2^32, while k 90 falls back to plain division.
  const bool exact = (std::uint64_t{255} * samples + samples / 2) * samples < (std::uint64_t{1} << 32);
  const auto divide = [&](std::uint64_t s, std::uint32_t n) -> int {
    return exact ? static_cast<int>(((s + n / 2) * reciprocal[n]) >> 32) : static_cast<int>((s + n / 2) / n);
  };

  // These fixed sizes are why OilifyImage clamps k to kMaxOilifyBox.
  std::array<const std::uint8_t*, kMaxOilifyBox> lum{};
  std::array<const std::uint64_t*, kMaxOilifyBox> colour{};
  std::array<int, 257> count{};  // [256] stays 0: "no intensity yet"
  std::array<std::uint64_t, 256> sum{};
  for (int y = first; y < last; ++y) {
    for (int j = 0; j < k; ++j) {
      const OilRow& r = row(std::clamp(y + lo + j, 0, h - 1));
      lum[static_cast<size_t>(j)] = r.lum.data();
      colour[static_cast<size_t>(j)] = r.colour.data();
    }
    count.fill(0);
    sum.fill(0);
    // Starts at the empty bin 256, which any real intensity beats.
    int best = 256;
    // Branch-free: which intensity wins is as unpredictable as the picture.
    const auto better = [&](int v) {
      const int c = count[static_cast<size_t>(v)], b = count[static_cast<size_t>(best)];
      // Ties go to the lower intensity; the bitwise operators on the comparisons keep this
      // branch-free.
      return static_cast<bool>((c > b) | ((c == b) & (v < best)));
    };
    const auto add = [&](int t) {
      for (int j = 0; j < k; ++j) {
        const int v = lum[static_cast<size_t>(j)][t];
        ++count[static_cast<size_t>(v)];
        sum[static_cast<size_t>(v)] += colour[static_cast<size_t>(j)][t];
        // Adding only raises counts, so comparing each added intensity with the current best keeps
        // best correct.
        best = better(v) ? v : best;
      }
    };
    // True when a sample of the most frequent intensity left.
    const auto remove = [&](int t) {
      bool hit = false;
      for (int j = 0; j < k; ++j) {
        const int v = lum[static_cast<size_t>(j)][t];
        --count[static_cast<size_t>(v)];
        sum[static_cast<size_t>(v)] -= colour[static_cast<size_t>(j)][t];
        hit |= v == best;
      }
      return hit;
    };
    // The most frequent intensity among the samples of the box at x.
    const auto search = [&](int x) {
      best = 256;
      // Up to 256 samples, scanning the box is cheaper than scanning the 256 bins; the strict
      // comparison over rising v keeps the lowest of equal counts.
      if (samples <= 256) {
        for (int j = 0; j < k; ++j) {
          const std::uint8_t* l = lum[static_cast<size_t>(j)] + x;
          for (int t = 0; t < k; ++t)
            best = better(l[t]) ? l[t] : best;
        }
      } else {
        for (int v = 0; v < 256; ++v)
          if (count[static_cast<size_t>(v)] > count[static_cast<size_t>(best)]) best = v;
      }
    };
    // The first window, columns 0..k-1, belongs to output column 0.
    for (int t = 0; t < k; ++t) add(t);
    // Rows are written through the raw buffer and its stride, so worker threads never touch the
    // QImage itself.
    auto* o = reinterpret_cast<QRgb*>(outBits + outStride * y);
    const QRgb* l = Line(src, y);
    constexpr std::uint64_t kLane = (1u << 21) - 1;
    for (int x = 0;; ++x) {
      const std::uint64_t s = sum[static_cast<size_t>(best)];
      const auto n = static_cast<std::uint32_t>(count[static_cast<size_t>(best)]);
      // Each lane is divided by the number of samples with the winning intensity, which is at
      // least 1.
      o[x] = qRgba(divide(s >> 42, n), divide((s >> 21) & kLane, n), divide(s & kLane, n), qAlpha(l[x]));
      // Breaking here avoids sliding past the last window, which would read column w + k - 1,
      // beyond the padded row.
      if (x + 1 == w) break;
      // The leaving column is removed before the entering one is added; the rescan then runs only
      // when the old winner lost a sample.
      const bool stale = remove(x);
      add(x + k);
      if (stale) search(x + 1);
    }
  }
}

// Runs work on this thread and on idle threads of the global pool; work
// returns false when nothing is left to do. A throw on this thread (from a
// progress report) stops the helpers before it goes on.
void ShareWork(const std::function<bool(bool helper)>& work) {
  struct Helper : QRunnable {
    std::function<void()> body;
    void run() override { body(); }
  };
  QThreadPool* pool = QThreadPool::globalInstance();
  QSemaphore finished;
  std::atomic<bool> stop{false};
  std::vector<std::unique_ptr<Helper>> helpers;
  // One helper fewer than the ideal thread count, since this thread works too; on one core there
  // are none.
  for (int i = 1; i < QThread::idealThreadCount(); ++i) {
    auto helper = std::make_unique<Helper>();
    // The vector stays the only owner, so the pool never deletes a helper and tryTake can be
    // called on it.
    helper->setAutoDelete(false);
    helper->body = [&] {
      // A helper stops when work has nothing left or stop is set, then signals once.
      while (!stop && work(true)) {
      }
      finished.release();
    };
    pool->start(helper.get());
    helpers.push_back(std::move(helper));
  }
  const auto join = [&] {
    for (const auto& helper : helpers)
      if (!pool->tryTake(helper.get())) finished.acquire();  // taken back: it never ran
  };
  try {
    // This thread also takes work, called with helper false.
    while (work(false)) {
    }
  } catch (...) {
    // Set before joining, so running helpers quit after their current call instead of taking new
    // work.
    stop = true;
    join();
    throw;
  }
  join();
}

}  // namespace

// Oilify: every pixel takes the average colour of those samples of its
// k x k box (edges repeated) whose intensity is the most frequent one in the
// box (the lowest of equally frequent ones); alpha stays. The box slides
// along each row with a histogram of intensities that also sums the colours:
// a column of k samples leaves and one enters, so a pixel costs about 2k
// samples instead of k * k, and the most frequent intensity is searched
// again only when a sample of it left.
QImage OilifyImage(const QImage& image, int k, const TProgress& progress) {
  const QImage src = WorkingImage(image);
  const int w = src.width(), h = src.height();
  QImage out(w, h, src.format());
  // An empty picture returns the empty output at once.
  if (w == 0 || h == 0) return out;
  k = std::clamp(k, 1, kMaxOilifyBox);
  // Boxes 2 to 5 get specialised versions; any other size, 1 included, uses the general one.
  void (*rows)(const QImage&, uchar*, qsizetype, int, int, int) = OilifyRows<0>;
  switch (k) {
    case 2: rows = OilifyRows<2>; break;
    case 3: rows = OilifyRows<3>; break;
    case 4: rows = OilifyRows<4>; break;
    case 5: rows = OilifyRows<5>; break;
    default: break;
  }
  // Bands of rows go to this thread and to idle threads of the pool (each
  // band is independent); progress is told from this thread only.
  uchar* bits = out.bits();  // detached once here, not in the threads
  const qsizetype stride = out.bytesPerLine();
  // Each band builds its own row cache of k rows, so larger boxes get taller bands. With h 100 and
  // k 3, bands of 32 rows give 4 bands, the last being rows 96..99.
  const int band = std::max(32, 4 * k);
  const int bands = (h + band - 1) / band;
  std::atomic<int> next{0}, done{0};
  int told = -1;
  ShareWork([&](bool helper) {
    // The atomic counter hands every band to exactly one thread.
    const int b = next++;
    if (b >= bands) return false;
    rows(src, bits, stride, k, b * band, std::min(h, (b + 1) * band));
    // done counts rows finished by any thread: a first band of 32 out of 100 gives 32. Only the
    // calling thread runs progress, so a throw from it goes through ShareWork, which stops the
    // helpers.
    const int percent = static_cast<int>(100LL * (done += std::min(h, (b + 1) * band) - b * band) / h);
    if (!helper && progress && percent != told) progress(told = percent);
    return true;
  });
  return out;
}

namespace {

// The eight directions, clockwise from north.
constexpr int kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

}  // namespace

// Compares the intensity one step along the direction with the one a step against it, around a
// gray of 128; edges repeat. A difference of 50 at depth 100 gives 128 + 25 = 153. direction is
// taken modulo 8, counting clockwise from north; alpha stays.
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

// The kernels are built once. Operations not listed use the Laplacian family, and index is clamped
// to the family's size.
const Kernel3& SpatialKernel(TImageOp op, int index) {
  static const std::vector<Kernel3> gradient = [] {
    // Compass kernels: the north one turned in steps of 45 degrees.
    std::vector<Kernel3> v;
    const int ring[8][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}};
    const int north[8] = {1, 1, 1, 1, -1, -1, -1, 1};
    for (int d = 0; d < 8; ++d) {
      Kernel3 k{};
      k[1][1] = -2;
      // Outer cells run clockwise from the top-left corner, and direction d shifts the pattern d
      // cells, 45 degrees each. The outer weights sum to 2 against the centre's -2, so a flat area
      // gives 0.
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

// Each channel's weighted 3 x 3 sum is taken as an absolute value and clamped, so negative and
// positive responses show alike; zero weights are skipped and edges repeat. With the kernels
// above, whose weights sum to 0, a flat area turns black. Alpha stays.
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
