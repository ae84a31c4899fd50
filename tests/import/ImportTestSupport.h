#pragma once
// Helpers of the import tests: the fixtures folder, and tables read from a
// source written out as texts that name each value's kind, so that a
// failing comparison shows both the value and its type.
#include <QString>
#include <QStringList>
#include <QVariant>

#include "data/DataSource.h"

namespace ornis::test {

// tests/import/fixtures/<name>
QString ImportFixture(const QString& name);

// "null", "s:text", "f:12.5", "i:42", "b:true", "D:1990-05-17",
// "DT:2001-02-03 04:05:06.000", "T:13:45:30.000", "x:<hex>".
QString Describe(const QVariant& v);
// One "name Type size" text per column.
QStringList DescribeColumns(const TableSource& source, const QString& table);
// One text per row: the described values joined by " | ".
QStringList DescribeRows(const TableSource& source, const QString& table);

}  // namespace ornis::test
