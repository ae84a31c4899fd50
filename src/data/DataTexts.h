/*
 * Holds the texts shown by the data module. Each marked literal is registered for translation
 * under the context "DataTexts" but stores its source text, and Translated converts it when it is
 * shown. The helpers build whole messages by putting the quoted name in front.
 */
#pragma once
// The texts the data module shows, exactly as the program shows them.
#include <QString>

#include "core/TranslatedText.h"

namespace ornis::datatext {

// The constant holds the untranslated text. Passing it to Translated with this same context is
// what produces the interface-language text, so the two contexts must match.
inline const QString kFileMissing = QStringLiteral(QT_TRANSLATE_NOOP("DataTexts", "' 文件不存在."));
inline const QString kCheckAndRetry = QStringLiteral(QT_TRANSLATE_NOOP("DataTexts", "检查后再执行一次."));
inline const QString kCannotConnect = QStringLiteral(QT_TRANSLATE_NOOP("DataTexts", "'文件. 无法连接到. "));
inline const QString kUpgradeQuestion = QStringLiteral(QT_TRANSLATE_NOOP("DataTexts", "此数据文件来自以前的版本. 是否要升级到最新版本?"));
inline const QString kConvertQuestion = QStringLiteral(QT_TRANSLATE_NOOP("DataTexts", "此文件不是 Ornis Flex 文件. 是否要转换它?"));
inline const QString kSameFile = QStringLiteral(QT_TRANSLATE_NOOP("DataTexts", "原文件与附属文件相同. 请重试!"));
inline const QString kFileExists = QStringLiteral(QT_TRANSLATE_NOOP("DataTexts", "' 文件已存在.  "));
inline const QString kReplaceQuestion = QStringLiteral(QT_TRANSLATE_NOOP("DataTexts", "是否要替换现有文件?"));
inline const QString kSaveAsAddressBook = QStringLiteral("Save As Address Book");
inline const QString kSaveAsDatabase = QStringLiteral("Save As Database");
// Description and pattern alternate, separated by '|'. These strings, like the two captions above
// them, are not marked for translation.
inline const QString kDataFileFilter = QStringLiteral("Ornis Flex Data Files(*.sqlite)|*.sqlite");
inline const QString kCsvFilter = QStringLiteral("Text files (*.csv)|*.csv|All files (*.*)|*.*");
inline const QString kAddressBookSample = QStringLiteral("Address Book");

// "'" + name + "' 文件不存在."
inline QString FileMissing(const QString& name) { return QLatin1Char('\'') + name + Translated("DataTexts", kFileMissing); }
// "'" + name + "' 文件已存在.  是否要替换现有文件?"
inline QString ReplaceExisting(const QString& name) {
  // The two sentences are translated separately and then joined. The trailing spaces of
  // kFileExists supply the gap between them.
  return QLatin1Char('\'') + name + Translated("DataTexts", kFileExists) + Translated("DataTexts", kReplaceQuestion);
}

}  // namespace ornis::datatext
