#pragma once
// Reading and writing one member record through the data window's member
// cursor, for the record forms: the values of the current record, and
// saving a set of values as a new or the current record in one go, so that
// a refused value (too long, required) leaves the form with all it holds.
#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace ornis {

class DataCursor;

// Column name -> value.
using TMemberValues = QHash<QString, QVariant>;

// The values of the cursor's current record (empty when it has none).
TMemberValues CurrentMemberValues(DataCursor& cursor);

// Appends (isNew) or edits the current record with the values of the
// columns the cursor has (others are skipped) and posts it. A value that
// cannot be stored, a required column left empty or a refused post throws
// DataError naming the column; the cursor is then back in browse state and
// nothing was written.
void SaveMember(DataCursor& cursor, bool isNew, const TMemberValues& values);

// The link a home-page or e-mail label opens, or an empty URL when the text
// is to be shown as plain text: http and https pages ("http://" put before a
// text without a scheme), and "mailto:" addresses of one line.
QUrl HomePageLink(const QString& text);
QUrl MailLink(const QString& text);

}  // namespace ornis
