/*
 * Converts between unit values and whole hundredths of a millimetre, and from hundredths to device
 * pixels, with round half to even. Results are clamped to 32 bits. For example, 0.125 mm becomes
 * 12.5 hundredths, which rounds to 12.
 */
#include "print/TdzValue.h"

#include <climits>

#include "core/Rounding.h"
#include "core/Units.h"

namespace ornis {

namespace {
// Saturates instead of wrapping. For example, 30,000,000 mm × 100 = 3e9, which becomes INT32_MAX
// (2147483647).
std::int32_t Clamp32(std::int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}
}  // namespace

// The factors follow from 1 cm = 1000 hundredths and 1 in = 25.4 mm = 2540 hundredths.
std::int32_t ToHundredths(int units, Extended value) {
  switch (units) {
    case ucMillimetres: return Clamp32(RoundHalfEven64(value * 100));
    case ucCentimetres: return Clamp32(RoundHalfEven64(value * 1000));
    case ucInches: return Clamp32(RoundHalfEven64(value * 2540));
    default: return Clamp32(RoundHalfEven64(value));
  }
}

Extended FromHundredths(int units, std::int32_t hundredths) {
  switch (units) {
    case ucMillimetres: return hundredths / 100.0L;
    case ucCentimetres: return hundredths / 1000.0L;
    case ucInches: return hundredths / 2540.0L;
    default: return hundredths;
  }
}

// One inch is 2540 hundredths, so 2540 at 300 dpi gives pixel 300 before the offset is subtracted.
int DeviceCoord(std::int32_t hundredths, int dpi, int offset) {
  return RoundHalfEven(hundredths / 2540.0L * dpi) - offset;
}

int DeviceLength(std::int32_t hundredths, int dpi) { return RoundHalfEven(hundredths / 2540.0L * dpi); }

int DeviceLengthMM(Extended mm, int dpi) { return RoundHalfEven(mm * dpi / 25.4L); }

void TdzValue::SetValue(std::int32_t hundredths) {
  value_ = hundredths;
  if (OnChange) OnChange();
}

int TdzValue::ScreenPixels(int ppi) const {
  // A ppi of zero or less falls back to ScreenPPI().
  return RoundHalfEven(value_ / 2540.0L * (ppi > 0 ? ppi : ScreenPPI()));
}

TdzUnits TdzUnits::FromValue(std::int32_t hundredths) {
  TdzUnits u;
  u.Value = hundredths;
  u.MM = hundredths / 100.0L;
  u.CM = hundredths / 1000.0L;
  u.Inch = hundredths / 2540.0L;
  return u;
}

}  // namespace ornis
