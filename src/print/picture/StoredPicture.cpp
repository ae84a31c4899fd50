/*
 * Builds, loads, compares and draws StoredPicture values. FromBytes is the one place where bytes
 * are checked against the limits and decoded by kind. LoadFromFile reads a file with ReadFileBytes
 * and finds its kind with DetectKind. It then trims or repairs bitmap and icon lengths so that
 * FromBytes's length checks pass, and calls FromBytes. The decoded image or metafile serves Size,
 * Draw and PagePicture, while the kept bytes serve saving and comparison.
 */
#include "print/picture/StoredPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "core/FileInput.h"
#include "core/Units.h"
#include "print/picture/JpegCodec.h"
#include "print/picture/RasterCodec.h"

namespace ornis {

TPictureKind StoredPicture::DetectKind(const QByteArray& b) {
  // The tests run in a fixed order and the first match wins. A size test precedes every u() call
  // so that the index stays in range.
  const auto u = [&b](int i) { return static_cast<unsigned char>(b[i]); };
  if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return pkBitmap;
  // The icon signature is the 16-bit 0 and 16-bit 1 that IconFileLength checks.
  if (b.size() >= 4 && u(0) == 0 && u(1) == 0 && u(2) == 1 && u(3) == 0) return pkIcon;
  if (b.size() >= 3 && u(0) == 0xFF && u(1) == 0xD8 && u(2) == 0xFF) return pkJpeg;
  if (b.startsWith("GIF87a") || b.startsWith("GIF89a")) return pkGif;
  if (MetafilePicture::LooksLikeMetafile(b)) return pkMetafile;
  // This four-byte signature also counts as a metafile, alongside whatever LooksLikeMetafile
  // accepts.
  if (b.size() >= 4 && u(0) == 0xD7 && u(1) == 0xCD && u(2) == 0xC6 && u(3) == 0x9A) return pkMetafile;
  return pkNone;
}

QString StoredPicture::OpenFilter() {
  // The filter is a pipe-separated run of description and pattern pairs, with a combined entry
  // first.
  return QCoreApplication::translate("StoredPicture", "所有图像") +
         QStringLiteral(" (*.bmp;*.ico;*.wmf;*.emf;*.jpg;*.jpeg;*.gif)|*.bmp;*.ico;*.wmf;*.emf;*.jpg;*.jpeg;*.gif|"
                        "Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Metafiles (*.wmf;*.emf)|*.wmf;*.emf|"
                        "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif");
}

StoredPicture StoredPicture::FromBytes(TPictureKind kind, const QByteArray& bytes, const TJpegOptions& options) {
  // The size is checked before any decoding.
  if (bytes.size() > picture_limits::kMaxBytes)
    throw PictureError(QStringLiteral("The picture is too large: %1 bytes (at most %2).")
                           .arg(bytes.size())
                           .arg(picture_limits::kMaxBytes));
  // p stays empty until decoding succeeds. kind_ and bytes_ are set only at the end, so a throw
  // leaves no partly built picture.
  StoredPicture p;
  switch (kind) {
    case pkNone: return p;
    case pkBitmap:
      // A bitmap or icon must be exactly as long as its header says, because design files write it
      // bare and find its end from that header.
      if (BmpFileLength(bytes) != bytes.size())
        throw PictureError(QStringLiteral("The bitmap's file header does not give its length."));
      p.image_ = DecodeBmp(bytes);
      break;
    case pkIcon:
      if (IconFileLength(bytes) != bytes.size())
        throw PictureError(QStringLiteral("The icon's directory does not give its length."));
      p.image_ = DecodeIcon(bytes);
      break;
    case pkMetafile: p.metafile_ = MetafilePicture::FromBytes(bytes); break;
    case pkJpeg: {
      if (options.PixelFormat > 1 || options.Scale > 3 || options.Performance > 1)
        throw PictureError(QStringLiteral("The JPEG options are out of range."));
      // The progressive flag is read from the JPEG header, apart from the decoding.
      p.progressive_ = ReadJpegInfo(bytes).Progressive;
      p.jpeg_ = options;
      p.image_ = DecodeJpeg(bytes, options);
      break;
    }
    case pkGif: p.image_ = DecodeGif(bytes); break;
    default: throw PictureError(QStringLiteral("Unknown picture kind %1.").arg(static_cast<int>(kind)));
  }
  p.kind_ = kind;
  p.bytes_ = bytes;
  return p;
}

QByteArray StoredPicture::ReadFileBytes(const QString& fileName) {
  // The size is checked first and the read stops at the limit (a device or
  // a pipe has no size to check).
  QByteArray bytes;
  QString reason;
  bool tooLarge = false;
  if (!ReadWholeFile(fileName, picture_limits::kMaxBytes, &bytes, &reason, {}, &tooLarge)) {
    if (tooLarge)
      throw PictureError(QCoreApplication::translate("StoredPicture", "图像文件 \"%1\" 太大, 无法读取. (over %2 bytes)")
                             .arg(fileName, QString::number(picture_limits::kMaxBytes)));
    throw PictureError(QCoreApplication::translate("StoredPicture", "无法打开图像文件 \"%1\". (%2)").arg(fileName, reason));
  }
  return bytes;
}

StoredPicture StoredPicture::LoadFromFile(const QString& fileName) {
  QByteArray bytes = ReadFileBytes(fileName);
  const TPictureKind kind = DetectKind(bytes);
  if (kind == pkNone)
    throw PictureError(QCoreApplication::translate("StoredPicture",
                                                   "\"%1\" 不是本程序能读取的图像 (BMP, ICO, WMF, EMF, JPEG, GIF).")
                           .arg(QFileInfo(fileName).fileName()));
  // Design files find the end of a bitmap or icon from its own header, so
  // bytes past that end are not kept; a bitmap whose header gives a wrong
  // total size gets the file's size.
  if (kind == pkBitmap && bytes.size() >= 14) {
    const auto total = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[2]) |
                                                  (static_cast<unsigned char>(bytes[3]) << 8) |
                                                  (static_cast<unsigned char>(bytes[4]) << 16) |
                                                  (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[5])) << 24));
    // Example: a 1000-byte file whose header says 900 is cut to 900. A header saying 0 or 1200
    // instead gets 1000 written into bytes 2 to 5, so BmpFileLength later equals the size.
    if (total >= 26 && total < static_cast<std::uint32_t>(bytes.size())) {
      bytes.truncate(total);
    } else if (total != static_cast<std::uint32_t>(bytes.size())) {
      const auto n = static_cast<std::uint32_t>(bytes.size());
      for (int i = 0; i < 4; ++i) bytes[2 + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    }
  } else if (kind == pkIcon) {
    bytes.truncate(IconFileLength(bytes));
  }
  // Decoding errors get the file name in front; the read errors above already name the file.
  try {
    return FromBytes(kind, bytes);
  } catch (const PictureError& e) {
    throw PictureError(QStringLiteral("%1: %2").arg(QFileInfo(fileName).fileName(), e.Message()));
  }
}

void StoredPicture::SetJpegOptions(const TJpegOptions& options) {
  // For other kinds nothing changes. A JPEG whose options are unchanged is not decoded again.
  if (kind_ != pkJpeg || options == jpeg_) {
    if (kind_ == pkJpeg) jpeg_ = options;
    return;
  }
  if (options.PixelFormat > 1 || options.Scale > 3 || options.Performance > 1)
    throw PictureError(QStringLiteral("The JPEG options are out of range."));
  // The decode goes into a local before any member changes, so a throw leaves image_ and jpeg_ as
  // they were.
  QImage decoded = DecodeJpeg(bytes_, options);
  image_ = std::move(decoded);
  jpeg_ = options;
}

QSize StoredPicture::Size() const {
  // Metafiles have no pixels of their own, so their header size is converted at the screen's PPI.
  if (metafile_) return metafile_->SizePixels(ScreenPPI());
  return image_.size();
}

void StoredPicture::Draw(QPainter& painter, const QRectF& target) const {
  if (target.isEmpty()) return;
  if (metafile_) {
    metafile_->Draw(painter, target);
  } else if (!image_.isNull()) {
    painter.drawImage(target, image_);
  }
}

TdzPicture StoredPicture::PagePicture() const {
  if (metafile_) return TdzPicture::FromVector(metafile_);
  if (kind_ == pkIcon) return TdzPicture::FromIcon(image_);
  if (!image_.isNull()) return TdzPicture::FromBitmap(image_);
  return {};
}

bool StoredPicture::operator==(const StoredPicture& other) const {
  // Compares stored bytes rather than decoded images. The options count only for JPEG, the one
  // kind FromBytes gives options to.
  return kind_ == other.kind_ && bytes_ == other.bytes_ && (kind_ != pkJpeg || jpeg_ == other.jpeg_);
}

}  // namespace ornis
