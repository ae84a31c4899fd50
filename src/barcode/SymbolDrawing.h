#pragma once
// Drawing a module matrix (SymbolEncoder.h) into a rectangle: every module
// gets the same whole number of pixels where one fits, the symbol with its
// quiet zone is centred, dark modules of a row are filled as runs, and
// GS1 symbols may print their text with parentheses underneath. Quarter
// turns (0, 90, 180, 270 degrees counter-clockwise) keep modules on pixels.
//
// Two targets share the layout: a TBarcodePicture in the pixels of a
// control (the engine, the dialog's preview, exported pictures), and any
// QPainter, where the rectangle is snapped to the device's own pixels first,
// so screen zooms, printers and PDFs all get crisp modules.
#include <QRect>
#include <QRectF>

#include "barcode/BarcodePicture.h"
#include "barcode/SymbolEncoder.h"
#include "core/Color.h"

class QPainter;

namespace ornis {

struct TSymbolLook {
  TColor Foreground = clBlack;
  TColor Background = clWhite;
  bool Transparent = false;
  bool ShowText = true;  // GS1 symbols: the element string under the symbol
  QString FontFamily = QStringLiteral("Arial");
};

// Normalises an angle to 0, 90, 180 or 270 (the nearest quarter turn).
int QuarterTurn(int angle);

// Draws m into r (control pixels) of picture. False, with nothing drawn,
// when r has fewer pixels than the symbol has modules across or down.
bool DrawSymbolMatrix(TBarcodePicture& picture, const QRect& r, const TSymbolMatrix& m, const TSymbolLook& look,
                      int angle);

// Draws m into target (in the painter's coordinates) at the device's pixels.
void PaintSymbolMatrix(QPainter& painter, const QRectF& target, const TSymbolMatrix& m, const TSymbolLook& look,
                       int angle);

// Modules across and down including the quiet zone (down: rounded up; a
// linear symbol counts its bars' minimum height of 1).
QSize SymbolModuleSize(const TSymbolMatrix& m);

}  // namespace ornis
