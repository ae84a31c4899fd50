/*
 * Bulk operations on members and groups, expressed as filters and assignments that DataConnection
 * turns into statements. Column names are taken from the fixed constants here, and a search column
 * only after it has been matched against the member table's own columns.
 */
#include "data/MemberQueries.h"

#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/FieldInfo.h"

namespace ornis {

namespace {
const QString kChecked = QStringLiteral("Checked");
const QString kGroupNo = QStringLiteral("Group_No");
const QString kGroupName = QStringLiteral("Group_Name");
}  // namespace

// Keeps the member table's columns in Columns order, dropping those IsReservedFieldName refuses.
QStringList MemberDataColumns(DataConnection& connection) {
  QStringList out;
  for (const ColumnInfo& c : connection.Columns(kMemberTable))
    if (!IsReservedFieldName(c.name)) out << c.name;
  return out;
}

int SetMembersChecked(DataConnection& connection, const Filter& filter, bool value) {
  return connection.UpdateRows(kMemberTable, {Assignment::Set(kChecked, value)}, filter);
}

// The requested column is matched ignoring case and replaced by the table's own spelling, so
// "name" searches "Name". An unknown column throws before any statement runs. A negative groupNo
// searches the whole file.
int SelectMembersContaining(DataConnection& connection, const QString& column, const QString& keyword,
                            TSelectAction action, qint64 groupNo) {
  // Only a column of the offered list may be searched.
  QString real;
  for (const QString& c : MemberDataColumns(connection))
    if (c.compare(column, Qt::CaseInsensitive) == 0) real = c;
  if (real.isEmpty()) throw DataError(QStringLiteral("The field '%1' cannot be searched.").arg(column));
  Filter filter{FilterTerm::Contains(real, keyword, false)};
  if (groupNo >= 0) filter << FilterTerm::Equal(kGroupNo, groupNo);
  // Invert flips Checked in the statement itself. Select and Deselect set it to true or false.
  Assignment set = action == TSelectAction::Invert ? Assignment::Negate(kChecked)
                                                   : Assignment::Set(kChecked, action == TSelectAction::Select);
  return connection.UpdateRows(kMemberTable, {set}, filter);
}

int MoveSelectedMembers(DataConnection& connection, qint64 groupNo, bool unselect) {
  QList<Assignment> set{Assignment::Set(kGroupNo, groupNo)};
  if (unselect) set << Assignment::Set(kChecked, false);
  // Only checked members are updated. With unselect, both assignments go into the same UPDATE, so
  // the moved members end up unchecked.
  return connection.UpdateRows(kMemberTable, set, {FilterTerm::Equal(kChecked, true)});
}

void DeleteGroupWithMembers(DataConnection& connection, qint64 groupNo) {
  // Members are deleted before their group inside one transaction, so a failure leaves both tables
  // as they were.
  connection.Transaction([&] {
    connection.DeleteRows(kMemberTable, {FilterTerm::Equal(kGroupNo, groupNo)});
    connection.DeleteRows(kGroupTable, {FilterTerm::Equal(kGroupNo, groupNo)});
  });
}

qint64 AppendGroup(DataConnection& connection, const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) throw DataError(QStringLiteral("The group name is empty."));
  // Returns the key InsertRow reports for the new group.
  return connection.InsertRow(kGroupTable, {qMakePair(kGroupName, QVariant(trimmed))});
}

QHash<qint64, int> MemberCountsByGroup(DataConnection& connection) {
  // One count per group over the index on Group_No: groups are few.
  QHash<qint64, int> counts;
  // One query lists all group numbers, then one count runs per group. Groups with zero members are
  // left out, and counts are narrowed to int.
  QSqlQuery q = connection.Select(connection.Dialect().Select(
      connection.ResolveTable(kGroupTable), {connection.ResolveColumn(kGroupTable, kGroupNo)}, QString(), {}, {}));
  QList<qint64> groups;
  while (q.next()) groups << q.value(0).toLongLong();
  for (qint64 g : groups) {
    const qint64 n = connection.CountRows(kMemberTable, {FilterTerm::Equal(kGroupNo, g)});
    if (n > 0) counts.insert(g, static_cast<int>(n));
  }
  return counts;
}

Filter MemberSearchFilter(const QStringList& columns, const QString& text) {
  // An empty column list or empty text gives an empty Filter, which adds no condition at all.
  if (columns.isEmpty() || text.isEmpty()) return {};
  return {FilterTerm::ContainsAny(columns, text, false)};
}

}  // namespace ornis
