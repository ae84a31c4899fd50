#pragma once
// The data module TfmDM: the three connections (the catalogue, the current
// data file, the target of a conversion), creating and opening address
// books and data files, changing the member table, and exporting a grid.
// It has no window: questions and messages go through the prompt interface,
// and what belongs to the main window goes through DataModuleHost.
#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <functional>

#include "core/Folders.h"
#include "data/CsvExport.h"
#include "data/DataConnection.h"
#include "data/FieldInfo.h"
#include "data/maintenance/Compaction.h"

namespace ornis {

class DataCursor;

// How the data window ended (Part of the main window's state it hands back).
struct DataWindowOutcome {
  bool linkToDesign = false;
  int printRange = 0;
  QString sortOrder;
  int groupNo = -1;
};

// What the data module needs from the main window.
class DataModuleHost {
 public:
  virtual ~DataModuleHost() = default;
  // The data file the design is linked to (empty when none).
  virtual QString ActiveDataFile() const = 0;
  // The main window now holds this file and data kind (and lists it as
  // recently used).
  virtual void SetActiveData(const QString& path, const QString& kind) = 0;
  // Shows the data window, opened for linking, modally.
  virtual DataWindowOutcome RunDataWindow() = 0;
  // Reopens the active member table with a range, group and sort order.
  virtual void ReopenActiveMemberTable(int range, int groupNo, const QString& sortOrder) = 0;
  // Reopens it with its current range and sort order and this group.
  virtual void ReopenActiveMemberTable(int groupNo) = 0;
  // The active member table (nullptr when none is open).
  virtual DataCursor* ActiveMemberTable() = 0;
};

class TfmDM : public QObject {
  Q_OBJECT

 public:
  // Copies a source into a fresh target of the program's layout (modes 1..3).
  using Converter = std::function<bool(DataConnection& source, DataConnection& target, int mode,
                                       const QString& targetPath, const QString& sourcePath)>;

  explicit TfmDM(const Folders& folders, QObject* parent = nullptr);
  ~TfmDM() override;

  DataConnection connPavorin;
  DataConnection connData1;
  DataConnection connData2;

  void SetHost(DataModuleHost* host) { host_ = host; }
  void SetFolders(const Folders& folders) { folders_ = folders; }
  const Folders& GetFolders() const { return folders_; }
  void SetConverter(Converter converter) { converter_ = std::move(converter); }
  // Where the per-user catalogue copy lives (default: UserDataFolder()).
  void SetUserFolder(const QString& folder) { userFolder_ = folder; }
  // The text of the last failure that returned false without a message.
  const QString& LastError() const { return lastError_; }

  // Connects the catalogue (the per-user copy of HomeFolder + "Pavorin.sqlite").
  // Shows the error and returns false when it is missing or cannot be
  // connected; the program then ends.
  bool DataModuleCreate();

  // A fresh, empty data file at target (made beside it, renamed into place).
  // False, with the target untouched, when it cannot be made.
  bool CopyEmptyDatabase(const QString& target);
  // Refuses a missing file with a message and returns false; otherwise
  // connects it (the connection's previous file stays open if that throws).
  bool ConnectDataFile(DataConnection& connection, const QString& path);
  void ExecuteSql(DataConnection& connection, const QString& statement);
  void CreateAddressBookTables(DataConnection& connection);
  void CreateTablesLike(DataConnection& source, DataConnection& target);
  bool IsForeignDataFile(DataConnection& connection);

  void NewAddressBook(const QString& path);
  void OpenAddressBook(const QString& path);
  bool NewDataFile(const QString& path, const TdzFieldList& fields);
  void OpenDataFile(const QString& path);
  bool ConvertDataFile(DataConnection& source, DataConnection& target, int mode, const QString& targetPath,
                       const QString& sourcePath);
  // A backup copy of the file is kept beside it before the change (see
  // BackupDataFile); throws DataError when it cannot be made.
  bool ModifyMemberTable(const TdzFieldList& add, const TdzFieldList& drop);
  // Renames a data column or changes its type keeping every value, with a
  // backup copy first; the active member table is reopened afterwards (on
  // the same group). Throws DataError, the file unchanged.
  void RenameMemberColumn(const QString& from, const QString& to);
  void ChangeMemberColumnType(const QString& column, const QString& typeWord, int size);
  // Compacts a data file (see ornis::CompactDataFile). When it is the open
  // data file, connData1 lets go of it for the time and opens it again
  // afterwards, whether compaction succeeded or not, and the active member
  // table is reopened. Throws DataError with the reason.
  CompactOutcome CompactDataFile(const QString& path, const CompactProgress& progress = {});
  bool ExportGridToCsv(QAbstractItemModel* grid, const QString& name, bool withHeader, const QString& folder,
                       bool ask, const CsvOptions& options = CsvOptions());

 private:
  void OpenExisting(const QString& path, bool addressBook);
  void PassDataWindowOutcome();
  int ActiveGroupNo() const;

  Folders folders_;
  QString userFolder_;
  DataModuleHost* host_ = nullptr;
  Converter converter_;
  QString lastError_;
};

}  // namespace ornis
