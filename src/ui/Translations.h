#pragma once
// The interface language. The program's own texts are written in
// Simplified Chinese (a few windows in Korean); a translation of them
// ("ornisflex_<language>.qm" in the program's translations folder) shows
// them in the user's language, and Qt's own dialogs and buttons (file, font,
// colour and print dialogs, Yes/No/OK/Cancel) are shown in the same
// language, so the screen holds one language.
#include <QList>
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace ornis {

class SettingsStore;

// The language the program's texts are written in.
inline const QString kSourceLanguage = QStringLiteral("zh_CN");

// The settings value that holds the user's choice of interface language:
// one of the codes of InterfaceLanguageChoices(), empty (or missing) to
// follow the desktop's locale.
inline const QString kLanguageSetting = QStringLiteral("Language");

// A language the options dialog offers: its code as stored and its name as
// written in that language, so that anyone finds their own.
struct InterfaceLanguageChoice {
  QString code;
  QString name;
};
QList<InterfaceLanguageChoice> InterfaceLanguageChoices();

// The stored choice ("" when the desktop's locale decides); a value that is
// not one of the offered codes counts as no choice.
QString StoredLanguageChoice(SettingsStore& store);
void StoreLanguageChoice(SettingsStore& store, const QString& code);

// The interface language for locale, or for choice when one is given: the
// source language for Chinese; else the locale's own when the program has a
// translation of its texts for it (by full name or by language); else the
// source language.
QString InterfaceLanguage(const QString& translationsFolder, const QLocale& locale = QLocale(),
                          const QString& choice = QString());

// Installs the program's translation for language when the folder has one
// (the source language's translates the texts written in Korean) and Qt's
// own ("qt_<language>" from Qt's translations folder). True when Qt's
// translation was found.
bool InstallTranslations(QCoreApplication& app, const QString& language, const QString& translationsFolder);

}  // namespace ornis
