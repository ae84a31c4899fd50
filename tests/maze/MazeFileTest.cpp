// Saving maze pictures (BMP, PNG, SVG, PDF through a replace-when-complete
// write) and reading the numbers the user typed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "MazeTestSupport.h"
#include "maze/MazePicture.h"
#include "maze/MazeSettings.h"
#include "print/PdfSupport.h"

namespace ornis {
namespace {

// Gives an empty array when the file cannot be opened, which fails any comparison with real
// content.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(MazeFileTest, EveryFormatIsWritten) {
  QTemporaryDir dir;
  // 10 x 8 cells drawn at 100 x 80 give a 101 x 81 image.
  const TMazePicture p = MakeMazePicture(10, 8, 42, 100, 80, TMazeStyle());
  const QImage image = RenderMazeImage(p);
  ASSERT_EQ(image.size(), QSize(101, 81));
  struct Row {
    const char* name;
    const char* magic;
  };
  // Each file must start with its format's magic bytes. "maze.PNG" checks that an upper-case
  // extension still picks the format.
  for (const Row& row : {Row{"maze.bmp", "BM"}, Row{"maze.PNG", "\x89PNG"}, Row{"maze.svg", "<?xml"},
                         Row{"maze.pdf", "%PDF-"}}) {
    SCOPED_TRACE(row.name);
    const QString path = dir.filePath(QString::fromLatin1(row.name));
    QString error;
    ASSERT_TRUE(SaveMazePicture(path, p, &error)) << error.toStdString();
    const QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes.startsWith(row.magic));
    // The suffix is lowered only to choose which check to run next.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("bmp") || ext == QLatin1String("png")) {
      // The same pixels as the picture on screen.
      QImage back;
      ASSERT_TRUE(back.load(path));
      EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
    } else if (ext == QLatin1String("svg")) {
      QXmlStreamReader xml(bytes);
      while (!xml.atEnd()) xml.readNext();
      EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    } else {
      test::PdfInfo info;
      ASSERT_TRUE(test::ReadPdfInfo(path, info, error)) << error.toStdString();
      EXPECT_EQ(info.Pages, 1);
      // 101 x 81 pixels at 72 per inch.
      EXPECT_NEAR(info.WidthMM, 101 * 25.4 / 72, 0.5);
      EXPECT_NEAR(info.HeightMM, 81 * 25.4 / 72, 0.5);
    }
  }
}

// When an image is passed, that image is written and the maze is not redrawn. The green centre
// pixel at (50, 40) proves it.
TEST(MazeFileTest, ShownPictureIsWhatIsSaved) {
  QTemporaryDir dir;
  const TMazePicture p = MakeMazePicture(10, 8, 42, 100, 80, TMazeStyle());
  QImage shown(p.size, QImage::Format_RGB32);
  shown.fill(Qt::green);
  QString error;
  ASSERT_TRUE(SaveMazePicture(dir.filePath("shown.bmp"), p, &error, shown));
  QImage back(dir.filePath("shown.bmp"));
  EXPECT_EQ(back.pixel(50, 40), qRgb(0, 255, 0));
}

// A failed write leaves the old file as it was and says why.
TEST(MazeFileTest, FailuresAreReported) {
  QTemporaryDir dir;
  const TMazePicture p = MakeMazePicture(10, 10, 1, 100, 100, TMazeStyle());
  struct Row {
    QString path;
    const char* why;
  };
  // A missing folder, an unknown type and no extension must each fail with a message and must not
  // create the file.
  for (const Row& row : {Row{dir.filePath("missing/maze.png"), "no such folder"},
                         Row{dir.filePath("maze.gif"), "unknown type"}, Row{dir.filePath("maze"), "no extension"}}) {
    SCOPED_TRACE(row.why);
    QString error;
    EXPECT_FALSE(SaveMazePicture(row.path, p, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(row.path));
  }
  // An existing file in a folder that became read-only stays untouched.
  const QString kept = dir.filePath("ro/kept.png");
  ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
  {
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  // Leaves the folder with owner read and execute only, so no file can be replaced inside it.
  QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner);
  QString error;
  // Root can still write to the folder, so the check runs only when the folder really is
  // unwritable.
  if (!QFileInfo(dir.filePath("ro")).isWritable()) {  // not when running as root
    EXPECT_FALSE(SaveMazePicture(kept, p, &error));
    EXPECT_EQ(ReadAll(kept), QByteArray("old"));
  }
  // Gives the owner write access again, so the temporary folder can be removed.
  QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(MazeSettingsTest, NumbersAreReadWithFallbackAndClamped) {
  struct Row {
    const char* text;
    int fallback, want;
  };
  // Results are kept within 10 to 2000, and the fallback itself is clamped ("" with fallback 5
  // gives 10). Surrounding spaces are trimmed. Negative numbers, exponents, trailing letters and
  // full-width digits all give the fallback.
  const Row rows[] = {
      {"50", 20, 50},   {"0", 20, 10},    {"5", 20, 10},       {"2001", 20, 2000},   {"99999999999", 20, 2000},
      {"", 20, 20},     {"abc", 20, 20},  {"-5", 20, 20},      {"1e3", 15, 15},      {" 40 ", 20, 40},
      {"12a", 20, 20},  {"", 5, 10},      {"２０", 20, 20},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(ReadMazeNumber(QString::fromUtf8(r.text), r.fallback, 10, 2000), r.want);
  }
  // The seed accepts the full 32-bit range. 2^32 and -1 both fall back.
  EXPECT_EQ(ReadMazeSeed("4294967295", 19937), 4294967295u);
  EXPECT_EQ(ReadMazeSeed("4294967296", 19937), 19937u);
  EXPECT_EQ(ReadMazeSeed("0", 19937), 0u);
  EXPECT_EQ(ReadMazeSeed("", 19937), 19937u);
  EXPECT_EQ(ReadMazeSeed("-1", 0), 0u);
}

TEST(MazeSettingsTest, PixelsFollowTheScrollBox) {
  struct Row {
    int extent, want;
  };
  // The rows match the largest multiple of 50 strictly below the extent, kept within 100 to 3000.
  // So 718 and 701 give 700, 700 gives 650, and 9000 gives 3000.
  for (const Row& r : {Row{718, 700}, Row{701, 700}, Row{700, 650}, Row{751, 750}, Row{50, 100}, Row{0, 100},
                       Row{9000, 3000}}) {
    SCOPED_TRACE(r.extent);
    EXPECT_EQ(MazePixelsForExtent(r.extent), r.want);
  }
}

}  // namespace
}  // namespace ornis
