// ornisflex-batch print: a design (and its mail merge) to a PDF file or a
// printer, through the label print engine the application's preview uses.
// Pages are drawn as they are recorded and then dropped, so memory does not
// grow with the number of records.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <csignal>
#include <malloc.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <variant>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/BatchCommand.h"
#include "cli/BatchSettings.h"
#include "cli/CsvPrintData.h"
#include "cli/DesignInput.h"
#include "core/FileOutput.h"
#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/server/ServerAddress.h"
#include "designer/CursorDataSource.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "designer/PreviewPreparation.h"
#include "designer/PrintDataCursor.h"
#include "print/PageStream.h"
#include "print/TdzPreview.h"

namespace ornis::cli {

namespace {

// The short form of the command line; the registration below shows it with the other commands,
// while kUsage is the full form that goes into the help text.
const QString kSynopsis =
    QStringLiteral("print DESIGN (-o OUT.pdf | --printer NAME) [--data FILE|-] [OPTIONS]");
const QString kUsage = QStringLiteral(
    "print DESIGN (-o OUT.pdf | --printer NAME) [--data FILE|ADDRESS|-] [--kind labels|sheets|data]\n"
    "         [--count N] [--sheets N] [--records FIRST,COUNT] [--copies N [--collate]]\n"
    "         [--start-label ROW,COL] [--outlines] [--single-page] [--code-page GBK|CP949]\n"
    "         [--accept-newer] [--quiet]");

// The %1 here is filled with kUsage when the command is registered at the bottom of the file.
const QString kHelp = QStringLiteral(
    "Usage: ornisflex-batch %1\n\n"
    "Prints a design as the application prints it from its preview, into a PDF file or\n"
    "on a printer. Each page is written as soon as it is full, so memory stays the same\n"
    "however many records are printed.\n\n"
    "  -o, --output OUT.pdf  the PDF file; it is replaced only when every page was written\n"
    "                        (a link's target is written; a device or a named pipe gets the\n"
    "                        PDF as a stream; '-' writes it to standard output)\n"
    "  --printer NAME        a printer instead of a file\n"
    "  --data FILE           the data table for a mail merge, instead of the data file the\n"
    "                        design is linked to: a data file of the program, or a comma-\n"
    "                        separated file whose first line names the columns (UTF-8, or the\n"
    "                        code page); '-' reads the comma-separated file from standard input\n"
    "                        or an address book on a database server, named by its address\n"
    "                        postgresql://USER@HOST:PORT/DATABASE?schema=NAME (the password\n"
    "                        comes from ~/.pgpass or PGPASSWORD)\n"
    "  --kind KIND           labels: --count labels (default 1); sheets: --sheets full sheets\n"
    "                        (default 1); data: one label per record. Default: data when there is\n"
    "                        a data table, else sheets (--count, --sheets and --records also\n"
    "                        choose their kind)\n"
    "  --records FIRST,COUNT data: COUNT records from record FIRST (counted from 1) instead of all\n"
    "  --copies N            data: every record N times; consecutively (1 1 2 2), or with\n"
    "  --collate             the whole set N times (1 2 1 2)\n"
    "  --start-label ROW,COL the first label on the first sheet, counted from 1 (default 1,1)\n"
    "  --outlines            print the label outlines too\n"
    "  --single-page         stop when the first page is full\n"
    "  --code-page CP        the code page of the design's texts and of comma-separated data\n"
    "                        that is not UTF-8 (default: the program's setting)\n"
    "  --accept-newer        read a design made by a newer version\n"
    "  --quiet               no progress line (shown on standard error for runs over a second)\n\n"
    "Exit status: 0 printed, 1 the output could not be written, 2 usage error,\n"
    "3 the design or the data cannot be read (also: a field the data lacks, no records),\n"
    "4 printed, but a barcode could not carry the text of some records and shows the error\n"
    "mark there (each such record is named on standard error: \"record N: why\"),\n"
    "130 interrupted (nothing is printed and OUT is left as it was).");

// Printed, but some labels show a barcode's error mark.
constexpr int kExitMarked = 4;

// Set only by the signal handler and read by the engine's stop check and by Run; volatile
// sig_atomic_t is the type a handler may write to. Run clears it before each print.
volatile std::sig_atomic_t g_interrupted = 0;
extern "C" void OnInterrupt(int) { g_interrupted = 1; }

// A usage error or an input error: one line for standard error.
struct Failure {
  // The exit status to return: kExitUsage for argument errors; the Failures built in this file all
  // carry that code.
  int code;
  QString message;
};

// The options of one run.
struct PrintOptions {
  QString design;
  QString output;
  std::optional<QString> printer;
  std::optional<QString> data;
  // Stays 0 until --kind or an option owned by one kind sets it; Run then chooses data or sheets
  // for a 0.
  int kind = 0;  // 0: from the other options and the data
  std::optional<int> count, sheets, copies;
  // x is the first record (from 1), y how many records.
  std::optional<QPoint> records;  // first, count
  // x is the row and y the column, both from 1; Run turns them into 0-based StartRow and StartCol.
  std::optional<QPoint> start;    // row, column from 1
  bool collate = false;
  bool outlines = false;
  bool singlePage = false;
  bool quiet = false;
  bool acceptNewer = false;
  CodePage page;
};

// Accepts only whole numbers of at least 1: "12" gives 12, while "0", "-3" and "abc" all give
// nullopt.
std::optional<int> PositiveNumber(const QString& text) {
  bool ok = false;
  const int n = text.toInt(&ok);
  if (!ok || n < 1) return std::nullopt;
  return n;
}

// Splits on the one comma and trims each half, so "2, 3" gives (2,3); "2,3,4", "2" and "2,0" give
// nullopt.
std::optional<QPoint> NumberPair(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 2) return std::nullopt;
  const auto a = PositiveNumber(parts[0].trimmed());
  const auto b = PositiveNumber(parts[1].trimmed());
  if (!a || !b) return std::nullopt;
  return QPoint(*a, *b);
}

// Parses the arguments; a Failure for anything that is not a valid run.
std::variant<PrintOptions, Failure> ParseOptions(const QStringList& input) {
  // A copy, because the Take helpers remove what they consume; whatever is left at the end must be
  // the single design path.
  QStringList args = input;
  PrintOptions o;
  auto usage = [](const QString& message) { return Failure{kExitUsage, message}; };
  o.acceptNewer = TakeFlag(args, QStringLiteral("--accept-newer"));
  o.collate = TakeFlag(args, QStringLiteral("--collate"));
  o.outlines = TakeFlag(args, QStringLiteral("--outlines"));
  o.singlePage = TakeFlag(args, QStringLiteral("--single-page"));
  // The bitwise | calls both TakeFlag calls, so both --quiet and -q are taken out of args even
  // when both are given; || would stop at the first and leave -q behind as an unknown option.
  o.quiet = TakeFlag(args, QStringLiteral("--quiet")) | TakeFlag(args, QStringLiteral("-q"));
  bool pageOk = true;
  o.page = TakeCodePage(args, &pageOk);
  if (!pageOk) return usage(QStringLiteral("unknown code page (use GBK or CP949)"));

  struct Valued {
    const char* name;
    const char* shortName;
    std::optional<QString> value;
  };
  // The order of this table must match the structured binding below, which names the elements by
  // position; reordering one without the other would swap options silently.
  Valued valued[] = {{"--output", "-o", {}},  {"--printer", nullptr, {}}, {"--data", nullptr, {}},
                     {"--kind", nullptr, {}},  {"--count", nullptr, {}},   {"--sheets", nullptr, {}},
                     {"--records", nullptr, {}}, {"--copies", nullptr, {}}, {"--start-label", nullptr, {}}};
  for (Valued& v : valued) {
    const QString name = QLatin1String(v.name);
    v.value = TakeOption(args, name, v.shortName ? QLatin1String(v.shortName) : QString());
    // "--data=" or an option given an empty string is refused here rather than later treated as a
    // missing file.
    if (v.value && v.value->isEmpty()) return usage(QStringLiteral("%1 needs a value").arg(name));
    // A second lookup after the first occurrence was taken finds a repeated option; e.g. "-o a.pdf
    // --output b.pdf" fails here.
    if (TakeOption(args, name, v.shortName ? QLatin1String(v.shortName) : QString()))
      return usage(QStringLiteral("%1 is given twice").arg(name));
  }
  // Binds names to the nine table entries in order: output is valued[0], start is valued[8].
  const auto& [output, printer, data, kind, count, sheets, records, copies, start] = valued;
  // Any leftover argument starting with '-' is refused, so a design path itself cannot begin with
  // a dash.
  for (const QString& a : args)
    if (a.startsWith(QLatin1Char('-'))) return usage(QStringLiteral("unknown option %1").arg(a));
  // Exactly one positional argument must remain: none or two are both usage errors.
  if (args.size() != 1) return usage(args.isEmpty() ? QStringLiteral("no design file given")
                                                    : QStringLiteral("more than one design file given"));
  o.design = args[0];

  // Both or neither of -o and --printer fail here; has_value() is compared, so an empty output is
  // already caught above.
  if (output.value.has_value() == printer.value.has_value())
    return usage(QStringLiteral("give either -o OUT.pdf or --printer NAME"));
  if (output.value) o.output = *output.value;
  o.printer = printer.value;
  o.data = data.value;

  if (kind.value) {
    // Kinds are matched without case, so "Labels" and "DATA" are accepted; the message echoes the
    // text as given.
    const QString k = kind.value->toLower();
    if (k == QLatin1String("labels"))
      o.kind = pkLabels;
    else if (k == QLatin1String("sheets"))
      o.kind = pkSheets;
    else if (k == QLatin1String("data"))
      o.kind = pkDataRecords;
    else
      return usage(QStringLiteral("unknown kind '%1' (use labels, sheets or data)").arg(*kind.value));
  }
  // Sets target from the option's text and returns a Failure when the text is not a positive whole
  // number; a missing option leaves target unset.
  auto number = [&](const Valued& v, std::optional<int>& target) -> std::optional<Failure> {
    if (!v.value) return std::nullopt;
    target = PositiveNumber(*v.value);
    if (!target) return usage(QStringLiteral("%1 needs a whole number of at least 1, not '%2'")
                                  .arg(QLatin1String(v.name), *v.value));
    return std::nullopt;
  };
  auto pair = [&](const Valued& v, std::optional<QPoint>& target) -> std::optional<Failure> {
    if (!v.value) return std::nullopt;
    target = NumberPair(*v.value);
    if (!target) return usage(QStringLiteral("%1 needs two whole numbers of at least 1 as A,B, not '%2'")
                                  .arg(QLatin1String(v.name), *v.value));
    return std::nullopt;
  };
  // The initializer list runs all five conversions in order, setting every target before the loop;
  // the first failure in the order count, sheets, copies, records, start is the one reported.
  for (auto f : {number(count, o.count), number(sheets, o.sheets), number(copies, o.copies),
                 pair(records, o.records), pair(start, o.start)})
    if (f) return *f;

  // Each of these options belongs to one kind and chooses it when no kind is given.
  const struct {
    bool given;
    int kind;
    const char* option;
  } owners[] = {{o.count.has_value(), pkLabels, "--count"},
                {o.sheets.has_value(), pkSheets, "--sheets"},
                {o.records.has_value(), pkDataRecords, "--records"},
                {o.copies.has_value(), pkDataRecords, "--copies"},
                {o.collate, pkDataRecords, "--collate"}};
  // The first given option fixes the kind when --kind is absent, and every later one must agree.
  // E.g. "--count 5 --records 1,10" sets labels from --count, then --records fails with "does not
  // go with --kind labels" though no --kind was typed.
  for (const auto& owner : owners) {
    if (!owner.given) continue;
    if (o.kind == 0) o.kind = owner.kind;
    if (o.kind != owner.kind)
      return usage(QStringLiteral("%1 does not go with --kind %2")
                       .arg(QLatin1String(owner.option),
                            o.kind == pkLabels ? QStringLiteral("labels")
                                               : o.kind == pkSheets ? QStringLiteral("sheets") : QStringLiteral("data")));
  }
  // Checked after the loop, which already tied --collate to the data kind; --collate alone sets
  // the kind but still needs --copies.
  if (o.collate && !o.copies) return usage(QStringLiteral("--collate needs --copies"));
  return o;
}

// The progress line: pages and labels done and the labels per second, once
// the run has taken a second; on a terminal it is rewritten in place,
// elsewhere a line is written at most once a second.
class ProgressLine {
 public:
  // The clock starts when the line is made, so the one-second quiet period counts from the start
  // of printing. Standard error being a terminal chooses in-place rewriting.
  explicit ProgressLine(bool quiet) : quiet_(quiet), terminal_(isatty(STDERR_FILENO) == 1) { clock_.start(); }

  void Show(int page, int labels, int total) {
    if (quiet_) return;
    const qint64 ms = clock_.elapsed();
    // shownAt_ starts at -1, so the first call after 1000 ms writes; after that a terminal gets at
    // most one write per 200 ms (shown at 1500, next at 1700 or later) and other outputs one per
    // 1000 ms.
    if (ms < 1000 || ms - shownAt_ < (terminal_ ? 200 : 1000)) return;
    shownAt_ = ms;
    Write(page, labels, total, ms);
  }
  // Ends a line rewritten in place, so that a message can follow.
  void EndLine() {
    // Only when something was written in place; a run that showed nothing has no open line to end.
    if (terminal_ && shownAt_ >= 0) Err() << "\n";
  }
  // Writes the final figures only when a progress line was shown before, so runs under a second
  // stay silent.
  void Done(int pages, int labels, int total) {
    if (quiet_ || shownAt_ < 0) return;
    Write(pages, labels, total, clock_.elapsed());
    if (terminal_) Err() << "\n";
    Err().flush();
  }

 private:
  void Write(int page, int labels, int total, qint64 ms) {
    // Labels per second over the whole run: 5000 labels after 2500 ms gives 2000 labels/s; 0 ms
    // gives 0 rather than dividing by zero.
    const double rate = ms > 0 ? labels * 1000.0 / static_cast<double>(ms) : 0;
    Err() << (terminal_ ? "\r" : "") << "print: " << page << (page == 1 ? " page, " : " pages, ") << labels
          << " of " << total << " labels, " << QString::number(rate, 'f', 0) << " labels/s"
          << (terminal_ ? "    " : "\n");  // blanks cover a longer line before
    Err().flush();
  }

  bool quiet_;
  bool terminal_;
  QElapsedTimer clock_;
  // -1 means nothing has been written yet; EndLine and Done test it.
  qint64 shownAt_ = -1;
};

// What the engine sees of the progress line (it makes one per run).
class EngineProgress : public TPrintProgress {
 public:
  // Keeps references, so the ProgressLine and the stream must outlive every object the engine
  // makes; Run keeps both until it returns.
  EngineProgress(ProgressLine& line, const TdzPageStream& stream) : line_(line), stream_(stream) {}
  void ShowProgress(int page, int label, int total) override { line_.Show(page, label, total); }
  // Stops the engine on SIGINT or SIGTERM and also once the page stream failed, so no more pages
  // are recorded for output that cannot be written.
  bool StopRequested() const override { return g_interrupted != 0 || stream_.Failed(); }

 private:
  ProgressLine& line_;
  const TdzPageStream& stream_;
};

// The data table of a run, with what keeps it open.
struct RunData {
  // A comma-separated file (a spool of standard input).
  std::unique_ptr<QTemporaryFile> spool;
  std::unique_ptr<CsvRecordFile> csv;
  // Serves as both the data source and the record walker for comma-separated data, so Source and
  // Walker return the same object.
  std::unique_ptr<TCsvPrintData> csvData;
  // A data file of the program.
  std::unique_ptr<DataConnection> connection;
  // Members are destroyed in reverse order: walker and source go before cursor, cursor before
  // connection, csvData before csv and csv before spool, so nothing outlives what it reads from.
  std::unique_ptr<DataCursor> cursor;
  std::unique_ptr<TCursorDataSource> source;
  std::unique_ptr<TCursorPrintDataSet> walker;
  QString name;  // for messages

  // The comma-separated data when it was opened, else the cursor source; null when OpenData was
  // never called.
  TDataSource* Source() const {
    if (csvData) return csvData.get();
    return source.get();
  }
  TPrintDataSet* Walker() const {
    if (csvData) return csvData.get();
    return walker.get();
  }
};

// Copies standard input into a temporary file (read in blocks, never held whole).
std::unique_ptr<QTemporaryFile> SpoolStandardInput() {
  // QTemporaryFile removes its file when destroyed, so the spool lasts as long as the RunData
  // holding it.
  auto spool = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("ornisflex-batch-XXXXXX.csv")));
  if (!spool->open()) throw DataError(QStringLiteral("cannot spool standard input: %1").arg(spool->errorString()));
  QFile in;
  // Wraps the C standard input stream so that it can be read in blocks.
  if (!in.open(stdin, QIODevice::ReadOnly)) throw DataError(QStringLiteral("cannot read standard input"));
  for (;;) {
    // Blocks of 64 KiB; an empty block ends the copy.
    const QByteArray block = in.read(64 * 1024);
    if (block.isEmpty()) break;
    if (spool->write(block) != block.size())
      throw DataError(QStringLiteral("cannot spool standard input: %1").arg(spool->errorString()));
  }
  // Flushed so that the comma-separated reader, which opens the spool by its name, sees every byte
  // copied.
  if (!spool->flush()) throw DataError(QStringLiteral("cannot spool standard input: %1").arg(spool->errorString()));
  return spool;
}

// Opens the data table: --data (a data file of the program when its first
// bytes say so, else comma-separated text), else the design's own link.
void OpenData(RunData& data, const PrintOptions& o, const DesignDataLink& link) {
  QString path;
  // range 3 with group 0 and no order are the values used for --data; only the design's link
  // supplies its own filter, group and index fields.
  int range = 3, group = 0;
  QString order;
  if (o.data) {
    path = *o.data;
  } else {
    path = link.DataFileName;
    range = link.DataFilter;
    group = link.DataGroupNo;
    order = link.DataIndexFields;
  }
  // Messages say "standard input" instead of "-".
  data.name = path == QLatin1String("-") ? QStringLiteral("standard input") : path;
  // A server address names an address book on a database server.
  const bool server = IsServerAddress(path);
  // Checked before sniffing, so a missing path gives a plain "no such file" instead of a failure
  // from the reader; "-" and server addresses are not files and skip the check.
  if (path != QLatin1String("-") && !server && !QFileInfo(path).isFile())
    throw DataError(QStringLiteral("cannot open data file %1: no such file").arg(path));
  // "-" is never sniffed and is always read as comma-separated text; a path whose first bytes
  // match a program data file, or a server address, is opened as a member table.
  if (server || (path != QLatin1String("-") && SniffDataFile(path) != DataFileKind::None)) {
    data.connection = std::make_unique<DataConnection>(QStringLiteral("batch-print"));
    data.connection->Open(path, true);
    // A program data file without the member table is refused here, before a cursor is opened on
    // it.
    if (!data.connection->FindTable(kMemberTable))
      throw DataError(QStringLiteral("%1 has no member table (%2)").arg(path, kMemberTable));
    data.cursor = std::make_unique<DataCursor>(data.connection.get());
    // Opened with the filter, group and order chosen above.
    OpenMemberTable(*data.cursor, range, group, order);
    data.source = std::make_unique<TCursorDataSource>(data.cursor.get());
    data.walker = std::make_unique<TCursorPrintDataSet>(data.cursor.get());
    return;
  }
  // The comma-separated path: "-" is first copied to the spool and the spool's file read instead.
  QString file = path;
  if (path == QLatin1String("-")) {
    data.spool = SpoolStandardInput();
    file = data.spool->fileName();
  }
  data.csv = std::make_unique<CsvRecordFile>();
  // The code page is used for text that is not UTF-8.
  data.csv->Open(file, o.page);
  data.csvData = std::make_unique<TCsvPrintData>(*data.csv);
}

// The fields the design's objects take from the data table.
QStringList BoundFields(const DesignRecord& design) {
  // Names are kept once each, in the order the objects first use them; empty names are skipped.
  QStringList fields;
  auto add = [&](const QString& f) {
    if (!f.isEmpty() && !fields.contains(f)) fields << f;
  };
  for (const ObjectRecord& r : design.Stream.Objects) {
    if (const auto* d = std::get_if<DataBody>(&r.Body)) add(d->DataField);
    // Barcode bodies add their field only when DataGubun is 1.
    if (const auto* b = std::get_if<BarcodeBody>(&r.Body); b && b->DataGubun == 1) add(b->DataField);
    if (const auto* z = std::get_if<ZipBarcodeBody>(&r.Body); z && z->DataGubun == 1) add(z->DataField);
  }
  return fields;
}

// Where a PDF is written until it is complete: a hidden file beside OUT
// (a link's target), renamed over it at the end, or, for a device, a pipe
// or "-" (standard output), a private file copied into it at the end; it
// is removed when anything fails.
class PendingOutput {
 public:
  // DashIsStandardOutput makes "-" mean standard output. Create must come before Path is used, and
  // only Commit puts the file in place of OUT.
  explicit PendingOutput(const QString& out) : staged_(out, {.DashIsStandardOutput = true}) {}
  bool Create(QString* error) { return staged_.Begin(error); }
  QString Path() const { return staged_.StagePath(); }
  bool Commit(QString* error) { return staged_.Commit(error); }

 private:
  StagedOutput staged_;
};

int Run(const QStringList& input) {
  // Every page allocates and frees the same large buffers (page objects, the
  // page's PDF stream); keeping freed memory for reuse, instead of giving it
  // back to the system after each page, saves a page fault storm.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  // Free memory at the top of the heap is only given back to the system above 64 MiB.
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  const QString who = QStringLiteral("ornisflex-batch print: ");
  // Writes one line to standard error and returns the code, so every error path is a single
  // return.
  auto fail = [&](int code, const QString& message) {
    Err() << who << message << "\n";
    Err().flush();
    return code;
  };
  const auto parsed = ParseOptions(input);
  // Only usage errors get the hint to the help page.
  if (const Failure* f = std::get_if<Failure>(&parsed))
    return fail(f->code, f->message + (f->code == kExitUsage ? QStringLiteral(" (see: ornisflex-batch help print)")
                                                             : QString()));
  // A reference into parsed, which lives until Run returns.
  const PrintOptions& o = std::get<PrintOptions>(parsed);

  // The design.
  QString error;
  // The design is read twice: here as records, which BoundFields inspects, and below into the
  // designer, which prints.
  const auto records = ReadDesignFile(o.design, o.page, o.acceptNewer, &error);
  if (!records) return fail(kExitInput, error);
  ScriptedPrompts prompts;
  // The prompts are installed for the rest of Run.
  ScopedPrompts promptsInstalled(&prompts);
  // Set before the design is loaded into the designer.
  SetDefaultCodePage(o.page.Id());
  TdzDesigner designer;
  // The callback answers whether a design made by a newer version is read, following
  // --accept-newer.
  const LoadResult loaded =
      DesignFile::LoadFromFile(designer, o.design, [&](const QString&) { return o.acceptNewer; });
  if (loaded.status != LoadStatus::Loaded) return fail(kExitInput, QStringLiteral("%1: %2").arg(o.design, loaded.message));
  const TdzSheetInfo& sheet = designer.SheetInfo();
  // A sheet without labels has nowhere to print and is refused as unreadable input.
  if (sheet.LabelCount() == 0) return fail(kExitInput, QStringLiteral("%1: the sheet has no labels").arg(o.design));

  // The data table and the print settings.
  TdzPrintSettings& ps = designer.PrintSettings;
  const bool linked = !loaded.link.DataFileName.isEmpty();
  // Without --kind, a run with --data or a design linked to a data file prints data records and
  // any other prints sheets: e.g. an unlinked design with only -o prints one sheet.
  ps.PrintKind = o.kind != 0 ? o.kind : (o.data || linked) ? pkDataRecords : pkSheets;
  RunData data;
  // The data is also opened for labels or sheets when --data was given, so bound fields take
  // values from it.
  if (ps.PrintKind == pkDataRecords || o.data) {
    if (!o.data && !linked)
      return fail(kExitUsage, QStringLiteral("printing data records needs --data FILE (%1 is linked to no data file)")
                                  .arg(o.design));
    try {
      OpenData(data, o, loaded.link);
    } catch (const DataError& e) {
      return fail(kExitInput, e.Message() + (o.data ? QString()
                                                    : QStringLiteral(" (the design's data file; give --data FILE, "
                                                                     "or --kind labels or sheets)")));
    }
    // Every field the design uses must be a column of the data, so a misspelt column fails before
    // any page is drawn.
    for (const QString& field : BoundFields(*records)) {
      if (!data.Source()->HasField(field))
        return fail(kExitInput, QStringLiteral("unknown column '%1': %2 has the columns %3")
                                    .arg(field, data.name, data.Source()->FieldNames().join(QStringLiteral(", "))));
    }
    AttachDataSource(&designer, data.Source());
    // The engine walks the records through this object; it must stay alive in data until printing
    // ends.
    ps.DataSet = data.Walker();
  }
  if (o.count) ps.PrintLabelCount = *o.count;
  // One sheet unless --sheets says otherwise.
  ps.PrintSheetCount = o.sheets.value_or(1);
  // x is the first record and y the count: "--records 11,5" prints records 11 to 15 instead of
  // all.
  if (o.records) {
    ps.PrintAllData = false;
    ps.PrintStartRecNo = o.records->x();
    ps.PrintRecCount = o.records->y();
  }
  // --copies 1 changes nothing; only 2 or more turn on the multiple printing.
  if (o.copies && *o.copies > 1) {
    ps.PrintMultiple = true;
    ps.PrintMultipleCount = *o.copies;
    // --collate selects the whole-set order; without it each record is repeated in place.
    ps.PrintMultiEach = o.collate;
  }
  // The option's row is checked against LabelCols and its column against LabelRows: with LabelCols
  // 10 and LabelRows 3, "--start-label 4,2" passes and gives StartRow 3 and StartCol 1, while
  // "4,4" fails.
  if (o.start) {
    // Rows run down the sheet (LabelCols of them), columns across (LabelRows).
    if (o.start->x() > sheet.LabelCols || o.start->y() > sheet.LabelRows)
      return fail(kExitUsage, QStringLiteral("--start-label %1,%2 is not on the sheet of %3 rows and %4 columns")
                                  .arg(o.start->x())
                                  .arg(o.start->y())
                                  .arg(sheet.LabelCols)
                                  .arg(sheet.LabelRows));
    ps.StartRow = o.start->x() - 1;
    ps.StartCol = o.start->y() - 1;
  }

  // The preview, prepared as the application prepares it for printing.
  const AppSettings settings = ReadSettingsWithoutWriting();
  designer.LabelOutlineWidth = settings.labelOutlineWidth;
  designer.LabelOutlineColor = settings.labelOutlineColor;
  designer.PrinterLeftMargin = settings.ActiveLeftMargin();
  designer.PrinterTopMargin = settings.ActiveTopMargin();
  TdzPreview preview;
  // Header and footer are hidden, so the pages carry only the labels.
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  // --outlines is passed here so the preview draws the label outlines.
  PreparePreview(designer, preview, settings, o.outlines, o.design);
  // Set after PreparePreview, so the program's clipping setting is the one that holds.
  preview.ClippingEnabled = settings.clippingEnabled;

  // The output.
  std::unique_ptr<PendingOutput> pending;
  std::unique_ptr<QPrinter> printer;
  if (o.printer) {
    // A printer unknown to the system gives a null info; the message lists the installed printers.
    const QPrinterInfo info = QPrinterInfo::printerInfo(*o.printer);
    if (info.isNull()) {
      const QStringList names = QPrinterInfo::availablePrinterNames();
      return fail(kExitUsage, QStringLiteral("no printer named '%1' (%2)")
                                  .arg(*o.printer, names.isEmpty() ? QStringLiteral("no printers are installed")
                                                                   : QStringLiteral("printers: ") +
                                                                         names.join(QStringLiteral(", "))));
    }
    // HighResolution uses the printer's own resolution.
    printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  } else {
    // The staged file is created before any page, so an unwritable OUT fails before the design is
    // printed.
    pending = std::make_unique<PendingOutput>(o.output);
    if (!pending->Create(&error)) return fail(kExitFailure, QStringLiteral("cannot write %1: %2").arg(o.output, error));
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The PDF goes to the staged path, never straight to OUT.
    preview.SetUpPdf(*printer, pending->Path());
  }
  // Names the output in messages: "printer NAME" or the OUT path.
  const QString target = o.printer ? QStringLiteral("printer ") + *o.printer : o.output;

  // The pages are written on a second thread while the next are recorded.
  TdzPageStream stream(true);
  // Begin must succeed before printing; a failure here leaves nothing staged in place of OUT.
  if (!stream.Begin(preview, *printer)) return fail(kExitFailure, QStringLiteral("cannot start printing to %1").arg(target));
  ProgressLine progress(o.quiet);
  // The lambda captures progress and stream by reference; both live until Run returns, after
  // printing ends.
  ps.ProgressFactory = [&]() -> std::unique_ptr<TPrintProgress> {
    return std::make_unique<EngineProgress>(progress, stream);
  };
  g_interrupted = 0;
  // The previous handlers are kept and put back as soon as printing returns, so an interrupt later
  // in Run acts as it would without this command.
  const auto previousInt = std::signal(SIGINT, OnInterrupt);
  const auto previousTerm = std::signal(SIGTERM, OnInterrupt);
  TPrintRunResult result;
  QString runError;
  try {
    result = designer.PrintToPreview(preview, true, o.singlePage, true);
  } catch (const TPrintError& e) {
    // The engine's no-data error is reworded to name the data table; any other print error keeps
    // its own text.
    runError = e.Text == kNoDataToPrint ? QStringLiteral("no data to print: %1 has no records").arg(data.name) : e.Text;
  } catch (const DataError& e) {
    runError = e.Message();
  }
  std::signal(SIGINT, previousInt);
  std::signal(SIGTERM, previousTerm);
  // Abandon and abort come before Finish, so the writer thread ends without the job reaching the
  // printer, and the pending output is never committed, so OUT keeps its old content.
  if (!runError.isEmpty() || g_interrupted) {
    // Nothing of a run that did not end reaches the printer or OUT.
    progress.EndLine();
    stream.Abandon();
    printer->abort();
    stream.Finish();
    // A print or data error exits 3; an interrupt alone exits 130.
    if (!runError.isEmpty()) return fail(kExitInput, runError);
    return fail(130, QStringLiteral("interrupted; nothing was printed to %1").arg(target));
  }
  // Finish is called once and its result kept, since the two checks below both use it.
  const bool finished = stream.Finish();
  if (!finished || stream.Failed()) progress.EndLine();
  if (!finished || stream.Failed())
    return fail(kExitFailure, QStringLiteral("cannot write %1: the print job failed").arg(target));
  // A run that produced no labels is an input error, and the staged PDF is never committed.
  if (result.NothingPrinted()) return fail(kExitInput, QStringLiteral("nothing to print"));
  progress.Done(stream.PagesPrinted(), result.LabelsPrinted, result.Total);
  if (pending) {
    // The staged PDF is corrected before it replaces OUT.
    if (!preview.CorrectPdfPaper(pending->Path()) || !pending->Commit(&error))
      return fail(kExitFailure, QStringLiteral("cannot write %1: %2").arg(o.output, error));
  }
  if (!result.Problems.isEmpty()) {
    // Printed, with the error mark where a barcode could not be drawn.
    constexpr qsizetype kShown = 20;
    // At most 20 records are named: with 25 problems, 20 lines and "... and 5 more" are written.
    for (qsizetype i = 0; i < std::min(kShown, result.Problems.size()); ++i)
      Err() << who << result.Problems.at(i) << "\n";
    if (result.Problems.size() > kShown)
      Err() << who << QStringLiteral("... and %1 more").arg(result.Problems.size() - kShown) << "\n";
    Err().flush();
    // The output was already committed, so exit 4 still means the pages were written.
    return kExitMarked;
  }
  return kExitOk;
}

// Registers the command under the name "print" with its help text, whose %1 is filled with kUsage.
const BatchCommandRegistrar kRegistrar(BatchCommand{QStringLiteral("print"), kSynopsis, kHelp.arg(kUsage), Run});

}  // namespace
}  // namespace ornis::cli
