#pragma once
// The description of one label-sheet product and the geometry of its labels.
// "Rows" counts and spaces labels along a row (across), "Cols" along a
// column (down). All lengths are millimetres.
#include <QPoint>
#include <QString>
#include <cstdint>

#include "core/Color.h"
#include "core/Extended.h"

namespace ornis {

enum TdzSheetStyle : std::uint8_t { stRectangle = 0, stEllipse = 1, stImage = 2 };
enum TdzHoleStyle : std::uint8_t { hsRectangle = 0, hsEllipse = 1, hsNone = 2 };

struct MMRect {
  Extended Left = 0, Top = 0, Right = 0, Bottom = 0;
  Extended Width() const { return Right - Left; }
  Extended Height() const { return Bottom - Top; }
  bool operator==(const MMRect&) const = default;
};

struct TdzSheetInfo {
  QString LabelName;
  QString LabelDescription;
  TdzSheetStyle LabelStyle = stRectangle;
  QString LabelGubun;
  QString SheetCode;
  Extended SheetWidth = 0;
  Extended SheetHeight = 0;
  Extended RoundWidth = 0;
  Extended RoundHeight = 0;
  TColor SheetColor = 0;
  TColor LabelColor = 0;
  std::int32_t LabelRows = 0;
  std::int32_t LabelCols = 0;
  Extended LeftMargin = 0;
  Extended TopMargin = 0;
  Extended RightMargin = 0;
  Extended BottomMargin = 0;
  Extended DistRows = 0;
  Extended DistCols = 0;
  QString ImagePath;
  TdzHoleStyle HoleStyle = hsNone;
  Extended HoleLeft = 0;
  Extended HoleTop = 0;
  Extended HoleWidth = 0;
  Extended HoleHeight = 0;
  Extended HoleRoundWidth = 0;
  Extended HoleRoundHeight = 0;
  Extended ClipAdjustX = 0;
  Extended ClipAdjustY = 0;
  QString ProtectCode = QStringLiteral("0000000000");
  TColor ShadowColor = 0;
  // Start label: x the zero-based column, y the zero-based row.
  QPoint PrintPosition{0, 0};

  // Label size; 0 when there are no labels in that direction.
  Extended LabelWidth() const;
  Extended LabelHeight() const;
  // Label count on one sheet.
  int LabelCount() const { return LabelRows > 0 && LabelCols > 0 ? LabelRows * LabelCols : 0; }
  // Rectangle of the label in column c, row r, in sheet millimetres.
  MMRect LabelRect(int column, int row) const;
  // The hole of that label.
  MMRect HoleRect(int column, int row) const;
  // Zero-based position in label order (row by row, left to right).
  int LabelIndex(int column, int row) const { return row * LabelRows + column; }
  // True when (column, row) comes before the start label in label order.
  bool IsBeforeStart(int column, int row) const;
};

}  // namespace ornis
