#include "PictureImportFuzzTarget.h"

#include <QImage>
#include <QPainter>

#include "objects/PictureImport.h"

namespace ornis::fuzz {

namespace {

// A 6 x 4 JPEG of our own encoder: the frame that odd inputs put their EXIF
// segment into, right after its start marker.
const QByteArray& SmallJpeg() {
  static const QByteArray jpeg = [] {
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) image.setPixel(x, y, qRgb(40 * x, 60 * y, 200));
    return EncodeJpeg(image, 80);
  }();
  return jpeg;
}

}  // namespace

void FuzzPictureImport(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return;
  const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  QByteArray bytes;
  if ((data[0] & 1) == 0) {
    bytes = rest;
  } else {
    // FF E1, the length (itself included), "Exif\0\0" and the fuzzed body;
    // a body too long for one segment is cut.
    const QByteArray body = rest.left(0xFFFF - 2 - 6);
    const int length = static_cast<int>(body.size()) + 2 + 6;
    const QByteArray& jpeg = SmallJpeg();
    bytes = jpeg.left(2);
    bytes += '\xFF';
    bytes += '\xE1';
    bytes += static_cast<char>(length >> 8);
    bytes += static_cast<char>(length & 0xFF);
    bytes += QByteArray("Exif\0\0", 6);
    bytes += body;
    bytes += jpeg.mid(2);
  }
  (void)JpegExifOrientation(bytes);
  try {
    const StoredPicture picture = ImportPictureBytes(bytes, QStringLiteral("fuzz"));
    QImage canvas(40, 30, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    picture.Draw(painter, QRectF(2, 3, 33, 21));
  } catch (const FormatError&) {
  }
}

}  // namespace ornis::fuzz
