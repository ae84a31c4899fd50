/*
 * Implements the conversion tests' helpers: an in-memory TableSource whose tables a test adds, a
 * reader that opens a converted data file and reads back its TB_GROUP and TB_MEMBER tables, and a
 * reader of a file's raw bytes. MemoryTables looks a table up by name on every call, so an unknown
 * name throws DataError from Columns and ReadRows alike. ReadConvertedFile drops the first three
 * columns of TB_MEMBER and keeps the rest as data columns, so values and column infos line up by
 * position.
 */
#include "ConvertSupport.h"

#include <QFile>

#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/import/ConnectionTableSource.h"

namespace ornis::test {

QStringList MemoryTables::TableNames() const {
  QStringList names;
  for (const Table& t : tables_) names << t.name;
  return names;
}

const MemoryTables::Table& MemoryTables::Find(const QString& name) const {
  for (const Table& t : tables_)
    if (t.name == name) return t;
  throw DataError(QStringLiteral("no table '%1'").arg(name));
}

QList<ColumnInfo> MemoryTables::Columns(const QString& table) const { return Find(table).columns; }

void MemoryTables::ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const {
  const Table& t = Find(table);
  for (int i = 0; i < t.rows.size(); ++i) {
    // failAtRow is 1-based and checked before the callback: with 7, rows 1 to 6 reach the callback
    // and reading the 7th throws; 0 never matches.
    if (i + 1 == t.failAtRow) throw DataError(QStringLiteral("damaged record"));
    if (!row(t.rows[i])) return;
  }
}

ColumnInfo Col(const QString& name, StoredType type, int size) {
  ColumnInfo c;
  c.name = name;
  c.type = type;
  c.size = size;
  return c;
}

QStringList ConvertedFile::ColumnNames() const {
  QStringList names;
  for (const ColumnInfo& c : columns) names << c.name;
  return names;
}

int ConvertedFile::ColumnIndex(const QString& name) const { return ColumnNames().indexOf(name); }

ConvertedFile ReadConvertedFile(const QString& path) {
  ConvertedFile out;
  DataConnection conn(QStringLiteral("converted"));
  conn.Open(path, true);
  const ConnectionTableSource tables(conn);
  tables.ReadRows(QStringLiteral("TB_GROUP"), [&](const QVariantList& row) {
    out.groups << qMakePair(row[0].toLongLong(), row[1].toString());
    return true;
  });
  const QList<ColumnInfo> all = conn.Columns(QStringLiteral("TB_MEMBER"));
  out.columns = all.mid(3);
  tables.ReadRows(QStringLiteral("TB_MEMBER"), [&](const QVariantList& row) {
    ConvertedFile::Member m;
    m.checked = row[0].toBool();
    m.groupNo = row[2].toLongLong();
    m.values = row.mid(3);
    out.members << m;
    return true;
  });
  return out;
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace ornis::test
