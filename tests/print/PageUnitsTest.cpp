// Lengths of recorded pages, unit codes, device conversion and the pen
// width rule.
#include <gtest/gtest.h>

#include "print/PageStyle.h"
#include "print/TdzValue.h"

using namespace ornis;

// Millimetres scale by 100, centimetres by 1000 and inches by 2540; halves go to the even
// neighbour (12.5 to 12, 13.5 to 14, -12.5 to -12), and code 99 keeps the value unscaled.
TEST(PageUnits, UnitCodesConvertToHundredthsRoundingHalfToEven) {
  const struct {
    int units;
    Extended value;
    std::int32_t hundredths;
  } rows[] = {
      {ucMillimetres, 10, 1000},   {ucCentimetres, 2.5L, 2500}, {ucInches, 1, 2540},
      {ucInches, 8.5L, 21590},     {ucHundredths, 12.5L, 12},   {ucHundredths, 13.5L, 14},
      {ucHundredths, -12.5L, -12}, {ucMillimetres, -3, -300},   {99, 7, 7},  // unknown code: hundredths
  };
  for (const auto& r : rows)
    EXPECT_EQ(ToHundredths(r.units, r.value), r.hundredths) << r.units << " " << static_cast<double>(r.value);
  // The reverse divides by the same factor: 1234 is 12.34 mm or 1.234 cm.
  EXPECT_EQ(FromHundredths(ucMillimetres, 1234), 12.34L);
  EXPECT_EQ(FromHundredths(ucCentimetres, 1234), 1.234L);
  EXPECT_EQ(FromHundredths(ucInches, 2540), 1.0L);
}

TEST(PageUnits, DeviceCoordinatesSubtractTheUnprintableMargin) {
  // 10 mm at 600 dpi: 236.22 -> 236.
  EXPECT_EQ(DeviceCoord(1000, 600), 236);
  // The third argument is subtracted after conversion: 236 - 36 = 200.
  EXPECT_EQ(DeviceCoord(1000, 600, 36), 200);
  // 0.5 device pixel goes to the even neighbour: 127 * 1 / 2540 * 10 = 0.5.
  EXPECT_EQ(DeviceCoord(127, 10), 0);
  EXPECT_EQ(DeviceCoord(381, 10), 2);  // 1.5 -> 2
  // This overload takes millimetres: 25.4 mm is one inch, so 1200 pixels at 1200 dpi.
  EXPECT_EQ(DeviceLengthMM(25.4L, 1200), 1200);
}

TEST(PageUnits, ValueFiresItsChangeEventOnEveryAssignment) {
  TdzValue v;
  int changes = 0;
  v.OnChange = [&] { ++changes; };
  v.SetMillimetres(21);
  // 21 mm is already stored as 2100, so this assignment changes nothing yet still counts.
  v.SetValue(2100);  // the same value still fires
  v.SetInches(1);
  EXPECT_EQ(changes, 3);
  // After SetInches(1) the stored value is 2540 hundredths of a millimetre; every reading derives
  // from it, and one inch at 96 is 96 pixels.
  EXPECT_EQ(v.Value(), 2540);
  EXPECT_EQ(v.Millimetres(), 25.4L);
  EXPECT_EQ(v.Centimetres(), 2.54L);
  EXPECT_EQ(v.Inches(), 1.0L);
  EXPECT_EQ(v.ScreenPixels(96), 96);
  // A copy carries the value but not the handler.
  TdzValue copy(v);
  copy.SetValue(1);
  // The count stays 3 because the copy's assignment reaches no handler.
  EXPECT_EQ(changes, 3);

  const TdzUnits u = TdzUnits::FromValue(2540);
  EXPECT_EQ(u.Value, 2540);
  EXPECT_EQ(u.MM, 25.4L);
  EXPECT_EQ(u.CM, 2.54L);
  EXPECT_EQ(u.Inch, 1.0L);
}

// A solid pen is R(mm * dpi / 25.4) pixels, raised to 1 when that rounds to 0; every other style
// is one pixel whatever its width or dpi.
TEST(PageUnits, PenWidthRule) {
  const struct {
    std::uint8_t style;
    Extended mm;
    int dpi;
    int width;
  } rows[] = {
      {psSolid, 1, 600, 24},     // R(600 / 25.4) = R(23.6)
      {psSolid, 0.1L, 600, 2},   // 2.36
      {psSolid, 0, 600, 1},      // 0 becomes 1
      {psSolid, 0.1L, 96, 1},    // 0.378 -> 0 -> 1
      {psDot, 2, 600, 1},        // any other style is one pixel
      {psDash, 5, 1200, 1},      {psDashDot, 1, 600, 1}, {psClear, 1, 600, 1},
  };
  for (const auto& r : rows)
    EXPECT_EQ(DevicePenWidth(r.style, r.mm, r.dpi), r.width)
        << int(r.style) << " " << static_cast<double>(r.mm) << " " << r.dpi;
}

TEST(PageUnits, FontResolutionFollowsTheDevice) {
  TdzFont font;  // Arial 14
  EXPECT_EQ(ToQFont(font, 96).pixelSize(), 19);     // MulDiv(14, 96, 72) = 18.67
  EXPECT_EQ(ToQFont(font, 600).pixelSize(), 117);   // 116.67
  // The style flags combine by OR and each sets only its own QFont property, so italic stays off.
  font.Style = fsBold | fsUnderline;
  const QFont f = ToQFont(font, 72);
  // At 72 dpi the pixel size equals the point size.
  EXPECT_EQ(f.pixelSize(), 14);
  EXPECT_TRUE(f.bold());
  EXPECT_TRUE(f.underline());
  EXPECT_FALSE(f.italic());
}
