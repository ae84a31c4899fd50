// Matrix barcodes as design objects: printed to PDF, rastered at 300 dpi by
// poppler and read back by zxing-cpp (and zbar for QR Code), upright and
// turned; a contact-card QR Code filled from a template per record in a
// 1,000-record run; bad text shows the error mark and says why.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTransform>
#include <cmath>

#include "BarcodeTestSupport.h"
#include "barcode/Gs1Data.h"
#include "designfile/ObjectConversion.h"
#include "objects/BarcodeTemplate.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// The default product: labels 98.75 x 34.125 mm from (5, 14), 2.5 mm apart across.
constexpr double kLabelLeft = 5, kLabelTop = 14, kLabelPitchX = 98.75 + 2.5, kLabelPitchY = 34.125;
// One resolution serves both the PDF rastering and the millimetre conversion in Px, so a box cut
// from the page lands on the symbol only while the two agree.
constexpr int kDpi = 300;

// Converts millimetres to device pixels at kDpi, rounded to the nearest pixel; for example 7 mm is
// 82.68 and gives 83, and 25.4 mm gives exactly 300.
int Px(double mm) { return static_cast<int>(std::lround(mm / 25.4 * kDpi)); }

// Hides the preview's header and footer so that only the labels are drawn on the page, and returns
// the same preview so it can be passed inline.
TdzPreview& Unadorned(TdzPreview& preview) {
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  return preview;
}

// The image is turned into 8-bit grey because the view is declared as luminance with the grey
// image's own stride. Only the given formats are tried, with the slower thorough search. A failed
// read returns an empty string, which fails the comparison with any non-empty expected text.
QString ReadSymbol(const QImage& image, ZXing::BarcodeFormats formats) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(grey.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setFormats(formats);
  hints.setTryHarder(true);
  const ZXing::Result r = ZXing::ReadBarcode(view, hints);
  if (!r.isValid()) return {};
  QString text = QString::fromStdString(r.text());
  // The expected GS1 text built by the caller holds no separators, so they must go before
  // comparing.
  text.remove(QChar(0x1D));  // GS1 separators
  return text;
}

// Saves the image as a PNG next to the stem and runs zbarimg on it, waiting up to 60 seconds. A
// timeout returns a message that cannot equal any expected text, and one trailing newline is
// chopped so the output compares exactly.
QString ZbarRaw(const QImage& image, const QString& stem) {
  const QString file = stem + QStringLiteral(".png");
  image.save(file);
  QProcess p;
  p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("--nodbus"), file});
  if (!p.waitForFinished(60000)) return QStringLiteral("(zbarimg did not finish)");
  QByteArray out = p.readAllStandardOutput();
  if (out.endsWith('\n')) out.chop(1);
  return QString::fromUtf8(out);
}

// Each case gives the symbol's box size in millimetres. The gs1 flag makes the expected text come
// from the parsed elements rather than the input. The zbar flag adds a second reader's check.
TEST_F(BarcodeSurface, MatrixSymbolsReadBackFromA300DpiPdf) {
  struct Case {
    TTypBarCode type;
    QString text;
    int angle;
    double width, height;
    ZXing::BarcodeFormat format;
    bool gs1;
    bool zbar;
  };
  const QString gs1 = QStringLiteral("(01)09501101530003(17)261231(10)ABC");
  const Case cases[] = {
      {bcQRCode, QStringLiteral("https://www.example.com/라벨"), 0, 25, 25, ZXing::BarcodeFormat::QRCode, false, true},
      {bcQRCode, QStringLiteral("条形码 90"), 90, 25, 25, ZXing::BarcodeFormat::QRCode, false, true},
      {bcMicroQR, QStringLiteral("12345678"), 0, 15, 15, ZXing::BarcodeFormat::MicroQRCode, false, false},
      {bcDataMatrix, QStringLiteral("바코드 DM"), 180, 20, 20, ZXing::BarcodeFormat::DataMatrix, false, false},
      {bcDataMatrix, gs1, 0, 20, 20, ZXing::BarcodeFormat::DataMatrix, true, false},
      {bcPDF417, QStringLiteral("PDF417 on a label"), 0, 70, 25, ZXing::BarcodeFormat::PDF417, false, false},
      {bcAztec, QStringLiteral("Aztec 270 홍길동"), 270, 22, 22, ZXing::BarcodeFormat::Aztec, false, false},
      {bcGS1_128, gs1, 0, 80, 22, ZXing::BarcodeFormat::Code128, true, false},
      {bcGS1_128, QStringLiteral("(00)106141411234567897"), 90, 22, 30, ZXing::BarcodeFormat::Code128, true, false},
  };
  constexpr double kLeft = 5, kTop = 3;
  QTemporaryDir dir;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << BarcodeDisplayName(c.type).toStdString() << " at " << c.angle);
    d.DeleteAllObjects();
    TDZBarcode* b = MakeBarcode(kLeft, kTop, c.width, c.height);
    TBarcodeEngineValues v = b->EngineValues();
    v.TypBarCode = c.type;
    v.BarCode = c.text;
    v.Angle = c.angle;
    v.Symbol.Gs1 = c.gs1;
    b->SetEngineValues(v);
    // The text must pass the check before printing, since a rejected text gives the error hatch
    // instead of a matrix picture, as the next test shows.
    ASSERT_EQ(b->LastCheck().error, erOK) << b->LastCheck().message.toStdString();
    ASSERT_TRUE(b->Picture()->IsMatrix());
    d.PrintSettings.PrintKind = pkLabels;
    d.PrintSettings.PrintLabelCount = 1;
    TdzPreview preview;
    ASSERT_EQ(d.PrintToPreview(Unadorned(preview), false, false, false).LabelsPrinted, 1);
    const QString pdf = dir.filePath(QStringLiteral("symbol%1.pdf").arg(++n));
    ASSERT_TRUE(preview.PrintToPdf(pdf));
    const QImage page = RenderPdfPage(pdf, 1, kDpi, dir.filePath(QStringLiteral("page%1").arg(n)));
    ASSERT_FALSE(page.isNull());
    // The symbol's box inside the first label, with a 3 mm white margin on every side; for the 25
    // mm QR Code this is left Px(7) = 83, top Px(14) = 165, side Px(31) = 366.
    const QRect box(Px(kLabelLeft + kLeft - 3), Px(kLabelTop + kTop - 3), Px(c.width + 6), Px(c.height + 6));
    QImage symbol = page.copy(box);
    // zxing-cpp 1.4 reads PDF417 and GS1-128 bars only upright.
    if (c.type == bcGS1_128 && c.angle) symbol = symbol.transformed(QTransform().rotate(c.angle));
    QString expected = c.text;
    // For GS1 input the expected text is the bracketed form of the parsed elements with every
    // square bracket removed.
    if (c.gs1) expected = Gs1BracketText(ParseGs1(c.text).elements).remove(QRegularExpression(QStringLiteral("[\\[\\]]")));
    EXPECT_EQ(ReadSymbol(symbol, c.format), expected);
    // zbar is compared with the raw input text, not the GS1 form; only the two QR Code cases set
    // this flag and neither is GS1.
    if (c.zbar) EXPECT_EQ(ZbarRaw(symbol, dir.filePath(QStringLiteral("zbar%1").arg(n))), c.text);
  }
}

// Bad text: the error mark on screen, nothing on paper, and the reason.
TEST_F(BarcodeSurface, BadMatrixTextShowsTheErrorMarkAndSaysWhy) {
  TDZBarcode* b = MakeBarcode(5, 3, 20, 20);
  TBarcodeEngineValues v = b->EngineValues();
  v.TypBarCode = bcGS1_128;
  v.BarCode = QStringLiteral("(01)09501101530004");
  b->SetEngineValues(v);
  // The text differs from the valid GTIN above only in its last digit, and the check names element
  // 01 both in its field and in its message.
  EXPECT_EQ(b->LastCheck().error, erGs1DataInvalid);
  EXPECT_EQ(b->LastCheck().gs1Ai, QStringLiteral("01"));
  EXPECT_TRUE(b->LastCheck().message.contains(QStringLiteral("(01)")));
  EXPECT_FALSE(b->Picture()->IsMatrix());
  EXPECT_TRUE(HasHatch(b->Picture()->Picture()));
  v.TypBarCode = bcQRCode;
  // Fixing the symbol size to 1 while giving 40 characters makes the length check fail, and the
  // hatch is drawn again.
  v.Symbol.SymbolSize = 1;
  v.BarCode = QString(40, QLatin1Char('a'));
  b->SetEngineValues(v);
  EXPECT_EQ(b->LastCheck().error, erBarcodeLengthInvalid);
  EXPECT_TRUE(HasHatch(b->Picture()->Picture()));
}

// Every option survives the object's own stored form.
TEST_F(BarcodeSurface, MatrixOptionsRoundTripThroughTheStoredBody) {
  TDZBarcode* b = MakeBarcode();
  TBarcodeEngineValues v = b->EngineValues();
  v.TypBarCode = bcDataMatrix;
  v.BarCode = QStringLiteral("(01)09501101530003");
  v.Angle = 90;
  v.Symbol.EccLevel = 2;
  v.Symbol.SymbolSize = 27;
  v.Symbol.Shape = 1;
  v.Symbol.Gs1 = true;
  v.Symbol.Eci = false;
  v.Symbol.QuietZone = 3;
  b->SetEngineValues(v);
  // The stored body must report that it needs the newer format version once these matrix options
  // are set; applying it to a fresh barcode must reproduce every engine setting.
  const ObjectBody body = BodyOf(*b);
  ASSERT_TRUE(std::get<BarcodeBody>(body).NeedsVersion151());
  TDZBarcode* copy = MakeBarcode();
  ApplyBody(*copy, body);
  EXPECT_EQ(copy->EngineValues(), b->EngineValues());
  // The template source, with its template.
  b->SetTemplate(QStringLiteral("N:{Code}"));
  b->SetDataGubun(dgTemplate);
  b->SetTemplate(QStringLiteral("N:{Code}"));
  // A third barcode takes the body of the template-sourced one and must keep both the source kind
  // and the template text.
  TDZBarcode* third = MakeBarcode();
  ApplyBody(*third, BodyOf(*b));
  EXPECT_EQ(third->DataGubun(), dgTemplate);
  EXPECT_EQ(third->Template(), QStringLiteral("N:{Code}"));
}

// The field lookup knows only one name and returns an empty text for any other. The rows show that
// an unknown field expands to nothing and spaces inside braces are trimmed. They also show that
// doubled braces give one literal brace, that backslash-n becomes a newline and a doubled
// backslash one backslash, and that an unclosed brace and a real newline stay as written.
TEST(BarcodeTemplateTest, FieldsLiteralsAndEscapes) {
  const auto field = [](const QString& name) { return name == QStringLiteral("이름") ? QStringLiteral("홍길동") : QString(); };
  struct Row {
    const char* templ;
    const char* expected;
  };
  const Row rows[] = {
      {"{이름}\\n{전화번호}", "홍길동\n"},
      {"N:{ 이름 };TEL:{전화번호}", "N:홍길동;TEL:"},
      {"{{literal}} \\\\n", "{literal} \\n"},
      {"open {brace", "open {brace"},
      {"line\nbreak", "line\nbreak"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.templ);
    EXPECT_EQ(ExpandBarcodeTemplate(QString::fromUtf8(r.templ), field), QString::fromUtf8(r.expected));
  }
  // Field names are listed once each, in the order they first appear.
  EXPECT_EQ(TemplateFieldNames(QStringLiteral("{a}{b}{a}")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// 1,000 records, one contact-card QR Code per label from a template: every
// label of the first and the last page decodes to its own record's card.
TEST_F(BarcodeSurface, ThousandRecordVCardRunDecodesOnFirstAndLastPage) {
  constexpr int kRecords = 1000;
  QStringList names;
  for (int i = 1; i <= kRecords; ++i) names << QStringLiteral("홍길동%1").arg(i);
  MemberTable table(names);
  TCursorDataSource source(&table.cursor);
  TCursorPrintDataSet printData(&table.cursor);
  AttachDataSource(&d, &source);
  d.PrintSettings.DataSet = &printData;
  d.PrintSettings.PrintKind = pkDataRecords;
  d.PrintSettings.PrintAllData = true;

  constexpr double kLeft = 4, kTop = 2, kSide = 28;
  TDZBarcode* b = MakeBarcode(kLeft, kTop, kSide, kSide);
  TBarcodeEngineValues v = b->EngineValues();
  v.TypBarCode = bcQRCode;
  b->SetEngineValues(v);
  // The template holds backslash-n escapes, which expansion turns into the real newlines that the
  // card lambda writes directly. The record index is 0-based, while ZipOf is given the 1-based
  // record number.
  const QString templ = QStringLiteral("BEGIN:VCARD\\nVERSION:3.0\\nFN:{Code}\\nTEL:{Zip}\\nEND:VCARD");
  b->SetDataGubun(dgTemplate);
  b->SetTemplate(templ);
  const auto card = [&](int record) {
    return QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nFN:%1\nTEL:%2\nEND:VCARD")
        .arg(names[record], MemberTable::ZipOf(record + 1));
  };
  // Setting the template already fills the barcode with the first record's card.
  ASSERT_EQ(b->BarCode(), card(0));

  TdzPreview preview;
  const auto result = d.PrintToPreview(Unadorned(preview), false, false, false);
  ASSERT_EQ(result.LabelsPrinted, kRecords);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
  ASSERT_TRUE(preview.PrintToPdf(pdf));
  const int pages = preview.PageCount();
  // Ceiling division: labels per full page, with the last page holding the remainder; 1,000
  // records over 125 pages would give 8.
  const int perPage = (kRecords + pages - 1) / pages;
  for (int pageNo : {1, pages}) {
    SCOPED_TRACE(testing::Message() << "page " << pageNo);
    const QImage page = RenderPdfPage(pdf, pageNo, kDpi, dir.filePath(QStringLiteral("p%1").arg(pageNo)));
    ASSERT_FALSE(page.isNull());
    const int first = (pageNo - 1) * perPage;
    // The last page's count is whatever records remain after the full pages before it.
    const int count = std::min(perPage, kRecords - first);
    ASSERT_GT(count, 0);
    for (int k = 0; k < count; ++k) {
      SCOPED_TRACE(testing::Message() << "record " << first + k + 1);
      // Labels run two across, so even k is the left column and each pair of k moves one row down.
      const double labelX = kLabelLeft + (k % 2) * kLabelPitchX;
      const double labelY = kLabelTop + (k / 2) * kLabelPitchY;
      // The box adds 2 mm either side and 1.5 mm above and below the square symbol.
      const QRect box(Px(labelX + kLeft - 2), Px(labelY + kTop - 1.5), Px(kSide + 4), Px(kSide + 3));
      EXPECT_EQ(ReadSymbol(page.copy(box), ZXing::BarcodeFormat::QRCode), card(first + k));
    }
  }
  AttachDataSource(&d, nullptr);
}

}  // namespace
