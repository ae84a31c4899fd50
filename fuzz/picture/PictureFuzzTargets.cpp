/*
 * Drives the stored-picture readers with fuzz bytes in three ways. The first decodes and draws a
 * chosen kind with JPEG options taken from a header byte. The second plays a metafile into small
 * images. The third reads picture data from a design stream, then writes it and reads it back.
 * FormatError is the accepted refusal in each; a round trip that differs traps at once.
 */
#include "PictureFuzzTargets.h"

#include <QImage>
#include <QPainter>

#include "core/ByteStream.h"
#include "print/picture/PictureBlock.h"
#include "print/picture/StoredPicture.h"

namespace ornis::fuzz {

namespace {

// Drops the header bytes. An input no longer than the header gives an empty array, which the
// readers still receive.
QByteArray Bytes(const std::uint8_t* data, std::size_t size, std::size_t skip) {
  if (size <= skip) return {};
  return QByteArray(reinterpret_cast<const char*>(data + skip), static_cast<qsizetype>(size - skip));
}

void DrawSmall(const StoredPicture& picture) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  picture.Draw(painter, QRectF(2, 3, 33, 21));
  (void)picture.PagePicture();
}

}  // namespace

void FuzzPictureDecoders(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  const auto kind = static_cast<TPictureKind>(data[0] % 6);
  TJpegOptions options;
  // Byte 1 packs the options: bit 0 is the pixel format, bits 1-2 the scale, bit 3 grayscale, bit
  // 4 performance and bit 5 progressive display. For example, 0x2B gives 1, 1, 1, 0, 1.
  options.PixelFormat = data[1] & 1;
  options.Scale = (data[1] >> 1) & 3;
  options.Grayscale = (data[1] >> 3) & 1;
  options.Performance = (data[1] >> 4) & 1;
  options.ProgressiveDisplay = (data[1] >> 5) & 1;
  const QByteArray bytes = Bytes(data, size, 2);
  (void)StoredPicture::DetectKind(bytes);
  try {
    StoredPicture picture = StoredPicture::FromBytes(kind, bytes, options);
    DrawSmall(picture);
    if (picture.IsJpeg()) {
      TJpegOptions other = options;
      // (Scale + 3) & 3 lowers the scale by one, wrapping 0 to 3. With the pixel format also
      // flipped, the same JPEG is drawn again under other options.
      other.Scale = (options.Scale + 3) & 3;
      other.PixelFormat ^= 1;
      picture.SetJpegOptions(other);
      DrawSmall(picture);
    }
  } catch (const FormatError&) {
  }
}

void FuzzMetafilePlayer(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = Bytes(data, size, 0);
  try {
    const auto metafile = MetafilePicture::FromBytes(bytes);
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    metafile->Draw(painter, QRectF(4, 4, 56, 40));
    metafile->Draw(painter, QRectF(60, 44, -50, -30));
    (void)metafile->SizePixels(96);
  } catch (const FormatError&) {
  }
}

void FuzzPictureBlock(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return;
  const auto kind = static_cast<TPictureKind>(data[0] % 6);
  const bool old = (data[0] & 0x80) != 0;
  // Bytes 1 to 3 form a 24-bit little-endian end position, used only by the old layout. Byte 4 is
  // skipped along with the header.
  const qsizetype end = data[1] | (data[2] << 8) | (data[3] << 16);
  const QByteArray bytes = Bytes(data, size, 5);
  ByteReader in(bytes);
  try {
    const StoredPicture picture = old ? ReadOldPictureData(in, kind, end) : ReadPictureData(in, kind);
    ByteWriter out;
    WritePictureData(out, picture);
    const QByteArray written = out.Take();
    ByteReader again(written);
    const StoredPicture back = ReadPictureData(again, picture.Kind());
    if (!(back == picture) || !again.AtEnd()) __builtin_trap();  // what is written must read back the same
  } catch (const FormatError&) {
  }
}

}  // namespace ornis::fuzz
