#include "maze/Spectra.h"

#include <cmath>

#include "core/Rounding.h"

namespace ornis {

namespace {

int Channel(double fraction, double factor) {
  if (fraction == 0.0) return 0;
  return RoundHalfEven(255.0L * std::pow(static_cast<long double>(fraction * factor), 0.8L));
}

}  // namespace

TColor WavelengthToColor(double w) {
  double r = 0, g = 0, b = 0;
  // The range test on the whole nanometres (truncated, as the bands are
  // given in whole numbers); NaN and far-off values fall outside.
  const double whole = std::isfinite(w) ? std::trunc(w) : -1.0;
  if (whole >= 380 && whole < 440) {
    r = (440 - w) / 60;
    b = 1;
  } else if (whole >= 440 && whole < 490) {
    g = (w - 440) / 50;
    b = 1;
  } else if (whole >= 490 && whole < 510) {
    g = 1;
    b = (510 - w) / 20;
  } else if (whole >= 510 && whole < 580) {
    r = (w - 510) / 70;
    g = 1;
  } else if (whole >= 580 && whole <= 644) {
    r = 1;
    g = (645 - w) / 65;
  } else if (whole >= 645 && whole <= 780) {
    r = 1;
  }
  // The light fades towards both ends of the visible range.
  double factor = 0;
  if (w >= 380 && w < 420)
    factor = 0.3 + 0.7 * (w - 380) / 40;
  else if (w >= 420 && w <= 700)
    factor = 1;
  else if (w > 700 && w <= 780)
    factor = 0.3 + 0.7 * (780 - w) / 80;
  return 0x02000000u | RGBColor(Channel(r, factor), Channel(g, factor), Channel(b, factor));
}

}  // namespace ornis
