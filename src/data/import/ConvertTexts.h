#pragma once
// The messages a conversion ends with, exactly as the program shows them.
#include <QString>

namespace ornis::converttext {

inline const QString kNoTables = QStringLiteral("要转换的表格不存在.");
inline const QString kConvertDone = QStringLiteral("数据转换成功完成.");
inline const QString kConvertFailed = QStringLiteral(QT_TRANSLATE_NOOP("ConvertTexts", "数据转换失败, 原因未知."));

}  // namespace ornis::converttext
