#pragma once
// "组管理": the group all selected members move to, and whether they are
// deselected on the way.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace ornis {

class TfmGroupMerge : public QDialog {
  Q_OBJECT

 public:
  explicit TfmGroupMerge(QWidget* parent = nullptr);

  // The groups in table order (names and numbers side by side); the first
  // is selected.
  void SetGroups(const QStringList& names, const QList<qint64>& numbers);
  // The number at the chosen name's index (-1 when there is none).
  qint64 ChosenGroupNo() const;
  bool Unselect() const;

  QComboBox* cbGroupName() const { return cbGroupName_; }
  QComboBox* cbGroupNo() const { return cbGroupNo_; }
  QCheckBox* cbUnselect() const { return cbUnselect_; }
  QPushButton* btnOK() const { return btnOK_; }
  QPushButton* btnCancel() const { return btnCancel_; }

 private:
  QComboBox* cbGroupName_;
  QComboBox* cbGroupNo_;
  QCheckBox* cbUnselect_;
  QPushButton* btnOK_;
  QPushButton* btnCancel_;
};

}  // namespace ornis
