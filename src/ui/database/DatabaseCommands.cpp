/*
 * Each Run function builds its dialog on the stack, runs it modally and hands the user's choices
 * to a TfmDM call, showing a false result or a DataError as a message. ChangeMemberColumn is the
 * work behind TfmModifyDB's field changer.
 */
#include "ui/database/DatabaseCommands.h"

#include <QCoreApplication>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "data/DataModule.h"
#include "data/maintenance/StructureChange.h"
#include "ui/database/CompactDB.h"
#include "ui/database/CreateDB.h"
#include "ui/database/DataSearch.h"
#include "ui/database/ModifyDB.h"

namespace ornis {

namespace {
// The texts of this file, translated under the context "ornis::DatabaseCommands".
struct TTexts {
  // Gives TTexts::tr, so these texts are translated under that context without a QObject.
  Q_DECLARE_TR_FUNCTIONS(ornis::DatabaseCommands)
};
}  // namespace

bool RunNewDataFile(TfmDM& dm, const QString& path, int typeCode, QWidget* parent) {
  TfmCreateDB dialog(dm.connPavorin, typeCode, parent);
  // Cancelling creates nothing and returns false without a message.
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dm.NewDataFile(path, dialog.Fields())) return true;
  UserPrompts().ShowError(TTexts::tr("无法创建数据文件.") + QLatin1Char('\n') + dm.LastError());
  return false;
}

TdzFieldList ChangeMemberColumn(TfmDM& dm, const TdzFieldInfo& before, const TdzFieldInfo& after, QString* error) {
  try {
    // The type first: it is the step that a value can refuse.
    const bool sameType = before.DataType.compare(after.DataType, Qt::CaseInsensitive) == 0 &&
                          (after.DataType.compare(QLatin1String("VARCHAR"), Qt::CaseInsensitive) != 0 ||
                           before.Size == after.Size);
    // Type words are compared ignoring case, and only VARCHAR also compares Size, so VARCHAR 50 to
    // VARCHAR 80 is a type change while any other type with a different Size is not.
    if (!sameType) dm.ChangeMemberColumnType(before.Name, after.DataType, after.Size);
    // The rename still uses before.Name because the type step keeps the name. If the type step
    // throws, the rename is skipped.
    if (after.Name != before.Name) dm.RenameMemberColumn(before.Name, after.Name);
  } catch (const DataError& e) {
    // A null error pointer lets the failure pass silently; the caller then sees only the reloaded
    // columns.
    if (error) *error = e.Message();
  }
  // The definitions are read again in either outcome, so the dialog shows the table as it really
  // is after the attempt.
  return MemberColumnDefinitions(dm.connData1);
}

bool RunModifyDataStructure(TfmDM& dm, DataCursor* memberTable, QWidget* parent) {
  TfmModifyDB dialog(TfmModifyDB::FieldsOf(memberTable), parent);
  // The changer is offered only for an active member table on a connected, writable connData1;
  // otherwise "修改字段..." stays hidden.
  if (memberTable && memberTable->Active() && dm.connData1.Connected() && !dm.connData1.ReadOnly())
    dialog.SetFieldChanger(MemberColumnDefinitions(dm.connData1),
                           [&dm](const TdzFieldInfo& before, const TdzFieldInfo& after, QString* error) {
                             // The lambda captures dm by reference, which holds because the dialog
                             // lives only inside this call.
                             return ChangeMemberColumn(dm, before, after, error);
                           });
  if (dialog.exec() != QDialog::Accepted) return false;
  try {
    // ModifyMemberTable's own false result is returned without a message; only a DataError is
    // shown.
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
  // exec's result is ignored; success comes from the dialog itself.
  return dialog.Succeeded();
}

bool RunDataSearch(DataCursor* memberTable, QWidget* parent) {
  TfmDataSearch dialog(memberTable, parent);
  dialog.exec();
  // Found() is used because Find always closes with OK, even when nothing was found.
  return dialog.Found();
}

}  // namespace ornis
