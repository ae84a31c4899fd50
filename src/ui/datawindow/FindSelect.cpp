/*
 * Builds the search-and-select dialog and turns its widgets into a TFindSelectRequest. Find passes
 * the current request to OnFind and leaves the dialog open, so several searches can run in a row.
 * Close only accepts the dialog, because each search has already run through OnFind.
 */
#include "ui/datawindow/FindSelect.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ornis {

TfmFindSelect::TfmFindSelect(const QStringList& columns, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmFindSelect"));
  setWindowTitle(tr("条件搜索和选择"));
  cbField_ = new QComboBox(this);
  cbField_->setObjectName(QStringLiteral("cbField"));
  cbField_->addItems(columns);
  // With no columns nothing is current, and that later keeps Find from running.
  cbField_->setCurrentIndex(columns.isEmpty() ? -1 : 0);
  auto* lbKeyword = new QLabel(tr("关键字(包含该字的任何字串)"), this);
  edKeyword_ = new QLineEdit(this);
  edKeyword_->setObjectName(QStringLiteral("edKeyword"));
  lbKeyword->setBuddy(edKeyword_);

  auto* range = new QGroupBox(tr("搜索范围"), this);
  rbCurrentGroup_ = new QRadioButton(tr("当前组"), range);
  rbCurrentGroup_->setObjectName(QStringLiteral("rbCurrentGroup"));
  // The defaults are the current group and "选择" (select).
  rbCurrentGroup_->setChecked(true);
  rbAllGroups_ = new QRadioButton(tr("全部组"), range);
  rbAllGroups_->setObjectName(QStringLiteral("rbAllGroups"));
  auto* rangeLayout = new QVBoxLayout(range);
  rangeLayout->addWidget(rbCurrentGroup_);
  rangeLayout->addWidget(rbAllGroups_);

  auto* action = new QGroupBox(tr("搜索结果的选择选项"), this);
  rbSelect_ = new QRadioButton(tr("选择"), action);
  rbSelect_->setObjectName(QStringLiteral("rbSelect"));
  rbSelect_->setChecked(true);
  rbDeselect_ = new QRadioButton(tr("解除选择"), action);
  rbDeselect_->setObjectName(QStringLiteral("rbDeselect"));
  rbInvert_ = new QRadioButton(tr("反转"), action);
  rbInvert_->setObjectName(QStringLiteral("rbInvert"));
  auto* actionLayout = new QVBoxLayout(action);
  actionLayout->addWidget(rbSelect_);
  actionLayout->addWidget(rbDeselect_);
  actionLayout->addWidget(rbInvert_);

  btnFind_ = new QPushButton(tr("查找"), this);
  btnFind_->setObjectName(QStringLiteral("btnFind"));
  btnFind_->setDefault(true);
  btnClose_ = new QPushButton(tr("关闭"), this);
  btnClose_->setObjectName(QStringLiteral("btnClose"));

  auto* boxes = new QHBoxLayout;
  boxes->addWidget(range);
  boxes->addWidget(action);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnFind_);
  buttons->addWidget(btnClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(cbField_);
  layout->addWidget(lbKeyword);
  layout->addWidget(edKeyword_);
  layout->addLayout(boxes);
  layout->addLayout(buttons);

  connect(btnFind_, &QPushButton::clicked, this, [this] {
    // Skipped when no hook is set or no column is chosen. An empty keyword is passed on as it is.
    if (OnFind && cbField_->currentIndex() >= 0) OnFind(Request());
  });
  connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);
}

TFindSelectRequest TfmFindSelect::Request() const {
  TFindSelectRequest r;
  r.column = cbField_->currentText();
  r.keyword = edKeyword_->text();
  r.allGroups = rbAllGroups_->isChecked();
  // Deselect and Invert are tested first; any other state, including no radio checked, gives
  // Select.
  r.action = rbDeselect_->isChecked() ? TSelectAction::Deselect
             : rbInvert_->isChecked() ? TSelectAction::Invert
                                       : TSelectAction::Select;
  return r;
}

}  // namespace ornis
