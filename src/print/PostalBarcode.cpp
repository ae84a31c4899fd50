/*
 * Maps each digit to a six-bit bar pattern and lays out one bar for every set bit.
 */
#include "print/PostalBarcode.h"

#include <array>

namespace ornis {

namespace {
constexpr std::array<int, 10> kPatterns = {
    0b111001, 0b001111, 0b010111, 0b100111, 0b011011,
    0b101011, 0b110011, 0b011101, 0b101101, 0b110101,
};
}  // namespace

int PostalDigitPattern(QChar digit) {
  const char16_t c = digit.unicode();
  if (c < u'0' || c > u'9') return -1;
  return kPatterns[static_cast<std::size_t>(c - u'0')];
}

std::vector<PostalBar> PostalBars(const QString& code) {
  std::vector<PostalBar> bars;
  for (int c = 0; c < code.size(); ++c) {
    const int pattern = PostalDigitPattern(code.at(c));
    if (pattern < 0) continue;
    for (int i = 0; i < kPostalPositionsPerDigit; ++i) {
      // With i = 0 this tests 32, the first position; with i = 5 it tests 1.
      if (!(pattern & (32 >> i))) continue;
      // A non-digit still advances c, so it leaves six empty positions. Character 1, position 2
      // starts at 1.67*6*1 + 2*1.67 = 13.36 mm.
      bars.push_back({kPostalBarPitchMM * kPostalPositionsPerDigit * c + i * kPostalBarPitchMM,
                      kPostalBarWidthMM, kPostalBarHeightMM});
    }
  }
  return bars;
}

}  // namespace ornis
