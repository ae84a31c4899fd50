#pragma once
// The program's folders, each kept with a trailing separator.
#include <QString>

namespace ornis {

QString WithSeparator(const QString& folder);

struct Folders {
  QString HomeFolder;      // the program's own files (images, templates, help)
  QString PersonalFolder;  // the user's documents folder
  QString TempFolder;      // per-user scratch files
  QString ImageFolder;
  QString TemplateFolder;
  QString ClipArtFolder;
  QString HelpFolder;
  QString AddressFolder;
  QString DataFolder;
  QString DesignFolder;

  // Computes the fixed folders and creates Temp, Image, Template, ClipArt and
  // Help where that is possible. homeFolder empty means: the installed data
  // folder beside the program (../share/ornisflex) or the program's folder.
  static Folders Compute(const QString& homeFolder = QString());
};

// Resolves a document-folder setting: one that starts with the token
// "我的文档" followed by a separator or the end resolves below personalFolder,
// any other is used as it stands. Backslashes are taken as separators.
QString ResolveDocumentFolder(const QString& setting, const QString& personalFolder);

// Resolves the setting and creates the folder; when that fails, resets the
// setting to defaultSetting, resolves and creates that. Returns the folder
// with a trailing separator; setting is updated in place on fallback.
QString ResolveAndCreateDocumentFolder(QString& setting, const QString& defaultSetting,
                                       const QString& personalFolder);

}  // namespace ornis
