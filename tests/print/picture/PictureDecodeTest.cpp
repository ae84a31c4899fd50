// Picture kinds read from their bytes: the fixtures of every kind, JPEG
// decoding with its five options, and the refusal of corrupt or oversized
// pictures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>

#include "PictureTestSupport.h"
#include "MetafileBuilder.h"
#include "core/Units.h"
#include "print/picture/JpegCodec.h"
#include "print/picture/StoredPicture.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// Encodes through Qt's own writer at quality 95; a failed write is recorded as a test failure, but
// whatever bytes were produced are still returned.
QByteArray EncodeJpeg(const QImage& image, bool progressive) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpg");
  writer.setQuality(95);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(image));
  return bytes;
}

// A smooth colour gradient, 100 x 60.
QImage Gradient() {
  // Red rises across x and reaches 255 at x = 99 (99 * 255 / 99), green rises down y to 255 at y =
  // 59, and blue stays at 128; the value checks in the colour test rely on this.
  QImage image(100, 60, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 255 / 99, y * 255 / 59, 128));
  return image;
}

// Overwrites four bytes in place, low byte first; the array does not grow, so at + 3 must lie
// inside it.
void PutU32(QByteArray& b, int at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutU16(QByteArray& b, int at, std::uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}
// JPEG header fields are big-endian, unlike the bitmap, icon, GIF and metafile fields patched with
// the other two.
void PutU16BE(QByteArray& b, int at, std::uint16_t v) {
  b[at] = static_cast<char>(v >> 8);
  b[at + 1] = static_cast<char>(v & 0xFF);
}

// Returns "(accepted)" when no error is thrown, which contains none of the expected reasons, so an
// accepted case fails the check; exceptions other than PictureError propagate.
QString ErrorOf(TPictureKind kind, const QByteArray& bytes) {
  try {
    StoredPicture::FromBytes(kind, bytes);
  } catch (const PictureError& e) {
    return e.Message();
  }
  return QStringLiteral("(accepted)");
}

}  // namespace

TEST(StoredPicture, FixturesOfEveryKindKeepTheirBytesAndShowTheirSize) {
  struct Case {
    const char* file;
    TPictureKind kind;
    // Sizes are in the picture's own pixels at 96 PPI, so a 1 x 0.5 inch metafile is 96 x 48.
    int width, height;  // own pixels at 96 PPI
  };
  const Case cases[] = {
      {"tiny.bmp", pkBitmap, 2, 2},   {"icon.ico", pkIcon, 16, 16}, {"rect.wmf", pkMetafile, 96, 48},
      {"rect.emf", pkMetafile, 96, 48}, {"grad.jpg", pkJpeg, 16, 8},  {"prog.jpg", pkJpeg, 16, 8},
      {"small.gif", pkGif, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QByteArray bytes = PictureFixture(QString::fromLatin1(c.file));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(StoredPicture::DetectKind(bytes), c.kind);
    const StoredPicture p = StoredPicture::FromBytes(c.kind, bytes);
    EXPECT_EQ(p.Kind(), c.kind);
    EXPECT_EQ(p.Bytes(), bytes);
    EXPECT_EQ(p.Size(), QSize(c.width, c.height));
    const StoredPicture loaded = StoredPicture::LoadFromFile(SharedFixture(QStringLiteral("dgn/pictures/") + c.file));
    EXPECT_TRUE(loaded == p);
    EXPECT_FALSE(p.PagePicture().IsEmpty());
    // Only metafiles give a vector page picture; every other kind is raster.
    EXPECT_EQ(p.PagePicture().IsVector(), c.kind == pkMetafile);
  }
}

TEST(StoredPicture, MetafileSizeFollowsTheScreenResolution) {
  const StoredPicture wmf = StoredPicture::FromBytes(pkMetafile, PictureFixture("rect.wmf"));
  const int saved = ScreenPPI();
  // At 120 PPI the same 1 x 0.5 inch metafile is 120 x 60, while its size in hundredths of a
  // millimetre stays 2540 x 1270.
  SetScreenPPI(120);
  EXPECT_EQ(wmf.Size(), QSize(120, 60));
  // Restored before the next check so that later Size calls, in this and other tests, see the
  // earlier resolution again.
  SetScreenPPI(saved);
  EXPECT_EQ(wmf.Metafile()->SizeHundredthsMM(), QSize(2540, 1270));
}

TEST(StoredPicture, RasterFixturesDrawTheirPixels) {
  const StoredPicture bmp = StoredPicture::FromBytes(pkBitmap, PictureFixture("tiny.bmp"));
  const QImage& i = bmp.Image();
  // A bottom-up 2 x 2 bitmap: green and white above, blue and red below.
  EXPECT_EQ(i.pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(i.pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(i.pixel(0, 1) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(i.pixel(1, 1) & 0xFFFFFF, 0xFF0000u);

  // Stretched over a 20 x 20 target each pixel fills a quarter.
  QImage out = White(20, 20);
  {
    QPainter p(&out);
    bmp.Draw(p, QRectF(0, 0, 20, 20));
  }
  // On a 20 x 20 target each source pixel covers 10 x 10, so (15, 15) lies in the bottom-right red
  // quarter and (4, 4) in the top-left green one.
  EXPECT_EQ(out.pixel(15, 15) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(out.pixel(4, 4) & 0xFFFFFF, 0x00FF00u);

  const StoredPicture gif = StoredPicture::FromBytes(pkGif, PictureFixture("small.gif"));
  EXPECT_FALSE(gif.Image().isNull());
  const StoredPicture ico = StoredPicture::FromBytes(pkIcon, PictureFixture("icon.ico"));
  EXPECT_EQ(ico.PagePicture().PictureKind, TdzPicture::Kind::Icon);
}

TEST(Jpeg, EachScaleGivesItsSizeRoundedUp) {
  const QByteArray big = EncodeJpeg(Gradient(), false);
  const QByteArray fixture = PictureFixture("grad.jpg");
  struct Case {
    std::uint8_t scale;
    QSize big, fixture;
  };
  // Scale s divides each side by 2^s and rounds up: at scale 3, 100 / 8 = 12.5 gives 13 and 60 / 8
  // = 7.5 gives 8, and the 16 x 8 fixture gives 2 x 1.
  const Case cases[] = {{0, {100, 60}, {16, 8}}, {1, {50, 30}, {8, 4}}, {2, {25, 15}, {4, 2}}, {3, {13, 8}, {2, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    TJpegOptions o;
    o.Scale = c.scale;
    EXPECT_EQ(DecodeJpeg(big, o).size(), c.big);
    EXPECT_EQ(StoredPicture::FromBytes(pkJpeg, fixture, o).Size(), c.fixture);
  }
}

TEST(Jpeg, AccurateColourDecodingAgreesWithAnIndependentDecoder) {
  const QByteArray bytes = EncodeJpeg(Gradient(), false);
  const QImage ours = DecodeJpeg(bytes, TJpegOptions{});
  QImage theirs;
  ASSERT_TRUE(theirs.loadFromData(bytes, "JPG"));
  ASSERT_EQ(ours.size(), theirs.size());
  int worst = 0;
  for (int y = 0; y < ours.height(); ++y)
    for (int x = 0; x < ours.width(); ++x) {
      const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b))});
    }
  // The worst difference in any channel of any pixel, compared with Qt's decoder, may be at most
  // 2.
  EXPECT_LE(worst, 2);
  // And it is the gradient that was written.
  EXPECT_NEAR(qRed(ours.pixel(99, 30)), 255, 6);
  EXPECT_NEAR(qGreen(ours.pixel(50, 59)), 255, 6);
  EXPECT_NEAR(qBlue(ours.pixel(50, 30)), 128, 6);
}

TEST(Jpeg, GreyscaleEightBitAndFastOptions) {
  const QByteArray bytes = EncodeJpeg(Gradient(), true);
  const QImage accurate = DecodeJpeg(bytes, TJpegOptions{});

  TJpegOptions grey;
  grey.Grayscale = true;
  const QImage g = DecodeJpeg(bytes, grey);
  EXPECT_EQ(g.format(), QImage::Format_Grayscale8);
  EXPECT_TRUE(g.allGray());
  // Luminance of the colour picture.
  const QRgb c = accurate.pixel(70, 20);
  // The grey value must match the 299/587/114 weighted luminance of the colour decode within 4.
  EXPECT_NEAR(qGray(g.pixel(70, 20)), (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000, 4);

  TJpegOptions eight;
  // PixelFormat 1 yields an 8-bit indexed image whose palette holds more than 16 and at most 256
  // colours; together with Grayscale it stays indexed, and every entry is grey.
  eight.PixelFormat = 1;
  const QImage e = DecodeJpeg(bytes, eight);
  EXPECT_EQ(e.format(), QImage::Format_Indexed8);
  EXPECT_LE(e.colorCount(), 256);
  EXPECT_GT(e.colorCount(), 16);
  eight.Grayscale = true;
  const QImage eg = DecodeJpeg(bytes, eight);
  EXPECT_EQ(eg.format(), QImage::Format_Indexed8);
  EXPECT_TRUE(eg.allGray());

  TJpegOptions fast;
  fast.Performance = 1;
  const QImage f = DecodeJpeg(bytes, fast);
  ASSERT_EQ(f.size(), accurate.size());
  long total = 0;
  for (int y = 0; y < f.height(); ++y)
    for (int x = 0; x < f.width(); ++x) total += std::abs(qGreen(f.pixel(x, y)) - qGreen(accurate.pixel(x, y)));
  // The fast decode may differ from the accurate one, but its mean green difference per pixel must
  // stay below 4.
  EXPECT_LT(total / (f.width() * f.height()), 4);
}

TEST(Jpeg, ProgressiveFilesAreRecognised) {
  EXPECT_TRUE(StoredPicture::FromBytes(pkJpeg, PictureFixture("prog.jpg")).IsProgressive());
  EXPECT_FALSE(StoredPicture::FromBytes(pkJpeg, PictureFixture("grad.jpg")).IsProgressive());
  EXPECT_TRUE(ReadJpegInfo(EncodeJpeg(Gradient(), true)).Progressive);
}

TEST(Jpeg, NewOptionsDecodeAgainAndKeepTheBytes) {
  const QByteArray bytes = EncodeJpeg(Gradient(), false);
  StoredPicture p = StoredPicture::FromBytes(pkJpeg, bytes);
  TJpegOptions o;
  o.Scale = 2;
  o.Grayscale = true;
  p.SetJpegOptions(o);
  // New options are decoded again from the kept bytes: scale 2 turns 100 x 60 into 25 x 15, and
  // Bytes stays unchanged.
  EXPECT_EQ(p.Size(), QSize(25, 15));
  EXPECT_TRUE(p.Image().allGray());
  EXPECT_EQ(p.JpegOptions(), o);
  EXPECT_EQ(p.Bytes(), bytes);
  o.Scale = 7;
  // Scale 7 is refused, and the earlier decode is kept, so the size is still 25 x 15.
  EXPECT_THROW(p.SetJpegOptions(o), PictureError);
  EXPECT_EQ(p.Size(), QSize(25, 15));
}

TEST(PictureLimits, CorruptOrOversizedPicturesAreRefusedWithTheReason) {
  const QByteArray bmp = PictureFixture("tiny.bmp"), ico = PictureFixture("icon.ico");
  const QByteArray gif = PictureFixture("small.gif"), jpg = PictureFixture("grad.jpg");
  const QByteArray wmf = PictureFixture("rect.wmf"), emf = PictureFixture("rect.emf");
  QByteArray bmpWide = bmp;
  // Offsets 18 and 22 hold the bitmap's width and height, as the expected messages show.
  PutU32(bmpWide, 18, 100000);
  QByteArray bmpHuge = bmp;  // within each side, too many pixels
  // 16000 on each side passes the per-side check that 100000 fails, but 256 million pixels in
  // total are too many.
  PutU32(bmpHuge, 18, 16000);
  PutU32(bmpHuge, 22, 16000);
  QByteArray bmpLong = bmp;
  PutU32(bmpLong, 2, 1000);
  QByteArray bmpFlat = bmp;
  PutU32(bmpFlat, 22, 0);
  QByteArray bmpBits = bmp;
  PutU16(bmpBits, 28, 7);
  QByteArray gifHuge = gif;
  PutU16(gifHuge, 6, 65535);
  PutU16(gifHuge, 8, 65535);
  QByteArray icoEmpty = ico;
  PutU16(icoEmpty, 4, 0);
  QByteArray icoOutside = ico;
  // The first icon directory entry follows the 6-byte header, and its field at +12 is the image
  // offset, moved here beyond the end of the file.
  PutU32(icoOutside, 6 + 12, 5000);
  QByteArray jpgHuge = jpg;
  const int sof = jpg.indexOf("\xFF\xC0");
  // The offsets below assume a baseline frame marker; without one the assertion stops the test
  // rather than patching at a bad offset.
  ASSERT_GT(sof, 0);
  // After the marker come a 2-byte length and 1 precision byte, so the height is at +5 and the
  // width at +7.
  PutU16BE(jpgHuge, sof + 5, 60000);
  PutU16BE(jpgHuge, sof + 7, 60000);
  QByteArray wmfZeroRecord = wmf;
  // 22 bytes of placeable header plus the 18-byte header put the first record's size field at
  // offset 40.
  PutU32(wmfZeroRecord, 40, 0);
  QByteArray wmfNoInch = wmf;
  // The units-per-inch word follows the 4-byte key, 2-byte handle and 8-byte box, so it sits at
  // offset 14.
  PutU16(wmfNoInch, 14, 0);
  QByteArray emfLongRecord = emf;
  // This is the size field of the first record after an 88-byte header, set to far more bytes than
  // the file holds.
  PutU32(emfLongRecord, 88 + 4, 4000);
  QByteArray emfNoDevice = emf;
  // In the header layout EmfBuilder writes, offset 80 is the reference device's width in
  // millimetres.
  PutU32(emfNoDevice, 80, 0);
  EmfBuilder many;
  // Indices 0 to 200000 give 200001 records, one more than the limit even before the header and
  // closing record are counted.
  for (int i = 0; i <= 200000; ++i) many.Record(18, {1});

  struct Case {
    const char* name;
    TPictureKind kind;
    QByteArray bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"bitmap too wide", pkBitmap, bmpWide, "too large: 100000 x 2 pixels"},
      {"bitmap too many pixels", pkBitmap, bmpHuge, "too large: 16000 x 16000"},
      {"bitmap header longer than the data", pkBitmap, bmpLong, "cut short"},
      {"bitmap without height", pkBitmap, bmpFlat, "has no size"},
      {"bitmap with 7 bits a pixel", pkBitmap, bmpBits, "7 bits per pixel"},
      {"bitmap cut short", pkBitmap, bmp.left(40), "cut short"},
      {"GIF screen too large", pkGif, gifHuge, "too large: 65535 x 65535"},
      {"GIF cut short", pkGif, gif.left(30), "cannot be read"},
      {"icon without images", pkIcon, icoEmpty, "holds no image"},
      {"icon image outside the file", pkIcon, icoOutside, "cut short"},
      {"JPEG too large", pkJpeg, jpgHuge, "too large: 60000 x 60000"},
      {"JPEG cut short", pkJpeg, jpg.left(jpg.size() / 2), "JPEG picture cannot be read"},
      {"JPEG that is a bitmap", pkJpeg, bmp, "not a JPEG"},
      {"metafile record of no size", pkMetafile, wmfZeroRecord, "has a wrong size"},
      {"metafile without units per inch", pkMetafile, wmfNoInch, "no units per inch"},
      {"WMF without its placeable header", pkMetafile, wmf.mid(22), "placeable header"},
      {"EMF record past the end", pkMetafile, emfLongRecord, "has a wrong size"},
      {"EMF cut short", pkMetafile, emf.left(100), "cut short"},
      {"EMF without a reference device", pkMetafile, emfNoDevice, "reference device"},
      {"EMF with too many records", pkMetafile, many.Build({0, 0, 2540, 1270}), "more than 200000 records"},
      {"unknown kind", static_cast<TPictureKind>(9), bmp, "Unknown picture kind 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString error = ErrorOf(c.kind, c.bytes);
    // The reason only has to appear somewhere in the message, which may carry more context around
    // it.
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
  }
}

TEST(PictureLimits, FilesThatAreNoPicturesAreRefused) {
  QTemporaryDir dir;
  const QString text = dir.filePath("notes.bmp");
  QFile f(text);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("just some words");
  f.close();
  try {
    StoredPicture::LoadFromFile(text);
    FAIL() << "accepted";
  } catch (const PictureError& e) {
    // The message names the file and lists the kinds that can be read.
    EXPECT_EQ(e.Message(), QStringLiteral("\"notes.bmp\" 不是本程序能读取的图像 (BMP, ICO, WMF, EMF, JPEG, GIF)."));
  }
  EXPECT_THROW(StoredPicture::LoadFromFile(dir.filePath("missing.jpg")), PictureError);
}

TEST(StoredPicture, ABitmapFileWithAWrongTotalSizeIsMadeConsistent) {
  // Some writers leave the total size 0; the design file needs it right.
  QByteArray bmp = PictureFixture("tiny.bmp");
  // Offset 2 holds the bitmap's total size, zeroed here; 8 trailing bytes then follow the bitmap
  // in the file.
  PutU32(bmp, 2, 0);
  QTemporaryDir dir;
  QFile f(dir.filePath("zero.bmp"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bmp + QByteArray("trailing"));
  f.close();
  const StoredPicture p = StoredPicture::LoadFromFile(f.fileName());
  EXPECT_EQ(p.Bytes().size(), bmp.size() + 8);
  // The total is rewritten to the whole file including the trailing bytes; checking one byte is
  // enough only while the file stays under 256 bytes.
  EXPECT_EQ(static_cast<unsigned char>(p.Bytes()[2]), bmp.size() + 8);
  EXPECT_EQ(p.Size(), QSize(2, 2));
}
