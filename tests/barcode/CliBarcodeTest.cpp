// ornisflex-batch barcode, run in process through its registered command.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "CliHost.h"
#include "DecodeSupport.h"

namespace ornis::cli {
namespace {

// Each test gets a new temporary directory, which is removed with the fixture, so output files
// never carry over between tests.
class CliBarcodeTest : public ::testing::Test {
 protected:
  // Runs the registered barcode command in process. The captured output is cleared before each
  // run, so every check sees only that run's text.
  int Run(QStringList args) {
    CapturedOut().clear();
    CapturedErr().clear();
    // Finds the command by name in the shared registry. If it is missing, the test fails and -1 is
    // returned, which matches no exit code the tests expect.
    for (const BatchCommand& c : BatchCommands())
      if (c.name == QLatin1String("barcode")) {
        const int rc = c.run(args);
        // Out and Err are text streams that buffer into the captured strings, so they must be
        // flushed before the strings are read.
        Out().flush();
        Err().flush();
        return rc;
      }
    ADD_FAILURE() << "the barcode command is not registered";
    return -1;
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

// Adds a 40-pixel white border on every side as a quiet zone, so ZXing can find the symbol even
// where the picture's own edge has no margin.
QImage Framed(const QImage& image) {
  QImage framed(image.size() + QSize(80, 80), QImage::Format_RGB32);
  framed.fill(Qt::white);
  // The temporary QPainter is destroyed at the end of this statement, which ends painting before
  // the image is returned.
  QPainter(&framed).drawImage(40, 40, image);
  return framed;
}

TEST_F(CliBarcodeTest, RendersTheExampleOfItsHelp) {
  const QString out = Path("code.png");
  ASSERT_EQ(Run({"--type", "Code 128", "--text", "ABC123", "--width", "400", "--height", "150", "-o", out}), kExitOk)
      << CapturedErr().toStdString();
  const QImage image(out);
  EXPECT_EQ(image.size(), QSize(400, 150));
  EXPECT_EQ(test::ReadWithZxing(Framed(image), ZXing::BarcodeFormat::Code128).text, "ABC123");
  EXPECT_TRUE(CapturedOut().contains("Code 128 \"ABC123\", 400 x 150 pixels"));
}

TEST_F(CliBarcodeTest, TypeByNumberDefaultSizeAndEveryFormat) {
  // Every accepted output format, including an upper-case extension, must succeed and create its
  // file.
  for (const char* name : {"e.png", "e.bmp", "e.svg", "e.wmf", "e.EMF"}) {
    // The type is given by its number. The reading below shows that type 1 draws EAN-13, and that
    // the 12 digits gain the check digit 1.
    ASSERT_EQ(Run({"--type", "1", "--text", "977121010700", "-o", Path(name)}), kExitOk) << name;
    EXPECT_TRUE(QFile::exists(Path(name))) << name;
  }
  const QImage image(Path("e.png"));
  EXPECT_EQ(image.size(), QSize(264, 125));
  EXPECT_EQ(test::ReadWithZxing(Framed(image), ZXing::BarcodeFormat::EAN13).text, "9771210107001");
  // Without --width a long text widens the picture to fit.
  ASSERT_EQ(Run({"--type=Code 39 Standard", "--text=ABCDEFGHIJKLMNOPQRSTUVWXYZ", "-o", Path("long.png")}), kExitOk);
  // With no width given, the width follows the 26-letter text exactly, as 28 characters of 13
  // pixels plus one.
  EXPECT_EQ(QImage(Path("long.png")).width(), 28 * 13 + 1);
}

TEST_F(CliBarcodeTest, NoLabelsAndSecurity) {
  ASSERT_EQ(Run({"--type", "EAN 13", "--text", "9771210107001", "--no-labels", "-o", Path("n.svg")}), kExitOk);
  QFile svg(Path("n.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_FALSE(svg.readAll().contains("<text"));
  // 95 modules in 400 pixels: 4 each, left-aligned, the rest is background.
  ASSERT_EQ(Run({"--type", "EAN 13", "--text", "9771210107001", "--no-labels", "--security", "--width", "400", "-o",
                 Path("s.png")}),
            kExitOk);
  const QImage image(Path("s.png"));
  int last = -1;
  // Scans one row at height 60 for the rightmost dark pixel.
  for (int x = 0; x < image.width(); ++x)
    if (qGray(image.pixel(x, 60)) < 128) last = x;
  // 400 / 95 leaves 4 pixels per module with 20 pixels left over, so the last dark column is 95 ×
  // 4 − 1 = 379 and nothing dark lies to its right.
  EXPECT_EQ(last, 95 * 4 - 1);
}

TEST_F(CliBarcodeTest, BadTextNamesTheErrorAndWritesNothing) {
  struct Row {
    QStringList args;
    const char* error;
    const char* detail;
  } rows[] = {
      {{"--type", "EAN 13", "--text", "12A"}, "erBarcodeLengthInvalid", "length"},
      {{"--type", "Code 128", "--text", "h\u00e9llo"}, "erCharOutOfSet", "at position 2"},
      {{"--type", "2/5 Interleaved (ITF)", "--text", "123"}, "erCountCharMustBeEven", "even"},
      {{"--type", "Codabar", "--text", "1234"}, "erMustBe", "A, B, C, D"},
      {{"--type", "EAN 13", "--text", ""}, "erEmptyCode", "empty"},
      {{"--type", "EAN 13", "--text", "9771210107001", "--width", "50"}, "erSmallPaintBox", "at least 103 pixels"},
  };
  // r is taken by reference and is not const, because the output arguments are appended to each
  // row's args.
  for (Row& r : rows) {
    const QString out = Path("bad.png");
    r.args << "-o" << out;
    // Bad barcode text gives kExitInput, which is kept apart from kExitUsage. The error name and a
    // detail must both appear on the error stream.
    EXPECT_EQ(Run(r.args), kExitInput) << r.error;
    EXPECT_TRUE(CapturedErr().contains(r.error)) << CapturedErr().toStdString();
    EXPECT_TRUE(CapturedErr().contains(r.detail)) << CapturedErr().toStdString();
    // A refused text must never leave a partial output file.
    EXPECT_FALSE(QFile::exists(out));
  }
}

// Each case is a malformed command line: a missing option or value, an unknown type or format, or
// a size or colour that cannot be parsed.
TEST_F(CliBarcodeTest, UsageErrors) {
  const QString png = Path("u.png");
  const QStringList cases[] = {
      {"--text", "1", "-o", png},                                   // no type
      {"--type", "EAN 13", "-o", png},                              // no text
      {"--type", "EAN 13", "--text", "1"},                          // no output
      {"--type", "MaxiCode", "--text", "1", "-o", png},              // unknown type
      {"--type", "EAN 13", "--text", "1", "-o", Path("u.gif")},     // unknown format
      {"--type", "EAN 13", "--text", "1", "--width", "0", "-o", png},
      {"--type", "EAN 13", "--text", "1", "--height", "x", "-o", png},
      {"--type", "EAN 13", "--text", "1", "--colour", "red", "-o", png},
      {"--type", "EAN 13", "--text"},
  };
  for (const QStringList& args : cases) {
    // Every usage error returns kExitUsage and prints the usage text.
    EXPECT_EQ(Run(args), kExitUsage) << args.join(' ').toStdString();
    EXPECT_TRUE(CapturedErr().contains("Usage:")) << CapturedErr().toStdString();
  }
  // Checked once after all the cases: none of them may create u.png.
  EXPECT_FALSE(QFile::exists(png));
}

}  // namespace
}  // namespace ornis::cli
