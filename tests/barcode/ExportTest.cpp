// Export: BMP, PNG and SVG read back by Qt, WMF and EMF by standard readers
// (libwmf's wmf2svg, libemf2svg's emf2svg-conv); every form must still decode.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "DecodeSupport.h"
#include "barcode/Ean.h"
#include "core/ByteStream.h"

namespace ornis {
namespace {

// The 40-pixel white margin on every side gives the reader a quiet zone; the SVG is scaled into
// the given size.
QImage RenderSvg(const QByteArray& svg, QSize size) {
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());
  QImage image(size + QSize(80, 80), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(40, 40, size.width(), size.height()));
  return image;
}

// Converts a metafile with a command-line reader; returns its SVG.
QByteArray Convert(const QString& tool, const QStringList& args, const QString& svgPath) {
  // A missing tool is a non-fatal failure that returns an empty result, so callers stop on their
  // ASSERT_FALSE(svg.isEmpty()).
  const QString exe = QStandardPaths::findExecutable(tool);
  if (exe.isEmpty()) {
    ADD_FAILURE() << tool.toStdString() << " not found (scripts/setup-debian.sh installs it)";
    return {};
  }
  QProcess p;
  p.start(exe, args);
  // Waits up to 20 seconds. The SVG is then read from the file the tool wrote; if the tool wrote
  // nothing, the result is empty.
  EXPECT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QFile f(svgPath);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ean_.SetTypBarCode(bcCode128);
    ean_.SetBarCode(QStringLiteral("EXPORT 42"));
    ean_.SetSecurity(true);
    // MinWidth is the module count plus one, so this draws 3 pixels per module.
    ean_.SetSize(QSize((ean_.MinWidth() - 1) * 3, 120));
  }
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  void ExpectDecodes(const QImage& image, const char* what) {
    const test::ZxingResult r = test::ReadWithZxing(image, ZXing::BarcodeFormat::Code128);
    EXPECT_EQ(r.text, "EXPORT 42") << what;
  }

  TEan ean_;
  // Every file is written into this temporary folder, which goes away with the fixture.
  QTemporaryDir dir_;
};

TEST_F(ExportTest, BitmapsHaveTheControlsSizeAndDecode) {
  // The upper-case .BMP shows that extensions are matched regardless of case. The written image
  // keeps the control's size and needs the margin added before it decodes.
  for (const char* name : {"symbol.png", "symbol.BMP"}) {
    QString error;
    ASSERT_TRUE(ean_.SaveToFile(Path(name), &error)) << error.toStdString();
    QImage image(Path(name));
    ASSERT_FALSE(image.isNull()) << name;
    EXPECT_EQ(image.size(), ean_.Size());
    QImage framed(image.size() + QSize(80, 80), QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter(&framed).drawImage(40, 40, image);
    ExpectDecodes(framed, name);
  }
  QFile bmp(Path("symbol.BMP"));
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  EXPECT_EQ(bmp.read(2), "BM");
}

TEST_F(ExportTest, SvgRendersTheSameSymbol) {
  ASSERT_TRUE(ean_.SaveToFile(Path("symbol.svg")));
  QFile f(Path("symbol.svg"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray svg = f.readAll();
  EXPECT_TRUE(svg.contains(">EXPORT 42</text>"));
  ExpectDecodes(RenderSvg(svg, ean_.Size() * 2), "svg");
}

TEST_F(ExportTest, PlaceableWmfIsReadByLibwmf) {
  ASSERT_TRUE(ean_.SaveToFile(Path("symbol.wmf")));
  QFile f(Path("symbol.wmf"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ByteReader r(bytes);
  // In the placeable header, the 2 skipped bytes come before the bounding box 0, 0, width, height.
  EXPECT_EQ(r.U32(), 0x9AC6CDD7u);  // placeable key
  r.Skip(2);
  EXPECT_EQ(r.I16(), 0);
  EXPECT_EQ(r.I16(), 0);
  EXPECT_EQ(r.I16(), ean_.Width());
  EXPECT_EQ(r.I16(), ean_.Height());
  EXPECT_EQ(r.U16(), 96);  // units per inch
  r.Seek(0);
  std::uint16_t checksum = 0;
  // The checksum is the XOR of the header's first ten 16-bit words and follows them directly.
  for (int i = 0; i < 10; ++i) checksum ^= r.U16();
  EXPECT_EQ(r.U16(), checksum);
  EXPECT_EQ(r.U16(), 1);  // memory metafile
  EXPECT_EQ(r.U16(), 9);
  EXPECT_EQ(r.U16(), 0x0300);
  // The 22 bytes are the placeable header, so the size counts only the standard metafile that
  // follows.
  EXPECT_EQ(r.U32() * 2u, static_cast<std::uint32_t>(bytes.size() - 22)) << "size in words";
  EXPECT_EQ(bytes.right(6), QByteArray::fromHex("030000000000")) << "ends with EOF";

  const QByteArray svg = Convert(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), Path("wmf.svg"), Path("symbol.wmf")},
                                 Path("wmf.svg"));
  ASSERT_FALSE(svg.isEmpty());
  EXPECT_TRUE(svg.contains("fill-opacity:1.0")) << "solid fills are opaque";
  ExpectDecodes(RenderSvg(svg, ean_.Size() * 2), "wmf");
}

TEST_F(ExportTest, EmfIsReadByLibemf2svg) {
  ASSERT_TRUE(ean_.SaveToFile(Path("symbol.emf")));
  QFile f(Path("symbol.emf"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ByteReader r(bytes);
  EXPECT_EQ(r.U32(), 1u);    // EMR_HEADER
  EXPECT_EQ(r.U32(), 108u);  // its size
  // Offset 40 in the header holds the EMF signature. The skipped 4 bytes come before the file size
  // and the record count.
  r.Seek(40);
  EXPECT_EQ(r.U32(), 0x464D4520u);  // " EMF"
  r.Skip(4);
  EXPECT_EQ(r.U32(), static_cast<std::uint32_t>(bytes.size()));
  // records: walk them all and count; the last is EMR_EOF
  const std::uint32_t records = r.U32();
  r.Seek(0);
  std::uint32_t count = 0, type = 0;
  while (!r.AtEnd()) {
    const qsizetype start = r.Position();
    type = r.U32();
    const std::uint32_t size = r.U32();
    // Each record starts with its type and byte size; a size below 8 or not a multiple of 4 would
    // misalign the walk, and a size of 0 would never advance it.
    ASSERT_GE(size, 8u);
    ASSERT_EQ(size % 4, 0u);
    r.Seek(start + size);
    ++count;
  }
  EXPECT_EQ(count, records);
  // After the walk, type holds the last record's type, 14.
  EXPECT_EQ(type, 14u);

  const QByteArray svg = Convert(QStringLiteral("emf2svg-conv"),
                                 {QStringLiteral("-i"), Path("symbol.emf"), QStringLiteral("-o"), Path("emf.svg")},
                                 Path("emf.svg"));
  ASSERT_FALSE(svg.isEmpty());
  EXPECT_TRUE(svg.contains("EXPORT 42")) << "the text record is read";
  ExpectDecodes(RenderSvg(svg, ean_.Size() * 2), "emf");
}

TEST_F(ExportTest, ErrorMarkIsAHatchedBrushInMetafiles) {
  // \x01 is outside Code 128's set, so the picture holds only the red error hatch, and each writer
  // must encode it as a hatched brush.
  ean_.SetBarCode(QStringLiteral("bad\x01"));
  const TBarcodePicture picture = ean_.Picture();
  ASSERT_EQ(ean_.LastPaintError(), erCharOutOfSet);
  // WMF CREATEBRUSHINDIRECT: style BS_HATCHED, red, HS_DIAGCROSS
  EXPECT_TRUE(picture.ToWmf().contains(QByteArray::fromHex("07000000fc02" "0200" "ff000000" "0500")));
  // EMF CREATEBRUSHINDIRECT (39): handle, BS_HATCHED, red, HS_DIAGCROSS
  EXPECT_TRUE(picture.ToEmf().contains(QByteArray::fromHex("27000000" "18000000" "01000000" "02000000" "ff000000" "05000000")));
  EXPECT_TRUE(picture.ToSvg().contains("url(#hatch0)"));
}

// At 90 degrees, both the LOGFONT escapement and orientation, in tenths of a degree, must reach
// the metafiles, and the SVG must rotate the text.
TEST_F(ExportTest, RotatedTextAndCaptionsSurviveTheWriters) {
  ean_.SetAngle(90);
  ean_.SetSize(QSize(200, 400));
  TBarcodeCaption caption;
  caption.Text = QStringLiteral("标签 라벨");  // needs the code page in WMF, UTF-16 in EMF
  ean_.SetCaption(caption);
  const TBarcodePicture picture = ean_.Picture();
  ASSERT_EQ(ean_.LastPaintError(), erOK);
  const QByteArray emf = picture.ToEmf();
  QByteArray utf16;
  // Copies each QChar's two bytes as they lie in memory, building the UTF-16 that the EMF text
  // record is searched for.
  for (QChar c : caption.Text) utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);
  EXPECT_TRUE(emf.contains(utf16));
  // LOGFONT escapement and orientation 900
  EXPECT_TRUE(emf.contains(QByteArray::fromHex("84030000" "84030000")));
  EXPECT_TRUE(picture.ToWmf().contains(QByteArray::fromHex("8403" "8403")));
  EXPECT_TRUE(picture.ToSvg().contains("rotate(-90"));
}

TEST_F(ExportTest, UnknownExtensionsAndUnwritablePlacesFail) {
  QString error;
  // An unknown extension fails before anything is written: no file appears, and the message names
  // the extension.
  EXPECT_FALSE(ean_.SaveToFile(Path("symbol.gif"), &error));
  EXPECT_TRUE(error.contains("gif"));
  EXPECT_FALSE(QFile::exists(Path("symbol.gif")));
  EXPECT_FALSE(ean_.SaveToFile(Path("missing/folder/symbol.png"), &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace ornis
