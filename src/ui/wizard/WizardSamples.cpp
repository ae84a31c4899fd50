/*
 * Turns the catalogue's TA330 rows into wizard samples. ReadWizardSamples reads the rows in
 * SORT_ORDR order, filtered to one type code unless it is -1, and passes each stored image and
 * file name through TemplateFilePath, which keeps only paths that stay inside the template folder.
 */
#include "ui/wizard/WizardSamples.h"

#include <QDir>

#include "data/DataConnection.h"
#include "data/DataCursor.h"

namespace ornis {

QString TemplateFilePath(const QString& templateFolder, const QString& name) {
  if (name.trimmed().isEmpty() || templateFolder.isEmpty()) return {};
  QString relative = name;
  // Backslashes become slashes first, so a name written as '..\\x.png' is caught below as
  // '../x.png'.
  relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (QDir::isAbsolutePath(relative) || relative.contains(QLatin1Char(':'))) return {};
  const QString folder = QDir::cleanPath(QDir(templateFolder).absolutePath());
  const QString path = QDir::cleanPath(folder + QLatin1Char('/') + relative);
  // Example: folder /t and name '../x.png' give /t/../x.png, which cleans to /x.png; that lacks
  // the prefix '/t/', so the result is empty. The name '.' cleans to /t itself and is refused the
  // same way.
  if (!path.startsWith(folder + QLatin1Char('/'))) return {};
  return path;
}

std::vector<TWizardSample> ReadWizardSamples(DataConnection* catalogue, int typeCode, const QString& templateFolder) {
  std::vector<TWizardSample> samples;
  if (!catalogue || !catalogue->Connected() || !catalogue->FindTable(QStringLiteral("TA330"))) return samples;
  DataCursor cursor(catalogue);
  cursor.SetTableName(QStringLiteral("TA330"));
  cursor.SetIndexFieldNames(QStringLiteral("SORT_ORDR"));
  if (typeCode != -1) cursor.SetFilter({FilterTerm::Equal(QStringLiteral("TYPE_CODE"), typeCode)});
  cursor.SetReadOnly(true);
  cursor.Open();
  for (cursor.First(); !cursor.IsEmpty() && !cursor.Eof(); cursor.Next()) {
    TWizardSample s;
    s.ImageName = cursor.FieldByName(QStringLiteral("TMPL_IMGX")).AsString();
    s.FileName = cursor.FieldByName(QStringLiteral("TMPL_FILE")).AsString();
    s.Description = cursor.FieldByName(QStringLiteral("TMPL_DESC")).AsString();
    s.ImagePath = TemplateFilePath(templateFolder, s.ImageName);
    s.FilePath = TemplateFilePath(templateFolder, s.FileName);
    samples.push_back(s);
  }
  return samples;
}

}  // namespace ornis
