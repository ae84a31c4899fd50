#pragma once
// Records of small print-job designs, shared by the batch print tests and the
// batch print benchmark: the A4 product of 2 x 8 labels (98.75 x 34.125 mm
// from (5, 14), 2.5 mm apart across) and the parts of object records.
#include "designfile/DesignRecords.h"

namespace ornis::test {

inline constexpr double kJobLeftMargin = 5, kJobTopMargin = 14, kJobLabelW = 98.75, kJobLabelH = 34.125,
                        kJobGapAcross = 2.5;

inline SheetRecord A4TwoByEightSheet() {
  SheetRecord s;
  s.SheetCode = QStringLiteral("A4");
  s.SheetWidth = 210;
  s.SheetHeight = 297;
  s.RoundWidth = s.RoundHeight = 2.5L;
  s.LabelColor = 0x00FFFFFF;
  s.LabelRows = 2;  // across
  s.LabelCols = 8;  // down
  s.LeftMargin = kJobLeftMargin;
  s.TopMargin = kJobTopMargin;
  s.RightMargin = 5;
  s.BottomMargin = 10;
  s.DistRows = kJobGapAcross;
  s.DistCols = 0;
  s.HoleStyle = 2;  // no hole
  return s;
}

// Text properties: fixed size, transparent, "Arial" of the given points.
inline TextRecord TextOf(int points) {
  TextRecord t;
  t.AutoSize = 0;
  t.Transparent = 1;
  t.Font = FontRecord{QStringLiteral("Arial"), static_cast<std::uint8_t>(points), 0, 0};
  return t;
}

inline CommonRecord BoxAt(double left, double top, double width, double height) {
  CommonRecord c;
  c.ObjectLeft = left;
  c.ObjectTop = top;
  c.ObjectWidth = width;
  c.ObjectHeight = height;
  return c;
}

}  // namespace ornis::test
