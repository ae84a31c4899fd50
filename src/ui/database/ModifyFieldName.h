#pragma once
// TfmModifyFieldName ("字段名修改"): a new name for a column of the list
// being composed.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ornis {

class TfmModifyFieldName : public QDialog {
  Q_OBJECT

 public:
  explicit TfmModifyFieldName(const QString& name, QWidget* parent = nullptr);

  QString FieldName() const;  // as typed
  QLineEdit* edName() const { return edName_; }
  QPushButton* btnOk() const { return btnOk_; }
  QPushButton* btnCancel() const { return btnCancel_; }

 private:
  QLineEdit* edName_ = nullptr;
  QPushButton* btnOk_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
};

}  // namespace ornis
