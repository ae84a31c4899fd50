// ornisflex-batch maze, run as the real program.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "MazeTestSupport.h"
#include "maze/MazeGenerator.h"
#include "maze/MazePicture.h"

namespace ornis {
namespace {

// The exit code and both output streams of one run, decoded as UTF-8.
struct RunResult {
  int code;
  QString out, err;
};

// Runs the program built at ORNIS_BATCH and waits up to 60 seconds. A timeout is reported, but
// whatever was gathered is still returned.
RunResult Batch(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(ORNIS_BATCH), args);
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The expected standard output comes from GenerateMaze itself, so the command and the library must
// agree on the length.
QString LengthLine(int cols, int rows, std::uint32_t seed) {
  return QStringLiteral("length = %1\n").arg(GenerateMaze(cols, rows, seed).Length());
}

// The picture is the window's: the same maze, (W + 1) x (H + 1) pixels.
TEST(MazeCommandTest, WritesThePictureAndTellsTheLength) {
  QTemporaryDir dir;
  struct Row {
    QStringList options;
    TMazeStyle style;
    QSize size;
  };
  // Styles expected for the "--path block --colour same" row and the "--hide-path" row.
  TMazeStyle block;
  block.pathStyle = psBlock;
  block.pathColor = pcOneColor;
  TMazeStyle hidden;
  hidden.showPath = false;
  // With no size options the picture is 500 x 300, saved as 501 x 301.
  const Row rows[] = {
      {{}, TMazeStyle(), QSize(501, 301)},
      {{"--width", "300", "--height", "200", "--path", "block", "--colour", "same"}, block, QSize(301, 201)},
      {{"--width=250", "--height=250", "--hide-path"}, hidden, QSize(251, 251)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.options.join(' ').toStdString());
    const QString png = dir.filePath("maze.png");
    const RunResult r = Batch(QStringList{"maze", "--cols", "25", "--rows", "20", "--seed", "4242"} + row.options +
                              QStringList{"-o", png});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, LengthLine(25, 20, 4242));
    EXPECT_EQ(r.err, QString());
    QImage image(png);
    ASSERT_EQ(image.size(), row.size);
    // Width and height are passed one less than the image size, because the picture comes out one
    // pixel larger than the size given.
    const TMazePicture p = MakeMazePicture(25, 20, 4242, row.size.width() - 1, row.size.height() - 1, row.style);
    // The loaded file is converted to 32-bit RGB, so the comparison is made in the same format as
    // the picture.
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), RenderMazeImage(p));
  }
}

TEST(MazeCommandTest, EveryFormat) {
  QTemporaryDir dir;
  for (const char* name : {"m.bmp", "m.png", "m.svg", "m.pdf"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(QString::fromLatin1(name));
    const RunResult r = Batch({"maze", "--cols", "10", "--rows", "10", "--seed", "0", "-o", path});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, LengthLine(10, 10, 0));
    // Only checks that more than 100 bytes were written, whatever the format.
    EXPECT_GT(QFile(path).size(), 100);
  }
}

// Too few pixels for the cells: the picture is widened, and it says so.
TEST(MazeCommandTest, TooFewPixelsWidenThePicture) {
  QTemporaryDir dir;
  const QString png = dir.filePath("wide.png");
  // 300 columns do not fit in 100 pixels. The expected 601 x 301 gives 2 pixels per column and per
  // row, plus one. The run still exits with 0 and reports the new size on standard error.
  const RunResult r = Batch({"maze", "--cols", "300", "--rows", "10", "--seed", "1", "--width", "100", "-o", png});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("601 x 301"))) << r.err.toStdString();
  EXPECT_EQ(QImage(png).size(), QSize(601, 301));
}

TEST(MazeCommandTest, BadArgumentsAreUsageErrors) {
  QTemporaryDir dir;
  const QString out = dir.filePath("x.png");
  const QStringList base = {"maze", "--cols", "10", "--rows", "10", "--seed", "1"};
  struct Row {
    QStringList args;
    int code;
    const char* says;
  };
  // Usage mistakes exit with 2 and a write failure exits with 1. 4294967296 is 2^32, one past the
  // largest seed.
  const Row rows[] = {
      {{"maze"}, 2, "--cols is required"},
      {base, 2, "-o FILE is required"},
      {{"maze", "--cols", "0", "--rows", "10", "--seed", "1", "-o", out}, 2, "from 1 to 2000"},
      {{"maze", "--cols", "10", "--rows", "2001", "--seed", "1", "-o", out}, 2, "from 1 to 2000"},
      {{"maze", "--cols", "10", "--rows", "10", "--seed", "4294967296", "-o", out}, 2, "--seed"},
      {{"maze", "--cols", "10", "--rows", "10", "--seed", "-1", "-o", out}, 2, "--seed"},
      {base + QStringList{"--width", "0", "-o", out}, 2, "--width"},
      {base + QStringList{"--path", "dots", "-o", out}, 2, "--path"},
      {base + QStringList{"--colour", "blue", "-o", out}, 2, "--colour"},
      {base + QStringList{"--bogus", "-o", out}, 2, "unknown option"},
      {base + QStringList{"-o", dir.filePath("x.gif")}, 2, "cannot tell the format"},
      {base + QStringList{"-o", dir.filePath("no/such/x.png")}, 1, "cannot write"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args.join(' ').toStdString());
    const RunResult r = Batch(row.args);
    EXPECT_EQ(r.code, row.code);
    EXPECT_TRUE(r.err.contains(QString::fromLatin1(row.says))) << r.err.toStdString();
    EXPECT_EQ(r.out, QString());
  }
  // None of the failing runs leaves the output file behind.
  EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
}  // namespace ornis
