#pragma once
// Checking and compacting a data file. Compaction never rewrites the file in
// place: the engine writes a compacted copy beside it, the copy is checked,
// and only then is it renamed over the file in one step. Whatever fails, the
// file stays byte for byte as it was.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace ornis {

struct DataFileCheck {
  QStringList problems;                     // empty when the engine finds the file sound
  QList<QPair<QString, qint64>> rowCounts;  // every table, in creation order
  bool Sound() const { return problems.isEmpty(); }
};

// Opens the file for reading and checks it. Throws DataError when it cannot
// be opened as one of the program's SQLite files (an Access file is refused).
DataFileCheck CheckDataFile(const QString& path);

enum class CompactPhase { CheckingFile, Compacting, CheckingCopy, Replacing, Done };

// Told at the start of each phase with the share of the work done (0..100).
using CompactProgress = std::function<void(CompactPhase phase, int percent)>;

struct CompactOutcome {
  qint64 sizeBefore = 0;
  qint64 sizeAfter = 0;
};

// Checks the file, writes a compacted copy beside it (a fresh temporary
// name in the same folder), checks the copy and compares its tables and row
// counts with the file's, makes sure no other program changed the file in
// the meantime, and renames the copy over the file. Throws DataError with
// the reason when any step fails, the file untouched and the copy removed.
// A file held by another program gives the error after the busy timeout.
CompactOutcome CompactDataFile(const QString& path, const CompactProgress& progress = {});

}  // namespace ornis
