#include "data/maintenance/Compaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

#include "core/FileOutput.h"
#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/DataSource.h"

namespace ornis {

namespace {

void RequireSqliteFile(const QString& path) {
  if (!QFileInfo(path).isFile()) throw DataError(QStringLiteral("'%1' does not exist.").arg(path));
  switch (SniffDataFile(path)) {
    case DataFileKind::Sqlite: return;
    case DataFileKind::Access:
      throw DataError(QStringLiteral("'%1' is an Access file; such files are only read. Convert it to a data file first.")
                          .arg(path));
    default: throw DataError(QStringLiteral("'%1' is not a data file of the program.").arg(path));
  }
}

QList<QPair<QString, qint64>> RowCounts(DataConnection& c) {
  QList<QPair<QString, qint64>> out;
  for (const QString& t : c.TableNames()) out << qMakePair(t, c.CountRows(t));
  return out;
}

void Tell(const CompactProgress& progress, CompactPhase phase, int percent) {
  if (progress) progress(phase, percent);
}

bool SyncFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadWrite)) return false;
  return ::fsync(f.handle()) == 0;
}

}  // namespace

DataFileCheck CheckDataFile(const QString& path) {
  RequireSqliteFile(path);
  DataConnection c(QStringLiteral("check"));
  c.Open(path, true);
  DataFileCheck check;
  check.problems = c.IntegrityProblems();
  if (check.Sound()) check.rowCounts = RowCounts(c);
  return check;
}

CompactOutcome CompactDataFile(const QString& path, const CompactProgress& progress) {
  RequireSqliteFile(path);
  const QFileInfo fi(path);
  CompactOutcome outcome;
  outcome.sizeBefore = fi.size();

  Tell(progress, CompactPhase::CheckingFile, 0);
  // Read-write, so that a file held by another program waits the busy
  // timeout and then fails instead of hanging.
  DataConnection source(QStringLiteral("compact"));
  source.Open(path);
  const QStringList problems = source.IntegrityProblems();
  if (!problems.isEmpty())
    throw DataError(QStringLiteral("The file is damaged: %1").arg(problems.mid(0, 5).join(QStringLiteral("; "))));
  const QList<QPair<QString, qint64>> counts = RowCounts(source);
  const qint64 version = source.DataVersion();

  // A fresh, empty file in the same folder as the file (a link's target),
  // so that the rename stays on one file system; the engine writes into an
  // empty file. It gets the file's permissions.
  StagedOutput staged(path, {.RegularOnly = true});
  QString stageError;
  if (!staged.Begin(&stageError))
    throw DataError(QStringLiteral("No temporary file can be made in '%1': %2").arg(fi.absolutePath(), stageError));
  const QString temp = staged.StagePath();
  auto removeTemp = [&] { staged.Cancel(); };
  try {
    Tell(progress, CompactPhase::Compacting, 25);
    source.CompactInto(temp);

    Tell(progress, CompactPhase::CheckingCopy, 60);
    {
      DataConnection copy(QStringLiteral("compacted"));
      copy.Open(temp, true);
      const QStringList copyProblems = copy.IntegrityProblems();
      if (!copyProblems.isEmpty())
        throw DataError(QStringLiteral("The compacted copy is damaged: %1").arg(copyProblems.first()));
      if (RowCounts(copy) != counts) throw DataError(QStringLiteral("The compacted copy does not hold the same rows."));
      if (copy.FileMarks() != source.FileMarks())
        throw DataError(QStringLiteral("The compacted copy lost the marks of the file."));
    }
    if (!SyncFile(temp)) throw DataError(QStringLiteral("The compacted copy cannot be written to the disk."));

    Tell(progress, CompactPhase::Replacing, 90);
    // Held in a read transaction while the copy replaces the file: no other
    // program can commit a change in between, and one made since the copy
    // was taken is noticed.
    source.Transaction([&] {
      const QStringList tables = source.TableNames();
      if (!tables.isEmpty()) source.CountRows(tables.first());  // takes the read lock
      if (source.DataVersion() != version)
        throw DataError(QStringLiteral("The file was changed by another program while it was being compacted."));
      QString replaceError;
      if (!staged.Commit(&replaceError))
        throw DataError(QStringLiteral("'%1' cannot be replaced: %2").arg(path, replaceError));
    });
  } catch (...) {
    removeTemp();
    throw;
  }
  source.Close();
  outcome.sizeAfter = QFileInfo(path).size();
  Tell(progress, CompactPhase::Done, 100);
  return outcome;
}

}  // namespace ornis
