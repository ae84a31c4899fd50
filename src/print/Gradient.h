#pragma once
// The banded gradient fill shared by the gradient page object and the
// gradient rectangle of the design surface.
#include <QPainter>
#include <QRect>
#include <vector>

#include "core/Color.h"

namespace ornis {

// Directions: 0 left to right, 1 right to left, 2 top to bottom, 3 bottom to top.
enum TGradDirection : std::uint8_t {
  gdLeftToRight = 0,
  gdRightToLeft = 1,
  gdTopToBottom = 2,
  gdBottomToTop = 3,
};

struct GradientBand {
  QRect Rect;    // device pixels
  TColor Color;  // resolved 0x00BBGGRR
};

// The bands that fill rect (an empty rect gives none). bands <= 1 gives one
// band of the start colour; otherwise the count is held to 2..extent and
// band i spans trunc(i*s/n)..trunc((i+1)*s/n) with every channel
// c1 + MulDiv(i, c2 - c1, n - 1); the reversed directions swap the colours.
std::vector<GradientBand> GradientBands(const QRect& rect, TColor startColor, TColor endColor,
                                        int bands, int direction);

// Fills rect with the bands (solid, no outline).
void FillGradient(QPainter& painter, const QRect& rect, TColor startColor, TColor endColor, int bands,
                  int direction);

}  // namespace ornis
