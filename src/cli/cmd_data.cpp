// ornisflex-batch data: checking and compacting data files from scripts.
#include <QFileInfo>

#include "cli/BatchCommand.h"
#include "data/DataError.h"
#include "data/maintenance/Compaction.h"

namespace ornis::cli {

namespace {

// Both forms take exactly one FILE after the subcommand word.
const QString kSynopsis = QStringLiteral("data check FILE | data compact FILE");

// Err is flushed here, and the usage status is returned, so callers can write "return Usage();".
int Usage() {
  Err() << "Usage: ornisflex-batch " << kSynopsis << "\n";
  Err().flush();
  return kExitUsage;
}

// Problems go to standard output, not standard error, so a script can capture them; the exit
// status tells the cases apart: 0 sound, 1 problems listed, 3 when CheckDataFile throws DataError.
int Check(const QString& path) {
  try {
    const DataFileCheck check = CheckDataFile(path);
    if (!check.Sound()) {
      Out() << "Problems in " << path << ":\n";
      for (const QString& p : check.problems) Out() << "  " << p << "\n";
      Out().flush();
      return kExitFailure;
    }
    Out() << path << ": sound\n";
    // Each rowCounts entry unpacks into a table name and its row count, printed in the container's
    // own order.
    for (const auto& [table, rows] : check.rowCounts) Out() << "  " << table << ": " << rows << " rows\n";
    Out().flush();
    return kExitOk;
  } catch (const DataError& e) {
    Err() << "ornisflex-batch data check: " << e.Message() << "\n";
    Err().flush();
    return kExitInput;
  }
}

// A DataError here gives exit 1 (compaction failed), unlike Check, where the same exception gives
// 3.
int Compact(const QString& path) {
  try {
    const CompactOutcome o = CompactDataFile(path);
    Out() << path << ": compacted from " << o.sizeBefore << " to " << o.sizeAfter << " bytes\n";
    Out().flush();
    return kExitOk;
  } catch (const DataError& e) {
    Err() << "ornisflex-batch data compact: " << e.Message() << "\n";
    Err().flush();
    return kExitFailure;
  }
}

int Run(const QStringList& args) {
  // args[0] is the subcommand and args[1] the file; a file name that starts with '-' counts as a
  // usage error, so "data check -" also gives exit 2.
  if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) return Usage();
  if (args[0] == QLatin1String("check")) return Check(args[1]);
  if (args[0] == QLatin1String("compact")) return Compact(args[1]);
  // Two arguments with an unknown subcommand word fall through to the usage message.
  return Usage();
}

const BatchCommandRegistrar kRegistrar(BatchCommand{
    QStringLiteral("data"), kSynopsis,
    QStringLiteral("Usage: ornisflex-batch %1\n\n"
                   "check    checks a data file (address book or data file) with the database engine and\n"
                   "         lists the rows of every table; nothing is written.\n"
                   "compact  writes a compacted copy of the file beside it, checks the copy and renames it\n"
                   "         over the file; when anything fails the file stays exactly as it was.\n\n"
                   "Exit status: 0 sound or compacted, 1 problems found or compaction failed, 2 usage\n"
                   "error, 3 the file cannot be read.")
        .arg(kSynopsis),
    Run});

}  // namespace
}  // namespace ornis::cli
