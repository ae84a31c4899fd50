// What a file is taken for, and Access files read through the Access reader.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "DataTestSupport.h"
#include "core/CodePage.h"
#include "data/DataError.h"
#include "data/DataSource.h"
#include "data/FieldInfo.h"
#include "data/MdbFile.h"
#include "support/TestSupport.h"

namespace ornis {
namespace {

TEST(DataSourceTest, KindAndSourceByExtension) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    DataFileKind kind;
    const char* extension;
    bool folder;
    const char* table;
  } const cases[] = {
      {"page.html", DataFileKind::Html, "htm", true, "page"},
      {"PAGE.HTML", DataFileKind::Html, "htm", true, "PAGE"},
      {"list.v2.csv", DataFileKind::Csv, "csv", true, "list#csv"},
      {"t.dbf", DataFileKind::DBase, "dbf", true, "t"},
      {"t.db", DataFileKind::Paradox, "db", true, "t"},
      {"book.xls", DataFileKind::Excel, "xls", false, ""},
      {"book.xlsx", DataFileKind::Excel, "xls", false, ""},
      {"old.mdb", DataFileKind::Access, "mdb", false, ""},
      {"mine.sqlite", DataFileKind::Sqlite, "sqlite", false, ""},
      {"notes.txt", DataFileKind::None, "txt", false, ""},
      {"noextension", DataFileKind::None, "", false, ""},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath(QString::fromUtf8(c.name));
    const DataSourceSpec s = DataSourceFor(path);
    EXPECT_EQ(s.kind, c.kind) << c.name;
    EXPECT_EQ(s.extension, QLatin1String(c.extension)) << c.name;
    EXPECT_EQ(s.folderSource, c.folder) << c.name;
    EXPECT_EQ(s.tableName, QString::fromUtf8(c.table)) << c.name;
    if (c.kind != DataFileKind::None)
      EXPECT_EQ(s.source, c.folder ? QDir(dir.path()).absolutePath() + "/" : QDir(dir.path()).absoluteFilePath(c.name));
  }
  // The first bytes win over the name: an Access file called .csv is an Access file.
  const QString disguised = dir.filePath("nwind.csv");
  ASSERT_TRUE(QFile::copy(test::SharedFixture("mdb/nwind.mdb"), disguised));
  EXPECT_EQ(DataSourceFor(disguised).kind, DataFileKind::Access);
  // A kind without a reader cannot be connected; the message names it.
  QFile csv(dir.filePath("x.csv"));
  ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
  csv.write("a,b\n");
  csv.close();
  DataConnection c(QStringLiteral("c"));
  try {
    c.Open(dir.filePath("x.csv"));
    ADD_FAILURE() << "connected a kind without reader";
  } catch (const DataError& e) {
    EXPECT_TRUE(e.Message().contains("csv")) << e.Message();
  }
  EXPECT_FALSE(c.Connected());
}

TEST(MdbTest, ReadsTablesColumnsAndRowsOfAJet3File) {
  MdbFile mdb(test::SharedFixture("mdb/nwind.mdb"));
  EXPECT_TRUE(mdb.IsJet3());
  const QStringList tables = mdb.TableNames();
  for (const char* t : {"Customers", "Orders", "Order Details", "Products", "Suppliers", "Shippers", "Categories",
                        "Employees", "Umsätze"})
    EXPECT_TRUE(tables.contains(QString::fromUtf8(t))) << t << " in " << tables.join(", ").toStdString();
  for (const QString& t : tables) EXPECT_FALSE(t.startsWith("MSys")) << t;

  QStringList described;
  for (const ColumnInfo& c : mdb.Columns("Customers")) described << c.name + " " + TypeWordForStoredType(c.type, c.size);
  EXPECT_EQ(described.mid(0, 3), QStringList({"CustomerID VARCHAR(5)", "CompanyName VARCHAR(40)", "ContactName VARCHAR(30)"}));
  int rows = 0;
  QString first;
  mdb.ReadRows("Customers", [&](const QVariantList& row) {
    if (rows++ == 0) first = row.value(0).toString() + "|" + row.value(1).toString();
    return true;
  });
  EXPECT_EQ(rows, 91);
  EXPECT_EQ(first, "ALFKI|Alfreds Futterkiste");
  EXPECT_THROW(mdb.Columns("Nope"), DataError);
  EXPECT_THROW(MdbFile(test::SharedFixture("mdb/README.md")), DataError);
}

TEST(MdbTest, Jet4DatesMemosAndTextSizes) {
  MdbFile mdb(test::SharedFixture("mdb/DateTestDatabase.mdb"));
  EXPECT_FALSE(mdb.IsJet3());
  ASSERT_EQ(mdb.TableNames(), QStringList({"DateTest"}));
  QStringList described;
  for (const ColumnInfo& c : mdb.Columns("DateTest")) described << c.name + " " + TypeWordForStoredType(c.type, c.size);
  EXPECT_EQ(described, QStringList({"IDCol LONG", "DateTimeCol DATETIME", "DateCol DATETIME", "TimeCol DATETIME",
                                    "LongTextCol MEMO", "ShortTextCol VARCHAR(255)"}));
  QList<QDateTime> dates;
  mdb.ReadRows("DateTest", [&](const QVariantList& row) {
    if (row.value(1).typeId() == QMetaType::QDateTime) dates << row.value(1).toDateTime();
    return true;
  });
  ASSERT_FALSE(dates.isEmpty());
  // The stored day numbers 44532, 2958101, -728 and -463126.
  ASSERT_EQ(dates.size(), 6);
  EXPECT_EQ(dates[0], QDateTime(QDate(2021, 12, 2), QTime(0, 0)));
  EXPECT_EQ(dates[1].date(), QDate(1899, 12, 30).addDays(2958101));
  EXPECT_EQ(dates[1].date().year(), 9999);
  EXPECT_EQ(dates[2].date(), QDate(1899, 12, 30).addDays(-728));
  EXPECT_EQ(dates[3].date(), QDate(1899, 12, 30).addDays(-463126));
  EXPECT_LT(dates[3].date().year(), 1900);
}

// Access 97 (Jet 3) files keep texts, column names included, in the code page
// of the machine that wrote them; the program reads them in its "CodePage"
// setting. The file is the Jet 3 sample with one column name of Shippers and
// one shipper's name rewritten in place, byte for byte, in GBK or CP949.
TEST(MdbTest, Jet3TextsAreReadInTheProgramsCodePage) {
  struct Case {
    CodePageId page;
    CodePageId other;
    const char* column;   // 5 bytes in its code page, like "Phone"
    const char* company;  // 16 bytes, like "Federal Shipping"
  } const cases[] = {
      {CodePageId::GBK, CodePageId::CP949, "电话#", "联邦快递运输公司"},
      {CodePageId::CP949, CodePageId::GBK, "전화#", "연방택배운송회사"},
  };
  QTemporaryDir dir;
  QFile source(test::SharedFixture("mdb/nwind.mdb"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QByteArray original = source.readAll();
  const QByteArray names("\x09ShipperID\x0b" "CompanyName\x05", 23);
  for (const Case& c : cases) {
    const CodePage page(c.page);
    SCOPED_TRACE(page.Name().toStdString());
    const QString column = QString::fromUtf8(c.column), company = QString::fromUtf8(c.company);
    const QByteArray columnBytes = page.Encode(column), companyBytes = page.Encode(company);
    ASSERT_EQ(columnBytes.size(), 5);
    ASSERT_EQ(companyBytes.size(), 16);
    QByteArray bytes = original;
    const qsizetype at = bytes.indexOf(names);
    ASSERT_GE(at, 0);
    bytes.replace(at + names.size(), 5, columnBytes);
    bytes.replace(QByteArray("Federal Shipping"), companyBytes);
    const QString path = dir.filePath(page.Name() + ".mdb");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    for (const CodePageId setting : {c.page, c.other}) {
      SetDefaultCodePage(setting);
      const std::unique_ptr<TableSource> mdb = CreateTableSource(DataSourceFor(path));
      QStringList columns;
      for (const ColumnInfo& col : mdb->Columns("Shippers")) columns << col.name;
      QStringList companies;
      mdb->ReadRows("Shippers", [&](const QVariantList& row) {
        companies << row.value(1).toString();
        return true;
      });
      const bool own = setting == c.page;
      EXPECT_EQ(columns.value(2) == column, own) << columns.join(", ").toStdString();
      EXPECT_EQ(companies.value(2) == company, own) << companies.join(", ").toStdString();
      EXPECT_EQ(companies.value(0), "Speedy Express");  // ASCII reads alike in both
    }
  }
  SetDefaultCodePage(CodePageId::GBK);
}

// An Access file opens read-only, lists its tables for the foreign-layout
// test, and its tables can be walked with a cursor.
TEST(MdbTest, AccessFilesOpenAsReadOnlySources) {
  test::DataModuleFixture f;
  DataConnection& c = f.dm.connData2;
  ASSERT_TRUE(f.dm.ConnectDataFile(c, test::SharedFixture("mdb/nwind.mdb")));
  EXPECT_TRUE(c.ReadOnly());
  EXPECT_EQ(c.Kind(), DataFileKind::Access);
  EXPECT_TRUE(f.dm.IsForeignDataFile(c));
  DataCursor cur(&c);
  cur.SetTableName("customers");
  cur.SetIndexFieldNames("[Country];[CompanyName]");
  cur.Open();
  EXPECT_EQ(cur.RecordCount(), 91);
  EXPECT_EQ(cur.FieldByName("Country").AsString(), "Argentina");
  EXPECT_TRUE(cur.Locate("City", "Berlin"));
  EXPECT_EQ(cur.FieldByName("CustomerID").AsString(), "ALFKI");
  EXPECT_THROW(cur.Edit(), DataError);
  EXPECT_THROW(c.ExecuteSql("DROP TABLE Customers"), DataError);
  EXPECT_EQ(c.CountRows("Customers", {FilterTerm::Equal("Country", "Germany")}), 11);

  // The first table's columns, as a new member table would take them.
  const QString text = ExistingTableDefinitionText(c);
  EXPECT_FALSE(text.isEmpty());

  // Opening it as a data file asks to convert it and proposes a new file beside it.
  f.prompts.yesNoAnswers = {true};
  f.dm.OpenDataFile(test::SharedFixture("mdb/nwind.mdb"));
  EXPECT_EQ(f.prompts.Texts().first(), "此文件不是 Ornis Flex 文件. 是否要转换它?");
  EXPECT_EQ(f.prompts.saveProposals.last(), QDir(test::SharedFixture("mdb")).absoluteFilePath("new_nwind.sqlite"));
  EXPECT_EQ(f.prompts.saveFilters.last(), "Ornis Flex Data Files(*.sqlite)|*.sqlite");
}

}  // namespace
}  // namespace ornis
