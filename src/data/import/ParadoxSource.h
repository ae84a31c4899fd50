#pragma once
// Paradox tables (.db) with their blob files (.mb). Records are read
// through pxlib; memos and binary blobs are taken from the .mb file by a
// bounds-checked reader of our own (pxlib's own blob reading overran its stack
// on the .mb files we tried). The table is the file name up to its first dot; texts
// are read in the code page the table names, else in the program's.
#include <QFile>
#include <QList>
#include <QString>

#include "data/DataSource.h"

namespace ornis {

class ParadoxTable : public TableSource {
 public:
  // Reads the header; throws DataError when the file is not a Paradox table
  // it can read. tableName is the name the table is listed under.
  ParadoxTable(const QString& path, const QString& tableName);

  QStringList TableNames() const override { return {tableName_}; }
  QList<ColumnInfo> Columns(const QString& table) const override;
  void ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const override;

 private:
  void Check(const QString& table) const;
  QVariant BlobValue(int field, const char* data, QFile& mb) const;

  QString path_;
  QString tableName_;
  QString blobPath_;
  QByteArray charset_;
  int recordSize_ = 0;
  QList<char> types_;
  QList<int> sizes_;
  QList<int> offsets_;  // of each field within a record
  QList<ColumnInfo> columns_;
};

}  // namespace ornis
