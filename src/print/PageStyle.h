#pragma once
// The drawing state that page objects record: font, pen and brush records,
// and how they become Qt pens, brushes and fonts on a device of any dpi.
#include <QBrush>
#include <QFont>
#include <QPen>
#include <QString>
#include <cstdint>

#include "core/Color.h"
#include "core/Extended.h"

namespace ornis {

// Font style bits, as MakeFont takes them.
enum TdzFontStyleBit : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TdzFont {
  TColor Color = clBlack;
  QString Name = QStringLiteral("Arial");
  std::int32_t Size = 14;  // points
  std::uint8_t Style = 0;  // TdzFontStyleBit set

  bool operator==(const TdzFont&) const = default;
};

// Pen styles: the platform's, 0 solid.
enum TdzPenStyle : std::uint8_t {
  psSolid = 0,
  psDash = 1,
  psDot = 2,
  psDashDot = 3,
  psDashDotDot = 4,
  psClear = 5,
  psInsideFrame = 6,
};

struct TdzPen {
  TColor Color = clBlack;
  std::uint8_t Style = psSolid;
  std::int32_t Width = 1;  // pixels at screen resolution

  bool operator==(const TdzPen&) const = default;
};

// Brush styles: 0 solid, 1 hollow; the hatch patterns follow.
enum TdzBrushStyle : std::uint8_t {
  bsSolid = 0,
  bsClear = 1,
  bsHorizontal = 2,
  bsVertical = 3,
  bsFDiagonal = 4,
  bsBDiagonal = 5,
  bsCross = 6,
  bsDiagCross = 7,
};

struct TdzBrush {
  TColor Color = clWhite;
  std::uint8_t Style = bsSolid;

  bool operator==(const TdzBrush&) const = default;
};

// The pen-width rule of lines and shapes: a solid pen is
// R(dpi * penWidthMM / 25.4) device pixels wide, at least 1; any other
// style is 1 pixel wide.
int DevicePenWidth(std::uint8_t penStyle, Extended penWidthMM, int dpi);

Qt::PenStyle ToQtPenStyle(std::uint8_t penStyle);
// A Qt pen of the record's colour and style with the given device width.
QPen ToQPen(const TdzPen& pen, int deviceWidth);
QBrush ToQBrush(const TdzBrush& brush);
// The font with its resolution set to dpi: pixel size = MulDiv(points, dpi, 72).
QFont ToQFont(const TdzFont& font, int dpi);

}  // namespace ornis
