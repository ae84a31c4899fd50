#pragma once
// The active data table of the main window for mail merge, as the design
// surface's data source and as the table a data print run walks, and a grid
// in a dock that shows the records and moves the current one. The table is
// the main window's cursor on the data module's connection; this dock shows
// it and follows it. Showing a table makes the print kind "data records"
// (every record of the table); clearing it goes back to labels.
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

inline const char* const kNoMemberTableMessage = QT_TRANSLATE_NOOP("ornis::TfmMain", "此文件不是 Ornis Flex 数据文件.");
inline const char* const kDeleteMemberQuestion = QT_TRANSLATE_NOOP("ornis::TfmMain", "确定要清除其成员吗?");

class TDataTableDock : public QObject {
  Q_OBJECT

 public:
  TDataTableDock(QMainWindow* window, TdzDesigner* designer);
  ~TDataTableDock() override;

  // Shows an open member table of the file at path (the cursor stays the
  // caller's); called again after the cursor was reopened.
  void ShowTable(DataCursor* cursor, const QString& path);
  // Forgets the table (before the caller closes it).
  void ClearTable();

  bool Active() const { return cursor_ && cursor_->Active(); }
  const QString& FileName() const { return fileName_; }
  DataCursor* Cursor() const { return cursor_.data(); }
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
  // A column title was clicked: the table is now in that field's order
  // (the field name in square brackets, as the design stores it).
  void SortOrderChanged(const QString& indexFieldNames);

 private:
  void SelectCurrentRow();
  void ShowGrid();
  void SortByColumn(int column);
  void ShowSortMark();
  void SetColumnWidths();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void DeleteCurrentRecord();

  QMainWindow* window_;
  // The surface may go first when the main window frees its children; the
  // plain pointer only names it to the data binding.
  QPointer<TdzDesigner> designer_;
  const TDZSurface* surfaceKey_;
  QString fileName_;
  QPointer<DataCursor> cursor_;
  TCursorDataSource source_;
  std::unique_ptr<TCursorPrintDataSet> printData_;
  QDockWidget* dock_;
  QTableView* grid_;
  CursorTableModel* model_ = nullptr;
  bool gridWanted_ = true;
};

}  // namespace ornis
