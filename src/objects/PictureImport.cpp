/*
 * Turns outside picture bytes into a StoredPicture and writes BMP, JPEG and icon files by hand.
 * ImportPictureFile loads non-JPEG stored kinds directly and sends everything else to
 * ImportPictureBytes. That function keeps stored kinds as they are, re-encodes a JPEG whose EXIF
 * orientation is not 1, and reads PNG, TIFF, WebP or SVG through QImageReader. Convert then
 * chooses a 32-bit bitmap, an indexed bitmap or a JPEG. Byte and pixel limits are checked before
 * decoding, and failures found here are thrown as PictureError.
 */
#include "objects/PictureImport.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QTransform>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>


namespace ornis {

namespace {

// Writes the low 16 bits little-endian, low byte first: 0x1234 appends 0x34 then 0x12.
void Put16(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
// Four bytes, least significant first, the byte order the BMP and ICO headers use.
void Put32(QByteArray& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// libjpeg errors jump back here; nothing is printed and nothing ends the program.
struct EncodeErrors {
  // pub must stay the first member: cinfo->err points at it, and OnEncodeError casts that pointer
  // back to the whole EncodeErrors.
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  // Filled by OnEncodeError just before the jump, then read by the setjmp branch of EncodeJpeg.
  char message[JMSG_LENGTH_MAX] = {};
};
// Takes the place of libjpeg's error_exit: formats the message into the buffer and jumps back to
// EncodeJpeg's setjmp, which turns it into a PictureError.
void OnEncodeError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<EncodeErrors*>(cinfo->err);
  err->pub.format_message(cinfo, err->message);
  std::longjmp(err->jump, 1);
}
// Takes the place of output_message, so libjpeg warnings are dropped silently.
void OnEncodeOutput(j_common_ptr) {}

// Everything the encoder touches lives on the heap, so nothing on the
// stack of the function with setjmp changes between setjmp and longjmp.
struct EncodeState {
  jpeg_compress_struct cinfo{};
  EncodeErrors errors{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::vector<unsigned char> row;
  // Set only after jpeg_create_compress has run, so the destructor never destroys a compressor
  // that was never created.
  bool created = false;
  ~EncodeState() {
    if (created) jpeg_destroy_compress(&cinfo);
    // jpeg_mem_dest allocates this buffer and leaves it to the caller, so it is freed here whether
    // encoding finished or jumped out.
    std::free(buffer);
  }
};

// Grayscale8 images, and indexed images whose palette Qt reports as grey, are encoded as
// one-component JPEGs.
bool IsGrey(const QImage& image) {
  return image.format() == QImage::Format_Grayscale8 ||
         (image.format() == QImage::Format_Indexed8 && image.isGrayscale());
}

// Only an alpha channel with at least one pixel below 255 counts; a fully opaque ARGB image
// returns false, so it can still become an indexed bitmap or a JPEG. The scan stops at the first
// translucent pixel.
bool UsesTransparency(const QImage& image) {
  if (!image.hasAlphaChannel()) return false;
  const QImage a = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y) {
    const auto* l = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (qAlpha(l[x]) != 255) return true;
  }
  return false;
}

// The picture with its own colours as an indexed image, when it has at most
// 256; a null image otherwise.
QImage ExactIndexed(const QImage& image) {
  // Pixels are compared after conversion to RGB32, where alpha is forced to opaque. Convert calls
  // this only after UsesTransparency has ruled transparency out.
  const QImage src = image.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> index;
  QList<QRgb> table;
  QImage out(src.size(), QImage::Format_Indexed8);
  for (int y = 0; y < src.height(); ++y) {
    const auto* l = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    uchar* o = out.scanLine(y);
    for (int x = 0; x < src.width(); ++x) {
      auto it = index.constFind(l[x]);
      if (it == index.constEnd()) {
        // A 257th distinct colour abandons the whole scan and returns a null image, and Convert
        // then falls back to JPEG.
        if (table.size() == 256) return {};
        // Each new colour takes the next index in the order it is first seen, scanning rows top to
        // bottom and pixels left to right.
        it = index.insert(l[x], static_cast<int>(table.size()));
        table << l[x];
      }
      o[x] = static_cast<uchar>(it.value());
    }
  }
  out.setColorTable(table);
  return out;
}

QImage ReadChecked(QImageReader& reader, const QString& name) {
  // The header size is checked before any pixels are decoded, so an oversized picture is refused
  // early. The check at 183 repeats it on the decoded image, for headers that give no valid size.
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (size.isValid()) CheckPictureSize(size.width(), size.height(), QStringLiteral("picture \"%1\"").arg(name));
  QImage image = reader.read();
  if (image.isNull())
    throw PictureError(QStringLiteral("\"%1\" cannot be read: %2.").arg(name, reader.errorString()));
  CheckPictureSize(image.width(), image.height(), QStringLiteral("picture \"%1\"").arg(name));
  return image;
}

// The stored kind a picture of another format becomes.
StoredPicture Convert(const QImage& image) {
  // Worked choices: a translucent picture becomes a 32-bit bitmap. With 2 colours it becomes a
  // 1-bit bitmap, with 3 to 16 colours 4-bit, and with 17 to 256 colours 8-bit. Above 256 colours
  // it becomes a JPEG at quality 92.
  if (UsesTransparency(image)) return StoredPicture::FromBytes(pkBitmap, EncodeBmp(image, 32));
  const QImage indexed = ExactIndexed(image);
  if (!indexed.isNull()) {
    const auto n = indexed.colorCount();
    return StoredPicture::FromBytes(pkBitmap, EncodeBmp(indexed, n <= 2 ? 1 : (n <= 16 ? 4 : 8)));
  }
  return StoredPicture::FromBytes(pkJpeg, EncodeJpeg(image, 92));
}

}  // namespace

QByteArray EncodeBmp(const QImage& source, int bits) {
  if (source.isNull()) throw PictureError(QStringLiteral("There is no picture to save."));
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
    throw PictureError(QStringLiteral("A bitmap cannot have %1 bits per pixel.").arg(bits));
  QImage image;
  if (bits <= 8) {
    // Indexed8 images are used as they are, and others are converted by Qt. A palette larger than
    // 2^bits is refused, not reduced.
    image = source.format() == QImage::Format_Indexed8 ? source : source.convertToFormat(QImage::Format_Indexed8);
    if (image.colorCount() > (1 << bits))
      throw PictureError(QStringLiteral("The picture has %1 colours, more than %2 bits per pixel hold.")
                             .arg(image.colorCount())
                             .arg(bits));
  } else {
    image = source.convertToFormat(bits == 32 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  }
  const int w = image.width(), h = image.height();
  // Each row is padded to a multiple of 4 bytes; the product is done in 64 bits. Example: w = 10
  // at 4 bits gives (40 + 31) / 32 = 2 words, so 8 bytes.
  const std::uint32_t stride = static_cast<std::uint32_t>(((static_cast<qint64>(w) * bits + 31) / 32) * 4);
  // 32-bit bitmaps get the 124-byte header that holds the channel masks and colour space; the
  // others get the 40-byte header.
  const int infoSize = bits == 32 ? 124 : 40;
  // The palette always has the full 2^bits entries, even when the image uses fewer.
  const int colours = bits <= 8 ? (1 << bits) : 0;
  // Example: at 8 bits the pixels start at 14 + 40 + 256 * 4 = 1078.
  const std::uint32_t offset = 14 + infoSize + colours * 4;
  // The full file size is checked against the limit before any byte is built.
  const qint64 total = offset + static_cast<qint64>(stride) * h;
  if (total > picture_limits::kMaxBytes)
    throw PictureError(QStringLiteral("The bitmap would take %1 bytes (at most %2).").arg(total).arg(picture_limits::kMaxBytes));
  QByteArray b;
  b.reserve(static_cast<qsizetype>(total));
  b.append("BM", 2);
  Put32(b, static_cast<std::uint32_t>(total));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, static_cast<std::uint32_t>(infoSize));
  Put32(b, static_cast<std::uint32_t>(w));
  Put32(b, static_cast<std::uint32_t>(h));  // bottom-up
  Put16(b, 1);
  Put16(b, bits);
  Put32(b, bits == 32 ? 3 : 0);  // BI_BITFIELDS with an alpha mask, else BI_RGB
  Put32(b, stride * static_cast<std::uint32_t>(h));
  // When the image has no resolution, a fixed default is used; the vertical value falls back to
  // the horizontal one.
  const int dpm = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 3780;
  Put32(b, static_cast<std::uint32_t>(dpm));
  Put32(b, static_cast<std::uint32_t>(image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : dpm));
  Put32(b, static_cast<std::uint32_t>(colours));
  Put32(b, 0);
  if (bits == 32) {
    Put32(b, 0x00FF0000u);
    Put32(b, 0x0000FF00u);
    Put32(b, 0x000000FFu);
    Put32(b, 0xFF000000u);
    Put32(b, 0x73524742u);  // 'sRGB'
    b.append(QByteArray(36 + 12, '\0'));  // end points and gamma
    Put32(b, 4);                          // rendering intent: pictures
    Put32(b, 0), Put32(b, 0), Put32(b, 0);
  }
  for (int i = 0; i < colours; ++i) {
    // Palette entries past the image's own colours are written as black, with zero bytes.
    const QRgb c = i < image.colorCount() ? image.color(i) : 0;
    b.append(static_cast<char>(qBlue(c)));
    b.append(static_cast<char>(qGreen(c)));
    b.append(static_cast<char>(qRed(c)));
    b.append('\0');
  }
  QByteArray row(static_cast<qsizetype>(stride), '\0');
  // The height was written as positive, so rows go bottom-up and start from the last scan line.
  for (int y = h - 1; y >= 0; --y) {
    // Cleared on every pass because the 4- and 1-bit paths OR bits in, and the row padding must
    // stay zero.
    row.fill('\0');
    auto* r = reinterpret_cast<unsigned char*>(row.data());
    const uchar* l = image.constScanLine(y);
    if (bits <= 8) {
      for (int x = 0; x < w; ++x) {
        const int v = l[x];
        // 4 bits: an even x fills the high nibble and an odd x the low one (x = 0, v = 5 then x =
        // 1, v = 3 gives 0x53). 1 bit: a non-zero index sets bits from the top (x = 9 sets 0x40 in
        // byte 1).
        if (bits == 8) r[x] = static_cast<unsigned char>(v);
        else if (bits == 4) r[x / 2] |= static_cast<unsigned char>(x % 2 ? v : v << 4);
        else if (v) r[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
      }
    } else {
      const auto* p = reinterpret_cast<const QRgb*>(l);
      for (int x = 0; x < w; ++x) {
        // Pixels are written as B, G, R bytes, plus alpha at 32 bits.
        unsigned char* o = r + x * (bits / 8);
        o[0] = static_cast<unsigned char>(qBlue(p[x]));
        o[1] = static_cast<unsigned char>(qGreen(p[x]));
        o[2] = static_cast<unsigned char>(qRed(p[x]));
        if (bits == 32) o[3] = static_cast<unsigned char>(qAlpha(p[x]));
      }
    }
    b.append(row);
  }
  return b;
}

QByteArray EncodeJpeg(const QImage& source, int quality) {
  if (source.isNull()) throw PictureError(QStringLiteral("There is no picture to save."));
  const bool grey = IsGrey(source);
  const QImage image = grey ? source.convertToFormat(QImage::Format_Grayscale8)
                            : source.convertToFormat(QImage::Format_RGB32);
  // The state is kept on the heap, so the only stack value that spans setjmp, the unique_ptr, is
  // never changed before a longjmp.
  auto s = std::make_unique<EncodeState>();
  s->cinfo.err = jpeg_std_error(&s->errors.pub);
  s->errors.pub.error_exit = OnEncodeError;
  s->errors.pub.output_message = OnEncodeOutput;
  // setjmp returns non-zero only after OnEncodeError jumps. The throw then unwinds s, whose
  // destructor destroys the compressor and frees the buffer.
  if (setjmp(s->errors.jump)) {
    throw PictureError(QStringLiteral("The JPEG cannot be written: %1.").arg(QString::fromLatin1(s->errors.message)));
  }
  jpeg_create_compress(&s->cinfo);
  s->created = true;
  jpeg_mem_dest(&s->cinfo, &s->buffer, &s->size);
  s->cinfo.image_width = static_cast<JDIMENSION>(image.width());
  s->cinfo.image_height = static_cast<JDIMENSION>(image.height());
  s->cinfo.input_components = grey ? 1 : 3;
  s->cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so it has to come after the colour space and component
  // count are set.
  jpeg_set_defaults(&s->cinfo);
  // Quality is clamped to 1..100; TRUE keeps the quantisation tables within baseline limits.
  jpeg_set_quality(&s->cinfo, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(&s->cinfo, TRUE);
  // A scratch row of 3 bytes per pixel, used only on the colour path.
  s->row.resize(static_cast<size_t>(image.width()) * 3);
  while (s->cinfo.next_scanline < s->cinfo.image_height) {
    const int y = static_cast<int>(s->cinfo.next_scanline);
    JSAMPROW rows[1];
    if (grey) {
      // A Grayscale8 scan line already has one byte per pixel, matching one input component.
      // libjpeg takes a non-const row but only reads it.
      rows[0] = const_cast<JSAMPROW>(image.constScanLine(y));
    } else {
      // RGB32 pixels are QRgb words; they are reordered into the R, G, B bytes that JCS_RGB
      // expects.
      const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        s->row[static_cast<size_t>(3 * x)] = static_cast<unsigned char>(qRed(p[x]));
        s->row[static_cast<size_t>(3 * x + 1)] = static_cast<unsigned char>(qGreen(p[x]));
        s->row[static_cast<size_t>(3 * x + 2)] = static_cast<unsigned char>(qBlue(p[x]));
      }
      rows[0] = s->row.data();
    }
    // One row is written per call; libjpeg advances next_scanline, which ends the loop.
    jpeg_write_scanlines(&s->cinfo, rows, 1);
  }
  jpeg_finish_compress(&s->cinfo);
  // The bytes are copied out before s goes out of scope and frees the buffer.
  return QByteArray(reinterpret_cast<const char*>(s->buffer), static_cast<qsizetype>(s->size));
}

QByteArray EncodeIcon(const QImage& image) {
  // Null images and images larger than 256 pixels on either side are refused before any
  // conversion.
  if (image.isNull() || image.width() > 256 || image.height() > 256)
    throw PictureError(QStringLiteral("An icon may have at most 256 x 256 pixels."));
  const QImage a = image.convertToFormat(QImage::Format_ARGB32);
  const int w = a.width(), h = a.height();
  // The transparency mask has 1 bit per pixel, padded to 4 bytes per row: 48 pixels take 8 bytes.
  const int maskStride = ((w + 31) / 32) * 4;
  QByteArray dib;
  Put32(dib, 40);
  Put32(dib, static_cast<std::uint32_t>(w));
  // The DIB height inside an icon is doubled because it covers the colour rows and the mask rows.
  Put32(dib, static_cast<std::uint32_t>(2 * h));  // colour and mask
  Put16(dib, 1);
  Put16(dib, 32);
  Put32(dib, 0);
  Put32(dib, static_cast<std::uint32_t>(w * 4 * h + maskStride * h));
  Put32(dib, 0), Put32(dib, 0), Put32(dib, 0), Put32(dib, 0);
  for (int y = h - 1; y >= 0; --y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      dib.append(static_cast<char>(qBlue(p[x])));
      dib.append(static_cast<char>(qGreen(p[x])));
      dib.append(static_cast<char>(qRed(p[x])));
      dib.append(static_cast<char>(qAlpha(p[x])));
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(maskStride, '\0');
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if (qAlpha(p[x]) == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    dib.append(row);
  }
  QByteArray b;
  // Reserved 0, type 1 for an icon, then one image.
  Put16(b, 0), Put16(b, 1), Put16(b, 1);
  // A directory byte cannot hold 256, so 0 stands for it.
  b.append(static_cast<char>(w == 256 ? 0 : w));
  b.append(static_cast<char>(h == 256 ? 0 : h));
  b.append('\0'), b.append('\0');
  Put16(b, 1), Put16(b, 32);
  Put32(b, static_cast<std::uint32_t>(dib.size()));
  // The image starts at byte 22: the 6-byte header plus one 16-byte directory entry.
  Put32(b, 22);
  b.append(dib);
  return b;
}

int JpegExifOrientation(const QByteArray& jpeg) {
  const auto u8 = [&](qsizetype i) { return static_cast<int>(static_cast<unsigned char>(jpeg[i])); };
  // Anything that does not open with the start-of-image marker is treated as unturned.
  if (jpeg.size() < 4 || u8(0) != 0xFF || u8(1) != 0xD8) return 1;
  qsizetype pos = 2;
  while (pos + 4 <= jpeg.size()) {
    if (u8(pos) != 0xFF) return 1;
    const int marker = u8(pos + 1);
    // Markers that carry no length field are stepped over by 2 bytes; a fill byte 0xFF is stepped
    // over by 1.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01 || marker == 0xFF) {
      pos += marker == 0xFF ? 1 : 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return 1;  // image data: no EXIF before it
    // The big-endian length includes its own 2 bytes. Example: length 16 at pos 2 gives data from
    // 6 and segEnd 20.
    const qsizetype length = (u8(pos + 2) << 8) | u8(pos + 3);
    if (length < 2 || pos + 2 + length > jpeg.size()) return 1;
    const qsizetype seg = pos + 4, segEnd = pos + 2 + length;
    // An APP1 segment counts only with the 6-byte "Exif\0\0" tag and room for the 8-byte TIFF
    // header after it.
    if (marker == 0xE1 && segEnd - seg >= 14 && std::memcmp(jpeg.constData() + seg, "Exif\0\0", 6) == 0) {
      const qsizetype tiff = seg + 6;
      const bool little = jpeg[tiff] == 'I' && jpeg[tiff + 1] == 'I';
      if (!little && !(jpeg[tiff] == 'M' && jpeg[tiff + 1] == 'M')) return 1;
      // r16 and r32 read in the TIFF byte order and return -1 outside the TIFF block, so a bad
      // offset ends the search instead of reading past the segment.
      const auto r16 = [&](qsizetype at) -> int {
        if (at < tiff || at + 2 > segEnd) return -1;
        return little ? (u8(at) | (u8(at + 1) << 8)) : ((u8(at) << 8) | u8(at + 1));
      };
      const auto r32 = [&](qsizetype at) -> qint64 {
        if (at < tiff || at + 4 > segEnd) return -1;
        const qint64 a = u8(at), b = u8(at + 1), c = u8(at + 2), d = u8(at + 3);
        return little ? (a | (b << 8) | (c << 16) | (d << 24)) : ((a << 24) | (b << 16) | (c << 8) | d);
      };
      const qint64 ifd = r32(tiff + 4);
      // Offsets are relative to the TIFF header, and anything below 8 would point into that
      // header.
      if (ifd < 8) return 1;
      const qsizetype dir = tiff + static_cast<qsizetype>(std::min<qint64>(ifd, segEnd));
      // A count that cannot be read comes back as -1, and the loop then does not run.
      const int count = r16(dir);
      // Entries are 12 bytes, read here as tag, type and a 16-bit value at offset 8; at most 512
      // entries are examined.
      for (int i = 0; i < count && i < 512; ++i) {
        const qsizetype e = dir + 2 + 12 * i;
        if (r16(e) < 0) break;
        if (r16(e) == 0x0112 && r16(e + 2) == 3) {
          const int v = r16(e + 8);
          // Values outside 1..8 are treated as 1.
          return v >= 1 && v <= 8 ? v : 1;
        }
      }
      // The first EXIF segment decides the result: without a matching entry the answer is 1, and
      // later segments are not examined.
      return 1;
    }
    pos = segEnd;
  }
  return 1;
}

QImage ApplyExifOrientation(const QImage& image, int orientation) {
  // Values 2 to 8 mirror and/or rotate by QTransform angles of 90 or 270. Every other value, 1
  // included, returns the image unchanged.
  switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: return image.mirrored(true, true);
    case 4: return image.mirrored(false, true);
    case 5: return image.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6: return image.transformed(QTransform().rotate(90));
    case 7: return image.transformed(QTransform().rotate(270)).mirrored(true, false);
    case 8: return image.transformed(QTransform().rotate(270));
    default: return image;
  }
}

StoredPicture ImportPictureBytes(const QByteArray& bytes, const QString& name) {
  if (bytes.size() > picture_limits::kMaxBytes)
    throw PictureError(QStringLiteral("\"%1\" is too large: %2 bytes (at most %3).")
                           .arg(name)
                           .arg(bytes.size())
                           .arg(picture_limits::kMaxBytes));
  const TPictureKind kind = StoredPicture::DetectKind(bytes);
  if (kind == pkJpeg) {
    const int orientation = JpegExifOrientation(bytes);
    // An unturned JPEG keeps its original bytes, so it is not recompressed.
    if (orientation == 1) return StoredPicture::FromBytes(pkJpeg, bytes);
    // A turned phone photograph: its pixels are turned, as every reader
    // shows it, and stored as a new JPEG.
    const StoredPicture decoded = StoredPicture::FromBytes(pkJpeg, bytes);
    // The turned image is re-encoded at quality 92 by EncodeJpeg, which writes no EXIF block.
    return StoredPicture::FromBytes(pkJpeg, EncodeJpeg(ApplyExifOrientation(decoded.Image(), orientation), 92));
  }
  // Every other stored kind keeps its bytes as they are.
  if (kind != pkNone) return StoredPicture::FromBytes(kind, bytes);
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format().toLower();
  // Only these formats are converted. Any other format, even one Qt can read, is refused with a
  // message.
  static const QList<QByteArray> accepted = {"png", "tif", "tiff", "webp", "svg", "svgz"};
  if (!accepted.contains(format))
    throw PictureError(QCoreApplication::translate("PictureImport", "\"%1\" 不是本程序能读取的图像 "
                                                                    "(BMP, ICO, WMF, EMF, JPEG, GIF, PNG, TIFF, WebP, SVG).")
                           .arg(name));
  return Convert(ReadChecked(reader, name));
}

StoredPicture ImportPictureFile(const QString& fileName) {
  const QByteArray bytes = StoredPicture::ReadFileBytes(fileName);
  const TPictureKind kind = StoredPicture::DetectKind(bytes);
  // Stored kinds keep the reader's own handling of file lengths.
  if (kind != pkNone && kind != pkJpeg) return StoredPicture::LoadFromFile(fileName);
  try {
    // Only the file name, not the path, is used in messages.
    return ImportPictureBytes(bytes, QFileInfo(fileName).fileName());
  } catch (const PictureError& e) {
    // A message that already names the file is rethrown unchanged; any other gets "name: " in
    // front.
    if (e.Message().contains(QFileInfo(fileName).fileName())) throw;
    throw PictureError(QStringLiteral("%1: %2").arg(QFileInfo(fileName).fileName(), e.Message()));
  }
}

// Builds "description|patterns" pairs joined by bars: an all-images entry first, then one entry
// per kind. TIFF, WebP and SVG appear only when Qt has a reader for them.
QString ImportPictureFilter() {
  const QList<QByteArray> formats = QImageReader::supportedImageFormats();
  QStringList patterns = {QStringLiteral("*.bmp"), QStringLiteral("*.ico"), QStringLiteral("*.wmf"),
                          QStringLiteral("*.emf"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                          QStringLiteral("*.gif"), QStringLiteral("*.png")};
  QStringList extra = {QStringLiteral("PNG (*.png)|*.png")};
  if (formats.contains("tiff")) {
    patterns << QStringLiteral("*.tif") << QStringLiteral("*.tiff");
    extra << QStringLiteral("TIFF (*.tif;*.tiff)|*.tif;*.tiff");
  }
  if (formats.contains("webp")) {
    patterns << QStringLiteral("*.webp");
    extra << QStringLiteral("WebP (*.webp)|*.webp");
  }
  if (formats.contains("svg")) {
    patterns << QStringLiteral("*.svg");
    extra << QStringLiteral("SVG (*.svg)|*.svg");
  }
  const QString all = patterns.join(QLatin1Char(';'));
  // Both fixed parts end with a bar, and extra always holds the PNG entry, so the result never
  // ends with a bar.
  return QCoreApplication::translate("PictureImport", "所有图像 (%1)|%1|").arg(all) +
         QStringLiteral("Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Metafiles (*.wmf;*.emf)|*.wmf;*.emf|"
                        "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif|") +
         extra.join(QLatin1Char('|'));
}

}  // namespace ornis
