/*
 * Rebuilds the user's catalogue copy from a newer installed catalogue. The installed file is
 * copied beside the copy, the user's maker, type and product rows are merged into it inside one
 * transaction, and the result is renamed over the copy. Merge compares each row of the copy with
 * the base, the installed file the copy came from. This tells shipped rows the user left alone,
 * changed or deleted from rows the user added. Tables are handled parent before child, so any key
 * a user row had to give up is known before its children are written.
 */
#include "data/CatalogueRefresh.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <array>
#include <cstdio>
#include <memory>

#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/DataFiles.h"

namespace ornis {

namespace {

// The user tables in parent-before-child order, each with its key and the
// column that names its parent row.
struct UserTable {
  QString table;
  QString key;
  QString parentColumn;  // empty for the top level
  // An index into UserTables(), used to look up which keys of the parent table have moved.
  int parent;            // index of the parent table, -1 for none
};

const std::array<UserTable, 3>& UserTables() {
  static const std::array<UserTable, 3> tables = {{
      {QStringLiteral("TA110"), QStringLiteral("COMP_NOXX"), QString(), -1},
      {QStringLiteral("TA120"), QStringLiteral("TYPE_NOXX"), QStringLiteral("COMP_NOXX"), 0},
      {QStringLiteral("TA130"), QStringLiteral("LABL_NOXX"), QStringLiteral("TYPE_NOXX"), 1},
  }};
  return tables;
}

// A table's rows by key, plus their keys in read order (ascending key) for walking them in a
// stable order.
struct Rows {
  QHash<qint64, QVariantList> byKey;
  QList<qint64> order;
};

Rows ReadRows(const DataConnection& c, const QString& table, const QStringList& columns, int keyIndex) {
  Rows rows;
  // Reads the whole table, sorted by the key column.
  QSqlQuery q = c.Select(c.Dialect().Select(table, columns, QString(), {}, {columns.at(keyIndex)}));
  while (q.next()) {
    QVariantList values;
    values.reserve(columns.size());
    for (int i = 0; i < columns.size(); ++i) values << q.value(i);
    const qint64 key = values.at(keyIndex).toLongLong();
    rows.byKey.insert(key, values);
    rows.order << key;
  }
  return rows;
}

// Null and invalid count as equal, so a column that is null in one file and unset in the other
// still matches. Two non-null values fall back to QVariant equality.
bool SameValue(const QVariant& a, const QVariant& b) {
  const bool nullA = !a.isValid() || a.isNull();
  const bool nullB = !b.isValid() || b.isNull();
  if (nullA || nullB) return nullA == nullB;
  return a == b;
}

bool SameRow(const QVariantList& a, const QVariantList& b) {
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i)
    if (!SameValue(a.at(i), b.at(i))) return false;
  return true;
}

// The columns both files have, in the spelling of the target.
QStringList CommonColumns(const DataConnection& target, const DataConnection& copy, const QString& table) {
  QStringList out;
  for (const ColumnInfo& c : target.Columns(table))
    if (copy.FindColumn(table, c.name)) out << c.name;
  return out;
}

void Merge(DataConnection& target, const DataConnection& copy, const DataConnection* base) {
  const auto& tables = UserTables();
  // One map per entry of UserTables(), filled only when a user row is re-inserted under a new key.
  std::array<QHash<qint64, qint64>, 3> moved;  // user rows that took a new key: old -> new
  std::array<QStringList, 3> columns;
  std::array<Rows, 3> copyRows, baseRows;
  std::array<bool, 3> haveBase{};

  for (size_t i = 0; i < tables.size(); ++i) {
    const UserTable& t = tables[i];
    if (!target.FindTable(t.table) || !copy.FindTable(t.table)) continue;
    columns[i] = CommonColumns(target, copy, t.table);
    const int keyIndex = static_cast<int>(columns[i].indexOf(t.key));
    // The key must be among the common columns, or rows could not be matched by key.
    if (keyIndex < 0) throw DataError(QStringLiteral("The catalogue table '%1' has no key.").arg(t.table));
    copyRows[i] = ReadRows(copy, t.table, columns[i], keyIndex);
    // The base is used only when it has every column compared.
    haveBase[i] = base && base->FindTable(t.table) && CommonColumns(target, *base, t.table) == columns[i];
    if (haveBase[i]) baseRows[i] = ReadRows(*base, t.table, columns[i], keyIndex);
  }

  // Shipped rows the user deleted go first (their shipped children with them).
  for (size_t i = 0; i < tables.size(); ++i) {
    // Without a base, no deletion can be told apart, so the installation's row stays.
    if (!haveBase[i]) continue;
    for (const qint64 key : std::as_const(baseRows[i].order))
      if (!copyRows[i].byKey.contains(key))
        target.DeleteRows(tables[i].table, {FilterTerm::Equal(tables[i].key, key)});
  }

  for (size_t i = 0; i < tables.size(); ++i) {
    const UserTable& t = tables[i];
    if (columns[i].isEmpty()) continue;
    const int keyIndex = static_cast<int>(columns[i].indexOf(t.key));
    const int parentIndex = t.parent >= 0 ? static_cast<int>(columns[i].indexOf(t.parentColumn)) : -1;
    QSet<qint64> targetKeys;
    {
      // The target's keys are read after the deletions and before this table's own inserts.
      const Rows now = ReadRows(target, t.table, {t.key}, 0);
      for (const qint64 key : now.order) targetKeys.insert(key);
    }
    for (const qint64 key : std::as_const(copyRows[i].order)) {
      QVariantList row = copyRows[i].byKey.value(key);
      const bool shipped = haveBase[i] && baseRows[i].byKey.contains(key);
      const bool untouched = shipped && SameRow(row, baseRows[i].byKey.value(key));
      // An untouched row that the new installation no longer has falls through and is inserted
      // again from the copy.
      if (untouched && targetKeys.contains(key)) continue;  // the installation's values win
      if (parentIndex >= 0) {
        const QVariant parent = row.at(parentIndex);
        const auto it = moved[t.parent].constFind(parent.toLongLong());
        // Points a child at its parent's new key. Example: a user maker 1000002 re-inserted as
        // 1000009 makes its user type with COMP_NOXX 1000002 be written with 1000009.
        if (!parent.isNull() && it != moved[t.parent].constEnd()) row[parentIndex] = *it;
      }
      // Without a base, no row counts as added, so a key the target already has is updated rather
      // than moved.
      const bool userAdded = haveBase[i] && !shipped;
      QList<QPair<QString, QVariant>> values;
      for (int c = 0; c < columns[i].size(); ++c)
        if (c != keyIndex) values << qMakePair(columns[i].at(c), row.at(c));
      if (!targetKeys.contains(key)) {
        // A key the target lacks is inserted under that same key.
        values.prepend(qMakePair(t.key, QVariant(key)));
        target.InsertRow(t.table, values);
      } else if (userAdded) {
        // The installation now uses this key: the user's row takes a new one.
        moved[i].insert(key, target.InsertRow(t.table, values));
      } else {
        // A shipped row the user changed, or any row when there is no base: the copy's values
        // overwrite the installation's.
        QList<Assignment> set;
        for (const auto& [name, value] : values) set << Assignment::Set(name, value);
        target.UpdateRows(t.table, set, {FilterTerm::Equal(t.key, key)});
      }
    }
  }
}

}  // namespace

int CatalogueVersion(const QString& path) {
  // Returns -1 for a file that is missing, not SQLite, carries another application id, or raises
  // DataError; a base failing this check is not used.
  if (!QFileInfo(path).isFile()) return -1;
  try {
    DataConnection c(QStringLiteral("catalogueVersion"));
    c.Open(path, true);
    if (c.Kind() != DataFileKind::Sqlite) return -1;
    const QPair<qint32, int> marks = c.FileMarks();
    return marks.first == kCatalogueApplicationId ? marks.second : -1;
  } catch (const DataError&) {
    return -1;
  }
}

void RefreshUserCatalogue(const QString& installed, const QString& copy, const QString& base) {
  // The merged file is built under this name, so the copy stays whole until the rename.
  const QString temp = copy + QStringLiteral(".refresh");
  QFile::remove(temp);
  if (!QFile::copy(installed, temp))
    throw DataError(QStringLiteral("'%1' cannot be copied to '%2'.").arg(installed, temp));
  // The target is made writable for its owner, since the installed source may be read only.
  QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  try {
    DataConnection target(QStringLiteral("catalogueRefresh"));
    target.Open(temp);
    DataConnection user(QStringLiteral("catalogueCopy"));
    user.Open(copy, true);
    std::unique_ptr<DataConnection> shipped;
    // The base joins only when it reads as a catalogue; otherwise every row of the copy counts as
    // the user's.
    if (CatalogueVersion(base) >= 0) {
      shipped = std::make_unique<DataConnection>(QStringLiteral("catalogueBase"));
      shipped->Open(base, true);
    }
    // Every write of the merge runs in one transaction on the temporary file. A throw reaches the
    // catch below with the copy untouched.
    target.Transaction([&] { Merge(target, user, shipped.get()); });
  } catch (...) {
    // Any exception, not only DataError, removes the temporary file before being rethrown.
    QFile::remove(temp);
    throw;
  }
  // Only after a successful rename does the copy hold the merged rows.
  if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(copy).constData()) != 0) {
    QFile::remove(temp);
    throw DataError(QStringLiteral("'%1' cannot be replaced.").arg(copy));
  }
  // The new base; should this fail, the next refresh compares with the older
  // one and keeps more rows as the user's, losing nothing.
  const QString baseTemp = base + QStringLiteral(".part");
  // Failures here are not thrown, because the copy has already been replaced.
  QFile::remove(baseTemp);
  if (QFile::copy(installed, baseTemp) &&
      std::rename(QFile::encodeName(baseTemp).constData(), QFile::encodeName(base).constData()) != 0)
    QFile::remove(baseTemp);
}

}  // namespace ornis
