/*
 * Keeps the member table's data through structural changes. BackupDataFile has the engine write a
 * timestamped copy beside the open file and prunes older copies found by BackupCopies; rename and
 * type change take that backup only after their own checks pass. A type change rebuilds the table:
 * MemberTableDefinition gives the current columns, the chosen column's definition is replaced, and
 * the rows are copied into a new table that then takes the old one's name.
 */
#include "data/maintenance/StructureChange.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>
#include <vector>

#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/FieldInfo.h"
#include "data/JetStatement.h"
#include "data/Values.h"

namespace ornis {

namespace {

// Shared by writing and finding copies so both agree on the name: "Members.sqlite" gives
// "Members.backup-".
QString BackupPrefix(const QFileInfo& file) { return file.completeBaseName() + QStringLiteral(".backup-"); }

// The definition of an existing member table, column by column.
QList<ColumnDef> MemberTableDefinition(const DataConnection& connection) {
  // A placeholder data column is passed to build the statement and then removed, so head.columns
  // holds only the fixed columns the statement defines.
  JetCommand head = ParseJetStatement(MemberTableStatement(QStringLiteral("x LONG")));
  head.columns.removeLast();
  QList<ColumnDef> out;
  for (const ColumnInfo& c : connection.Columns(kMemberTable)) {
    bool fixed = false;
    for (const ColumnDef& f : std::as_const(head.columns))
      if (f.name.compare(c.name, Qt::CaseInsensitive) == 0) {
        // A fixed column keeps its full definition from the statement but the spelling stored in
        // the file.
        ColumnDef d = f;
        d.name = c.name;
        out << d;
        fixed = true;
      }
    if (fixed) continue;
    ColumnDef d;
    d.name = c.name;
    const QString word = TypeWordForStoredType(c.type, c.size);
    // A stored type with no type word cannot be recreated, so the rebuild is refused before
    // anything is written.
    if (word.isEmpty())
      throw DataError(QStringLiteral("The field '%1' has a type that cannot be rebuilt.").arg(c.name));
    // Keeps the word before any size, so "VARCHAR(50)" becomes "VARCHAR"; the size travels in
    // d.size.
    d.typeWord = word.section(QLatin1Char('('), 0, 0);
    d.size = c.size;
    d.notNull = c.notNull;
    out << d;
  }
  return out;
}

}  // namespace

QStringList BackupCopies(const QString& dataFile) {
  const QFileInfo fi(dataFile);
  // Matches the prefix, the fixed-width stamp, an optional "-n" and the data file extension; any
  // other file in the folder is ignored.
  const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape(BackupPrefix(fi)) +
                                   QStringLiteral("(\\d{8}-\\d{6})(?:-(\\d+))?\\.") +
                                   QRegularExpression::escape(kDataFileExtension) + QStringLiteral("$"));
  struct Copy {
    QString stamp;
    int n;
    QString path;
  };
  std::vector<Copy> copies;
  const QDir dir = fi.absoluteDir();
  for (const QString& name : dir.entryList(QDir::Files)) {
    const QRegularExpressionMatch m = pattern.match(name);
    if (m.hasMatch()) copies.push_back({m.captured(1), m.captured(2).toInt(), dir.filePath(name)});
  }
  // The stamp's fixed width makes string order equal time order; a copy without "-n" captures an
  // empty string, read as 0, so it sorts before its "-1" sibling.
  std::sort(copies.begin(), copies.end(),
            [](const Copy& a, const Copy& b) { return a.stamp != b.stamp ? a.stamp < b.stamp : a.n < b.n; });
  QStringList out;
  for (const Copy& c : copies) out << c.path;
  return out;
}

QString BackupDataFile(DataConnection& connection, int keep) {
  const QFileInfo fi(connection.FilePath());
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString base = fi.absoluteDir().filePath(BackupPrefix(fi) + stamp);
  QString target = base + QLatin1Char('.') + kDataFileExtension;
  // Two backups within one second get "-1", "-2", ... after the stamp instead of overwriting each
  // other.
  for (int n = 1; QFileInfo::exists(target); ++n)
    target = base + QLatin1Char('-') + QString::number(n) + QLatin1Char('.') + kDataFileExtension;
  try {
    connection.CompactInto(target);
  } catch (const DataError& e) {
    // Removes whatever part of the copy was written before rethrowing.
    QFile::remove(target);
    throw DataError(QStringLiteral("No backup copy could be made: %1").arg(e.Message()));
  }
  QStringList copies = BackupCopies(fi.absoluteFilePath());
  while (copies.size() > std::max(keep, 1)) QFile::remove(copies.takeFirst());
  return target;
}

TdzFieldList MemberColumnDefinitions(const DataConnection& connection) {
  TdzFieldList out;
  if (!connection.Connected() || !connection.FindTable(kMemberTable)) return out;
  for (const ColumnInfo& c : connection.Columns(kMemberTable)) {
    if (IsReservedFieldName(c.name)) continue;
    TdzFieldInfo info;
    info.Name = c.name;
    info.DataType = TypeWordForStoredType(c.type, c.size).section(QLatin1Char('('), 0, 0);
    // Only VARCHAR carries a size; every other type reports 0.
    info.Size = info.DataType == QLatin1String("VARCHAR") ? c.size : 0;
    out.Add(info);
  }
  return out;
}

void RenameMemberColumn(DataConnection& connection, const QString& from, const QString& to) {
  // Looked up in its stored spelling, so later comparisons use the name as the file has it.
  const QString column = connection.ResolveColumn(kMemberTable, from);
  if (IsReservedFieldName(column)) throw DataError(QStringLiteral("The field '%1' cannot be renamed.").arg(column));
  if (!IsValidObjectName(to) || IsReservedFieldName(to))
    throw DataError(QStringLiteral("'%1' cannot be the name of a field.").arg(to));
  // Same name: nothing to do, and no backup is taken.
  if (column == to) return;
  // A change of letter case alone skips the existence check, which would otherwise find the column
  // itself.
  if (column.compare(to, Qt::CaseInsensitive) != 0 && connection.FindColumn(kMemberTable, to))
    throw DataError(QStringLiteral("The field '%1' already exists.").arg(to));
  BackupDataFile(connection);
  connection.RenameColumn(kMemberTable, column, to);
}

void ChangeMemberColumnType(DataConnection& connection, const QString& column, const QString& typeWord, int size) {
  const QString real = connection.ResolveColumn(kMemberTable, column);
  if (IsReservedFieldName(real)) throw DataError(QStringLiteral("The type of '%1' cannot be changed.").arg(real));
  const int index = TypeWordToIndex(typeWord);
  // TypeWordToIndex values outside 0..6 are refused before any work.
  if (index < 0 || index > 6) throw DataError(QStringLiteral("'%1' is not a type a field can be given.").arg(typeWord));
  QList<ColumnDef> columns = MemberTableDefinition(connection);
  for (ColumnDef& c : columns)
    if (c.name == real) {
      c.typeWord = typeWord.toUpper();
      c.size = c.typeWord == QLatin1String("VARCHAR") ? size : 0;
      // The rebuilt column allows nulls, whatever the old one required.
      c.notNull = false;
    }
  const QString building = kMemberTable + QStringLiteral("_rebuilt");
  // Checked before the backup, so a leftover table stops the change without a copy being written.
  if (connection.FindTable(building)) throw DataError(QStringLiteral("The table '%1' is in the way.").arg(building));
  // The backup is taken outside the transaction, so a copy remains even when a value later fails
  // to convert.
  BackupDataFile(connection);
  QStringList names;
  for (const ColumnDef& c : std::as_const(columns)) names << c.name;
  connection.Transaction([&] {
    connection.CreateTable(building, columns);
    const QList<ColumnInfo> target = connection.Columns(building);
    // Reads every row with its columns in definition order, so index i of the query matches
    // target.at(i).
    QSqlQuery q = connection.Select(connection.Dialect().Select(kMemberTable, names, QString(), {}, {}));
    const int key = static_cast<int>(names.indexOf(QStringLiteral("Member_No")));
    while (q.next()) {
      QList<QPair<QString, QVariant>> values;
      for (int i = 0; i < names.size(); ++i) {
        const QVariant v = q.value(i);  // as stored, which the new column's conversion reads
        if (names.at(i) == real) {
          try {
            // Called only to test the value against the new column. A failure is rethrown naming
            // the row's Member_No, and the exception leaves the transaction callback.
            CoerceValue(target.at(i), v);
          } catch (const DataError& e) {
            throw DataError(QStringLiteral("Member %1: %2").arg(q.value(key).toString(), e.Message()));
          }
        }
        values << qMakePair(names.at(i), v);
      }
      connection.InsertRow(building, values);
    }
    // The old table is dropped only after every row has been copied. The new one then takes its
    // name and the member index is created again, since SQLite drops a table's indexes with it.
    connection.ExecuteSql(QStringLiteral("DROP TABLE ") + kMemberTable);
    connection.RenameTable(building, kMemberTable);
    connection.ExecuteSql(kCreateMemberIndex);
  });
}

}  // namespace ornis
