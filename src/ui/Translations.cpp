/*
 * Picks and installs the interface language. A stored choice counts only if it is one of the
 * offered codes. InterfaceLanguage then resolves a code from that choice or from the locale by
 * probing for the program's catalogue file. Its result is the language InstallTranslations
 * expects, and InstallTranslations loads that catalogue together with Qt's own.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/SettingsStore.h"

namespace ornis {

namespace {

const QString kProgramCatalogue = QStringLiteral("ornisflex_");

// An empty folder never counts as having a translation. Otherwise the check is only that a file
// such as "ornisflex_ko.qm" exists in the folder.
bool HasProgramTranslation(const QString& folder, const QString& name) {
  return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(kProgramCatalogue + name + QStringLiteral(".qm"))).isFile();
}

}  // namespace

QList<InterfaceLanguageChoice> InterfaceLanguageChoices() {
  return {{QStringLiteral("zh_CN"), QStringLiteral("中文")},
          {QStringLiteral("en"), QStringLiteral("English")},
          {QStringLiteral("ko"), QStringLiteral("한국어")}};
}

QString StoredLanguageChoice(SettingsStore& store) {
  const QString code = store.Raw().value(kLanguageSetting).toString();
  // The comparison is exact, so a stored "ko_KR" is treated as no choice and the locale decides.
  for (const InterfaceLanguageChoice& c : InterfaceLanguageChoices())
    if (c.code == code) return code;
  return QString();
}

void StoreLanguageChoice(SettingsStore& store, const QString& code) {
  store.WriteString(kLanguageSetting, code);
}

QString InterfaceLanguage(const QString& translationsFolder, const QLocale& locale, const QString& choice) {
  const QString full = choice.isEmpty() ? locale.name() : QLocale(choice).name();  // "ko_KR"
  const QString language = full.section(QLatin1Char('_'), 0, 0);
  // Chinese in any region maps to the source language, e.g. "zh_TW" has language "zh" and returns
  // "zh_CN".
  if (full == kSourceLanguage || language == kSourceLanguage.section(QLatin1Char('_'), 0, 0))
    return kSourceLanguage;
  // The full name is tried before the bare language. For "ko_KR" the program's "ko_KR" catalogue
  // is used if present, then "ko", and otherwise the source language.
  if (HasProgramTranslation(translationsFolder, full)) return full;
  if (HasProgramTranslation(translationsFolder, language)) return language;
  return kSourceLanguage;
}

bool InstallTranslations(QCoreApplication& app, const QString& language, const QString& translationsFolder) {
  if (HasProgramTranslation(translationsFolder, language)) {
    auto* own = new QTranslator(&app);
    // The translator is parented to app so it lives as long as the application. One that fails to
    // load is deleted rather than left unused.
    if (own->load(kProgramCatalogue + language, translationsFolder))
      QCoreApplication::installTranslator(own);
    else
      delete own;
  }
  // "qt_<language>" gathers Qt's catalogues (widgets, dialogs, printing).
  auto* qt = new QTranslator(&app);
  // The result reflects only Qt's catalogue: a missing program catalogue does not make it false.
  if (!qt->load(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qt;
    return false;
  }
  QCoreApplication::installTranslator(qt);
  return true;
}

}  // namespace ornis
