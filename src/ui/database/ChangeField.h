#pragma once
// TfmChangeField ("修改字段"): a new name, type or size for one column of
// the open data file, keeping every value. Opened from "数据结构修改" for the
// selected current column; the change itself is made by whoever opened it
// (TfmDM::RenameMemberColumn, TfmDM::ChangeMemberColumnType).
#include <QDialog>
#include <QStringList>

#include "data/FieldInfo.h"

class QLabel;
class QPushButton;

namespace ornis {

class TFieldEditors;

class TfmChangeField : public QDialog {
  Q_OBJECT

 public:
  // field: the column as it is. The new name must not be one of
  // otherFields (the other current columns) nor in added (the columns about
  // to be added); both compared without regard to letter case.
  TfmChangeField(const TdzFieldInfo& field, const QStringList& otherFields, const TdzFieldList& added,
                 QWidget* parent = nullptr);
  ~TfmChangeField() override;

  const TdzFieldInfo& Before() const { return before_; }
  // The definition in the editors (name trimmed).
  TdzFieldInfo After() const;
  bool NameChanged() const;
  bool TypeChanged() const;

  QLabel* lbField() const { return lbField_; }
  TFieldEditors& Editors() const { return *editors_; }
  QPushButton* btnOk() const { return btnOk_; }
  QPushButton* btnCancel() const { return btnCancel_; }

  // "确定": refuses a name that cannot be used (with the reason), asks
  // before a change of type, closes with OK when something changes and
  // with Cancel when nothing does.
  void Confirm();

 private:
  TdzFieldInfo before_;
  QStringList others_;
  const TdzFieldList& added_;
  QLabel* lbField_ = nullptr;
  TFieldEditors* editors_ = nullptr;
  QPushButton* btnOk_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
};

}  // namespace ornis
