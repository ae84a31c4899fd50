// Replays the fuzz corpora of the import readers, and cut and scrambled
// copies of the fixtures: every input is read or refused with DataError, and
// what is read holds together (see ImportFuzzTargets.h).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ImportFuzzTargets.h"
#include "ImportTestSupport.h"

namespace ornis {
namespace {

using fuzz::ImportFuzzKind;

// Gives an empty array when the file cannot be opened. The fixture test asserts on that, while a
// corpus file that fails to open is replayed as empty input.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// FuzzImport takes a raw byte pointer and length, so the QByteArray is handed over without
// copying. The tests treat an empty returned text as a pass, so any other text appears in the
// failure message.
QString Replay(ImportFuzzKind kind, const QByteArray& bytes) {
  return fuzz::FuzzImport(kind, reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()));
}

// Packs a table file and its companion file into one input. The first 4 bytes give the table's
// length, least significant byte first, followed by the table bytes and then the companion bytes.
// A 300-byte table gives the prefix 2C 01 00 00.
QByteArray Pair(const QByteArray& table, const QByteArray& companion) {
  QByteArray out(4, '\0');
  const auto n = static_cast<quint32>(table.size());
  // Byte i holds bits 8i to 8i+7 of the length.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
  return out + table + companion;
}

TEST(ImportFuzzCorpusTest, CorporaReplay) {
  struct Case {
    const char* corpus;
    ImportFuzzKind kind;
  } const cases[] = {
      {"import-xls", ImportFuzzKind::Xls},         {"import-xlsx", ImportFuzzKind::Xlsx},
      {"import-ods", ImportFuzzKind::Ods},         {"import-dbf", ImportFuzzKind::DBase},
      {"import-paradox", ImportFuzzKind::Paradox}, {"import-html", ImportFuzzKind::Html},
      {"import-csv", ImportFuzzKind::Csv},
  };
  for (const Case& c : cases) {
    // ORNIS_SOURCE_DIR is pasted to the literal at compile time, so the corpus is read from the
    // source tree and not from the build folder.
    const QDir dir(QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/") + QString::fromUtf8(c.corpus));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    // A missing or empty corpus folder is reported, but the other corpora are still replayed.
    EXPECT_FALSE(files.isEmpty()) << c.corpus;
    for (const QString& f : files) {
      SCOPED_TRACE(dir.filePath(f).toStdString());
      EXPECT_EQ(Replay(c.kind, ReadAll(dir.filePath(f))), QString());
    }
  }
}

TEST(ImportFuzzCorpusTest, CutAndScrambledFixtures) {
  struct Case {
    ImportFuzzKind kind;
    QByteArray whole;
  };
  const QList<Case> cases = {
      {ImportFuzzKind::Xls, ReadAll(test::ImportFixture("book.xls"))},
      {ImportFuzzKind::Xlsx, ReadAll(test::ImportFixture("book.xlsx"))},
      {ImportFuzzKind::Ods, ReadAll(test::ImportFixture("book.ods"))},
      {ImportFuzzKind::DBase, Pair(ReadAll(test::ImportFixture("members.dbf")), ReadAll(test::ImportFixture("members.dbt")))},
      {ImportFuzzKind::Paradox, Pair(ReadAll(test::ImportFixture("people.db")), ReadAll(test::ImportFixture("people.mb")))},
      {ImportFuzzKind::Html, ReadAll(test::ImportFixture("page.htm"))},
      {ImportFuzzKind::Csv, ReadAll(test::ImportFixture("list.v2.csv"))},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.whole.isEmpty());
    SCOPED_TRACE(static_cast<int>(c.kind));
    // The uncut file must pass before its damaged copies are tried.
    EXPECT_EQ(Replay(c.kind, c.whole), QString());
    // Cuts at a third, at a half, and at all but the last 7 bytes. For a 700-byte file these are
    // 233, 350 and 693 bytes.
    for (const qsizetype cut : {c.whole.size() / 3, c.whole.size() / 2, c.whole.size() - 7}) {
      SCOPED_TRACE(cut);
      EXPECT_EQ(Replay(c.kind, c.whole.left(cut)), QString());
    }
    for (int step : {13, 97}) {
      QByteArray scrambled = c.whole;
      // Flips bits with 0x5A at indexes 4+step, 4+2*step and so on (17, 30, 43… for step 13). The
      // first 4+step bytes stay as they were, including the length prefix of paired inputs.
      for (qsizetype i = 4 + step; i < scrambled.size(); i += step) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
      SCOPED_TRACE(step);
      EXPECT_EQ(Replay(c.kind, scrambled), QString());
    }
  }
}

}  // namespace
}  // namespace ornis
