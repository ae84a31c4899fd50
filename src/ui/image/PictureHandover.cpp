/*
 * Converts a stored picture into the image, kind and bit depth that the image editor works on, and
 * converts an edited image back into a stored picture of a given kind. EditPictureWithEditor ties
 * these to the editor. It prepares the picture and reports a refused one as a warning. It then
 * runs TfmImage modally and replaces the caller's picture only when the editor accepted a
 * non-empty result.
 */
#include "ui/image/PictureHandover.h"

#include <QCoreApplication>
#include <QPainter>

#include "core/Prompts.h"
#include "imaging/ImageOps.h"
#include "objects/PictureImport.h"
#include "ui/image/ImageEditorWindow.h"

namespace ornis {

namespace {

// The texts of this file, translated under the context "PictureHandover".
struct TTexts {
  Q_DECLARE_TR_FUNCTIONS(PictureHandover)
};

// The bits per pixel a BMP file's header gives.
int BmpBits(const QByteArray& b) {
  // Reads the BMP headers: bytes 14 to 17 give the info header's size, little-endian. A 12-byte
  // header holds the bit count at offset 24, a larger one at 28. Data too short to hold these
  // counts as 24-bit.
  if (b.size() < 30) return 24;
  const auto u = [&b](int i) { return static_cast<unsigned char>(b[i]); };
  const std::uint32_t headerSize = u(14) | (u(15) << 8) | (u(16) << 16) | (static_cast<std::uint32_t>(u(17)) << 24);
  const int at = headerSize == 12 ? 24 : 28;
  const int bits = u(at) | (u(at + 1) << 8);
  switch (bits) {
    case 1: case 4: case 8: case 24: case 32: return bits;
    default: return 24;  // 16-bit pictures come back as 24-bit ones
  }
}

}  // namespace

QString GifNotEditableText() { return TTexts::tr("不支持将 GIF 图像编辑功能用于证件出版物."); }

TEditorPicture PictureForEditor(const StoredPicture& picture) {
  TEditorPicture e;
  switch (picture.Kind()) {
    case pkBitmap:
      e.kind = QStringLiteral("BMP");
      e.bitsPerPixel = BmpBits(picture.Bytes());
      e.image = picture.Image();
      // A 32-bit bitmap whose decoded image has no alpha channel is treated as 24-bit.
      if (e.bitsPerPixel == 32 && !e.image.hasAlphaChannel()) e.bitsPerPixel = 24;
      break;
    case pkJpeg:
      e.kind = QStringLiteral("JPG");
      // Decoded again from the stored bytes with default options, rather than taken from the
      // stored picture's own image.
      e.image = StoredPicture::FromBytes(pkJpeg, picture.Bytes(), TJpegOptions{}).Image();
      e.bitsPerPixel = 24;
      break;
    case pkIcon:
      e.kind = QStringLiteral("ICO");
      e.image = picture.Image().convertToFormat(QImage::Format_ARGB32);
      e.bitsPerPixel = 32;
      break;
    case pkMetafile: {
      e.kind = QStringLiteral("WMF");
      const QSize size = picture.Size();
      // The size is checked before a canvas of that size is allocated. The white fill remains
      // wherever the metafile draws nothing.
      CheckPictureSize(size.width(), size.height(), QStringLiteral("metafile picture"));
      e.image = QImage(size, QImage::Format_RGB32);
      e.image.fill(Qt::white);
      QPainter p(&e.image);
      picture.Draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
      p.end();
      e.bitsPerPixel = 24;
      break;
    }
    case pkGif: throw PictureError(GifNotEditableText());
    default: throw PictureError(TTexts::tr("The object has no picture to edit."));
  }
  // Any kind may still decode to a null image, which is refused like a missing picture.
  if (e.image.isNull()) throw PictureError(TTexts::tr("The object has no picture to edit."));
  return e;
}

StoredPicture PictureFromEditor(const QImage& image, const QString& kind, int bits, const StoredPicture& original) {
  if (kind == QLatin1String("JPG")) {
    TJpegOptions options;
    // Only a JPEG original lends its options; any other original leaves the defaults.
    if (original.IsJpeg()) {
      options = original.JpegOptions();
      options.ProgressiveDisplay = false;  // the new file is baseline
    }
    return StoredPicture::FromBytes(pkJpeg, EncodeJpeg(image, 90), options);
  }
  if (kind == QLatin1String("ICO")) return StoredPicture::FromBytes(pkIcon, EncodeIcon(image));
  // Any other kind, WMF included, cannot be written back and throws.
  if (kind != QLatin1String("BMP")) throw PictureError(TTexts::tr("A %1 picture cannot be kept.").arg(kind));
  if (bits <= 8) {
    // Depths up to 8 round up to 1, 4 or 8, so 2 becomes 4. The image is reduced to that many
    // colours unless it is already an indexed image that fits.
    const int bpp = bits <= 1 ? 1 : (bits <= 4 ? 4 : 8);
    QImage indexed = image;
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() > (1 << bpp))
      indexed = ReduceColours(image, bpp, 0, 0);
    return StoredPicture::FromBytes(pkBitmap, EncodeBmp(indexed, bpp));
  }
  // Above 8 bits, the file is 32-bit only when 32 or more is asked for and the image has alpha;
  // otherwise it is 24-bit, so 16 gives 24.
  return StoredPicture::FromBytes(pkBitmap, EncodeBmp(image, bits >= 32 && image.hasAlphaChannel() ? 32 : 24));
}

QString SaveFilterOf(const QString& kind) {
  if (kind == QLatin1String("JPG")) return QStringLiteral("JPEG Image File (*.jpg)|*.jpg|");
  if (kind == QLatin1String("GIF")) return QStringLiteral("CompuServe GIF Image (*.gif)|*.gif|");
  if (kind == QLatin1String("ICO")) return QStringLiteral("Icons (*.ico)|*.ico|");
  // Each filter is description and pattern pairs separated by bars. Every kind not listed, WMF
  // included, gets the bitmap filter.
  return QStringLiteral("Bitmaps (*.bmp)|*.bmp|");
}

bool EditPictureWithEditor(QWidget* parent, StoredPicture& inOut, int operation, int undoMax,
                           const QString& personalFolder, const QString& tempFolder) {
  TEditorPicture e;
  try {
    e = PictureForEditor(inOut);
  } catch (const PictureError& error) {
    UserPrompts().ShowWarning(error.Message());
    return false;
  }
  TfmImage editor(parent, inOut, e.image, e.kind, e.bitsPerPixel, operation, undoMax, personalFolder, tempFolder);
  editor.exec();
  if (!editor.Accepted() || editor.Result().IsEmpty()) return false;
  inOut = editor.Result();
  return true;
}

}  // namespace ornis
