// Comma-separated export, read back by an independent CSV reader.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

#include "DataTestSupport.h"
#include "data/CsvExport.h"
#include "data/CursorTableModel.h"
#include "data/DataFiles.h"

namespace ornis {
namespace {

// Reads a CSV file with python's csv module; returns the rows.
QList<QStringList> ReadWithPython(const QString& path, const QString& encoding) {
  // Builds a small data file with awkward values (a comma, quotes, line breaks, Hangul text, a
  // number, a date and nulls), exports it through the data module or WriteGridCsv, and checks the
  // result by parsing it with Python's csv module instead of the program's own reader. Further
  // tests cover quoting of single fields, a code-page encoding, the proposed save name, refusing
  // to overwrite, and a missing grid.
  QProcess p;
  // newline='' keeps line breaks inside quoted fields as written, so a CR LF in a value comes back
  // as CR LF; the rows go out as JSON on stdout.
  const QString script = QStringLiteral(
      "import csv, json, sys\n"
      "with open(sys.argv[1], newline='', encoding=sys.argv[2]) as f:\n"
      "    json.dump(list(csv.reader(f)), sys.stdout)\n");
  p.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, path, encoding});
  // A timeout or nonzero exit records a failure and yields no rows, so the comparison that follows
  // fails too.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    ADD_FAILURE() << "python3 failed: " << p.readAllStandardError().toStdString();
    return {};
  }
  QList<QStringList> rows;
  // Output that is not JSON gives an empty array and so no rows.
  for (const QJsonValue& row : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
    QStringList cells;
    for (const QJsonValue& cell : row.toArray()) cells << cell.toString();
    rows << cells;
  }
  return rows;
}

class CsvExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeDataFile(f.Path("csv.sqlite"),
                       "[Name] VARCHAR(50), [Note] MEMO, [Amount] DOUBLE, [Code] VARCHAR(10), [When] DATETIME");
    ASSERT_TRUE(f.dm.ConnectDataFile(f.dm.connData1, f.Path("csv.sqlite")));
    DataConnection& c = f.dm.connData1;
    const qint64 g = test::AddGroup(c, "G");
    test::AddMember(c, g, {{"Name", "Kim, Minjun"}, {"Note", "said \"hello\"\nthen left"}, {"Amount", 1234.5},
                           {"Code", "010"}, {"When", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))}});
    test::AddMember(c, g, {{"Name", "이서연"}, {"Note", "한글 메모"}, {"Amount", 0.25}, {"When", QDate(1999, 12, 31)}});
    test::AddMember(c, g, {{"Name", "\"quoted\""}, {"Note", "a\r\nb"}});
    OpenMemberTable(members, 3, 0, QString());
  }
  test::DataModuleFixture f;
  DataCursor members{&f.dm.connData1};
};

TEST_F(CsvExportTest, SpreadsheetsReadEveryValueBack) {
  CursorTableModel grid(&members);
  // The export walks the cursor; starting away from the first row shows that the position is put
  // back afterwards.
  members.SetRecNo(2);
  const QString path = f.Path("out.csv");
  ASSERT_TRUE(f.dm.ExportGridToCsv(&grid, path, true, QString(), false));
  EXPECT_EQ(members.RecNo(), 2);  // the grid stays where it was

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The UTF-8 byte-order mark; hence utf-8-sig below, which drops it.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  // Header names are quoted and each row ends in CR LF.
  EXPECT_TRUE(bytes.contains("\"Name\",\"Note\",\"Amount\",\"Code\",\"When\"\r\n"));

  const QList<QStringList> rows = ReadWithPython(path, "utf-8-sig");
  // Numbers keep their plain form, the leading zero of 010 stays, a lone LF inside a value comes
  // back as CR LF, a date without a time prints without one, and null fields become empty cells.
  const QList<QStringList> expected = {
      {"Name", "Note", "Amount", "Code", "When"},
      {"Kim, Minjun", "said \"hello\"\r\nthen left", "1234.5", "010", "2024-05-06 07:08:09"},
      {"이서연", "한글 메모", "0.25", "", "1999-12-31"},
      {"\"quoted\"", "a\r\nb", "", "", ""},
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(CsvExportTest, NumbersWithCommasAreQuotedAndTheCodePageIsAnOption) {
  // A comma forces quotes even with false as the second argument; with true, inner quotes are
  // doubled and the value wrapped.
  EXPECT_EQ(CsvField("1,234", false), "\"1,234\"");
  EXPECT_EQ(CsvField("12", false), "12");
  EXPECT_EQ(CsvField("say \"x\"", true), "\"say \"\"x\"\"\"");

  CursorTableModel grid(&members);
  CsvOptions gbk;
  gbk.encoding = CsvEncoding::CodePage;
  gbk.codePage = CodePage(CodePageId::CP949);
  const QString path = f.Path("cp949.csv");
  ASSERT_TRUE(WriteGridCsv(grid, path, gbk));
  // Python decodes with cp949; the 4 rows are the header and three members, and the Hangul name
  // must survive the round trip.
  const QList<QStringList> rows = ReadWithPython(path, "cp949");
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[2][0], "이서연");
}

TEST_F(CsvExportTest, AsksForTheNameAndNeverOverwritesUnasked) {
  CursorTableModel grid(&members);
  // No name: fourteen digits of the date and time.
  EXPECT_FALSE(f.dm.ExportGridToCsv(&grid, QString(), true, f.dir.path(), true));  // dialog cancelled
  // The dialog got its proposed name even though it returned no file, so nothing was written.
  ASSERT_EQ(f.prompts.saveProposals.size(), 1);
  EXPECT_TRUE(QRegularExpression("/\\d{14}\\.csv$").match(f.prompts.saveProposals[0]).hasMatch())
      << f.prompts.saveProposals[0];
  EXPECT_EQ(f.prompts.saveFilters[0], "Text files (*.csv)|*.csv|All files (*.*)|*.*");
  EXPECT_EQ(f.prompts.saveExtensions[0], "csv");

  const QString path = f.Path("keep.csv");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  f.prompts.fileAnswers = {path};
  f.prompts.yesNoAnswers = {false};
  // Declining the replace question returns false and must leave the old bytes untouched.
  EXPECT_FALSE(f.dm.ExportGridToCsv(&grid, "keep", true, f.dir.path(), true));
  EXPECT_EQ(f.prompts.Texts().last(), "'" + path + "' 文件已存在.  是否要替换现有文件?");
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old");

  // Only a grid over data can be exported.
  EXPECT_FALSE(f.dm.ExportGridToCsv(nullptr, "x", true, QString(), false));
}

}  // namespace
}  // namespace ornis
