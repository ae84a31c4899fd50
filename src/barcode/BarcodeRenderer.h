#pragma once
// Drawing a symbol into a pixel rectangle: checks, module string, pixel fit,
// background, captions, bars, bearer bars, digits, horizontal lines and
// rotation. The drawing goes into a TBarcodePicture, which is then played on
// a painter or written to a file.
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cmath>

#include "barcode/BarcodePicture.h"
#include "barcode/BarcodeText.h"
#include "barcode/BarcodeTypes.h"
#include "barcode/SymbolEncoder.h"
#include "core/Color.h"

namespace ornis {

enum TCaptionAlignment : std::uint8_t { caLeft = 0, caRight = 1, caCenter = 2 };

// A text above or below the symbol.
struct TBarcodeCaption {
  QString Text;
  QFont Font;  // "Arial", 10 points
  TColor FontColor = clBlack;
  bool AutoSize = true;      // scale the font to 0.9 of the symbol's width
  bool AutoCaption = false;  // ISBN, ISSN, ISMN: "ISBN " and the first 13 characters of the text
  bool Visible = true;
  TCaptionAlignment Alignment = caLeft;

  TBarcodeCaption();
};

// Horizontal lines drawn across the symbol at equal spacing.
struct TBarCodeHorzLines {
  TColor Color = clBlack;
  int Width = 1;
  Qt::PenStyle Style = Qt::SolidLine;
  int LinesCount = 0;
};

// Everything that shapes a drawing besides the text.
struct TBarcodeStyle {
  TTypBarCode TypBarCode = bcEan13;
  bool ShowLabels = true;
  bool StartStopLines = true;
  bool Ean13AddUp = true;
  bool FontAutoSize = true;
  bool Security = false;
  bool Transparent = false;
  bool AutoCheckDigit = true;
  TColor BackgroundColor = clWhite;
  TColor LinesColor = clBlack;
  QFont Font;  // digit font, "Arial", 16 points (a pixel-sized font stays in pixels)
  TColor FontColor = clBlack;
  int Angle = 0;  // degrees, counter-clockwise
  QString LabelMask;
  TBarcodeCaption Caption;
  TBarcodeCaption CaptionBottom;
  TBarCodeHorzLines HorzLines;
  // The options of the matrix kinds (QR Code ... GS1-128); the linear kinds ignore them.
  TSymbolOptions Symbol;

  TBarcodeStyle();
};

struct TBarcodeDrawOptions {
  // Centre of the rotation; NaN: the centre of the rectangle drawn into.
  QPointF centre{NAN, NAN};
  bool captions = true;  // TEanMemo draws the captions in its first band only
  int fontPPI = 96;      // pixels per inch that turn point sizes into pixels
  bool printer = false;  // on a printer no error mark is drawn
};

struct TBarcodeDrawResult {
  TLastPaintError error = erOK;
  TBarcodeCheck check;  // the checks' result: position, character, encoded text
  QRect symbolRect;     // the rectangle the symbol was fitted into (smaller when rotated)
  int moduleCount = 0;
  int symbolWidth = 0;   // pixels across the bars
  int modulePixels = 0;  // with Security: pixels per module
};

// Draws text as style says into rect r, adding to picture.
TBarcodeDrawResult DrawBarcode(const TBarcodeStyle& style, const QString& text, const QRect& r,
                               const TBarcodeDrawOptions& options, TBarcodePicture& picture);

// The size of the symbol's rectangle in a w x h control when the symbol is
// turned by angle degrees: the rectangle with a corner on each side of the
// control. With t = |tan(angle)|, g = (w - h t) / (1 - t^2),
// width = round(sqrt((g t)^2 + g^2)), height = round(sqrt((h - g t)^2 + (w - g)^2)).
// At 45 and 135 degrees (t^2 = 1) the formula divides by zero; there the
// square turned by 45 degrees that fits the smaller side is used. When the
// control is too long for such a rectangle, the formula's rectangle is shrunk
// until, turned, it fits the control.
QSize RotatedSymbolSize(int w, int h, int angle);

}  // namespace ornis
