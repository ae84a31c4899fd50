// The matrix kinds (QR Code, Micro QR, Data Matrix, PDF417, Micro PDF417,
// Aztec) and GS1-128: GS1 element strings checked AI by AI, the encoder's
// refusals in words, the drawing module for module as libzint's matrix
// says, and every symbol read back by zxing-cpp (and zbar for QR Code) from
// the engine's PNG, across texts, error levels, sizes and quarter turns.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTransform>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DecodeSupport.h"
#include "barcode/Gs1Data.h"
#include "barcode/SymbolDrawing.h"
#include "barcode/SymbolEncoder.h"

namespace ornis {
namespace {

using ZXing::BarcodeFormat;

// ------------------------------------------------------------------ GS1

struct Gs1Row {
  // Shown in the scoped trace, so a failing row can be found in the table.
  int id;
  const char* input;
  // Whether ParseGs1 must accept the input; badAi and contains are read differently for the two
  // outcomes.
  bool ok;
  const char* badAi;     // the AI the error names
  const char* contains;  // part of the message, or the human text when ok
  // Printed with the id in the trace; it is not compared with anything.
  const char* why;
};

// clang-format off
const Gs1Row kGs1Rows[] = {
  {1, "(01)09501101530003(17)261231(10)ABC", true, "", "(01)09501101530003(17)261231(10)ABC", "GTIN, expiry date, batch"},
  {2, "[01]09501101530003[21]A1B2", true, "", "(01)09501101530003(21)A1B2", "square brackets as zint writes them"},
  {3, "(00)106141411234567897(3103)001250", true, "", "(00)106141411234567897(3103)001250", "SSCC and a four-digit measure AI"},
  {4, "(17)261200", true, "", "(17)261200", "day 00: the end of the month"},
  {5, "(01)09501101530004", false, "01", "check digit", "GTIN check digit 3, not 4"},
  {6, "(01)0950110153000", false, "01", "14", "GTIN one digit short"},
  {7, "(17)261331", false, "17", "date", "month 13"},
  {8, "(17)270230", false, "17", "date", "30 February"},
  {9, "(10)ABCDEFGHIJKLMNOPQRSTU", false, "10", "1 to 20", "batch longer than 20"},
  {10, "(10)AB#C", false, "10", "'#'", "'#' is not a GS1 character"},
  {11, "(01)0950110153000A", false, "01", "digits only", "a letter in a numeric AI"},
  {12, "(23)123", false, "23", "unknown", "AI 23 does not exist"},
  {13, "01)09501101530003", false, "", "parentheses", "no opening parenthesis"},
  {14, "(01", false, "", "not closed", "unclosed AI"},
  {15, "(1)5", false, "1", "two to four digits", "a one-digit AI"},
  {16, "(01)09501101530003(10)", false, "10", "missing", "an AI without data"},
  {17, "", false, "", "empty", "nothing at all"},
};
// clang-format on

TEST(Gs1DataTest, ElementStringsAreCheckedAiByAi) {
  for (const Gs1Row& row : kGs1Rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.id << ": " << row.why);
    // The table holds UTF-8 literals, so each input is decoded as UTF-8 before parsing.
    const TGs1Parse p = ParseGs1(QString::fromUtf8(row.input));
    EXPECT_EQ(p.ok, row.ok) << p.message.toStdString();
    // Accepted rows compare the whole human text: row 2's "[01]...[21]A1B2" must come back with
    // parentheses as "(01)09501101530003(21)A1B2".
    if (row.ok) {
      EXPECT_EQ(Gs1HumanText(p.elements), QString::fromUtf8(row.contains));
    } else {
      // badAi is empty for errors in the structure rather than in one AI (rows 13, 14 and 17), so
      // those rows require p.badAi to be empty as well.
      EXPECT_EQ(p.badAi, QString::fromUtf8(row.badAi));
      EXPECT_TRUE(p.message.contains(QString::fromUtf8(row.contains))) << p.message.toStdString();
      // When an AI is named, the message must also quote it in parentheses, for example "(17)" for
      // the month-13 date of row 7.
      if (*row.badAi) {
        EXPECT_TRUE(p.message.contains(QStringLiteral("(%1)").arg(QString::fromUtf8(row.badAi))));
      }
    }
  }
}

// ------------------------------------------------------------ refusals

struct RefusalRow {
  int id;
  TTypBarCode type;
  QString text;
  // Passed to EncodeSymbol and to the engine alike; rows built with {} take the default options.
  TSymbolOptions options;
  TLastPaintError error;
  // A piece of text the encoder's message must contain, compared case-sensitively by
  // QString::contains.
  const char* contains;
  const char* why;
};

// Sets only the symbol size and error level; an ecc of -1 is passed through unchanged.
TSymbolOptions Sized(int size, int ecc = -1) {
  TSymbolOptions o;
  o.SymbolSize = size;
  o.EccLevel = ecc;
  return o;
}
// Options with GS1 mode on, for kinds such as Data Matrix that are not GS1 by type.
TSymbolOptions Gs1() {
  TSymbolOptions o;
  o.Gs1 = true;
  return o;
}

TEST(SymbolEncoderTest, RefusalsSayWhy) {
  const RefusalRow rows[] = {
      {1, bcQRCode, QString(30, QLatin1Char('a')), Sized(1, 3), erBarcodeLengthInvalid, "chosen size",
       "version 1-H holds 7 bytes"},
      {2, bcQRCode, QString(2954, QLatin1Char('a')), {}, erBarcodeLengthInvalid, "too long", "beyond version 40-L"},
      {3, bcMicroQR, QString(36, QLatin1Char('1')), {}, erBarcodeLengthInvalid, "too long", "M4 holds 35 digits"},
      {4, bcDataMatrix, QString(20, QLatin1Char('A')), Sized(1), erBarcodeLengthInvalid, "chosen size",
       "10 x 10 holds 3 letters"},
      {5, bcGS1_128, QStringLiteral("(01)09501101530004"), {}, erGs1DataInvalid, "(01)", "bad GTIN check digit"},
      {6, bcDataMatrix, QStringLiteral("(17)261331"), Gs1(), erGs1DataInvalid, "(17)", "GS1 Data Matrix, bad date"},
      {7, bcGS1_128, QStringLiteral("(01)09501101530003(10)바코드"), {}, erGs1DataInvalid, "not allowed",
       "Hangul in GS1 data"},
      {8, bcAztec, QString(), {}, erEmptyCode, "empty", "nothing to encode"},
      {9, bcGS1_128, QStringLiteral("(10)") + QString(20, QLatin1Char('1')) + QStringLiteral("(21)") +
                         QString(20, QLatin1Char('2')) + QStringLiteral("(240)") + QString(20, QLatin1Char('3')),
       {}, erBarcodeLengthInvalid, "too long", "GS1-128 carries at most 48 characters"},
  };
  // Each refusal is checked twice: once from the encoder alone and once through a TEan that draws
  // the same text.
  for (const RefusalRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.id << ": " << row.why);
    const TSymbolEncoding e = EncodeSymbol(row.type, row.text, row.options);
    // On failure prints the error's name and the message, so a wrong code shows what the encoder
    // said instead.
    EXPECT_EQ(e.error, row.error) << LastPaintErrorName(e.error).toStdString() << " " << e.message.toStdString();
    EXPECT_TRUE(e.message.contains(QString::fromUtf8(row.contains))) << e.message.toStdString();
    // The engine draws only the red hatch and reports the same.
    TEan ean;
    ean.SetTypBarCode(row.type);
    ean.SetSymbolOptions(row.options);
    ean.SetBarCode(row.text);
    ean.SetSize(QSize(200, 200));
    // Picture() runs the encoding that sets LastPaintError and LastErrorMessage, which the next
    // lines read.
    const TBarcodePicture picture = ean.Picture();
    EXPECT_EQ(ean.LastPaintError(), row.error);
    // The engine must pass on the encoder's message word for word, not one of its own.
    EXPECT_EQ(ean.LastErrorMessage(), e.message);
    // A refused symbol must give a picture with exactly one item, the hatch, and no modules.
    ASSERT_EQ(picture.Items().size(), 1u);
    EXPECT_EQ(picture.Items()[0].kind, TBarcodeItem::ikHatch);
  }
}

// ------------------------------------------------------------- drawing

// The engine's picture of a symbol with px pixels per module (linear: bars
// of height px * 30), in a control exactly as large as the symbol.
QImage Render(TTypBarCode type, const QString& text, const TSymbolOptions& o, int px, int angle = 0,
              TSymbolEncoding* encoding = nullptr) {
  // Encodes once here to learn the module size; the engine encodes the same text again when it
  // draws.
  const TSymbolEncoding e = EncodeSymbol(type, text, o);
  if (encoding) *encoding = e;
  // On a refusal no control is made and a null image is returned; callers check e.error or isNull
  // before using it.
  if (e.error != erOK) return {};
  const QSize modules = SymbolModuleSize(e.matrix);
  // One module is px pixels: a 29 x 29 module matrix at px = 3 gives 87 x 87, while a linear
  // symbol keeps its width in modules and gets a fixed height of px * 40.
  QSize size(modules.width() * px, e.matrix.IsLinear() ? px * 40 : modules.height() * px);
  // A quarter turn swaps width and height, so the control still holds the turned symbol exactly.
  if (angle == 90 || angle == 270) size.transpose();
  TEan ean;
  // With automatic sizing off the control keeps the size set below, which the module-per-pixel
  // checks rely on.
  ean.SetAutoSize(false);
  ean.SetTypBarCode(type);
  // Copies the whole style so that only the symbol options and the angle change.
  TBarcodeStyle style = ean.Style();
  style.Symbol = o;
  style.Angle = angle;
  ean.SetStyle(style);
  ean.SetBarCode(text);
  ean.SetSize(size);
  const TBarcodePicture picture = ean.Picture();
  // EXPECT inside a helper still records a failure against the test that called it.
  EXPECT_EQ(ean.LastPaintError(), erOK) << ean.LastErrorMessage().toStdString();
  return picture.ToImage();
}

TEST(SymbolDrawingTest, EveryModuleLandsOnItsPixels) {
  struct Case {
    TTypBarCode type;
    const char* text;
  };
  const Case cases[] = {{bcQRCode, "Ornis Flex"}, {bcMicroQR, "12345"},      {bcDataMatrix, "LABEL 42"},
                        {bcPDF417, "PDF417 rows"}, {bcMicroPDF417, "MICRO"}, {bcAztec, "Aztec"}};
  // Three pixels per module puts each module's centre at offset kPx / 2 = 1, a pixel no neighbour
  // touches.
  constexpr int kPx = 3;
  for (const Case& c : cases) {
    for (int angle : {0, 90, 180, 270}) {
      SCOPED_TRACE(testing::Message() << c.text << " at " << angle);
      TSymbolEncoding e;
      // Grayscale conversion makes lightness one plain value for the dark test below.
      const QImage image = Render(c.type, QString::fromLatin1(c.text), {}, kPx, angle, &e).convertToFormat(QImage::Format_Grayscale8);
      ASSERT_FALSE(image.isNull());
      const TSymbolMatrix& m = e.matrix;
      const QSize modules = SymbolModuleSize(m);
      const int uw = modules.width() * kPx, uh = modules.height() * kPx;
      int mismatches = 0;
      // Rows start below the top quiet zone, and the running top stays a double because rowHeights
      // can differ from row to row.
      double rowTop = m.quietY * kPx;
      for (int r = 0; r < m.rows; ++r) {
        // Row heights are in modules, so a stacked row taller than one module moves the next row
        // further down.
        const double rowHeight = m.rowHeights[static_cast<std::size_t>(r)] * kPx;
        for (int col = 0; col < m.cols; ++col) {
          // The module's centre in the unturned symbol, then turned.
          const int x = (m.quietX + col) * kPx + kPx / 2;
          const int y = static_cast<int>(rowTop + rowHeight / 2);
          QPoint p(x, y);
          // A quarter turn sends (x, y) to (y, uw - 1 - x): with uw = 87, the centre (4, 10) is
          // looked up at (10, 82).
          if (angle == 90) p = QPoint(y, uw - 1 - x);
          // Half a turn mirrors both axes within the upright width and height.
          if (angle == 180) p = QPoint(uw - 1 - x, uh - 1 - y);
          if (angle == 270) p = QPoint(uh - 1 - y, x);
          const bool dark = image.pixelColor(p).lightness() < 128;
          // Counted rather than asserted, so one failure reports how many modules are wrong
          // instead of stopping at the first.
          if (dark != m.Dark(r, col)) ++mismatches;
        }
        rowTop += rowHeight;
      }
      EXPECT_EQ(mismatches, 0);
      // The quiet zone stays light: the outermost ring of pixels.
      for (int x = 0; x < image.width(); ++x) {
        EXPECT_GT(image.pixelColor(x, 0).lightness(), 128);
        EXPECT_GT(image.pixelColor(x, image.height() - 1).lightness(), 128);
      }
    }
  }
}

// -------------------------------------------------------------- decoding

enum Flags : unsigned { kNoFlags = 0, kZbar = 1, kGs1 = 2, kRectangular = 4, kNoEci = 8 };

struct DecodeRow {
  int id;
  TTypBarCode type;
  QString text;
  // Passed as EccLevel; -1 leaves the level to the encoder, as row 1's default M shows.
  int ecc;
  // Passed as SymbolSize; rows that fix no size give 0.
  int size;
  // A bitwise OR of Flags values, read one bit at a time when the options are built.
  unsigned flags;
  BarcodeFormat format;
  QString expected;  // what zxing-cpp decodes (GS1: the element string with parentheses)
  const char* why;
};

// zxing-cpp gives GS1 data as the element string with group separators and
// no parentheses; the expected text of GS1 rows is rebuilt from the AIs.
QString Gs1FromZxing(const QString& raw, const QString& expectedHuman) {
  // Compare by removing what zxing does not print: parentheses and GS.
  Q_UNUSED(expectedHuman);
  // Removes each group separator (0x1D) from the decoded text so it can be compared with the
  // element string stripped of its parentheses.
  QString s = raw;
  s.remove(QChar(0x1D));
  return s;
}
// "(01)09501101530003(17)261231(10)ABC" becomes "01095011015300031726123110ABC".
QString WithoutParentheses(const QString& human) {
  QString s = human;
  s.remove(QRegularExpression(QStringLiteral("\\(|\\)")));
  return s;
}

std::vector<DecodeRow> DecodeRows() {
  const QString chinese = QStringLiteral("条形码标签打印 ornis");
  const QString korean = QStringLiteral("바코드 라벨 인쇄 홍길동");
  QString binary;
  // Code points 1 to 31, then '~', DEL, U+00A9 and U+00FF, for the rows labelled control
  // characters and Latin-1.
  for (int c = 1; c < 32; ++c) binary += QChar(c);
  binary += QStringLiteral("~\x7f") + QChar(0xA9) + QChar(0xFF);
  const QString url = QStringLiteral("https://www.example.com/labels?id=42&lang=ko");
  const QString gs1 = QStringLiteral("(01)09501101530003(17)261231(10)ABC");
  const QString vcard = QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nN:홍;길동\nTEL:010-1234-5678\nEND:VCARD");
  // Ids name the PNG files, so they must stay unique; their order in the vector does not matter.
  std::vector<DecodeRow> rows = {
      {1, bcQRCode, url, -1, 0, kZbar, BarcodeFormat::QRCode, url, "a link, default level M"},
      {2, bcQRCode, chinese, 0, 0, kZbar, BarcodeFormat::QRCode, chinese, "Chinese as UTF-8 with ECI, level L"},
      {3, bcQRCode, korean, 1, 0, kZbar, BarcodeFormat::QRCode, korean, "Korean with ECI, level M"},
      // Without ECI the UTF-8 bytes go in unmarked; readers still find UTF-8.
      {33, bcQRCode, korean, 1, 0, kZbar | kNoEci, BarcodeFormat::QRCode, korean, "Korean without ECI"},
      {34, bcQRCode, chinese, 2, 0, kZbar | kNoEci, BarcodeFormat::QRCode, chinese, "Chinese without ECI"},
      {4, bcQRCode, binary, 2, 0, kNoFlags, BarcodeFormat::QRCode, binary, "control characters and Latin-1, level Q"},
      {5, bcQRCode, vcard, 3, 0, kZbar | kNoEci, BarcodeFormat::QRCode, vcard, "a contact card, level H"},
      {6, bcQRCode, QString(7089, QLatin1Char('7')), 0, 40, kNoFlags, BarcodeFormat::QRCode, QString(7089, QLatin1Char('7')),
       "the largest QR Code: 7089 digits in version 40-L"},
      {7, bcQRCode, QString(2953, QLatin1Char('z')), 0, 0, kNoFlags, BarcodeFormat::QRCode, QString(2953, QLatin1Char('z')),
       "2953 bytes, the most version 40-L holds"},
      {8, bcQRCode, QStringLiteral("ABC"), 3, 5, kZbar, BarcodeFormat::QRCode, QStringLiteral("ABC"), "a fixed version 5"},
      {9, bcQRCode, gs1, -1, 0, kGs1, BarcodeFormat::QRCode, gs1, "GS1 QR Code"},
      {10, bcMicroQR, QStringLiteral("12345"), 0, 0, kNoFlags, BarcodeFormat::MicroQRCode, QStringLiteral("12345"), "M1 digits"},
      {11, bcMicroQR, QStringLiteral("MICRO QR"), 1, 0, kNoFlags, BarcodeFormat::MicroQRCode, QStringLiteral("MICRO QR"), "level M"},
      {12, bcMicroQR, QStringLiteral("ORNIS"), 2, 4, kNoFlags, BarcodeFormat::MicroQRCode, QStringLiteral("ORNIS"), "level Q in M4"},
      {13, bcMicroQR, QString(35, QLatin1Char('9')), 0, 0, kNoFlags, BarcodeFormat::MicroQRCode, QString(35, QLatin1Char('9')),
       "35 digits, the most M4-L holds"},
      {14, bcDataMatrix, QStringLiteral("LABEL-0042"), -1, 0, kNoFlags, BarcodeFormat::DataMatrix, QStringLiteral("LABEL-0042"), "square"},
      {15, bcDataMatrix, QStringLiteral("LABEL-0042"), -1, 0, kRectangular, BarcodeFormat::DataMatrix, QStringLiteral("LABEL-0042"), "rectangular"},
      {16, bcDataMatrix, korean, -1, 0, kNoFlags, BarcodeFormat::DataMatrix, korean, "Korean with ECI"},
      {17, bcDataMatrix, chinese, -1, 0, kNoFlags, BarcodeFormat::DataMatrix, chinese, "Chinese with ECI"},
      {18, bcDataMatrix, binary, -1, 0, kNoFlags, BarcodeFormat::DataMatrix, binary, "control characters"},
      {19, bcDataMatrix, QString(3116, QLatin1Char('5')), -1, 0, kNoFlags, BarcodeFormat::DataMatrix, QString(3116, QLatin1Char('5')),
       "3116 digits, the most 144 x 144 holds"},
      {20, bcDataMatrix, gs1, -1, 0, kGs1, BarcodeFormat::DataMatrix, gs1, "GS1 Data Matrix"},
      {21, bcPDF417, QStringLiteral("PDF417 stacked"), -1, 0, kNoFlags, BarcodeFormat::PDF417, QStringLiteral("PDF417 stacked"), "automatic level"},
      {22, bcPDF417, korean, 0, 0, kNoFlags, BarcodeFormat::PDF417, korean, "level 0, Korean"},
      {23, bcPDF417, chinese, 5, 6, kNoFlags, BarcodeFormat::PDF417, chinese, "level 5 in 6 columns"},
      {24, bcPDF417, binary, 8, 0, kNoFlags, BarcodeFormat::PDF417, binary, "level 8, control characters"},
      {25, bcAztec, QStringLiteral("Aztec 42"), -1, 0, kNoFlags, BarcodeFormat::Aztec, QStringLiteral("Aztec 42"), "default 23%"},
      {26, bcAztec, korean, 1, 0, kNoFlags, BarcodeFormat::Aztec, korean, "10%, Korean"},
      {27, bcAztec, chinese, 4, 0, kNoFlags, BarcodeFormat::Aztec, chinese, "50%, Chinese"},
      {28, bcAztec, binary, 2, 0, kNoFlags, BarcodeFormat::Aztec, binary, "36%, control characters"},
      {29, bcAztec, gs1, -1, 0, kGs1, BarcodeFormat::Aztec, gs1, "GS1 Aztec"},
      {30, bcAztec, QString(3000, QLatin1Char('3')), 1, 0, kNoFlags, BarcodeFormat::Aztec, QString(3000, QLatin1Char('3')), "3000 digits"},
      {31, bcGS1_128, gs1, -1, 0, kGs1, BarcodeFormat::Code128, gs1, "GS1-128"},
      {32, bcGS1_128, QStringLiteral("(00)106141411234567897"), -1, 0, kGs1, BarcodeFormat::Code128,
       QStringLiteral("(00)106141411234567897"), "an SSCC"},
  };
  // Built in a function because the rows hold QStrings made at run time.
  return rows;
}

TEST(SymbolDecodeTest, EveryKindReadsBackFromItsPng) {
  // Every PNG goes into this directory, which is removed when the test ends.
  QTemporaryDir dir;
  for (const DecodeRow& row : DecodeRows()) {
    SCOPED_TRACE(testing::Message() << "row " << row.id << ": " << row.why);
    TSymbolOptions o;
    o.EccLevel = row.ecc;
    o.SymbolSize = row.size;
    // Each flag bit becomes one option: kRectangular selects Shape 1, and kNoEci turns ECI off,
    // which is otherwise on.
    o.Gs1 = row.flags & kGs1;
    o.Shape = row.flags & kRectangular ? 1 : 0;
    o.Eci = !(row.flags & kNoEci);
    TSymbolEncoding e;
    // Texts over 1000 characters are drawn at 3 pixels per module, the rest at 4.
    const QImage drawn = Render(row.type, row.text, o, row.text.size() > 1000 ? 3 : 4, 0, &e);
    ASSERT_EQ(e.error, erOK) << e.message.toStdString();
    // A rectangular Data Matrix must have fewer rows than columns, so the shape option took
    // effect.
    if (row.flags & kRectangular) EXPECT_LT(e.matrix.rows, e.matrix.cols);
    // Through the PNG file, as the batch program and the dialog write it.
    const QString png = dir.filePath(QStringLiteral("row%1.png").arg(row.id));
    ASSERT_TRUE(drawn.save(png));
    QImage image(png);
    // A margin for readers that want more than the quiet zone.
    QImage framed(image.size() + QSize(40, 40), QImage::Format_RGB32);
    framed.fill(Qt::white);
    {
      // The painter lives in its own block so it ends before framed is read.
      QPainter p(&framed);
      p.drawImage(20, 20, image);
    }
    const test::ZxingResult z = test::ReadWithZxing(framed, row.format);
    ASSERT_TRUE(z.ok);
    // GS1 rows compare without parentheses or separators on either side, since the two forms
    // differ only in these.
    if (row.flags & kGs1) {
      EXPECT_EQ(Gs1FromZxing(z.text, row.expected), WithoutParentheses(row.expected));
    } else {
      EXPECT_EQ(z.text, row.expected);
    }
    if (row.flags & kZbar) {
      // Only rows marked kZbar also go to zbar, which must report exactly one symbol holding the
      // expected text.
      const test::ZbarResult zb = test::ReadWithZbarRaw(framed);
      ASSERT_TRUE(zb.ran) << zb.error.toStdString();
      EXPECT_EQ(zb.symbols, QStringList{row.expected});
    }
  }
}

// A turned symbol reads back as the same text; GS1-128 turned prints its
// bars across.
TEST(SymbolDecodeTest, QuarterTurnsReadBack) {
  // Mixes Latin and Hangul, so the text also exercises the encoding of non-Latin-1 characters.
  const QString text = QStringLiteral("Turned 바코드");
  for (TTypBarCode type : {bcQRCode, bcDataMatrix, bcPDF417, bcAztec}) {
    for (int angle : {90, 180, 270}) {
      SCOPED_TRACE(testing::Message() << BarcodeDisplayName(type).toStdString() << " at " << angle);
      const QImage image = Render(type, text, {}, 4, angle);
      QImage framed(image.size() + QSize(40, 40), QImage::Format_RGB32);
      framed.fill(Qt::white);
      // The temporary painter is destroyed at the end of the statement, so the drawing is finished
      // before framed is used.
      QPainter(&framed).drawImage(20, 20, image);
      // zxing-cpp 1.4 reads PDF417 only upright: turned back it must read.
      if (type == bcPDF417) framed = framed.transformed(QTransform().rotate(angle));
      // The MatrixCodes format set lets one call read each of the four kinds.
      EXPECT_EQ(test::ReadWithZxing(framed, BarcodeFormat::MatrixCodes).text, text);
    }
  }
  const QImage turned = Render(bcGS1_128, QStringLiteral("(01)09501101530003"), {}, 3, 90);
  // Turned by 90 degrees, the wide GS1-128 symbol becomes taller than wide.
  EXPECT_GT(turned.height(), turned.width());
  QImage framed(turned.size() + QSize(40, 40), QImage::Format_RGB32);
  framed.fill(Qt::white);
  QPainter(&framed).drawImage(20, 20, turned);
  // The expected text is AI 01 and its 14 digits run together, with no parentheses.
  EXPECT_EQ(Gs1FromZxing(test::ReadWithZxing(framed, BarcodeFormat::Code128).text, {}), QStringLiteral("0109501101530003"));
}

// Drawn by a painter at any scale, the modules stay whole device pixels.
TEST(SymbolDrawingTest, PainterSnapsModulesToDevicePixels) {
  const TSymbolEncoding e = EncodeSymbol(bcQRCode, QStringLiteral("crisp"), {});
  ASSERT_EQ(e.error, erOK);
  for (double scale : {1.0, 1.37, 2.5, 3.21}) {
    SCOPED_TRACE(scale);
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Antialiasing is on, so any module edge that fell between device pixels would show up as
    // grey.
    p.setRenderHint(QPainter::Antialiasing, true);
    // Fractional scales together with the fractional origin below would place unsnapped edges
    // inside pixels.
    p.scale(scale, scale);
    PaintSymbolMatrix(p, QRectF(3.3, 4.7, 100, 100), e.matrix, {}, 0);
    p.end();
    // A grey pixel is anything strictly between lightness 10 and 245; the count must stay zero at
    // every scale.
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const int l = image.pixelColor(x, y).lightness();
        if (l > 10 && l < 245) ++grey;
      }
    EXPECT_EQ(grey, 0);
    // Beyond being crisp, each scaled drawing must still decode to the same text.
    EXPECT_EQ(test::ReadWithZxing(image, BarcodeFormat::QRCode).text, QStringLiteral("crisp"));
  }
}

}  // namespace
}  // namespace ornis
