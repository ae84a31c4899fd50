// Every symbology whose standard a reader knows is drawn by the engine and
// read back by zxing-cpp (in process) and, where it reads the symbology, by
// zbar (zbarimg): the decoded text must equal the encoded data. One row per
// case, numbered, with why it is there.
#include <gtest/gtest.h>

#include <QMap>
#include <QPainter>

#include "DecodeSupport.h"

namespace ornis {
namespace {

using ZXing::BarcodeFormat;

// Bits that are ORed together in DecodeRow::flags.
enum RowFlags : unsigned {
  kNone = 0,
  kNoLabels = 1,       // ShowLabels off
  kNoCheck = 2,        // AutoCheckDigit off
  kCode39Ext = 4,      // zxing reads Code 39 in full-ASCII mode
  kAddOn = 8,          // zxing must also read the EAN add-on
  kNoSecurity = 16,    // spread over a width that is not a multiple of the modules
};

// One drawn symbol and what each reader must decode from it.
struct DecodeRow {
  int id;
  TTypBarCode type;
  const char* input;
  unsigned flags;
  BarcodeFormat zxingFormat;
  const char* zxingText;  // what zxing-cpp must decode
  // What zbarimg must print, "TYPE:data" per symbol ('|' between symbols: an
  // add-on is its own symbol there); nullptr: zbar does not read the symbology.
  const char* zbar;
  const char* why;
};

// clang-format off
const DecodeRow kRows[] = {
  // EAN-13 family
  {1, bcEan13, "9771210107001", kNone, BarcodeFormat::EAN13, "9771210107001", "EAN-13:9771210107001",
   "the sample keeps its check digit 1"},
  {2, bcEan13, "9771210107009", kNone, BarcodeFormat::EAN13, "9771210107001", "EAN-13:9771210107001",
   "a wrong check digit is stored and drawn as the right one"},
  {3, bcEan13, "400638133393", kNoLabels, BarcodeFormat::EAN13, "4006381333931", "EAN-13:4006381333931",
   "12 digits get their check digit; without digits there is no blank room"},
  {4, bcEan13, "9771210107001 12", kAddOn, BarcodeFormat::EAN13, "9771210107001 12", "EAN-2:12|EAN-13:9771210107001",
   "2-digit add-on with its parity (12 mod 4 = 0: AA)"},
  {5, bcEan13, "9771210107001 52495", kAddOn, BarcodeFormat::EAN13, "9771210107001 52495",
   "EAN-5:52495|EAN-13:9771210107001", "5-digit add-on with its checksum parity"},
  {6, bcJAN13, "491234567890", kNone, BarcodeFormat::EAN13, "4912345678904", "EAN-13:4912345678904",
   "JAN13 gets check digit 4"},
  {7, bcJAN13, "001234567890", kNone, BarcodeFormat::EAN13, "4912345678904", "EAN-13:4912345678904",
   "any JAN text begins with 49"},
  {8, bcISBN, "80-7226-102", kNone, BarcodeFormat::EAN13, "9788072261024", "EAN-13:9788072261024",
   "ISBN: 978, the first nine digits, the EAN check digit"},
  {9, bcISSN, "80-7226-102", kNone, BarcodeFormat::EAN13, "9778072261025", "EAN-13:9778072261025",
   "ISSN prefix 977"},
  {10, bcISMN, "80-7226-102", kNone, BarcodeFormat::EAN13, "9798072261023", "EAN-13:9798072261023",
   "ISMN prefix 979"},
  {11, bcISBN, "80-7226-102-9 12", kAddOn, BarcodeFormat::EAN13, "9788072261024 12", "EAN-2:12|EAN-13:9788072261024",
   "ISBN with an add-on after the space in position 11 of the digits"},
  // EAN-8
  {12, bcEan8, "1234567", kNone, BarcodeFormat::EAN8, "12345670", "EAN-8:12345670", "the EAN-8 sample"},
  {13, bcEan8, "9638507", kNoSecurity, BarcodeFormat::EAN8, "96385074", "EAN-8:96385074",
   "modules spread over an odd width"},
  {14, bcEan8, "12345670 12", kAddOn, BarcodeFormat::EAN8, "12345670 12", "EAN-2:12|EAN-8:12345670",
   "EAN-8 with a 2-digit add-on"},
  {15, bcJAN8, "4945678", kNone, BarcodeFormat::EAN8, "49456783", "EAN-8:49456783", "JAN8"},
  // UPC
  {16, bcUPCA, "01234567890", kNone, BarcodeFormat::UPCA, "012345678905", "UPC-A:012345678905",
   "UPC-A check digit with weights 3, 1, 3 from the left"},
  {17, bcUPCA, "03600029145", kNoLabels, BarcodeFormat::UPCA, "036000291452", "UPC-A:036000291452",
   "UPC-A without digits"},
  {18, bcUPCA, "012345678905 12", kAddOn, BarcodeFormat::UPCA, "012345678905 12", "EAN-2:12|UPC-A:012345678905",
   "UPC-A with add-on"},
  {19, bcUPCE0, "0123456", kNone, BarcodeFormat::UPCE, "01234565", "UPC-E:01234565",
   "UPC-E sample, expansion by a last digit 5 to 9"},
  {20, bcUPCE0, "425261", kNone, BarcodeFormat::UPCE, "04252614", "UPC-E:04252614",
   "6 digits get a leading 0; expansion by a last digit 0 to 2"},
  // zbar reads UPC-E of number system 0 only.
  {21, bcUPCE1, "0123456", kNone, BarcodeFormat::UPCE, "11234562", nullptr,
   "UPC-E1 encodes number system 1 with its own check digit"},
  {22, bcUPCE1, "1123456", kNone, BarcodeFormat::UPCE, "11234562", nullptr,
   "UPC-E1 also accepts the digit 1 first"},
  // Code 39 and its relatives
  {23, bcCode39Standard, "LABEL", kNone, BarcodeFormat::Code39, "LABEL", "CODE-39:LABEL", "Code 39 sample"},
  {24, bcCode39Standard, "CODE 39-$/+%.", kNoSecurity, BarcodeFormat::Code39, "CODE 39-$/+%.",
   "CODE-39:CODE 39-$/+%.", "every special character of Code 39"},
  {25, bcCode39Full, "Hello, World!", kCode39Ext, BarcodeFormat::Code39, "Hello, World!",
   "CODE-39:H+E+L+L+O/L W+O+R+L+D/A", "full ASCII as pairs of Code 39 characters"},
  {26, bcPZN, "123456", kNone, BarcodeFormat::Code39, "-1234562", "CODE-39:-1234562",
   "PZN 123456 gets check 2 and is Code 39 of '-' and the number"},
  // Code 93
  {27, bcCode93Standard, "LABEL", kNone, BarcodeFormat::Code93, "LABEL", "CODE-93:LABEL",
   "Code 93 with its checks C and K"},
  {28, bcCode93Standard, "CODE 93-$/+%.", kNone, BarcodeFormat::Code93, "CODE 93-$/+%.",
   "CODE-93:CODE 93-$/+%.", "Code 93 special characters"},
  {29, bcCode93Full, "Code 93, full!", kNone, BarcodeFormat::Code93, "Code 93, full!", "CODE-93:Code 93, full!",
   "full ASCII through the four shift characters"},
  // Code 128
  {30, bcCode128, "ABC123", kNone, BarcodeFormat::Code128, "ABC123", "CODE-128:ABC123", "code set B"},
  {31, bcCode128, "Hello world ~{}", kNone, BarcodeFormat::Code128, "Hello world ~{}",
   "CODE-128:Hello world ~{}", "lower case and the last printable characters"},
  {32, bcCode128, "12345678", kNoSecurity, BarcodeFormat::Code128, "12345678", "CODE-128:12345678",
   "an even number of digits uses code set C"},
  {33, bcCode128, "12345", kNone, BarcodeFormat::Code128, "12345", "CODE-128:12345",
   "an odd number of digits stays in code set B"},
  {34, bcEan128, "EAN 128", kNone, BarcodeFormat::Code128, "EAN 128", nullptr, "UCC/EAN 128 sample: Start A, FNC1"},
  {35, bcEan128, "abc 128", kNone, BarcodeFormat::Code128, "abc 128", nullptr,
   "lower case starts in code set B, not A where it would read as control characters"},
  // Codabar
  {36, bcCodabar, "A0123+-$/:68A", kNone, BarcodeFormat::Codabar, "0123+-$/:68+", "Codabar:A0123+-$/:68+A",
   "the sample with its own start and stop and the check character '+' before the stop"},
  {37, bcCodabar, "B12345D", kNoCheck, BarcodeFormat::Codabar, "12345", "Codabar:B12345D",
   "no check character without AutoCheckDigit"},
  {38, bcCodabar, "c40156a", kNoCheck, BarcodeFormat::Codabar, "40156", "Codabar:C40156A",
   "start and stop in lower case are accepted"},
  // Interleaved 2 of 5
  {39, bc25Interleaved, "123456", kNone, BarcodeFormat::ITF, "123456", "I2/5:123456", "interleaved pairs"},
  {40, bc25Interleaved, "00998877665544332211", kNoSecurity, BarcodeFormat::ITF, "00998877665544332211",
   "I2/5:00998877665544332211", "a long interleaved symbol spread over the width"},
  {41, bcITF, "0977121010700", kNone, BarcodeFormat::ITF, "09771210107001", "I2/5:09771210107001",
   "ITF-14 with its check digit and bearer bars"},
  {42, bcITF, "12345", kNone, BarcodeFormat::ITF, "123457", "I2/5:123457", "ITF-6"},
  {43, bcITF, "123456789012345", kNone, BarcodeFormat::ITF, "1234567890123452", "I2/5:1234567890123452", "ITF-16"},
  {44, bcOPC, "1234567897", kNone, BarcodeFormat::ITF, "1234567897", "I2/5:1234567897",
   "OPC keeps its check digit 7"},
  {45, bcUPCShipping, "1234567890123", kNone, BarcodeFormat::ITF, "12345678901231", "I2/5:12345678901231",
   "UPC-Shipping: the main symbol is ITF-14"},
};
// clang-format on

QImage Render(const DecodeRow& row, TEan& ean) {
  // The type and the label and check-digit settings are set before the text.
  ean.SetTypBarCode(row.type);
  ean.SetShowLabels(!(row.flags & kNoLabels));
  ean.SetAutoCheckDigit(!(row.flags & kNoCheck));
  ean.SetBarCode(QString::fromLatin1(row.input));
  // By default the symbol is drawn at whole pixels per module. kNoSecurity takes the path below,
  // which is meant to stress readers with uneven module widths.
  if (!(row.flags & kNoSecurity)) return test::RenderForReading(ean);
  // about 2.5 pixels per module, not a whole number
  ean.SetAutoSize(false);
  // Example: MinWidth 68 gives 67 × 5 / 2 = 167 in integer division, plus 1, so 168 pixels for 67
  // modules.
  ean.SetSize(QSize((ean.MinWidth() - 1) * 5 / 2 + 1, 120));
  const TBarcodePicture picture = ean.Picture();
  QImage image(picture.Size() + QSize(80, 80), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.translate(40, 40);
  picture.Play(painter, false);
  return image;
}

// zbar reads all rows in one run: what it found, by row id.
const QMap<int, test::ZbarResult>& ZbarReadings() {
  // Built once on first use. Only rows with a zbar expectation are drawn, and each gets its own
  // TEan, so all of them are decoded in a single zbarimg run.
  static const QMap<int, test::ZbarResult> readings = [] {
    QList<QImage> images;
    QList<int> ids;
    for (const DecodeRow& row : kRows) {
      if (!row.zbar) continue;
      TEan ean;
      images << Render(row, ean);
      ids << row.id;
    }
    const QList<test::ZbarResult> results =
        test::ReadWithZbar(images, {QStringLiteral("upca.enable"), QStringLiteral("upce.enable"),
                                    QStringLiteral("ean2.enable"), QStringLiteral("ean5.enable")});
    QMap<int, test::ZbarResult> map;
    // results has one entry per image in order, so index i matches ids[i]. value(i) gives a
    // default result with ran false if any entry is missing.
    for (int i = 0; i < ids.size(); ++i) map.insert(ids[i], results.value(i));
    return map;
  }();
  return readings;
}

void PrintTo(const DecodeRow& row, std::ostream* os) { *os << "row " << row.id << " \"" << row.input << "\""; }

class DecodeTest : public ::testing::TestWithParam<DecodeRow> {};

TEST_P(DecodeTest, ReadersDecodeTheEncodedData) {
  const DecodeRow& row = GetParam();
  TEan ean;
  const QImage image = Render(row, ean);
  // Reading a symbol the engine refused to draw would make no sense, so the test stops here.
  ASSERT_EQ(ean.LastPaintError(), erOK) << "row " << row.id << ": " << LastPaintErrorName(ean.LastPaintError());

  const test::ZxingResult zx =
      test::ReadWithZxing(image, row.zxingFormat, row.flags & kCode39Ext, row.flags & kAddOn);
  EXPECT_TRUE(zx.ok) << "row " << row.id << " (" << row.why << "): zxing read nothing";
  EXPECT_EQ(zx.text, QString::fromLatin1(row.zxingText)) << "row " << row.id << " (" << row.why << ")";

  if (row.zbar) {
    const test::ZbarResult zb = ZbarReadings().value(row.id);
    // If zbarimg is missing or failed, the row fails with the stored error rather than being
    // skipped.
    ASSERT_TRUE(zb.ran) << zb.error.toStdString();
    QStringList expected = QString::fromLatin1(row.zbar).split(QLatin1Char('|'));
    QStringList found = zb.symbols;
    // Both lists are sorted because zbar's order of a main symbol and its add-on is not fixed.
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected) << "row " << row.id << " (" << row.why << ")";
  }
}

// Names each instance after its row id, so a failure can be traced to its row.
INSTANTIATE_TEST_SUITE_P(Symbologies, DecodeTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<DecodeRow>& info) {
                           return "Row" + std::to_string(info.param.id);
                         });

}  // namespace
}  // namespace ornis
