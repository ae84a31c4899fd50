// Replays the barcode fuzz corpus (seeds and every input a fuzz run kept):
// each input keeps the engine's invariants.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "BarcodeFuzzTarget.h"

namespace ornis {
namespace {

TEST(FuzzCorpusTest, BarcodeTexts) {
  const QDir dir(QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/barcode-text"));
  const QStringList files = dir.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = f.readAll();
    const QString failure =
        fuzz::FuzzBarcodeText(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    EXPECT_TRUE(failure.isEmpty()) << name.toStdString() << ": " << failure.toStdString();
  }
}

}  // namespace
}  // namespace ornis
