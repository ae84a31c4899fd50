#pragma once
// The data window "数据管理": the groups of the open data file on the left,
// the members of the current group in an editable grid on the right, the
// record forms, selecting members for printing, the keyword search that
// selects, the groups themselves, and the print range handed to the design.
//
//   TfmInputData w(dm.connData1, kind, owner);
//   w.OpenedForLinking = true;              // after a file was made or opened
//   w.exec();
//   DataWindowOutcome o = w.Outcome();      // link flag, range, order, group
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "data/DataModule.h"
#include "ui/postal/ZipCodeWindow.h"

class QAction;
class QLabel;
class QLineEdit;
class QSpinBox;
class QSplitter;
class QTableView;
class QToolBar;
class QToolButton;

namespace ornis {

class DataConnection;
class DataCursor;
class TDataGrid;
class TGroupModel;
class TfmZipCode;
class CursorTableModel;

// What the window needs from the design (set by the main window).
struct TDataWindowLinks {
  // The design surface shows a label sheet.
  std::function<bool()> DesignHasSheet;
  // The sheet selector; a chosen sheet is applied to the surface. True for OK.
  std::function<bool()> ChooseSheet;
  // The data-field placement on the label; sheetChosenNow tells whether the
  // sheet was chosen just before.
  std::function<void(bool sheetChosenNow)> PlaceDataFields;
  // The data print dialog over the members of a range, group and order.
  std::function<void(int range, qint64 groupNo, const QString& sortOrder)> PrintData;
};

class TfmInputData : public QDialog {
  Q_OBJECT

 public:
  // connection: the data file's read-write connection; dataKind
  // "DM_ADDRESS" uses the address-book form for members.
  TfmInputData(DataConnection& connection, const QString& dataKind, QWidget* parent = nullptr);
  ~TfmInputData() override;

  bool LinkToDesign = false;
  bool OpenedForLinking = true;
  bool RangeChosen = false;
  int PrintRange = 0;
  qint64 CurrentGroupNo = -1;
  TDataWindowLinks Links;
  // The postal-code window (made on first use over the postal data of
  // HomeFolder when none is given).
  TfmZipCode* ZipCode = nullptr;
  QString HomeFolder;
  // The postal-code lookup of the grid and the member form (by address when
  // byAddress): the postal-code window by default; nothing when it was
  // cancelled or found nothing.
  std::function<std::optional<TZipChoice>(bool byAddress)> LookupPostalCode;
  // Runs a modal dialog of the window (exec by default; tests script it).
  std::function<int(QDialog&)> ExecDialog;

  // Shows the window modally (exec, or the runner installed for the
  // process, which scripts can use instead of a person).
  void Execute();
  using TRunner = std::function<void(TfmInputData&)>;
  static void SetRunner(TRunner runner);

  // The sort order given by the caller (index field names), before showing.
  void SetSortOrder(const QString& indexFieldNames);
  QString SortOrder() const;
  DataWindowOutcome Outcome() const;

  // Opening: runs once, when the window is first shown.
  void OpenData();

  // ---- commands
  void AddMember(bool currentRecord);   // "成员添加" (or a double click)
  void AddGroup();                      // "组添加"
  void SelectAllMembers();              // "全部成员选择"
  void SelectAllGroups();               // "全部组选择"
  void GroupMerge();                    // "管理组"
  void FindMember();                    // "条件搜索和选择"
  void ChooseDataRange();               // "打印范围"
  void DataPrint();                     // "数据打印"
  void CloseToDesign();                 // "关闭"
  // Navigator insert / delete on the grid that last had the focus.
  void InsertRecord();
  void DeleteRecord();
  // The members selected in the grid (their rows), or the current one.
  void CheckSelectedRows(bool value);
  void DeleteSelectedMembers();
  void ToggleCurrentChecked();
  // Sorting by a member grid column (a title click).
  void SortByColumn(int column);
  // The search box text narrows the member grid.
  void SetSearchText(const QString& text);
  // The postal-code lookup of a member grid column whose name ends in
  // "ZIP CODE" (a double click there): the code into the column, the
  // address into the next column when it ends in "ADDRESS".
  void GridPostalLookup(int column);
  // Groups: deletes the current group with its members (after the checks).
  void DeleteCurrentGroup();

  // ---- parts, for tests
  DataCursor* tbGroup() const { return tbGroup_.get(); }
  DataCursor* tbMember() const { return tbMember_.get(); }
  TDataGrid* dgGroup() const { return dgGroup_; }
  TDataGrid* dgMember() const { return dgMember_; }
  CursorTableModel* MemberModel() const;
  TGroupModel* GroupModel() const { return groupModel_; }
  QAction* Action(const QString& name) const;
  QToolBar* ToolBar() const { return toolBar_; }
  QLineEdit* edSearch() const { return edSearch_; }
  QSpinBox* seFixedColumns() const { return seFixed_; }
  QLabel* lbStatus() const { return lbStatus_; }
  QToolButton* NavigatorButton(const QString& name) const;
  // The group number of the current group row (-1 when it has none).
  qint64 CurrentGroupNumber() const;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void PrepareMemberGrid();
  void ApplyColumnLayout();
  void SaveColumnLayout();
  void RefreshCounts();
  void RefreshMembers(bool keepPosition = true);
  void UpdateStatus();
  void SyncMemberView();
  void SyncGroupView();
  bool CloseQuery();
  bool PostPending();
  int RunDialog(QDialog& dialog);
  void SetAllChecked(bool allGroups);
  QList<qint64> SelectedMemberKeys() const;
  Filter SearchFilter() const;
  TfmZipCode* ZipWindow();
  void ShowDataError(const std::exception& e);

  DataConnection& connection_;
  QString dataKind_;
  std::unique_ptr<DataCursor> tbGroup_;
  std::unique_ptr<DataCursor> tbMember_;
  TGroupModel* groupModel_ = nullptr;
  CursorTableModel* memberModel_ = nullptr;
  TDataGrid* dgGroup_ = nullptr;
  TDataGrid* dgMember_ = nullptr;
  QTableView* lastGrid_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLineEdit* edSearch_ = nullptr;
  QSpinBox* seFixed_ = nullptr;
  QLabel* lbStatus_ = nullptr;
  QList<QToolButton*> navigator_;
  QString searchText_;
  QStringList searchColumns_;
  QString sortOrder_;
  bool opened_ = false;
  bool finishing_ = false;
  bool syncing_ = false;
  bool layoutBusy_ = false;  // the window itself sizes or moves columns
};

}  // namespace ornis
