// Replays the fuzz corpora of the picture readers (fuzz/corpus/picture-*)
// through the same entry points as the harnesses. Under the sanitizers any
// fault an input once found shows again here.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "PictureFuzzTargets.h"

namespace {

int Replay(const char* folder, void (*target)(const std::uint8_t*, std::size_t)) {
  const QDir dir(QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/") + QString::fromLatin1(folder));
  int count = 0;
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = f.readAll();
    SCOPED_TRACE(name.toStdString());
    target(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    ++count;
  }
  return count;
}

}  // namespace

TEST(PictureCorpus, EveryInputOfEveryHarnessRunsCleanly) {
  EXPECT_GT(Replay("picture-decoders", ornis::fuzz::FuzzPictureDecoders), 0);
  EXPECT_GT(Replay("picture-metafile", ornis::fuzz::FuzzMetafilePlayer), 0);
  EXPECT_GT(Replay("picture-block", ornis::fuzz::FuzzPictureBlock), 0);
}
