#pragma once
// The pen, brush and font of a design object, as the design file stores them.
#include <QBrush>
#include <QFont>
#include <QPen>
#include <QString>
#include <cstdint>

#include "core/Color.h"

namespace ornis {

enum TPenStyle : std::uint8_t {
  psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psClear = 5, psInsideFrame = 6
};
enum TPenMode : std::uint8_t { pmCopy = 0, pmNotXor = 1 };
enum TBrushStyle : std::uint8_t {
  bsSolid = 0, bsClear = 1, bsHorizontal = 2, bsVertical = 3, bsFDiagonal = 4, bsBDiagonal = 5,
  bsCross = 6, bsDiagCross = 7
};

struct TPen {
  TColor Color = clBlack;
  TPenStyle Style = psSolid;
  int Width = 1;  // device pixels
  TPenMode Mode = pmCopy;
  bool operator==(const TPen&) const = default;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  bool operator==(const TBrush&) const = default;
};

// Font style bits as stored: 1 bold, 2 italic, 4 underline, 8 strike-out.
enum TFontStyleBits : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TFont {
  QString Name = QStringLiteral("宋体");
  int Size = 10;  // points, 0..255
  TColor Color = clWindowText;
  std::uint8_t Style = 0;
  bool operator==(const TFont&) const = default;
};

Qt::PenStyle ToQtPenStyle(TPenStyle style);
Qt::BrushStyle ToQtBrushStyle(TBrushStyle style);
QPen ToQPen(const TPen& pen);
QBrush ToQBrush(const TBrush& brush);
// A QFont of the given point size at ppi pixels per inch: the pixel height is
// MulDiv(points, ppi, 72), so text measures the same on every machine.
QFont ToQFont(const TFont& font, int points, int ppi);

}  // namespace ornis
