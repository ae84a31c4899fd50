/*
 * Builds paths to the test fixtures and turns a TableSource's columns and rows into tagged text,
 * so reader tests can compare plain string lists. Describe puts the value's kind in front of each
 * value. DescribeColumns and DescribeRows ask the source for one table and run each column or
 * value through these rules. A wrong type therefore shows up in a failed comparison even when the
 * printed value looks right.
 */
#include "ImportTestSupport.h"

#include <QDateTime>

namespace ornis::test {

QString ImportFixture(const QString& name) {
  return QStringLiteral(ORNIS_SOURCE_DIR "/tests/import/fixtures/") + name;
}

QString Describe(const QVariant& v) {
  // An invalid value and a null value both print as "null", so the tests cannot tell them apart.
  if (!v.isValid() || v.isNull()) return QStringLiteral("null");
  switch (v.typeId()) {
    case QMetaType::QString: return QStringLiteral("s:") + v.toString();
    // Seventeen significant digits keep two different doubles from printing alike. 34.0 still
    // prints as "f:34".
    case QMetaType::Double: return QStringLiteral("f:") + QString::number(v.toDouble(), 'g', 17);
    case QMetaType::LongLong:
    // Int and LongLong share the "i:" tag, so a reader may use either width.
    case QMetaType::Int: return QStringLiteral("i:") + QString::number(v.toLongLong());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("b:true") : QStringLiteral("b:false");
    case QMetaType::QDate: return QStringLiteral("D:") + v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
      return QStringLiteral("DT:") + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QTime: return QStringLiteral("T:") + v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QByteArray: return QStringLiteral("x:") + QString::fromLatin1(v.toByteArray().toHex());
    // Any other type prints as "?TypeName:text", which cannot equal any expected tagged text.
    default: return QStringLiteral("?%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString());
  }
}

QStringList DescribeColumns(const TableSource& source, const QString& table) {
  QStringList out;
  for (const ColumnInfo& c : source.Columns(table))
    out << QStringLiteral("%1 %2 %3").arg(c.name, StoredTypeName(c.type)).arg(c.size);
  return out;
}

QStringList DescribeRows(const TableSource& source, const QString& table) {
  QStringList out;
  // The column count is taken once, before any rows are read.
  const qsizetype width = source.Columns(table).size();
  source.ReadRows(table, [&](const QVariantList& row) {
    QStringList cells;
    for (const QVariant& v : row) cells << Describe(v);
    // A row whose length is wrong gets a note rather than a failure. For example, two values under
    // three columns gives "… | <2 values for 3 columns>".
    if (row.size() != width) cells << QStringLiteral("<%1 values for %2 columns>").arg(row.size()).arg(width);
    out << cells.join(QStringLiteral(" | "));
    return true;
  });
  return out;
}

}  // namespace ornis::test
