#pragma once
// Read-only access to Access (Jet 3 and Jet 4) database files: their user
// tables, the columns with stored types and sizes, and their rows. Such files
// are only ever read, as a source to convert from.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "data/DataSource.h"
#include "data/Schema.h"

namespace ornis {

class MdbFile : public TableSource {
 public:
  // Opens the file; throws DataError when it is missing or not an Access
  // database. jet3Charset names the code page of Jet 3 texts (Jet 4 files
  // hold UTF-16); empty keeps the reader's default.
  explicit MdbFile(const QString& path, const QString& jet3Charset = QString());
  ~MdbFile() override;
  MdbFile(const MdbFile&) = delete;
  MdbFile& operator=(const MdbFile&) = delete;

  const QString& Path() const { return path_; }
  bool IsJet3() const;

  // The user tables (system tables excluded), in catalogue order.
  QStringList TableNames() const override;
  // The columns of a table in column order; throws DataError for an unknown table.
  QList<ColumnInfo> Columns(const QString& table) const override;
  // Calls row for every row with one value per column (null, QString,
  // qlonglong, double, bool, QDateTime or QByteArray); row returns false to stop.
  void ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const override;

 private:
  struct Impl;
  QString path_;
  std::unique_ptr<Impl> d_;
};

}  // namespace ornis
