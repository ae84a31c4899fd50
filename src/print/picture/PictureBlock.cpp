/*
 * Reads and writes the picture data of an image record in two layouts. ReadPictureData and
 * WritePictureData mirror each other for the current layout. Bitmaps and icons are stored bare,
 * and their own headers give their length. Metafiles, GIFs and JPEGs take a length prefix, and
 * JPEGs are followed by five option bytes. ReadOldPictureData reads the layout without a prefix,
 * where an end position bounds a metafile or JPEG. Both readers pass the bytes to
 * StoredPicture::FromBytes, which checks and decodes them.
 */
#include "print/picture/PictureBlock.h"

#include "print/picture/RasterCodec.h"

namespace ornis {

namespace {

// Reads the five option bytes in the order WritePictureData writes them. The range check
// (PixelFormat 0–1, Scale 0–3, Performance 0–1) is the same one StoredPicture::FromBytes enforces.
TJpegOptions ReadJpegOptions(ByteReader& in) {
  TJpegOptions o;
  o.PixelFormat = in.U8();
  o.Scale = in.U8();
  o.Grayscale = in.Bool();
  o.Performance = in.U8();
  o.ProgressiveDisplay = in.Bool();
  if (o.PixelFormat > 1 || o.Scale > 3 || o.Performance > 1)
    in.Fail(QStringLiteral("The JPEG options of a picture are out of range."));
  return o;
}

}  // namespace

QByteArray ReadSelfSizedPicture(ByteReader& in, TPictureKind kind) {
  // The header reads below each seek back to start, so the final Bytes call takes the whole file
  // from its first byte.
  const qsizetype start = in.Position();
  // Enough of the header to know the length: 14 bytes for a bitmap, the
  // whole directory for an icon.
  qsizetype need = kind == pkBitmap ? 14 : 6;
  // An icon's directory size depends on the image count in bytes 4 and 5. For example, a count of
  // 2 gives 6 + 16 * 2 = 38 header bytes.
  if (kind == pkIcon) {
    const QByteArray head = in.Bytes(6);
    in.Seek(start);
    need = 6 + 16 * static_cast<qsizetype>(static_cast<unsigned char>(head[4]) |
                                           (static_cast<unsigned char>(head[5]) << 8));
  }
  const QByteArray header = in.Bytes(need);
  in.Seek(start);
  // The length functions check the header against what the header itself
  // promises; the reader then checks that the stream holds that much.
  qsizetype length = 0;
  if (kind == pkBitmap) {
    // The BMP total size is the little-endian 32-bit value at bytes 2 to 5. The smallest accepted
    // file is 26 bytes: a 14-byte file header plus a 12-byte core header.
    const auto total = static_cast<std::uint32_t>(static_cast<unsigned char>(header[2]) |
                                                  (static_cast<unsigned char>(header[3]) << 8) |
                                                  (static_cast<unsigned char>(header[4]) << 16) |
                                                  (static_cast<std::uint32_t>(static_cast<unsigned char>(header[5])) << 24));
    if (header[0] != 'B' || header[1] != 'M') throw PictureError(QStringLiteral("The data is not a bitmap."));
    if (total < 26 || total > static_cast<std::uint32_t>(picture_limits::kMaxBytes))
      throw PictureError(QStringLiteral("The bitmap's file header gives a wrong size."));
    length = total;
  } else {
    qsizetype end = need;
    // Each 16-byte directory entry holds the image size at +8 and its offset at +12. The file ends
    // where the furthest image ends: an image of 1000 bytes at offset 38 gives 1038.
    for (qsizetype e = 6; e + 16 <= need; e += 16) {
      const auto u32 = [&header](qsizetype at) {
        return static_cast<qsizetype>(static_cast<unsigned char>(header[at]) |
                                      (static_cast<unsigned char>(header[at + 1]) << 8) |
                                      (static_cast<unsigned char>(header[at + 2]) << 16) |
                                      (static_cast<std::uint32_t>(static_cast<unsigned char>(header[at + 3])) << 24));
      };
      end = std::max(end, u32(e + 12) + u32(e + 8));
    }
    if (end > picture_limits::kMaxBytes) throw PictureError(QStringLiteral("The icon is too large."));
    length = end;
  }
  return in.Bytes(length);
}

StoredPicture ReadPictureData(ByteReader& in, TPictureKind kind) {
  switch (kind) {
    case pkNone: return {};
    case pkBitmap:
    case pkIcon: return StoredPicture::FromBytes(kind, ReadSelfSizedPicture(in, kind));
    case pkMetafile:
    // These kinds are read with a length prefix capped at kMaxBytes.
    case pkGif: return StoredPicture::FromBytes(kind, in.LengthPrefixed(picture_limits::kMaxBytes));
    case pkJpeg: {
      // The options follow the JPEG bytes, so the data must be read first to reach them.
      const QByteArray data = in.LengthPrefixed(picture_limits::kMaxBytes);
      const TJpegOptions options = ReadJpegOptions(in);
      return StoredPicture::FromBytes(pkJpeg, data, options);
    }
    default: in.Fail(QStringLiteral("Unknown picture kind %1.").arg(static_cast<int>(kind)));
  }
}

void WritePictureData(ByteWriter& out, const StoredPicture& picture) {
  switch (picture.Kind()) {
    case pkBitmap:
    // Bitmaps and icons are written without a prefix, so their headers must give their exact
    // length for ReadSelfSizedPicture to find the end again. FromBytes requires that equality, so
    // every stored picture meets it.
    case pkIcon: out.Bytes(picture.Bytes()); break;
    case pkMetafile:
    case pkGif: out.LengthPrefixed(picture.Bytes()); break;
    case pkJpeg: {
      out.LengthPrefixed(picture.Bytes());
      const TJpegOptions& o = picture.JpegOptions();
      out.U8(o.PixelFormat);
      out.U8(o.Scale);
      out.Bool(o.Grayscale);
      out.U8(o.Performance);
      out.Bool(o.ProgressiveDisplay);
      break;
    }
    // pkNone writes nothing, matching the empty result ReadPictureData gives for kind 0.
    default: break;
  }
}

StoredPicture ReadOldPictureData(ByteReader& in, TPictureKind kind, qsizetype endPosition) {
  switch (kind) {
    case pkNone: return {};
    case pkBitmap:
    case pkIcon: return StoredPicture::FromBytes(kind, ReadSelfSizedPicture(in, kind));
    case pkMetafile:
    case pkJpeg: {
      // endPosition is absolute. Keeping it between the current position and the stream's end
      // stops the byte count below from being negative or running past the end.
      if (endPosition < in.Position() || endPosition > in.Size())
        in.Fail(QStringLiteral("The end position of a picture lies outside the stream."));
      const QByteArray data = in.Bytes(endPosition - in.Position());
      if (kind == pkMetafile) return StoredPicture::FromBytes(kind, data);
      // In this layout the options start exactly at endPosition, right after the JPEG bytes.
      const TJpegOptions options = ReadJpegOptions(in);
      return StoredPicture::FromBytes(pkJpeg, data, options);
    }
    default: in.Fail(QStringLiteral("Picture kind %1 does not occur in this layout.").arg(static_cast<int>(kind)));
  }
}

}  // namespace ornis
