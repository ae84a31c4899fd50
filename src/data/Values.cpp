/*
 * Converts values between the program's typed form and a column's stored form, choosing each case
 * by the column's StoredType. CoerceValue normalises a value before it is written. ReadValue turns
 * what the database returns into a typed QVariant. DisplayText renders a value for a grid. Dates
 * and times are stored as fixed-format text, and ReadValue parses that text back with the same
 * ParseDateTime patterns. Conversion failures surface as DataError, raised through Mismatch.
 */
#include "data/Values.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

#include "data/DataError.h"

namespace ornis {

namespace {

// Marked noreturn so a switch case can end in a call to it with no return after it, as the Boolean
// case in CoerceValue does.
[[noreturn]] void Mismatch(const ColumnInfo& c, const QVariant& v) {
  throw DataError(QStringLiteral("Data type mismatch: '%1' cannot be stored in the field '%2'.")
                      .arg(v.toString(), c.name));
}

// Bool counts as a number, so true and false coerce to 1 and 0 in integer and float columns and
// pass the nonzero test in Boolean columns.
bool IsNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
      return true;
    default:
      return false;
  }
}

// Tries each fixed pattern in order and returns the first valid parse, falling back to ISO with
// milliseconds. For example, a slash-separated date with no time fails the dash patterns, matches
// "yyyy/M/d" and yields midnight of that day.
QDateTime ParseDateTime(const QString& text) {
  const QString t = text.trimmed();
  for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd",
                        "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy/M/d H:mm:ss", "yyyy/M/d H:mm", "yyyy/M/d",
                        "yyyy-M-d", "yyyy.M.d"}) {
    const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
    if (dt.isValid()) return dt;
  }
  return QDateTime::fromString(t, Qt::ISODateWithMs);
}

// Time columns turn a QTime or time text straight into "HH:mm:ss". Other input becomes a
// QDateTime, which is then cut to the column's part: the date, the time or both.
QVariant StoredDateTime(const ColumnInfo& c, const QVariant& v) {
  QDateTime dt;
  switch (v.typeId()) {
    case QMetaType::QDateTime: dt = v.toDateTime(); break;
    case QMetaType::QDate: dt = v.toDate().startOfDay(); break;
    case QMetaType::QTime:
      if (c.type == StoredType::Time) return v.toTime().toString(QStringLiteral("HH:mm:ss"));
      // A bare time going into a Date or DateTime column is placed on this fixed day so that it
      // has a date to format.
      dt = QDateTime(QDate(1899, 12, 30), v.toTime());
      break;
    default: {
      const QString s = v.toString();
      if (c.type == StoredType::Time) {
        // Time text must parse as an ISO time; anything else is a mismatch.
        const QTime t = QTime::fromString(s.trimmed(), Qt::ISODate);
        if (!t.isValid()) Mismatch(c, v);
        return t.toString(QStringLiteral("HH:mm:ss"));
      }
      dt = ParseDateTime(s);
    }
  }
  if (!dt.isValid()) Mismatch(c, v);
  if (c.type == StoredType::Date) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
  if (c.type == StoredType::Time) return dt.time().toString(QStringLiteral("HH:mm:ss"));
  return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

QVariant CoerceValue(const ColumnInfo& c, const QVariant& v) {
  // Invalid and null values stay null for every column type, before any type check.
  if (!v.isValid() || v.isNull()) return QVariant();
  const bool isText = v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
  // Blank or whitespace-only text becomes null for numeric, boolean and date columns instead of a
  // mismatch; text, byte and unknown columns keep it as given.
  if (isText && !IsTextType(c.type) && c.type != StoredType::Bytes && c.type != StoredType::Blob &&
      c.type != StoredType::Unknown && v.toString().trimmed().isEmpty())
    return QVariant();
  bool ok = false;
  switch (c.type) {
    case StoredType::Text:
    case StoredType::WideText:
    case StoredType::Memo: {
      // A bool stored in a text column becomes "True" or "False", the same words DisplayText
      // shows.
      const QString s = v.typeId() == QMetaType::Bool ? (v.toBool() ? QStringLiteral("True") : QStringLiteral("False"))
                                                      : v.toString();
      // Memo columns have no length limit, and a size of 0 or less also means unlimited. For
      // example, with size 10 an 11-character text throws.
      if ((c.type != StoredType::Memo) && c.size > 0 && s.size() > c.size)
        throw DataError(QStringLiteral("The field '%1' holds at most %2 characters.").arg(c.name, QString::number(c.size)));
      return s;
    }
    case StoredType::SmallInt:
    case StoredType::Integer:
    case StoredType::AutoInc: {
      double d = 0;
      if (IsNumber(v)) {
        d = v.toDouble();
      } else {
        const QString s = v.toString().trimmed();
        // Integer text is tried first so that large whole numbers keep full precision. Only then
        // is the text parsed as a double and rounded: "12.5" becomes 12 under the default
        // round-to-nearest-even mode.
        const qlonglong i = s.toLongLong(&ok);
        if (ok) return i;
        d = s.toDouble(&ok);
        if (!ok) Mismatch(c, v);
      }
      // Keeps the cast within qlonglong's range, which ends near 9.22e18; infinities and NaN are
      // refused as well.
      if (!std::isfinite(d) || std::fabs(d) > 9.2e18) Mismatch(c, v);
      return static_cast<qlonglong>(std::nearbyint(d));
    }
    case StoredType::Boolean: {
      // Numbers are true when nonzero. Text accepts the listed words, where "-1" counts as true
      // alongside "1"; any other text is a mismatch.
      if (IsNumber(v)) return v.toDouble() != 0;
      const QString s = v.toString().trimmed().toLower();
      if (s == QLatin1String("true") || s == QLatin1String("yes") || s == QLatin1String("on") ||
          s == QLatin1String("-1") || s == QLatin1String("1"))
        return true;
      if (s == QLatin1String("false") || s == QLatin1String("no") || s == QLatin1String("off") ||
          s == QLatin1String("0"))
        return false;
      Mismatch(c, v);
    }
    case StoredType::Float:
    case StoredType::Currency: {
      const double d = IsNumber(v) ? v.toDouble() : v.toString().trimmed().toDouble(&ok);
      // Only text needs the ok check, since a numeric variant always converts.
      if (!IsNumber(v) && !ok) Mismatch(c, v);
      // Refuses infinite and NaN values, whether they come in as numbers or are parsed from text.
      if (!std::isfinite(d)) Mismatch(c, v);
      return d;
    }
    case StoredType::Date:
    case StoredType::Time:
    case StoredType::DateTime:
      return StoredDateTime(c, v);
    case StoredType::Bytes:
    case StoredType::Blob:
      if (v.typeId() == QMetaType::QByteArray) return v;
      // Non-byte values go into byte columns as their UTF-8 text.
      return v.toString().toUtf8();
    case StoredType::Unknown:
      return v;
  }
  // Reached only for a type value outside the cases listed in the switch.
  return v;
}

QVariant ReadValue(const ColumnInfo& c, const QVariant& stored) {
  if (!stored.isValid() || stored.isNull()) return QVariant();
  bool ok = false;
  switch (c.type) {
    case StoredType::Text:
    case StoredType::WideText:
    case StoredType::Memo:
      return stored.toString();
    case StoredType::SmallInt:
    case StoredType::Integer:
    case StoredType::AutoInc: {
      // A value that does not convert is passed through unchanged rather than thrown, so reading
      // does not fail on unexpected stored data.
      const qlonglong i = stored.toLongLong(&ok);
      return ok ? QVariant(i) : stored;
    }
    case StoredType::Boolean:
      if (stored.typeId() == QMetaType::QString) {
        const QString s = stored.toString().trimmed().toLower();
        // A string in a Boolean column reads true for "true", "yes" or any nonzero number text;
        // every other string, including "on", reads false.
        return s == QLatin1String("true") || s == QLatin1String("yes") || (s.toDouble(&ok) != 0 && ok);
      }
      return stored.toDouble() != 0;
    case StoredType::Float:
    case StoredType::Currency: {
      const double d = stored.toDouble(&ok);
      return ok ? QVariant(d) : stored;
    }
    case StoredType::DateTime: {
      // Parses the "yyyy-MM-dd HH:mm:ss" text that CoerceValue writes, and also the other
      // ParseDateTime patterns.
      const QDateTime dt = ParseDateTime(stored.toString());
      return dt.isValid() ? QVariant(dt) : stored;
    }
    case StoredType::Date: {
      const QDateTime dt = ParseDateTime(stored.toString());
      return dt.isValid() ? QVariant(dt.date()) : stored;
    }
    case StoredType::Time: {
      const QTime t = QTime::fromString(stored.toString().trimmed(), Qt::ISODate);
      return t.isValid() ? QVariant(t) : stored;
    }
    case StoredType::Bytes:
    case StoredType::Blob:
      return stored.toByteArray();
    case StoredType::Unknown:
      return stored;
  }
  return stored;
}

QString DisplayText(const ColumnInfo& c, const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QString();
  switch (c.type) {
    case StoredType::Boolean:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case StoredType::Float:
      // Uses up to 15 significant digits, so 0.1 + 0.2 shows as 0.3 rather than its full binary
      // expansion.
      if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
      return v.toString();
    case StoredType::Currency:
      if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'f', 2);
      return v.toString();
    case StoredType::DateTime:
    case StoredType::Date:
      if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        // A DateTime at midnight shows only its date, so a date stored in a DateTime column looks
        // like a plain date.
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      }
      if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
      return v.toString();
    case StoredType::Time:
      if (v.typeId() == QMetaType::QTime) return v.toTime().toString(QStringLiteral("HH:mm:ss"));
      return v.toString();
    case StoredType::Bytes:
    case StoredType::Blob:
      return QStringLiteral("(BLOB)");
    default:
      return v.toString();
  }
}

// Text columns default to their declared size, or 255 when it is unknown; other types use a fixed
// width for each type.
int DefaultDisplayWidth(const ColumnInfo& c) {
  switch (c.type) {
    case StoredType::Text:
    case StoredType::WideText:
      return c.size > 0 ? c.size : 255;
    case StoredType::SmallInt: return 6;
    case StoredType::Integer:
    case StoredType::AutoInc: return 11;
    case StoredType::Boolean: return 5;
    case StoredType::Float:
    case StoredType::Currency: return 10;
    case StoredType::Date:
    case StoredType::Time: return 10;
    case StoredType::DateTime: return 18;
    default: return 10;
  }
}

}  // namespace ornis
