// ornisflex-batch report: the records of a data table printed as a tabular
// report from a report template (.dgp), into a PDF file, a picture of the
// first page, or comma-separated text, through the report builder the
// application's report dialog uses.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/BatchCommand.h"
#include "cli/DesignInput.h"
#include "core/FileOutput.h"
#include "core/Prompts.h"
#include "data/CsvRecordFile.h"
#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/DataSource.h"
#include "print/TdzPreview.h"
#include "print/report/ReportBuilder.h"
#include "print/report/ReportCsv.h"
#include "print/report/ReportTemplate.h"

namespace ornis::cli {

namespace {

// The short form listed with the other commands; the help text below carries the full form.
const QString kSynopsis =
    QStringLiteral("report --template T.dgp --data FILE [--range R] (-o OUT.pdf|OUT.png | --csv OUT.csv)");
const QString kHelp = QStringLiteral(
    "Usage: ornisflex-batch report --template T.dgp --data FILE [--range all|selected|group=N]\n"
    "         [--order FIELDS] (-o OUT.pdf | -o OUT.png | --csv OUT.csv) [--single-page] [--dpi N]\n"
    "         [--code-page GBK|CP949] [--quiet]\n\n"
    "Prints the records of a data table as a report: a title row on every page, one row per\n"
    "record with the template's columns, shading, page header and footer, as the report\n"
    "dialog of the application records it.\n\n"
    "  --template T.dgp      the report template\n"
    "  --data FILE           a data file of the program (its member table), or a comma-\n"
    "                        separated file whose first line names the columns\n"
    "  --range R             all (default), selected (the ticked members: Checked) or\n"
    "                        group=N (the members of group N: Group_No)\n"
    "  --order FIELDS        data files: the sort order, field names separated by ';'\n"
    "                        (default: by group)\n"
    "  -o, --output OUT      the report as a PDF file, or its first page as a PNG picture\n"
    "                        (OUT ending in .png, at --dpi, default 96); OUT is replaced only\n"
    "                        when it was written whole ('-': the PDF to standard output)\n"
    "  --csv OUT.csv         the report's columns and records as comma-separated text\n"
    "                        (UTF-8 with a byte-order mark); may go with -o ('-': to\n"
    "                        standard output)\n"
    "  --single-page         stop when the first page is full (as the preview does)\n"
    "  --code-page CP        the code page of the template and of comma-separated data that\n"
    "                        is not UTF-8 (default: the program's setting)\n"
    "  --quiet               no progress line (shown on standard error for runs over a second)\n\n"
    "Exit status: 0 written, 1 the output could not be written, 2 usage error,\n"
    "3 the template or the data cannot be read, 130 interrupted (OUT is left as it was).");

// Inside this file's unnamed namespace, so it is a separate variable from the print command's flag
// of the same name.
volatile std::sig_atomic_t g_interrupted = 0;
extern "C" void OnReportInterrupt(int) { g_interrupted = 1; }

// The member table of a data file, in the order and range asked for.
class CursorRecords : public TReportRecords {
 public:
  // Keeps a reference, so the cursor must outlive this object; Run keeps both in the same scope.
  explicit CursorRecords(DataCursor& cursor) : cursor_(cursor) {}
  QStringList FieldNames() const override { return cursor_.FieldNames(); }
  int RecordCount() const override { return cursor_.RecordCount(); }
  void First() override { cursor_.First(); }
  void Next() override { cursor_.Next(); }
  // Also true on an empty cursor, so a walk over no records ends at once.
  bool Eof() const override { return cursor_.Eof() || cursor_.IsEmpty(); }
  // The field's display text, the form the report shows.
  QString FieldText(int field) const override { return cursor_.Field(field).DisplayText(); }

 private:
  DataCursor& cursor_;
};

// A comma-separated file: the rows that pass the range, read from the file
// as they are walked (one pass counts them).
class CsvRecords : public TReportRecords {
 public:
  // range 1: a true "Checked" column; 2: "Group_No" equal to group.
  CsvRecords(CsvRecordFile& file, int range, int group) : file_(file), range_(range), group_(group) {
    // FieldIndex gives a negative index for a missing column, which the checks below test.
    checked_ = file.FieldIndex(QStringLiteral("Checked"));
    groupColumn_ = file.FieldIndex(QStringLiteral("Group_No"));
    if (range_ == 1 && checked_ < 0) throw DataError(QStringLiteral("the data has no Checked column"));
    if (range_ == 2 && groupColumn_ < 0) throw DataError(QStringLiteral("the data has no Group_No column"));
    // With a filter, one pass over the file counts the passing rows, so RecordCount is exact; the
    // pass leaves the file at its end, and First rewinds it before the records are walked.
    if (range_ == 1 || range_ == 2) {
      for (First(); !Eof(); Next()) ++count_;
    } else {
      // For range 3 or any other value the file's own count is used, without a pass.
      count_ = file.RecordCount();
    }
  }
  QStringList FieldNames() const override { return file_.FieldNames(); }
  int RecordCount() const override { return count_; }
  // Rewinds to the start of the file and moves to the first row that passes.
  void First() override {
    file_.Seek(0);
    Next();
  }
  void Next() override {
    // Reads rows until one passes the range; eof_ is set on every read, so it becomes true only
    // when the file has no more rows.
    while ((eof_ = !file_.ReadNext(values_)) == false)
      if (Passes()) return;
  }
  bool Eof() const override { return eof_; }
  // An index outside the row, or a short row, gives an empty text instead of failing.
  QString FieldText(int field) const override { return field >= 0 && field < values_.size() ? values_[field] : QString(); }

 private:
  bool Passes() const {
    if (range_ == 1) {
      // After trimming, "1", "-1" and "true" in any case pass: " TRUE " passes, while "yes" and
      // "0" do not.
      const QString v = values_.value(checked_).trimmed();
      return v == QLatin1String("1") || v == QLatin1String("-1") ||
             v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    // Compared as text after trimming: group 2 matches "2" and " 2 " but not "02".
    if (range_ == 2) return values_.value(groupColumn_).trimmed() == QString::number(group_);
    return true;
  }

  CsvRecordFile& file_;
  int range_;
  int group_;
  int checked_ = -1;
  int groupColumn_ = -1;
  int count_ = 0;
  // True until First is called, so the walk reports the end before it starts.
  bool eof_ = true;
  QStringList values_;
};

// Progress on standard error: pages and records done, once the run has
// taken a second; rewritten in place on a terminal, else at most once a
// second.
class ProgressLine : public TReportProgress {
 public:
  explicit ProgressLine(bool quiet) : quiet_(quiet), terminal_(isatty(STDERR_FILENO) == 1) { clock_.start(); }

  // The figures are kept even when quiet or throttled, so Done writes the latest ones.
  void ShowProgress(int page, int done, int total) override {
    page_ = page;
    done_ = done;
    total_ = total;
    if (quiet_) return;
    const qint64 ms = clock_.elapsed();
    if (ms < 1000 || ms - shownAt_ < (terminal_ ? 200 : 1000)) return;
    shownAt_ = ms;
    Write(ms);
  }
  // Only SIGINT or SIGTERM stops the work; there is no stream to fail here.
  bool StopRequested() const override { return g_interrupted != 0; }

  void EndLine() {
    if (terminal_ && shownAt_ >= 0) Err() << "\n";
  }
  void Done() {
    if (quiet_ || shownAt_ < 0) return;
    Write(clock_.elapsed());
    if (terminal_) Err() << "\n";
    Err().flush();
  }
  // The time since the line was made, used in the closing summary.
  qint64 Elapsed() const { return clock_.elapsed(); }

 private:
  void Write(qint64 ms) {
    const double rate = ms > 0 ? done_ * 1000.0 / static_cast<double>(ms) : 0;
    Err() << (terminal_ ? "\r" : "") << "report: ";
    // The page count is left out while it is 0.
    if (page_ > 0) Err() << page_ << (page_ == 1 ? " page, " : " pages, ");
    Err() << done_ << " of " << total_ << " records, " << QString::number(rate, 'f', 0) << " records/s"
          << (terminal_ ? "    " : "\n");
    Err().flush();
  }

  bool quiet_;
  bool terminal_;
  QElapsedTimer clock_;
  qint64 shownAt_ = -1;
  int page_ = 0, done_ = 0, total_ = 0;
};

// Where an output is written until it is complete: a hidden file beside
// OUT (a link's target), renamed over it at the end, or, for a device, a
// pipe or "-" (standard output), a private file copied into it at the end;
// it is removed when anything fails.
class PendingFile {
 public:
  explicit PendingFile(const QString& out) : staged_(out, {.DashIsStandardOutput = true}) {}
  bool Create(QString* error) { return staged_.Begin(error); }
  QString Path() const { return staged_.StagePath(); }
  bool Commit(QString* error) { return staged_.Commit(error); }

 private:
  StagedOutput staged_;
};

struct Options {
  QString templatePath, data, output, csv, order;
  // range 3 means all records, 1 the ticked ones and 2 one group; dpi is used only for a PNG.
  int range = 3, group = 0, dpi = 96;
  bool singlePage = false, quiet = false;
  CodePage page;
};

int Run(const QStringList& input) {
  const QString who = QStringLiteral("ornisflex-batch report: ");
  auto fail = [&](int code, const QString& message) {
    // Only usage errors get the hint to the help page.
    Err() << who << message << (code == kExitUsage ? " (see: ornisflex-batch help report)" : "") << "\n";
    Err().flush();
    return code;
  };
  QStringList args = input;
  Options o;
  o.singlePage = TakeFlag(args, QStringLiteral("--single-page"));
  // The bitwise | calls both TakeFlag calls, so --quiet and -q are both taken out of args.
  o.quiet = TakeFlag(args, QStringLiteral("--quiet")) | TakeFlag(args, QStringLiteral("-q"));
  bool pageOk = true;
  o.page = TakeCodePage(args, &pageOk);
  if (!pageOk) return fail(kExitUsage, QStringLiteral("unknown code page (use GBK or CP949)"));
  struct Valued {
    const char* name;
    const char* shortName;
    QString* target;
    std::optional<QString> value;
  } valued[] = {{"--template", nullptr, &o.templatePath, {}}, {"--data", nullptr, &o.data, {}},
                {"--output", "-o", &o.output, {}},           {"--csv", nullptr, &o.csv, {}},
                {"--order", nullptr, &o.order, {}},          {"--range", nullptr, nullptr, {}},
                {"--dpi", nullptr, nullptr, {}}};
  for (Valued& v : valued) {
    const QString name = QLatin1String(v.name);
    const QString shortName = v.shortName ? QLatin1String(v.shortName) : QString();
    v.value = TakeOption(args, name, shortName);
    if (v.value && v.value->isEmpty()) return fail(kExitUsage, QStringLiteral("%1 needs a value").arg(name));
    if (TakeOption(args, name, shortName)) return fail(kExitUsage, QStringLiteral("%1 is given twice").arg(name));
    // Options with a target take the value at once; an empty value was already refused.
    if (v.value && v.target) *v.target = *v.value;
  }
  // This command takes no positional argument, so anything left over is an error.
  if (!args.isEmpty()) return fail(kExitUsage, QStringLiteral("unknown argument %1").arg(args.first()));
  if (o.templatePath.isEmpty()) return fail(kExitUsage, QStringLiteral("no --template given"));
  if (o.data.isEmpty()) return fail(kExitUsage, QStringLiteral("no --data given"));
  // At least one output is needed; -o and --csv may both be given.
  if (o.output.isEmpty() && o.csv.isEmpty()) return fail(kExitUsage, QStringLiteral("give -o OUT.pdf, -o OUT.png or --csv OUT.csv"));
  if (const auto& range = valued[5].value) {
    const QString r = range->toLower();
    bool ok = true;
    if (r == QLatin1String("all")) {
      o.range = 3;
    } else if (r == QLatin1String("selected")) {
      o.range = 1;
    } else if (r.startsWith(QLatin1String("group="))) {
      o.range = 2;
      // The text after "group=" must be a whole number: "group=7" gives group 7, while "group=" or
      // "group=x" is refused.
      o.group = r.mid(6).toInt(&ok);
    } else {
      ok = false;
    }
    if (!ok) return fail(kExitUsage, QStringLiteral("unknown range '%1' (use all, selected or group=N)").arg(*range));
  }
  if (const auto& dpi = valued[6].value) {
    bool ok = false;
    o.dpi = dpi->toInt(&ok);
    // Values outside 10 to 1200, or not numbers, are refused.
    if (!ok || o.dpi < 10 || o.dpi > 1200) return fail(kExitUsage, QStringLiteral("--dpi needs a whole number from 10 to 1200"));
  }
  // The extension is matched without case, so "OUT.PNG" also writes a picture.
  const bool png = o.output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);

  ScriptedPrompts prompts;
  ScopedPrompts promptsInstalled(&prompts);
  SetDefaultCodePage(o.page.Id());

  // The template.
  TReportTemplate report;
  QString error;
  // The template is loaded after the code page is set, and with it.
  if (!LoadTemplate(o.templatePath, report, &error, o.page)) return fail(kExitInput, error);
  // A template without columns would give an empty report and is refused.
  if (report.Columns.empty()) return fail(kExitInput, QStringLiteral("%1 has no columns").arg(o.templatePath));

  // The records.
  std::unique_ptr<DataConnection> connection;
  std::unique_ptr<DataCursor> cursor;
  std::unique_ptr<CsvRecordFile> csvFile;
  std::unique_ptr<TReportRecords> records;
  try {
    // The data must be a real file here; unlike print, "-" is not read from standard input.
    if (!QFileInfo(o.data).isFile()) throw DataError(QStringLiteral("cannot open data file %1: no such file").arg(o.data));
    if (SniffDataFile(o.data) != DataFileKind::None) {
      connection = std::make_unique<DataConnection>(QStringLiteral("batch-report"));
      connection->Open(o.data, true);
      if (!connection->FindTable(kMemberTable))
        throw DataError(QStringLiteral("%1 has no member table (%2)").arg(o.data, kMemberTable));
      cursor = std::make_unique<DataCursor>(connection.get());
      OpenMemberTable(*cursor, o.range, o.group, o.order);
      records = std::make_unique<CursorRecords>(*cursor);
    } else {
      // Returns from inside the try: --order sorts only a program data file.
      if (!o.order.isEmpty()) return fail(kExitUsage, QStringLiteral("--order goes only with a data file of the program"));
      csvFile = std::make_unique<CsvRecordFile>();
      csvFile->Open(o.data, o.page);
      // The constructor may make a counting pass over the file and throws DataError for a missing
      // Checked or Group_No column, which the catch below reports.
      records = std::make_unique<CsvRecords>(*csvFile, o.range, o.group);
    }
  } catch (const DataError& e) {
    return fail(kExitInput, e.Message());
  }

  g_interrupted = 0;
  const auto previousInt = std::signal(SIGINT, OnReportInterrupt);
  const auto previousTerm = std::signal(SIGTERM, OnReportInterrupt);
  // Restores the previous handlers on every return after this point, including the early error
  // returns.
  struct RestoreSignals {
    decltype(previousInt) i, t;
    ~RestoreSignals() {
      std::signal(SIGINT, i);
      std::signal(SIGTERM, t);
    }
  } restore{previousInt, previousTerm};

  ProgressLine progress(o.quiet);
  int result = kExitOk;
  try {
    if (!o.csv.isEmpty()) {
      // The comma-separated output is written first; a negative count means it failed and error
      // holds why.
      const int written = WriteReportCsv(report, *records, o.csv, &error, &progress, {.DashIsStandardOutput = true});
      if (g_interrupted) {
        progress.EndLine();
        return fail(130, QStringLiteral("interrupted; %1 was not written").arg(o.csv));
      }
      if (written < 0) {
        progress.EndLine();
        return fail(kExitFailure, error);
      }
      progress.Done();
      // The summary is written here only when no -o follows, whose own summary is written below.
      if (o.output.isEmpty() && !o.quiet) Err() << "report: " << written << " records to " << o.csv << "\n";
    }
    if (!o.output.isEmpty()) {
      TdzPreview preview;
      // A PNG shows only page 1, so only the first page is built for it.
      const TReportBuildResult built = BuildReport(preview, report, *records, o.singlePage || png, &progress);
      // An interrupt during building stops before any output is staged, so OUT is untouched.
      if (built.Stopped) {
        progress.EndLine();
        return fail(130, QStringLiteral("interrupted; %1 was not written").arg(o.output));
      }
      // Staged only after the report was built, so a failed build leaves no staged file.
      PendingFile pending(o.output);
      if (!pending.Create(&error)) return fail(kExitFailure, QStringLiteral("cannot write %1: %2").arg(o.output, error));
      bool ok;
      if (png) {
        // Renders page 1 at the chosen DPI; a null image counts as a failure.
        const QImage image = preview.RenderPageImage(1, o.dpi);
        ok = !image.isNull() && image.save(pending.Path(), "PNG");
      } else {
        ok = preview.PrintToPdf(pending.Path());
      }
      // A failed save or PDF may leave error empty, and the message then ends at OUT with no
      // colon.
      if (!ok || !pending.Commit(&error)) {
        progress.EndLine();
        return fail(kExitFailure, QStringLiteral("cannot write %1%2").arg(o.output, error.isEmpty() ? QString() : QStringLiteral(": ") + error));
      }
      progress.Done();
      // E.g. "report: 1 record, 1 page to out.pdf in 0.3 s".
      if (!o.quiet)
        Err() << "report: " << built.Records << (built.Records == 1 ? " record, " : " records, ") << built.Pages
            << (built.Pages == 1 ? " page" : " pages") << " to " << o.output << " in "
            << QString::number(progress.Elapsed() / 1000.0, 'f', 1) << " s\n";
    }
  } catch (const DataError& e) {
    progress.EndLine();
    // A data error raised while reading records mid-run exits 3.
    result = fail(kExitInput, e.Message());
  }
  Err().flush();
  return result;
}

// Registers the command under the name "report" with its help text.
const BatchCommandRegistrar kRegistrar(BatchCommand{QStringLiteral("report"), kSynopsis, kHelp, Run});

}  // namespace
}  // namespace ornis::cli
