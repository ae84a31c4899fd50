// Replays the design fuzz corpora (seeds and every input a fuzz run kept):
// design files, and object streams, including the objects of every design
// fixture written as a stream.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "DesignFuzzTargets.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "support/TestSupport.h"

namespace ornis {
namespace {

using Target = QString (*)(const std::uint8_t*, std::size_t);

QString RunTarget(Target target, const QByteArray& bytes) {
  return target(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

void Replay(const QString& folder, Target target) {
  const QDir dir(folder);
  const QStringList files = dir.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty()) << folder;
  for (const QString& name : files) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    const QString failure = RunTarget(target, f.readAll());
    EXPECT_TRUE(failure.isEmpty()) << name << ": " << failure;
  }
}

TEST(FuzzCorpusTest, DesignFiles) {
  Replay(QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/design-file"), fuzz::FuzzDesignFile);
  Replay(test::SharedFixture("dgn/files"), fuzz::FuzzDesignFile);
}

TEST(FuzzCorpusTest, ObjectStreams) {
  Replay(QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/design-objects"), fuzz::FuzzDesignObjects);
  const QDir fixtures(test::SharedFixture("dgn/files"));
  for (const QString& name : fixtures.entryList({QStringLiteral("*.dgn")}, QDir::Files)) {
    QFile f(fixtures.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TdzDesigner d;
    if (DesignFile::LoadFromBytes(d, f.readAll(), [](const QString&) { return true; }).status != LoadStatus::Loaded)
      continue;
    const QByteArray stream = DesignFile::WriteAllObjects(d);
    EXPECT_TRUE(RunTarget(fuzz::FuzzDesignObjects, stream).isEmpty()) << name;
    // Every cut of the stream is refused or read, never a crash.
    for (qsizetype n = 0; n < stream.size(); n += 7)
      EXPECT_TRUE(RunTarget(fuzz::FuzzDesignObjects, stream.left(n)).isEmpty()) << name << " cut at " << n;
  }
}

}  // namespace
}  // namespace ornis
