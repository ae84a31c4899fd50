#pragma once
// The data table of the main window for mail merge: a data file opened on
// its own connection, its member table (every member, in group order) as the
// design surface's data source and as the table a data print run walks,
// and a grid in a dock that shows the records and moves the current one.
// Opening a table makes the print kind "data records" (every record);
// closing it goes back to labels.
#include <QObject>
#include <QPointer>
#include <memory>

#include "designer/Designer.h"

#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "designer/CursorDataSource.h"
#include "designer/PrintDataCursor.h"

class QDockWidget;
class QMainWindow;
class QTableView;

namespace ornis {

class CursorTableModel;

inline const QString kDataFileFilter = QStringLiteral("数据文件 (*.sqlite)");
inline const QString kNoMemberTableMessage = QStringLiteral("此文件不是 Ornis Flex 数据文件.");

class TDataTableDock : public QObject {
  Q_OBJECT

 public:
  TDataTableDock(QMainWindow* window, TdzDesigner* designer);
  ~TDataTableDock() override;

  // Opens the member table of a data file; false (after telling the user)
  // when the file cannot be opened or has no member table. The table open
  // before stays open then.
  bool OpenDataFile(const QString& path);
  // Asks for a data file in folder and opens it.
  bool ChooseAndOpen(const QString& folder);
  void CloseDataFile();

  bool Active() const { return cursor_ && cursor_->Active(); }
  const QString& FileName() const { return fileName_; }
  DataCursor* Cursor() const { return cursor_.get(); }
  QDockWidget* Dock() const { return dock_; }
  QTableView* Grid() const { return grid_; }

  // The view command "数据窗口": the grid shows while it is wanted and a
  // table is open.
  void SetGridWanted(bool wanted);
  bool GridWanted() const { return gridWanted_; }

  // The data moves, and whether each can go anywhere now: first and
  // previous need an open table not at its beginning, next and last one not
  // at its end.
  void First();
  void Prior();
  void Next();
  void Last();
  bool CanMoveBack() const { return Active() && cursor_->RecNo() > 1; }
  bool CanMoveOn() const { return Active() && cursor_->RecNo() < cursor_->RecordCount(); }

 signals:
  // A table opened or closed, or the current record moved.
  void Changed();

 private:
  void SelectCurrentRow();
  void ShowGrid();

  QMainWindow* window_;
  // The surface may go first when the main window frees its children; the
  // plain pointer only names it to the data binding.
  QPointer<TdzDesigner> designer_;
  const TDZSurface* surfaceKey_;
  QString fileName_;
  std::unique_ptr<DataConnection> connection_;
  std::unique_ptr<DataCursor> cursor_;
  TCursorDataSource source_;
  std::unique_ptr<TCursorPrintDataSet> printData_;
  QDockWidget* dock_;
  QTableView* grid_;
  CursorTableModel* model_ = nullptr;
  bool gridWanted_ = true;
};

}  // namespace ornis
