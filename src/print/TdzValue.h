#pragma once
// Lengths of recorded pages: whole hundredths of a millimetre. Every
// recording operation takes a unit code and converts its coordinates with
// round half to even; drawing converts them to device pixels at any dpi.
#include <cstdint>
#include <functional>

#include "core/Extended.h"

namespace ornis {

// Unit codes of the recording operations and of SetPageSize.
enum TdzUnitCode : int {
  ucHundredths = 0,  // the value is already in hundredths of a millimetre
  ucMillimetres = 1,
  ucCentimetres = 2,
  ucInches = 3,
};

// value (in the unit) -> hundredths of a millimetre, rounded half to even.
// An unknown unit code is taken as hundredths.
std::int32_t ToHundredths(int units, Extended value);
// hundredths of a millimetre -> the unit (no rounding).
Extended FromHundredths(int units, std::int32_t hundredths);

// Page coordinate (0.01 mm) -> device pixel: R(v / 2540 * dpi) - offset.
int DeviceCoord(std::int32_t hundredths, int dpi, int offset = 0);
// A length (0.01 mm) in device pixels: R(v / 2540 * dpi).
int DeviceLength(std::int32_t hundredths, int dpi);
// Millimetres to device pixels: R(mm * dpi / 25.4).
int DeviceLengthMM(Extended mm, int dpi);

// A length in hundredths of a millimetre with a change event that fires
// after every assignment (also when the value stays the same). Copies carry
// the value, never the handler.
class TdzValue {
 public:
  TdzValue() = default;
  explicit TdzValue(std::int32_t hundredths) : value_(hundredths) {}
  TdzValue(const TdzValue& other) : value_(other.value_) {}
  TdzValue& operator=(const TdzValue& other) {
    SetValue(other.value_);
    return *this;
  }

  std::int32_t Value() const { return value_; }
  void SetValue(std::int32_t hundredths);

  void SetMillimetres(Extended mm) { SetValue(ToHundredths(ucMillimetres, mm)); }
  void SetCentimetres(Extended cm) { SetValue(ToHundredths(ucCentimetres, cm)); }
  void SetInches(Extended in) { SetValue(ToHundredths(ucInches, in)); }

  Extended Millimetres() const { return value_ / 100.0L; }
  Extended Centimetres() const { return value_ / 1000.0L; }
  Extended Inches() const { return value_ / 2540.0L; }
  // R(v / 2540 * ppi); the screen's pixels per inch by default.
  int ScreenPixels(int ppi = 0) const;

  std::function<void()> OnChange;

 private:
  std::int32_t value_ = 0;
};

// A page position as handed to the page mouse events: the value in
// hundredths of a millimetre and the same length in millimetres,
// centimetres and inches.
struct TdzUnits {
  std::int32_t Value = 0;
  Extended MM = 0;
  Extended CM = 0;
  Extended Inch = 0;

  static TdzUnits FromValue(std::int32_t hundredths);
};

}  // namespace ornis
