// The readers of foreign tables, each compared value by value with the
// files made by fixtures/make_fixtures.py and fixtures/make_paradox.c.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ImportTestSupport.h"
#include "data/DataError.h"
#include "data/DataSource.h"
#include "data/import/ImportSources.h"
#include "data/import/ImportSupport.h"

namespace ornis {
namespace {

using test::DescribeColumns;
using test::DescribeRows;
using test::ImportFixture;

// Registers the import sources before every open, so a test does not rely on another test having
// run first. DataSourceFor turns the path into a spec, and CreateTableSource builds the reader for
// it.
std::unique_ptr<TableSource> Open(const QString& path) {
  RegisterImportSources();
  return CreateTableSource(DataSourceFor(path));
}

// One table's expected name, plus its DescribeColumns and DescribeRows texts.
struct Expected {
  const char* table;
  QStringList columns;
  QStringList rows;
};

// Opens the fixture once and checks every listed table against it.
void ExpectTables(const char* file, const QList<Expected>& tables) {
  SCOPED_TRACE(file);
  const auto source = Open(ImportFixture(QString::fromUtf8(file)));
  QStringList names;
  for (const Expected& e : tables) names << QString::fromUtf8(e.table);
  // The names are compared as an ordered list, so a table that is extra, missing or out of order
  // fails.
  EXPECT_EQ(source->TableNames(), names);
  for (const Expected& e : tables) {
    SCOPED_TRACE(e.table);
    EXPECT_EQ(DescribeColumns(*source, QString::fromUtf8(e.table)), e.columns);
    EXPECT_EQ(DescribeRows(*source, QString::fromUtf8(e.table)), e.rows);
  }
}

// The cases expect these rules: a blank header at place i becomes Fi, and a name already met
// (ignoring case) gets the lowest number not yet used anywhere in the header. So "Name", "name",
// "NAME" become Name, name1, NAME2, and a blank before "F1" becomes F11.
TEST(ImportNamesTest, EmptyAndRepeatedHeadersGetNames) {
  struct Case {
    QStringList header, names;
  } const cases[] = {
      {{"A", "B"}, {"A", "B"}},
      {{"", "B", ""}, {"F1", "B", "F3"}},
      {{"Name", "name", "NAME"}, {"Name", "name1", "NAME2"}},
      // A made-up name never takes a name the header gives further right.
      {{"", "F1"}, {"F11", "F1"}},
      {{"Name1", "Name", "Name"}, {"Name1", "Name", "Name2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header.join(",").toStdString());
    EXPECT_EQ(ColumnNamesFromHeader(c.header), c.names);
  }
}

// Sheet tables carry a trailing "$", and an apostrophe in a sheet name is kept. Column five has no
// header (F5), and "Name" repeated becomes Name1.
TEST(ReadersTest, ExcelXlsEverySheetUnderItsRealName) {
  ExpectTables("book.xls",
               {{"People$",
                 {"Name Text 255", "Age Float 0", "Born DateTime 0", "Note Text 255", "F5 Text 255", "Name1 Text 255"},
                 {"s:김민수 | f:34 | DT:1990-05-17 00:00:00.000 | s:first\nsecond | s:x | s:dup",
                  "s:Zhang Wei 张伟 | f:28.5 | DT:2001-02-03 04:05:06.000 | null | s:7 | s:y"}},
                {"Bob's list$", {"Item Text 255", "Qty Float 0"}, {"s:apple | f:3", "s:pear | f:10"}}});
}

TEST(ReadersTest, ExcelXlsx) {
  ExpectTables("book.xlsx",
               {{"Data$",
                 {"Name Text 255", "F2 Text 255", "Born DateTime 0", "Amount Float 0", "Flag Boolean 0",
                  "Name1 Text 255"},
                 {"s:이영희 | s:Rich text  | DT:2000-01-01 00:00:00.000 | f:12.5 | b:true | s:formula",
                  "s:Line\ntwo | null | DT:2024-01-01 12:00:00.000 | f:-3 | b:false | null"}},
                {"Bob's list$", {"Item Text 255"}, {"s:apple"}}});
}

TEST(ReadersTest, OpenDocumentSpreadsheet) {
  ExpectTables("book.ods",
               {{"Data$",
                 {"Name Text 255", "Count Float 0", "When DateTime 0", "At Time 0", "Ok Boolean 0"},
                 {"s:Two  spaces\nsecond para | f:42 | DT:1999-12-31 00:00:00.000 | T:13:45:30.000 | b:true",
                  "s:same | f:0.5 | DT:2024-02-29 08:30:00.000 | null | b:false",
                  "s:same | f:0.5 | DT:2024-02-29 08:30:00.000 | null | b:false"}},
                {"Bob's list$", {"Item Text 255", "F2 Float 0", "Item1 Text 255"}, {"s:김치 | f:1500 | null"}}});
}

// The memo texts must match exactly, including CR LF inside the memo. The last memo is 100 copies
// of a four-character word plus " 끝".
TEST(ReadersTest, DBaseWithMemosInCp949) {
  const QString longMemo = QString::fromUtf8("가나다라").repeated(100) + QString::fromUtf8(" 끝");
  ExpectTables("members.dbf",
               {{"members",
                 {"이름 Text 20", "NUM Integer 0", "PRICE Float 0", "BORN Date 0", "OK Boolean 0", "MEMO Memo 0"},
                 {QString::fromUtf8("s:홍길동 | i:42 | f:1234.5 | D:1985-03-01 | b:true | s:첫 줄\r\n둘째 줄 메모"),
                  "s:Kim | null | null | null | b:false | null",
                  QString::fromUtf8("s:이순신 | i:-7 | f:0.25 | D:2020-12-31 | null | s:") + longMemo}}});
}

// The photo bytes are 1, 8, 15, … (i*7+1 kept to 8 bits), 300 in all, and are compared as hex.
TEST(ReadersTest, ParadoxWithMemoAndBinaryBlob) {
  QByteArray photo;
  for (int i = 0; i < 300; ++i) photo += static_cast<char>(static_cast<unsigned char>(i * 7 + 1));
  const QString memo = QStringLiteral("memo line ").repeated(30) + QString::fromUtf8("끝");
  ExpectTables("people.db",
               {{"people",
                 {"Name Text 20", "Age SmallInt 0", "Salary Currency 0", "Born Date 0", "Active Boolean 0",
                  "Note Memo 0", "Photo Blob 0"},
                 {QString::fromUtf8("s:홍길동 | i:42 | f:1234.5 | D:1985-01-01 | b:true | s:") + memo + " | x:" +
                      QString::fromLatin1(photo.toHex()),
                  "s:Kim | i:-3 | null | null | b:false | s:short | null"}}});
}

TEST(ReadersTest, HtmlTablesByCaptionOrPlace) {
  ExpectTables("page.htm",
               {{"Staff list",
                 {"Name Text 255", "City Text 255", "F3 Text 255", "Name1 Text 255"},
                 {"s:Tom & Jerry | s:Seoul Korea | s:x | s:a", "s:박지성 | s:line one\nline two | null | s:b"}},
                {"Table2", {"Code Text 255", "Label Text 255"}, {"s:1 | s:bold text", "s:wide | null", "s:3 | s:北京"}}});
}

// The expected table name is the file's base name with "#csv". A header in quotes may contain a
// comma ("Note, long").
TEST(ReadersTest, CsvWithQuotesAndLineBreaksFromTheNamedFile) {
  // "list.v2.csv" is read, not "list.csv" beside it, though both are "list".
  ExpectTables("list.v2.csv",
               {{"list#csv",
                 {"Name Text 255", "Note, long Memo 0", "F3 Text 255", "Name1 Text 255"},
                 {"s:He said \"hi\" | s:two\r\nlines | s:x | s:a", "s:Kim 김 | null | null | s:b",
                  "s:北京 | s:" + QStringLiteral("long ").repeated(60) + " | s:y | null"}}});
}

// .xlsx reports the extension "xls", and .ods has the Excel kind but keeps "ods" as its extension.
TEST(ReadersTest, KindsAndFilesOfTheWorkbooks) {
  struct Case {
    const char* name;
    DataFileKind kind;
    const char* extension;
  } const cases[] = {
      {"book.xls", DataFileKind::Excel, "xls"},
      {"book.xlsx", DataFileKind::Excel, "xls"},
      {"book.ods", DataFileKind::Excel, "ods"},
      {"list.v2.csv", DataFileKind::Csv, "csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DataSourceSpec s = DataSourceFor(ImportFixture(QString::fromUtf8(c.name)));
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.extension, QString::fromUtf8(c.extension));
    // The spec holds the absolute path, whatever form of path was given.
    EXPECT_EQ(s.file, QFileInfo(ImportFixture(QString::fromUtf8(c.name))).absoluteFilePath());
  }
}

// Files that are not what their names say are refused with DataError, when
// opened or at the latest when read; never a crash, never made-up rows.
TEST(ReadersTest, DamagedFilesAreRefused) {
  // Each case writes its bytes to a file of the named type in a temporary folder.
  QTemporaryDir dir;
  struct Case {
    const char* name;
    QByteArray bytes;
  } const cases[] = {
      {"a.xls", "not a workbook at all"},
      {"b.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\x01')},
      {"c.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(100, 'z')},
      {"d.ods", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')},
      {"e.dbf", QByteArray("\x03\x7d\x01\x01", 4)},
      {"f.dbf", QByteArray("\x7f", 1) + QByteArray(64, '\0')},
      {"g.db", QByteArray(100, '\0')},
      {"h.csv", "a,b\n\"open quote,1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromUtf8(c.name));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    // Opening and reading every table both sit inside the check, so a refusal at either step
    // passes. Any other exception, or no exception at all, fails.
    EXPECT_THROW(
        {
          const auto source = Open(path);
          for (const QString& t : source->TableNames()) DescribeRows(*source, t);
        },
        DataError);
  }
}

// A workbook that makes the .xls library overrun its stack is refused as
// damaged: it is read in a child process, which alone goes down.
TEST(ReadersTest, AWorkbookThatCrashesTheLibraryIsRefusedAsDamaged) {
  // Copies a corpus file that crashes the library to a ".xls" name, so it is opened as a workbook.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("crash.xls"));
  ASSERT_TRUE(QFile::copy(
      QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/import-xls/crash-b4af654ffa43c3451dac6b7d227078b2d55acab3"), path));
  // Returning from Open means the file was read, which fails the test. A DataError must also say
  // "damaged".
  try {
    Open(path);
    FAIL() << "read";
  } catch (const DataError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("damaged"))) << e.Message().toStdString();
  }
}

// A dBase table whose memo file is gone is refused, not read with memos missing.
TEST(ReadersTest, DBaseWithoutItsMemoFileIsRefused) {
  // Only the .dbf is copied; its .dbt memo file is left behind.
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::copy(ImportFixture("members.dbf"), dir.filePath("members.dbf")));
  EXPECT_THROW(Open(dir.filePath("members.dbf")), DataError);
}

}  // namespace
}  // namespace ornis
