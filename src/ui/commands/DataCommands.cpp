// The data commands of the main window. The window is the data module's
// host, and its active member table is one cursor on the module's
// read-write connection, shared by the grid, the surface's data fields and
// print runs.
#include <QAction>
#include <QLabel>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTableView>
#include <cstdio>

#include "core/FileOutput.h"
#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/DataModule.h"
#include "data/DataTexts.h"
#include "designer/Designer.h"
#include "designer/DesignFile.h"
#include "ui/MainWindow.h"
#include "ui/commands/CommandTexts.h"
#include "ui/dialogs/DataTableDock.h"
#include "ui/MainDataHost.h"
#include "ui/StatusLine.h"
#include "data/import/ImportSources.h"
#include "data/server/ServerAddress.h"
#include "ui/convert/ConvertCommands.h"
#include "ui/database/DatabaseCommands.h"

namespace ornis {

// Creates the grid dock and registers every data command. Other methods here call dataTable_
// without a null check, so this must run before any of them.
void TfmMain::CreateDataActions() {
  // The grid of the active table, under the surface.
  auto* data = dataTable_ = new TDataTableDock(this, designer_);
  AddAction(QStringLiteral("AddressNewCmd"), tr("新建(&R)..."), [this] { NewAddressBook(); });
  AddAction(QStringLiteral("AddressOpenCmd"), tr("打开(&T)..."), [this] { OpenDataFile(QString(), true); });
  AddAction(QStringLiteral("DataFileNewCmd"), tr("新建(&N)..."), [this] { NewDataFile(); });
  AddAction(QStringLiteral("DataFileOpenCmd"), tr("打开(&O)..."), [this] { OpenDataFile(); })
      ->setStatusTip(tr("打开 (*.db, *.dbf, *.xls, *.csv) "));
  AddAction(QStringLiteral("DataCloseCmd"), tr("资料关闭(&C)"), [this] { CloseActiveData(); },
            QKeySequence(), TRule::TableOpen);
  AddAction(QStringLiteral("DataSaveAsCmd"), tr("另存为(&A)..."), [this] { SaveDataFileAs(); },
            QKeySequence(), TRule::TableOpen);
  AddAction(QStringLiteral("DataExportCmd"), tr("另存为文本 (Excel) 文件(&X)..."), [this] { ExportData(); },
            QKeySequence(), TRule::TableOpen);
  // The data window on the current group, range and order; the active table
  // is reopened with what it ends on.
  AddAction(QStringLiteral("DataCurrentCmd"), tr("当前数据(&E)..."), [this] {
    DataCursor* table = ActiveMemberTable();
    if (!table || !dataHost_) return;
    // -1 means no group. It stays -1 when the table is empty or has no Group_No field.
    qint64 groupNo = -1;
    if (!table->IsEmpty())
      if (auto f = table->FindField(QStringLiteral("Group_No"))) groupNo = f->Value().toLongLong();
    const DataWindowOutcome o = dataHost_->RunWindow(false, DataFilterMode, groupNo, DataIndexFields);
    // The window's outcome supplies the range, group and order. ReopenActiveMemberTable stores the
    // range and order only if the reopen succeeds, and it marks an open design as modified.
    ReopenActiveMemberTable(o.printRange, o.groupNo, o.sortOrder);
  }, QKeySequence(), TRule::DesignAndTable)->setIconText(tr("当前数据"));
  AddAction(QStringLiteral("DataFirstCmd"), tr("首记录(&F)"), [data] { data->First(); }, QKeySequence(),
            TRule::CanMoveBack);
  AddAction(QStringLiteral("DataPrevCmd"), tr("上一记录(&P)"), [data] { data->Prior(); }, QKeySequence(),
            TRule::CanMoveBack);
  AddAction(QStringLiteral("DataNextCmd"), tr("下一记录(&N)"), [data] { data->Next(); }, QKeySequence(),
            TRule::CanMoveOn);
  AddAction(QStringLiteral("DataLastCmd"), tr("末记录(&L)"), [data] { data->Last(); }, QKeySequence(),
            TRule::CanMoveOn);
  AddAction(QStringLiteral("DataRandomCmd"), tr("任意记录(&S)..."),
            [this] { RunDataSearch(ActiveMemberTable(), this); }, QKeySequence(), TRule::CanSearch);
  AddAction(QStringLiteral("DataModifyCmd"), tr("数据结构修改(&Y)..."),
            [this] { RunModifyDataStructure(*dm_, ActiveMemberTable(), this); }, QKeySequence(), TRule::TableOpen);
  AddAction(QStringLiteral("DataCompactCmd"), tr("恢复并压缩文件(&Z)..."), [this] {
    const QString path = UserPrompts().ChooseOpenFile(tr("恢复并压缩文件"), datatext::kDataFileFilter,
                                                      folders_.DataFolder);
    if (!path.isEmpty()) RunCompactDataFile(*dm_, path, this);
  });
  // DataTableChanged emits this same signal, so every open or close of the table also refreshes
  // the enabled commands and the record pane here.
  connect(data, &TDataTableDock::Changed, this, [this] {
    UpdateCommands();
    UpdateRecordPane();
  });
  // A title click in the grid: the design keeps the new order.
  connect(data, &TDataTableDock::SortOrderChanged, this, [this](const QString& order) {
    // The order is kept in DataIndexFields, which DataLinkForSave writes into the saved design.
    DataIndexFields = order;
    if (designer_->DesignOpen()) designer_->SetModified(true);
  });
}

void TfmMain::UpdateRecordPane() {
  DataCursor* table = ActiveMemberTable();
  // When no table is open, the pane shows RecordStatusLine(0, 0).
  pane2_->setText(table ? RecordStatusLine(table->RecNo(), table->RecordCount()) : RecordStatusLine(0, 0));
}

// The recently used address books or data files, most recent first; a file
// that no longer exists says so and leaves its list.
void TfmMain::FillRecentDataMenu(QMenu* menu, bool addressBooks) {
  menu->clear();
  RecentList& list = addressBooks ? recent_.addressFiles : recent_.dataFiles;
  int n = 1;
  for (const RecentList::Entry& e : list.Entries()) {
    const QString file = e.fileName;
    // The entries are numbered from 1, so the first entries get the accelerators &1, &2 and so on.
    // The file name is captured by value, and the list is looked up again when the entry is
    // triggered.
    menu->addAction(QStringLiteral("&") + QString::number(n++) + QLatin1Char(' ') + RecentList::MenuText(file), this,
                    [this, file, addressBooks] {
                      RecentList& l = addressBooks ? recent_.addressFiles : recent_.dataFiles;
                      // A server address is not a file, so it skips the existence check. A local
                      // file that is missing is reported, removed from the list, and the change is
                      // announced.
                      if (!IsServerAddress(file) && !QFileInfo(file).isFile()) {
                        UserPrompts().ShowError(QLatin1Char('\'') + file + tr("' 无法打开文件."));
                        l.Remove(file);
                        emit RecentFilesChanged();
                        return;
                      }
                      OpenDataFile(file, addressBooks);
                    });
  }
  // An empty list leaves the menu disabled.
  menu->setEnabled(!menu->isEmpty());
}

void TfmMain::NewAddressBook() {
  const QString path = UserPrompts().ChooseSaveFile(tr("地址簿新建"), datatext::kDataFileFilter,
                                                    folders_.AddressFolder, kDataFileExtension);
  if (path.isEmpty()) return;
  if (QFileInfo::exists(path) && !UserPrompts().AskYesNo(datatext::ReplaceExisting(path))) return;
  // Canonical paths are compared so that the open file is still recognised when it is reached
  // through a different spelling of the same path or through a link.
  if (ActiveMemberTable() && QFileInfo(path).canonicalFilePath() == QFileInfo(dm_->connData1.FilePath()).canonicalFilePath())
    CloseActiveData();  // the open file is replaced: close it first
  try {
    // A creation error is shown to the user and not passed on to the caller.
    dm_->NewAddressBook(path);
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
  }
}

void TfmMain::NewDataFile() {
  const QString path = UserPrompts().ChooseSaveFile(tr("数据文件新建"), datatext::kDataFileFilter,
                                                    folders_.DataFolder, kDataFileExtension);
  if (path.isEmpty()) return;
  if (QFileInfo::exists(path) && !UserPrompts().AskYesNo(datatext::ReplaceExisting(path))) return;
  // The open file is let go before another file takes its name.
  if (ActiveMemberTable() && QFileInfo(path).canonicalFilePath() == QFileInfo(dm_->connData1.FilePath()).canonicalFilePath())
    CloseActiveData();
  RunNewDataFile(*dm_, path, WizardTypeCode, this);
}

void TfmMain::SaveDataFileAs() {
  // There is nothing to save without an open table.
  if (!ActiveMemberTable()) return;
  const QString source = dm_->connData1.FilePath();
  const QString name = UserPrompts().ChooseSaveFile(tr("另存为"), datatext::kDataFileFilter,
                                                    source, kDataFileExtension);
  if (name.isEmpty()) return;
  const QFileInfo target(name);
  // Saving onto the source file itself is refused before the replace question is asked.
  if (target.exists() && target.canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
    UserPrompts().ShowError(tr("与原文件同名. 请重试."));
    return;
  }
  if (target.exists() && !UserPrompts().AskYesNo(cmdtext::ReplaceFileQuestion(name)))
    return;
  // The copy is made by the engine from the open connection (never by
  // copying bytes of a file in use), beside the target, and renamed over it
  // only when it is whole (a link's target; what is not a regular file is
  // refused).
  StagedOutput temp(name, {.RegularOnly = true});
  QString error;
  if (!temp.Begin(&error)) {
    UserPrompts().ShowError(QLatin1Char('\'') + name + tr("' 无法打开文件.") + QStringLiteral(" (") +
                            error + QLatin1Char(')'));
    return;
  }
  try {
    // If the engine fails, the method returns before Commit, so the staged copy is never renamed
    // over the target.
    dm_->connData1.CompactInto(temp.StagePath());
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
    return;
  }
  if (!temp.Commit(&error)) {
    UserPrompts().ShowError(QLatin1Char('\'') + name + tr("' 无法打开文件.") + QStringLiteral(" (") +
                            error + QLatin1Char(')'));
    return;
  }
  (ActiveDataKind == kDataKindAddress ? recent_.addressFiles : recent_.dataFiles).Add(target.absoluteFilePath());
  emit RecentFilesChanged();
}

void TfmMain::ExportData() {
  if (!ActiveMemberTable()) return;
  const QString base = QFileInfo(dm_->connData1.FilePath()).completeBaseName();
  // The last error is recorded before the export so that only a message raised by this export is
  // shown. If the export returns false and LastError is unchanged, no message appears.
  const QString before = dm_->LastError();
  if (!dm_->ExportGridToCsv(dataTable_->Grid()->model(), base, true, folders_.PersonalFolder, true) &&
      dm_->LastError() != before)
    UserPrompts().ShowError(dm_->LastError());
}

// Always records the kind, filter and order. The file name and group number are added only while
// the grid is active. The group is read from the current record, by a case-insensitive match on
// the field name; if several fields match, the last one wins.
DesignDataLink TfmMain::DataLinkForSave() const {
  DesignDataLink link;
  link.DataKind = ActiveDataKind;
  link.DataFilter = DataFilterMode;
  link.DataIndexFields = DataIndexFields;
  if (dataTable_ && dataTable_->Active()) {
    link.DataFileName = dataTable_->FileName();
    DataCursor* cursor = dataTable_->Cursor();
    for (int i = 0; i < cursor->FieldCount(); ++i) {
      const DataField field(cursor, i);
      if (field.Name().compare(QStringLiteral("Group_No"), Qt::CaseInsensitive) == 0)
        link.DataGroupNo = field.Value().toInt();
    }
  }
  return link;
}

void TfmMain::AttachDataModule(TfmDM* dm) {
  // A null module, or the module already attached, changes nothing.
  if (!dm || dm == dm_) return;
  // Runs while dm_ is still the old module, so the old module's connection is the one that gets
  // closed.
  CloseActiveData();
  if (!dataHost_) dataHost_ = std::make_unique<TDataHost>(*this);
  // Clears the old module's host before switching, so the old module no longer points at this
  // window's host.
  if (dm_) dm_->SetHost(nullptr);
  dm_ = dm;
  dm_->SetFolders(folders_);
  dm_->SetHost(dataHost_.get());
  // Foreign files are converted through the mapping and copy windows.
  RegisterImportSources();
  dm_->SetConverter(ConvertWithWindows(*dm_, this));
  // A new cursor on the new module's connection replaces the previous cursor.
  activeTable_ = std::make_unique<DataCursor>(&dm_->connData1);
  // However the cursor is closed, this clears the grid and announces the change, which keeps the
  // grid in step with the cursor.
  connect(activeTable_.get(), &DataCursor::AfterClose, this, [this] {
    dataTable_->ClearTable();
    DataTableChanged();
  });
  // The module this window owns is released once a different module is attached, and it is kept
  // when it is the module being attached.
  if (dm_ != ownDm_.get()) ownDm_.reset();
}

DataCursor* TfmMain::ActiveMemberTable() const {
  // Returns null both when there is no cursor and when the cursor is closed, so callers only need
  // to test for null.
  return activeTable_ && activeTable_->Active() ? activeTable_.get() : nullptr;
}

void TfmMain::ReopenActiveMemberTable(int range, int groupNo, const QString& sortOrder) {
  try {
    // A missing member table is handled like an open error: the cursor is closed, the message is
    // shown, and the stored range and order stay unchanged.
    if (!dm_->connData1.FindTable(kMemberTable))
      throw DataError(QCoreApplication::translate("ornis::TfmMain", kNoMemberTableMessage));
    OpenMemberTable(*activeTable_, range, groupNo, sortOrder);
  } catch (const DataError& e) {
    activeTable_->Close();
    UserPrompts().ShowError(e.Message());
    return;
  }
  DataFilterMode = range;
  DataIndexFields = sortOrder;
  dataTable_->ShowTable(activeTable_.get(), dm_->connData1.FilePath());
  if (designer_->DesignOpen()) designer_->SetModified(true);
  DataTableChanged();
}

void TfmMain::OpenDataFile(const QString& path, bool addressBook) {
  QString file = path;
  if (file.isEmpty()) {
    file = UserPrompts().ChooseOpenFile(addressBook ? tr("地址簿打开") : tr("数据文件打开"),
                                        addressBook ? kOpenAddressBookFilter : kOpenDataFileFilter,
                                        addressBook ? folders_.AddressFolder : folders_.DataFolder);
    if (file.isEmpty()) return;
  }
  try {
    if (addressBook)
      dm_->OpenAddressBook(file);
    else
      dm_->OpenDataFile(file);
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
  }
}

void TfmMain::CloseActiveData() {
  if (!dm_) return;
  // The connection state is read before closing, so the design is marked modified only when a
  // connection was actually closed.
  const bool wasOpen = dm_->connData1.Connected();
  if (activeTable_) activeTable_->Close();
  dataTable_->ClearTable();
  dm_->connData1.Close();
  if (wasOpen && designer_->DesignOpen()) designer_->SetModified(true);
  DataTableChanged();
}

void TfmMain::DataTableChanged() {
  // Emitting the dock's signal sends the change through the handler set up in CreateDataActions.
  emit dataTable_->Changed();
}

void TfmMain::TakeOverDataLink(const DesignDataLink& link) {
  // A design with no data file leaves the current data open.
  if (link.DataFileName.isEmpty()) return;
  // A server address is checked by connecting to it.
  if (!IsServerAddress(link.DataFileName) && !QFileInfo::exists(link.DataFileName)) {
    UserPrompts().ShowWarning(link.DataFileName + tr("无法打开文件."));
    return;
  }
  // The kind and file are recorded before connecting, so they keep the design's values even if the
  // connection fails.
  ActiveDataKind = link.DataKind;
  ActiveDataFile = link.DataFileName;
  // ReopenActiveMemberTable marks the design as modified, so the earlier modified flag is saved
  // here and restored at the end.
  const bool modified = designer_->Modified();
  try {
    if (activeTable_) activeTable_->Close();
    // A false result ends the method silently, without reopening the table.
    if (!dm_->ConnectDataFile(dm_->connData1, link.DataFileName)) return;
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
    return;
  }
  // The saved range, group and order: what the batch command prints too.
  ReopenActiveMemberTable(link.DataFilter, link.DataGroupNo, link.DataIndexFields);
  // Reading a design does not change it.
  designer_->SetModified(modified);
}

}  // namespace ornis
