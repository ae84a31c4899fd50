/*
 * Turns a style, a text and a pixel rectangle into the items of a TBarcodePicture. Matrix kinds
 * are encoded and handed whole to the symbol drawer. Linear kinds are checked, built into a module
 * string and fitted to whole pixels, then drawn through a Canvas that turns every coordinate about
 * one centre. The linear drawing keeps two running edges, top and bottom: captions take bands off
 * them, the digit height then shortens the bars, and the digits sit in the band left at the
 * bottom. A failed check or fit stops the drawing and, except on a printer, hatches the whole
 * rectangle.
 */
#include "barcode/BarcodeRenderer.h"

#include "barcode/SymbolDrawing.h"

#include <algorithm>
#include <cmath>

#include "barcode/GlyphText.h"
#include "barcode/ModuleString.h"
#include "barcode/PixelFit.h"
#include "core/Fonts.h"
#include "core/Rounding.h"

namespace ornis {

TBarcodeCaption::TBarcodeCaption() : Font(MakeFont(QStringLiteral("Arial"), 10)) {}

TBarcodeStyle::TBarcodeStyle() : Font(MakeFont(QStringLiteral("Arial"), 16)) {}

namespace {
constexpr long double kPi = 3.14159265358979323846264338327950288L;
}  // namespace

QSize RotatedSymbolSize(int w, int h, int angle) {
  // The angle keeps its sign after % 360; only the sizes of tan, cos and sin are used below, so a
  // negative angle gives the same size as its positive one.
  const long double rad = static_cast<long double>(angle % 360) * kPi / 180.0L;
  // The rectangle with a corner on each side of the control. Its size is the
  // same for an angle and its mirror image, so the tangent's size is used:
  // with a negative tangent the formula has no such rectangle to find.
  const long double t = std::fabs(std::tan(rad));
  const long double d = 1.0L - t * t;
  long double width, height;
  if (std::fabs(d) < 1e-9L) {
    // 45 and 135 degrees: the formula divides by zero; the square turned by
    // 45 degrees that fits the smaller side.
    width = height = std::min(w, h) / std::sqrt(2.0L);
  } else {
    // At 90 degrees t is huge, g falls to about h / t, and the result is about h wide and w high:
    // the control's sides swapped.
    const long double g = (w - h * t) / d;
    width = std::sqrt((g * t) * (g * t) + g * g);
    height = std::sqrt((h - g * t) * (h - g * t) + (w - g) * (w - g));
  }
  // A control too long for its height has no rectangle with a corner on
  // each side; the formula's rectangle then sticks out of the control and is
  // shrunk until, turned, it fits.
  const long double c = std::fabs(std::cos(rad));
  const long double sn = std::fabs(std::sin(rad));
  const long double turnedW = width * c + height * sn;
  const long double turnedH = width * sn + height * c;
  // Worked case 200 x 100 at 30 degrees: g = 213.4, so the rectangle is 246.4 x 26.8. Turned, it
  // is 226.8 x 146.4. The scale is min(1, 200.5 / 226.8, 100.5 / 146.4) = 0.686, which gives 169 x
  // 18. The extra 0.5 lets a rectangle that overshoots only by rounding keep scale 1.
  const long double scale = std::min({1.0L, turnedW > 0 ? (w + 0.5L) / turnedW : 1.0L,
                                      turnedH > 0 ? (h + 0.5L) / turnedH : 1.0L});
  // A shrunk size is truncated rather than rounded, so rounding cannot push the turned rectangle
  // back out of the control.
  if (scale < 1.0L) return {static_cast<int>(width * scale), static_cast<int>(height * scale)};
  return {RoundHalfEven(width), RoundHalfEven(height)};
}

namespace {

bool IsEan13Family(TTypBarCode t) {
  return t == bcEan13 || t == bcJAN13 || t == bcISBN || t == bcISSN || t == bcISMN;
}
bool IsUpcE(TTypBarCode t) { return t == bcUPCE0 || t == bcUPCE1; }
// '2' bars may run into the digit band and 'M' bars start halfway down; see the bar loop.
bool IsBar(char c) { return c == '1' || c == '2' || c == 'M'; }

// A font size as the user gave it: points, or pixels for a pixel-sized font.
struct FontSize {
  int units = 0;
  bool pixels = false;
};

FontSize SizeOf(const QFont& f) {
  if (f.pixelSize() > 0) return {f.pixelSize(), true};
  // A font set in pixels keeps its pixel size; otherwise a fractional point size is rounded half
  // to even, so 10.5 points become 10.
  return {f.pointSize() > 0 ? f.pointSize() : RoundHalfEven(f.pointSizeF()), false};
}

TBarcodeFont FontAt(const QFont& f, FontSize size, int ppi) {
  TBarcodeFont font;
  font.family = f.family();
  // Points become pixels as units * ppi / 72, so 10 points at 96 ppi give about 13 pixels, and
  // never fewer than 1.
  font.pixelHeight = std::max(1, size.pixels ? size.units : MulDiv(size.units, ppi, 72));
  font.bold = f.bold();
  font.italic = f.italic();
  font.underline = f.underline();
  font.strikeOut = f.strikeOut();
  return font;
}

using barcode::TextWidth;
int TextHeight(const TBarcodeFont& font) { return barcode::Face(font).height; }

// round(trunc(size * 0.9 * room / width)), and never below 1.
FontSize AutoSized(FontSize size, int room, int width) {
  if (width <= 0) return size;
  const long double v = std::trunc(static_cast<long double>(size.units) * 0.9L * room / width);
  size.units = std::max(1, RoundHalfEven(v));
  return size;
}

// Each mask character other than '_' replaces the text's character at that place. Mask characters
// past the text's end are ignored, and text past the mask's end is kept, so "_-" over "123" gives
// "1-3".
QString ApplyLabelMask(const QString& text, const QString& mask) {
  QString s = text;
  for (int i = 0; i < s.size() && i < mask.size(); ++i)
    if (mask[i] != QLatin1Char('_')) s[i] = mask[i];
  return s;
}

// The text the digit font is sized by.
QString ReferenceText(TTypBarCode t, const QString& d) {
  switch (t) {
    case bcEan8:
    case bcJAN8: return d.left(4);
    case bcUPCA: return d.mid(1, 5);
    case bcUPCShipping: return d.left(14) + QStringLiteral("     ");  // the main symbol's digits
    case bcOPC: return d + QStringLiteral("--");
    case bcPZN: return QStringLiteral("PZN - ") + d;
    default: return IsEan13Family(t) || IsUpcE(t) ? d.mid(1, 6) : d;
  }
}

// Turns drawing coordinates about the centre and adds the items.
class Canvas {
 public:
  Canvas(TBarcodePicture& out, QPointF centre, int angle) : out_(out), centre_(centre), angle_(angle % 360) {
    const long double rad = static_cast<long double>(angle_) * kPi / 180.0L;
    cos_ = std::cos(rad);
    sin_ = std::sin(rad);
  }

  // Counter-clockwise on screen, where y grows downwards: at 90 degrees a point 10 pixels right of
  // the centre lands 10 pixels above it.
  QPoint Turn(int x, int y) const {
    if (angle_ == 0) return {x, y};
    const long double dx = x - centre_.x();
    const long double dy = y - centre_.y();
    return {RoundHalfEven(centre_.x() + dx * cos_ + dy * sin_), RoundHalfEven(centre_.y() - dx * sin_ + dy * cos_)};
  }
  QPolygon Box(int l, int t, int r, int b) const {
    QPolygon p(4);
    p[0] = Turn(l, t);
    p[1] = Turn(r, t);
    p[2] = Turn(r, b);
    p[3] = Turn(l, b);
    return p;
  }
  // An unturned fill stays a rectangle so the picture plays it as a plain bar; a turned one
  // becomes a four-corner polygon. Empty or inverted boxes add nothing.
  void Fill(int l, int t, int r, int b, TColor c) {
    if (r <= l || b <= t) return;
    if (angle_ == 0)
      out_.AddFill(QRect(l, t, r - l, b - t), c);
    else
      out_.AddFill(Box(l, t, r, b), c);
  }
  void Text(const QString& s, const TBarcodeFont& f, int x, int y, TColor c) {
    // The text's origin is turned here, and the angle goes with it so the text itself is turned
    // about that origin when played.
    if (!s.isEmpty()) out_.AddText(s, f, Turn(x, y), angle_, c);
  }
  void Line(int x1, int y1, int x2, int y2, TColor c, int width, Qt::PenStyle style) {
    QPolygon p(2);
    p[0] = Turn(x1, y1);
    p[1] = Turn(x2, y2);
    out_.AddLine(p, c, width, style);
  }

 private:
  TBarcodePicture& out_;
  QPointF centre_;
  int angle_;
  long double cos_ = 1;
  long double sin_ = 0;
};

}  // namespace

TBarcodeDrawResult DrawBarcode(const TBarcodeStyle& s, const QString& text, const QRect& r,
                               const TBarcodeDrawOptions& options, TBarcodePicture& picture) {
  TBarcodeDrawResult result;
  const TTypBarCode type = s.TypBarCode;
  const QPointF centre = std::isnan(options.centre.x())
                             ? QPointF(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0)
                             : options.centre;
  // Kept signed like the value RotatedSymbolSize and Canvas receive.
  const int angle = s.Angle % 360;

  // The symbol's rectangle: the whole rectangle, or the largest that fits turned.
  QRect sr = r;
  if (angle != 0) {
    const QSize turned = RotatedSymbolSize(r.width(), r.height(), angle);
    // Centres the turned-fit rectangle inside r.
    sr = QRect(r.left() + (r.width() - turned.width()) / 2, r.top() + (r.height() - turned.height()) / 2,
               std::max(0, turned.width()), std::max(0, turned.height()));
  }
  result.symbolRect = sr;

  // The error mark covers all of r, not the smaller symbol rectangle.
  auto hatch = [&] {
    if (!options.printer && !r.isEmpty()) picture.AddHatch(r, clRed);
  };

  // The matrix kinds: libzint's module matrix, drawn in quarter turns.
  if (IsSymbolType(type)) {
    const TSymbolEncoding e = EncodeSymbol(type, text, s.Symbol);
    // The matrix drawer gets all of r and the full angle, so the reported rectangle is r whatever
    // the angle.
    result.symbolRect = r;
    result.check.error = e.error;
    result.check.position = e.position;
    // The encoder's position counts from 1; 0 or a value past the text leaves no character.
    if (e.position > 0 && e.position <= text.size()) result.check.character = text[e.position - 1];
    result.check.message = e.message;
    result.check.gs1Ai = e.gs1Ai;
    if (e.error == erOK) result.check.text = text;
    if (e.error != erOK) {
      result.error = e.error;
      hatch();
      return result;
    }
    TSymbolLook look;
    look.Foreground = s.LinesColor;
    look.Background = ResolveColor(s.BackgroundColor);
    look.Transparent = s.Transparent;
    look.ShowText = s.ShowLabels;
    look.FontFamily = s.Font.family();
    result.moduleCount = SymbolModuleSize(e.matrix).width();
    // A false return means the matrix does not fit r.
    if (!DrawSymbolMatrix(picture, r, e.matrix, look, s.Angle)) {
      result.error = erSmallPaintBox;
      hatch();
    }
    return result;
  }

  // 1. Checks, module string and pixel fit.
  result.check = CheckBarCode(type, text);
  if (result.check.error != erOK) {
    result.error = result.check.error;
    hatch();
    return result;
  }
  const TBarcodeModules m = BuildModules(type, result.check.text, {s.ShowLabels, s.AutoCheckDigit});
  const int n = m.Count();
  result.moduleCount = n;
  const TPixelFit fit = FitModules(n, sr.width(), s.Security);
  if (fit.error != erOK) {
    result.error = fit.error;
    // Only a box too small is hatched; other fit errors return with no mark.
    if (fit.error == erSmallPaintBox) hatch();
    return result;
  }
  result.symbolWidth = fit.Width();
  result.modulePixels = fit.modulePixels;
  // Maps a module index to its pixel column; X(n) is the right edge of the last module.
  auto X = [&](int module) { return sr.left() + fit.Px(module); };

  Canvas canvas(picture, centre, angle);
  const int ppi = options.fontPPI > 0 ? options.fontPPI : 96;

  // 2. Background.
  if (!s.Transparent) canvas.Fill(sr.left(), sr.top(), sr.left() + sr.width(), sr.top() + sr.height(), ResolveColor(s.BackgroundColor));

  // 3. Captions.
  int top = sr.top();
  int bottom = sr.top() + sr.height();
  const int symbolWidth = fit.Width();
  auto caption = [&](const TBarcodeCaption& c, bool atTop) {
    if (!c.Visible || c.Text.isEmpty()) return;
    FontSize size = SizeOf(c.Font);
    TBarcodeFont font = FontAt(c.Font, size, ppi);
    if (c.AutoSize) {
      size = AutoSized(size, symbolWidth, TextWidth(font, c.Text));
      font = FontAt(c.Font, size, ppi);
    }
    // Each caption takes 1.2 times its pixel height, e.g. a 13-pixel font takes a 16-pixel band.
    const int band = RoundHalfEven(std::abs(font.pixelHeight) * 1.2L);
    const int w = TextWidth(font, c.Text);
    int x = sr.left();
    // Alignment is measured against the bars' width, not the symbol rectangle's.
    if (c.Alignment == caRight) x = sr.left() + symbolWidth - w;
    if (c.Alignment == caCenter) x = sr.left() + (symbolWidth - w) / 2;
    if (atTop) {
      canvas.Text(c.Text, font, x, top, ResolveColor(c.FontColor));
      top += band;
    } else {
      bottom -= band;
      canvas.Text(c.Text, font, x, bottom, ResolveColor(c.FontColor));
    }
  };
  if (options.captions) {
    caption(s.Caption, true);
    caption(s.CaptionBottom, false);
  }

  // 4. Digit font.
  const QString digits = ApplyLabelMask(result.check.text, s.LabelMask);
  FontSize digitSize = SizeOf(s.Font);
  TBarcodeFont digitFont = FontAt(s.Font, digitSize, ppi);
  if (s.ShowLabels && s.FontAutoSize) {
    digitSize = AutoSized(digitSize, X(m.centreGuardStart) - X(m.leftGuardEnd),
                          TextWidth(digitFont, ReferenceText(type, digits)));
    digitFont = FontAt(s.Font, digitSize, ppi);
    // Sized by width alone, a short text under a long symbol would get digits
    // taller than the bars; the digits keep at most half of the height.
    const int room = (bottom - top) / 2;
    // At most 8 rounds, each lowering the size by at least 1 and by the height ratio. For example,
    // 20 units, room 30 and height 45 give min(19, 13) = 13.
    for (int guard = 0; guard < 8 && digitSize.units > 1 && TextHeight(digitFont) > room; ++guard) {
      const int height = TextHeight(digitFont);
      digitSize.units = std::max(1, std::min(digitSize.units - 1, digitSize.units * room / height));
      digitFont = FontAt(s.Font, digitSize, ppi);
    }
  }
  // T is the height of the digit band that shortens the bars.
  const int T = s.ShowLabels ? TextHeight(digitFont) : 0;

  // 5. Bars.
  const bool upc = type == bcUPCA || IsUpcE(type);
  const TColor lines = ResolveColor(s.LinesColor);
  for (int i = 0; i < n;) {
    const char c = m.modules[static_cast<std::size_t>(i)];
    if (!IsBar(c)) {
      ++i;
      continue;
    }
    int j = i + 1;
    while (j < n && m.modules[static_cast<std::size_t>(j)] == c) ++j;
    const bool addOn = m.HasAddOn() && i >= m.addOnStart;
    // With Ean13AddUp the add-on bars start T lower, leaving the band above them for the add-on
    // digits.
    int barTop = top + (addOn && s.Ean13AddUp ? T : 0);
    // When StartStopLines is set, '2' guard bars run to the bottom, or stop half a digit band
    // above it for UPC. Otherwise a bar stops at the digit band when labels are shown.
    const int cut = (c == '2' && s.StartStopLines) ? (upc ? T / 2 : 0) : (s.ShowLabels ? T : 0);
    const int barBottom = bottom - cut;
    // 'M' bars fill only the lower half between top and the bar's bottom.
    if (c == 'M') barTop = top + (barBottom - top) / 2;
    canvas.Fill(X(i), barTop, X(j), barBottom, lines);
    i = j;
  }

  // 6. ITF bearer bars, twice as thick as the first bar.
  if (type == bcITF) {
    const int first = static_cast<int>(m.modules.find_first_of("12"));
    int end = first;
    while (end < n && IsBar(m.modules[static_cast<std::size_t>(end)])) ++end;
    // Twice the pixel width of the first bar run, e.g. a 3-pixel bar gives 6-pixel bearers.
    const int thickness = 2 * (X(end) - X(first));
    const int digitTop = bottom - T;
    canvas.Fill(X(0), top, X(n), top + thickness, lines);
    // The lower bearer ends at the top of the digit band, not at the bottom edge.
    canvas.Fill(X(0), digitTop - thickness, X(n), digitTop, lines);
  }

  // 7. Digits.
  if (s.ShowLabels && type != bcPostNet) {
    const TColor ink = ResolveColor(s.FontColor);
    const int line = bottom - T;
    auto centred = [&](const QString& str, int a, int b, int y, const TBarcodeFont& f) {
      if (str.isEmpty()) return;
      canvas.Text(str, f, a + (b - a - TextWidth(f, str)) / 2, y, ink);
    };
    // Matches the raised gap left above the add-on bars when Ean13AddUp is set.
    const int addOnLine = s.Ean13AddUp ? top : line;
    const int afterMain = m.HasAddOn() ? m.addOnStart : n;
    auto addOnDigits = [&](int from) {
      if (m.HasAddOn()) centred(digits.mid(from), X(m.addOnStart), X(n), addOnLine, digitFont);
    };
    if (IsEan13Family(type)) {
      centred(digits.left(1), X(0), X(m.mainStart), line, digitFont);
      centred(digits.mid(1, 6), X(m.leftGuardEnd), X(m.centreGuardStart), line, digitFont);
      centred(digits.mid(7, 6), X(m.centreGuardEnd), X(m.rightGuardStart), line, digitFont);
      addOnDigits(14);
    } else if (type == bcEan8 || type == bcJAN8) {
      centred(digits.left(4), X(m.leftGuardEnd), X(m.centreGuardStart), line, digitFont);
      centred(digits.mid(4, 4), X(m.centreGuardEnd), X(m.rightGuardStart), line, digitFont);
      addOnDigits(9);
    } else if (type == bcUPCA) {
      centred(digits.left(1), X(0), X(m.mainStart), line, digitFont);
      centred(digits.mid(1, 5), X(m.leftGuardEnd), X(m.centreGuardStart), line, digitFont);
      centred(digits.mid(6, 5), X(m.centreGuardEnd), X(m.rightGuardStart), line, digitFont);
      centred(digits.mid(11, 1), X(m.mainEnd), X(afterMain), line, digitFont);
      addOnDigits(13);
    } else if (IsUpcE(type)) {
      centred(digits.mid(1, 6), X(m.leftGuardEnd), X(m.centreGuardStart), line, digitFont);
      // The UPC-E number system and check digits use 0.75 of the size, e.g. 16 becomes 12, and sit
      // lower so their bottom meets the bottom edge.
      const FontSize smallSize{std::max(1, RoundHalfEven(digitSize.units * 0.75L)), digitSize.pixels};
      const TBarcodeFont small = FontAt(s.Font, smallSize, ppi);
      const int smallLine = bottom - TextHeight(small);
      centred(digits.left(1), X(0), X(m.mainStart), smallLine, small);
      centred(digits.mid(7, 1), X(m.mainEnd), X(afterMain), smallLine, small);
      addOnDigits(9);
    } else if (type == bcUPCShipping) {
      const QString gap = QStringLiteral("  ");
      // Groups of 1, 2, 5, 5 and 1 digits joined by two spaces, centred under the whole main
      // symbol.
      centred(digits.left(1) + gap + digits.mid(1, 2) + gap + digits.mid(3, 5) + gap + digits.mid(8, 5) + gap +
                  digits.mid(13, 1),
              X(0), X(m.mainEnd), line, digitFont);
      addOnDigits(15);
    } else if (type == bcOPC) {
      centred(digits.left(5) + QLatin1Char('-') + digits.mid(5, 4) + QLatin1Char('-') + digits.mid(9, 1), X(0),
              X(m.mainEnd), line, digitFont);
    } else if (type == bcPZN) {
      centred(QStringLiteral("PZN - ") + digits, X(0), X(m.mainEnd), line, digitFont);
    } else {
      centred(digits, X(0), X(m.mainEnd), line, digitFont);
    }
  }

  // 8. Horizontal lines across the rectangle.
  const int k = s.HorzLines.LinesCount;
  for (int i = 1; i <= k; ++i) {
    // The lines sit at i / (k + 1) of the height, so two lines in 90 pixels go at 30 and 60. The
    // product is taken in long long so large heights cannot overflow int.
    const int y = sr.top() + static_cast<int>(static_cast<long long>(sr.height()) * i / (k + 1));
    canvas.Line(sr.left(), y, sr.left() + sr.width(), y, ResolveColor(s.HorzLines.Color), s.HorzLines.Width,
                s.HorzLines.Style);
  }
  return result;
}

}  // namespace ornis
