// Database maintenance: unique and refused column names, structure changes
// that keep the data (with backup copies), checking and compacting files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <unistd.h>

#include "DataTestSupport.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/maintenance/Compaction.h"
#include "data/maintenance/FieldNames.h"
#include "data/maintenance/MaintenanceTexts.h"
#include "data/maintenance/StructureChange.h"
#include "support/TestSupport.h"

namespace ornis {
namespace {

using test::DataModuleFixture;

// Column names in the order the connection reports them; the first three are always the fixed
// Checked, Member_No and Group_No, so tests compare `.mid(3)` to see only the user columns.
QStringList ColumnNames(DataConnection& c, const QString& table) {
  QStringList out;
  for (const ColumnInfo& col : c.Columns(table)) out << col.name;
  return out;
}

// Returns the whole file, or an empty array when it cannot be opened. Tests take this snapshot
// before and after an operation that must fail, to show the file was left byte for byte as it was.
QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every member as "no|group|name|city|age", in member order.
QStringList Members(DataConnection& c) {
  DataCursor cur(&c);
  cur.SetTableName(kMemberTable);
  // Ordering by Member_No makes two lists taken before and after a change comparable line by line.
  cur.SetIndexFieldNames("Member_No");
  cur.Open();
  QStringList out;
  for (cur.First(); !cur.Eof(); cur.Next()) {
    QStringList row;
    // Field 0 (Checked) is skipped, so a row reads like "1|1|kim|Seoul|40". A null value gives an
    // empty piece, as in "3|1|park||".
    for (int i = 1; i < cur.FieldCount(); ++i) row << cur.Field(i).AsString();
    out << row.join('|');
  }
  return out;
}

// Each new name is made unique against the names already added, ignoring case, by appending a
// number to the whole name. The second and third "이름" become 이름1 and 이름2. "NAME" meets "Name" and
// becomes NAME1, and "name1" then meets NAME1 and becomes name11.
TEST(FieldNamesTest, UniqueNamesAndRefusals) {
  TdzFieldList list;
  for (const char* name : {"이름", "이름", "이름", "Name", "NAME", "name1"})
    list.Add({UniqueFieldName(list, QString::fromUtf8(name)), "VARCHAR", 50});
  QStringList names;
  for (int i = 0; i < list.Count(); ++i) names << list.Name(i);
  EXPECT_EQ(names, QStringList({"이름", "이름1", "이름2", "Name", "NAME1", "name11"}));
  // The third argument is the position of the name being checked, so its own entry (index 3,
  // "Name") is not counted as a clash.
  EXPECT_EQ(UniqueFieldName(list, "Name", 3), "Name");  // itself does not count

  using P = FieldNameProblem;
  const struct {
    const char* name;
    P problem;
  } cases[] = {
      {"Checked", P::Reserved}, {"checked", P::Reserved}, {"GROUP_NO", P::Reserved}, {"Member_No", P::Reserved},
      {"a.b", P::Invalid},      {"", P::Invalid},         {" x", P::Invalid},       {"[x]", P::Invalid},
      {"city", P::InCurrentFields}, {"이름1", P::AlreadyAdded}, {"nAmE", P::AlreadyAdded}, {"Phone", P::None},
  };
  // Against current fields City and Age and the list built above: reserved names are refused in
  // any case ("checked", "GROUP_NO"); "city" clashes with City; "nAmE" clashes with the added
  // "Name"; only "Phone" passes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckNewFieldName(QString::fromUtf8(c.name), {"City", "Age"}, list), c.problem);
  }
  EXPECT_EQ(FieldNameProblemText(P::Reserved), "此为系统保留的字段名. 请更改名称.");
  EXPECT_EQ(FieldNameProblemText(P::InCurrentFields), "在'当前字段'列表中存在同名文件. 请更改名称.");
  EXPECT_EQ(FieldNameProblemText(P::AlreadyAdded), "同名字段已添加. 请更改名称.");
}

// Three members in one group, the third with only a Name, so its City and Age stay null. The
// cursor is handed to the fixture's host, so the data module can reopen the member table after a
// structure change.
class StructureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = f.Path("s.sqlite");
    test::MakeDataFile(path, "[Name] VARCHAR(10), [City] VARCHAR(20), [Age] LONG");
    ASSERT_TRUE(f.dm.ConnectDataFile(f.dm.connData1, path));
    g = test::AddGroup(c(), "G");
    test::AddMember(c(), g, {{"Name", "kim"}, {"City", "Seoul"}, {"Age", 40}});
    test::AddMember(c(), g, {{"Name", "lee"}, {"City", "12"}, {"Age", 7}});
    test::AddMember(c(), g, {{"Name", "park"}});
    OpenMemberTable(members, 3, 0, QString());
    f.host.memberTable = &members;
  }
  DataConnection& c() { return f.dm.connData1; }
  DataModuleFixture f;
  QString path;
  qint64 g = 0;
  // Declared after f on purpose, because its initializer takes the address of f's connection;
  // members are built in declaration order.
  DataCursor members{&f.dm.connData1};
};

// Dropping every user column must still leave the three fixed columns, all three rows and the
// group. The backup copy made before the change must still hold the old columns and rows.
TEST_F(StructureTest, DroppingEveryColumnKeepsTheFixedOnesAndTheGroups) {
  TdzFieldList drop;
  for (const char* name : {"Name", "City", "Age"}) drop.Add({name});
  ASSERT_TRUE(f.dm.ModifyMemberTable({}, drop));
  EXPECT_EQ(ColumnNames(c(), kMemberTable), QStringList({"Checked", "Member_No", "Group_No"}));
  EXPECT_EQ(c().CountRows(kMemberTable), 3);
  EXPECT_EQ(c().CountRows(kGroupTable), 1);
  // The file as it was before is kept beside it.
  const QStringList copies = BackupCopies(path);
  ASSERT_EQ(copies.size(), 1);
  DataConnection backup("backup");
  backup.Open(copies.first(), true);
  EXPECT_EQ(ColumnNames(backup, kMemberTable).mid(3), QStringList({"Name", "City", "Age"}));
  EXPECT_EQ(backup.CountRows(kMemberTable), 3);
}

// Two backups more than the limit leave exactly kKeptBackups copies, so older ones must be
// removed. Each copy sits in the data file's own folder.
TEST_F(StructureTest, BackupsKeepTheLastFew) {
  for (int i = 0; i < kKeptBackups + 2; ++i) BackupDataFile(c());
  const QStringList copies = BackupCopies(path);
  EXPECT_EQ(copies.size(), kKeptBackups);
  for (const QString& copy : copies) EXPECT_EQ(QFileInfo(copy).dir(), QFileInfo(path).dir());
}

// "city" names the column City regardless of case. The rename makes one backup and asks the host
// to reopen the table once.
TEST_F(StructureTest, RenamingKeepsEveryValue) {
  const QStringList before = Members(c());
  f.dm.RenameMemberColumn("city", "도시");
  EXPECT_EQ(ColumnNames(c(), kMemberTable).mid(3), QStringList({"Name", "도시", "Age"}));
  EXPECT_EQ(Members(c()), before);
  EXPECT_EQ(BackupCopies(path).size(), 1);
  EXPECT_EQ(f.host.reopened.size(), 1);

  // Refused before anything changes (no further backup).
  for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Name", "age"}, {"Name", "checked"}, {"Name", "a.b"}, {"Group_No", "Team"}, {"Nope", "X"}}) {
    SCOPED_TRACE(std::string(from) + " -> " + to);
    // Each pair is refused for its own reason: Age already exists, Checked is reserved, "a.b" is
    // not a valid name, Group_No is a fixed column, and Nope is no column. The backup count
    // staying at 1 shows the refusal comes before any backup.
    EXPECT_THROW(f.dm.RenameMemberColumn(from, to), DataError);
  }
  EXPECT_EQ(BackupCopies(path).size(), 1);
  EXPECT_EQ(ColumnNames(c(), kMemberTable).mid(3), QStringList({"Name", "도시", "Age"}));
}

// Converting Age to text of size 5 turns 40 into "40". Park's null stays empty, and the column
// keeps position 5.
TEST_F(StructureTest, ChangingATypeConvertsEveryValueOrNothing) {
  // A number column becomes text: the values stay, the order of columns too.
  f.dm.ChangeMemberColumnType("Age", "VARCHAR", 5);
  EXPECT_EQ(ColumnNames(c(), kMemberTable), QStringList({"Checked", "Member_No", "Group_No", "Name", "City", "Age"}));
  EXPECT_EQ(Members(c()), QStringList({"1|1|kim|Seoul|40", "2|1|lee|12|7", "3|1|park||"}));
  EXPECT_EQ(c().Columns(kMemberTable).at(5).type, StoredType::Text);
  EXPECT_EQ(c().Columns(kMemberTable).at(5).size, 5);
  // Members still belong to existing groups, and new ones get new numbers.
  EXPECT_THROW(test::AddMember(c(), 999, {{"Name", "x"}}), DataError);
  // Numbering continues after the three existing members.
  EXPECT_EQ(test::AddMember(c(), g, {{"Name", "choi"}}), 4);
  EXPECT_EQ(f.host.reopened, QStringList({QStringLiteral("group %1").arg(g)}));  // the main window reopens it
}

TEST_F(StructureTest, ATypeChangeThatWouldLoseAValueChangesNothing) {
  // Snapshot of the whole file: the failed conversions below must leave it unchanged, with no
  // partial rebuild written into it.
  const QByteArray before = Bytes(path);
  try {
    f.dm.ChangeMemberColumnType("City", "LONG", 0);  // "Seoul" is no number
    ADD_FAILURE() << "converted a text that is no number";
  } catch (const DataError& e) {
    // The first value that cannot be converted is Seoul of member 1, and the message names that
    // member.
    EXPECT_TRUE(e.Message().startsWith("Member 1:")) << e.Message().toStdString();
  }
  EXPECT_EQ(ColumnNames(c(), kMemberTable).mid(3), QStringList({"Name", "City", "Age"}));
  EXPECT_EQ(c().Columns(kMemberTable).at(4).type, StoredType::Text);
  EXPECT_EQ(Members(c()).size(), 3);
  // "park" has four characters and does not fit in three.
  EXPECT_THROW(f.dm.ChangeMemberColumnType("Name", "VARCHAR", 3), DataError);  // "park" is longer
  EXPECT_THROW(f.dm.ChangeMemberColumnType("Checked", "LONG", 0), DataError);
  EXPECT_EQ(Bytes(path), before);
}

// 10000 members with N from 0 to 9999 are inserted in one transaction. Deleting N >= 1000 leaves
// members 0 to 999, so most pages of the file are free space that compaction must give back.
TEST(CompactionTest, AFileWithManyDeletedRowsGetsSmallerWithTheSameRows) {
  QTemporaryDir dir;
  const QString path = dir.filePath("big.sqlite");
  test::MakeDataFile(path, "[Name] VARCHAR(40), [N] LONG");
  QStringList kept;
  {
    DataConnection c("big");
    c.Open(path);
    const qint64 g = test::AddGroup(c, "G");
    c.Transaction([&] {
      for (int i = 0; i < 10000; ++i)
        test::AddMember(c, g, {{"Name", QStringLiteral("member number %1").arg(i)}, {"N", i}});
    });
    c.DeleteRows(kMemberTable, {FilterTerm{"N", FilterTerm::Op::GreaterEqual, 1000}});
    kept = Members(c);
  }
  ASSERT_EQ(kept.size(), 1000);
  const qint64 before = QFileInfo(path).size();
  std::vector<CompactPhase> phases;
  // The callback gets each phase as it begins; its int argument is ignored here.
  const CompactOutcome o = CompactDataFile(path, [&](CompactPhase p, int) { phases.push_back(p); });
  EXPECT_EQ(o.sizeBefore, before);
  EXPECT_LT(o.sizeAfter, before / 2);
  EXPECT_EQ(QFileInfo(path).size(), o.sizeAfter);
  EXPECT_EQ(phases, std::vector<CompactPhase>({CompactPhase::CheckingFile, CompactPhase::Compacting,
                                                CompactPhase::CheckingCopy, CompactPhase::Replacing,
                                                CompactPhase::Done}));
  DataConnection c("after");
  c.Open(path, true);
  EXPECT_EQ(Members(c), kept);
  EXPECT_EQ(c.FileMarks(), qMakePair(kDataFileApplicationId, kDataFileVersion));
  // Hidden files are listed too, so no temporary copy or journal may remain next to the file.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"big.sqlite"}));  // nothing left over

  const DataFileCheck check = CheckDataFile(path);
  EXPECT_TRUE(check.Sound());
  EXPECT_EQ(check.rowCounts, (QList<QPair<QString, qint64>>{{"TB_GROUP", 1}, {"TB_MEMBER", 1000}}));
}

// Every case must throw DataError, leave the file's bytes as they were, and leave no "*compact*"
// file in its folder.
TEST(CompactionTest, FailuresLeaveTheFileByteForByte) {
  QTemporaryDir dir;
  const QString good = dir.filePath("good.sqlite");
  test::MakeDataFile(good, "[Name] VARCHAR(40)");
  const QString text = dir.filePath("text.sqlite");
  QFile t(text);
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write("name,city\nkim,Seoul\n");
  t.close();
  const QString mdb = dir.filePath("old.mdb");
  ASSERT_TRUE(QFile::copy(test::SharedFixture("mdb/DateTestDatabase.mdb"), mdb));

  struct Case {
    const char* what;
    QString path;
    std::function<void()> before, after;
  };
  QSqlDatabase other;
  const QString locker = QStringLiteral("locker");
  std::vector<Case> cases = {
      {"not a database", text, {}, {}},
      {"an Access file", mdb, {}, {}},
      {"held by another connection", good,
       [&] {
         other = QSqlDatabase::addDatabase("QSQLITE", locker);
         other.setDatabaseName(good);
         ASSERT_TRUE(other.open());
         QSqlQuery q(other);
         // An exclusive transaction on a separate connection holds the file's lock until the after
         // hook rolls it back.
         ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
       },
       [&] {
         QSqlQuery q(other);
         q.exec("ROLLBACK");
         other.close();
         // The handle is dropped before removeDatabase, because Qt expects no QSqlDatabase object
         // to refer to a connection that is being removed.
         other = QSqlDatabase();
         QSqlDatabase::removeDatabase(locker);
       }},
  };
  // The superuser can write into any folder, so this case is added only for an ordinary user.
  if (geteuid() != 0) {
    // (The superuser writes into any folder, so this case needs an ordinary user.)
    const QString ro = dir.filePath("ro");
    QDir().mkpath(ro);
    test::MakeDataFile(ro + "/f.sqlite", "[Name] VARCHAR(40)");
    // The folder keeps read and search rights, so the file can still be read for the snapshot, but
    // nothing new can be created beside it. The after hook gives write rights back so the
    // temporary folder can be removed.
    cases.push_back({"unwritable folder", ro + "/f.sqlite",
                     [ro] { QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner); },
                     [ro] { QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }});
  }
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray bytes = Bytes(c.path);
    if (c.before) c.before();
    EXPECT_THROW(CompactDataFile(c.path), DataError);
    if (c.after) c.after();
    EXPECT_EQ(Bytes(c.path), bytes);
    EXPECT_EQ(QDir(QFileInfo(c.path).absolutePath()).entryList({"*compact*"}, QDir::Files | QDir::Hidden),
              QStringList());
  }
  // Checking refuses an Access file just as compacting does.
  EXPECT_THROW(CheckDataFile(mdb), DataError);
}

// The open data file lets go of the file while it is compacted and is open
// again afterwards, with the member table.
TEST(CompactionTest, TheOpenDataFileIsOpenAgainAfterwards) {
  // Compacting through the data module must reconnect its own connection to the same absolute
  // path, with the rows intact, and ask the host to reopen the member table once.
  DataModuleFixture f;
  const QString path = f.Path("open.sqlite");
  test::MakeDataFile(path, "[Name] VARCHAR(40)");
  ASSERT_TRUE(f.dm.ConnectDataFile(f.dm.connData1, path));
  const qint64 g = test::AddGroup(f.dm.connData1, "G");
  test::AddMember(f.dm.connData1, g, {{"Name", "kim"}});
  f.dm.CompactDataFile(path);
  EXPECT_TRUE(f.dm.connData1.Connected());
  EXPECT_EQ(f.dm.connData1.FilePath(), QFileInfo(path).absoluteFilePath());
  EXPECT_EQ(f.dm.connData1.CountRows(kMemberTable), 1);
  EXPECT_EQ(f.host.reopened.size(), 1);
}

}  // namespace
}  // namespace ornis
