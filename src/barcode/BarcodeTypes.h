#pragma once
// The barcode symbologies in their fixed order (stored as one byte in design
// files), the result of the last drawing, and the per-type facts the engine
// and the barcode dialog share: display names, sample texts, character sets.
#include <QString>
#include <cstdint>

namespace ornis {

enum TTypBarCode : std::uint8_t {
  bcEan8 = 0,
  bcEan13 = 1,
  bcCodabar = 2,
  bcCode39Standard = 3,
  bcCode39Full = 4,
  bcCode93Standard = 5,
  bcCode93Full = 6,
  bcCode128 = 7,
  bcABCCodabar = 8,
  bc25Datalogic = 9,
  bc25Interleaved = 10,
  bc25Matrix = 11,
  bc25Industrial = 12,
  bc25IATA = 13,
  bc25Invert = 14,
  bcITF = 15,
  bcISBN = 16,
  bcISSN = 17,
  bcISMN = 18,
  bcUPCA = 19,
  bcUPCE0 = 20,
  bcUPCE1 = 21,
  bcUPCShipping = 22,
  bcJAN8 = 23,
  bcJAN13 = 24,
  bcMSIPlessey = 25,
  bcPostNet = 26,
  bcOPC = 27,
  bcEan128 = 28,
  bc25Coop = 29,
  bcCode11 = 30,
  bcPZN = 31,
  // Two-dimensional and GS1 symbols, encoded by libzint and drawn from its
  // module matrix (see SymbolEncoder.h).
  bcQRCode = 32,
  bcMicroQR = 33,
  bcDataMatrix = 34,
  bcPDF417 = 35,
  bcMicroPDF417 = 36,
  bcAztec = 37,
  bcGS1_128 = 38,
};

// The linear symbologies of our own engine: 0 .. 31.
constexpr int kLinearBarcodeTypeCount = 32;
// Every symbology, linear and matrix: 0 .. 38.
constexpr int kBarcodeTypeCount = 39;

// True for the symbols encoded by libzint into a module matrix (QR Code,
// Micro QR, Data Matrix, PDF417, Micro PDF417, Aztec, GS1-128).
constexpr bool IsSymbolType(int value) { return value >= kLinearBarcodeTypeCount && value < kBarcodeTypeCount; }
// True for the two-dimensional symbols (all matrix kinds but GS1-128).
constexpr bool IsTwoDimensionalType(int value) { return IsSymbolType(value) && value != bcGS1_128; }

// Why the last drawing drew no symbol (erOK when it did).
enum TLastPaintError : std::uint8_t {
  erOK = 0,
  erMustBe,                // Codabar text without its A-D start and stop characters
  erErrorInBarCode,        // not produced by any check
  erCharOutOfSet,          // a character outside the type's set (position and character recorded)
  erSmallPaintBox,         // fewer pixels across than the symbol has modules
  erOutOfSecurityBox,      // with Security, not one whole pixel per module
  erBarcodeLengthInvalid,  // the type's length rule fails
  erFirstCharMustBeZero,   // UPC-E text with a wrong number-system digit
  erCharMustBeSpace,       // the character before an add-on is not a space (position recorded)
  erCountCharMustBeEven,   // interleaved 2 of 5 with an odd number of digits
  erEmptyCode,             // empty text
  erGs1DataInvalid,        // a GS1 element string that fails its checks (the AI is named in the message)
};

struct TBarcodeTypeInfo {
  const char* enumName;     // "bcEan13"
  const char* displayName;  // "EAN 13": the barcode dialog's list entry
  const char* shortName;    // "EAN13"
  const char* description;  // one line for help texts
  const char* sample;       // the text loaded when the type is chosen
};

// Facts of one type; t must be a valid TTypBarCode.
const TBarcodeTypeInfo& BarcodeTypeInfo(TTypBarCode t);
inline QString BarcodeDisplayName(TTypBarCode t) {
  return QString::fromUtf8(BarcodeTypeInfo(t).displayName);
}
inline QString BarcodeSample(TTypBarCode t) { return QString::fromLatin1(BarcodeTypeInfo(t).sample); }

// True when value is a stored ordinal of a barcode type.
constexpr bool IsValidBarcodeType(int value) { return value >= 0 && value < kBarcodeTypeCount; }

// Finds a type by its display name (case and surrounding blanks ignored, so
// "2/5 Matrix" finds "2/5 Matrix "), its enumeration name ("bcCode128"),
// its short name or its ordinal written in decimal.
bool BarcodeTypeFromName(const QString& name, TTypBarCode* type);

// The characters a type accepts, as shown to the user (SetOfChars).
QString BarcodeSetOfChars(TTypBarCode t);

// "erCharOutOfSet" and so on.
QString LastPaintErrorName(TLastPaintError e);

}  // namespace ornis
