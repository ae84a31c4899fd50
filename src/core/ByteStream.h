#pragma once
// Bounds-checked little-endian byte reader and writer. The reader throws
// FormatError for anything that would go past its end or that its caller
// declares impossible, so that readers of outside bytes can be all-or-nothing:
// parse into a scratch structure, and commit only when nothing was thrown.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

#include "core/Extended.h"

namespace ornis {

class FormatError : public std::runtime_error {
 public:
  explicit FormatError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

class ByteReader {
 public:
  explicit ByteReader(const QByteArray& bytes) : data_(bytes) {}

  qsizetype Position() const { return pos_; }
  qsizetype Size() const { return data_.size(); }
  qsizetype Remaining() const { return data_.size() - pos_; }
  bool AtEnd() const { return pos_ >= data_.size(); }
  void Seek(qsizetype position);
  void Skip(qsizetype count);

  std::uint8_t U8();
  std::uint16_t U16();
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::uint32_t U32();
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int64_t I64();
  double F64();
  Extended Ext();        // 10-byte x87 extended; any bit pattern
  Extended FiniteExt();  // as Ext, but NaN and infinities are a FormatError
  bool Bool() { return U8() != 0; }
  QByteArray Bytes(qsizetype count);
  // A 32-bit byte count followed by the bytes; a count beyond the remaining
  // bytes or above maxLength is a FormatError.
  QByteArray LengthPrefixed(std::uint32_t maxLength = 64u * 1024u * 1024u);
  // Peek without moving.
  std::uint8_t PeekU8() const;

  [[noreturn]] void Fail(const QString& why) const;

 private:
  void Need(qsizetype count) const;
  const QByteArray& data_;
  qsizetype pos_ = 0;
};

class ByteWriter {
 public:
  ByteWriter() = default;
  const QByteArray& Data() const { return data_; }
  QByteArray Take() { return std::move(data_); }
  qsizetype Size() const { return data_.size(); }

  void U8(std::uint8_t v) { data_.append(static_cast<char>(v)); }
  void U16(std::uint16_t v);
  void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
  void U32(std::uint32_t v);
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void I64(std::int64_t v);
  void F64(double v);
  void Ext(Extended v);
  void Bool(bool v) { U8(v ? 1 : 0); }
  void Bytes(const QByteArray& bytes) { data_.append(bytes); }
  void Bytes(const char* bytes, qsizetype n) { data_.append(bytes, n); }
  void LengthPrefixed(const QByteArray& bytes);
  // Overwrites bytes at an earlier position (for counts patched afterwards).
  void PatchU32(qsizetype position, std::uint32_t v);

 private:
  QByteArray data_;
};

}  // namespace ornis
