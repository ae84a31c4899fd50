/*
 * Derives label sizes and positions from the sheet record. A label's size is what the margins and
 * gaps leave, divided by the label count in that direction. Each rectangle steps from the top-left
 * margin by one label plus one gap.
 */
#include "sheets/SheetInfo.h"

namespace ornis {

Extended TdzSheetInfo::LabelWidth() const {
  if (LabelRows == 0) return 0;
  // Example: width 210, margins 5 and 5, 3 labels across with gap 2 gives (210 − 10 − 2 × 2) / 3 =
  // 65.33.
  return (SheetWidth - LeftMargin - RightMargin - (LabelRows - 1) * DistRows) / LabelRows;
}

Extended TdzSheetInfo::LabelHeight() const {
  if (LabelCols == 0) return 0;
  return (SheetHeight - TopMargin - BottomMargin - (LabelCols - 1) * DistCols) / LabelCols;
}

MMRect TdzSheetInfo::LabelRect(int column, int row) const {
  MMRect r;
  r.Left = LeftMargin + column * (LabelWidth() + DistRows);
  r.Top = TopMargin + row * (LabelHeight() + DistCols);
  r.Right = r.Left + LabelWidth();
  r.Bottom = r.Top + LabelHeight();
  return r;
}

MMRect TdzSheetInfo::HoleRect(int column, int row) const {
  const MMRect l = LabelRect(column, row);
  return MMRect{l.Left + HoleLeft, l.Top + HoleTop, l.Left + HoleLeft + HoleWidth,
                l.Top + HoleTop + HoleHeight};
}

bool TdzSheetInfo::IsBeforeStart(int column, int row) const {
  return LabelIndex(column, row) < LabelIndex(PrintPosition.x(), PrintPosition.y());
}

}  // namespace ornis
