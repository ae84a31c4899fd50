/*
 * Copies the group and member tables of a program data source into a new target created through
 * CreateDataFileAtomically. The member table's data columns are rebuilt from the source's stored
 * types. Both tables' rows are then copied column by column in key order inside one transaction,
 * and the key counters are carried over so the target keeps numbering after the source. Progress
 * counts member rows only.
 */
#include "data/server/DataCopy.h"

#include <QSqlError>
#include <QSqlQuery>

#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/FieldInfo.h"
#include "data/Values.h"
#include "data/server/ServerAddress.h"

namespace ornis {

namespace {

// Compared ignoring case; these three columns are left out of the list handed to
// CreateMemberTable.
bool IsFixedMemberColumn(const QString& name) {
  for (const char* fixed : {"Checked", "Member_No", "Group_No"})
    if (name.compare(QLatin1String(fixed), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The data columns of the source's TB_MEMBER, as they are made again.
QList<ColumnDef> MemberDataColumns(DataConnection& source) {
  QList<ColumnDef> out;
  for (const ColumnInfo& c : source.Columns(kMemberTable)) {
    if (IsFixedMemberColumn(c.name)) continue;
    ColumnDef d;
    d.name = c.name;
    const QString word = TypeWordForStoredType(c.type, c.size);
    // A stored type with no type word becomes OLEOBJECT, and any "(size)" suffix is cut. Only
    // VARCHAR keeps the source size: "VARCHAR(30)" gives VARCHAR with size 30.
    d.typeWord = word.isEmpty() ? QStringLiteral("OLEOBJECT") : word.section(QLatin1Char('('), 0, 0);
    d.size = d.typeWord == QLatin1String("VARCHAR") ? c.size : 0;
    out << d;
  }
  return out;
}

// The copy is ordered by the auto-increment column, or else by the first column; with no columns
// the order column is empty.
QString KeyColumn(const QList<ColumnInfo>& columns) {
  for (const ColumnInfo& c : columns)
    if (c.type == StoredType::AutoInc) return c.name;
  return columns.isEmpty() ? QString() : columns.front().name;
}

void CopyRows(DataConnection& source, DataConnection& target, const QString& table, qint64& done, qint64 total,
              const std::function<void(qint64, qint64)>& progress) {
  const QList<ColumnInfo> from = source.Columns(table);
  const QList<ColumnInfo> to = target.Columns(table);
  QStringList names;
  QList<ColumnInfo> targetColumns;
  // Each source column is matched to the same-named target column ignoring case, and the insert
  // uses the target's spelling.
  for (const ColumnInfo& c : from) {
    names << c.name;
    targetColumns << to.at(static_cast<int>(std::distance(
        to.begin(), std::find_if(to.begin(), to.end(), [&](const ColumnInfo& t) {
          return t.name.compare(c.name, Qt::CaseInsensitive) == 0;
        }))));
  }
  QSqlQuery rows = source.Select(source.Dialect().Select(table, names, QString(), {}, {KeyColumn(from)}));
  QSqlQuery insert(target.Database());
  QStringList targetNames;
  for (const ColumnInfo& c : targetColumns) targetNames << c.name;
  const SqlStatement ins = target.Dialect().Insert(table, targetNames);
  if (!insert.prepare(ins.sql)) throw DataError(insert.lastError().text());
  const bool members = table == kMemberTable;
  while (rows.next()) {
    for (int i = 0; i < from.size(); ++i) {
      // The target column is treated as an unsized plain integer column, so the key read from the
      // source is bound like any other value.
      ColumnInfo unsized = targetColumns[i];
      unsized.size = 0;  // the same column: its values fit
      if (unsized.type == StoredType::AutoInc) unsized.type = StoredType::Integer;
      insert.bindValue(i, CoerceValue(unsized, ReadValue(from[i], rows.value(i))));
    }
    if (!insert.exec()) {
      // The engine's own message is preferred; the driver's text is used only when it is empty.
      const QString db = insert.lastError().databaseText().trimmed();
      throw DataError(QStringLiteral("Table '%1': %2").arg(table, db.isEmpty() ? insert.lastError().text() : db));
    }
    // done is shared across both calls, but only member rows advance it. Example: with a total of
    // 2500, progress is told 1000, 2000 and 2500.
    if (members && progress && (++done % 1000 == 0 || done == total)) progress(done, total);
  }
}

}  // namespace

bool IsProgramDataFile(DataConnection& connection) {
  return connection.FileMarks().first == kDataFileApplicationId && connection.FindTable(kGroupTable) &&
         connection.FindTable(kMemberTable);
}

bool IsProgramDataSource(const QString& path) {
  // Only server addresses and files sniffed as SQLite are opened, read-only; any DataError while
  // opening or probing means false.
  if (!IsServerAddress(path) && SniffDataFile(path) != DataFileKind::Sqlite) return false;
  try {
    DataConnection probe(QStringLiteral("copy-probe"));
    probe.Open(path, true);
    return IsProgramDataFile(probe);
  } catch (const DataError&) {
    return false;
  }
}

DataCopyResult CopyDataFile(const QString& sourcePath, const QString& target,
                  const std::function<void(qint64 done, qint64 total)>& progress) {
  DataConnection source(QStringLiteral("copy-source"));
  source.Open(sourcePath, true);
  if (!IsProgramDataFile(source))
    throw DataError(QStringLiteral("'%1' is not an address book or data file of the program.").arg(source.FilePath()));
  const QList<ColumnDef> columns = MemberDataColumns(source);
  const auto marks = source.FileMarks();
  const qint64 total = source.CountRows(kMemberTable);
  qint64 done = 0;
  // Any throw from a step leaves the transaction and the creation call, so no partial target is
  // kept.
  CreateDataFileAtomically(target, marks.first, marks.second, [&](DataConnection& t) {
    t.Transaction([&] {
      t.ExecuteSql(kCreateGroupTable);
      CreateMemberTable(t, columns);
      CopyRows(source, t, kGroupTable, done, total, progress);
      CopyRows(source, t, kMemberTable, done, total, progress);
      // Numbers of deleted groups and members stay unused in the copy too.
      t.ContinueKeysAfterCopy(kGroupTable, source.LastKeyGiven(kGroupTable));
      t.ContinueKeysAfterCopy(kMemberTable, source.LastKeyGiven(kMemberTable));
    });
  });
  // With no members, the loop never reports, so progress is told 0 of 0 once.
  if (progress && total == 0) progress(0, 0);
  // The group count is read from the source after the copy.
  return {source.CountRows(kGroupTable), total};
}

}  // namespace ornis
