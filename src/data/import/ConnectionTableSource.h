#pragma once
// The tables of an open connection read as a table source, so that a
// database file of another layout is converted like any other source.
#include "data/DataSource.h"

namespace ornis {

class DataConnection;

class ConnectionTableSource : public TableSource {
 public:
  explicit ConnectionTableSource(DataConnection& connection) : connection_(connection) {}

  QStringList TableNames() const override;
  QList<ColumnInfo> Columns(const QString& table) const override;
  // Rows in the table's own order, values as the program reads them.
  void ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const override;

 private:
  DataConnection& connection_;
};

}  // namespace ornis
