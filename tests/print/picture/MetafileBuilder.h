/*
 * Builds placeable WMF and EMF byte streams in memory so tests can feed the metafile player exact
 * records. Each builder appends records to its own buffer through Record or Raw, and Build then
 * prepends the headers, fills in the sizes and record count from that buffer, and optionally
 * appends a closing record. Build is const, so one builder can produce several files. All values
 * are written little-endian through Put16 and Put32.
 */
#pragma once
// Writes small placeable WMF and EMF files record by record, for the tests
// of the metafile player.
#include <QByteArray>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <initializer_list>

namespace ornis::test {

// Low byte first, so Put16(b, 0x1234) appends 0x34 then 0x12.
inline void Put16(QByteArray& b, std::uint16_t v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>(v >> 8));
}
// Low word first, which together with Put16 gives four little-endian bytes.
inline void Put32(QByteArray& b, std::uint32_t v) {
  Put16(b, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(b, static_cast<std::uint16_t>(v >> 16));
}

class WmfBuilder {
 public:
  // Parameters as 16-bit words, in the order they are stored.
  WmfBuilder& Record(std::uint16_t function, std::initializer_list<int> words) {
    QByteArray params;
    // Each int is cut to 16 bits, so -1 is stored as 0xFFFF.
    for (int w : words) Put16(params, static_cast<std::uint16_t>(w));
    return Raw(function, params);
  }
  WmfBuilder& Raw(std::uint16_t function, QByteArray params) {
    // The record size is counted in 16-bit words, so an odd parameter block is padded with one
    // zero byte.
    if (params.size() % 2) params.append('\0');
    // The 3 covers the 32-bit size and the 16-bit function; 5 parameter bytes pad to 6, giving 3 +
    // 3 = 6 words, or 12 bytes.
    Put32(records_, static_cast<std::uint32_t>(3 + params.size() / 2));
    Put16(records_, function);
    records_.append(params);
    return *this;
  }
  // A COLORREF as two words.
  static int Lo(std::uint32_t c) { return static_cast<int>(c & 0xFFFF); }
  static int Hi(std::uint32_t c) { return static_cast<int>(c >> 16); }

  QByteArray Build(QRect box, int inch, int objects = 8, bool withEof = true) const {
    QByteArray b;
    Put32(b, 0x9AC6CDD7u);
    Put16(b, 0);
    Put16(b, static_cast<std::uint16_t>(box.left()));
    Put16(b, static_cast<std::uint16_t>(box.top()));
    Put16(b, static_cast<std::uint16_t>(box.left() + box.width()));
    Put16(b, static_cast<std::uint16_t>(box.top() + box.height()));
    Put16(b, static_cast<std::uint16_t>(inch));
    Put32(b, 0);
    std::uint16_t sum = 0;
    // The check word is the XOR of the ten words written so far, which are exactly the first 20
    // bytes.
    for (int i = 0; i < 20; i += 2) sum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8));
    Put16(b, sum);
    QByteArray body = records_;
    if (withEof) {
      Put32(body, 3);
      Put16(body, 0);
    }
    Put16(b, 1);
    Put16(b, 9);
    Put16(b, 0x0300);
    // The 9 covers this 18-byte second header; body sizes are always even, so the halving is
    // exact.
    Put32(b, static_cast<std::uint32_t>(9 + body.size() / 2));
    Put16(b, static_cast<std::uint16_t>(objects));
    Put32(b, 0);
    Put16(b, 0);
    b.append(body);
    return b;
  }

 private:
  QByteArray records_;
};

class EmfBuilder {
 public:
  // Values are taken as 64-bit so that constants such as 0x80000008 can be passed; each is cut to
  // 32 bits.
  EmfBuilder& Record(std::uint32_t type, std::initializer_list<std::int64_t> values) {
    QByteArray params;
    for (std::int64_t v : values) Put32(params, static_cast<std::uint32_t>(v));
    return Raw(type, params);
  }
  EmfBuilder& Raw(std::uint32_t type, QByteArray params) {
    while (params.size() % 4) params.append('\0');
    Put32(records_, type);
    // The size counts the 8 bytes of type and size as well as the parameters padded to a multiple
    // of 4.
    Put32(records_, static_cast<std::uint32_t>(8 + params.size()));
    records_.append(params);
    ++count_;
    return *this;
  }

  // frame in hundredths of a millimetre; the reference device in pixels
  // and millimetres.
  QByteArray Build(QRect frameHmm, QSize devicePx = {1000, 500}, QSize deviceMm = {254, 127}, int handles = 8,
                   bool withEof = true) const {
    QByteArray body = records_;
    // The header itself is counted as a record.
    int count = count_ + 1;
    if (withEof) {
      for (std::uint32_t v : {14u, 20u, 0u, 16u, 20u}) Put32(body, v);
      ++count;
    }
    QByteArray h;
    Put32(h, 1);
    Put32(h, 88);
    for (int i = 0; i < 4; ++i) Put32(h, 0);  // bounds
    Put32(h, static_cast<std::uint32_t>(frameHmm.left()));
    Put32(h, static_cast<std::uint32_t>(frameHmm.top()));
    Put32(h, static_cast<std::uint32_t>(frameHmm.left() + frameHmm.width()));
    Put32(h, static_cast<std::uint32_t>(frameHmm.top() + frameHmm.height()));
    Put32(h, 0x464D4520u);
    Put32(h, 0x10000);
    // The header is always 88 bytes, so the total is 88 plus the records.
    Put32(h, static_cast<std::uint32_t>(88 + body.size()));
    Put32(h, static_cast<std::uint32_t>(count));
    Put16(h, static_cast<std::uint16_t>(handles));
    Put16(h, 0);
    Put32(h, 0);
    Put32(h, 0);
    Put32(h, 0);
    Put32(h, static_cast<std::uint32_t>(devicePx.width()));
    Put32(h, static_cast<std::uint32_t>(devicePx.height()));
    Put32(h, static_cast<std::uint32_t>(deviceMm.width()));
    Put32(h, static_cast<std::uint32_t>(deviceMm.height()));
    return h + body;
  }

 private:
  QByteArray records_;
  int count_ = 0;
};

}  // namespace ornis::test
