// Pictures from today's formats: PNG with transparency, turned phone
// photographs, the bitmap and JPEG encoders, and the open filter.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include "objects/PictureImport.h"

namespace ornis {
namespace {

QByteArray Encoded(const QImage& img, const char* format) {
  // Encodes the image in the named format into memory through the Qt image writer.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, format);
  return bytes;
}

// A JPEG with an EXIF block giving the orientation (big-endian TIFF).
QByteArray JpegWithOrientation(const QImage& img, int orientation) {
  const QByteArray jpeg = EncodeJpeg(img, 95);
  // The TIFF header: "MM" for big-endian, the marker 42, and offset 8 to the first directory,
  // which follows straight after.
  QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);
  tiff += QByteArray("\0\x01", 2);                    // one entry
  tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);  // orientation, SHORT, count 1
  // The SHORT value fills the first two bytes of the four-byte value field, high byte first,
  // followed by two pad bytes.
  tiff += static_cast<char>(0);
  tiff += static_cast<char>(orientation);
  tiff += QByteArray(2, '\0');
  tiff += QByteArray(4, '\0');  // no next directory
  QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
  // The length counts its own two bytes but not the FF E1 marker: 6 bytes of "Exif" header plus
  // the 26-byte TIFF block make 32, giving 34.
  const int length = static_cast<int>(app1.size()) + 2;
  QByteArray segment("\xFF\xE1", 2);
  segment += static_cast<char>(length >> 8);
  segment += static_cast<char>(length & 0xFF);
  segment += app1;
  // The segment goes right after the JPEG's first two bytes, its start-of-image marker.
  return jpeg.left(2) + segment + jpeg.mid(2);
}

TEST(PictureImport, PngWithTransparencyBecomesA32BitBitmap) {
  QImage img(6, 4, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  img.setPixel(1, 1, qRgba(255, 0, 0, 255));
  img.setPixel(2, 1, qRgba(0, 0, 255, 128));
  // The transparent pixels must survive as a 32-bit bitmap with alpha, the half-transparent blue
  // included.
  const StoredPicture p = ImportPictureBytes(Encoded(img, "PNG"), QStringLiteral("logo.png"));
  ASSERT_EQ(p.Kind(), pkBitmap);
  EXPECT_EQ(static_cast<int>(p.Bytes()[28]), 32);
  EXPECT_EQ(p.Size(), QSize(6, 4));
  const QImage back = p.Image().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
  EXPECT_EQ(back.pixel(1, 1), qRgba(255, 0, 0, 255));
  EXPECT_EQ(back.pixel(2, 1), qRgba(0, 0, 255, 128));
}

TEST(PictureImport, KindsChosenByContent) {
  QImage few(8, 8, QImage::Format_RGB32);
  few.fill(Qt::white);
  few.setPixel(3, 3, qRgb(0, 0, 0));
  QImage many(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) many.setPixel(x, y, qRgb(x * 4, y * 4, 77));
  // A two-colour image is expected to become a 1-bit bitmap, while the 64 x 64 gradient with many
  // colours is expected to become a JPEG.
  const struct {
    const char* what;
    QImage image;
    const char* format;
    TPictureKind kind;
    int bits;  // of a bitmap
  } rows[] = {
      {"two colours", few, "PNG", pkBitmap, 1},
      {"a photograph", many, "PNG", pkJpeg, 0},
      {"TIFF", few, "TIFF", pkBitmap, 1},
      {"WebP", many, "WEBP", pkJpeg, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Rows whose format has no Qt writer on this machine are passed over.
    if (!QImageWriter::supportedImageFormats().contains(QByteArray(row.format).toLower())) continue;
    const StoredPicture p = ImportPictureBytes(Encoded(row.image, row.format), QStringLiteral("x"));
    EXPECT_EQ(p.Kind(), row.kind);
    EXPECT_EQ(p.Size(), row.image.size());
    if (row.kind == pkBitmap) {
      EXPECT_EQ(static_cast<int>(p.Bytes()[28]), row.bits);
      EXPECT_EQ(p.Image().pixel(3, 3), qRgb(0, 0, 0));
      EXPECT_EQ(p.Image().pixel(0, 0), qRgb(255, 255, 255));
    }
  }
}

TEST(PictureImport, SvgIsDrawnAtItsOwnSize) {
  const QByteArray svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
      "<rect x='0' y='0' width='40' height='20' fill='#00ff00'/></svg>";
  // Skipped where no SVG image plugin is installed.
  if (!QImageReader::supportedImageFormats().contains("svg")) GTEST_SKIP() << "no SVG plugin";
  const StoredPicture p = ImportPictureBytes(svg, QStringLiteral("a.svg"));
  EXPECT_EQ(p.Size(), QSize(40, 20));
  EXPECT_EQ(p.Image().pixel(20, 10), qRgb(0, 255, 0));
}

TEST(PictureImport, PhonePhotographsAreTurned) {
  // 40 x 20, left half red, right half blue.
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(Qt::blue);
  QPainter(&img).fillRect(0, 0, 20, 20, Qt::red);
  for (int orientation : {1, 3, 6, 8}) {
    SCOPED_TRACE(orientation);
    const QByteArray jpeg = JpegWithOrientation(img, orientation);
    // JpegExifOrientation reads back the value the built segment holds.
    EXPECT_EQ(JpegExifOrientation(jpeg), orientation);
    const StoredPicture p = ImportPictureBytes(jpeg, QStringLiteral("phone.jpg"));
    ASSERT_EQ(p.Kind(), pkJpeg);
    const QImage shown = p.Image();
    // Orientations 6 and 8 swap width and height.
    const bool turned = orientation == 6 || orientation == 8;
    EXPECT_EQ(shown.size(), turned ? QSize(20, 40) : QSize(40, 20));
    // Where the red half ends up: 6 turns clockwise (red on top), 8 the
    // other way (red below), 3 half a turn (red on the right).
    const QPoint redAt = orientation == 1 ? QPoint(5, 10) : orientation == 3 ? QPoint(35, 10)
                         : orientation == 6 ? QPoint(10, 5) : QPoint(10, 35);
    // JPEG is lossy, so red is checked with thresholds instead of exact values.
    EXPECT_GT(qRed(shown.pixel(redAt)), 200);
    EXPECT_LT(qBlue(shown.pixel(redAt)), 60);
  }
}

TEST(PictureImport, RefusalsAndTheFilter) {
  // Bytes that are no image and a missing file both throw PictureError.
  EXPECT_THROW(ImportPictureBytes(QByteArray("hello, world"), QStringLiteral("x.txt")), PictureError);
  QTemporaryDir dir;
  EXPECT_THROW(ImportPictureFile(dir.filePath(QStringLiteral("missing.png"))), PictureError);
  const QString filter = ImportPictureFilter();
  EXPECT_TRUE(filter.startsWith(QStringLiteral("所有图像 (*.bmp;*.ico;*.wmf;*.emf;*.jpg;*.jpeg;*.gif;*.png")));
  EXPECT_TRUE(filter.contains(QStringLiteral("PNG (*.png)|*.png")));
  // A file that claims a huge size is refused before any pixel memory is taken.
  QImage big(16385, 1, QImage::Format_Mono);
  // One row of one-bit pixels keeps the PNG small, so the refusal rests on the claimed width of
  // 16385 alone.
  big.fill(0);
  EXPECT_THROW(ImportPictureBytes(Encoded(big, "PNG"), QStringLiteral("wide.png")), PictureError);
}

TEST(PictureImport, BitmapEncoderBitsRoundTrip) {
  QImage img(5, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) img.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 128));
  // Depths of 8 or fewer encode this two-entry palette image, deeper ones the RGB original, and
  // every depth must decode back to the same pixels.
  const QImage indexed = img.convertToFormat(QImage::Format_Indexed8, {qRgb(0, 0, 128), qRgb(255, 255, 255)});
  for (int bits : {1, 4, 8, 24, 32}) {
    SCOPED_TRACE(bits);
    const StoredPicture p = StoredPicture::FromBytes(pkBitmap, EncodeBmp(bits <= 8 ? indexed : img, bits));
    // Read as unsigned char so the byte compares as a value from 0 to 255.
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(p.Bytes()[28])), bits);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(p.Image().pixel(x, y), img.pixel(x, y));
  }
}

}  // namespace
}  // namespace ornis
