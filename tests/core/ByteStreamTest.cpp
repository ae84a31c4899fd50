/*
 * Checks the little-endian byte writer and reader: values written in order read back unchanged in
 * order. A read that would pass the end throws FormatError and leaves the position where it was.
 * Non-finite extended values and length prefixes larger than the remaining bytes are refused.
 */
#include <gtest/gtest.h>

#include "core/ByteStream.h"

using namespace ornis;

TEST(ByteStream, WritesAndReadsLittleEndian) {
  ByteWriter w;
  w.U8(0xAB);
  w.U16(0x1234);
  w.I32(-2);
  w.Ext(90.0L);
  w.LengthPrefixed("abc");
  w.F64(0.1);
  const QByteArray bytes = w.Data();
  // 1 + 2 + 4, plus 10 for the extended, plus a 4-byte length and 3 characters, plus 8, gives 32
  // bytes.
  EXPECT_EQ(bytes.size(), 1 + 2 + 4 + 10 + 4 + 3 + 8);
  // Byte 1 is the low byte of 0x1234, which proves the little-endian order.
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x34);

  ByteReader r(bytes);
  EXPECT_EQ(r.U8(), 0xAB);
  EXPECT_EQ(r.U16(), 0x1234);
  EXPECT_EQ(r.I32(), -2);
  EXPECT_EQ(r.Ext(), 90.0L);
  EXPECT_EQ(r.LengthPrefixed(), QByteArray("abc"));
  EXPECT_EQ(r.F64(), 0.1);
  EXPECT_TRUE(r.AtEnd());
}

TEST(ByteStream, ReadingPastTheEndFailsWithoutMoving) {
  const QByteArray bytes("\x05\x00\x00\x00" "ab", 6);
  ByteReader r(bytes);
  EXPECT_THROW(r.LengthPrefixed(), FormatError);  // claims 5 bytes, 2 left
  ByteReader r2(bytes);
  r2.Skip(4);
  EXPECT_THROW(r2.U32(), FormatError);
  // Only 2 bytes remained for the 4-byte read, and the position stays at 4.
  EXPECT_EQ(r2.Position(), 4);
  EXPECT_THROW(r2.Skip(-1), FormatError);
  EXPECT_THROW(r2.Seek(7), FormatError);
}

TEST(ByteStream, RefusesNonFiniteAndHugeLengths) {
  ByteWriter w;
  w.Ext(std::numeric_limits<Extended>::quiet_NaN());
  w.U32(0xFFFFFFFFu);
  ByteReader r(w.Data());
  EXPECT_THROW(r.FiniteExt(), FormatError);
  ByteReader r2(w.Data());
  // Skipping the 10-byte extended lands on the 0xFFFFFFFF length prefix.
  r2.Skip(10);
  EXPECT_THROW(r2.LengthPrefixed(), FormatError);
}
