#pragma once
// Helpers of the conversion tests: tables held in memory as a source, and
// a converted data file read back whole.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "data/DataSource.h"
#include "data/Schema.h"

namespace ornis::test {

// A source whose tables are given by the test. failAtRow (1-based) makes
// reading that row of a table throw DataError, as a damaged file would.
class MemoryTables : public TableSource {
 public:
  struct Table {
    QString name;
    QList<ColumnInfo> columns;
    QList<QVariantList> rows;
    int failAtRow = 0;
  };
  void Add(const Table& table) { tables_ << table; }

  QStringList TableNames() const override;
  QList<ColumnInfo> Columns(const QString& table) const override;
  void ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const override;

 private:
  const Table& Find(const QString& name) const;
  QList<Table> tables_;
};

ColumnInfo Col(const QString& name, StoredType type, int size = 0);

// A converted data file: its groups and its members with the data columns.
struct ConvertedFile {
  QList<QPair<qint64, QString>> groups;  // Group_No, Group_Name in order
  QList<ColumnInfo> columns;             // the data columns of TB_MEMBER
  struct Member {
    bool checked = true;
    qint64 groupNo = 0;
    QVariantList values;                 // one per data column
  };
  QList<Member> members;                 // in Member_No order
  QStringList ColumnNames() const;
  int ColumnIndex(const QString& name) const;
};
ConvertedFile ReadConvertedFile(const QString& path);

// The bytes of a file (empty when it does not exist).
QByteArray FileBytes(const QString& path);

}  // namespace ornis::test
