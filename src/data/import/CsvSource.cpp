/*
 * Presents one CSV file as a single-table source. The constructor scans every record once and
 * sizes each text column from the longest value seen. ReadRows reopens the file on each call and
 * streams the records, passing an empty field as null. Columns and ReadRows both first check the
 * requested name against the table name given at construction, ignoring letter case.
 */
#include "data/import/CsvSource.h"

#include "core/CodePage.h"
#include "data/CsvRecordFile.h"
#include "data/DataError.h"
#include "data/import/ImportSupport.h"

namespace ornis {

CsvTable::CsvTable(const QString& path, const QString& tableName) : path_(path), tableName_(tableName) {
  CsvRecordFile csv;
  csv.Open(path, DefaultCodePage());
  const QStringList names = ColumnNamesFromHeader(csv.FieldNames());
  std::vector<qsizetype> longest(static_cast<size_t>(names.size()), 0);
  QStringList values;
  // Fields beyond the header's count are ignored when sizing, and a column that never holds a
  // value keeps a longest length of 0.
  while (csv.ReadNext(values))
    for (qsizetype i = 0; i < values.size() && i < names.size(); ++i)
      longest[static_cast<size_t>(i)] = std::max(longest[static_cast<size_t>(i)], values[i].size());
  for (qsizetype i = 0; i < names.size(); ++i) columns_ << TextColumn(names[i], longest[static_cast<size_t>(i)]);
}

void CsvTable::Check(const QString& table) const {
  if (table.compare(tableName_, Qt::CaseInsensitive) != 0)
    throw DataError(QStringLiteral("The table '%1' does not exist.").arg(table));
}

QList<ColumnInfo> CsvTable::Columns(const QString& table) const {
  Check(table);
  return columns_;
}

void CsvTable::ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const {
  Check(table);
  CsvRecordFile csv;
  csv.Open(path_, DefaultCodePage());
  if (csv.FieldNames().size() != columns_.size())
    throw DataError(QStringLiteral("'%1' changed while it was read.").arg(path_));
  QStringList values;
  QVariantList out;
  while (csv.ReadNext(values)) {
    out.clear();
    // Each record is passed with as many fields as it was read with, which need not match the
    // header's count.
    for (const QString& v : values) out << (v.isEmpty() ? QVariant() : QVariant(v));
    if (!row(out)) return;
  }
}

}  // namespace ornis
