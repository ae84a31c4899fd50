#pragma once
// Typed filters and assignments. Outside text never becomes SQL: a filter
// names a column (checked against the table's real columns before use) and
// carries its value, which reaches the engine as a bound parameter.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ornis {

struct FilterTerm {
  enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, StartsWith, Contains };
  QString column;
  Op op = Op::Equal;
  QVariant value;  // a null value with Equal / NotEqual tests for null
  bool caseSensitive = true;  // StartsWith and Contains only
  // Contains only: more columns; the term then holds when the text is in
  // any of column and these.
  QStringList orColumns = {};

  static FilterTerm Equal(const QString& column, const QVariant& value) {
    return {column, Op::Equal, value, true};
  }
  static FilterTerm StartsWith(const QString& column, const QString& text, bool caseSensitive) {
    return {column, Op::StartsWith, text, caseSensitive};
  }
  static FilterTerm Contains(const QString& column, const QString& text, bool caseSensitive) {
    return {column, Op::Contains, text, caseSensitive};
  }
  // The text is in at least one of the columns (at least one column).
  static FilterTerm ContainsAny(const QStringList& columns, const QString& text, bool caseSensitive) {
    return {columns.value(0), Op::Contains, text, caseSensitive, columns.mid(1)};
  }
};

// Every term must hold.
using Filter = QList<FilterTerm>;

// One column set by an update: to a value, or (for a Boolean column) to the
// negation of its current value.
struct Assignment {
  QString column;
  QVariant value;
  bool negate = false;

  static Assignment Set(const QString& column, const QVariant& value) { return {column, value, false}; }
  static Assignment Negate(const QString& column) { return {column, QVariant(), true}; }
};

}  // namespace ornis
