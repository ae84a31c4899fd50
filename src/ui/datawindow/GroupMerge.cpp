/*
 * Builds the group-move dialog. Names and numbers sit in two combos at matching indexes: the
 * visible one shows names, and the hidden one holds each number as text. ChosenGroupNo reads the
 * number at the chosen name's index.
 */
#include "ui/datawindow/GroupMerge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ornis {

TfmGroupMerge::TfmGroupMerge(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmGroupMerge"));
  setWindowTitle(tr("组管理"));
  auto* label = new QLabel(tr("将全部选定项目移动到"), this);
  cbGroupName_ = new QComboBox(this);
  cbGroupName_->setObjectName(QStringLiteral("cbGroupName"));
  cbGroupName_->setEditable(false);
  label->setBuddy(cbGroupName_);
  cbGroupNo_ = new QComboBox(this);
  cbGroupNo_->setObjectName(QStringLiteral("cbGroupNo"));
  // Kept hidden; it only stores the numbers beside the names.
  cbGroupNo_->setVisible(false);
  cbUnselect_ = new QCheckBox(tr("移动和取消选择"), this);
  cbUnselect_->setObjectName(QStringLiteral("cbUnselect"));
  btnOK_ = new QPushButton(tr("确定"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnOK_->setDefault(true);
  btnCancel_ = new QPushButton(tr("取消"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK_);
  buttons->addWidget(btnCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(cbGroupName_);
  layout->addWidget(cbUnselect_);
  layout->addLayout(buttons);
  connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmGroupMerge::SetGroups(const QStringList& names, const QList<qint64>& numbers) {
  cbGroupName_->clear();
  cbGroupNo_->clear();
  cbGroupName_->addItems(names);
  for (qint64 n : numbers) cbGroupNo_->addItem(QString::number(n));
  cbGroupName_->setCurrentIndex(names.isEmpty() ? -1 : 0);
  // With no groups OK is disabled, so the dialog can only be cancelled.
  btnOK_->setEnabled(!names.isEmpty());
}

qint64 TfmGroupMerge::ChosenGroupNo() const {
  const int i = cbGroupName_->currentIndex();
  bool ok = false;
  // Gives -1 when nothing is chosen, when the number list is shorter than the names, or when the
  // text does not parse. Example: names {A, B}, numbers {3, 7}, choosing B gives 7.
  const qint64 n = i >= 0 && i < cbGroupNo_->count() ? cbGroupNo_->itemText(i).toLongLong(&ok) : -1;
  return ok ? n : -1;
}

bool TfmGroupMerge::Unselect() const { return cbUnselect_->isChecked(); }

}  // namespace ornis
