// Normalisation of stored texts and the checks before drawing, per
// symbology: one table, one loop.
#include <gtest/gtest.h>

#include "barcode/BarcodeText.h"

namespace ornis {
namespace {

// One case of the table: the text as typed, what NormalizeBarCode stores, and what CheckBarCode
// then reports for the stored text.
struct TextRow {
  int id;
  TTypBarCode type;
  const char* input;
  // Example, row 15: for 491234567890 the weights 1 and 3 alternate from the left,
  // 4+27+1+6+3+12+5+18+7+24+9+0 = 116, so the check digit is 4 and the stored text is
  // 4912345678904.
  const char* stored;  // NormalizeBarCode
  TLastPaintError error;
  // Zero when there is no position to report. Row 5 shows the count: in "9771210107001x12" the 'x'
  // is the 14th character, so position is 14.
  int position;        // 1-based, for erCharOutOfSet and erCharMustBeSpace
  // Row 23 shows the difference: the stored UPC-E1 text is 01234562, but the symbol is drawn from
  // 11234562.
  const char* encoded;  // TBarcodeCheck::text when erOK (nullptr: same as stored)
  const char* why;
};

// clang-format off
const TextRow kRows[] = {
  // EAN-13
  {1, bcEan13, "9771210107001", "9771210107001", erOK, 0, nullptr, "the sample keeps its check digit 1"},
  {2, bcEan13, "977121010700", "9771210107001", erOK, 0, nullptr, "12 digits get a space, then the check digit"},
  {3, bcEan13, "9771210107008", "9771210107001", erOK, 0, nullptr, "a wrong 13th digit becomes 1"},
  {4, bcEan13, "97712101070", "97712101070", erBarcodeLengthInvalid, 0, nullptr, "11 digits"},
  {5, bcEan13, "9771210107001x12", "9771210107001x12", erCharMustBeSpace, 14, nullptr,
   "the add-on follows a space in position 14"},
  {6, bcEan13, "9771210107001 123", "9771210107001 123", erBarcodeLengthInvalid, 0, nullptr, "3-digit add-on"},
  {7, bcEan13, "97712101A7001", "97712101A7001", erCharOutOfSet, 9, nullptr,
   "a letter is refused at its position; no check digit is computed over it"},
  {8, bcEan13, "", "", erEmptyCode, 0, nullptr, "empty text"},
  {9, bcEan13, "9771210107001 12345", "9771210107001 12345", erOK, 0, nullptr, "5-digit add-on"},
  {10, bcEan13, "ABC", "ABC", erBarcodeLengthInvalid, 0, nullptr, "the length is checked before the characters"},
  // EAN-8 and JAN
  {11, bcEan8, "1234567", "12345670", erOK, 0, nullptr, "7 digits get the check digit 0"},
  {12, bcEan8, "12345670 12345", "12345670 12345", erOK, 0, nullptr, "EAN-8 with a 5-digit add-on"},
  {13, bcEan8, "1234567 12", "1234567012", erBarcodeLengthInvalid, 0, nullptr,
   "position 8 becomes the check digit even where a space was typed"},
  {14, bcJAN8, "12345678", "49345674", erOK, 0, nullptr, "JAN8 replaces the first two digits by 49"},
  {15, bcJAN13, "491234567890", "4912345678904", erOK, 0, nullptr, "JAN13 check digit 4"},
  {16, bcJAN13, "7", "49", erBarcodeLengthInvalid, 0, nullptr, "a JAN text is stored beginning with 49"},
  // UPC
  {17, bcUPCA, "01234567890", "012345678905", erOK, 0, nullptr, "UPC-A weights 3, 1, 3 from the left"},
  {18, bcUPCA, "012345678901", "012345678905", erOK, 0, nullptr, "a wrong UPC-A check digit is replaced"},
  {19, bcUPCE0, "123456", "01234565", erOK, 0, nullptr, "6 digits get a leading 0 and the check digit"},
  {20, bcUPCE0, "0123456", "01234565", erOK, 0, nullptr, "7 digits get the check digit"},
  {21, bcUPCE0, "11234565", "11234562", erFirstCharMustBeZero, 0, nullptr, "UPC-E0 begins with 0"},
  {22, bcUPCE0, "01234565 12", "01234565 12", erOK, 0, nullptr, "UPC-E with add-on"},
  {23, bcUPCE1, "0123456", "01234562", erOK, 0, "11234562",
   "UPC-E1: check digit of the number-system-1 expansion, symbol drawn with 1"},
  {24, bcUPCE1, "21234565", "21234562", erFirstCharMustBeZero, 0, nullptr, "UPC-E1 begins with 0 or 1"},
  // ITF family
  {25, bcITF, "0977121010700", "09771210107001", erOK, 0, nullptr, "ITF-14 check digit"},
  {26, bcITF, "12345", "123457", erOK, 0, nullptr, "ITF-6"},
  {27, bcITF, "1234567", "1234567", erBarcodeLengthInvalid, 0, nullptr, "ITF has 6, 14 or 16 digits"},
  {28, bcUPCShipping, "1234567890123", "12345678901231", erOK, 0, nullptr, "UPC-Shipping check digit"},
  {29, bcUPCShipping, "12345678901231 123456", "12345678901231 123456", erOK, 0, nullptr,
   "UPC-Shipping with its 6-digit add-on"},
  {30, bcUPCShipping, "12345678901231-123456", "12345678901231-123456", erCharMustBeSpace, 15, nullptr,
   "the add-on follows a space in position 15"},
  {31, bc25Interleaved, "12345", "12345", erCountCharMustBeEven, 0, nullptr, "odd interleaved 2 of 5"},
  {32, bcOPC, "1234567897", "1234567897", erOK, 0, nullptr, "the OPC sample keeps its check digit 7"},
  {33, bcOPC, "123456789", "1234567897", erOK, 0, nullptr, "9 digits get the OPC check digit"},
  // ISBN, ISSN, ISMN
  {34, bcISBN, "80-7226-102", "80-7226-102-9", erOK, 0, "9788072261024",
   "11 characters get '-' and the ISBN-10 check; drawn as 978 + 9 digits + EAN check"},
  {35, bcISBN, "80-7226-102-", "80-7226-102-9", erOK, 0, "9788072261024", "12 characters get the check"},
  {36, bcISBN, "8072261029", "8072261029", erOK, 0, "9788072261024", "ten digits without hyphens"},
  {37, bcISBN, "8072261029 12", "8072261029 12", erOK, 0, "9788072261024 12",
   "without hyphens, position 13 is an add-on digit and stays"},
  {38, bcISBN, "0-8044-2957", "0-8044-2957-X", erOK, 0, "9780804429573",
   "an ISBN-10 check of 10 is written X and still drawn"},
  {39, bcISSN, "80-7226-102-9", "80-7226-102-9", erOK, 0, "9778072261025", "ISSN prefix 977"},
  {40, bcISMN, "80-7226-102-9", "80-7226-102-9", erOK, 0, "9798072261023", "ISMN prefix 979"},
  {41, bcISBN, "80-7226-10", "80-7226-10", erBarcodeLengthInvalid, 0, nullptr, "eight digits"},
  {42, bcISBN, "80-7226-102-9x12", "80-7226-102-9x12", erCharMustBeSpace, 14, nullptr,
   "the add-on follows a space"},
  // PZN
  {43, bcPZN, "123456", "1234562", erOK, 0, nullptr, "PZN check 2 in position 7"},
  {44, bcPZN, "000003", "000003:", erCharOutOfSet, 7, nullptr, "a PZN check of 10 is not issued: refused"},
  // Codabar
  {45, bcCodabar, "A0123+-$/:68A", "A0123+-$/:68A", erOK, 0, nullptr, "the Codabar sample"},
  {46, bcCodabar, "a12d", "a12d", erOK, 0, "A12D", "start and stop in either case"},
  {47, bcCodabar, "0123", "0123", erMustBe, 0, nullptr, "no start and stop: refused with erMustBe"},
  {48, bcCodabar, "A123", "A123", erMustBe, 0, nullptr, "no stop"},
  {49, bcCodabar, "A", "A", erMustBe, 0, nullptr, "a start alone is not a symbol"},
  {50, bcCodabar, "A1E3B", "A1E3B", erCharOutOfSet, 3, nullptr, "E is not a Codabar character"},
  {51, bcABCCodabar, "A12B C34D", "A12B C34D", erOK, 0, nullptr, "AbcCodabar with a space between symbols"},
  {52, bcABCCodabar, "A12B-e", "A12B-e", erCharOutOfSet, 6, nullptr, "lower case inside AbcCodabar"},
  // Code 39, 93, 128
  {53, bcCode39Standard, "AB*C", "AB*C", erCharOutOfSet, 3, nullptr, "'*' is the start/stop, not data"},
  {54, bcCode39Standard, "abc", "abc", erCharOutOfSet, 1, nullptr, "Code 39 has no lower case"},
  {55, bcCode39Full, "a*\x7f", "a*\x7f", erOK, 0, nullptr, "full ASCII takes '*' and DEL"},
  {56, bcCode128, "ab\x7f", "ab\x7f", erCharOutOfSet, 3, nullptr, "Code 128 takes printable ASCII only"},
  {57, bcCode93Standard, "A&B()\"", "A&B()\"", erOK, 0, nullptr, "the four shift characters"},
  {58, bcCode93Standard, "Ab", "Ab", erCharOutOfSet, 2, nullptr, "Code 93 standard has no lower case"},
  {59, bcEan128, "", "", erEmptyCode, 0, nullptr, "empty UCC/EAN 128"},
  // MSI, POSTNET, Code 11, 2 of 5
  {60, bcMSIPlessey, "ABCDEF0123456", "ABCDEF0123456", erOK, 0, nullptr, "13 characters, hexadecimal"},
  {61, bcMSIPlessey, "12345678901234", "12345678901234", erBarcodeLengthInvalid, 0, nullptr, "at most 13"},
  {62, bcMSIPlessey, "", "", erEmptyCode, 0, nullptr, "the MSI sample is empty"},
  {63, bcPostNet, "1234", "1234", erBarcodeLengthInvalid, 0, nullptr, "POSTNET has 5, 9 or 11 digits"},
  {64, bcPostNet, "12345678901", "12345678901", erOK, 0, nullptr, "11 digits"},
  {65, bcCode11, "12-3", "12-3", erOK, 0, nullptr, "Code 11 takes '-'"},
  {66, bcCode11, "12A", "12A", erCharOutOfSet, 3, nullptr, "Code 11 takes no letters"},
  {67, bc25Matrix, "12a", "12a", erCharOutOfSet, 3, nullptr, "2 of 5 takes digits only"},
};
// clang-format on

void PrintTo(const TextRow& row, std::ostream* os) { *os << "row " << row.id << " \"" << row.input << "\""; }

// Parameterised over kRows, so each row runs as its own test.
class TextTest : public ::testing::TestWithParam<TextRow> {};

// Checks three things in turn: the stored text, that normalising it again changes nothing, and the
// result CheckBarCode gives for it.
TEST_P(TextTest, NormalisesAndChecks) {
  const TextRow& row = GetParam();
  // fromLatin1 maps each byte to one character, so inputs such as "\x7f" and the 1-based positions
  // count the same characters.
  const QString input = QString::fromLatin1(row.input);
  const QString stored = NormalizeBarCode(row.type, input);
  EXPECT_EQ(stored, QString::fromLatin1(row.stored)) << row.why;
  // normalising is idempotent: a stored text stays as it is
  EXPECT_EQ(NormalizeBarCode(row.type, stored), stored) << row.why;

  const TBarcodeCheck check = CheckBarCode(row.type, stored);
  // Compares the error names rather than the enum values, so a failure prints readable names.
  EXPECT_EQ(LastPaintErrorName(check.error), LastPaintErrorName(row.error)) << row.why;
  EXPECT_EQ(check.position, row.position) << row.why;
  if (row.position > 0) {
    // Because position is 1-based it is shifted by one. In row 7, position 9 picks stored[8],
    // which is the 'A' in "97712101A7001".
    EXPECT_EQ(check.character, stored[row.position - 1]) << row.why;
  }
  // The encoded text is compared only for accepted texts, because the table gives no encoded value
  // for refused rows.
  if (row.error == erOK) {
    // A null encoded value means the drawn text is the stored text itself, as in most rows.
    EXPECT_EQ(check.text, QString::fromLatin1(row.encoded ? row.encoded : row.stored)) << row.why;
  }
}

// Names each instance after its row id, such as Row34, so a failure points straight to the row in
// the table.
INSTANTIATE_TEST_SUITE_P(Symbologies, TextTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<TextRow>& info) {
                           return "Row" + std::to_string(info.param.id);
                         });

// Covers display names, lookup of every type both by its display name and by its index, the
// validity of each type's sample, and the looser forms of name that the lookup accepts.
TEST(BarcodeTypesTest, NamesOrderAndLookup) {
  EXPECT_EQ(BarcodeDisplayName(bcEan8), "EAN 8");
  EXPECT_EQ(BarcodeDisplayName(bc25Matrix), "2/5 Matrix ");  // with its trailing space
  EXPECT_EQ(BarcodeDisplayName(bcPZN), "PZN");
  TTypBarCode t = bcEan13;
  // Walks every index below kBarcodeTypeCount, so any type added to the enum must also get a name
  // and a sample that passes the check.
  for (int i = 0; i < kBarcodeTypeCount; ++i) {
    const auto type = static_cast<TTypBarCode>(i);
    ASSERT_TRUE(BarcodeTypeFromName(BarcodeDisplayName(type), &t)) << i;
    EXPECT_EQ(t, type);
    ASSERT_TRUE(BarcodeTypeFromName(QString::number(i), &t));
    EXPECT_EQ(t, type);
    // every sample is a valid text of its type, except the empty MSI sample
    const TBarcodeCheck check = CheckBarCode(type, NormalizeBarCode(type, BarcodeSample(type)));
    // The MSI sample is empty, so it must fail with erEmptyCode; every other sample must pass once
    // normalised.
    EXPECT_EQ(check.error, type == bcMSIPlessey ? erEmptyCode : erOK) << BarcodeDisplayName(type);
  }
  // Leading and trailing spaces and lower case are accepted here.
  EXPECT_TRUE(BarcodeTypeFromName(QStringLiteral(" code 128 "), &t));
  EXPECT_EQ(t, bcCode128);
  // Accepted even though the display name carries a trailing space.
  EXPECT_TRUE(BarcodeTypeFromName(QStringLiteral("2/5 Matrix"), &t));
  EXPECT_EQ(t, bc25Matrix);
  // The enum identifier is accepted as a name as well.
  EXPECT_TRUE(BarcodeTypeFromName(QStringLiteral("bcUPCE1"), &t));
  EXPECT_EQ(t, bcUPCE1);
  // Both lookups must fail; t is not checked after a false return.
  EXPECT_FALSE(BarcodeTypeFromName(QStringLiteral("39"), &t));
  EXPECT_FALSE(BarcodeTypeFromName(QStringLiteral("MaxiCode"), &t));
  // The matrix kinds by their batch names.
  const std::pair<const char*, TTypBarCode> kinds[] = {{"qr", bcQRCode},         {"datamatrix", bcDataMatrix},
                                                        {"pdf417", bcPDF417},    {"aztec", bcAztec},
                                                        {"gs1-128", bcGS1_128}, {"microqr", bcMicroQR},
                                                        {"micropdf417", bcMicroPDF417}};
  // The batch names of the matrix kinds and GS1-128 must map to their types, though the loop above
  // does not reach them.
  for (const auto& [name, kind] : kinds) {
    ASSERT_TRUE(BarcodeTypeFromName(QString::fromLatin1(name), &t)) << name;
    EXPECT_EQ(t, kind) << name;
  }
  // The Codabar set includes the start and stop letters A to D along with the digits and the six
  // symbols.
  EXPECT_EQ(BarcodeSetOfChars(bcCodabar), "0123456789-$:/.+ABCD");
}

}  // namespace
}  // namespace ornis
