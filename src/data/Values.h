#pragma once
// Typed values of columns: what a value must be to be stored in a column,
// how a stored value is read back, and how it is shown.
#include <QString>
#include <QVariant>

#include "data/Schema.h"

namespace ornis {

// Converts a value for storing in the column: numbers stay numbers, texts
// texts, dates become "yyyy-MM-dd HH:mm:ss" text. An empty text stored in a
// column that is not a text column becomes null. Throws DataError with
// "Data type mismatch" when the value cannot be converted, and when a text is
// longer than the column's size.
QVariant CoerceValue(const ColumnInfo& column, const QVariant& value);

// A stored value as the program uses it: bool, qlonglong, double, QString,
// QDateTime, QDate, QTime or QByteArray; null stays null.
QVariant ReadValue(const ColumnInfo& column, const QVariant& stored);

// The text a grid shows: empty for null, "True"/"False", numbers in their
// shortest form, currency with two decimals, dates as yyyy-MM-dd (with
// " HH:mm:ss" when the time is not midnight).
QString DisplayText(const ColumnInfo& column, const QVariant& value);

// The width, in characters, a grid gives a column by default.
int DefaultDisplayWidth(const ColumnInfo& column);

}  // namespace ornis
