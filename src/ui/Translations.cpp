#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace ornis {

namespace {

const QString kProgramCatalogue = QStringLiteral("ornisflex_");

bool HasProgramTranslation(const QString& folder, const QString& name) {
  return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(kProgramCatalogue + name + QStringLiteral(".qm"))).isFile();
}

}  // namespace

QString InterfaceLanguage(const QString& translationsFolder, const QLocale& locale) {
  const QString full = locale.name();  // "ko_KR"
  const QString language = full.section(QLatin1Char('_'), 0, 0);
  if (full == kSourceLanguage || language == kSourceLanguage.section(QLatin1Char('_'), 0, 0))
    return kSourceLanguage;
  if (HasProgramTranslation(translationsFolder, full)) return full;
  if (HasProgramTranslation(translationsFolder, language)) return language;
  return kSourceLanguage;
}

bool InstallTranslations(QCoreApplication& app, const QString& language, const QString& translationsFolder) {
  if (language != kSourceLanguage && HasProgramTranslation(translationsFolder, language)) {
    auto* own = new QTranslator(&app);
    if (own->load(kProgramCatalogue + language, translationsFolder))
      QCoreApplication::installTranslator(own);
    else
      delete own;
  }
  // "qt_<language>" gathers Qt's catalogues (widgets, dialogs, printing).
  auto* qt = new QTranslator(&app);
  if (!qt->load(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qt;
    return false;
  }
  QCoreApplication::installTranslator(qt);
  return true;
}

}  // namespace ornis
