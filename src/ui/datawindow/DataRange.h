#pragma once
// "设置打印范围": which members the design prints (1 the selected members,
// 2 the members of the current group, 3 all), and a way to change the
// label sheet on the way.
#include <QDialog>
#include <functional>

class QPushButton;
class QRadioButton;

namespace ornis {

class TfmDataRange : public QDialog {
  Q_OBJECT

 public:
  // range presets the radios (anything but 1 and 3 presets the group).
  explicit TfmDataRange(int range, QWidget* parent = nullptr);

  int Range() const;
  // "更改纸张...": the sheet selector, which applies a chosen sheet itself.
  std::function<void()> ChangeSheet;

  QRadioButton* rbSelected() const { return rbSelected_; }
  QRadioButton* rbGroup() const { return rbGroup_; }
  QRadioButton* rbAll() const { return rbAll_; }
  QPushButton* btnSheet() const { return btnSheet_; }
  QPushButton* btnOK() const { return btnOK_; }
  QPushButton* btnCancel() const { return btnCancel_; }

 private:
  QRadioButton* rbSelected_;
  QRadioButton* rbGroup_;
  QRadioButton* rbAll_;
  QPushButton* btnSheet_;
  QPushButton* btnOK_;
  QPushButton* btnCancel_;
};

}  // namespace ornis
