#pragma once
// "条件搜索和选择": members whose chosen column contains a keyword are
// selected, deselected or inverted, in the current group or in all groups.
#include <QDialog>
#include <functional>

#include "data/MemberQueries.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ornis {

struct TFindSelectRequest {
  QString column;
  QString keyword;
  bool allGroups = false;
  TSelectAction action = TSelectAction::Select;
};

class TfmFindSelect : public QDialog {
  Q_OBJECT

 public:
  // columns: the member columns offered (the first is preselected).
  explicit TfmFindSelect(const QStringList& columns, QWidget* parent = nullptr);

  TFindSelectRequest Request() const;
  // "查找": runs the request (the dialog stays open for another search).
  std::function<void(const TFindSelectRequest&)> OnFind;

  QComboBox* cbField() const { return cbField_; }
  QLineEdit* edKeyword() const { return edKeyword_; }
  QRadioButton* rbCurrentGroup() const { return rbCurrentGroup_; }
  QRadioButton* rbAllGroups() const { return rbAllGroups_; }
  QRadioButton* rbSelect() const { return rbSelect_; }
  QRadioButton* rbDeselect() const { return rbDeselect_; }
  QRadioButton* rbInvert() const { return rbInvert_; }
  QPushButton* btnFind() const { return btnFind_; }
  QPushButton* btnClose() const { return btnClose_; }

 private:
  QComboBox* cbField_;
  QLineEdit* edKeyword_;
  QRadioButton* rbCurrentGroup_;
  QRadioButton* rbAllGroups_;
  QRadioButton* rbSelect_;
  QRadioButton* rbDeselect_;
  QRadioButton* rbInvert_;
  QPushButton* btnFind_;
  QPushButton* btnClose_;
};

}  // namespace ornis
