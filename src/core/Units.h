#pragma once
// Millimetre <-> pixel conversions. PPI is injected (96 in tests); the
// millimetre is the truth and pixels are derived from it.
#include "core/Extended.h"

namespace ornis {

enum TRulerUnit : std::uint8_t { ruMM = 0, ruInch = 1 };

// The screen's pixels per inch used by the model. Defaults to 96; the
// application sets it from the primary screen at start.
int ScreenPPI();
void SetScreenPPI(int ppi);

// round(mm * ppi / 25.4 * zoom / 100), halves to even (objects' conversion).
int MMToPixels(Extended mm, int zoom, int ppi = ScreenPPI());
// The surface's conversion: 0 when mm is not greater than 0.
int SurfaceMMToPixels(Extended mm, int zoom, int ppi = ScreenPPI());
// px / (ppi / 25.4 * zoom / 100)
Extended PixelsToMM(Extended px, int zoom, int ppi = ScreenPPI());

// Presentation in the ruler unit: millimetres or inches.
Extended MMToUnit(Extended mm, TRulerUnit unit);
Extended UnitToMM(Extended value, TRulerUnit unit);

}  // namespace ornis
