// ornisflex-batch data check / data compact, as administrators' scripts run them.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "data/DataConnection.h"
#include "data/DataFiles.h"
#include "support/TestSupport.h"

using namespace ornis;

namespace {

struct RunResult {
  int code;
  QString out, err;
};

// Starts the batch program at the path ORNIS_BATCH gives and waits up to 60 seconds; the exit code
// and both streams are read even after a timeout.
RunResult Batch(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(ORNIS_BATCH), args);
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Writes 2000 rows of 40 characters each, then deletes them all and adds one row, leaving free
// space that compact can reclaim.
QString MakeFile(const QTemporaryDir& dir) {
  const QString path = dir.filePath("members.sqlite");
  CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [](DataConnection& c) {
    c.ExecuteSql(kCreateGroupTable);
    c.ExecuteSql(MemberTableStatement("[Name] VARCHAR(40)"));
    c.ExecuteSql(kCreateMemberIndex);
    const qint64 g = c.InsertRow(kGroupTable, {{"Group_Name", "G"}});
    c.Transaction([&] {
      for (int i = 0; i < 2000; ++i) c.InsertRow(kMemberTable, {{"Group_No", g}, {"Name", QString(40, u'x')}});
    });
    // No name equals "none", so this filter deletes all 2000 rows.
    c.DeleteRows(kMemberTable, {FilterTerm{"Name", FilterTerm::Op::NotEqual, "none"}});
    c.InsertRow(kMemberTable, {{"Group_No", g}, {"Name", "kim"}});
  });
  return path;
}

TEST(BatchData, CheckAndCompact) {
  QTemporaryDir dir;
  const QString path = MakeFile(dir);
  const RunResult check = Batch({"data", "check", path});
  EXPECT_EQ(check.code, 0) << check.err.toStdString();
  // check prints exact row counts per table, here one group and the single remaining member.
  EXPECT_EQ(check.out, path + ": sound\n  TB_GROUP: 1 rows\n  TB_MEMBER: 1 rows\n");

  const qint64 before = QFileInfo(path).size();
  const RunResult compact = Batch({"data", "compact", path});
  EXPECT_EQ(compact.code, 0) << compact.err.toStdString();
  // Compaction must make the file smaller, which the deleted rows guarantee.
  EXPECT_LT(QFileInfo(path).size(), before);
  EXPECT_TRUE(compact.out.startsWith(path + ": compacted from ")) << compact.out.toStdString();
  // The compacted file must still pass check.
  EXPECT_EQ(Batch({"data", "check", path}).code, 0);
}

TEST(BatchData, FailuresHaveTheirExitCodes) {
  QTemporaryDir dir;
  const QString text = dir.filePath("t.sqlite");
  QFile f(text);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a database");
  f.close();
  // Exit code 2 means wrong usage (missing subcommand or file, unknown subcommand), 3 a file check
  // cannot read, and 1 a compact that failed.
  const struct {
    QStringList args;
    int code;
  } rows[] = {
      {{"data"}, 2},
      {{"data", "check"}, 2},
      {{"data", "shrink", text}, 2},
      {{"data", "check", text}, 3},
      {{"data", "check", dir.filePath("missing.sqlite")}, 3},
      {{"data", "compact", text}, 1},
      {{"data", "compact", test::SharedFixture("mdb/nwind.mdb")}, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.args.join(' ').toStdString());
    const RunResult result = Batch(r.args);
    EXPECT_EQ(result.code, r.code) << result.err.toStdString();
    // Every failure must also explain itself on standard error.
    EXPECT_FALSE(result.err.isEmpty());
  }
}

}  // namespace
