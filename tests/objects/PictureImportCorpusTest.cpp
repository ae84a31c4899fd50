// Replays the fuzz corpus of the picture import (fuzz/corpus/picture-import)
// through the harness's own entry point; under the sanitizers any fault an
// input once found shows again here. The seeds that must import do.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "PictureImportFuzzTarget.h"
#include "objects/PictureImport.h"

namespace {

QByteArray Input(const QString& name) {
  QFile f(QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/picture-import/") + name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PictureImportCorpus, EveryInputRunsCleanly) {
  const QDir dir(QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/picture-import"));
  int count = 0;
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    const QByteArray bytes = Input(name);
    SCOPED_TRACE(name.toStdString());
    ornis::fuzz::FuzzPictureImport(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size()));
    ++count;
  }
  EXPECT_GT(count, 0);
}

// The seeds are real pictures: they import, and turned photographs are turned.
TEST(PictureImportCorpus, SeedPicturesImport) {
  struct Case {
    const char* seed;
    int orientation;  // of the bytes after the mode byte
    QSize size;       // of the imported picture
  } const cases[] = {
      {"png-rgba", 1, {3, 2}}, {"png-palette", 1, {4, 1}}, {"tiff-rgb", 1, {2, 2}},
      {"jpeg-exif-3", 3, {}},  {"jpeg-exif-6", 6, {}},     {"jpeg-exif-8", 8, {}},
  };
  const QByteArray plain = Input(QStringLiteral("fixture-grad-jpg")).mid(1);
  ASSERT_FALSE(plain.isEmpty());
  const QSize upright = ornis::ImportPictureBytes(plain, QStringLiteral("grad")).Image().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    const QByteArray bytes = Input(QString::fromLatin1(c.seed)).mid(1);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(ornis::JpegExifOrientation(bytes), c.orientation);
    const QSize size = ornis::ImportPictureBytes(bytes, QString::fromLatin1(c.seed)).Image().size();
    const QSize expected = c.size.isValid() ? c.size : (c.orientation >= 5 ? upright.transposed() : upright);
    EXPECT_EQ(size, expected);
  }
}

}  // namespace
