#pragma once
// "组添加": the name of a new group. The dialog closes only when MayClose is
// set: by "确定" with a name, by "取消" (also Escape).
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ornis {

// The longest group name TB_GROUP holds.
inline constexpr int kGroupNameLength = 30;

class TfmAddGroup : public QDialog {
  Q_OBJECT

 public:
  explicit TfmAddGroup(QWidget* parent = nullptr);

  // The first group of a file: Cancel is disabled, and a name of spaces only
  // does not close the dialog (the file must get a group).
  void SetFirstGroup(bool first);
  bool MayClose() const { return mayClose_; }
  // The name as typed (the caller trims it).
  QString GroupName() const;

  QLineEdit* edGroup() const { return edGroup_; }
  QPushButton* btnOK() const { return btnOK_; }
  QPushButton* btnCancel() const { return btnCancel_; }

  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLineEdit* edGroup_;
  QPushButton* btnOK_;
  QPushButton* btnCancel_;
  bool mayClose_ = false;
  bool first_ = false;
};

}  // namespace ornis
