/*
 * Reads the start screen's lists from the catalogue with read-only cursors and prepares the tip
 * picture paths and texts. Each reader returns an empty list for a null or disconnected connection
 * or a missing table. Otherwise it copies the rows, in index order, into plain structs, so callers
 * hold no cursor. TipPicturePath keeps names inside the image folder, checking the text first and
 * then the resolved paths.
 */
#include "ui/start/WorkCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/Filter.h"

namespace ornis {

namespace {

bool HasTable(DataConnection* catalogue, const QString& table) {
  // A null connection ends the test before it is used.
  return catalogue && catalogue->Connected() && catalogue->FindTable(table).has_value();
}

}  // namespace

std::vector<TWorkCategory> ReadWorkCategories(DataConnection* catalogue, int wizardKind) {
  std::vector<TWorkCategory> out;
  if (!HasTable(catalogue, QStringLiteral("TA310"))) return out;
  DataCursor cursor(catalogue);
  cursor.SetTableName(QStringLiteral("TA310"));
  cursor.SetIndexFieldNames(QStringLiteral("SORT_ORDR"));
  cursor.SetFilter({FilterTerm::Equal(QStringLiteral("wizd_gubn"), wizardKind)});
  cursor.SetReadOnly(true);
  cursor.Open();
  for (cursor.First(); !cursor.IsEmpty() && !cursor.Eof(); cursor.Next()) {
    TWorkCategory c;
    c.Number = cursor.FieldByName(QStringLiteral("POOM_NOXX")).Value();
    c.Name = cursor.FieldByName(QStringLiteral("POOM_NAME")).AsString();
    out.push_back(c);
  }
  return out;
}

std::vector<TWorkType> ReadWorkTypes(DataConnection* catalogue, const QVariant& categoryNumber) {
  std::vector<TWorkType> out;
  if (!HasTable(catalogue, QStringLiteral("TA320"))) return out;
  bool ok = false;
  // A null or non-numeric number leaves ok false, and the filter then uses 9999. Example: "12"
  // filters on 12, "abc" on 9999.
  const qlonglong number = categoryNumber.isNull() ? 0 : categoryNumber.toLongLong(&ok);
  DataCursor cursor(catalogue);
  cursor.SetTableName(QStringLiteral("TA320"));
  cursor.SetIndexFieldNames(QStringLiteral("SORT_ORDR"));
  cursor.SetFilter({FilterTerm::Equal(QStringLiteral("POOM_NOXX"), ok ? number : qlonglong(9999))});
  cursor.SetReadOnly(true);
  cursor.Open();
  for (cursor.First(); !cursor.IsEmpty() && !cursor.Eof(); cursor.Next()) {
    TWorkType t;
    const QVariant code = cursor.FieldByName(QStringLiteral("TYPE_CODE")).Value();
    bool codeOk = false;
    const int value = code.isNull() ? 0 : code.toInt(&codeOk);
    // A null or non-integer TYPE_CODE leaves TypeCode empty, so the type cannot be chosen.
    if (codeOk) t.TypeCode = value;
    t.Name = cursor.FieldByName(QStringLiteral("TYPE_NAME")).AsString();
    t.TipImage = cursor.FieldByName(QStringLiteral("TIPX_IMGX")).AsString();
    t.TipText = cursor.FieldByName(QStringLiteral("TIPX_TEXT")).AsString();
    out.push_back(t);
  }
  return out;
}

QString TipPicturePath(const QString& imageFolder, const QString& name) {
  QString relative = name.trimmed();
  // Backslashes become slashes so the checks below see Windows-style names too.
  relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (relative.isEmpty() || imageFolder.isEmpty()) return {};
  // A drive letter, a rooted path or a parent step names a file elsewhere.
  if (QDir::isAbsolutePath(relative) || relative.startsWith(QLatin1Char('/')) ||
      (relative.size() > 1 && relative.at(1) == QLatin1Char(':')))
    return {};
  // Any ".." step is refused, for example "a/../b.png".
  if (relative.split(QLatin1Char('/')).contains(QStringLiteral(".."))) return {};
  const QDir folder(imageFolder);
  const QString path = QDir::cleanPath(folder.absoluteFilePath(relative));
  // Links inside the folder must not lead out of it either.
  const QString realFolder = QFileInfo(folder.absolutePath()).canonicalFilePath();
  const QString realFile = QFileInfo(path).canonicalFilePath();
  if (realFolder.isEmpty() || realFile.isEmpty()) return path;  // missing: shown as no picture
  // The trailing slash keeps a sibling folder such as "images2" from passing as "images".
  if (!realFile.startsWith(realFolder + QLatin1Char('/'))) return {};
  return path;
}

QString TipTextLines(const QString& text) {
  QString normal = text;
  // CRLF is replaced before a lone CR, so "\r\n" becomes one break, not two.
  normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (normal.isEmpty()) return {};
  // One trailing break is dropped before every line gets one. Example: "a\r\nb\r\n" gives
  // "a\nb\n", and "a\n\n" gives "a\n\n".
  if (normal.endsWith(QLatin1Char('\n'))) normal.chop(1);
  QString out;
  for (const QString& line : normal.split(QLatin1Char('\n'))) out += line + QLatin1Char('\n');
  return out;
}

}  // namespace ornis
