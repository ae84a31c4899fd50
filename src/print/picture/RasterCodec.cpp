/*
 * Checks and decodes bitmaps, icons, GIF pictures and metafile DIBs into QImage. Each decoder
 * first reads the sizes from the raw header bytes with the little-endian helpers and checks them
 * against picture_limits through CheckPictureSize and CheckDibHeader. Only then does it pass the
 * bytes to QImageReader through ReadWith, which checks the size again before and after reading.
 * BmpFileLength and IconFileLength give a file's stored length from its own header, for
 * StoredPicture and the decoders here.
 */
#include "print/picture/RasterCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdlib>

namespace ornis {

void CheckPictureSize(std::int64_t width, std::int64_t height, const QString& what) {
  using namespace picture_limits;
  if (width <= 0 || height <= 0)
    throw PictureError(QStringLiteral("The %1 has no size (%2 x %3 pixels).").arg(what, QString::number(width), QString::number(height)));
  // The pixel product is reached only once both sides are within kMaxSide, so the 64-bit
  // multiplication stays small. A 16384 x 16384 picture is still refused, since about 268 million
  // pixels exceeds 40 million.
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
    throw PictureError(QStringLiteral("The %1 is too large: %2 x %3 pixels (at most %4 pixels on a side and "
                                      "%5 pixels in all).")
                           .arg(what, QString::number(width), QString::number(height),
                                QString::number(kMaxSide), QString::number(kMaxPixels)));
}

namespace {

std::uint32_t U32At(const QByteArray& d, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(d.constData() + at);
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16At(const QByteArray& d, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(d.constData() + at);
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
// True when n bytes starting at `at` lie inside d. It is written as at <= size - n so that the sum
// at + n is never formed.
bool Has(const QByteArray& d, qsizetype at, qsizetype n) { return at >= 0 && n >= 0 && at <= d.size() - n; }

// Checks a BITMAPINFOHEADER or BITMAPCOREHEADER at offset; returns its
// length with the colour table and bit masks. what names the picture.
qsizetype CheckDibHeader(const QByteArray& d, qsizetype at, const QString& what, int colourEntrySize = 0) {
  if (!Has(d, at, 12)) throw PictureError(QStringLiteral("The %1 is cut short.").arg(what));
  const std::uint32_t size = U32At(d, at);
  std::int64_t w = 0, h = 0;
  int bits = 0;
  std::uint32_t compression = 0, used = 0;
  // A 12-byte core header holds 16-bit sizes. The 40-byte and longer headers hold signed 32-bit
  // sizes, where a negative height marks a top-down bitmap.
  if (size == 12) {
    w = U16At(d, at + 4);
    h = U16At(d, at + 6);
    bits = U16At(d, at + 10);
  } else if (size >= 40 && size <= 4096) {
    if (!Has(d, at, size)) throw PictureError(QStringLiteral("The %1 is cut short.").arg(what));
    w = static_cast<std::int32_t>(U32At(d, at + 4));
    h = static_cast<std::int32_t>(U32At(d, at + 8));
    bits = U16At(d, at + 14);
    compression = U32At(d, at + 16);
    used = U32At(d, at + 32);
  } else {
    throw PictureError(QStringLiteral("The %1 has an unknown header.").arg(what));
  }
  // INT32_MIN becomes 0, so CheckPictureSize refuses it as having no size instead of taking its
  // absolute value.
  if (h == INT32_MIN) h = 0;
  CheckPictureSize(w, std::llabs(h), what);
  switch (bits) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: throw PictureError(QStringLiteral("The %1 has %2 bits per pixel.").arg(what, QString::number(bits)));
  }
  if (compression > 3) throw PictureError(QStringLiteral("The %1 uses an unknown compression.").arg(what));
  // At 8 bits or fewer the table has the `used` count, or 2^bits entries when that is 0. Above 8
  // bits only an explicit count adds one. Example: 8 bits, used 0 and a 40-byte header give 256
  // entries of 4 bytes, so the length is 40 + 1024 = 1064.
  qsizetype colours = bits <= 8 ? (used ? used : (1u << bits)) : used;
  if (colours > 256 && bits <= 8) colours = 256;
  if (colours > 4096) throw PictureError(QStringLiteral("The %1 has too many colours.").arg(what));
  // Core headers use 3-byte colour entries and longer headers 4-byte ones, unless the caller
  // forces a size.
  const int entry = colourEntrySize ? colourEntrySize : (size == 12 ? 3 : 4);
  qsizetype length = size + colours * entry;
  // Compression 3 with a plain 40-byte header is followed by three 4-byte colour masks.
  if (size == 40 && compression == 3) length += 12;
  return length;
}

QImage ReadWith(const QByteArray& data, const char* format, const QString& what, int index = 0) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  // Automatic transformation is off, so the image keeps its stored orientation and the sizes
  // checked are the stored ones.
  reader.setAutoTransform(false);
  if (index > 0) reader.jumpToImage(index);
  const QSize size = reader.size();
  // The header size is checked before read() takes pixel memory, when the reader can give it. The
  // decoded size is checked again because the reader may give no size beforehand.
  if (size.isValid()) CheckPictureSize(size.width(), size.height(), what);
  QImage image = reader.read();
  if (image.isNull()) {
    throw PictureError(QStringLiteral("The %1 cannot be read: %2.").arg(what, reader.errorString()));
  }
  CheckPictureSize(image.width(), image.height(), what);
  return image;
}

}  // namespace

qsizetype BmpFileLength(const QByteArray& data, qsizetype offset) {
  if (!Has(data, offset, 14) || data[offset] != 'B' || data[offset + 1] != 'M')
    throw PictureError(QStringLiteral("The data is not a bitmap."));
  const std::uint32_t total = U32At(data, offset + 2);
  if (total < 14 + 12) throw PictureError(QStringLiteral("The bitmap's file header gives a wrong size."));
  if (total > picture_limits::kMaxBytes)
    throw PictureError(QStringLiteral("The bitmap is too large (%1 bytes).").arg(total));
  // The data must hold total bytes from offset. Bytes after that are allowed, so the returned
  // length may be shorter than data.
  if (!Has(data, offset, total)) throw PictureError(QStringLiteral("The bitmap is cut short."));
  return total;
}

qsizetype IconFileLength(const QByteArray& data, qsizetype offset) {
  // An icon file starts with a 16-bit 0 and a 16-bit 1, and its image count follows at +4.
  if (!Has(data, offset, 6) || U16At(data, offset) != 0 || (U16At(data, offset + 2) != 1))
    throw PictureError(QStringLiteral("The data is not an icon."));
  const int count = U16At(data, offset + 4);
  if (count == 0) throw PictureError(QStringLiteral("The icon holds no image."));
  if (!Has(data, offset, 6 + 16 * count)) throw PictureError(QStringLiteral("The icon is cut short."));
  qsizetype end = 6 + 16 * count;
  for (int i = 0; i < count; ++i) {
    const qsizetype e = offset + 6 + 16 * i;
    const std::uint32_t bytes = U32At(data, e + 8), at = U32At(data, e + 12);
    // Each image must have a size and lie after the directory; with one image it must start at 22
    // or later. Offset and size are each capped at kMaxBytes, so their 64-bit sum cannot overflow.
    if (bytes == 0 || at < static_cast<std::uint32_t>(6 + 16 * count) || bytes > picture_limits::kMaxBytes ||
        at > picture_limits::kMaxBytes)
      throw PictureError(QStringLiteral("The icon's directory is damaged."));
    end = std::max<qsizetype>(end, static_cast<qsizetype>(at) + bytes);
  }
  if (end > picture_limits::kMaxBytes) throw PictureError(QStringLiteral("The icon is too large."));
  if (!Has(data, offset, end)) throw PictureError(QStringLiteral("The icon is cut short."));
  return end;
}

QImage DecodeBmp(const QByteArray& data) {
  const qsizetype length = BmpFileLength(data);
  CheckDibHeader(data, 14, QStringLiteral("bitmap"));
  // The pixel offset at byte 10 must lie after the smallest possible headers and inside the file.
  const std::uint32_t offBits = U32At(data, 10);
  if (offBits < 14 + 12 || offBits > length) throw PictureError(QStringLiteral("The bitmap's file header is damaged."));
  // left(length) drops any bytes after the file's own end before decoding.
  return ReadWith(data.left(length), "BMP", QStringLiteral("bitmap"));
}

QImage DecodeIcon(const QByteArray& data) {
  const qsizetype length = IconFileLength(data);
  // IconFileLength has already checked every directory entry, so each image starts and ends inside
  // data.
  const int count = U16At(data, 4);
  // The image shown is the one nearest to the standard 32 x 32 icon size.
  int best = 0, bestScore = INT32_MAX;
  for (int i = 0; i < count; ++i) {
    const qsizetype e = 6 + 16 * i;
    const qsizetype at = U32At(data, e + 12);
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    int w = 0, h = 0;
    // A PNG image is recognised by its signature; its IHDR width and height are big-endian at
    // bytes 16 and 20.
    if (Has(data, at, 24) && p[0] == 0x89 && p[1] == 'P' && p[2] == 'N' && p[3] == 'G') {
      const auto be = [&](int o) { return (p[o] << 24) | (p[o + 1] << 16) | (p[o + 2] << 8) | p[o + 3]; };
      w = be(16);
      h = be(20);
      CheckPictureSize(w, h, QStringLiteral("icon"));
    } else {
      CheckDibHeader(data, at, QStringLiteral("icon"));
      w = static_cast<int>(U32At(data, at + 4));
      // An icon's DIB height counts the image and its mask together, hence the halving.
      h = static_cast<int>(U32At(data, at + 8)) / 2;
    }
    // Example: 16 x 16 and 48 x 48 both score 32, while 32 x 32 scores 0. Because the comparison
    // is strict, a tie keeps the earlier entry.
    const int score = std::abs(w - 32) + std::abs(h - 32);
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return ReadWith(data.left(length), "ICO", QStringLiteral("icon"), best);
}

QImage DecodeGif(const QByteArray& data) {
  // 13 bytes are the 6-byte signature plus the 7-byte screen descriptor, whose width and height
  // sit at bytes 6 and 8.
  if (data.size() < 13 || !(data.startsWith("GIF87a") || data.startsWith("GIF89a")))
    throw PictureError(QStringLiteral("The data is not a GIF picture."));
  CheckPictureSize(U16At(data, 6), U16At(data, 8), QStringLiteral("GIF picture"));
  return ReadWith(data, "GIF", QStringLiteral("GIF picture"));
}

qsizetype DibInfoLength(const QByteArray& dib) { return CheckDibHeader(dib, 0, QStringLiteral("bitmap in the metafile")); }

QImage DecodeDib(const QByteArray& header, const QByteArray& bits) {
  const qsizetype infoLength = CheckDibHeader(header, 0, QStringLiteral("bitmap in the metafile"));
  if (infoLength > header.size()) throw PictureError(QStringLiteral("The bitmap in the metafile is cut short."));
  // The file length is the 14-byte file header plus all of header and bits.
  const qsizetype total = 14 + header.size() + bits.size();
  if (total > picture_limits::kMaxBytes) throw PictureError(QStringLiteral("The bitmap in the metafile is too large."));
  QByteArray file;
  file.reserve(total);
  const auto put32 = [&file](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) file.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  // Writes a BMP file header: "BM", the total size, four zero bytes and the pixel offset. Example:
  // a 40-byte header with 256 colours gives infoLength 1064 and a pixel offset of 1078. Only
  // infoLength bytes of the header are copied, so the bits start exactly there.
  file.append("BM", 2);
  put32(static_cast<std::uint32_t>(total));
  put32(0);
  put32(static_cast<std::uint32_t>(14 + infoLength));
  file.append(header.constData(), infoLength);
  file.append(bits);
  return ReadWith(file, "BMP", QStringLiteral("bitmap in the metafile"));
}

}  // namespace ornis
