// A mail merge printed to PDF with the pages drawn on a second thread while
// the next are recorded: the file equals the one written on one thread
// (the words and their places, every page's picture, the barcodes), and a
// run given up ends its drawing thread and leaves no file behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "../cli/PrintJobRecords.h"
#include "../print/PdfSupport.h"
#include "core/FileOutput.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "designfile/DesignCodec.h"
#include "objects/DataBinding.h"
#include "print/PageStream.h"
#include "print/TdzPreview.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// A data table in memory that the design's objects also read from.
class Table : public TDataSource, public TPrintDataSet {
 public:
  // A fixed table of rows in memory. It serves the design's data objects through TDataSource and
  // the print run through TPrintDataSet, with one shared current row.
  Table(QStringList names, QList<QStringList> rows) : names_(std::move(names)), rows_(std::move(rows)) {}

  bool Active() const override { return true; }
  QStringList FieldNames() const override { return names_; }
  bool HasField(const QString& name) const override { return names_.contains(name); }
  // Reads the named column of the current row.
  QString FieldDisplayText(const QString& name) const override { return rows_.at(current_).at(names_.indexOf(name)); }
  bool IsEmpty() const override { return rows_.isEmpty(); }
  int RecordCount() const override { return static_cast<int>(rows_.size()); }
  void First() override { Go(0); }
  void Next() override { Go(current_ + 1); }
  void MoveBy(int distance) override { Go(current_ + distance); }
  // The bookmark is the row index, and GotoBookmark moves back to that index.
  TPrintBookmark GetBookmark() const override { return {current_, true}; }
  void GotoBookmark(const TPrintBookmark& b) override { Go(static_cast<int>(b.Key)); }
  void FreeBookmark(TPrintBookmark& b) override { b = TPrintBookmark(); }
  // DisableControls and EnableControls can be nested. A row change made while disabled sends no
  // notice.
  void DisableControls() override { ++disabled_; }
  void EnableControls() override {
    // When the count returns to zero, one notice is sent whether or not the row moved in between.
    if (--disabled_ == 0) NotifyRecordChanged();
  }

 private:
  void Go(int index) {
    // Moves are clamped into the table: Next on the last row stays there, and MoveBy(-5) on row 2
    // goes to row 0.
    index = std::clamp(index, 0, static_cast<int>(rows_.size()) - 1);
    // Staying on the same row sends no notice.
    if (index == current_) return;
    current_ = index;
    if (disabled_ == 0) NotifyRecordChanged();
  }
  QStringList names_;
  QList<QStringList> rows_;
  int current_ = 0;
  int disabled_ = 0;
};

// Pads to six digits: Code(7) is "ORN000007" and Code(300) is "ORN000300".
QString Code(int i) { return QStringLiteral("ORN%1").arg(i, 6, 10, QLatin1Char('0')); }

// The job of the batch print benchmark: per label a rounded frame, a name,
// a city and a Code 128 barcode of the record's code.
QByteArray JobDesign() {
  DesignRecord d;
  d.Sheet = A4TwoByEightSheet();
  // A rounded frame nearly as big as the label; the brush style is set just below.
  ObjectRecord frame{4, BoxAt(2, 2, 94.75, 30.125), RectBody{3, 3}};
  frame.Common.BrushStyle = 1;
  ObjectRecord name{6, BoxAt(6, 4, 86, 7), DataBody{QStringLiteral("Name"), TextOf(12)}};
  ObjectRecord city{6, BoxAt(6, 12, 86, 6), DataBody{QStringLiteral("City"), TextOf(10)}};
  BarcodeBody code;
  code.DataGubun = 1;
  // The barcode takes its value from the Code column of the current record.
  code.DataField = QStringLiteral("Code");
  code.TypBarCode = 7;
  code.ShowLabels = 1;
  code.Transparent = 1;
  code.Font = FontRecord{QStringLiteral("Arial"), 8, 0, 0};
  d.Stream.Objects = {frame, name, city, ObjectRecord{7, BoxAt(6, 19, 60, 11), code}};
  // The design is written to bytes so that Load goes through the same file loading as any design.
  return WriteDesignBytes(d, CodePage());
}

struct PipelinedPrint : ::testing::Test {
  QTemporaryDir dir;
  TdzDesigner designer;
  std::unique_ptr<Table> table;

  // Fills a table of the given number of records, loads the job design and makes the table both
  // the objects' data source and the print run's data set.
  void Load(int records) {
    QList<QStringList> rows;
    for (int i = 1; i <= records; ++i)
      rows << QStringList{QStringLiteral("Member%1").arg(i), QStringLiteral("City-%1").arg(i % 97), Code(i)};
    table = std::make_unique<Table>(QStringList{"Name", "City", "Code"}, rows);
    ASSERT_EQ(DesignFile::LoadFromBytes(designer, JobDesign(), [](const QString&) { return true; }).status,
              LoadStatus::Loaded);
    AttachDataSource(&designer, table.get());
    designer.PrintSettings.DataSet = table.get();
    designer.PrintSettings.PrintKind = pkDataRecords;
  }
  // Prints the run into path; stopAtPage > 0 gives the run up when that
  // page is full (as the stop button or Ctrl+C do).
  bool Print(const QString& path, bool threaded, int stopAtPage = 0, bool* drawingLeft = nullptr) {
    TdzPreview preview;
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    // The PDF is written to a stage file and moved to path only by Commit at the end. If Print
    // returns early, Commit is never called.
    StagedOutput staged(path);
    QString error;
    if (!staged.Begin(&error)) return false;
    QPrinter printer(QPrinter::HighResolution);
    preview.SetUpPdf(printer, staged.StagePath());
    // true draws pages on a second thread while the next pages are recorded; false does all the
    // work on this thread.
    TdzPageStream stream(threaded, 2);
    if (!stream.Begin(preview, printer)) return false;
    // Stores the page the run reports and asks to stop once it reaches at. With at = 0 it never
    // asks to stop.
    struct Stop : TPrintProgress {
      int at = 0, page = 0;
      void ShowProgress(int p, int, int) override { page = p; }
      bool StopRequested() const override { return at > 0 && page >= at; }
    };
    // Each run gets a new Stop object holding its own copy of stopAtPage.
    designer.PrintSettings.ProgressFactory = [stopAtPage] {
      auto stop = std::make_unique<Stop>();
      stop->at = stopAtPage;
      return stop;
    };
    const TPrintRunResult r = designer.PrintToPreview(preview, true, false, true);
    if (r.Stopped) {
      stream.Abandon();
      // Read after Abandon, this reports whether the drawing thread is still working; the stop
      // test expects it to be false.
      if (drawingLeft) *drawingLeft = stream.Drawing();
      printer.abort();
      stream.Finish();
      return false;  // the stage goes with staged
    }
    // The steps run in order and each runs only if the one before it succeeded: the paper fix runs
    // only after the stream finishes, and the commit only after that.
    return stream.Finish() && preview.CorrectPdfPaper(staged.StagePath()) && staged.Commit(&error);
  }
};

// The pages of a PDF as grey pictures at 50 dpi, one file each.
QList<QByteArray> PagePictures(const QString& pdf, const QString& stem) {
  QProcess p;
  // pdftoppm writes one greyscale image per page, named with the stem and the page number.
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"), pdf, stem});
  EXPECT_TRUE(p.waitForFinished(120000));
  QList<QByteArray> pages;
  const QFileInfo stemInfo(stem);
  // Reading the files in name order gives the pages in page order, one entry per page.
  const QStringList files = QDir(stemInfo.path()).entryList({stemInfo.fileName() + QStringLiteral("-*.pgm")},
                                                             QDir::Files, QDir::Name);
  for (const QString& f : files) {
    QFile file(QDir(stemInfo.path()).filePath(f));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    pages << file.readAll();
  }
  return pages;
}

// The Code 128 symbols zbarimg reads on page n (300 dpi), sorted.
QStringList Barcodes(const QString& pdf, int n, const QString& stem) {
  QProcess render;
  render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                                            QStringLiteral("-png"), QStringLiteral("-f"), QString::number(n),
                                            QStringLiteral("-l"), QString::number(n), QStringLiteral("-singlefile"),
                                            pdf, stem});
  EXPECT_TRUE(render.waitForFinished(120000));
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("-Sdisable"),
                                         QStringLiteral("-Scode128.enable"), stem + QStringLiteral(".png")});
  EXPECT_TRUE(zbar.waitForFinished(120000));
  QStringList found;
  for (const QByteArray& line : zbar.readAllStandardOutput().split('\n'))
    if (line.startsWith("CODE-128:")) found << QString::fromUtf8(line.mid(9));
  // Sorting makes the result independent of the order the symbols appear on the page.
  found.sort();
  return found;
}

// On Linux, /proc/self/task has one entry for each thread of this process.
int Threads() { return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

}  // namespace

TEST_F(PipelinedPrint, ThePdfEqualsTheOneDrawnOnOneThreadPageByPage) {
  // 300 records at 16 labels per page fill 18 pages (288 labels) and put the last 12 on page 19.
  Load(300);
  const QString single = dir.filePath("single.pdf"), piped = dir.filePath("piped.pdf");
  ASSERT_TRUE(Print(single, false));
  ASSERT_TRUE(Print(piped, true));

  PdfInfo a, b;
  QString error;
  ASSERT_TRUE(ReadPdfInfo(single, a, error)) << error.toStdString();
  ASSERT_TRUE(ReadPdfInfo(piped, b, error)) << error.toStdString();
  EXPECT_EQ(a.Pages, 19);
  EXPECT_EQ(b.Pages, a.Pages);
  std::vector<PdfWord> wa, wb;
  ASSERT_TRUE(ReadPdfWords(single, wa, error));
  ASSERT_TRUE(ReadPdfWords(piped, wb, error));
  ASSERT_EQ(wb.size(), wa.size());
  // The words must appear in the same order with the same page and text. Their positions may
  // differ only within the tolerance of EXPECT_DOUBLE_EQ.
  for (std::size_t i = 0; i < wa.size(); ++i) {
    SCOPED_TRACE(wa[i].Text.toStdString());
    EXPECT_EQ(wb[i].Page, wa[i].Page);
    EXPECT_EQ(wb[i].Text, wa[i].Text);
    EXPECT_DOUBLE_EQ(wb[i].XMinMM, wa[i].XMinMM);
    EXPECT_DOUBLE_EQ(wb[i].YMinMM, wa[i].YMinMM);
  }
  // Record 300 is the twelfth label of the last page.
  EXPECT_EQ(PdfPageTexts(wb, b.Pages).last().count(QStringLiteral("Member")), 12);

  // Every page looks the same, barcodes included, and the barcodes carry
  // their records' codes.
  const QList<QByteArray> pa = PagePictures(single, dir.filePath("a")), pb = PagePictures(piped, dir.filePath("b"));
  ASSERT_EQ(pa.size(), 19);
  ASSERT_EQ(pb.size(), pa.size());
  // The page images are compared byte for byte.
  for (qsizetype i = 0; i < pa.size(); ++i) EXPECT_TRUE(pa[i] == pb[i]) << "page " << i + 1;
  QStringList last;
  // Page 19 holds records 289 to 300, so it carries those twelve codes.
  for (int i = 289; i <= 300; ++i) last << Code(i);
  EXPECT_EQ(Barcodes(piped, 19, dir.filePath("z")), last);
}

TEST_F(PipelinedPrint, AStoppedRunEndsItsThreadAndLeavesNoFile) {
  Load(200);
  const QString out = dir.filePath("stopped.pdf");
  const int before = Threads();
  // Starts as true, so the check below fails if Print never writes it.
  bool drawingLeft = true;
  // The run is given up once page 3 is full, so Print returns false before anything is committed.
  EXPECT_FALSE(Print(out, true, 3, &drawingLeft));
  EXPECT_FALSE(drawingLeft);
  // The drawing thread must have ended, so the process has the same number of threads as before
  // the run.
  EXPECT_EQ(Threads(), before);
  // Hidden files are listed too, so a stage file left behind in the folder would also fail the
  // test.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}
