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
#include "core/PenBrush.h"

namespace ornis {

// The page records keep the styles as bytes with the values of the design
// objects' enumerations (TPenStyle, TBrushStyle, TFontStyleBits).
struct TdzFont {
  TColor Color = clBlack;
  QString Name = QStringLiteral("Arial");
  std::int32_t Size = 14;  // points
  std::uint8_t Style = 0;  // TFontStyleBits set

  bool operator==(const TdzFont&) const = default;
};

struct TdzPen {
  TColor Color = clBlack;
  std::uint8_t Style = psSolid;  // TPenStyle, 0 solid
  std::int32_t Width = 1;  // pixels at screen resolution

  bool operator==(const TdzPen&) const = default;
};

struct TdzBrush {
  TColor Color = clWhite;
  std::uint8_t Style = bsSolid;  // TBrushStyle: 0 solid, 1 hollow, then hatches

  bool operator==(const TdzBrush&) const = default;
};

// The pen-width rule of lines and shapes: a solid pen is
// R(dpi * penWidthMM / 25.4) device pixels wide, at least 1; any other
// style is 1 pixel wide.
int DevicePenWidth(std::uint8_t penStyle, Extended penWidthMM, int dpi);

// A Qt pen of the record's colour and style with the given device width.
QPen ToQPen(const TdzPen& pen, int deviceWidth);
QBrush ToQBrush(const TdzBrush& brush);
// The font with its resolution set to dpi: pixel size = MulDiv(points, dpi, 72).
QFont ToQFont(const TdzFont& font, int dpi);

}  // namespace ornis
