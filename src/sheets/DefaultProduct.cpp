/*
 * Builds the fallback sheet: A4 at 210 × 297 mm, rectangles, no hole, LabelRows 2 across and
 * LabelCols 8 down. Fields not set here keep TdzSheetInfo's own defaults.
 */
#include "sheets/DefaultProduct.h"

namespace ornis {

TdzSheetInfo DefaultSheetProduct() {
  TdzSheetInfo s;
  s.SheetCode = QStringLiteral("A4");
  s.SheetWidth = 210;
  s.SheetHeight = 297;
  s.RoundWidth = 2.5L;
  s.RoundHeight = 2.5L;
  s.LabelStyle = stRectangle;
  s.LabelGubun = QStringLiteral("Labels");
  s.SheetColor = clInfoBk;
  s.LabelColor = clWhite;
  s.LabelRows = 2;
  s.LabelCols = 8;
  s.LeftMargin = 5;
  s.TopMargin = 14;
  s.RightMargin = 5;
  s.BottomMargin = 10;
  s.DistRows = 2.5L;
  s.DistCols = 0;
  s.ShadowColor = clBlack;
  s.HoleStyle = hsNone;
  return s;
}

}  // namespace ornis
