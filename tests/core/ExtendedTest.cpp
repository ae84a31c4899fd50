/*
 * Checks the 10-byte x87 extended-precision codec. EncodeExtended is compared against fixed byte
 * rows and DecodeExtended is checked as its inverse. On x86-64 the bytes must also match the
 * machine's own long double memory, and infinity and NaN must survive the round trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "core/Extended.h"

using namespace ornis;

namespace {
// Starts from a zero-filled array and copies the listed values in order from index 0, so any
// unlisted trailing bytes stay zero.
ExtendedBytes Bytes(std::initializer_list<int> b) {
  ExtendedBytes out{};
  int i = 0;
  for (int v : b) out[static_cast<size_t>(i++)] = static_cast<std::uint8_t>(v);
  return out;
}
}  // namespace

// Known x87 encodings: the codec must agree byte for byte.
TEST(Extended, KnownEncodings) {
  // Each row is checked in both directions: value to bytes and bytes back to the same value.
  struct Row {
    Extended value;
    ExtendedBytes bytes;
  } rows[] = {
      {0.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00})},
      {1.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
      {-2.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
      {90.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0xB4, 0x05, 0x40})},
      {0.5L, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F})},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(EncodeExtended(r.value), r.bytes) << static_cast<double>(r.value);
    EXPECT_EQ(DecodeExtended(r.bytes.data()), r.value);
  }
}

// The codec agrees with the machine's own long double layout on x86.
TEST(Extended, RoundTripsAndMatchesNativeLayout) {
  // Mixes a value with no exact binary form, exact fractions, magnitudes far outside double's
  // range, the smallest normal value, one below it, and a value needing more digits than double
  // holds.
  const Extended values[] = {0.1L, 34.125L, -98.75L, 1e-4000L, 1e4000L, 3.0e-4940L,
                             std::numeric_limits<Extended>::min(), 123456789.123456789L};
  for (Extended v : values) {
    const ExtendedBytes b = EncodeExtended(v);
    EXPECT_EQ(DecodeExtended(b.data()), v);
#if defined(__x86_64__)
    ExtendedBytes native{};
    // On x86-64 the first 10 bytes of a long double hold the x87 value; the rest of its storage is
    // padding and is not compared.
    std::memcpy(native.data(), &v, 10);
    EXPECT_EQ(b, native) << static_cast<double>(v);
#endif
  }
}

TEST(Extended, NonFiniteValuesDecodeAsSuch) {
  const ExtendedBytes inf = EncodeExtended(std::numeric_limits<Extended>::infinity());
  EXPECT_TRUE(std::isinf(DecodeExtended(inf.data())));
  const ExtendedBytes nan = EncodeExtended(std::numeric_limits<Extended>::quiet_NaN());
  EXPECT_TRUE(std::isnan(DecodeExtended(nan.data())));
  // A NaN rebuilt from bytes must also count as not finite.
  EXPECT_FALSE(IsFiniteExtended(DecodeExtended(nan.data())));
}
