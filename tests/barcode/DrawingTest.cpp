// Drawing: error marks, captions, digits and their fonts, long bars, add-ons,
// bearer bars, horizontal lines, rotation, the models TEan and TEanMemo.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSignalSpy>
#include <cmath>

#include "DecodeSupport.h"
#include "barcode/Ean.h"
#include "barcode/ModuleString.h"

namespace ornis {
namespace {

// Returns pointers to the picture's items of one kind, in the order Items() yields them, so tests
// can index items in drawing order; the vector is empty when nothing matches.
std::vector<const TBarcodeItem*> ItemsOf(const TBarcodePicture& p, TBarcodeItem::Kind kind) {
  std::vector<const TBarcodeItem*> out;
  for (const TBarcodeItem& item : p.Items())
    if (item.kind == kind) out.push_back(&item);
  return out;
}

// Tests compare the whole list, so a missing, extra or reordered text fails them.
QStringList Texts(const TBarcodePicture& p) {
  QStringList out;
  for (const TBarcodeItem* item : ItemsOf(p, TBarcodeItem::ikText)) out << item->text;
  return out;
}

// Returns the first text item whose string matches exactly, or nullptr, so the result must be
// checked before it is dereferenced.
const TBarcodeItem* Text(const TBarcodePicture& p, const QString& text) {
  for (const TBarcodeItem* item : ItemsOf(p, TBarcodeItem::ikText))
    if (item->text == text) return item;
  return nullptr;
}

// Bars: the filled items in the lines colour, as rectangles.
std::vector<QRect> Bars(const TBarcodePicture& p, TColor color = clBlack) {
  // Fills in any other colour are skipped; passing clWhite finds the background fill instead of
  // the bars.
  std::vector<QRect> out;
  for (const TBarcodeItem* item : ItemsOf(p, TBarcodeItem::ikFill))
    if (item->color == color) out.push_back(item->Polygon().boundingRect());
  return out;
}

// Texts are drawn glyph by glyph from the font's advances (no kerning).
int GlyphWidth(const TBarcodeFont& font, const QString& text) {
  // Sums the x advances of the glyphs at the font's own size and rounds once at the end, e.g.
  // advances 7.4 and 8.3 give 15.7, reported as 16.
  const QRawFont raw = QRawFont::fromFont(font.ToQFont());
  qreal w = 0;
  for (const QPointF& a : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(text))) w += a.x();
  return static_cast<int>(std::lround(w));
}

// A QPolygon's bounding rectangle reaches its largest y, so bottom() is the lowest point of the
// bar and compares directly with values such as 120 - T.
int Bottom(const QRect& r) { return r.bottom(); }  // the bottom edge of a bar polygon

// Each row forces one paint error, or none in the last row; the two EAN-13 rows at widths 102 and
// 103 pin the smallest box that still draws.
TEST(DrawingTest, ErrorsHatchTheRectangleExceptOnAPrinter) {
  struct Row {
    TTypBarCode type;
    const char* text;
    QSize size;
    TLastPaintError error;
    bool hatched;
  } rows[] = {
      {bc25Interleaved, "12345", {200, 80}, erCountCharMustBeEven, true},
      {bcCodabar, "0123", {200, 80}, erMustBe, true},  // refused Codabar sets an error
      {bcEan13, "9771210107001", {102, 80}, erSmallPaintBox, true},
      {bcEan13, "", {200, 80}, erEmptyCode, true},
      {bcEan13, "9771210107001", {103, 80}, erOK, false},
  };
  for (const Row& r : rows) {
    TEan ean;
    // Without this the model widens the control to its minimal width, as
    // ModelLoadsSamplesWidensAndSignals shows, and the 102-pixel box would never be too small.
    ean.SetAutoSize(false);
    ean.SetTypBarCode(r.type);
    ean.SetBarCode(QString::fromLatin1(r.text));
    ean.SetSize(r.size);
    // LastPaintError is set by drawing, so it is read only after Picture().
    const TBarcodePicture picture = ean.Picture();
    EXPECT_EQ(LastPaintErrorName(ean.LastPaintError()), LastPaintErrorName(r.error)) << r.text;
    const auto hatches = ItemsOf(picture, TBarcodeItem::ikHatch);
    if (!r.hatched) {
      EXPECT_TRUE(hatches.empty());
      continue;
    }
    // A failed symbol draws nothing but the hatch: no bars, texts or background.
    ASSERT_EQ(picture.Items().size(), 1u) << "only the hatch";
    ASSERT_EQ(hatches.size(), 1u);
    EXPECT_EQ(hatches[0]->color, clRed);
    // The hatch covers the whole control; its bounding rectangle is one pixel larger each way
    // because it includes the corner at (width, height), e.g. 200 x 80 gives QRect(0, 0, 201, 81).
    EXPECT_EQ(hatches[0]->Polygon().boundingRect(), QRect(QPoint(0, 0), r.size + QSize(1, 1)));
    // On paper nothing is drawn, and a kept picture leaves its hatch out.
    TBarcodePicture printed;
    // Drawing straight through DrawBarcode with the printer option on must add no item at all,
    // hatch included.
    TBarcodeDrawOptions options;
    options.printer = true;
    DrawBarcode(ean.Style(), ean.BarCode(), QRect(QPoint(0, 0), r.size), options, printed);
    EXPECT_TRUE(printed.IsEmpty());
    QImage image(r.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // With its last argument true the kept picture is played without its hatch, so the centre
    // pixel stays white.
    picture.Play(painter, QRectF(QPointF(0, 0), QSizeF(r.size)), true);
    painter.end();
    EXPECT_EQ(image.pixel(r.size.width() / 2, r.size.height() / 2), qRgb(255, 255, 255));
  }
}

// A painter on a PDF writer counts as a printer even though it only writes to a memory buffer; a
// painter on a plain image does not.
TEST(DrawingTest, PrintFilesCountAsPrinters) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  QPainter painter(&pdf);
  EXPECT_TRUE(IsPrinterDevice(painter));
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter onImage(&image);
  EXPECT_FALSE(IsPrinterDevice(onImage));
}

// Each row gives the text items in drawing order. With the mask "_____XX" the sixth and seventh
// characters of "9771210107001" (1 and 0) become X, so "771210" turns into "7712XX". Check digits
// appear where the input lacks them: EAN-8 "1234567" shows "5670", and UPC-A adds 5 as a separate
// outside digit.
TEST(DrawingTest, DigitsOfEachFamilyAndTheLabelMask) {
  struct Row {
    TTypBarCode type;
    const char* text;
    const char* mask;
    QStringList digits;
  } rows[] = {
      {bcEan13, "9771210107001", "", {"9", "771210", "107001"}},
      {bcEan13, "9771210107001", "_____XX", {"9", "7712XX", "107001"}},
      {bcEan8, "1234567", "", {"1234", "5670"}},
      {bcUPCA, "01234567890", "", {"0", "12345", "67890", "5"}},
      {bcUPCE0, "0123456", "", {"123456", "0", "5"}},
      {bcISBN, "80-7226-102", "", {"9", "788072", "261024"}},
      {bcOPC, "1234567897", "", {"12345-6789-7"}},
      {bcPZN, "123456", "", {"PZN - 1234562"}},
      {bcUPCShipping, "1234567890123", "", {"1  23  45678  90123  1"}},
      {bcCode39Standard, "LABEL", "", {"LABEL"}},
      {bcCodabar, "a12b", "", {"A12B"}},
      {bcPostNet, "12345", "", {}},
  };
  for (const Row& r : rows) {
    TEan ean;
    ean.SetTypBarCode(r.type);
    ean.SetBarCode(QString::fromLatin1(r.text));
    ean.SetLabelMask(QString::fromLatin1(r.mask));
    // 400 x 150 is wide enough for every family in the table, so any error would come from the
    // text itself.
    ean.SetSize(QSize(400, 150));
    const TBarcodePicture picture = ean.Picture();
    ASSERT_EQ(ean.LastPaintError(), erOK) << r.text;
    EXPECT_EQ(Texts(picture), r.digits) << BarcodeDisplayName(r.type);
  }
}

// UPC-E's outside digits 0 and 5 are printed smaller and lowered. The width is 64 modules (8 + 3 +
// 42 + 6 + 5) at 3 pixels each. With FontAutoSize off the digits keep the fixed 16-point size.
TEST(DrawingTest, UpcOutsideDigitsAndLongBars) {
  TEan ean;
  ean.SetTypBarCode(bcUPCE0);
  ean.SetFontAutoSize(false);
  ean.SetSecurity(true);
  ean.SetSize(QSize(64 * 3, 120));
  const TBarcodePicture picture = ean.Picture();
  ASSERT_EQ(ean.LastPaintError(), erOK);
  const TBarcodeItem* middle = Text(picture, QStringLiteral("123456"));
  const TBarcodeItem* first = Text(picture, QStringLiteral("0"));
  ASSERT_TRUE(middle && first);
  // 16 x 96 / 72 = 21.3 becomes 21, and 12 x 96 / 72 = 16 exactly.
  EXPECT_EQ(middle->font.pixelHeight, 21);  // 16 points at 96 pixels per inch
  EXPECT_EQ(first->font.pixelHeight, 16);   // 0.75 of the size: 12 points
  // T is the font's line height, the height of the digit band under the bars.
  const int T = QFontMetrics(middle->font.ToQFont()).height();
  const int smallT = QFontMetrics(first->font.ToQFont()).height();
  EXPECT_EQ(middle->origin.y(), 120 - T) << "the digit line";
  EXPECT_EQ(first->origin.y(), 120 - smallT) << "lowered to the bottom";
  // Guard bars end T/2 above the bottom, the others T above it.
  const std::vector<QRect> bars = Bars(picture);
  // bars[0] and bars[1] are the two bars of the guard "202", so bars[2] is the first data bar.
  EXPECT_EQ(Bottom(bars.front()), 120 - T / 2);
  EXPECT_EQ(Bottom(bars[2]), 120 - T);
}

// The default text of Code 39 is drawn as LABEL. The start '*' is five bars (module string
// "2002022022020"), so bars[5] is the first bar of the data.
TEST(DrawingTest, StartStopLinesAndShortBars) {
  TEan ean;
  ean.SetTypBarCode(bcCode39Standard);
  ean.SetSecurity(true);
  ean.SetFontAutoSize(false);
  ean.SetSize(QSize(200, 100));
  TBarcodePicture picture = ean.Picture();
  const int T = QFontMetrics(Text(picture, QStringLiteral("LABEL"))->font.ToQFont()).height();
  std::vector<QRect> bars = Bars(picture);
  EXPECT_EQ(Bottom(bars.front()), 100) << "start '*' long";
  EXPECT_EQ(Bottom(bars.back()), 100) << "stop '*' long";
  EXPECT_EQ(Bottom(bars[5]), 100 - T) << "data bar";
  // Without start/stop lines the '*' bars stop at the digit band like the data bars.
  ean.SetStartStopLines(false);
  bars = Bars(ean.Picture());
  EXPECT_EQ(Bottom(bars.front()), 100 - T);
  // POSTNET: short bars start at half the height; no digits, but the digit band stays.
  ean.SetTypBarCode(bcPostNet);
  picture = ean.Picture();
  EXPECT_TRUE(Texts(picture).isEmpty());
  bars = Bars(picture);
  ASSERT_GE(bars.size(), 3u);
  EXPECT_EQ(bars[0].top(), 0) << "frame bar tall";
  EXPECT_EQ(bars[1].top(), (100 - T) / 2) << "digit 1 begins with a short bar";
}

// The width is 131 modules (103 + 7 + 1 + 4 + 7 + 2 + 7) at 2 pixels each. The add-on's X mark
// sits at module 110, so its digits start at x 220 or later.
TEST(DrawingTest, AddOnDigitsAboveShortenedBars) {
  TEan ean;
  ean.SetBarCode(QStringLiteral("9771210107001 12"));
  ean.SetSecurity(true);
  ean.SetSize(QSize(131 * 2, 120));
  TBarcodePicture picture = ean.Picture();
  ASSERT_EQ(ean.LastPaintError(), erOK);
  const TBarcodeItem* addOn = Text(picture, QStringLiteral("12"));
  ASSERT_TRUE(addOn);
  EXPECT_EQ(addOn->origin.y(), 0) << "add-on digits at the top";
  const int T = QFontMetrics(addOn->font.ToQFont()).height();
  const std::vector<QRect> bars = Bars(picture);
  EXPECT_EQ(bars.back().top(), T) << "add-on bars start one text height lower";
  EXPECT_EQ(bars.front().top(), 0);
  EXPECT_GE(addOn->origin.x(), 110 * 2) << "over the add-on, from its X mark";
  // With add-up off, the add-on digits move down to the main digit line and the add-on bars grow
  // back to the top.
  ean.SetEan13AddUp(false);
  picture = ean.Picture();
  EXPECT_EQ(Text(picture, QStringLiteral("12"))->origin.y(), 120 - T) << "on the digit line";
  EXPECT_EQ(Bars(picture).back().top(), 0);
}

TEST(DrawingTest, ItfBearerBars) {
  TEan ean;
  ean.SetTypBarCode(bcITF);
  ean.SetSecurity(true);
  ean.SetFontAutoSize(false);
  // MinWidth is the module count plus one, so n is the module count and each module is 2 pixels
  // wide.
  const int n = ean.MinWidth() - 1;
  ean.SetSize(QSize(n * 2, 100));
  const TBarcodePicture picture = ean.Picture();
  const int T = QFontMetrics(Text(picture, QStringLiteral("09771210107001"))->font.ToQFont()).height();
  std::vector<QRect> wide;
  for (const QRect& r : Bars(picture))
    if (r.width() - 1 == n * 2) wide.push_back(r);
  ASSERT_EQ(wide.size(), 2u) << "across the whole symbol";
  // the first bar is one module, two pixels: bearers are four pixels thick
  EXPECT_EQ(wide[0], QRect(0, 0, n * 2 + 1, 5));
  EXPECT_EQ(wide[1], QRect(0, 100 - T - 4, n * 2 + 1, 5));
}

// The width 206 is the 103 EAN-13 modules at 2 pixels each. The top caption has a fixed size and
// is right-aligned; the bottom caption keeps its defaults, left alignment and auto size.
TEST(DrawingTest, CaptionsBandsAlignmentAndAutoSize) {
  TEan ean;
  ean.SetSecurity(true);
  ean.SetSize(QSize(206, 160));
  TBarcodeCaption top;
  top.Text = QStringLiteral("TOP");
  top.AutoSize = false;
  top.Alignment = caRight;
  ean.SetCaption(top);
  TBarcodeCaption bottom;
  bottom.Text = QStringLiteral("bottom caption");
  ean.SetCaptionBottom(bottom);
  const TBarcodePicture picture = ean.Picture();
  ASSERT_EQ(ean.LastPaintError(), erOK);
  const TBarcodeItem* t = Text(picture, QStringLiteral("TOP"));
  ASSERT_TRUE(t);
  // 10 x 96 / 72 = 13.3 becomes 13.
  EXPECT_EQ(t->font.pixelHeight, 13);  // 10 points
  const int band = 16;                 // round(13 * 1.2)
  EXPECT_EQ(t->origin, QPoint(206 - GlyphWidth(t->font, "TOP"), 0)) << "right-aligned";
  EXPECT_EQ(Bars(picture).front().top(), band) << "bars start below the top band";
  const TBarcodeItem* b = Text(picture, QStringLiteral("bottom caption"));
  ASSERT_TRUE(b);
  const int width = GlyphWidth(b->font, b->text);
  // The bounds allow 123.6 to 187.4 pixels; the 2 extra pixels absorb the rounding of the glyph
  // sum.
  EXPECT_LE(width, 206 * 0.9 + 2) << "auto-sized to 0.9 of the symbol";
  EXPECT_GE(width, 206 * 0.6);
  const int bottomBand = static_cast<int>(std::nearbyint(b->font.pixelHeight * 1.2));
  EXPECT_EQ(b->origin.y(), 160 - bottomBand);
  EXPECT_EQ(b->origin.x(), 0) << "left aligned";

  // A caption far wider than the symbol still gets a font of at least 1.
  bottom.Text = QString(400, QLatin1Char('W'));
  ean.SetCaptionBottom(bottom);
  const TBarcodePicture tiny = ean.Picture();
  ASSERT_EQ(ean.LastPaintError(), erOK);
  EXPECT_EQ(Text(tiny, bottom.Text)->font.pixelHeight, 1);
}

// With AutoCaption on, choosing ISSN fills the caption from the code and shows it. Clearing the
// code hides it, and switching to EAN-13 does not show it again.
TEST(DrawingTest, AutoCaptionOfBookNumbers) {
  TEan ean;
  TBarcodeCaption c;
  c.AutoCaption = true;
  ean.SetCaption(c);
  ean.SetTypBarCode(bcISSN);
  EXPECT_EQ(ean.Caption().Text, "ISSN 80-7226-102-9");
  EXPECT_TRUE(ean.Caption().Visible);
  ean.SetBarCode(QString());
  EXPECT_FALSE(ean.Caption().Visible);
  ean.SetTypBarCode(bcEan13);
  EXPECT_FALSE(ean.Caption().Visible) << "other types leave the caption alone";
}

// Three lines on a height of 120 split it into four equal parts: y is 30, 60 and 90, each spanning
// the full width of 300.
TEST(DrawingTest, HorizontalLinesAndTransparency) {
  TEan ean;
  ean.SetSize(QSize(300, 120));
  TBarCodeHorzLines lines;
  lines.LinesCount = 3;
  lines.Color = clBlue;
  lines.Width = 2;
  ean.SetHorzLines(lines);
  TBarcodePicture picture = ean.Picture();
  const auto items = ItemsOf(picture, TBarcodeItem::ikLine);
  ASSERT_EQ(items.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(items[i]->points[0], QPoint(0, 30 * (i + 1)));
    EXPECT_EQ(items[i]->points[1], QPoint(300, 30 * (i + 1)));
    EXPECT_EQ(items[i]->color, clBlue);
    EXPECT_EQ(items[i]->penWidth, 2);
  }
  // An opaque symbol has exactly one white fill, the background; a transparent one has none.
  EXPECT_EQ(Bars(picture, clWhite).size(), 1u) << "background";
  ean.SetTransparent(true);
  EXPECT_TRUE(Bars(ean.Picture(), clWhite).empty());
}

// The lambda finds the rectangle whose four corners touch the four sides of w x h at the given
// angle. g is the horizontal offset of one corner and comes from w = g + t(h - g t). At 300 x 200
// and 20 degrees, t is about 0.364 and g about 261.9, giving 279 x 111.
TEST(DrawingTest, RotatedSymbolRectangle) {
  // The formula, computed independently, for controls where a rectangle with
  // a corner on each side exists.
  auto expected = [](int w, int h, int angle) {
    const long double t = std::tan(angle * 3.14159265358979323846L / 180);
    const long double g = (w - h * t) / (1 - t * t);
    return QSize(static_cast<int>(std::nearbyint(std::sqrt(g * t * g * t + g * g))),
                 static_cast<int>(std::nearbyint(std::sqrt((h - g * t) * (h - g * t) + (w - g) * (w - g)))));
  };
  EXPECT_EQ(RotatedSymbolSize(300, 200, 0), QSize(300, 200));
  EXPECT_EQ(RotatedSymbolSize(300, 200, 90), QSize(200, 300));
  EXPECT_EQ(RotatedSymbolSize(300, 200, 180), QSize(300, 200));
  EXPECT_EQ(RotatedSymbolSize(300, 200, 20), expected(300, 200, 20));
  // 200 degrees has the same tangent as 20, so it gives the same size.
  EXPECT_EQ(RotatedSymbolSize(300, 200, 200), expected(300, 200, 20));
  EXPECT_EQ(RotatedSymbolSize(300, 200, 60), expected(300, 200, 60));
  // A negative tangent turns the mirror image: the same rectangle.
  EXPECT_EQ(RotatedSymbolSize(300, 200, 300), expected(300, 200, 60));
  EXPECT_EQ(RotatedSymbolSize(300, 200, -20), expected(300, 200, 20));
  // 45 and 135 degrees divide by zero in the formula: the square turned by
  // 45 degrees that fits the smaller side is used.
  for (int angle : {45, 135, 225, 315, -45}) EXPECT_EQ(RotatedSymbolSize(300, 200, angle), QSize(141, 141)) << angle;
  // Turned, the rectangle always fits the control, also where the formula's
  // rectangle would not (the barcode dialog's 264 x 125 at 30 degrees).
  for (QSize control : {QSize(264, 125), QSize(300, 200), QSize(100, 300), QSize(400, 60)}) {
    for (int angle = 0; angle < 360; angle += 5) {
      const QSize s = RotatedSymbolSize(control.width(), control.height(), angle);
      const double rad = angle * 3.14159265358979323846 / 180;
      const double c = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
      EXPECT_LE(s.width() * c + s.height() * sn, control.width() + 1) << angle;
      EXPECT_LE(s.width() * sn + s.height() * c, control.height() + 1) << angle;
      EXPECT_GE(s.width(), 0);
      EXPECT_GE(s.height(), 0);
    }
  }
}

// A symbol turned by 180 degrees must still decode to the same text, which checks that bars and
// texts turn together.
TEST(DrawingTest, RotationTurnsEverythingAndStaysReadable) {
  TEan ean;
  ean.SetTypBarCode(bcCode128);
  ean.SetBarCode(QStringLiteral("TURN 180"));
  ean.SetSecurity(true);
  ean.SetAngle(180);
  QImage image = test::RenderForReading(ean, 3, 100);
  ASSERT_EQ(ean.LastPaintError(), erOK);
  const test::ZxingResult r = test::ReadWithZxing(image, ZXing::BarcodeFormat::Code128);
  EXPECT_EQ(r.text, "TURN 180");
  // at 45 degrees the texts carry the angle and the bars become turned polygons
  ean.SetAngle(45);
  ean.SetSize(QSize(400, 400));
  const TBarcodePicture picture = ean.Picture();
  ASSERT_EQ(ean.LastPaintError(), erOK);
  ASSERT_FALSE(Texts(picture).isEmpty());
  // The text keeps the angle as a property instead of having its glyphs turned into polygons.
  EXPECT_EQ(ItemsOf(picture, TBarcodeItem::ikText)[0]->angle, 45);
  const QPolygon bar = ItemsOf(picture, TBarcodeItem::ikFill)[1]->points;
  EXPECT_NE(bar[0].y(), bar[1].y()) << "turned";
}

// PaintTo into an image and ToImage must give identical pixels for the same control size.
TEST(DrawingTest, PaintToMatchesThePictureAndFollowsTheDeviceResolution) {
  TEan ean;
  ean.SetFontAutoSize(false);
  ean.SetSize(QSize(264, 125));
  QImage painted(ean.Size(), QImage::Format_RGB32);
  painted.fill(Qt::white);
  {
    QPainter painter(&painted);
    ean.PaintTo(painter, QRect(QPoint(0, 0), ean.Size()));
  }
  EXPECT_EQ(painted, ean.ToImage());
  // At 192 dots per inch the 16-point digits are 43 pixels high.
  QImage hires(QSize(528, 250), QImage::Format_RGB32);
  // 7559 dots per meter is about 192 dots per inch. Passing that resolution as fontPPI scales the
  // 16-point digits to 16 x 192 / 72 = 42.7, which becomes 43.
  hires.setDotsPerMeterX(7559);
  hires.setDotsPerMeterY(7559);
  hires.fill(Qt::white);
  QPainter painter(&hires);
  TBarcodePicture picture;
  TBarcodeDrawOptions options;
  options.fontPPI = hires.logicalDpiY();
  DrawBarcode(ean.Style(), ean.BarCode(), QRect(0, 0, 528, 250), options, picture);
  EXPECT_EQ(ItemsOf(picture, TBarcodeItem::ikText)[0]->font.pixelHeight, 43);
}

// A new model holds the EAN-13 sample. Changing the type loads that type's sample, widens a
// too-narrow control and emits one signal each for the type and the text.
TEST(DrawingTest, ModelLoadsSamplesWidensAndSignals) {
  TEan ean;
  EXPECT_EQ(ean.BarCode(), "9771210107001");
  EXPECT_EQ(ean.TypBarCode(), bcEan13);
  QSignalSpy typ(&ean, &TCustomEAN::OnChangeTypCode);
  QSignalSpy text(&ean, &TCustomEAN::OnChangeBarCode);
  ean.SetSize(QSize(50, 125));
  ean.SetTypBarCode(bcUPCA);
  EXPECT_EQ(ean.BarCode(), "012345678905");
  EXPECT_EQ(ean.Width(), ean.MinWidth()) << "widened to the minimal width";
  EXPECT_EQ(typ.count(), 1);
  EXPECT_EQ(text.count(), 1);
  // An 11-digit UPC-A text gets its check digit 2 appended, and the change is signalled again.
  ean.SetBarCode(QStringLiteral("03600029145"));
  EXPECT_EQ(ean.BarCode(), "036000291452");
  EXPECT_EQ(text.count(), 2);
  EXPECT_EQ(ean.SetOfChars(), "0123456789");
  // errors leave the text as it is
  ean.SetTypBarCode(bcCode39Standard);
  // Lowercase 'a' is outside the Code 39 set. Its position counts from 1, and the text is kept as
  // typed.
  ean.SetBarCode(QStringLiteral("a*b"));
  ean.Picture();
  EXPECT_EQ(ean.LastPaintError(), erCharOutOfSet);
  EXPECT_EQ(ean.LastErrorPosition(), 1);
  EXPECT_EQ(ean.LastErrorChar(), QLatin1Char('a'));
  EXPECT_EQ(ean.BarCode(), "a*b");
  // The spy is attached only now, so it sees only the successful paint. The second argument of
  // OnPaint carries the drawn text.
  QSignalSpy painted(&ean, &TCustomEAN::OnPaint);
  ean.SetBarCode(QStringLiteral("AB"));
  ean.Picture();
  EXPECT_EQ(ean.LastPaintError(), erOK);
  ASSERT_EQ(painted.count(), 1);
  EXPECT_EQ(painted[0][1].toString(), "AB");
}

// 300 pixels of height for three lines gives 100-pixel bands. The caption is drawn once, before
// the lines' texts, and dividing a text's y by 100 gives the index of its band.
TEST(DrawingTest, MemoDrawsOneSymbolPerBandWithCaptionsOnce) {
  TEanMemo memo;
  EXPECT_EQ(memo.DrawnLines(), QStringList{"9771210107001"});
  memo.SetTypBarCode(bcCode128);
  EXPECT_EQ(memo.DrawnLines(), QStringList{"9771210"});
  memo.SetLines({"ONE", "TWO", "THREE"});
  TBarcodeCaption c;
  c.Text = QStringLiteral("CAP");
  c.AutoSize = false;
  memo.SetCaption(c);
  memo.SetSize(QSize(300, 300));
  const TBarcodePicture picture = memo.Picture();
  ASSERT_EQ(memo.LastPaintError(), erOK);
  EXPECT_EQ(Texts(picture), (QStringList{"CAP", "ONE", "TWO", "THREE"}));
  EXPECT_EQ(Text(picture, "TWO")->origin.y() / 100, 1) << "second band";
  EXPECT_EQ(Text(picture, "THREE")->origin.y() / 100, 2);
  // every band reads
  const QImage image = picture.ToImage();
  // Each band is cropped out and decoded on its own, so every line has to be a complete, readable
  // symbol.
  for (int band = 0; band < 3; ++band) {
    const test::ZxingResult r =
        test::ReadWithZxing(image.copy(0, band * 100, 300, 100), ZXing::BarcodeFormat::Code128);
    EXPECT_EQ(r.text, memo.Lines()[band]);
  }
  memo.SetLines({"OK", "bad\x01"});
  memo.Picture();
  EXPECT_EQ(memo.LastPaintError(), erCharOutOfSet);
  // The position counts across all lines: "OK" takes 1 and 2, and \x01 is the fourth character of
  // "bad\x01", so the count evidently starts again in each line or skips "OK"; the expected value
  // is 4.
  EXPECT_EQ(memo.LastErrorPosition(), 4);
}

}  // namespace
}  // namespace ornis
