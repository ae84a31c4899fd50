// A mail merge of 10,000 address-book records onto the 2 x 8 A4 product,
// five objects per label (a frame, three merged texts and a line): 625
// pages. BM_RecordMerge records the pages in a preview; BM_MergeToPdf also
// writes them to a PDF file. Both report labels per second and the peak
// resident memory of the process.
//
// Two more modes serve compare_glabels.sh:
//   bench_print_engine --make-data <book.sqlite> <book.csv> [records]
//   bench_print_engine --merge-to-pdf <book.sqlite> <out.pdf>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "core/Fonts.h"
#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataFiles.h"
#include "designer/Designer.h"
#include "designer/PrintDataCursor.h"
#include "objects/Label.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;

namespace {

// Rows that BookPath writes, and the --make-data count when none is given; 10,000 rows at 16
// labels a sheet fill exactly 625 pages.
constexpr int kRecords = 10000;

// Dividing by 1024 treats ru_maxrss as kilobytes, as Linux reports it, so 204800 becomes 200.0.
// The value is the peak of the whole process, so a later benchmark's peak_MB is never below an
// earlier one's.
double PeakMegabytes() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024.0;
}

struct Member {
  QString name, address, postCode;
};

// Builds record i from i alone, so the SQLite book and the CSV get identical rows. For i = 1234:
// name "Member 01235", address 1 + 1234 % 400 = 35 and flat 1 + 1234 % 37 = 14, giving "35 Harbour
// Street, Flat 14", and post code 100 + 334 = 434 with 234 padded to three digits, giving
// "434-234". Names stay five digits wide up to 99,999 records.
Member MemberAt(int i) {
  return {QStringLiteral("Member %1").arg(i + 1, 5, 10, QLatin1Char('0')),
          QStringLiteral("%1 Harbour Street, Flat %2").arg(1 + i % 400).arg(1 + i % 37),
          QStringLiteral("%1-%2").arg(100 + i % 900).arg(i % 1000, 3, 10, QLatin1Char('0'))};
}

// The address book (TB_MEMBER with Name, Address and PostCode) and the same
// records as comma-separated text with a header line.
void MakeData(const QString& sqlitePath, const QString& csvPath, int records) {
  QFile::remove(sqlitePath);
  // The generated values fit the column sizes: names are 12 characters, addresses at most 27 ("400
  // Harbour Street, Flat 37") and post codes 7.
  CreateDataFileAtomically(sqlitePath, kDataFileApplicationId, kDataFileVersion, [](DataConnection& c) {
    const auto text = [](const char* name, int size) {
      ColumnDef column;
      column.name = QString::fromLatin1(name);
      column.typeWord = QStringLiteral("VARCHAR");
      column.size = size;
      return column;
    };
    c.ExecuteSql(kCreateGroupTable);
    CreateMemberTable(c, {text("Name", 40), text("Address", 80), text("PostCode", 10)});
  });
  // The rows are written through a second connection, opened after the schema file exists; each
  // member gets Group_No 1, next to the single "All" group inserted first.
  DataConnection c(QStringLiteral("fill"));
  c.Open(sqlitePath);
  c.Transaction([&] {
    c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("All")}});
    for (int i = 0; i < records; ++i) {
      const Member m = MemberAt(i);
      c.InsertRow(kMemberTable, {{QStringLiteral("Group_No"), 1},
                                 {QStringLiteral("Name"), m.name},
                                 {QStringLiteral("Address"), m.address},
                                 {QStringLiteral("PostCode"), m.postCode}});
    }
  });
  c.Close();
  // BookPath passes an empty CSV path, so the benchmarks get only the SQLite book.
  if (csvPath.isEmpty()) return;
  QFile csv(csvPath);
  // In --make-data mode, main catches this, prints the message and returns 1.
  if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the CSV file");
  QTextStream out(&csv);
  out << "Name,Address,PostCode\n";
  for (int i = 0; i < records; ++i) {
    const Member m = MemberAt(i);
    // Only the address is quoted because only it contains a comma; none of the generated values
    // contains a quote, so nothing needs escaping.
    out << m.name << ",\"" << m.address << "\"," << m.postCode << '\n';
  }
}

// A text label showing one field of the current record (the data field
// object's printing: the record's display text in a text box).
class MergedText : public TDZLabel {
 public:
  // The field index is looked up once. GetLabelText then reads the cursor's current record on
  // every call, so the same object shows each record in turn as the engine moves the cursor.
  MergedText(TDZSurface* surface, DataCursor& cursor, const QString& field)
      : TDZLabel(surface), cursor_(cursor), field_(cursor.FieldByName(field).Index()) {}
  QString GetLabelText() const override { return cursor_.Field(field_).DisplayText(); }

 private:
  // Refers to Merge's cursor; the designer that owns this label is declared after the cursor, so
  // it is destroyed first.
  DataCursor& cursor_;
  int field_;
};

// The design, the open address book and the data table the engine walks.
struct Merge {
  // Declaration order matters: each member takes the address of the one above it, so it is built
  // after it and destroyed before it.
  DataConnection connection{QStringLiteral("merge")};
  DataCursor cursor{&connection};
  TCursorPrintDataSet dataSet{&cursor};
  TdzDesigner designer;

  explicit Merge(const QString& sqlitePath) {
    connection.Open(sqlitePath, true);
    cursor.SetTableName(kMemberTable);
    cursor.Open();
    designer.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
    // Each merged text is handed to the designer through AdoptObject and gets a fixed 86 x 7 box
    // at x = 6. The boxes do not overlap: name 4 to 11, address 12 to 19, post code 19 to 26.
    const auto text = [&](const char* field, Extended top, int points) {
      auto* t = static_cast<TDZLabel*>(
          designer.AdoptObject(std::make_unique<MergedText>(&designer, cursor, QString::fromLatin1(field))));
      TFont font = t->Font();
      font.Name = QStringLiteral("Arial");
      font.Size = points;
      t->SetFont(font);
      t->SetAutoSize(false);
      t->SetObjectBounds(6, top, 86, 7);
    };
    // The frame runs from 2 to 96.75 across and from 2 to 32.125 down. The line at 11 falls where
    // the name box ends and the address box begins.
    designer.CreateObject(otRect)->SetObjectBounds(2, 2, 94.75L, 30.125L);
    text("Name", 4, 12);
    text("Address", 12, 10);
    text("PostCode", 19, 10);
    designer.CreateObject(otLine)->SetObjectBounds(6, 11, 86, 0);
    // These two settings make the engine walk the cursor's rows and print one label for each
    // record.
    designer.PrintSettings.PrintKind = pkDataRecords;
    designer.PrintSettings.DataSet = &dataSet;
  }

  int Record(TdzPreview& preview) {
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    return designer.PrintToPreview(preview, true, false, true).LabelsPrinted;
  }
};

// Function-local statics build the temporary folder and the 10,000-row book once, on the first
// call. Both benchmarks share them, and the build stays outside every timed loop. The folder is
// declared first, so it exists before the path is made.
const QString& BookPath() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath(QStringLiteral("merge.sqlite"));
    MakeData(p, QString(), kRecords);
    return p;
  }();
  return path;
}

// Labels and pages come from the last iteration. labels_per_s is a rate over the elapsed time: for
// example, 3 iterations of 10,000 labels in 6 s give 5,000.
void Report(benchmark::State& state, int labels, int pages) {
  state.SetItemsProcessed(state.iterations() * labels);
  state.counters["labels"] = labels;
  state.counters["pages"] = pages;
  state.counters["labels_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()) * labels,
                                                      benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = PeakMegabytes();
}

// Opening the book and building the design happen before the loop, so they are not timed. Each
// iteration records into a new preview.
void BM_RecordMerge(benchmark::State& state) {
  Merge merge(BookPath());
  int labels = 0, pages = 0;
  for (auto _ : state) {
    TdzPreview preview;
    labels = merge.Record(preview);
    pages = preview.PageCount();
  }
  Report(state, labels, pages);
}

void BM_MergeToPdf(benchmark::State& state) {
  Merge merge(BookPath());
  QTemporaryDir dir;
  int labels = 0, pages = 0;
  for (auto _ : state) {
    TdzPreview preview;
    labels = merge.Record(preview);
    pages = preview.PageCount();
    // Every iteration writes to the same file, overwriting it; the folder goes away when the
    // function returns.
    if (!preview.PrintToPdf(dir.filePath(QStringLiteral("merge.pdf")))) state.SkipWithError("PDF output failed");
  }
  Report(state, labels, pages);
}

// Fixed iteration counts replace the library's calibration: three recordings, and one recording
// with its PDF.
BENCHMARK(BM_RecordMerge)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MergeToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform is chosen only when the caller set none, so the tool runs without a
  // display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  const QStringList args = app.arguments();
  try {
    // Both modes are checked before benchmark::Initialize, so their arguments never reach the
    // benchmark parser. A record count that is not a number makes toInt return 0, which gives an
    // empty table and a CSV with only its header line.
    if (args.size() >= 4 && args.at(1) == QLatin1String("--make-data")) {
      MakeData(args.at(2), args.at(3), args.size() >= 5 ? args.at(4).toInt() : kRecords);
      return 0;
    }
    if (args.size() >= 4 && args.at(1) == QLatin1String("--merge-to-pdf")) {
      Merge merge(args.at(2));
      TdzPreview preview;
      const int labels = merge.Record(preview);
      // A failed PDF write returns 1 without a message.
      if (!preview.PrintToPdf(args.at(3))) return 1;
      std::printf("%d labels, %d pages, peak %.1f MB\n", labels, preview.PageCount(), PeakMegabytes());
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  // Any other command line, including none, runs the benchmarks.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
