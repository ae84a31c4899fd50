/*
 * Holds the message texts as shared constants. Those wrapped in QT_TRANSLATE_NOOP are marked for
 * extraction under the "MaintenanceTexts" context that FieldNameProblemText passes to Translated;
 * the others are plain literals with no translation marking.
 */
#pragma once
// The texts of the database maintenance dialogs, exactly as the program
// shows them.
#include <QString>

namespace ornis::maintenancetext {

inline const QString kReservedName = QStringLiteral(QT_TRANSLATE_NOOP("MaintenanceTexts", "此为系统保留的字段名. 请更改名称."));
inline const QString kInCurrentFields = QStringLiteral(QT_TRANSLATE_NOOP("MaintenanceTexts", "在'当前字段'列表中存在同名文件. 请更改名称."));
inline const QString kAlreadyAdded = QStringLiteral(QT_TRANSLATE_NOOP("MaintenanceTexts", "同名字段已添加. 请更改名称."));
inline const QString kAlreadyDropped = QStringLiteral("此字段已删除. 检查'要删除的字段'列表.");
inline const QString kInvalidName = QStringLiteral(QT_TRANSLATE_NOOP("MaintenanceTexts", "字段名无效. 请更改名称."));
// The line break inside this question is a CR LF pair.
inline const QString kModifyQuestion =
    QStringLiteral("是否现在就修改数据结构?\r\n如果删除现有字段, 将无法恢复它.");
inline const QString kLeaveWizardQuestion = QStringLiteral("尚未创建字段. 是否要退出'向导'?");
inline const QString kCompactFailed = QStringLiteral("压缩数据库时出错.");
inline const QString kCompactDone = QStringLiteral("数据库压缩成功完成");

}  // namespace ornis::maintenancetext
