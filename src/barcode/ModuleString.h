#pragma once
// A symbol as a string of modules, the stage between the checked text and
// the pixels. One character per module:
//   '0' space   '1' bar   '2' bar of a guard or start/stop element (drawn long)
//   'M' short POSTNET bar   ' ' blank (room for a digit outside the bars)
//   'X' the first module of an add-on (blank)
// Wide elements are two modules and narrow ones one, except for the
// symbologies whose standard uses 1-4 module elements (EAN/UPC, Code 93,
// Code 128) and the 2 of 5 variants' own tables.
#include <QString>
#include <string>

#include "barcode/BarcodeTypes.h"

namespace ornis {

struct TBarcodeModules {
  std::string modules;
  // Module positions the digits are placed by. For symbols without guards
  // the left guard ends at 0 and the centre and right guards sit at mainEnd.
  int mainStart = 0;         // first module of the bars (after the room for a leading digit)
  int leftGuardEnd = 0;      // after the left guard (UPC-A: after the first digit's long bars)
  int centreGuardStart = 0;  // UPC-E: start of its end guard
  int centreGuardEnd = 0;
  int rightGuardStart = 0;   // UPC-A: start of the last digit's long bars
  int mainEnd = 0;           // end of the main symbol
  int addOnStart = -1;       // the 'X' module, -1 without add-on

  int Count() const { return static_cast<int>(modules.size()); }
  bool HasAddOn() const { return addOnStart >= 0; }
};

struct TModuleOptions {
  bool showLabels = true;      // the EAN/UPC families keep blank room for outside digits
  bool autoCheckDigit = true;  // optional checks of Codabar, Code 93 (C) and Code 128
};

// The module string of a checked text (TBarcodeCheck::text with erOK).
TBarcodeModules BuildModules(TTypBarCode t, const QString& checkedText, const TModuleOptions& options);

// The Code 39 characters of a full-ASCII text (two per character outside
// the Code 39 set), and the Code 93 base characters of a full-ASCII text with
// the shift characters written & " ( ) as the standard set of Code 93 does.
QString Code39FullAsciiText(const QString& text);
QString Code93FullAsciiText(const QString& text);

}  // namespace ornis
