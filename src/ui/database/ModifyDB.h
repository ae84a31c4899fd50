#pragma once
// TfmModifyDB ("数据结构修改"): columns to add to and to drop from the open
// data file's member table. After OK the main window hands AddList() and
// DropList() to TfmDM::ModifyMemberTable. "修改字段..." renames a current
// column or changes its type at once, keeping its values (TfmChangeField).
#include <QDialog>
#include <QStringList>
#include <functional>

#include "data/FieldInfo.h"

class QListWidget;
class QPushButton;

namespace ornis {

class DataCursor;
class TFieldEditors;

class TfmModifyDB : public QDialog {
  Q_OBJECT

 public:
  // currentFields: the member table's columns in table order; the fixed
  // ones are left out.
  explicit TfmModifyDB(const QStringList& currentFields, QWidget* parent = nullptr);
  ~TfmModifyDB() override;

  // The columns of an open member table (none when it is not open).
  static QStringList FieldsOf(DataCursor* memberTable);

  // Makes a change of one current column (before: as it is; after: the
  // new name, type and size) and returns the current columns afterwards,
  // also when it failed (then *error says why).
  using FieldChanger =
      std::function<TdzFieldList(const TdzFieldInfo& before, const TdzFieldInfo& after, QString* error)>;
  // Offers "修改字段..." for the current columns, whose definitions are given
  // (fixed columns are left out).
  void SetFieldChanger(TdzFieldList definitions, FieldChanger changer);

  const TdzFieldList& AddList() const { return add_; }
  const TdzFieldList& DropList() const { return drop_; }

  QListWidget* lbAllFields() const { return lbAllFields_; }
  QListWidget* lbAddFields() const { return lbAddFields_; }
  QListWidget* lbDropFields() const { return lbDropFields_; }
  TFieldEditors& Editors() const { return *editors_; }
  QPushButton* btnAdd() const { return btnAdd_; }
  QPushButton* btnDrop() const { return btnDrop_; }
  QPushButton* btnChange() const { return btnChange_; }
  QPushButton* btnCancelAdd() const { return btnCancelAdd_; }
  QPushButton* btnCancelDrop() const { return btnCancelDrop_; }
  QPushButton* btnOk() const { return btnOk_; }
  QPushButton* btnCancel() const { return btnCancel_; }

  void AddField();
  void DropField();
  void ChangeField();
  void CancelAdd();
  void CancelDrop();
  void Confirm();

 private:
  static void Fill(QListWidget* list, const TdzFieldList& fields, int select);
  void UpdateButtons();
  bool IsDropped(const QString& name) const;
  void ShowCurrent(int select);

  QStringList current_;
  TdzFieldList add_;
  TdzFieldList drop_;
  TdzFieldList definitions_;
  FieldChanger changer_;
  QListWidget* lbAllFields_ = nullptr;
  QListWidget* lbAddFields_ = nullptr;
  QListWidget* lbDropFields_ = nullptr;
  TFieldEditors* editors_ = nullptr;
  QPushButton* btnAdd_ = nullptr;
  QPushButton* btnDrop_ = nullptr;
  QPushButton* btnChange_ = nullptr;
  QPushButton* btnCancelAdd_ = nullptr;
  QPushButton* btnCancelDrop_ = nullptr;
  QPushButton* btnOk_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
};

}  // namespace ornis
