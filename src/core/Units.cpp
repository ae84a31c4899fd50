/*
 * Converts millimetres to screen pixels and back through a module-wide PPI that SetScreenPPI keeps
 * positive (falling back to 96), and millimetres to the ruler unit.
 */
#include "core/Units.h"

#include "core/Rounding.h"

namespace ornis {

namespace {
int g_ppi = 96;
}

int ScreenPPI() { return g_ppi; }
void SetScreenPPI(int ppi) { g_ppi = ppi > 0 ? ppi : 96; }

int MMToPixels(Extended mm, int zoom, int ppi) {
  return RoundHalfEven(mm * ppi / 25.4L * zoom / 100.0L);
}

int SurfaceMMToPixels(Extended mm, int zoom, int ppi) {
  // The negated test also sends NaN to 0, not only zero and negative lengths.
  if (!(mm > 0)) return 0;
  return MMToPixels(mm, zoom, ppi);
}

Extended PixelsToMM(Extended px, int zoom, int ppi) {
  const Extended scale = ppi / 25.4L * zoom / 100.0L;
  if (scale == 0) return 0;
  return px / scale;
}

Extended MMToUnit(Extended mm, TRulerUnit unit) { return unit == ruInch ? mm / 25.4L : mm; }
Extended UnitToMM(Extended value, TRulerUnit unit) { return unit == ruInch ? value * 25.4L : value; }

}  // namespace ornis
