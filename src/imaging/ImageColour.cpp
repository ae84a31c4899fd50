// Colour operations: gray scale, colour resolution, brightness, contrast,
// hue, saturation, gamma, histogram, intensity, invert, fill, solarize.
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "imaging/ImageColour.h"

namespace ornis {

namespace {

inline int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
// Reads a scan line as 32-bit pixels, so it only suits images in a 32-bit format such as those
// WorkingImage returns.
inline QRgb* Line(QImage& img, int y) { return reinterpret_cast<QRgb*>(img.scanLine(y)); }
inline const QRgb* Line(const QImage& img, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y)); }

using Lut = std::array<std::uint8_t, 256>;

// copy() gives a private buffer, so writing through scanLine never alters the caller's image. Red,
// green and blue pass through the same table; alpha is kept.
QImage ApplyLut(const QImage& image, const Lut& lut) {
  QImage out = WorkingImage(image).copy();
  for (int y = 0; y < out.height(); ++y) {
    QRgb* l = Line(out, y);
    for (int x = 0; x < out.width(); ++x) l[x] = qRgba(lut[qRed(l[x])], lut[qGreen(l[x])], lut[qBlue(l[x])], qAlpha(l[x]));
  }
  return out;
}

// Evaluates f once per level and clamps it. For brightness with v = 500, level 200 gives 327,
// which is stored as 255.
template <typename F>
Lut MakeLut(F f) {
  Lut lut{};
  for (int c = 0; c < 256; ++c) lut[static_cast<size_t>(c)] = static_cast<std::uint8_t>(Clamp255(f(c)));
  return lut;
}

// RGB <-> HSV with hue in degrees, saturation and value 0..1.
void ToHsv(int r, int g, int b, double& h, double& s, double& v) {
  const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  v = mx / 255.0;
  const int d = mx - mn;
  s = mx == 0 ? 0 : static_cast<double>(d) / mx;
  if (d == 0) {
    h = 0;
  } else if (mx == r) {
    h = 60.0 * (g - b) / d;
  } else if (mx == g) {
    h = 60.0 * (b - r) / d + 120;
  } else {
    h = 60.0 * (r - g) / d + 240;
  }
  if (h < 0) h += 360;
}

// The hue is wrapped into 0..360 first, so a hue shift of any size or sign lands in one of the six
// sectors. Example: h = 30, s = 1, v = 1 gives c = 1, x = 0.5, sector 0, and (255, 128, 0).
QRgb FromHsv(double h, double s, double v, int alpha) {
  h = std::fmod(h, 360.0);
  if (h < 0) h += 360;
  const double c = v * s, hp = h / 60.0, x = c * (1 - std::abs(std::fmod(hp, 2.0) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hp) % 6) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  const auto q = [m](double u) { return Clamp255(static_cast<int>(std::lround((u + m) * 255))); };
  return qRgba(q(r), q(g), q(b), alpha);
}

// Median cut on a 5-bit-per-channel histogram.
QList<QRgb> MedianCutPalette(const QImage& src, int colours) {
  std::vector<std::uint32_t> hist(32768, 0);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* l = Line(src, y);
    for (int x = 0; x < src.width(); ++x) ++hist[((qRed(l[x]) >> 3) << 10) | ((qGreen(l[x]) >> 3) << 5) | (qBlue(l[x]) >> 3)];
  }
  struct Box {
    std::vector<std::uint16_t> cells;
  };
  std::vector<Box> boxes(1);
  for (std::uint16_t i = 0; i < 32768; ++i)
    if (hist[i]) boxes[0].cells.push_back(i);
  // Channel 0 is red, 1 is green and 2 is blue, each 0..31.
  const auto comp = [](std::uint16_t cell, int ch) { return (cell >> (10 - 5 * ch)) & 31; };
  while (static_cast<int>(boxes.size()) < colours) {
    // Split the box with the widest channel range.
    int best = -1, bestRange = 0, bestCh = 0;
    for (size_t b = 0; b < boxes.size(); ++b) {
      if (boxes[b].cells.size() < 2) continue;
      for (int ch = 0; ch < 3; ++ch) {
        int lo = 31, hi = 0;
        for (std::uint16_t c : boxes[b].cells) lo = std::min(lo, comp(c, ch)), hi = std::max(hi, comp(c, ch));
        if (hi - lo > bestRange) bestRange = hi - lo, best = static_cast<int>(b), bestCh = ch;
      }
    }
    if (best < 0) break;
    auto& cells = boxes[static_cast<size_t>(best)].cells;
    std::sort(cells.begin(), cells.end(), [&](std::uint16_t a, std::uint16_t b) { return comp(a, bestCh) < comp(b, bestCh); });
    std::uint64_t total = 0, run = 0;
    for (std::uint16_t c : cells) total += hist[c];
    // The cut point is the first one where the running count reaches half, kept between 1 and size
    // - 1 so both halves are nonempty. Example: counts 1, 1, 10 cut after the second cell.
    size_t cut = 1;
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
      run += hist[cells[i]];
      cut = i + 1;
      if (run * 2 >= total) break;
    }
    Box other{std::vector<std::uint16_t>(cells.begin() + static_cast<std::ptrdiff_t>(cut), cells.end())};
    cells.resize(cut);
    boxes.push_back(std::move(other));
  }
  QList<QRgb> palette;
  for (const Box& b : boxes) {
    // Each entry is the count-weighted mean of its cells' centres (component * 8 + 4).
    std::uint64_t n = 0, s[3] = {0, 0, 0};
    for (std::uint16_t c : b.cells)
      for (int ch = 0; ch < 3; ++ch) s[ch] += static_cast<std::uint64_t>(comp(c, ch) * 8 + 4) * hist[c];
    for (std::uint16_t c : b.cells) n += hist[c];
    if (n) palette << qRgb(static_cast<int>(s[0] / n), static_cast<int>(s[1] / n), static_cast<int>(s[2] / n));
  }
  // An empty image yields a single black entry.
  if (palette.isEmpty()) palette << qRgb(0, 0, 0);
  return palette;
}

// 1 bit gives black and white, and 4 bits a fixed 16-colour set. Any other value gives a 6x6x6
// cube in steps of 51 plus 40 greys, 256 entries in all; the greys run from 3 to 246.
QList<QRgb> FixedPalette(int bits) {
  QList<QRgb> p;
  if (bits == 1) return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
  if (bits == 4) {
    const int v[16][3] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
                          {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
                          {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (const auto& c : v) p << qRgb(c[0], c[1], c[2]);
    return p;
  }
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) p << qRgb(r * 51, g * 51, b * 51);
  for (int i = 0; i < 40; ++i) p << qRgb((i * 255 + 20) / 41 + 3, (i * 255 + 20) / 41 + 3, (i * 255 + 20) / 41 + 3);
  return p;
}

// Gives n = 2^bits evenly spaced greys: 1 bit gives 0 and 255, and 4 bits gives steps of 17.
QList<QRgb> GreyPalette(int bits) {
  QList<QRgb> p;
  const int n = 1 << bits;
  for (int i = 0; i < n; ++i) {
    const int g = i * 255 / (n - 1);
    p << qRgb(g, g, g);
  }
  return p;
}

// Nearest palette entry, remembered per 5-bit-per-channel cell; exact
// colours of the palette always find themselves.
class NearestColour {
 public:
  // Exact colours are keyed without alpha. A palette colour listed twice keeps its later index,
  // because insert replaces the value.
  explicit NearestColour(const QList<QRgb>& palette) : palette_(palette), cache_(32768, -1) {
    for (int i = 0; i < palette.size(); ++i) exact_.insert(palette[i] & 0xFFFFFF, i);
  }
  int operator()(int r, int g, int b) {
    const auto e = exact_.constFind(static_cast<QRgb>((r << 16) | (g << 8) | b));
    if (e != exact_.constEnd()) return e.value();
    // Every colour in the same 5-bit cell shares one cached answer, measured from the cell's
    // centre with red, green and blue weighted 3, 4 and 2.
    int& slot = cache_[static_cast<size_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3))];
    if (slot < 0) {
      const int cr = (r & ~7) + 4, cg = (g & ~7) + 4, cb = (b & ~7) + 4;
      int best = 0, bestD = INT32_MAX;
      for (int i = 0; i < palette_.size(); ++i) {
        const int dr = qRed(palette_[i]) - cr, dg = qGreen(palette_[i]) - cg, db = qBlue(palette_[i]) - cb;
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestD) bestD = d, best = i;
      }
      slot = best;
    }
    return slot;
  }

 private:
  QList<QRgb> palette_;
  std::vector<int> cache_;
  QHash<QRgb, int> exact_;
};

}  // namespace

// Weights are per thousand with rounding. Pure red 255 gives (76245 + 500) / 1000 = 76.
int Intensity(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114 + 500) / 1000; }

// Index i in the 256-entry grey table is grey level i, so each pixel's index is its intensity.
// Alpha is dropped.
QImage GrayScaleImage(const QImage& image) {
  const QImage src = WorkingImage(image);
  QImage out(src.size(), QImage::Format_Indexed8);
  out.setColorTable(GreyPalette(8));
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* l = Line(src, y);
    uchar* o = out.scanLine(y);
    for (int x = 0; x < src.width(); ++x) o[x] = static_cast<uchar>(Intensity(l[x]));
  }
  return out;
}

QImage ReduceColours(const QImage& image, int bits, int palette, int dither) {
  const QImage src = WorkingImage(image);
  // 24 bits or more returns the working image as RGB32 without a palette.
  if (bits >= 24) return src.convertToFormat(QImage::Format_RGB32);
  // Bits are rounded up to 1, 4 or 8. For example, 2 becomes 4 and 5 becomes 8.
  bits = bits <= 1 ? 1 : (bits <= 4 ? 4 : 8);
  const int n = 1 << bits;
  QList<QRgb> table;
  if (palette == 1) {
    table = FixedPalette(bits);
  } else if (palette == 2) {
    table = GreyPalette(bits);
  } else {
    // The picture's own colours when they fit, else a median cut.
    QHash<QRgb, int> seen;
    // Scanning stops once more than n distinct colours are seen. If they fit, they become the
    // table, sorted; otherwise a median cut is used.
    for (int y = 0; y < src.height() && seen.size() <= n; ++y) {
      const QRgb* l = Line(src, y);
      for (int x = 0; x < src.width() && seen.size() <= n; ++x) seen.insert(l[x] & 0xFFFFFF, 0);
    }
    if (seen.size() <= n) {
      for (auto it = seen.cbegin(); it != seen.cend(); ++it) table << (it.key() | 0xFF000000u);
      std::sort(table.begin(), table.end());
    } else {
      table = MedianCutPalette(src, n);
    }
  }
  NearestColour nearest(table);
  QImage out(src.size(), QImage::Format_Indexed8);
  out.setColorTable(table);
  const int w = src.width(), h = src.height();
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The ordered-dither spread is 256 over 6 for 8 bits (42), over 3 for 4 bits (85) and over 2 for
  // 1 bit (128).
  const int spread = 256 / std::max(2, bits == 8 ? 6 : (bits == 4 ? 2 : 1) + 1);
  // Two rows of error, each w + 2 pixels wide and three channels deep, with one pixel of offset.
  // This lets x - 1 and x + 1 never fall outside the buffer, and the rows alternate by y & 1.
  std::vector<int> err(static_cast<size_t>(w + 2) * 3 * 2, 0);
  for (int y = 0; y < h; ++y) {
    const QRgb* l = Line(src, y);
    uchar* o = out.scanLine(y);
    int* cur = &err[static_cast<size_t>(y & 1) * (w + 2) * 3];
    int* next = &err[static_cast<size_t>((y + 1) & 1) * (w + 2) * 3];
    std::fill(next, next + (w + 2) * 3, 0);
    for (int x = 0; x < w; ++x) {
      int c[3] = {qRed(l[x]), qGreen(l[x]), qBlue(l[x])};
      if (dither == 1) {
        // Accumulated error is stored in sixteenths and divided when read.
        for (int ch = 0; ch < 3; ++ch) c[ch] = Clamp255(c[ch] + cur[(x + 1) * 3 + ch] / 16);
      } else if (dither == 2) {
        // The Bayer value 0..15 becomes an offset of about plus or minus spread / 2. For 1 bit,
        // cell 0 gives -60 and cell 15 gives +60.
        const int d = (bayer[y & 3][x & 3] * 2 - 15) * spread / 32;
        for (int ch = 0; ch < 3; ++ch) c[ch] = Clamp255(c[ch] + d);
      }
      const int idx = nearest(c[0], c[1], c[2]);
      o[x] = static_cast<uchar>(idx);
      if (dither == 1) {
        const QRgb p = table[idx];
        // The error is measured from the adjusted, clamped colour to the chosen entry. It is
        // spread as 7 to the right and 3, 5 and 1 below (left, centre, right), summing to 16.
        const int e[3] = {c[0] - qRed(p), c[1] - qGreen(p), c[2] - qBlue(p)};
        for (int ch = 0; ch < 3; ++ch) {
          cur[(x + 2) * 3 + ch] += e[ch] * 7;
          next[x * 3 + ch] += e[ch] * 3;
          next[(x + 1) * 3 + ch] += e[ch] * 5;
          next[(x + 2) * 3 + ch] += e[ch];
        }
      }
    }
  }
  return out;
}

// v is in thousandths of the full range: 500 adds 127, and -1000 subtracts 255, making every level
// 0.
QImage BrightnessImage(const QImage& image, int v) { return ApplyLut(image, MakeLut([v](int c) { return c + v * 255 / 1000; })); }

QImage ContrastImage(const QImage& image, int v) {
  // Positive v steepens: 500 gives factor 2, so 200 becomes 272, stored as 255. v of 1000 or more
  // is held at factor 1000, and negative v flattens toward 128, with -1000 giving grey 128.
  const double f = v >= 0 ? 1000.0 / std::max(1, 1000 - v) : (1000.0 + v) / 1000.0;
  return ApplyLut(image, MakeLut([f](int c) { return static_cast<int>(std::lround((c - 128) * f + 128)); }));
}

QImage HueImage(const QImage& image, int degrees) {
  QImage out = WorkingImage(image).copy();
  for (int y = 0; y < out.height(); ++y) {
    QRgb* l = Line(out, y);
    for (int x = 0; x < out.width(); ++x) {
      double h, s, v;
      ToHsv(qRed(l[x]), qGreen(l[x]), qBlue(l[x]), h, s, v);
      // Grey pixels are left alone because their hue is undefined, so only coloured pixels rotate.
      if (s > 0) l[x] = FromHsv(h + degrees, s, v, qAlpha(l[x]));
    }
  }
  return out;
}

QImage SaturationImage(const QImage& image, int v) {
  QImage out = WorkingImage(image).copy();
  // Each channel's distance from the pixel's intensity is scaled by (1000 + v) / 1000: v = -1000
  // gives grey, and v = 1000 doubles the distance.
  const int f = 1000 + v;
  for (int y = 0; y < out.height(); ++y) {
    QRgb* l = Line(out, y);
    for (int x = 0; x < out.width(); ++x) {
      const int g = Intensity(l[x]);
      const auto s = [&](int c) { return Clamp255(g + (c - g) * f / 1000); };
      l[x] = qRgba(s(qRed(l[x])), s(qGreen(l[x])), s(qBlue(l[x])), qAlpha(l[x]));
    }
  }
  return out;
}

QImage GammaImage(const QImage& image, int hundredths) {
  const double g = hundredths / 100.0;
  // The exponent is 1 / g: with 200 hundredths, level 64 becomes 255 * sqrt(64 / 255), about
  // 127.8, rounded to 128.
  return ApplyLut(image, MakeLut([g](int c) { return static_cast<int>(std::lround(255.0 * std::pow(c / 255.0, 1.0 / g))); }));
}

QImage HistoEqualizeImage(const QImage& image) {
  const QImage src = WorkingImage(image);
  // One histogram counts red, green and blue levels together, so all channels get the same table.
  std::array<std::uint64_t, 256> hist{};
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* l = Line(src, y);
    for (int x = 0; x < src.width(); ++x) ++hist[qRed(l[x])], ++hist[qGreen(l[x])], ++hist[qBlue(l[x])];
  }
  std::uint64_t total = 0, first = 0;
  for (auto n : hist) total += n;
  for (auto n : hist)
    if (n) {
      first = n;
      break;
    }
  Lut lut{};
  std::uint64_t run = 0;
  for (int c = 0; c < 256; ++c) {
    run += hist[static_cast<size_t>(c)];
    // The darkest present level maps to 0 and the brightest to 255. When every sample has one
    // level (total == first), the table is the identity.
    lut[static_cast<size_t>(c)] =
        total > first ? static_cast<std::uint8_t>(((run - std::min(run, first)) * 255 + (total - first) / 2) / (total - first))
                      : static_cast<std::uint8_t>(c);
  }
  return ApplyLut(src, lut);
}

QImage HistoContrastImage(const QImage& image, int v) {
  const QImage src = WorkingImage(image);
  std::uint64_t sum = 0;
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* l = Line(src, y);
    for (int x = 0; x < src.width(); ++x) sum += static_cast<std::uint64_t>(Intensity(l[x]));
  }
  // An empty image divides by 1, giving a mean of 0.
  const double mean = static_cast<double>(sum) / std::max<std::int64_t>(1, static_cast<std::int64_t>(src.width()) * src.height());
  // Positive v spreads levels from the mean four times faster than negative v shrinks them: 250
  // doubles distances, and -1000 makes every level the mean.
  const double f = v >= 0 ? 1 + v / 250.0 : 1 + v / 1000.0;
  return ApplyLut(src, MakeLut([=](int c) { return static_cast<int>(std::lround(mean + (c - mean) * f)); }));
}

QImage StretchIntensityImage(const QImage& image) {
  const QImage src = WorkingImage(image);
  int lo = 255, hi = 0;
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* l = Line(src, y);
    for (int x = 0; x < src.width(); ++x)
      lo = std::min({lo, qRed(l[x]), qGreen(l[x]), qBlue(l[x])}), hi = std::max({hi, qRed(l[x]), qGreen(l[x]), qBlue(l[x])});
  }
  // A flat image (every channel one level) is returned unchanged.
  if (hi <= lo) return src.copy();
  // lo and hi are taken over all channels together. With lo 50 and hi 200, level 125 gives 19200 /
  // 150 = 128.
  return ApplyLut(src, MakeLut([=](int c) { return ((c - lo) * 255 + (hi - lo) / 2) / (hi - lo); }));
}

QImage IntensityDetectImage(const QImage& image, int low, int high) {
  QImage out = WorkingImage(image).copy();
  for (int y = 0; y < out.height(); ++y) {
    QRgb* l = Line(out, y);
    for (int x = 0; x < out.width(); ++x) {
      const int i = Intensity(l[x]);
      // The range is inclusive at both ends; inside it becomes white, outside black, and alpha is
      // kept.
      const int g = (i >= low && i <= high) ? 255 : 0;
      l[x] = qRgba(g, g, g, qAlpha(l[x]));
    }
  }
  return out;
}

QImage InvertImage(const QImage& image) { return ApplyLut(image, MakeLut([](int c) { return 255 - c; })); }

QImage FillImage(const QImage& image, QRgb colour) {
  QImage out(image.size(), WorkingImage(image).format());
  // Alpha is forced opaque. The size comes from the image and the format from its working image.
  out.fill(colour | 0xFF000000u);
  return out;
}

QImage SolarizeImage(const QImage& image, int threshold) {
  // Levels strictly above the threshold are inverted: 255 changes nothing, and -1 inverts every
  // level.
  return ApplyLut(image, MakeLut([threshold](int c) { return c > threshold ? 255 - c : c; }));
}

}  // namespace ornis
