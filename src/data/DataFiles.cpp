#include "data/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "core/FileOutput.h"
#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "data/JetStatement.h"
#include "data/server/ServerAddress.h"

namespace ornis {

QString MemberTableStatement(const QString& columnDefinitions) {
  return kCreateMemberTableHead + columnDefinitions + QStringLiteral(")");
}

void CreateMemberTable(DataConnection& connection, const QList<ColumnDef>& dataColumns) {
  if (dataColumns.isEmpty()) throw DataError(QStringLiteral("The member table needs at least one data column."));
  // The fixed columns come from the statement text itself.
  JetCommand cmd = ParseJetStatement(MemberTableStatement(QStringLiteral("x LONG")));
  cmd.columns.removeLast();
  cmd.columns << dataColumns;
  connection.Transaction([&] {
    connection.Execute(cmd);
    connection.ExecuteSql(kCreateMemberIndex);
  });
}

void CreateDataFileAtomically(const QString& target, qint32 applicationId, int version,
                              const std::function<void(DataConnection&)>& build) {
  if (IsServerAddress(target)) {
    // On a server the new schema is made, marked and filled in one
    // transaction; when anything fails, nothing of it stays.
    DataConnection conn(QStringLiteral("create"));
    conn.CreateNew(target);
    try {
      conn.Transaction([&] {
        conn.WriteFileMarks(applicationId, version);
        if (build) build(conn);
        // Rows copied with their keys: new rows are numbered after them.
        for (const QString& table : conn.TableNames()) conn.ContinueKeysAfterCopy(table);
      });
    } catch (...) {
      conn.RemoveEmptySchema();
      throw;
    }
    return;
  }
  const QFileInfo fi(target);
  const QString folder = fi.absolutePath();
  if (!QFileInfo(folder).isDir()) throw DataError(QStringLiteral("The folder '%1' does not exist.").arg(folder));
  // A link is followed and its target replaced; anything there that is not
  // a regular file (a device, a pipe) is refused, since a database needs a
  // file of its own. The engine creates the file under a name reserved in
  // the target's folder, and it replaces the target at the end.
  StagedOutput staged(target, {.RegularOnly = true});
  QString stageError;
  if (!staged.Begin(&stageError, true))
    throw DataError(QStringLiteral("'%1' cannot be created: %2").arg(target, stageError));
  const QString tempPath = staged.StagePath();
  auto removeTemp = [&] { staged.Cancel(); };
  try {
    DataConnection conn(QStringLiteral("create"));
    conn.CreateNew(tempPath);
    conn.WriteFileMarks(applicationId, version);
    if (build) build(conn);
    conn.Close();
  } catch (...) {
    removeTemp();
    throw;
  }
  // The rename replaces an existing target in one step.
  if (!staged.Commit(&stageError)) throw DataError(QStringLiteral("'%1' cannot be written: %2").arg(target, stageError));
}

Filter MemberRangeFilter(int range, int groupNo) {
  switch (range) {
    case 1: return {FilterTerm::Equal(QStringLiteral("Checked"), true)};
    case 2: return {FilterTerm::Equal(QStringLiteral("Group_No"), groupNo)};
    default: return {};
  }
}

void OpenMemberTable(DataCursor& cursor, int range, int groupNo, const QString& sortOrder) {
  cursor.Close();
  cursor.SetTableName(kMemberTable);
  cursor.SetIndexFieldNames(sortOrder.trimmed().isEmpty() ? QStringLiteral("Group_No") : sortOrder);
  cursor.SetFilter(MemberRangeFilter(range, groupNo));
  cursor.Open();
  for (const char* hidden : {"Checked", "Group_No", "Member_No"})
    if (auto f = cursor.FindField(QLatin1String(hidden))) f->SetVisible(false);
}

}  // namespace ornis
