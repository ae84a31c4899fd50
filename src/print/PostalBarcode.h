#pragma once
// Geometry of the six-digit postal-code barcode: every character of the
// code string takes six bar positions one pitch apart; a position carries a
// bar when its bit is set in the digit's pattern (32 for the first position
// down to 1 for the last).
#include <QRectF>
#include <QString>
#include <vector>

#include "core/Extended.h"

namespace ornis {

inline constexpr Extended kPostalBarPitchMM = 1.67L;
inline constexpr Extended kPostalBarWidthMM = 0.55L;
inline constexpr Extended kPostalBarHeightMM = 4.0L;
inline constexpr int kPostalPositionsPerDigit = 6;
inline constexpr Extended kPostalObjectWidthMM = 69.22L;
inline constexpr Extended kPostalObjectHeightMM = 4.2L;

// The six-bit pattern of a digit 0..9; -1 for any other character (which
// keeps its six positions but draws no bar).
int PostalDigitPattern(QChar digit);

struct PostalBar {
  Extended Left;  // millimetres from the code's left edge
  Extended Width;
  Extended Height;
};

// The bars of a code string, in drawing order (characters in order, positions
// left to right), positioned from the code's left edge; their tops are all at
// the code's top edge.
std::vector<PostalBar> PostalBars(const QString& code);

}  // namespace ornis
