// ornisflex-batch import: converts a foreign table (Access, SQLite, Excel,
// OpenDocument, Paradox, dBase, HTML, comma-separated text) into a data file.
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

#include "cli/BatchCommand.h"
#include "cli/DesignInput.h"
#include "core/Folders.h"
#include "data/Catalogue.h"
#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/import/ConvertDataFile.h"
#include "data/DataFiles.h"
#include "data/server/DataCopy.h"

namespace ornis::cli {

namespace {

// This text fills the usage line and the %1 of the help text.
const QString kSynopsis =
    QStringLiteral("import SOURCE (TARGET.sqlite | postgresql://USER@HOST:PORT/DATABASE?schema=NAME) [--table NAME] "
                   "[--mode 1|2|3] [--columns a,b,...] [--quiet]");

// With the default empty why, only the usage line is printed.
int Usage(const QString& why = {}) {
  if (!why.isEmpty()) Err() << "ornisflex-batch import: " << why << "\n";
  Err() << "Usage: ornisflex-batch " << kSynopsis << "\n";
  Err().flush();
  return kExitUsage;
}

// One line on standard error, rewritten in place on a terminal.
class ProgressLine {
 public:
  // Whether standard error is a terminal is decided once, here: on a terminal every line is
  // rewritten with "\r"; otherwise each line ends with "\n".
  explicit ProgressLine(bool quiet) : quiet_(quiet), terminal_(isatty(fileno(stderr)) != 0) {}
  void Show(const ConvertProgress& p) {
    if (quiet_) return;
    // The percentage is of all rows, truncated: 250 of 1000 gives 25, and 999 of 1000 gives 99; a
    // zero rowsTotal shows 100.
    const int percent = p.rowsTotal > 0 ? static_cast<int>(p.rowsDone * 100 / p.rowsTotal) : 100;
    // Off a terminal only a new table or every tenth percent makes a line.
    if (!terminal_ && p.table == lastTable_ && percent / 10 == lastPercent_ / 10) return;
    // The last table and percentage are updated only when a line is printed, so off a terminal the
    // test compares against the last printed line: 23% printed, 29% skipped, 31% printed.
    lastTable_ = p.table;
    lastPercent_ = percent;
    Err() << (terminal_ ? "\r" : "") << "import: " << p.table << " " << p.tableRowsDone << "/" << p.tableRowsTotal
          << ", all " << p.rowsDone << "/" << p.rowsTotal << " (" << percent << "%)" << (terminal_ ? "" : "\n");
    Err().flush();
    // shown_ lets End finish the line only when something was written to it.
    shown_ = true;
  }
  void End() {
    // On a terminal Show leaves the cursor on the rewritten line, so End adds the newline that
    // later messages need; off a terminal every line already ends.
    if (shown_ && terminal_) Err() << "\n";
    Err().flush();
  }

 private:
  bool quiet_;
  bool terminal_;
  bool shown_ = false;
  QString lastTable_;
  int lastPercent_ = -1;
};

// "a,b=New name,c": the source columns to copy, each under its own name or
// the name after "=". Every other column is left out.
bool ApplyColumnChoice(const QString& choice, TdzFieldList& fields, QString* error) {
  // Every field is excluded first, so only the columns named in the choice are copied.
  for (int i = 0; i < fields.Count(); ++i) fields.Get(i).Included = false;
  // Empty parts are dropped: "a,,b" names two columns, and "," names none, which is an error.
  const QStringList parts = choice.split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (parts.isEmpty()) {
    *error = QStringLiteral("--columns names no column");
    return false;
  }
  for (const QString& part : parts) {
    // Only the first '=' splits a part: "b=x=y" gives the source "b" and the target "x=y"; both
    // sides are trimmed.
    const QString source = part.section(QLatin1Char('='), 0, 0).trimmed();
    const QString target = part.contains(QLatin1Char('=')) ? part.section(QLatin1Char('='), 1).trimmed() : source;
    // An exact match is looked for first; the case-insensitive loop runs only when it found
    // nothing, so with columns "Name" and "NAME" the choice "NAME" takes "NAME", and "name" takes
    // the first of them.
    int found = -1;
    for (int i = 0; i < fields.Count() && found < 0; ++i)
      if (fields.Get(i).Name == source) found = i;
    for (int i = 0; i < fields.Count() && found < 0; ++i)
      if (fields.Get(i).Name.compare(source, Qt::CaseInsensitive) == 0) found = i;
    if (found < 0) {
      *error = QStringLiteral("the table has no column '%1'").arg(source);
      return false;
    }
    // When a column is named twice, the later part's target name wins.
    fields.Get(found).Included = true;
    fields.Get(found).TargetName = target;
  }
  return true;
}

int Run(const QStringList& input) {
  QStringList args = input;
  // Options are read out before the scan below, so any argument still starting with "--" is
  // unknown; single-dash arguments stay positional.
  const bool quiet = TakeFlag(args, QStringLiteral("--quiet"));
  const auto table = TakeOption(args, QStringLiteral("--table"));
  const auto modeText = TakeOption(args, QStringLiteral("--mode"));
  const auto columns = TakeOption(args, QStringLiteral("--columns"));
  for (const QString& a : args)
    if (a.startsWith(QLatin1String("--"))) return Usage(QStringLiteral("unknown option %1").arg(a));
  if (args.size() != 2) return Usage();
  const QString sourcePath = args[0];
  const QString targetPath = args[1];
  // Zero means no --mode was given; the mode is then chosen from the source kind after the
  // direct-copy test.
  int mode = 0;
  if (modeText) {
    bool ok = false;
    mode = modeText->toInt(&ok);
    // The text must parse as a whole number from 1 to 3: "4" and "x" are both usage errors.
    if (!ok || mode < 1 || mode > 3) return Usage(QStringLiteral("--mode is 1, 2 or 3"));
  }
  // Absolute paths are compared, so "a.sqlite" and "./a.sqlite" are caught as the same file.
  if (QFileInfo(sourcePath).absoluteFilePath() == QFileInfo(targetPath).absoluteFilePath())
    return Usage(QStringLiteral("the source and the target are the same file"));

  try {
    // An address book or data file of the program, in a file or on a server,
    // is copied whole: its groups, members and numbers as they are.
    if ((mode == 0 || mode == 2) && !table && !columns && IsProgramDataSource(sourcePath)) {
      // The whole-copy path is taken only with no --mode or --mode 2, and with neither --table nor
      // --columns; otherwise the source goes through the conversion below.
      ProgressLine line(quiet);
      DataCopyResult copied;
      try {
        // The copy reports only done and total counts; they are wrapped as one table named
        // kMemberTable, with equal table and overall counts, so the same ProgressLine shows them.
        copied = CopyDataFile(sourcePath, targetPath, [&line](qint64 done, qint64 total) {
          ConvertProgress p;
          p.table = kMemberTable;
          p.tableCount = 1;
          p.tableRowsDone = p.rowsDone = done;
          p.tableRowsTotal = p.rowsTotal = total;
          line.Show(p);
        });
      } catch (const DataError& e) {
        line.End();
        Err() << "ornisflex-batch import: " << ConvertFailureText(e.Message()) << "\n";
        Err().flush();
        return kExitFailure;
      }
      line.End();
      // Singular and plural are chosen by count: "1 group, 3 members".
      Out() << targetPath << ": " << copied.groups << (copied.groups == 1 ? " group, " : " groups, ") << copied.members
            << (copied.members == 1 ? " member\n" : " members\n");
      Out().flush();
      return kExitOk;
    }
    const ConvertSource source(sourcePath);
    const DataFileKind kind = source.Spec().kind;
    // The default mode is 2 for Access and SQLite sources and 3 for every other kind, so a
    // workbook gets mode 3.
    if (mode == 0) mode = kind == DataFileKind::Access || kind == DataFileKind::Sqlite ? 2 : 3;
    // These checks come after the default is chosen, so --columns on an .mdb file without "--mode
    // 3" is refused, because its default mode is 2.
    if (columns && mode != 3) return Usage(QStringLiteral("--columns needs --mode 3"));
    if (table && mode != 3) return Usage(QStringLiteral("--table needs --mode 3"));

    ConvertOptions options;
    options.table = table ? *table : source.DefaultTable();
    TdzFieldList fields;
    if (columns) {
      const QStringList tables = source.Tables().TableNames();
      // With no table name the first table is used (an empty name when the source has none); the
      // loop then takes the source's own spelling, with the last case-insensitive match winning,
      // so "sheet1" becomes "Sheet1".
      QString chosen = options.table.isEmpty() ? tables.value(0) : options.table;
      for (const QString& t : tables)
        if (t.compare(chosen, Qt::CaseInsensitive) == 0) chosen = t;
      fields = ConvertFieldsFor(source.Tables().Columns(chosen));
      QString error;
      if (!ApplyColumnChoice(*columns, fields, &error)) {
        Err() << "ornisflex-batch import: " << error << "\n";
        Err().flush();
        // A bad column choice is exit 3, like any other problem with the source.
        return kExitInput;
      }
      // options.fields points at the local fields, which lives to the end of the try block and so
      // outlasts the ConvertDataFile call.
      options.fields = &fields;
    }
    // Address books take their layout from the installed catalogue.
    DataConnection catalogue(QStringLiteral("import-catalogue"));
    // The catalogue connection is built for every mode but opened only for mode 1; it lives in
    // this scope so that options.catalogue stays valid during the conversion.
    if (mode == 1) {
      // The catalogue file name is appended directly to the home folder text.
      const QString path = Folders::Compute().HomeFolder + kCatalogueFileName;
      catalogue.Open(path, true);
      options.catalogue = &catalogue;
    }
    ProgressLine line(quiet);
    // The lambda holds line by reference; line outlives the ConvertDataFile call that invokes it.
    options.progress = [&line](const ConvertProgress& p) { line.Show(p); };
    const ConvertResult r = ConvertDataFile(source.Tables(), kind, targetPath, mode, options);
    line.End();
    // Notes are printed even when the conversion failed, before the failure reason.
    for (const QString& note : r.notes) Err() << "ornisflex-batch import: " << note << "\n";
    if (!r.ok) {
      Err() << "ornisflex-batch import: " << ConvertFailureText(r.reason) << "\n";
      Err().flush();
      return kExitFailure;
    }
    Out() << targetPath << ": " << r.groups << (r.groups == 1 ? " group, " : " groups, ") << r.rows
          << (r.rows == 1 ? " member\n" : " members\n");
    Out().flush();
    return kExitOk;
  } catch (const DataError& e) {
    Err() << "ornisflex-batch import: " << e.Message() << "\n";
    Err().flush();
    return kExitInput;
  }
}

const BatchCommandRegistrar kRegistrar(BatchCommand{
    QStringLiteral("import"), kSynopsis,
    QStringLiteral("Usage: ornisflex-batch %1\n\n"
                   "Converts a foreign table into a data file of the program's layout: one group per\n"
                   "copied table, every member unselected.\n"
                   "  --mode 1   an older address book: the 26 address columns of every table\n"
                   "  --mode 2   a database of another layout (default for .mdb and .sqlite): every\n"
                   "             table must have the first table's columns\n"
                   "  --mode 3   one table (default for every other kind): --table names it (a\n"
                   "             workbook sheet, an HTML table; default the file's own or the first),\n"
                   "             --columns the columns to copy, \"name=new name\" to rename one\n"
                   "An address book or data file of the program (a file or on a server) is copied\n"
                   "whole, its groups, members and numbers as they are (no --mode, or --mode 2).\n"
                   "SOURCE and TARGET may name a schema on a database server:\n"
                   "postgresql://USER@HOST:PORT/DATABASE?schema=NAME (the password comes from\n"
                   "~/.pgpass or PGPASSWORD); a target schema must not exist or be empty.\n"
                   "TARGET is made whole beside itself and replaces an existing file only when\n"
                   "every row was copied. Progress is shown on standard error (--quiet: none).\n\n"
                   "Exit status: 0 converted, 1 conversion failed (nothing written), 2 usage error,\n"
                   "3 SOURCE cannot be read.")
        .arg(kSynopsis),
    Run});

}  // namespace
}  // namespace ornis::cli
