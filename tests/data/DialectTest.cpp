// The dialect layer: type words, affinities, sizes, the table statements of
// the data files, and names that try to be SQL.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "DataTestSupport.h"
#include "data/DataError.h"
#include "data/CsvRecordFile.h"
#include "data/DataFiles.h"
#include "data/FieldInfo.h"
#include "data/JetStatement.h"
#include "data/Values.h"

namespace ornis {
namespace {

class DialectTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    path = NewSource(QStringLiteral("t"));
    CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, nullptr);
    conn.Open(path);
  }
  QString path;
  DataConnection conn{QStringLiteral("test")};
};

// Every type word (and the synonyms tables are written with) comes back as
// the type word the column-definition builders write for it.
TEST_P(DialectTest, EveryTypeWordRoundTrips) {
  struct Case {
    const char* declared;
    StoredType stored;
    int size;
    const char* typeWord;
  } const cases[] = {
      {"VARCHAR(30)", StoredType::Text, 30, "VARCHAR(30)"},
      {"VARCHAR", StoredType::Text, 255, "VARCHAR(255)"},
      {"TEXT(12)", StoredType::Text, 12, "VARCHAR(12)"},
      {"CHAR(4)", StoredType::Text, 4, "VARCHAR(4)"},
      {"TEXT", StoredType::Memo, 0, "MEMO"},
      {"LONG", StoredType::Integer, 0, "LONG"},
      {"INTEGER", StoredType::Integer, 0, "LONG"},
      {"SMALLINT", StoredType::Integer, 0, "LONG"},
      {"DOUBLE", StoredType::Float, 0, "DOUBLE"},
      {"FLOAT", StoredType::Float, 0, "DOUBLE"},
      {"CURRENCY", StoredType::Currency, 0, "CURRENCY"},
      {"MONEY", StoredType::Currency, 0, "CURRENCY"},
      {"DATETIME", StoredType::DateTime, 0, "DATETIME"},
      {"DATE", StoredType::DateTime, 0, "DATETIME"},
      {"MEMO", StoredType::Memo, 0, "MEMO"},
      {"LONGTEXT", StoredType::Memo, 0, "MEMO"},
      {"LOGICAL", StoredType::Boolean, 0, "LOGICAL"},
      {"BIT", StoredType::Boolean, 0, "LOGICAL"},
      {"BINARY(16)", StoredType::Bytes, 16, "LONG"},  // fixed-length bytes map to LONG
      {"OLEOBJECT", StoredType::Blob, 0, ""},
  };
  int n = 0;
  for (Case c : cases) {
    // The server keeps bytes of any length: fixed-length bytes come back as a blob.
    if (GetParam() == test::Engine::Postgres && c.stored == StoredType::Bytes) c = {c.declared, StoredType::Blob, 0, ""};
    const QString table = QStringLiteral("T%1").arg(n++);
    conn.ExecuteSql(QStringLiteral("CREATE TABLE %1 (Id AUTOINCREMENT PRIMARY KEY, [Value] %2)")
                        .arg(table, QLatin1String(c.declared)));
    const QList<ColumnInfo> cols = conn.Columns(table);
    ASSERT_EQ(cols.size(), 2) << c.declared;
    EXPECT_EQ(cols[0].type, StoredType::AutoInc) << c.declared;
    EXPECT_EQ(TypeWordForStoredType(cols[0].type, cols[0].size), "LONG");
    EXPECT_EQ(cols[1].type, c.stored) << c.declared << " gave " << StoredTypeName(cols[1].type);
    EXPECT_EQ(cols[1].size, c.size) << c.declared;
    EXPECT_EQ(TypeWordForStoredType(cols[1].type, cols[1].size), QLatin1String(c.typeWord)) << c.declared;
  }
}

// Texts keep their text where the type means text, numbers become numbers,
// Yes/No columns are never null, and a text longer than its column is refused.
TEST_P(DialectTest, ValuesKeepTheAffinityOfTheirType) {
  conn.ExecuteSql(QStringLiteral(
      "CREATE TABLE T (Id AUTOINCREMENT PRIMARY KEY, Memo MEMO, Code VARCHAR(5), Num LONG, Price CURRENCY, "
      "Flag LOGICAL, Born DATETIME)"));
  const qint64 id = conn.InsertRow(QStringLiteral("T"), {{"Memo", "010"}, {"Code", "007"}, {"Num", "42"},
                                                         {"Price", "12.5"}, {"Born", QDate(1999, 2, 3)}});
  DataCursor c(&conn);
  c.SetTableName(QStringLiteral("T"));
  c.Open();
  ASSERT_EQ(c.RecordCount(), 1);
  EXPECT_EQ(c.FieldByName("Id").Value().toLongLong(), id);
  EXPECT_EQ(c.FieldByName("Memo").Value(), QVariant(QStringLiteral("010")));
  EXPECT_EQ(c.FieldByName("Code").Value(), QVariant(QStringLiteral("007")));
  EXPECT_EQ(c.FieldByName("Num").Value(), QVariant(qlonglong(42)));
  EXPECT_EQ(c.FieldByName("Price").DisplayText(), "12.50");
  EXPECT_EQ(c.FieldByName("Flag").Value(), QVariant(false));
  EXPECT_EQ(c.FieldByName("Born").DisplayText(), "1999-02-03");

  EXPECT_THROW(conn.InsertRow(QStringLiteral("T"), {{"Code", "123456"}}), DataError);
  EXPECT_THROW(conn.InsertRow(QStringLiteral("T"), {{"Num", "forty"}}), DataError);
  // The engine keeps the size too, for writers that bypass the checks.
  QSqlQuery raw(conn.Database());
  EXPECT_TRUE(raw.exec(QStringLiteral("INSERT INTO \"T\" (\"Code\") VALUES ('12345')"))) << raw.lastError().text().toStdString();
  EXPECT_FALSE(raw.exec(QStringLiteral("INSERT INTO \"T\" (\"Code\") VALUES ('123456')")));
  EXPECT_EQ(conn.CountRows(QStringLiteral("T")), 2);
}

TEST_P(DialectTest, MultiColumnAlterRunsAsOneTransaction) {
  const QString source = NewSource(QStringLiteral("m"));
  test::MakeDataFile(source, QStringLiteral("[Name] VARCHAR(20)"));
  DataConnection m(QStringLiteral("m"));
  m.Open(source);
  m.ExecuteSql(QStringLiteral("ALTER TABLE TB_MEMBER ADD [A] LONG, [B] MEMO"));
  QStringList names;
  for (const ColumnInfo& c : m.Columns(kMemberTable)) names << c.name;
  EXPECT_EQ(names, QStringList({"Checked", "Member_No", "Group_No", "Name", "A", "B"}));
  // The second column already exists: neither is added.
  EXPECT_THROW(m.ExecuteSql(QStringLiteral("ALTER TABLE TB_MEMBER ADD [C] LONG, [a] LONG")), DataError);
  EXPECT_EQ(m.Columns(kMemberTable).size(), 6);
  m.ExecuteSql(QStringLiteral("ALTER TABLE TB_MEMBER DROP [A], [B]"));
  EXPECT_EQ(m.Columns(kMemberTable).size(), 4);
}

TEST(JetStatementTest, RefusesWhatIsNotATableStatement) {
  const char* const bad[] = {
      "DELETE FROM TB_MEMBER",
      "CREATE TABLE T (A LONG); DROP TABLE TB_GROUP",
      "CREATE TABLE T (A SOMETYPE)",
      "CREATE TABLE T ([A.B] LONG)",
      "CREATE TABLE T ([A] LONG,)",
      "ALTER TABLE T ADD [x] LONG DEFAULT (SELECT 1)",
      "CREATE TABLE T (A VARCHAR(0))",
  };
  for (const char* s : bad) EXPECT_THROW(ParseJetStatement(QString::fromUtf8(s)), DataError) << s;
  const JetCommand c = ParseJetStatement(kCreateGroupTable);
  ASSERT_EQ(c.columns.size(), 2);
  EXPECT_EQ(c.columns[0].typeWord, "AUTOINCREMENT");
  EXPECT_EQ(c.columns[1].size, 30);
}

// A name that tries to end the statement is only ever a name: as a column,
// as a sort order and as a filter, every table stays as it was.
TEST(InjectionTest, HostileNamesLeaveEveryTableIntact) {
  test::DataModuleFixture f;
  const QString evil = QStringLiteral("x\"; DROP TABLE TB_GROUP; --");
  TdzFieldList fields;
  fields.Add({QStringLiteral("Name"), QStringLiteral("VARCHAR"), 20});
  fields.Add({evil, QStringLiteral("VARCHAR"), 20});
  ASSERT_TRUE(f.dm.NewDataFile(f.Path("evil.sqlite"), fields)) << f.dm.LastError();
  DataConnection& c = f.dm.connData1;
  const qint64 g = test::AddGroup(c, QStringLiteral("G"));
  test::AddMember(c, g, {{"Name", "b"}, {evil, "2"}});
  test::AddMember(c, g, {{"Name", "a"}, {evil, "1"}});

  DataCursor cur(&c);
  cur.SetTableName(kMemberTable);
  cur.SetIndexFieldNames(QLatin1Char('[') + evil + QLatin1Char(']'));
  cur.Open();
  EXPECT_EQ(cur.FieldByName(QStringLiteral("Name")).Value(), QVariant("a"));  // sorted by the real column
  EXPECT_EQ(cur.IndexFieldNames(), QLatin1Char('[') + evil + QLatin1Char(']'));

  for (const QString& order : {evil, QStringLiteral("Name; DROP TABLE TB_MEMBER"), QStringLiteral("[Nope]")}) {
    cur.SetIndexFieldNames(order);
    EXPECT_EQ(cur.IndexFieldNames(), "Group_No") << order;
    EXPECT_EQ(cur.RecordCount(), 2);
  }
  EXPECT_THROW(cur.SetFilter({FilterTerm::Equal(QStringLiteral("Group_No = 1 OR 1"), 1)}), DataError);
  EXPECT_THROW(c.UpdateRows(kMemberTable, {Assignment::Set(evil + QStringLiteral("x"), 1)}, {}), DataError);
  EXPECT_EQ(c.UpdateRows(kMemberTable, {Assignment::Set(evil, QStringLiteral("3"))},
                         {FilterTerm::Contains(QStringLiteral("Name"), QStringLiteral("'; DROP TABLE TB_MEMBER; --"), true)}),
            0);

  EXPECT_EQ(c.TableNames(), QStringList({"TB_GROUP", "TB_MEMBER"}));
  EXPECT_EQ(c.CountRows(kGroupTable), 1);
  EXPECT_EQ(c.CountRows(kMemberTable), 2);
}

// Names and paths from files are never read as message patterns: what
// they hold stays in the message as it is.
TEST(DialectMessagesTest, MessagesKeepNamesAndPathsAsTheyAre) {
  QTemporaryDir dir;
  ColumnInfo column;
  column.name = QStringLiteral("A%1");
  column.type = StoredType::Text;
  column.size = 2;
  try {
    CoerceValue(column, QStringLiteral("xyz"));
    ADD_FAILURE() << "a text longer than its column was accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.Message(), "The field 'A%1' holds at most 2 characters.");
  }

  const QString csv = dir.filePath(QStringLiteral("list%1.csv"));
  QFile f(csv);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("a,b\n1,2,3\n");
  f.close();
  try {
    CsvRecordFile file;
    file.Open(csv, CodePage(CodePageId::GBK));
    ADD_FAILURE() << "a record with more fields than the header was accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.Message(), csv + ", line 2: 3 fields, but the header names 2");
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, DialectTest, test::kEngines, test::EngineName);

}  // namespace
}  // namespace ornis
