#pragma once
// Texts that several command groups of the main window share.
#include <QCoreApplication>
#include <QString>

namespace ornis::cmdtext {

inline const QString kDesignFilter =
    QStringLiteral("Pavorin Design File(*.dgn)|*.dgn|Pavorin Design Template File(*.dgt)|*.dgt");
inline const QString kClipFilter = QStringLiteral("Pavorin Design Clip File(*.clp)|*.clp");
inline const QString kNewDesignName = QStringLiteral("新设计");
inline const char* const kSaveQuestion = QT_TRANSLATE_NOOP("ornis::TfmMain", "是否保存此设计?");
inline const char* const kSaveQuestionNew = QT_TRANSLATE_NOOP("ornis::TfmMain", "是否保存此设计？");
inline const QString kOpenDesignFailed = QStringLiteral("打开设计文件时出错.");
inline const QString kRecentDesignMissing = QStringLiteral("无法找到设计文件.");
// The replace question of the data save-as and the picture save.
inline QString ReplaceFileQuestion(const QString& name) {
  return QStringLiteral(" '") + name + QCoreApplication::translate("CommandTexts", "' 文件已存在.  是否要替换现有文件?");
}
inline QString OverwriteDesignQuestion(const QString& name) {
  return QLatin1Char('\'') + name + QCoreApplication::translate("CommandTexts", "' 文件已存在. 是否覆盖此文件?");
}

}  // namespace ornis::cmdtext
