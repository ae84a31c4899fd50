#pragma once
// Text rules of the symbologies: the normalisation applied when a text is
// stored (padding and check digits), and the checks run before drawing.
#include <QChar>
#include <QString>

#include "barcode/BarcodeTypes.h"

namespace ornis {

// The stored form of text for type t: JAN texts begin with "49"; EAN, UPC,
// ITF, UPC-Shipping, ISBN/ISSN/ISMN, OPC and PZN texts of the data length get
// their check character (a text one short first gets a space in its place);
// a check character already there is replaced by the right one. Other types
// keep the text. Texts that do not fit a rule are kept for the checks to refuse.
QString NormalizeBarCode(TTypBarCode t, const QString& text);

// Result of the checks on a stored text.
struct TBarcodeCheck {
  TLastPaintError error = erOK;
  int position = 0;  // 1-based position in the text (erCharOutOfSet, erCharMustBeSpace)
  QChar character;   // the refused character (erCharOutOfSet)
  // The text the symbol encodes when error is erOK: check digits set, ISBN,
  // ISSN and ISMN as EAN-13 digits, UPC-E1 with its number-system digit 1,
  // Codabar start and stop in capitals. Add-ons follow after a space.
  QString text;
  // Matrix kinds: why the text cannot be encoded, and a GS1 AI that failed.
  QString message;
  QString gs1Ai;
};

// The checks of a text, on a normalised copy: empty text, length and form,
// then the character set, in this order; the first failure is reported.
TBarcodeCheck CheckBarCode(TTypBarCode t, const QString& storedText);

struct TSymbolOptions;
// The same for every kind: the matrix kinds (IsSymbolType) are checked by
// encoding the text with their options.
TBarcodeCheck CheckBarCode(TTypBarCode t, const QString& storedText, const TSymbolOptions& options);

}  // namespace ornis
