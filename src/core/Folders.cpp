/*
 * Builds the program's folder set from an explicit home folder, the ORNISFLEX_HOME variable or the
 * install layout, and turns stored document-folder settings into real paths. Compute derives every
 * fixed subfolder from HomeFolder and tries to create the scratch and data folders.
 * ResolveDocumentFolder only rewrites a setting into a path. ResolveAndCreateDocumentFolder adds
 * creation on top of it and falls back to the default setting.
 */
#include "core/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/AppSettings.h"

namespace ornis {

QString WithSeparator(const QString& folder) {
  // An empty folder stays empty rather than becoming "/". Otherwise "a/b" becomes "a/b/" and
  // "a/b/" is left as it is.
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
  return folder + QLatin1Char('/');
}

Folders Folders::Compute(const QString& homeFolder) {
  Folders f;
  QString home = homeFolder;
  // Order of precedence: the argument, then the environment variable, then the install layout
  // below.
  if (home.isEmpty()) home = qEnvironmentVariable("ORNISFLEX_HOME");
  if (home.isEmpty()) {
    // applicationDirPath needs an application object, so without one the current directory stands
    // in.
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QDir::currentPath();
    const QString shared = QDir(appDir).absoluteFilePath(QStringLiteral("../share/ornisflex"));
    // With the program in /usr/bin and /usr/share/ornisflex present, home is that shared folder;
    // otherwise it is the program's own folder.
    home = QFileInfo(shared).isDir() ? QDir(shared).absolutePath() : appDir;
  }
  // cleanPath resolves ".." and drops any trailing slash; WithSeparator then adds one back, so the
  // subfolder names below can be appended directly.
  f.HomeFolder = WithSeparator(QDir::cleanPath(home));
  QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (docs.isEmpty()) docs = QDir::homePath();
  f.PersonalFolder = WithSeparator(docs);
  // Scratch files go to the per-user cache: the program's folder is usually
  // not writable for the user.
  QString temp = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (temp.isEmpty()) temp = QDir::tempPath() + QStringLiteral("/ornisflex");
  f.TempFolder = WithSeparator(temp + QStringLiteral("/Temp"));
  f.ImageFolder = WithSeparator(f.HomeFolder + QStringLiteral("Image"));
  f.TemplateFolder = WithSeparator(f.HomeFolder + QStringLiteral("Template"));
  f.ClipArtFolder = WithSeparator(f.HomeFolder + QStringLiteral("ClipArt"));
  f.HelpFolder = WithSeparator(f.HomeFolder + QStringLiteral("Help"));
  for (const QString& d : {f.TempFolder, f.ImageFolder, f.TemplateFolder, f.ClipArtFolder, f.HelpFolder})
    QDir().mkpath(d);  // failures are silent: a read-only install keeps its folders
  return f;
}

QString ResolveDocumentFolder(const QString& setting, const QString& personalFolder) {
  // A bare token gives personalFolder. A token followed by "\Letters\Old" gives personalFolder +
  // "Letters/Old". A token followed by any other character falls through and is used as it stands.
  if (setting.startsWith(kDocumentsToken)) {
    const QString rest = setting.mid(kDocumentsToken.size());
    if (rest.isEmpty()) return personalFolder;
    if (rest.front() == QLatin1Char('\\') || rest.front() == QLatin1Char('/')) {
      QString tail = rest.mid(1);
      tail.replace(QLatin1Char('\\'), QLatin1Char('/'));
      return WithSeparator(personalFolder) + tail;
    }
  }
  QString out = setting;
  out.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return out;
}

QString ResolveAndCreateDocumentFolder(QString& setting, const QString& defaultSetting,
                                       const QString& personalFolder) {
  QString folder = ResolveDocumentFolder(setting, personalFolder);
  // The fallback is taken on an empty result or a failed mkpath. The default's own mkpath result
  // is not checked, so the returned folder may not exist.
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    setting = defaultSetting;
    folder = ResolveDocumentFolder(setting, personalFolder);
    QDir().mkpath(folder);
  }
  return WithSeparator(folder);
}

}  // namespace ornis
