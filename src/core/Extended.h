#pragma once
// Lengths are millimetres held as Extended, the x87 80-bit format. Files hold
// them as 10 little-endian bytes (64-bit mantissa with explicit integer bit,
// 15-bit exponent, sign); the codec converts explicitly so that it also works
// where long double is a different format.
#include <array>
#include <cfloat>
#include <cstdint>

namespace ornis {

using Extended = long double;

#if defined(__x86_64__) || defined(__i386__)
static_assert(LDBL_MANT_DIG == 64, "Extended must be the x87 80-bit format on x86");
#endif

using ExtendedBytes = std::array<std::uint8_t, 10>;

// Encodes a value as the 10-byte x87 extended format (little-endian).
ExtendedBytes EncodeExtended(Extended value);

// Decodes 10 bytes of x87 extended format. Pseudo-denormals and unnormals are
// read by their numeric value; NaN and infinities decode as such (readers
// that must refuse them test with IsFiniteExtended).
Extended DecodeExtended(const std::uint8_t* bytes);

bool IsFiniteExtended(Extended value);

}  // namespace ornis
