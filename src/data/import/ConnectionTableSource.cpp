/*
 * Presents an open DataConnection as a TableSource. Table names and columns come straight from the
 * connection. ReadRows selects every column of a table through the connection's SQL dialect,
 * converts each value with ReadValue, and hands each row to the caller's callback, stopping early
 * when the callback returns false.
 */
#include "data/import/ConnectionTableSource.h"

#include <QSqlQuery>

#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/Values.h"

namespace ornis {

QStringList ConnectionTableSource::TableNames() const { return connection_.TableNames(); }

QList<ColumnInfo> ConnectionTableSource::Columns(const QString& table) const { return connection_.Columns(table); }

void ConnectionTableSource::ReadRows(const QString& table,
                                     const std::function<bool(const QVariantList&)>& row) const {
  const QString real = connection_.ResolveTable(table);
  // Materialize is called on the resolved name before the columns are read and the select runs.
  connection_.Materialize(real);
  const QList<ColumnInfo> columns = connection_.Columns(real);
  QStringList names;
  for (const ColumnInfo& c : columns) names << c.name;
  const SqlDialect& dialect = connection_.Dialect();
  // An empty key means the select has only the data columns, so no offset is applied below.
  const QString rowKey = dialect.RowKey(columns);
  QSqlQuery q = connection_.Select(dialect.Select(real, names, rowKey, {}, {}));
  // The row key, when there is one, leads every row the dialect selects.
  const int offset = rowKey.isEmpty() ? 0 : 1;
  QVariantList values;
  while (q.next()) {
    values.clear();
    values.reserve(columns.size());
    // The offset skips the leading row key, so value i always belongs to columns[i].
    for (int i = 0; i < columns.size(); ++i) values << ReadValue(columns[i], q.value(i + offset));
    if (!row(values)) break;
  }
}

}  // namespace ornis
