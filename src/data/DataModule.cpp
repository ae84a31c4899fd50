/*
 * Keeps three connections, one for the catalogue, one for the current data file and one for the
 * target of a conversion, and drives the program's data-file work on them. New and existing data
 * files are created, probed, converted if needed, connected on connData1 and then passed to the
 * host's data window. Changes to the member table's structure first note the active group number,
 * then change connData1, then ask the host to reopen the member table on that group. Some methods
 * catch DataError into lastError_ and return false; others let it reach the caller.
 */
#include "data/DataModule.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "core/Prompts.h"
#include "core/TranslatedText.h"
#include "data/Catalogue.h"
#include "data/CursorTableModel.h"
#include "data/DataCursor.h"
#include "data/server/ServerAddress.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/DataTexts.h"
#include "data/maintenance/StructureChange.h"

namespace ornis {

using namespace datatext;

// Only names the connections; none is opened here, so every method that needs one must open it
// first.
TfmDM::TfmDM(const Folders& folders, QObject* parent)
    : QObject(parent),
      connPavorin(QStringLiteral("connPavorin")),
      connData1(QStringLiteral("connData1")),
      connData2(QStringLiteral("connData2")),
      folders_(folders) {}

// Closes the two data connections and then the catalogue connection.
TfmDM::~TfmDM() {
  connData2.Close();
  connData1.Close();
  connPavorin.Close();
}

// The file check comes before the connected check, so a missing catalogue fails even while the
// connection is already open.
bool TfmDM::DataModuleCreate() {
  const QString installed = folders_.HomeFolder + kCatalogueFileName;
  const bool haveCopy = QFileInfo(QDir(userFolder_.isEmpty() ? UserDataFolder() : userFolder_).filePath(kCatalogueFileName)).isFile();
  if (!QFileInfo(installed).isFile() && !haveCopy) {
    UserPrompts().ShowError(QLatin1Char('\'') + installed + tr("' 文件不存在. ") + Translated("DataTexts", kCheckAndRetry));
    return false;
  }
  if (connPavorin.Connected()) return true;
  try {
    QString refreshError;
    // EnsureUserCatalogue returns the catalogue path to open; a refresh error it reports is kept
    // in lastError_ but does not stop the opening.
    connPavorin.Open(EnsureUserCatalogue(installed, userFolder_, &refreshError));
    if (!refreshError.isEmpty()) lastError_ = refreshError;
  } catch (const DataError& e) {
    lastError_ = e.Message();
    UserPrompts().ShowError(QLatin1Char('\'') + installed + Translated("DataTexts", kCannotConnect) + Translated("DataTexts", kCheckAndRetry));
    return false;
  }
  return true;
}

// Makes a data file that only carries the file marks and has no tables; a failure is kept in
// lastError_.
bool TfmDM::CopyEmptyDatabase(const QString& target) {
  try {
    CreateDataFileAtomically(target, kDataFileApplicationId, kDataFileVersion, nullptr);
  } catch (const DataError& e) {
    lastError_ = e.Message();
    return false;
  }
  return true;
}

bool TfmDM::ConnectDataFile(DataConnection& connection, const QString& path) {
  // Checked here so that the engine never gets the chance to create an empty
  // file (a server refuses a missing schema itself).
  if (!IsServerAddress(path) && !QFileInfo(path).isFile()) {
    UserPrompts().ShowError(FileMissing(path));
    return false;
  }
  // Open may still throw DataError, which reaches the caller.
  connection.Open(path);
  return true;
}

void TfmDM::ExecuteSql(DataConnection& connection, const QString& statement) { connection.ExecuteSql(statement); }

void TfmDM::CreateAddressBookTables(DataConnection& connection) {
  // The data columns are taken from the catalogue's sample table, so connPavorin must already be
  // open.
  const TdzFieldList fields = SampleTableFields(connPavorin, kAddressBookSample);
  if (fields.Count() == 0)
    throw DataError(QStringLiteral("The catalogue has no sample table '%1'.").arg(kAddressBookSample));
  // Both tables are made in one transaction, so a failure on the member table leaves no group
  // table behind.
  connection.Transaction([&] {
    connection.ExecuteSql(kCreateGroupTable);
    CreateMemberTable(connection, ColumnDefsFromFieldList(fields));
  });
}

void TfmDM::CreateTablesLike(DataConnection& source, DataConnection& target) {
  // Copies the member table's data columns from source; the fixed columns come from the member
  // statement itself.
  const QList<ColumnDef> columns = ExistingTableColumnDefs(source);
  target.Transaction([&] {
    target.ExecuteSql(kCreateGroupTable);
    CreateMemberTable(target, columns);
  });
}

bool TfmDM::IsForeignDataFile(DataConnection& connection) {
  const QStringList tables = connection.TableNames();
  const bool hasGroup = tables.contains(kGroupTable, Qt::CaseInsensitive);
  const bool hasMember = tables.contains(kMemberTable, Qt::CaseInsensitive);
  // A file counts as foreign when either table is missing; the names are compared without letter
  // case.
  return !hasGroup || !hasMember;
}

void TfmDM::NewAddressBook(const QString& path) {
  // Unlike NewDataFile, a creation failure here is thrown to the caller rather than kept in
  // lastError_.
  CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion,
                           [this](DataConnection& c) { CreateAddressBookTables(c); });
  if (!ConnectDataFile(connData1, path)) return;
  if (host_) host_->SetActiveData(connData1.FilePath(), kDataKindAddress);
  PassDataWindowOutcome();
}

bool TfmDM::NewDataFile(const QString& path, const TdzFieldList& fields) {
  try {
    const QList<ColumnDef> columns = ColumnDefsFromFieldList(fields);
    CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [&](DataConnection& c) {
      c.Transaction([&] {
        c.ExecuteSql(kCreateGroupTable);
        CreateMemberTable(c, columns);
      });
    });
    // ConnectDataFile has already shown its error when it returns false, so nothing is recorded
    // here.
    if (!ConnectDataFile(connData1, path)) return false;
  } catch (const DataError& e) {
    lastError_ = e.Message();
    return false;
  }
  if (host_) host_->SetActiveData(connData1.FilePath(), kDataKindData);
  PassDataWindowOutcome();
  return true;
}

void TfmDM::OpenAddressBook(const QString& path) { OpenExisting(path, true); }

void TfmDM::OpenDataFile(const QString& path) { OpenExisting(path, false); }

void TfmDM::OpenExisting(const QString& path, bool addressBook) {
  const QString kind = addressBook ? kDataKindAddress : kDataKindData;
  if (!IsServerAddress(path) && !QFileInfo(path).isFile()) {
    UserPrompts().ShowError(FileMissing(path));
    return;
  }
  const QFileInfo source(path);
  // The file is looked at on a connection of its own: until it is known to
  // be one of ours (or has been converted), the current data file stays
  // connected and linked.
  DataConnection probe(QStringLiteral("probe"));
  // Opening the probe can throw; the current data file stays connected either way.
  probe.Open(path);
  QString linked = path;
  // A server schema without the member tables is refused: only files are
  // converted in place of opening.
  if (probe.OnServer() && IsForeignDataFile(probe))
    throw DataError(QStringLiteral("'%1' holds no address book or data file (no tables %2 and %3).")
                        .arg(probe.FilePath(), kGroupTable, kMemberTable));
  if (IsForeignDataFile(probe)) {
    if (!UserPrompts().AskYesNo(addressBook ? Translated("DataTexts", kUpgradeQuestion) : Translated("DataTexts", kConvertQuestion))) return;
    // The prefix keeps the proposal from landing on the source's own name: an address book or
    // database "book.mdb" proposes "new_book.sqlite" beside it, while other kinds propose
    // "book.sqlite".
    const bool databaseSource = addressBook || probe.Kind() == DataFileKind::Access || probe.Kind() == DataFileKind::Sqlite;
    const QString proposed = source.absolutePath() + QLatin1Char('/') +
                             (databaseSource ? QStringLiteral("new_") : QString()) + source.completeBaseName() +
                             QLatin1Char('.') + kDataFileExtension;
    const QString target = UserPrompts().ChooseSaveFile(addressBook ? kSaveAsAddressBook : kSaveAsDatabase,
                                                        kDataFileFilter, proposed, kDataFileExtension);
    if (target.isEmpty()) return;
    // The source is still open on probe, so writing the converted file over it is refused.
    if (QFileInfo(target).absoluteFilePath() == source.absoluteFilePath()) {
      UserPrompts().ShowError(Translated("DataTexts", kSameFile));
      return;
    }
    if (QFileInfo::exists(target) && !UserPrompts().AskYesNo(ReplaceExisting(target))) return;
    // The converter gets 1 for an address book, 2 for a database source and 3 for any other data
    // file.
    const int mode = addressBook ? 1 : (databaseSource ? 2 : 3);
    if (!ConvertDataFile(probe, connData2, mode, target, path)) return;
    // The target is closed on connData2 so that it can be connected afresh on connData1 below.
    connData2.Close();
    linked = target;
  }
  probe.Close();
  if (!ConnectDataFile(connData1, linked)) return;
  if (host_) host_->SetActiveData(connData1.FilePath(), kind);
  PassDataWindowOutcome();
}

bool TfmDM::ConvertDataFile(DataConnection& source, DataConnection& target, int mode, const QString& targetPath,
                            const QString& sourcePath) {
  // Without a converter every conversion throws, even after the user has confirmed it.
  if (!converter_) throw DataError(QStringLiteral("Converting data files is not available in this build."));
  return converter_(source, target, mode, targetPath, sourcePath);
}

void TfmDM::PassDataWindowOutcome() {
  if (!host_) return;
  const DataWindowOutcome outcome = host_->RunDataWindow();
  // The member table is reopened only when the data window asks for it, with the range, group and
  // order the window returned.
  if (outcome.linkToDesign) host_->ReopenActiveMemberTable(outcome.printRange, outcome.groupNo, outcome.sortOrder);
}

// Returns the Group_No of the current member record, or -1 when there is no host, no open
// non-empty table or no such column.
int TfmDM::ActiveGroupNo() const {
  if (DataCursor* table = host_ ? host_->ActiveMemberTable() : nullptr) {
    if (table->Active() && !table->IsEmpty()) {
      if (auto f = table->FindField(QStringLiteral("Group_No"))) return f->Value().toInt();
    }
  }
  return -1;
}

void TfmDM::RenameMemberColumn(const QString& from, const QString& to) {
  // Taken before the change, since the reopen afterwards needs the group the user was on.
  const int groupNo = ActiveGroupNo();
  ornis::RenameMemberColumn(connData1, from, to);
  if (host_) host_->ReopenActiveMemberTable(groupNo);
}

void TfmDM::ChangeMemberColumnType(const QString& column, const QString& typeWord, int size) {
  const int groupNo = ActiveGroupNo();
  ornis::ChangeMemberColumnType(connData1, column, typeWord, size);
  if (host_) host_->ReopenActiveMemberTable(groupNo);
}

CompactOutcome TfmDM::CompactDataFile(const QString& path, const CompactProgress& progress) {
  // Paths are compared in absolute form, so a relative and an absolute name for the same file both
  // count as open.
  const bool open = connData1.Connected() &&
                    QFileInfo(connData1.FilePath()).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
  if (!open) return ornis::CompactDataFile(path, progress);
  const int groupNo = ActiveGroupNo();
  // The read-only setting is kept so that the reopened connection matches the one closed for
  // compacting.
  const bool readOnly = connData1.ReadOnly();
  connData1.Close();
  auto reopen = [&] {
    connData1.Open(path, readOnly);
    if (host_) host_->ReopenActiveMemberTable(groupNo);
  };
  CompactOutcome outcome;
  try {
    outcome = ornis::CompactDataFile(path, progress);
  } catch (const DataError&) {
    // The file is reopened, and the table shown again, even when compacting fails, before the
    // error goes on.
    reopen();
    throw;
  }
  reopen();
  return outcome;
}

bool TfmDM::ModifyMemberTable(const TdzFieldList& add, const TdzFieldList& drop) {
  const int groupNo = ActiveGroupNo();
  QStringList dropNames;
  for (int i = 0; i < drop.Count(); ++i) {
    // Reserved columns are refused before the backup or any change is made.
    if (IsReservedFieldName(drop.Name(i)))
      throw DataError(QStringLiteral("The field '%1' cannot be removed.").arg(drop.Name(i)));
    dropNames << drop.Name(i);
  }
  const QList<ColumnDef> addColumns = ColumnDefsFromFieldList(add);
  // With nothing to add or drop no backup is made and the table is not reopened.
  if (addColumns.isEmpty() && dropNames.isEmpty()) return true;
  BackupDataFile(connData1);
  // Additions and removals succeed or fail together.
  connData1.Transaction([&] {
    connData1.AddColumns(kMemberTable, addColumns);
    connData1.DropColumns(kMemberTable, dropNames);
  });
  if (host_) host_->ReopenActiveMemberTable(groupNo);
  return true;
}

bool TfmDM::ExportGridToCsv(QAbstractItemModel* grid, const QString& name, bool withHeader, const QString& folder,
                            bool ask, const CsvOptions& options) {
  auto* model = qobject_cast<CursorTableModel*>(grid);
  if (!model || !model->Cursor() || !model->Cursor()->Active()) return false;
  QString fileName = name;
  // An empty name becomes a timestamp name from the yyyyMMddhhmmss pattern plus ".csv"; "list"
  // becomes "list.csv", while "list.txt" keeps its own suffix.
  if (fileName.isEmpty())
    fileName = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".csv");
  else if (QFileInfo(fileName).suffix().isEmpty())
    fileName += QStringLiteral(".csv");
  const QString start = WithSeparator(folder.isEmpty() ? folders_.HomeFolder : folder);
  QString path = QDir(start).filePath(fileName);
  if (ask) {
    path = UserPrompts().ChooseSaveFile(QString(), kCsvFilter, path, QStringLiteral("csv"));
    if (path.isEmpty()) return false;
  }
  // Both the asked and the computed path are confirmed before an existing file is replaced.
  if (QFileInfo::exists(path) && !UserPrompts().AskYesNo(ReplaceExisting(path))) return false;
  CsvOptions o = options;
  o.withHeader = withHeader;
  // The header setting given here overrides the one in options; a write error is kept in
  // lastError_.
  return WriteGridCsv(*model, path, o, &lastError_);
}

}  // namespace ornis
