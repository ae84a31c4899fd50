#pragma once
// "应用字段布局": whether placed data fields go into the design being edited
// or into a new design made first.
#include <QDialog>

class QPushButton;
class QRadioButton;

namespace ornis {

class TfmApplyGubun : public QDialog {
  Q_OBJECT

 public:
  enum TChoice { agCurrentDesign = 0, agNewDesign = 1 };

  explicit TfmApplyGubun(QWidget* parent = nullptr);

  TChoice Choice() const;
  void SetChoice(TChoice choice);

  QRadioButton* rbCurrent() const { return current_; }
  QRadioButton* rbNew() const { return new_; }
  QPushButton* btOK() const { return ok_; }
  QPushButton* btCancel() const { return cancel_; }

 private:
  QRadioButton* current_;
  QRadioButton* new_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace ornis
