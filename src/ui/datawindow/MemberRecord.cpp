/*
 * Moves a member record's field values between a DataCursor and a hash keyed by column name, and
 * turns label text into URLs that can be opened. CurrentMemberValues copies every field of the
 * current record. SaveMember writes a hash back inside one append or edit, checks the required
 * columns and posts; any exception cancels the record before it is rethrown. HomePageLink and
 * MailLink check free text before building an http(s) or mailto URL, and return an empty URL when
 * the text does not qualify.
 */
#include "ui/datawindow/MemberRecord.h"

#include <QRegularExpression>

#include "data/DataCursor.h"
#include "data/DataError.h"

namespace ornis {

TMemberValues CurrentMemberValues(DataCursor& cursor) {
  TMemberValues values;
  // An inactive cursor, or an empty one that is not inserting, gives an empty hash. A pending
  // insert still has a record, so its fields are read.
  if (!cursor.Active() || (cursor.IsEmpty() && cursor.GetState() != DataCursor::State::Insert)) return values;
  for (int i = 0; i < cursor.FieldCount(); ++i) values.insert(cursor.Column(i).name, cursor.Field(i).Value());
  return values;
}

void SaveMember(DataCursor& cursor, bool isNew, const TMemberValues& values) {
  // A pending edit or insert is posted first, so that Append or Edit starts from browse state.
  if (cursor.GetState() != DataCursor::State::Browse) cursor.Post();
  if (isNew)
    cursor.Append();
  else
    cursor.Edit();
  try {
    for (int i = 0; i < cursor.FieldCount(); ++i) {
      const ColumnInfo& c = cursor.Column(i);
      // AutoInc columns are never written from the hash, even when it holds a value for them.
      if (c.type == StoredType::AutoInc) continue;
      const auto it = values.constFind(c.name);
      // A column missing from the hash keeps the value the record already has, or the one Append
      // gave it.
      if (it == values.constEnd()) continue;
      QVariant v = *it;
      // An empty text is no value.
      if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) v = QVariant();
      cursor.Field(i).SetValue(v);
    }
    // This runs after every value is set, so a required column that the hash left out is caught
    // too. Primary keys and AutoInc columns are not checked.
    for (int i = 0; i < cursor.FieldCount(); ++i) {
      const ColumnInfo& c = cursor.Column(i);
      if (c.notNull && !c.primaryKey && c.type != StoredType::AutoInc && cursor.Field(i).IsNull())
        throw DataError(QStringLiteral("The field '%1' requires a value.").arg(c.name));
    }
    cursor.Post();
  } catch (...) {
    cursor.Cancel();
    throw;
  }
}

QUrl HomePageLink(const QString& text) {
  const QString t = text.trimmed();
  // Text of more than one line never becomes a link.
  if (t.isEmpty() || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) return {};
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
  QString withScheme = t;
  if (!scheme.match(t).hasMatch()) withScheme = QStringLiteral("http://") + t;
  // "localhost:8080" reads as a scheme but is a host: only http and https
  // pages are opened.
  QUrl url(withScheme, QUrl::StrictMode);
  const QString s = url.scheme().toLower();
  if (!url.isValid() || (s != QLatin1String("http") && s != QLatin1String("https")) || url.host().isEmpty())
    return {};
  return url;
}

QUrl MailLink(const QString& text) {
  const QString t = text.trimmed();
  // The text needs exactly one "@" and no whitespace, quotes, brackets, colons, semicolons, commas
  // or backslashes. The part after "@" also may not contain "?", "&", "=" or "/", so the text
  // cannot add a query to the mailto URL.
  static const QRegularExpression address(QStringLiteral("^[^\\s@<>\"'():;,\\\\]+@[^\\s@<>\"'():;,\\\\?&=/]+$"));
  if (t.isEmpty() || !address.match(t).hasMatch()) return {};
  QUrl url(QStringLiteral("mailto:") + t, QUrl::StrictMode);
  return url.isValid() ? url : QUrl();
}

}  // namespace ornis
