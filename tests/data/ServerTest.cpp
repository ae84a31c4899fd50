// Address books on the database server: addresses, what a failed connection
// says (the previous source staying connected), passwords from the user's
// files, two programs editing the same records, and copies between a data
// file and a server schema.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

#include "DataTestSupport.h"
#include "PgTestCluster.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/server/DataCopy.h"
#include "data/server/ServerAddress.h"

namespace ornis {
namespace {

QString MessageOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const DataError& e) {
    return e.Message();
  }
  return QStringLiteral("(no error)");
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

TEST(ServerAddressTest, ReadsAddressesAndNamesWhatIsWrong) {
  struct Row {
    const char* text;
    const char* user;
    const char* host;
    int port;
    const char* database;
    const char* schema;
    const char* error;  // part of the message; nullptr: accepted
  } const rows[] = {
      {"postgresql://anna@db.office:5433/labels?schema=sales", "anna", "db.office", 5433, "labels", "sales", nullptr},
      {"postgresql://db.office/labels?schema=sales", "", "db.office", 5432, "labels", "sales", nullptr},
      {"postgresql://anna@%2Ftmp%2Fpg:6000/labels?schema=%EC%A3%BC%EC%86%8C", "anna", "/tmp/pg", 6000, "labels",
       "\xEC\xA3\xBC\xEC\x86\x8C", nullptr},  // a socket folder; a Korean schema name
      {"postgresql://anna@[::1]:5433/labels?schema=s", "anna", "::1", 5433, "labels", "s", nullptr},
      {"postgresql://anna:secret@db/labels?schema=s", "", "", 0, "", "", "never holds a password"},
      {"postgresql://anna@db/labels", "", "", 0, "", "", "names no schema"},
      {"postgresql://anna@db/?schema=s", "", "", 0, "", "", "names no database"},
      {"postgresql://anna@db", "", "", 0, "", "", "names no database"},
      {"postgresql://anna@db:0/labels?schema=s", "", "", 0, "", "", "port"},
      {"postgresql://anna@db:5x/labels?schema=s", "", "", 0, "", "", "port"},
      {"postgresql://anna@db/labels?schema=a.b", "", "", 0, "", "", "not a valid schema name"},
      {"postgresql://anna@db/labels?schema=s&sslmode=disable", "", "", 0, "", "", "unknown option 'sslmode'"},
      {"postgresql://anna@db/a/b?schema=s", "", "", 0, "", "", "holds a '/'"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const QString text = QString::fromUtf8(r.text);
    EXPECT_TRUE(IsServerAddress(text));
    if (r.error) {
      const QString message = MessageOf([&] { ParseServerAddress(text); });
      EXPECT_TRUE(message.startsWith(QStringLiteral("'%1' is not a valid server address: ").arg(text))) << message.toStdString();
      EXPECT_TRUE(message.contains(QLatin1String(r.error))) << message.toStdString();
      continue;
    }
    const ServerAddress a = ParseServerAddress(text);
    EXPECT_EQ(a.user, QString::fromUtf8(r.user));
    EXPECT_EQ(a.host, QString::fromUtf8(r.host));
    EXPECT_EQ(a.port, r.port);
    EXPECT_EQ(a.database, QString::fromUtf8(r.database));
    EXPECT_EQ(a.schema, QString::fromUtf8(r.schema));
    EXPECT_EQ(ParseServerAddress(a.Text()).Text(), a.Text());  // the written form reads back the same
  }
  EXPECT_FALSE(IsServerAddress(QStringLiteral("/home/anna/postgresql://x.sqlite")));
}

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ORNIS_REQUIRE_PG_CLUSTER(c);
    cluster = c;
  }
  QString NewBook(const QString& stem) {
    const QString address = cluster->Address(test::PgTestCluster::NewSchema(stem));
    test::MakeDataFile(address, QStringLiteral("[Name] VARCHAR(20), [City] VARCHAR(20)"));
    return address;
  }
  QTemporaryDir dir;
  test::PgTestCluster* cluster = nullptr;
};

// Each failure names what failed, and the source connected before stays
// connected and usable.
TEST_F(ServerTest, FailedConnectionsSayWhatFailedAndKeepThePreviousSource) {
  const QString file = dir.filePath(QStringLiteral("before.sqlite"));
  test::MakeDataFile(file, QStringLiteral("[Name] VARCHAR(20)"));
  DataConnection conn(QStringLiteral("c"));
  conn.Open(file);
  const QString socket = QString::fromUtf8(QUrl::toPercentEncoding(cluster->SocketFolder()));
  const QString port = QString::number(cluster->Port());
  const QString notABook = cluster->Address(test::PgTestCluster::NewSchema(QStringLiteral("plain")));
  {
    DataConnection maker(QStringLiteral("maker"));
    maker.CreateNew(notABook);  // an empty schema: no marks, no tables
  }
  ScopedEnv noPassword("PGPASSWORD", QByteArray());
  const struct {
    QString address;
    const char* expected;
  } rows[] = {
      {QStringLiteral("postgresql://ornis@%1:%2/postgres").arg(socket, port), "names no schema"},
      {QStringLiteral("postgresql://ornis@%1:1/postgres?schema=s").arg(socket), "cannot connect to the server"},
      {QStringLiteral("postgresql://ornis@%1:%2/nosuchdb?schema=s").arg(socket, port),
       "database \"nosuchdb\" does not exist"},
      {cluster->Address(QStringLiteral("nosuchschema")), "the schema 'nosuchschema' does not exist on the server"},
      {cluster->Address(QStringLiteral("s"), test::PgTestCluster::PasswordUser()), "no password supplied"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.address.toStdString());
    const QString message = MessageOf([&] { conn.Open(r.address); });
    EXPECT_TRUE(message.contains(QLatin1String(r.expected))) << message.toStdString();
    EXPECT_EQ(conn.FilePath(), QFileInfo(file).absoluteFilePath());
    EXPECT_FALSE(conn.OnServer());
    EXPECT_EQ(conn.TableNames(), QStringList({"TB_GROUP", "TB_MEMBER"}));
  }
  {
    ScopedEnv wrong("PGPASSWORD", "wrong");
    const QString message = MessageOf([&] { conn.Open(cluster->Address(QStringLiteral("s"), test::PgTestCluster::PasswordUser())); });
    EXPECT_TRUE(message.contains(QLatin1String("password authentication failed"))) << message.toStdString();
    EXPECT_EQ(conn.FilePath(), QFileInfo(file).absoluteFilePath());
  }
  // A schema that holds no address book opens as a database, but has none
  // of the member tables and no marks of the program.
  conn.Open(notABook);
  EXPECT_TRUE(conn.OnServer());
  EXPECT_TRUE(conn.TableNames().isEmpty());
  EXPECT_EQ(conn.FileMarks(), qMakePair(qint32(0), 0));
}

// The password comes from the environment or the user's ~/.pgpass, never
// from the address, and the address the connection shows holds none.
TEST_F(ServerTest, PasswordsComeFromTheEnvironmentOrPgpass) {
  const QString book = NewBook(QStringLiteral("pw"));
  const QString schema = ParseServerAddress(book).schema;
  const QString address = cluster->Address(schema, test::PgTestCluster::PasswordUser());
  DataConnection conn(QStringLiteral("pw"));
  {
    ScopedEnv env("PGPASSWORD", test::PgTestCluster::Password().toUtf8());
    conn.Open(address);
    EXPECT_EQ(conn.FileMarks(), qMakePair(kDataFileApplicationId, kDataFileVersion));
    EXPECT_FALSE(conn.FilePath().contains(test::PgTestCluster::Password()));
    conn.Close();
  }
  ScopedEnv none("PGPASSWORD", QByteArray());
  QTemporaryDir home;
  const QString pgpass = home.filePath(QStringLiteral(".pgpass"));
  QFile f(pgpass);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QStringLiteral("*:%1:postgres:%2:%3\n").arg(cluster->Port()).arg(test::PgTestCluster::PasswordUser(),
                                                                             test::PgTestCluster::Password()).toUtf8());
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  ScopedEnv passfile("PGPASSFILE", pgpass.toLocal8Bit());
  conn.Open(address);
  EXPECT_EQ(conn.TableNames(), QStringList({"TB_GROUP", "TB_MEMBER"}));
}

// The data module's new and open commands take a server address; a schema
// without an address book is refused by name and the open one stays.
TEST_F(ServerTest, DataModuleMakesAndOpensServerBooks) {
  test::DataModuleFixture f;
  const QString file = f.Path(QStringLiteral("first.sqlite"));
  test::MakeDataFile(file, QStringLiteral("[Name] VARCHAR(20)"));
  f.dm.OpenAddressBook(file);
  ASSERT_EQ(f.dm.connData1.FilePath(), QFileInfo(file).absoluteFilePath());

  const QString empty = cluster->Address(test::PgTestCluster::NewSchema(QStringLiteral("empty")));
  {
    DataConnection maker(QStringLiteral("maker"));
    maker.CreateNew(empty);
  }
  EXPECT_EQ(MessageOf([&] { f.dm.OpenAddressBook(empty); }),
            QStringLiteral("'%1' holds no address book or data file (no tables TB_GROUP and TB_MEMBER).").arg(empty));
  EXPECT_EQ(f.dm.connData1.FilePath(), QFileInfo(file).absoluteFilePath());
  EXPECT_EQ(f.host.activeFile, QFileInfo(file).absoluteFilePath());

  const QString fresh = cluster->Address(test::PgTestCluster::NewSchema(QStringLiteral("fresh")));
  f.dm.NewAddressBook(fresh);
  EXPECT_TRUE(f.dm.connData1.OnServer());
  EXPECT_EQ(f.host.activeFile, fresh);
  EXPECT_EQ(f.host.activeKind, kDataKindAddress);
  EXPECT_EQ(f.dm.connData1.TableNames(), QStringList({"TB_GROUP", "TB_MEMBER"}));
  EXPECT_GT(f.dm.connData1.Columns(kMemberTable).size(), 10);
  EXPECT_TRUE(f.prompts.messages.empty());

  f.dm.OpenAddressBook(file);
  f.dm.OpenAddressBook(fresh);
  EXPECT_EQ(f.dm.connData1.FilePath(), fresh);
}

// Two programs on one address book: each sees the other's committed changes
// on refresh, and an edit of a record the other changed or deleted since it
// was read is refused with a message naming the record; nothing is lost.
class ConcurrencyTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    source = NewSource(QStringLiteral("shared"));
    test::MakeDataFile(source, QStringLiteral("[Name] VARCHAR(20), [City] VARCHAR(20)"));
    a.Open(source);
    b.Open(source);
    group = test::AddGroup(a, QStringLiteral("G"));
    first = test::AddMember(a, group, {{"Name", "Kim"}, {"City", "Seoul"}});
    second = test::AddMember(a, group, {{"Name", "Lee"}, {"City", "Busan"}});
    for (DataCursor* c : {&ca, &cb}) {
      c->SetTableName(kMemberTable);
      c->SetIndexFieldNames(QStringLiteral("Member_No"));
      c->Open();
    }
  }
  QString source;
  DataConnection a{QStringLiteral("a")}, b{QStringLiteral("b")};
  DataCursor ca{&a}, cb{&b};
  qint64 group = 0, first = 0, second = 0;
};

TEST_P(ConcurrencyTest, EditsOfRecordsChangedOrDeletedSinceTheyWereReadAreRefused) {
  ASSERT_EQ(cb.FieldByName("City").AsString(), "Seoul");  // b has read the first record
  ca.Edit();
  ca.FieldByName("City").SetValue(QStringLiteral("Incheon"));
  ca.Post();

  cb.Edit();
  cb.FieldByName("City").SetValue(QStringLiteral("Daegu"));
  const QString changed = MessageOf([&] { cb.Post(); });
  EXPECT_EQ(changed, QStringLiteral("The record Member_No %1 of 'TB_MEMBER' cannot be edited: another user has changed "
                                    "it since it was read. Refresh to see the change, then try again.")
                         .arg(first));
  EXPECT_EQ(cb.GetState(), DataCursor::State::Edit);  // b's typing is still there
  EXPECT_EQ(cb.FieldByName("City").AsString(), "Daegu");
  EXPECT_EQ(a.CountRows(kMemberTable, {FilterTerm::Equal("City", "Incheon")}), 1);  // a's change stands

  cb.Cancel();
  cb.Refresh();
  EXPECT_EQ(cb.FieldByName("City").AsString(), "Incheon");
  cb.Edit();
  cb.FieldByName("City").SetValue(QStringLiteral("Daegu"));
  cb.Post();  // read after the change: accepted
  ca.Refresh();
  EXPECT_EQ(ca.FieldByName("City").AsString(), "Daegu");

  // A deletes the second record, which b has read; b's edit is refused,
  // b's deletion just lets it go.
  cb.Next();
  ASSERT_EQ(cb.FieldByName("Name").AsString(), "Lee");
  ca.Last();
  ca.Delete();
  cb.Edit();
  cb.FieldByName("City").SetValue(QStringLiteral("Ulsan"));
  EXPECT_EQ(MessageOf([&] { cb.Post(); }),
            QStringLiteral("The record Member_No %1 of 'TB_MEMBER' cannot be edited: it has been deleted by another user.")
                .arg(second));
  cb.Cancel();
  cb.Delete();
  EXPECT_EQ(b.CountRows(kMemberTable), 1);

  // A deletion of a record someone else changed since it was read is refused too.
  cb.First();
  ASSERT_EQ(cb.FieldByName("Name").AsString(), "Kim");  // read by b
  ca.First();
  ca.Edit();
  ca.FieldByName("Name").SetValue(QStringLiteral("Park"));
  ca.Post();
  EXPECT_TRUE(MessageOf([&] { cb.Delete(); }).contains(QLatin1String("cannot be deleted: another user has changed it")));
  EXPECT_EQ(a.CountRows(kMemberTable, {FilterTerm::Equal("Name", "Park")}), 1);

  // Another program's new member shows on refresh.
  test::AddMember(a, group, {{"Name", "Choi"}});
  cb.Refresh();
  EXPECT_EQ(cb.RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, ConcurrencyTest, test::kEngines, test::EngineName);

// A data file copied to a server schema and back keeps every group, member,
// key and typed value; new members get numbers after the copied ones.
TEST_F(ServerTest, CopiesGoFromFileToServerAndBack) {
  const QString file = dir.filePath(QStringLiteral("book.sqlite"));
  test::MakeDataFile(file, QStringLiteral("[Name] VARCHAR(20), [Born] DATETIME, [Paid] CURRENCY, [Note] MEMO"));
  {
    DataConnection c(QStringLiteral("fill"));
    c.Open(file);
    const qint64 g1 = test::AddGroup(c, QStringLiteral("친구"));
    const qint64 g2 = test::AddGroup(c, QStringLiteral("同事"));
    test::AddMember(c, g2, {{"Name", "김"}, {"Born", QDate(1990, 5, 6)}, {"Paid", 12.5}, {"Note", "010"}});
    test::AddMember(c, g1, {{"Name", "O'Brien"}, {"Note", QString()}});
    test::AddMember(c, g2, {{"Name", "x"}});
    c.DeleteRows(kMemberTable, {FilterTerm::Equal("Name", "x")});  // a gap in the numbers
  }
  const QString address = cluster->Address(test::PgTestCluster::NewSchema(QStringLiteral("copy")));
  EXPECT_TRUE(IsProgramDataSource(file));
  const DataCopyResult there = CopyDataFile(file, address);
  EXPECT_EQ(there.groups, 2);
  EXPECT_EQ(there.members, 2);
  EXPECT_TRUE(IsProgramDataSource(address));
  const QString back = dir.filePath(QStringLiteral("back.sqlite"));
  CopyDataFile(address, back);

  auto dump = [](const QString& source) {
    DataConnection c(QStringLiteral("dump"));
    c.Open(source, true);
    QStringList rows;
    for (const QString& table : {kGroupTable, kMemberTable}) {
      DataCursor cur(&c);
      cur.SetTableName(table);
      cur.SetIndexFieldNames(table == kGroupTable ? QStringLiteral("Group_No") : QStringLiteral("Member_No"));
      cur.Open();
      for (cur.First(); !cur.Eof(); cur.Next()) {
        QStringList values;
        for (int i = 0; i < cur.FieldCount(); ++i)
          values << cur.Field(i).Name() + QLatin1Char('=') + cur.Field(i).DisplayText();
        rows << values.join(QLatin1Char(','));
      }
    }
    return rows;
  };
  const QStringList original = dump(file);
  ASSERT_EQ(original.size(), 4);
  EXPECT_EQ(dump(address), original);
  EXPECT_EQ(dump(back), original);

  DataConnection server(QStringLiteral("server"));
  server.Open(address);
  EXPECT_EQ(server.FileMarks(), qMakePair(kDataFileApplicationId, kDataFileVersion));
  // Numbers of deleted members are not given again, in either copy.
  EXPECT_EQ(test::AddMember(server, 1, {{"Name", "new"}}), 4);
  {
    DataConnection copy(QStringLiteral("back"));
    copy.Open(back);
    EXPECT_EQ(test::AddMember(copy, 1, {{"Name", "new"}}), 4);
    EXPECT_EQ(test::AddGroup(copy, QStringLiteral("G3")), 3);
  }
  // A copy never lands on a schema that already holds tables.
  const QString again = MessageOf([&] { CopyDataFile(file, address); });
  EXPECT_TRUE(again.contains(QLatin1String("already exists"))) << again.toStdString();
  EXPECT_EQ(server.CountRows(kMemberTable), 3);

  // A copy that fails half-way leaves no schema behind.
  const QString failed = cluster->Address(test::PgTestCluster::NewSchema(QStringLiteral("failed")));
  EXPECT_THROW(CreateDataFileAtomically(failed, kDataFileApplicationId, kDataFileVersion,
                                        [](DataConnection& c) {
                                          c.ExecuteSql(kCreateGroupTable);
                                          throw DataError(QStringLiteral("stopped"));
                                        }),
               DataError);
  DataConnection probe(QStringLiteral("probe"));
  EXPECT_TRUE(MessageOf([&] { probe.Open(failed); }).contains(QLatin1String("does not exist on the server")));
}

}  // namespace
}  // namespace ornis
