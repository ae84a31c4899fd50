#include "ui/database/DatabaseCommands.h"

#include <QCoreApplication>

#include "core/Prompts.h"
#include "data/DataError.h"
#include "data/DataModule.h"
#include "ui/database/CompactDB.h"
#include "ui/database/CreateDB.h"
#include "ui/database/DataSearch.h"
#include "ui/database/ModifyDB.h"

namespace ornis {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("ornis::DatabaseCommands", text); }
}  // namespace

bool RunNewDataFile(TfmDM& dm, const QString& path, int typeCode, QWidget* parent) {
  TfmCreateDB dialog(dm.connPavorin, typeCode, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dm.NewDataFile(path, dialog.Fields())) return true;
  UserPrompts().ShowError(Tr("无法创建数据文件.") + QLatin1Char('\n') + dm.LastError());
  return false;
}

bool RunModifyDataStructure(TfmDM& dm, DataCursor* memberTable, QWidget* parent) {
  TfmModifyDB dialog(TfmModifyDB::FieldsOf(memberTable), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  try {
    return dm.ModifyMemberTable(dialog.AddList(), dialog.DropList());
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
    return false;
  }
}

bool RunCompactDataFile(TfmDM& dm, const QString& path, QWidget* parent) {
  TfmCompactDB dialog(
      path, [&dm](const QString& p, const CompactProgress& progress) { return dm.CompactDataFile(p, progress); },
      parent);
  dialog.exec();
  return dialog.Succeeded();
}

bool RunDataSearch(DataCursor* memberTable, QWidget* parent) {
  TfmDataSearch dialog(memberTable, parent);
  dialog.exec();
  return dialog.Found();
}

}  // namespace ornis
