#pragma once
// TfmDataSearch ("数据搜索"): moves the active member table to the first
// record, in its order, whose chosen column begins with a keyword (letter
// case must match). A keyword that is not found leaves the record where it is.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ornis {

class DataCursor;

class TfmDataSearch : public QDialog {
  Q_OBJECT

 public:
  explicit TfmDataSearch(DataCursor* memberTable, QWidget* parent = nullptr);

  QComboBox* cbField() const { return cbField_; }
  QLineEdit* edKeyword() const { return edKeyword_; }
  QPushButton* btnFind() const { return btnFind_; }
  QPushButton* btnClose() const { return btnClose_; }

  // "查找": locates and closes with OK; returns whether a record was found.
  bool Find();
  bool Found() const { return found_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  DataCursor* table_;
  bool found_ = false;
  QComboBox* cbField_ = nullptr;
  QLineEdit* edKeyword_ = nullptr;
  QPushButton* btnFind_ = nullptr;
  QPushButton* btnClose_ = nullptr;
};

}  // namespace ornis
