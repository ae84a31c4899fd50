/*
 * Holds the fixed table of facts for each type and the lookups built on it: facts by ordinal, a
 * type from a typed name or number, the characters each type accepts and a readable name for each
 * paint error. The table is indexed directly by the TTypBarCode ordinal, so BarcodeTypeInfo and
 * BarcodeTypeFromName both depend on its rows following the enumeration order. The text checks
 * build their per-type character bitsets once from BarcodeSetOfChars.
 */
#include "barcode/BarcodeTypes.h"

#include <array>

namespace ornis {

namespace {

// There is one row per enumerator in ordinal order, so row i describes type i. Inserting or
// reordering a row shifts the facts of every later type. Because the array has kBarcodeTypeCount
// elements, a table with more rows than types does not compile.
constexpr std::array<TBarcodeTypeInfo, kBarcodeTypeCount> kTypes = {{
    {"bcEan8", "EAN 8", "EAN8", "EAN-8 article number, 7 digits and a check digit", "1234567"},
    {"bcEan13", "EAN 13", "EAN13", "EAN-13 article number, 12 digits and a check digit", "9771210107001"},
    {"bcCodabar", "Codabar", "CODABAR", "Codabar between start and stop characters A to D", "A0123+-$/:68A"},
    {"bcCode39Standard", "Code 39 Standard", "CODE39", "Code 39: digits, capitals and - . space $ / + %",
     "LABEL"},
    {"bcCode39Full", "Code 39 Extended", "CODE39EXT", "Code 39 full ASCII", "LABEL"},
    {"bcCode93Standard", "Code 93 Standard", "CODE93", "Code 93 with its two check characters", "LABEL"},
    {"bcCode93Full", "Code 93 Extended", "CODE93EXT", "Code 93 full ASCII", "LABEL"},
    {"bcCode128", "Code 128", "CODE128", "Code 128 in code set B, or C for digit pairs", "LABEL"},
    {"bcABCCodabar", "AbcCodabar", "ABCCODABAR", "Codabar symbols separated by spaces", "ABCCBA"},
    {"bc25Datalogic", "2/5 Datalogic", "25DATALOGIC", "2 of 5 Datalogic", "123456"},
    {"bc25Interleaved", "2/5 Interleaved (ITF)", "25INTERLEAVED", "Interleaved 2 of 5, an even number of digits",
     "123456"},
    {"bc25Matrix", "2/5 Matrix ", "25MATRIX", "Matrix 2 of 5", "123456"},
    {"bc25Industrial", "2/5 Industrial", "25INDUSTRIAL", "Industrial 2 of 5", "123456"},
    {"bc25IATA", "2/5 IATA", "25IATA", "IATA 2 of 5", "123456"},
    {"bc25Invert", "2/5 INVERT", "25INVERT", "2 of 5 with inverted elements", "123456"},
    {"bcITF", "ITF", "ITF", "ITF-6, ITF-14 or ITF-16 with bearer bars", "0977121010700"},
    {"bcISBN", "ISBN (Bookland)", "ISBN", "ISBN as EAN-13 with prefix 978", "80-7226-102"},
    {"bcISSN", "ISSN", "ISSN", "ISSN as EAN-13 with prefix 977", "80-7226-102"},
    {"bcISMN", "ISMN", "ISMN", "ISMN as EAN-13 with prefix 979", "80-7226-102"},
    {"bcUPCA", "UPC-A", "UPCA", "UPC-A, 11 digits and a check digit", "01234567890"},
    {"bcUPCE0", "UPC-E0", "UPCE0", "UPC-E, number system 0", "0123456"},
    {"bcUPCE1", "UPC-E1", "UPCE1", "UPC-E, number system 1", "0123456"},
    {"bcUPCShipping", "UPC-Shipping", "UPCSHIPPING", "ITF-14 shipping container code with an add-on",
     "1234567890123"},
    {"bcJAN8", "JAN8", "JAN8", "JAN-8: EAN-8 beginning with 49", "49123456"},
    {"bcJAN13", "JAN13", "JAN13", "JAN-13: EAN-13 beginning with 49", "491234567890"},
    {"bcMSIPlessey", "MSI/Plessey", "MSI", "MSI (modified Plessey) with a check digit", ""},
    {"bcPostNet", "PostNet", "POSTNET", "POSTNET postal code, 5, 9 or 11 digits", "123456789"},
    {"bcOPC", "OPC", "OPC", "Optical product code, 9 digits and a check digit", "1234567897"},
    {"bcEan128", "UCC/EAN 128", "EAN128", "UCC/EAN-128: Code 128 with FNC1", "EAN 128"},
    {"bc25Coop", "2/5 Coop", "25COOP", "2 of 5 Coop", "123456"},
    {"bcCode11", "Code 11", "CODE11", "Code 11 with check characters C and K", "123456"},
    {"bcPZN", "PZN", "PZN", "Pharmazentralnummer: Code 39 of - and the number", "123456"},
    {"bcQRCode", "QR Code", "QR", "QR Code, error levels L, M, Q and H", "https://www.example.com"},
    {"bcMicroQR", "Micro QR", "MICROQR", "Micro QR Code, up to 35 digits", "12345"},
    {"bcDataMatrix", "Data Matrix", "DATAMATRIX", "Data Matrix ECC 200, square or rectangular", "LABEL"},
    {"bcPDF417", "PDF417", "PDF417", "PDF417 stacked symbol", "LABEL"},
    {"bcMicroPDF417", "Micro PDF417", "MICROPDF417", "Micro PDF417 stacked symbol", "LABEL"},
    {"bcAztec", "Aztec", "AZTEC", "Aztec Code", "LABEL"},
    {"bcGS1_128", "GS1-128", "GS1-128", "GS1-128 from application identifiers in parentheses",
     "(01)09501101530003(17)261231(10)ABC"},
}};

// Both ends are included, so (' ', '~') gives 95 characters. The counter is an int rather than a
// char, so a last of '\x7f' still ends the loop instead of wrapping.
QString AsciiRange(char first, char last) {
  QString s;
  for (int c = first; c <= last; ++c) s += QChar(c);
  return s;
}

}  // namespace

// An ordinal outside the table yields the EAN 13 row instead of reading past the array.
const TBarcodeTypeInfo& BarcodeTypeInfo(TTypBarCode t) {
  return kTypes[static_cast<std::size_t>(t) < kTypes.size() ? t : bcEan13];
}

// Tries a decimal ordinal first, then the fixed aliases, then the display, enum and short names of
// each row, in that order. The first match is written to *type and no later rule is tried.
// Whenever false is returned, *type is left untouched.
bool BarcodeTypeFromName(const QString& name, TTypBarCode* type) {
  const QString wanted = name.trimmed();
  if (wanted.isEmpty()) return false;
  bool isNumber = false;
  const int number = wanted.toInt(&isNumber);
  // Any text that parses as an integer is taken only as an ordinal: "40" fails here and is never
  // looked up as a name, while "7" gives bcCode128.
  if (isNumber) {
    if (!IsValidBarcodeType(number)) return false;
    *type = static_cast<TTypBarCode>(number);
    return true;
  }
  // The short forms of the batch program's --type.
  static const std::array<std::pair<const char*, TTypBarCode>, 5> kAliases = {{
      {"qr", bcQRCode}, {"gs1128", bcGS1_128}, {"micro-qr", bcMicroQR}, {"micro-pdf417", bcMicroPDF417},
      {"data-matrix", bcDataMatrix}}};
  for (const auto& [alias, t] : kAliases)
    if (wanted.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0) {
      *type = t;
      return true;
    }
  // Rows are scanned in ordinal order, so a name that matches two rows resolves to the lower
  // ordinal. Display names are trimmed before comparing because some carry trailing blanks.
  for (int i = 0; i < kBarcodeTypeCount; ++i) {
    const TBarcodeTypeInfo& info = kTypes[i];
    if (wanted.compare(QString::fromLatin1(info.displayName).trimmed(), Qt::CaseInsensitive) == 0 ||
        wanted.compare(QLatin1String(info.enumName), Qt::CaseInsensitive) == 0 ||
        wanted.compare(QLatin1String(info.shortName), Qt::CaseInsensitive) == 0) {
      *type = static_cast<TTypBarCode>(i);
      return true;
    }
  }
  return false;
}

// Any type not listed falls to the digits-only set, which covers the EAN, JAN, UPC, ITF, 2 of 5,
// PostNet, OPC and PZN kinds.
QString BarcodeSetOfChars(TTypBarCode t) {
  static const QString digits = QStringLiteral("0123456789");
  switch (t) {
    case bcCodabar:
      return QStringLiteral("0123456789-$:/.+ABCD");
    case bcABCCodabar:
      return QStringLiteral("0123456789-$:/.+ABCD ");
    case bcCode39Standard:
      // The set lists '*', yet the Code 39 Standard text check refuses it as data.
      return QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. *$/+%");
    case bcCode39Full:
      return AsciiRange(' ', '\x7f');
    case bcCode93Standard:
      return QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%&\"()");
    case bcCode93Full:
    case bcCode128:
    case bcEan128:
      return AsciiRange(' ', '~');
    case bcISBN:
    case bcISSN:
    case bcISMN:
      return QStringLiteral("0123456789-");
    case bcMSIPlessey:
      return QStringLiteral("0123456789ABCDEF");
    case bcCode11:
      return QStringLiteral("0123456789-");
    case bcQRCode:
    case bcMicroQR:
    case bcDataMatrix:
    case bcPDF417:
    case bcMicroPDF417:
    case bcAztec:
      // An empty set leaves every bit clear in the character bitsets; these kinds are checked by
      // encoding the text instead.
      return QString();  // any text, as UTF-8
    case bcGS1_128:
      return QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!\"%&'()*+,-./:;<=>?_");
    default:
      return digits;
  }
}

// Each enumerator has its own case, and there is no default.
QString LastPaintErrorName(TLastPaintError e) {
  switch (e) {
    case erOK: return QStringLiteral("erOK");
    case erMustBe: return QStringLiteral("erMustBe");
    case erErrorInBarCode: return QStringLiteral("erErrorInBarCode");
    case erCharOutOfSet: return QStringLiteral("erCharOutOfSet");
    case erSmallPaintBox: return QStringLiteral("erSmallPaintBox");
    case erOutOfSecurityBox: return QStringLiteral("erOutOfSecurityBox");
    case erBarcodeLengthInvalid: return QStringLiteral("erBarcodeLengthInvalid");
    case erFirstCharMustBeZero: return QStringLiteral("erFirstCharMustBeZero");
    case erCharMustBeSpace: return QStringLiteral("erCharMustBeSpace");
    case erCountCharMustBeEven: return QStringLiteral("erCountCharMustBeEven");
    case erEmptyCode: return QStringLiteral("erEmptyCode");
    case erGs1DataInvalid: return QStringLiteral("erGs1DataInvalid");
  }
  // Reached only for a value outside the enumeration, such as a stray stored byte.
  return QStringLiteral("erUnknown");
}

}  // namespace ornis
