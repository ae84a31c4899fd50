// Replays the fuzz corpora of the data readers, and damaged copies of the
// Access fixtures: every input either reads or fails with DataError.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/DataError.h"
#include "data/JetStatement.h"
#include "data/MdbFile.h"
#include "support/TestSupport.h"

namespace ornis {
namespace {

QStringList CorpusFiles(const QString& name) {
  const QDir dir(QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/") + name);
  QStringList out;
  for (const QString& f : dir.entryList(QDir::Files, QDir::Name)) out << dir.filePath(f);
  return out;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads everything an Access file holds; returns false when it was refused.
bool ReadWholeMdb(const QString& path) {
  try {
    MdbFile mdb(path);
    for (const QString& t : mdb.TableNames()) {
      mdb.Columns(t);
      mdb.ReadRows(t, [](const QVariantList&) { return true; });
    }
    return true;
  } catch (const DataError&) {
    return false;
  }
}

TEST(FuzzCorpusTest, TableStatements) {
  const QStringList files = CorpusFiles(QStringLiteral("data_jet"));
  ASSERT_FALSE(files.isEmpty());
  for (const QString& f : files) {
    const QString text = QString::fromUtf8(ReadAll(f));
    try {
      const JetCommand cmd = ParseJetStatement(text);
      for (const ColumnDef& c : cmd.columns) EXPECT_TRUE(IsValidObjectName(c.name)) << f;
    } catch (const DataError&) {
    }
  }
}

TEST(FuzzCorpusTest, AccessFiles) {
  QStringList files = CorpusFiles(QStringLiteral("data_mdb"));
  ASSERT_FALSE(files.isEmpty());
  // Damaged copies of the real files: cut short and scrambled past the header.
  QTemporaryDir dir;
  int n = 0;
  for (const char* fixture : {"mdb/nwind.mdb", "mdb/DateTestDatabase.mdb"}) {
    const QByteArray whole = ReadAll(test::SharedFixture(QString::fromUtf8(fixture)));
    ASSERT_FALSE(whole.isEmpty());
    QList<QByteArray> variants = {whole.left(8192), whole.left(65536), whole.left(whole.size() / 2)};
    QByteArray scrambled = whole.left(32768);
    for (int i = 4096; i < scrambled.size(); i += 97) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    variants << scrambled;
    for (const QByteArray& v : variants) {
      QFile out(dir.filePath(QStringLiteral("v%1.mdb").arg(n++)));
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(v);
      out.close();
      files << out.fileName();
    }
  }
  for (const QString& f : files) ReadWholeMdb(f);  // must neither crash nor hang
  EXPECT_TRUE(ReadWholeMdb(test::SharedFixture("mdb/DateTestDatabase.mdb")));
}

}  // namespace
}  // namespace ornis
