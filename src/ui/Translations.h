#pragma once
// The interface language. The program's own texts are written in
// Simplified Chinese; Qt's own dialogs and buttons (file, font, colour and
// print dialogs, Yes/No/OK/Cancel) are shown in the same language, so the
// screen holds one language.
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace ornis {

// The language the program's texts are written in.
inline const QString kSourceLanguage = QStringLiteral("zh_CN");

// The interface language for locale: the locale's own when the program has
// a translation of its texts for it ("ornisflex_<name>.qm" in
// translationsFolder, by full name or by language), else kSourceLanguage.
QString InterfaceLanguage(const QString& translationsFolder, const QLocale& locale = QLocale());

// Installs the program's translation for language (none for the source
// language) and Qt's own ("qt_<language>" from Qt's translations folder).
// True when Qt's translation was found.
bool InstallTranslations(QCoreApplication& app, const QString& language, const QString& translationsFolder);

}  // namespace ornis
