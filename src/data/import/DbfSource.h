#pragma once
// dBase tables (.dbf, dBase III to 5 and FoxPro / Visual FoxPro) with their
// memo files (.dbt, .fpt), read by a bounds-checked reader of our own. The
// table is the file name up to its first dot; texts are read in the code
// page the table names (its language driver byte, else a .cpg file beside
// it, else the program's code page). Deleted records are left out.
#include <QByteArray>
#include <QList>
#include <QString>

#include "data/DataSource.h"

namespace ornis {

class DbfTable : public TableSource {
 public:
  // Reads the header; throws DataError when the file is not a dBase table
  // it can read. tableName is the name the table is listed under.
  DbfTable(const QString& path, const QString& tableName);

  QStringList TableNames() const override { return {tableName_}; }
  QList<ColumnInfo> Columns(const QString& table) const override;
  void ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const override;

  // The code page the table's texts are read in (an iconv name).
  const QByteArray& Charset() const { return charset_; }

 private:
  struct Field {
    QString name;
    char type = 'C';
    int offset = 0;  // within the record, after the deletion flag
    int length = 0;
    int decimals = 0;
  };
  void Check(const QString& table) const;
  QVariant Value(const Field& f, const char* data) const;
  QByteArray Memo(qint64 block) const;

  QString path_;
  QString tableName_;
  QString memoPath_;
  QByteArray charset_;
  bool foxPro_ = false;     // FoxPro memo file (.fpt) and field kinds
  bool visualFox_ = false;  // Visual FoxPro: B is a number, not a memo
  qint64 records_ = 0;
  int headerLength_ = 0;
  int recordLength_ = 0;
  int memoBlock_ = 512;
  bool dbase4Memo_ = false;
  QList<Field> fields_;
  QList<ColumnInfo> columns_;
};

}  // namespace ornis
