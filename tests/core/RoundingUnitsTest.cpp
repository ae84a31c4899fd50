/*
 * Checks RoundHalfEven's round-half-to-even rule, MulDiv's 64-bit scaling with halves rounded away
 * from zero, and conversions between millimetres, pixels at a zoom and PPI, and ruler units.
 */
#include <gtest/gtest.h>

#include "core/Rounding.h"
#include "core/Units.h"

using namespace ornis;

TEST(Rounding, HalvesGoToEven) {
  const struct {
    Extended in;
    int out;
  } rows[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {2.4999L, 2}, {2.5001L, 3}};
  for (const auto& r : rows) EXPECT_EQ(RoundHalfEven(r.in), r.out) << static_cast<double>(r.in);
}

TEST(Rounding, MulDivRoundsHalvesAwayFromZero) {
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(255, 50, 100), 128);
  // The product 10^10 does not fit in 32 bits.
  EXPECT_EQ(MulDiv(100000, 100000, 1000), 10000000);  // 64-bit product
  // A zero divisor gives -1.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
  // 7 × 2 / -3 is -4.67, which rounds to -5.
  EXPECT_EQ(MulDiv(7, 2, -3), -5);
}

TEST(Units, MillimetresToPixelsAtZoom) {
  // 10 mm at 96 PPI: 37.795... -> 38 at 100 %, 75.59 -> 76 at 200 %.
  EXPECT_EQ(MMToPixels(10, 100, 96), 38);
  EXPECT_EQ(MMToPixels(10, 200, 96), 76);
  // 90 mm -> 340.157 -> 340 (the 343-pixel paint box adds the shadow).
  EXPECT_EQ(MMToPixels(90, 100, 96), 340);
  // The surface's conversion clamps at 0; the object's does not.
  EXPECT_EQ(SurfaceMMToPixels(-5, 100, 96), 0);
  EXPECT_EQ(SurfaceMMToPixels(0, 100, 96), 0);
  // Negative sizes keep their sign here: -37.8 rounds to -38.
  EXPECT_EQ(MMToPixels(-10, 100, 96), -38);
}

TEST(Units, PixelsBackToMillimetresAndInches) {
  // 96 pixels at 96 PPI and 100 % is one inch, 25.4 mm; at 200 % the same pixels are half that.
  EXPECT_NEAR(static_cast<double>(PixelsToMM(96, 100, 96)), 25.4, 1e-12);
  EXPECT_NEAR(static_cast<double>(PixelsToMM(96, 200, 96)), 12.7, 1e-12);
  EXPECT_EQ(MMToUnit(25.4L, ruInch), 1.0L);
  EXPECT_EQ(UnitToMM(1.0L, ruInch), 25.4L);
  EXPECT_EQ(MMToUnit(25.4L, ruMM), 25.4L);
}
