#pragma once
// A comma-separated text file as a table (read with the program's CSV
// reader: quotes, line breaks in quoted fields, UTF-8 or the program's code
// page, a byte order mark). Its columns are texts: Text of 255 characters,
// or Memo where a longer value is found; an empty field is null.
#include <QList>
#include <QString>

#include "data/DataSource.h"

namespace ornis {

class CsvTable : public TableSource {
 public:
  // Reads and checks the whole file; throws DataError when it cannot be read.
  CsvTable(const QString& path, const QString& tableName);

  QStringList TableNames() const override { return {tableName_}; }
  QList<ColumnInfo> Columns(const QString& table) const override;
  void ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const override;

 private:
  void Check(const QString& table) const;

  QString path_;
  QString tableName_;
  QList<ColumnInfo> columns_;
};

}  // namespace ornis
