// The comparison job of the batch print benchmark, and its check.
//
//   batch_print_job make DIR RECORDS
//     writes DIR/job.dgn (the A4 product of 2 x 8 labels; per label a rounded
//     rectangle, two merged text fields and a Code 128 barcode of a merged
//     field), DIR/job.csv (RECORDS records with a header line) and
//     DIR/job.glabels (the same job for glabels-3-batch).
//   batch_print_job verify PDF CSV
//     reads the PDF back with poppler: one page per 16 records, every text
//     field of every label at the place the label formulas give (0.1 mm), and
//     (zbarimg on every page at 300 dpi) every barcode with its record's value.
//   batch_print_job print DIR OUT.pdf single|threaded
//     prints the job as ornisflex-batch print does, with the pages drawn on
//     the recording thread (single) or on a thread of their own (threaded),
//     for comparing the two in one build.
//   batch_print_job preview DIR
//     opens DIR/job.dgn with DIR/job.csv as its data table and shows the run
//     in a preview that records its pages on demand: the time to open the
//     data, to the first page (recorded and rendered) and to the last page.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QTextStream>
#include <cmath>
#include <malloc.h>
#include <cstdio>
#include <map>
#include <memory>

#include "../../tests/cli/PrintJobRecords.h"
#include "../../tests/print/PdfSupport.h"
#include "cli/CsvPrintData.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "designer/LabelPreviewPages.h"
#include "designfile/DesignCodec.h"
#include "print/PageStream.h"
#include "print/TdzPreview.h"

using namespace ornis;

namespace {

// The job's geometry (millimetres): the A4 product of 2 x 8 labels.
constexpr double kLeftMargin = test::kJobLeftMargin, kTopMargin = test::kJobTopMargin, kLabelW = test::kJobLabelW,
                 kLabelH = test::kJobLabelH, kGap = test::kJobGapAcross;
// Record i goes on page i / 16 + 1 at place i % 16, in column place % 2 and row place / 2; record
// 19, for example, lands on page 2 at place 3, which is column 1, row 1.
constexpr int kAcross = 2, kDown = 8, kPerPage = kAcross * kDown;
// The objects on the label.
constexpr double kNameX = 6, kNameY = 4, kCityX = 6, kCityY = 12;
// JobDesign and GlabelsDocument both place the barcode with these constants; Verify checks the
// barcode only by its value, not by its position.
constexpr double kCodeX = 6, kCodeY = 19, kCodeW = 60, kCodeH = 11;

// Verify and Preview both write their one summary line to this stream on stdout, and each flushes
// it before returning its exit code.
QTextStream& Out() {
  static QTextStream s(stdout);
  return s;
}

// The three merged values of one record, in the CSV column order Name, City, Code.
struct Record {
  QString name, city, code;
};

// Each value is computed from the index alone, so Verify works out the same values that Make wrote
// without reading the CSV fields back; i = 8 gives Member000009, Busan-9 (cities[8 % 7], 8 % 97 +
// 1) and ORN000009.
Record RecordAt(int i) {
  // The pair (i % 7, i % 97) repeats only every 679 records, so no city text occurs twice among
  // the 16 records of a page.
  static const char* const cities[] = {"Seoul", "Busan", "Incheon", "Daegu", "Daejeon", "Gwangju", "Ulsan"};
  return {QStringLiteral("Member%1").arg(i + 1, 6, 10, QLatin1Char('0')),
          QStringLiteral("%1-%2").arg(QLatin1String(cities[i % 7])).arg(i % 97 + 1),
          QStringLiteral("ORN%1").arg(i + 1, 6, 10, QLatin1Char('0'))};
}

DesignRecord JobDesign() {
  DesignRecord d;
  d.Sheet = test::A4TwoByEightSheet();
  d.Sheet.CatalogCompany = QStringLiteral("Bench");
  d.Sheet.CatalogType = QStringLiteral("Address labels");
  d.Sheet.CatalogLabel = QStringLiteral("2x8");
  d.Sheet.LabelDescription = QStringLiteral("A4 2 x 8");

  // The outline sits 2 mm in from the label corner at 94.75 x 30.125 mm, the same box as the
  // Object-box of the glabels document.
  ObjectRecord frame{4, test::BoxAt(2, 2, 94.75L, 30.125L), RectBody{3, 3}};
  frame.Common.BrushStyle = 1;  // clear
  frame.Common.PenWidth = 0.2L;
  // The name and city boxes start at the kName and kCity points that Verify expects the words at;
  // the 12 and 10 passed here match the point sizes of the two glabels text objects.
  ObjectRecord name{6, test::BoxAt(kNameX, kNameY, 86, 7), DataBody{QStringLiteral("Name"), test::TextOf(12)}};
  ObjectRecord city{6, test::BoxAt(kCityX, kCityY, 86, 6), DataBody{QStringLiteral("City"), test::TextOf(10)}};
  BarcodeBody code;
  code.DataGubun = 1;  // from a field
  code.DataField = QStringLiteral("Code");
  code.TypBarCode = 7;  // Code 128
  code.ShowLabels = 1;
  code.Transparent = 1;
  code.Font = FontRecord{QStringLiteral("Arial"), 8, 0, 0};
  // The barcode box uses the same kCode constants as the glabels Object-barcode.
  ObjectRecord barcode{7, test::BoxAt(kCodeX, kCodeY, kCodeW, kCodeH), code};
  d.Stream.Objects = {frame, name, city, barcode};
  return d;
}

// Builds the glabels-3 document for the same job from the same constants: the Layout steps by
// label width plus gap across and by label height down, with no gap between rows, as Verify
// assumes; csv must be an absolute path because it is written into the Merge source.
QString GlabelsDocument(const QString& csv) {
  // An identity transform that is added to every object.
  const QString affine = QStringLiteral("a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\"");
  // One text object whose Field span takes the named CSV column; h is in millimetres and points is
  // the font size.
  auto text = [&](double x, double y, double h, int points, const char* field) {
    return QStringLiteral(
               "    <Object-text x=\"%1mm\" y=\"%2mm\" w=\"86mm\" h=\"%3mm\" justify=\"Left\" valign=\"Top\" "
               "auto_shrink=\"False\" %4>\n"
               "      <Span font_family=\"Liberation Sans\" font_size=\"%5\" font_weight=\"Regular\" "
               "font_italic=\"False\" color=\"0x000000ff\" line_spacing=\"1\"><Field name=\"%6\"/></Span>\n"
               "    </Object-text>\n")
        .arg(x)
        .arg(y)
        .arg(h)
        .arg(affine)
        .arg(points)
        .arg(QLatin1String(field));
  };
  // %2 appears twice, and arg replaces every occurrence of the lowest remaining marker, so the
  // label height serves as both height and dy; the final two-argument arg fills %5 and %6 in one
  // pass, so a % in the CSV path is not substituted again.
  return QStringLiteral(
             "<?xml version=\"1.0\"?>\n"
             "<Glabels-document xmlns=\"http://glabels.org/xmlns/3.0/\">\n"
             "  <Template brand=\"Bench\" part=\"2x8\" size=\"A4\" description=\"2 x 8 on A4\">\n"
             "    <Meta category=\"label\"/>\n"
             "    <Label-rectangle id=\"0\" width=\"%1mm\" height=\"%2mm\" round=\"2.5mm\" x_waste=\"0mm\" "
             "y_waste=\"0mm\">\n"
             "      <Markup-margin size=\"0mm\"/>\n"
             "      <Layout nx=\"2\" ny=\"8\" x0=\"%3mm\" y0=\"%4mm\" dx=\"%5mm\" dy=\"%2mm\"/>\n"
             "    </Label-rectangle>\n"
             "  </Template>\n"
             "  <Objects id=\"0\" rotate=\"False\">\n")
             .arg(kLabelW)
             .arg(kLabelH)
             .arg(kLeftMargin)
             .arg(kTopMargin)
             .arg(kLabelW + kGap) +
         QStringLiteral(
             "    <Object-box x=\"2mm\" y=\"2mm\" w=\"94.75mm\" h=\"30.125mm\" line_width=\"0.2mm\" "
             "line_color=\"0x000000ff\" fill_color=\"0x00000000\" %1/>\n")
             .arg(affine) +
         text(kNameX, kNameY, 7, 12, "Name") + text(kCityX, kCityY, 6, 10, "City") +
         QStringLiteral(
             "    <Object-barcode x=\"%1mm\" y=\"%2mm\" w=\"%3mm\" h=\"%4mm\" backend=\"gnu-barcode\" "
             "style=\"Code128\" text=\"True\" checksum=\"True\" color=\"0x000000ff\" field=\"Code\" %5/>\n"
             "  </Objects>\n"
             "  <Merge type=\"Text/Comma/Line1Keys\" src=\"%6\"/>\n"
             "</Glabels-document>\n")
             .arg(kCodeX)
             .arg(kCodeY)
             .arg(kCodeW)
             .arg(kCodeH)
             .arg(affine, csv);
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // The write is not tried when open fails; a short write also counts as failure.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// Writes the CSV first and then the two designs; returns 1 on the first failure and 0 otherwise,
// and a records count of 0 leaves only the header line.
int Make(const QString& dir, int records) {
  QDir().mkpath(dir);
  // Kept absolute because GlabelsDocument writes this path into the glabels job.
  const QString csv = QDir(dir).absoluteFilePath(QStringLiteral("job.csv"));
  QFile f(csv);
  if (!f.open(QIODevice::WriteOnly)) return 1;
  QTextStream s(&f);
  // These column names are the field names the design and the glabels objects refer to; no field
  // from RecordAt holds a comma, so no quoting is written.
  s << "Name,City,Code\n";
  for (int i = 0; i < records; ++i) {
    const Record r = RecordAt(i);
    s << r.name << ',' << r.city << ',' << r.code << '\n';
  }
  // The stream's buffer is flushed while the file is still open; s is destroyed only after
  // f.close(), so text still held in s would otherwise never reach the file.
  s.flush();
  f.close();
  if (!WriteFile(QDir(dir).filePath(QStringLiteral("job.dgn")), WriteDesignBytes(JobDesign(), CodePage())) ||
      !WriteFile(QDir(dir).filePath(QStringLiteral("job.glabels")), GlabelsDocument(csv).toUtf8()))
    return 1;
  return 0;
}

// The symbols zbarimg finds on each page of a PDF (rendered at 300 dpi).
std::map<int, QStringList> ReadBarcodes(const QString& pdf, int pages, const QString& work) {
  std::map<int, QStringList> found;
  // -f p -l p renders only page p, and -singlefile names the output stem.png without a page
  // number, so every page reuses and overwrites the same file.
  for (int p = 1; p <= pages; ++p) {
    const QString stem = QDir(work).filePath(QStringLiteral("page"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                                              QStringLiteral("-png"), QStringLiteral("-f"), QString::number(p),
                                              QStringLiteral("-l"), QString::number(p),
                                              QStringLiteral("-singlefile"), pdf, stem});
    render.waitForFinished(-1);
    QProcess zbar;
    // -Sdisable turns every symbology off and the next option turns Code 128 back on, so only
    // CODE-128 lines are expected on stdout.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("-Sdisable"),
                                           QStringLiteral("-Scode128.enable"), stem + QStringLiteral(".png")});
    zbar.waitForFinished(-1);
    // mid(9) drops the nine-character "CODE-128:" prefix; a page on which nothing is found gets no
    // entry in the map.
    for (const QByteArray& line : zbar.readAllStandardOutput().split('\n'))
      if (line.startsWith("CODE-128:")) found[p] << QString::fromUtf8(line.mid(9));
  }
  return found;
}

int Verify(const QString& pdf, const QString& csv) {
  QFile f(csv);
  if (!f.open(QIODevice::ReadOnly)) return 1;
  // This counts newline characters less the header line, so every line, the last included, must
  // end in a newline as Make writes it; 21 newlines give 20 records and (20 + 15) / 16 = 2 pages.
  const int records = static_cast<int>(f.readAll().count('\n')) - 1;
  const int pages = (records + kPerPage - 1) / kPerPage;
  test::PdfInfo info;
  QString error;
  if (!test::ReadPdfInfo(pdf, info, error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  std::vector<test::PdfWord> words;
  if (!test::ReadPdfWords(pdf, words, error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  // emplace keeps the first word of a duplicate (page, text) pair; names are unique and cities do
  // not repeat within a page, so each expected field has at most one entry.
  std::map<std::pair<int, QString>, const test::PdfWord*> byText;  // (page, text)
  for (const test::PdfWord& w : words) byText.emplace(std::make_pair(w.Page, w.Text), &w);

  int misplaced = 0, missing = 0;
  double worst = 0;
  for (int i = 0; i < records; ++i) {
    const Record r = RecordAt(i);
    const int page = i / kPerPage + 1, onPage = i % kPerPage;
    // Columns step by label width plus gap and rows by label height alone, matching the glabels
    // Layout dx and dy.
    const double left = (kLabelW + kGap) * (onPage % kAcross) + kLeftMargin;
    const double top = kLabelH * (onPage / kAcross) + kTopMargin;
    const struct {
      const QString& text;
      double x, y;
    } fields[] = {{r.name, left + kNameX, top + kNameY}, {r.city, left + kCityX, top + kCityY}};
    for (const auto& field : fields) {
      const auto it = byText.find(std::make_pair(page, field.text));
      if (it == byText.end()) {
        ++missing;
        continue;
      }
      // The larger of the x and y differences between the word's top-left corner and the field
      // box's corner, in millimetres.
      const double off = std::max(std::abs(it->second->XMinMM - field.x), std::abs(it->second->YMinMM - field.y));
      worst = std::max(worst, off);
      if (off > 0.1) {
        // Every misplaced field is counted, but only the first five are printed.
        if (misplaced++ < 5)
          std::fprintf(stderr, "%s at (%.2f, %.2f) mm, expected (%.2f, %.2f)\n", qPrintable(field.text),
                       it->second->XMinMM, it->second->YMinMM, field.x, field.y);
      }
    }
  }
  QDir work = QDir::temp();
  // The process id in the name keeps concurrent runs from sharing page.png; the folder is removed
  // once the barcodes are read.
  const QString workDir = work.filePath(QStringLiteral("batch_print_verify_%1").arg(QCoreApplication::applicationPid()));
  QDir().mkpath(workDir);
  const auto symbols = ReadBarcodes(pdf, pages, workDir);
  QDir(workDir).removeRecursively();
  int badPages = 0;
  for (int p = 1; p <= pages; ++p) {
    QStringList expected;
    // The last page may be partial: the range ends at records, not at p * 16.
    for (int i = (p - 1) * kPerPage; i < std::min(records, p * kPerPage); ++i) expected << RecordAt(i).code;
    QStringList got = symbols.count(p) ? symbols.at(p) : QStringList();
    // Both lists are sorted so that they compare as multisets and the order in which zbarimg
    // reports codes does not matter.
    expected.sort();
    got.sort();
    // badPages only increases when the lists differ, and only the first five such pages are
    // printed.
    if (got != expected && badPages++ < 5)
      std::fprintf(stderr, "page %d: barcodes %s, expected %s\n", p, qPrintable(got.join(' ')),
                   qPrintable(expected.join(' ')));
  }
  Out() << "pages " << info.Pages << " (expected " << pages << "); text fields misplaced " << misplaced
        << ", missing " << missing << ", largest offset " << QString::number(worst, 'f', 3)
        << " mm; pages with wrong barcodes " << badPages << "\n";
  Out().flush();
  // Succeeds only when the page count matches and no field is missing or misplaced and every page
  // has the right barcodes.
  return info.Pages == pages && misplaced == 0 && missing == 0 && badPages == 0 ? 0 : 1;
}

// The job's design with its CSV file as the data table.
struct OpenJob {
  // Declared first, so it is destroyed after data, which is built from it.
  CsvRecordFile csv;
  std::unique_ptr<cli::TCsvPrintData> data;
  // Declared last, so it is destroyed before data, which Open gives it as its data source and data
  // set.
  TdzDesigner designer;

  bool Open(const QString& dir) {
    csv.Open(QDir(dir).filePath(QStringLiteral("job.csv")), CodePage());
    data = std::make_unique<cli::TCsvPrintData>(csv);
    // The callback answers true to whatever string LoadFromFile passes it.
    const LoadResult loaded = DesignFile::LoadFromFile(designer, QDir(dir).filePath(QStringLiteral("job.dgn")),
                                                       [](const QString&) { return true; });
    if (loaded.status != LoadStatus::Loaded) {
      std::fprintf(stderr, "%s\n", qPrintable(loaded.message));
      return false;
    }
    // The data is attached only after a successful load.
    AttachDataSource(&designer, data.get());
    designer.PrintSettings.DataSet = data.get();
    designer.PrintSettings.PrintKind = pkDataRecords;
    return true;
  }
};

int Print(const QString& dir, const QString& out, bool threaded) {
  // As ornisflex-batch print keeps freed page memory for reuse.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  OpenJob job;
  if (!job.Open(dir)) return 1;
  TdzPreview preview;
  // With the header and footer hidden, each page holds only the labels.
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  QPrinter printer(QPrinter::HighResolution);
  preview.SetUpPdf(printer, out);
  // Begin must succeed before the run is sent to the preview, and Finish closes the stream
  // afterwards; the argument chooses whether pages are drawn on their own thread.
  TdzPageStream stream(threaded);
  if (!stream.Begin(preview, printer)) return 1;
  job.designer.PrintToPreview(preview, true, false, true);
  // CorrectPdfPaper runs only if Finish succeeded; the exit code is 0 only when both succeed.
  return stream.Finish() && preview.CorrectPdfPaper(out) ? 0 : 1;
}

int Preview(const QString& dir) {
  QElapsedTimer clock;
  clock.start();
  OpenJob job;
  if (!job.Open(dir)) return 1;
  TdzDesigner& designer = job.designer;
  TdzPreview preview;
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  // nsecsElapsed / 1e6 gives milliseconds; the clock is restarted after each reading, so the three
  // times do not overlap.
  const double opened = clock.nsecsElapsed() / 1e6;
  clock.restart();
  // The first page recorded and rendered as the preview window shows it.
  const TPrintRunResult r = OpenPreviewPages(designer, preview, true, false);
  const double first = clock.nsecsElapsed() / 1e6;
  clock.restart();
  // The time to record and render every remaining page up to the last one.
  preview.LastPage();
  const double last = clock.nsecsElapsed() / 1e6;
  Out() << "data table and design opened in " << QString::number(opened, 'f', 0) << " ms; first page of "
        << r.Pages << " in " << QString::number(first, 'f', 1) << " ms (target: under 300); last page in "
        << QString::number(last, 'f', 1) << " ms; pages held " << preview.HeldPages() << "\n";
  Out().flush();
  // Returns 0 whatever the timings were; no target is enforced here.
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The preview lays out text: it needs the fonts of a GUI application.
  const bool gui = argc > 1 && (qstrcmp(argv[1], "preview") == 0 || qstrcmp(argv[1], "print") == 0);
  // make and verify need no GUI, so they run on a plain QCoreApplication.
  std::unique_ptr<QCoreApplication> application =
      gui ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  QCoreApplication& app = *application;
  const QStringList args = app.arguments().mid(1);
  if (args.size() == 2 && args[0] == QLatin1String("preview")) return Preview(args[1]);
  // Any mode word other than "threaded" prints on the recording thread.
  if (args.size() == 4 && args[0] == QLatin1String("print"))
    return Print(args[1], args[2], args[3] == QLatin1String("threaded"));
  // A RECORDS value that is not a number gives 0, which writes a CSV with only the header.
  if (args.size() == 3 && args[0] == QLatin1String("make")) return Make(args[1], args[2].toInt());
  if (args.size() == 3 && args[0] == QLatin1String("verify")) return Verify(args[1], args[2]);
  std::fprintf(stderr, "usage: batch_print_job make DIR RECORDS | verify PDF CSV | print DIR OUT single|threaded | preview DIR\n");
  // Exit code 2 marks wrong arguments, as distinct from the 1 returned for a failed run.
  return 2;
}
