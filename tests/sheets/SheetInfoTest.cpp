/*
 * Checks the label grid geometry that DefaultSheetProduct sets up, label rectangles, hole
 * placement, print start position and the empty grid.
 */
#include <gtest/gtest.h>

#include "sheets/DefaultProduct.h"

using namespace ornis;

TEST(SheetInfo, DefaultA4TwoByEightLabelSize) {
  const TdzSheetInfo s = DefaultSheetProduct();
  // Two labels across from left 5 with a 2.5 gap end at 5 + 98.75 + 2.5 + 98.75 = 205.
  EXPECT_EQ(s.LabelWidth(), 98.75L);
  EXPECT_EQ(s.LabelHeight(), 34.125L);
  EXPECT_EQ(s.LabelCount(), 16);
}

TEST(SheetInfo, LabelRectanglesAndOrder) {
  TdzSheetInfo s = DefaultSheetProduct();
  // Column 1 of row 2: left 5 + 1 x (98.75 + 2.5), top 14 + 2 x 34.125.
  const MMRect r = s.LabelRect(1, 2);
  EXPECT_EQ(r.Left, 106.25L);
  EXPECT_EQ(r.Top, 82.25L);
  EXPECT_EQ(r.Right, 205.0L);
  EXPECT_EQ(r.Bottom, 116.375L);
  // The last label ends at the bottom margin.
  EXPECT_EQ(s.LabelRect(1, 7).Bottom, 297.0L - 10);

  s.HoleLeft = 10;
  s.HoleTop = 2;
  s.HoleWidth = 20;
  s.HoleHeight = 5;
  // The hole is offset inside the label: left 106.25 + 10 = 116.25, and top 14 + 0 × 34.125 + 2 =
  // 16.
  const MMRect h = s.HoleRect(1, 0);
  EXPECT_EQ(h.Left, 116.25L);
  EXPECT_EQ(h.Top, 16.0L);
  EXPECT_EQ(h.Width(), 20.0L);

  s.PrintPosition = QPoint(1, 2);  // column 1, row 2
  // Labels before the print position in reading order come before the start: any row before 2, or
  // an earlier column in row 2.
  EXPECT_TRUE(s.IsBeforeStart(1, 1));
  EXPECT_TRUE(s.IsBeforeStart(0, 2));
  EXPECT_FALSE(s.IsBeforeStart(1, 2));
  EXPECT_FALSE(s.IsBeforeStart(0, 3));
}

TEST(SheetInfo, NoLabelsMeansZeroSizeWithoutDivision) {
  TdzSheetInfo s = DefaultSheetProduct();
  // A zero grid must give zero sizes and count instead of dividing by zero rows or columns.
  s.LabelRows = 0;
  s.LabelCols = 0;
  EXPECT_EQ(s.LabelWidth(), 0.0L);
  EXPECT_EQ(s.LabelHeight(), 0.0L);
  EXPECT_EQ(s.LabelCount(), 0);
}
