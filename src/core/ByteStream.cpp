/*
 * Implements the little-endian byte reader and writer. Each reader method calls Need before it
 * touches the data, and every failure goes through Fail, which throws FormatError with the current
 * byte offset appended. Wider values are put together byte by byte, low byte first, so the layout
 * does not depend on the host's byte order. The writer builds each wide value from narrower writes
 * in the same order, which mirrors the reader exactly.
 */
#include "core/ByteStream.h"

#include <QCoreApplication>
#include <cstring>

namespace ornis {

void ByteReader::Fail(const QString& why) const {
  throw FormatError(QCoreApplication::translate("ByteReader", "%1 (位于第 %2 字节)").arg(why, QString::number(pos_)));
}

void ByteReader::Need(qsizetype count) const {
  // The test is written as count > size - pos_, so pos_ + count cannot overflow, and negative
  // counts are rejected. Example: with size 10 and pos_ 8, Need(4) fails and reports 2 bytes left.
  if (count < 0 || count > data_.size() - pos_)
    Fail(QCoreApplication::translate("ByteReader", "数据意外结束: 还需要 %1 个字节, 只剩 %2 个")
             .arg(count)
             .arg(data_.size() - pos_));
}

void ByteReader::Seek(qsizetype position) {
  // A position equal to the size is allowed and leaves the reader at its end.
  if (position < 0 || position > data_.size()) Fail(QCoreApplication::translate("ByteReader", "定位超出数据范围"));
  pos_ = position;
}

void ByteReader::Skip(qsizetype count) {
  Need(count);
  pos_ += count;
}

std::uint8_t ByteReader::U8() {
  Need(1);
  return static_cast<std::uint8_t>(data_[pos_++]);
}

std::uint8_t ByteReader::PeekU8() const {
  Need(1);
  return static_cast<std::uint8_t>(data_[pos_]);
}

std::uint16_t ByteReader::U16() {
  Need(2);
  const auto* p = reinterpret_cast<const unsigned char*>(data_.constData() + pos_);
  pos_ += 2;
  // The bytes 0x34 0x12 give 0x1234, with the first byte as the low one.
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ByteReader::U32() {
  Need(4);
  const auto* p = reinterpret_cast<const unsigned char*>(data_.constData() + pos_);
  pos_ += 4;
  // Each byte is widened to 32 bits before shifting, so p[3] << 24 cannot land in a signed int's
  // sign bit.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int64_t ByteReader::I64() {
  const std::uint64_t lo = U32();
  const std::uint64_t hi = U32();
  // The low word comes first. hi is already 64-bit, so the shift by 32 keeps its bits.
  return static_cast<std::int64_t>(lo | (hi << 32));
}

double ByteReader::F64() {
  const std::uint64_t bits = static_cast<std::uint64_t>(I64());
  double d;
  // memcpy reinterprets the bits without violating aliasing rules. Any pattern, NaN included, is
  // accepted here.
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

Extended ByteReader::Ext() {
  // All ten bytes are checked together before DecodeExtended reads through the raw pointer.
  Need(10);
  const auto* p = reinterpret_cast<const std::uint8_t*>(data_.constData() + pos_);
  pos_ += 10;
  return DecodeExtended(p);
}

Extended ByteReader::FiniteExt() {
  const Extended v = Ext();
  if (!IsFiniteExtended(v)) Fail(QCoreApplication::translate("ByteReader", "数值不是有限数"));
  return v;
}

QByteArray ByteReader::Bytes(qsizetype count) {
  Need(count);
  QByteArray out = data_.mid(pos_, count);
  pos_ += count;
  return out;
}

QByteArray ByteReader::LengthPrefixed(std::uint32_t maxLength) {
  const std::uint32_t n = U32();
  // The count is checked against maxLength before Bytes checks the remaining data, so a huge count
  // fails with the length message rather than the end-of-data one.
  if (n > maxLength) Fail(QCoreApplication::translate("ByteReader", "长度 %1 字节过大").arg(n));
  return Bytes(static_cast<qsizetype>(n));
}

void ByteWriter::U16(std::uint16_t v) {
  U8(static_cast<std::uint8_t>(v));
  U8(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::U32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::I64(std::int64_t v) {
  const auto u = static_cast<std::uint64_t>(v);
  U32(static_cast<std::uint32_t>(u));
  U32(static_cast<std::uint32_t>(u >> 32));
}

void ByteWriter::F64(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  I64(static_cast<std::int64_t>(bits));
}

void ByteWriter::Ext(Extended v) {
  const ExtendedBytes b = EncodeExtended(v);
  data_.append(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

void ByteWriter::LengthPrefixed(const QByteArray& bytes) {
  U32(static_cast<std::uint32_t>(bytes.size()));
  data_.append(bytes);
}

void ByteWriter::PatchU32(qsizetype position, std::uint32_t v) {
  // There is no bounds check here. The four bytes at position must already have been written, and
  // they are overwritten low byte first to match U32.
  for (int i = 0; i < 4; ++i) data_[position + i] = static_cast<char>(v >> (8 * i));
}

}  // namespace ornis
