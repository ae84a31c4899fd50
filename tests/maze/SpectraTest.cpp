// Wavelength to colour at the edges of every band and just outside.
#include <gtest/gtest.h>

#include <limits>

#include "maze/Spectra.h"

namespace ornis {
namespace {

// channel = round_half_even(255 * (fraction * factor)^0.8); factor 0.3 at
// 380 and 780, 1 from 420 to 700. 0.3^0.8 = 0.381678 -> 97.33 -> 97.
TEST(SpectraTest, BandEdges) {
  // Each row holds a wavelength, the expected channels and the derivation that is shown in the
  // failure trace.
  struct Row {
    double nm;
    int r, g, b;
    const char* derivation;
  };
  // Rows sit just inside and just outside each band edge. The truncated wavelength picks the band,
  // but the whole value goes into the fraction: 579.5 falls in the band below 580 with r = 69.5 /
  // 70.
  const Row rows[] = {
      {379.9, 0, 0, 0, "trunc 379 is below the first band: black"},
      {380, 97, 0, 97, "r = (440-380)/60 = 1, b = 1, factor 0.3 -> 97, 97"},
      {420, 106, 0, 255, "r = 20/60 = 1/3, (1/3)^0.8 = 0.415244 -> 105.89 -> 106; factor 1"},
      {439.5, 6, 0, 255, "r = 0.5/60, (1/120)^0.8 = 0.021710 -> 5.54 -> 6"},
      {440, 0, 0, 255, "g = (440-440)/50 = 0, b = 1"},
      {489.9, 0, 255, 255, "g = 49.9/50 = 0.998, 0.998^0.8 = 0.998400 -> 254.59 -> 255"},
      {490, 0, 255, 255, "g = 1, b = (510-490)/20 = 1"},
      {510, 0, 255, 0, "r = 0, g = 1"},
      {579.5, 254, 255, 0, "trunc 579: r = 69.5/70, ^0.8 = 0.994282 -> 253.54 -> 254"},
      {580, 255, 255, 0, "r = 1, g = (645-580)/65 = 1"},
      {600, 255, 190, 0, "g = 45/65, ^0.8 = 0.745142 -> 190.01 -> 190"},
      {644.5, 255, 5, 0, "trunc 644 is in 580..644: g = 0.5/65, ^0.8 = 0.020363 -> 5.19 -> 5"},
      {645, 255, 0, 0, "r = 1 from 645"},
      {700, 255, 0, 0, "factor 1 up to 700"},
      {700.5, 254, 0, 0, "factor 0.3 + 0.7*79.5/80 = 0.995625, ^0.8 = 0.996498 -> 254.11 -> 254"},
      {780, 97, 0, 0, "factor 0.3 + 0 = 0.3 -> 97"},
      {780.5, 0, 0, 0, "trunc 780 is red, but the factor beyond 780 is 0: black"},
      {781, 0, 0, 0, "beyond the last band: black"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.nm << " nm: " << row.derivation);
    const TColor c = WavelengthToColor(row.nm);
    // The top byte 0x02 marks the palette-relative form; the three channels are then checked one
    // by one.
    EXPECT_EQ(c >> 24, 0x02u) << "palette-relative form";
    EXPECT_EQ(RedOf(c), row.r);
    EXPECT_EQ(GreenOf(c), row.g);
    EXPECT_EQ(BlueOf(c), row.b);
  }
}

TEST(SpectraTest, NotANumberIsBlack) {
  // NaN and infinity both give black in the same form: top byte 0x02 and all channels zero.
  EXPECT_EQ(WavelengthToColor(std::numeric_limits<double>::quiet_NaN()), 0x02000000u);
  EXPECT_EQ(WavelengthToColor(std::numeric_limits<double>::infinity()), 0x02000000u);
}

}  // namespace
}  // namespace ornis
