/*
 * Converts long double values to and from the 10-byte x87 extended layout by computing the
 * mantissa and the sign/exponent word arithmetically, never by copying memory. EncodeExtended
 * splits the value with frexp into a 64-bit mantissa with an explicit integer bit and a bias-16383
 * exponent. DecodeExtended rebuilds the value with ldexp, so both work whatever the native long
 * double layout is.
 */
#include "core/Extended.h"

#include <cmath>
#include <limits>

namespace ornis {

ExtendedBytes EncodeExtended(Extended value) {
  ExtendedBytes out{};
  std::uint16_t signExp = 0;
  std::uint64_t mantissa = 0;
  // The sign is taken first with signbit, so -0.0 and a negative NaN keep it.
  if (std::signbit(value)) signExp = 0x8000;
  if (std::isnan(value)) {
    signExp |= 0x7FFF;
    mantissa = 0xC000000000000000ULL;
  } else if (std::isinf(value)) {
    signExp |= 0x7FFF;
    mantissa = 0x8000000000000000ULL;
  } else if (value != 0) {
    int exp = 0;
    long double frac = std::frexp(std::fabs(value), &exp);  // frac in [0.5, 1)
    // value = frac * 2^exp = (frac*2) * 2^(exp-1); biased exponent = exp - 1 + 16383
    int biased = exp - 1 + 16383;
    if (biased <= 0) {
      // Denormal: the integer bit is 0 and the exponent field is 0 (2^-16382).
      long double scaled = std::ldexp(std::fabs(value), 16382 + 63);
      mantissa = static_cast<std::uint64_t>(scaled);
      biased = 0;
    } else if (biased >= 0x7FFF) {
      signExp |= 0x7FFF;
      mantissa = 0x8000000000000000ULL;
      biased = -1;
    } else {
      // For 1.0, frexp gives 0.5 and exp 1, so biased is 16383 (0x3FFF) and the mantissa is
      // 0x8000000000000000: bytes 00 00 00 00 00 00 00 80 FF 3F.
      long double m = std::ldexp(frac, 64);  // exact for 64-bit mantissas
      mantissa = static_cast<std::uint64_t>(m);
    }
    if (biased >= 0) signExp |= static_cast<std::uint16_t>(biased);
  }
  for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  out[8] = static_cast<std::uint8_t>(signExp & 0xFF);
  out[9] = static_cast<std::uint8_t>(signExp >> 8);
  return out;
}

Extended DecodeExtended(const std::uint8_t* b) {
  std::uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= static_cast<std::uint64_t>(b[i]) << (8 * i);
  const std::uint16_t signExp = static_cast<std::uint16_t>(b[8] | (b[9] << 8));
  const bool negative = (signExp & 0x8000) != 0;
  const int exponent = signExp & 0x7FFF;
  Extended result;
  if (exponent == 0x7FFF) {
    // Any mantissa bit below the integer bit means NaN; the payload is not kept.
    const bool isInf = (mantissa & 0x7FFFFFFFFFFFFFFFULL) == 0;
    result = isInf ? std::numeric_limits<Extended>::infinity()
                   : std::numeric_limits<Extended>::quiet_NaN();
  } else if (exponent == 0) {
    // Exponent field 0 stands for 2^-16382, the same scale as field 1, whatever the integer bit
    // is.
    result = std::ldexp(static_cast<Extended>(mantissa), -16382 - 63);
  } else {
    // This is the inverse of the encoder: field 0x3FFF with mantissa 2^63 gives 2^63 times 2^-63 =
    // 1.
    result = std::ldexp(static_cast<Extended>(mantissa), exponent - 16383 - 63);
  }
  return negative ? -result : result;
}

bool IsFiniteExtended(Extended value) { return std::isfinite(value); }

}  // namespace ornis
