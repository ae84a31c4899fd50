/*
 * Turns a checked text into its module string by handing it to the encoder of its symbology.
 * Several types share one encoder, some with a flag: UPC-A goes through the EAN-13 encoder and
 * UPC-E1 through the UPC-E one. Interleaved 2 of 5 gets its layout positions from SetPlainLayout.
 */
#include "barcode/ModuleString.h"

#include "barcode/Symbologies.h"

namespace ornis {

using namespace barcode;

TBarcodeModules BuildModules(TTypBarCode t, const QString& checkedText, const TModuleOptions& options) {
  TBarcodeModules out;
  // An empty text yields an empty module string with no add-on, since addOnStart stays -1.
  if (checkedText.isEmpty()) return out;
  // ASCII after the checks
  std::string text(static_cast<std::size_t>(checkedText.size()), '\0');
  // Each UTF-16 unit is cut to one byte, which relies on the checks having left only ASCII.
  for (qsizetype i = 0; i < checkedText.size(); ++i) text[static_cast<std::size_t>(i)] = static_cast<char>(checkedText[i].unicode());
  out.modules.reserve(16 * text.size() + 64);
  switch (t) {
    case bcEan13:
    case bcJAN13:
    case bcISBN:
    case bcISSN:
    case bcISMN:
      EncodeEan13(text, options, false, out);
      break;
    case bcUPCA:
      EncodeEan13(text, options, true, out);
      break;
    case bcEan8:
    case bcJAN8:
      EncodeEan8(text, out);
      break;
    case bcUPCE0:
    case bcUPCE1:
      EncodeUpcE(text, options, t == bcUPCE1, out);
      break;
    case bcCode39Standard:
      EncodeCode39(text, out);
      break;
    case bcCode39Full:
      // Each character outside the Code 39 set is first rewritten as two base characters, then
      // encoded as standard Code 39.
      EncodeCode39(Code39FullAsciiText(checkedText).toStdString(), out);
      break;
    case bcPZN:
      // PZN is Code 39 with a '-' put before the text, e.g. "1234562" is encoded as "-1234562".
      EncodeCode39("-" + text, out);
      break;
    case bcCode93Standard:
      EncodeCode93(text, options, out);
      break;
    case bcCode93Full:
      EncodeCode93(Code93FullAsciiText(checkedText).toStdString(), options, out);
      break;
    case bcCode128:
      EncodeCode128(text, options, out);
      break;
    case bcEan128:
      EncodeEan128(text, options, out);
      break;
    case bcCodabar:
      EncodeCodabar(text, options, out);
      break;
    case bcABCCodabar:
      EncodeAbcCodabar(text, out);
      break;
    case bc25Interleaved:
    case bcITF:
    case bcOPC:
      AppendInterleaved(out.modules, text, false);
      SetPlainLayout(out);
      break;
    case bcUPCShipping:
      EncodeUpcShipping(text, out);
      break;
    case bc25Datalogic:
    case bc25Matrix:
    case bc25Industrial:
    case bc25IATA:
    case bc25Invert:
    case bc25Coop:
      EncodeTwoOfFive(t, text, out);
      break;
    case bcMSIPlessey:
      EncodeMsi(text, out);
      break;
    case bcPostNet:
      EncodePostNet(text, out);
      break;
    case bcCode11:
      EncodeCode11(text, out);
      break;
  }
  // A type without a case here returns an empty module string.
  return out;
}

}  // namespace ornis
