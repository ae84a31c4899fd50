/*
 * Clamps the start label into the sheet and counts the labels that a labels run or a sheets run
 * prints.
 */
#include "designer/PrintSettings.h"

#include <algorithm>

namespace ornis {

QPoint ClampedStartLabel(const TdzPrintSettings& settings, const TdzSheetInfo& sheet) {
  // The max with 0 keeps clamp's range valid on a sheet with no labels.
  const int column = std::clamp(settings.StartCol, 0, std::max(sheet.LabelRows - 1, 0));
  const int row = std::clamp(settings.StartRow, 0, std::max(sheet.LabelCols - 1, 0));
  return {column, row};
}

long long LabelsToPrint(const TdzPrintSettings& settings, const TdzSheetInfo& sheet) {
  if (sheet.LabelCount() == 0) return 0;
  switch (settings.PrintKind) {
    case pkLabels: return std::max(settings.PrintLabelCount, 0);
    case pkSheets: {
      const QPoint start = ClampedStartLabel(settings, sheet);
      const long long perSheet = sheet.LabelCount();
      // For example, 3 across, 8 down, 2 sheets and a start at row 1, column 2 skip 1*3+2 = 5
      // labels, which leaves 48-5 = 43.
      const long long skipped = static_cast<long long>(start.y()) * sheet.LabelRows + start.x();
      return std::max(settings.PrintSheetCount * perSheet - skipped, 0LL);
    }
    default: return 0;
  }
}

}  // namespace ornis
