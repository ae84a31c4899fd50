#pragma once
// "字段属性": builds a label of data fields of the open data file in one
// step. The fields are listed on the left; each one added goes below the
// lowest field so far on a small design surface of the dialog's own; OK
// hands the fields to the main design through the shared copy buffer, into
// the design being edited or into a new one (TfmApplyGubun asks which).
#include <QDialog>
#include <QPointF>
#include <QStringList>
#include <functional>
#include <optional>

class QListWidget;
class QPushButton;
class QToolButton;

namespace ornis {

class TdzDesigner;
class TdzDesignerView;
class TfmApplyGubun;
class TfmMain;

// The fields of a member table that can be placed: for an address book
// ("DM_ADDRESS") the mailing columns (names beginning with "발송") and
// "존칭"; for any other data file every field but "Checked", "Group_No"
// and "Member_No".
QStringList PlaceableFields(const QStringList& fields, const QString& dataKind);

class TfmSetFieldPos : public QDialog {
  Q_OBJECT

 public:
  // fields: the member table's fields (PlaceableFields picks the list);
  // sheetChosenNow presets the apply choice to the current design.
  TfmSetFieldPos(TfmMain& main, const QStringList& fields, const QString& dataKind, bool sheetChosenNow,
                 QWidget* parent = nullptr);
  ~TfmSetFieldPos() override;

  // Default size of a data field, millimetres.
  static constexpr double kFieldWidth = 30;
  static constexpr double kFieldHeight = 3.5;

  // Runs the apply question (exec by default; tests script it).
  std::function<int(TfmApplyGubun&)> ExecApplyGubun;
  // The sheet selector, its product applied to the main design; true for OK
  // (the main window's selector by default).
  std::function<bool()> ChooseSheet;

  TdzDesigner* Designer() const { return designer_; }
  TdzDesignerView* DesignerView() const { return view_; }
  QListWidget* lbAllField() const { return fields_; }
  QToolButton* btAdd() const { return add_; }
  QToolButton* btAddAll() const { return addAll_; }
  QToolButton* btRemove() const { return remove_; }
  QToolButton* btRemoveAll() const { return removeAll_; }
  QPushButton* btChangeSheet() const { return changeSheet_; }
  QPushButton* btOK() const { return ok_; }
  QPushButton* btCancel() const { return cancel_; }

  // Where the next field goes (millimetres); none when it would lie beyond
  // the label or no label is shown.
  std::optional<QPointF> NextFieldPosition() const;
  // Adds the field of a list row; false when it did not fit.
  bool AddField(int row);
  void AddSelectedField();
  void AddAllFields();
  void RemoveSelected();
  void RemoveAll();
  void ChangeSheet();
  void Ok();

 public slots:
  void reject() override;

 private:
  // Asks, the first time, where the fields go; a new design is made at once.
  // False when the question was cancelled or the main design was kept.
  bool ApplyChoice();
  bool MakeNewDesign();
  void CopySheetFromMain();
  void UpdateButtons();

  TfmMain& main_;
  TdzDesigner* designer_;
  TdzDesignerView* view_;
  QListWidget* fields_;
  QToolButton* add_;
  QToolButton* addAll_;
  QToolButton* remove_;
  QToolButton* removeAll_;
  QPushButton* changeSheet_;
  QPushButton* ok_;
  QPushButton* cancel_;
  bool sheetChosenNow_;
  bool choiceMade_ = false;
};

// Shows the field placement over the member table's fields, modally (run by
// exec when given: the data window's runner of its dialogs).
void RunFieldPlacement(TfmMain& main, const QStringList& fields, bool sheetChosenNow, QWidget* parent = nullptr,
                       const std::function<int(QDialog&)>& exec = {});

}  // namespace ornis
