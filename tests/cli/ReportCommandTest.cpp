// ornisflex-batch report: reports of comma-separated data and of data files
// to PDF (read back with poppler), PNG and comma-separated text, the shipped
// templates, and the refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../print/PdfSupport.h"
#include "data/DataConnection.h"
#include "data/DataFiles.h"
#include "print/TdzPreview.h"
#include "print/report/ReportBuilder.h"
#include "print/report/ReportTemplate.h"

using namespace ornis;

namespace {

// Exit code, standard output and standard error of one run of the batch program.
struct Result {
  int code;
  QByteArray out, err;
};

// Runs the batch program with "report" put before the arguments and waits up to 300 s. A timeout
// is reported, but the result is still returned.
Result Batch(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(ORNIS_BATCH), QStringList{QStringLiteral("report")} + args);
  EXPECT_TRUE(p.waitForFinished(300000));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// An ASSERT here ends only this helper, not the calling test.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// An unreadable or absent file yields empty bytes, so a missing output never equals an expected
// one.
QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Three columns bound to Name, Phone and City. The first column's title is renamed "Who", so the
// tests can tell a column title from a field name.
TReportTemplate ThreeColumns() {
  TReportTemplate t;
  t.Info.Title = QStringLiteral("Members");
  t.Info.HeaderCaption = QStringLiteral("Members");
  t.Columns = {NewColumn(QStringLiteral("Name")), NewColumn(QStringLiteral("Phone")), NewColumn(QStringLiteral("City"))};
  t.Columns[0].ColumnHeaderName = QStringLiteral("Who");
  return t;
}

}  // namespace

// 10,000 records to PDF: as many pages as the report builder computes, the
// first record on page 1 and the last on the last page.
TEST(ReportCommand, TenThousandRecordsToPdf) {
  QTemporaryDir dir;
  const QString tpl = dir.filePath(QStringLiteral("t.dgp"));
  const TReportTemplate report = ThreeColumns();
  QString error;
  ASSERT_TRUE(SaveTemplate(report, tpl, &error));
  QByteArray csv = "Name,Phone,City\r\n";
  constexpr int kRecords = 10000;
  // The trailing x keeps one name from being the start of another. "Rec1x" cannot match inside
  // "Rec10x", so the page checks find exactly the record meant.
  for (int i = 1; i <= kRecords; ++i)
    csv += "Rec" + QByteArray::number(i) + "x,010-" + QByteArray::number(1000 + i) + ",Seoul\r\n";
  WriteFile(dir.filePath(QStringLiteral("d.csv")), csv);
  const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
  const Result r = Batch({QStringLiteral("--template"), tpl, QStringLiteral("--data"), dir.filePath(QStringLiteral("d.csv")),
                          QStringLiteral("-o"), pdf});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();

  // The expected page count comes from the same preview setup and builder the program uses, with
  // the canvas text height.
  TdzPreview preview;
  PrepareReportPreview(preview, report.Info);
  const int pages = ReportPageCount(preview, report, kRecords, CanvasTextHeight(preview.Canvas()));
  EXPECT_GT(pages, 100);
  // The program's summary on standard error must state both counts.
  EXPECT_TRUE(r.err.contains(QByteArray::number(kRecords) + " records, " + QByteArray::number(pages) + " pages"))
      << r.err.toStdString();
  test::PdfInfo info;
  ASSERT_TRUE(test::ReadPdfInfo(pdf, info, error)) << error.toStdString();
  EXPECT_EQ(info.Pages, pages);
  // A4 paper within half a millimetre.
  EXPECT_NEAR(info.WidthMM, 210, 0.5);
  EXPECT_NEAR(info.HeightMM, 297, 0.5);
  std::vector<test::PdfWord> words;
  ASSERT_TRUE(test::ReadPdfWords(pdf, words, error)) << error.toStdString();
  const QStringList texts = test::PdfPageTexts(words, pages);
  ASSERT_EQ(texts.size(), pages);
  EXPECT_TRUE(texts.first().contains(QStringLiteral("Rec1x ")));
  EXPECT_TRUE(texts.first().contains(QStringLiteral("Who")));
  EXPECT_TRUE(texts.first().contains(QStringLiteral("Page 1 / %1").arg(pages)));
  // The last record must not already appear on page 1, so the run truly spans pages.
  EXPECT_FALSE(texts.first().contains(QStringLiteral("Rec%1x").arg(kRecords)));
  EXPECT_TRUE(texts.last().contains(QStringLiteral("Rec%1x").arg(kRecords)));
  EXPECT_TRUE(texts.last().contains(QStringLiteral("Who")));  // the titles on every page
  // The time of the run, for the record.
  const QRegularExpressionMatch seconds = QRegularExpression(QStringLiteral("in ([0-9.]+) s")).match(QString::fromUtf8(r.err));
  ASSERT_TRUE(seconds.hasMatch());
  RecordProperty("seconds", seconds.captured(1).toStdString());
}

// The data carries Checked and Group_No beside the template's fields. Kim and Park are checked (1
// and "true"), Lee is not, and Lee and Park are in group 2.
TEST(ReportCommand, CsvRangesAndPicture) {
  QTemporaryDir dir;
  const QString tpl = dir.filePath(QStringLiteral("t.dgp"));
  QString error;
  ASSERT_TRUE(SaveTemplate(ThreeColumns(), tpl, &error));
  WriteFile(dir.filePath(QStringLiteral("d.csv")),
            "Checked,Group_No,Name,Phone,City\r\n"
            "1,1,Kim,\"010,1\",Seoul\r\n"
            "0,2,Lee,010-2,\"Busan\r\nHaeundae\"\r\n"
            "true,2,Park,010-3,\"Daegu \"\"Jung\"\"\"\r\n");
  // Each expected output starts with a UTF-8 byte-order mark and uses CR LF line ends. It keeps
  // only the template's columns under their titles. Fields with commas, line breaks or quotes are
  // quoted, and inner quotes are doubled.
  const QString data = dir.filePath(QStringLiteral("d.csv"));
  struct Row {
    const char* range;
    QByteArray expected;
  } rows[] = {
      {"all",
       "\xEF\xBB\xBFWho,Phone,City\r\nKim,\"010,1\",Seoul\r\nLee,010-2,\"Busan\r\nHaeundae\"\r\n"
       "Park,010-3,\"Daegu \"\"Jung\"\"\"\r\n"},
      {"selected", "\xEF\xBB\xBFWho,Phone,City\r\nKim,\"010,1\",Seoul\r\nPark,010-3,\"Daegu \"\"Jung\"\"\"\r\n"},
      {"group=2",
       "\xEF\xBB\xBFWho,Phone,City\r\nLee,010-2,\"Busan\r\nHaeundae\"\r\nPark,010-3,\"Daegu \"\"Jung\"\"\"\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.range);
    // Each range overwrites the same output file.
    const QString out = dir.filePath(QStringLiteral("r.csv"));
    const Result r = Batch({QStringLiteral("--template"), tpl, QStringLiteral("--data"), data, QStringLiteral("--range"),
                            QString::fromLatin1(row.range), QStringLiteral("--csv"), out});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(ReadFile(out), row.expected);
  }
  // The first page as a picture of the paper at the resolution asked for.
  const QString png = dir.filePath(QStringLiteral("p.png"));
  // At 50 dpi, 210 mm is 210 / 25.4 × 50 ≈ 413.4 pixels and 297 mm is about 584.6, giving 413 ×
  // 585.
  const Result r = Batch({QStringLiteral("--template"), tpl, QStringLiteral("--data"), data, QStringLiteral("-o"), png,
                          QStringLiteral("--dpi"), QStringLiteral("50")});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QImage image(png);
  EXPECT_EQ(image.size(), QSize(413, 585));  // 210 x 297 mm at 50 dpi
}

// Builds a data file with a group table, a member table of Name, Phone and City, and its index.
TEST(ReportCommand, ProgramDataFileInItsOrder) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("club.sqlite"));
  CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [](DataConnection& c) {
    c.ExecuteSql(kCreateGroupTable);
    c.ExecuteSql(MemberTableStatement(QStringLiteral("[Name] VARCHAR(20), [Phone] VARCHAR(20), [City] VARCHAR(20)")));
    c.ExecuteSql(kCreateMemberIndex);
  });
  {
    // The connection lives in its own scope, so it is closed before the batch program opens the
    // file.
    DataConnection c(QStringLiteral("report-cli-test"));
    c.Open(path);
    const qint64 g = c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("A")}});
    // Three members of one group, inserted out of name order. Ahn is the only one left unchecked.
    for (const char* name : {"Cho", "Ahn", "Bae"})
      c.InsertRow(kMemberTable, {{QStringLiteral("Group_No"), g}, {QStringLiteral("Name"), QString::fromLatin1(name)},
                                 {QStringLiteral("Checked"), QByteArray(name) != "Ahn"}});
  }
  const QString tpl = dir.filePath(QStringLiteral("t.dgp"));
  QString error;
  ASSERT_TRUE(SaveTemplate(ThreeColumns(), tpl, &error));
  const QString out = dir.filePath(QStringLiteral("r.csv"));
  // Ordering by Name and keeping only checked members leaves Bae then Cho. Their Phone and City
  // were never set, so they come out empty.
  const Result r = Batch({QStringLiteral("--template"), tpl, QStringLiteral("--data"), path, QStringLiteral("--order"),
                          QStringLiteral("Name"), QStringLiteral("--range"), QStringLiteral("selected"), QStringLiteral("--csv"), out});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(ReadFile(out), QByteArray("\xEF\xBB\xBFWho,Phone,City\r\nBae,,\r\nCho,,\r\n"));
}

// Exit code 2 marks argument faults, 3 a template or data that cannot be used, and 1 an output
// that cannot be written. Every refusal must leave the existing output's "previous" bytes
// untouched.
TEST(ReportCommand, Refusals) {
  QTemporaryDir dir;
  const QString good = dir.filePath(QStringLiteral("t.dgp"));
  QString error;
  ASSERT_TRUE(SaveTemplate(ThreeColumns(), good, &error));
  const QString bad = dir.filePath(QStringLiteral("bad.dgp"));
  // The second line gives a column width that is not a number.
  WriteFile(bad, "FieldName=Name\r\nColumnWidth=x\r\n");
  const QString data = dir.filePath(QStringLiteral("d.csv"));
  // The data has no Checked column, which the "selected" row relies on.
  WriteFile(data, "Name\r\nKim\r\n");
  const QString out = dir.filePath(QStringLiteral("r.pdf"));
  WriteFile(out, "previous");
  struct Row {
    const char* why;
    QStringList args;
    int code;
    QString message;
  } rows[] = {
      {"no template", {QStringLiteral("--data"), data, QStringLiteral("-o"), out}, 2, QStringLiteral("--template")},
      {"no output", {QStringLiteral("--template"), good, QStringLiteral("--data"), data}, 2, QStringLiteral("-o")},
      {"unknown range", {QStringLiteral("--template"), good, QStringLiteral("--data"), data, QStringLiteral("--range"), QStringLiteral("some"), QStringLiteral("-o"), out}, 2, QStringLiteral("some")},
      {"a template that cannot be read", {QStringLiteral("--template"), bad, QStringLiteral("--data"), data, QStringLiteral("-o"), out}, 3, QStringLiteral("第 2 行")},
      {"a missing template", {QStringLiteral("--template"), dir.filePath(QStringLiteral("none.dgp")), QStringLiteral("--data"), data, QStringLiteral("-o"), out}, 3, QStringLiteral("none.dgp")},
      {"missing data", {QStringLiteral("--template"), good, QStringLiteral("--data"), dir.filePath(QStringLiteral("none.csv")), QStringLiteral("-o"), out}, 3, QStringLiteral("none.csv")},
      {"selected without a Checked column", {QStringLiteral("--template"), good, QStringLiteral("--data"), data, QStringLiteral("--range"), QStringLiteral("selected"), QStringLiteral("-o"), out}, 3, QStringLiteral("Checked")},
      {"a folder as output", {QStringLiteral("--template"), good, QStringLiteral("--data"), data, QStringLiteral("-o"), dir.path()}, 1, dir.path()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const Result r = Batch(row.args);
    EXPECT_EQ(r.code, row.code) << r.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(row.message)) << r.err.toStdString();
    EXPECT_EQ(ReadFile(out), QByteArray("previous"));
  }
}

// The templates that ship with the program read, are written exactly as
// the program writes them, and their catalogue rows name them.
TEST(ReportCommand, ShippedTemplates) {
  // The templates are read from the source tree, not from an installed copy.
  const QDir folder(QStringLiteral(ORNIS_SOURCE_DIR "/data/templates"));
  const QStringList files = folder.entryList({QStringLiteral("*.dgp")}, QDir::Files, QDir::Name);
  // Exactly three shipped templates are expected.
  ASSERT_EQ(files.size(), 3);
  const QByteArray rows = ReadFile(QStringLiteral(ORNIS_SOURCE_DIR "/data/catalog/30_reports.sql"));
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    const QByteArray bytes = ReadFile(folder.filePath(name));
    TReportTemplate t;
    QString error;
    // Read with the GBK code page. Writing back with the same code page must reproduce the file
    // byte for byte.
    ASSERT_TRUE(ReadTemplate(bytes, name, t, &error, CodePage(CodePageId::GBK))) << error.toStdString();
    EXPECT_EQ(WriteTemplate(t, CodePage(CodePageId::GBK)), bytes);
    // Every column fits the page.
    Extended x = t.Info.LeftMargin;
    for (const TdzColumnInfo& c : t.Columns) x += c.ColumnWidth + c.ColumnMargin;
    EXPECT_LE(x, ReportPageWidth(t.Info.PaperSize, t.Info.Orientation) - t.Info.RightMargin);
    // The catalogue SQL must quote both the template's name and its picture's name, and the
    // picture must load.
    EXPECT_TRUE(rows.contains("'" + name.toUtf8() + "'"));
    const QString picture = QString(name).replace(QStringLiteral(".dgp"), QStringLiteral(".png"));
    EXPECT_TRUE(rows.contains("'" + picture.toUtf8() + "'"));
    EXPECT_FALSE(QImage(folder.filePath(picture)).isNull());
  }
}
