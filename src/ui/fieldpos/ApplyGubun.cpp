/*
 * Asks one question with OK and Cancel. Both radio buttons sit in the same group box, so checking
 * one unchecks the other, and Choice reads back which one is checked. The new-design button starts
 * checked, and SetChoice can preselect the other one before the dialog runs.
 */
#include "ui/fieldpos/ApplyGubun.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ornis {

TfmApplyGubun::TfmApplyGubun(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("应用字段布局"));
  setModal(true);
  auto* group = new QGroupBox(this);
  current_ = new QRadioButton(tr("应用于正在编辑的设计文件"), group);
  new_ = new QRadioButton(tr("应用前先创建新的设计文件"), group);
  // Checked at start, so Choice gives agNewDesign unless the caller or the user picks the
  // current-design button.
  new_->setChecked(true);
  auto* choices = new QVBoxLayout(group);
  choices->addWidget(current_);
  choices->addWidget(new_);
  ok_ = new QPushButton(tr("确定"), this);
  cancel_ = new QPushButton(tr("取消"), this);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);
}

// Only the current-design button is tested; every other state maps to agNewDesign.
TfmApplyGubun::TChoice TfmApplyGubun::Choice() const { return current_->isChecked() ? agCurrentDesign : agNewDesign; }

void TfmApplyGubun::SetChoice(TChoice choice) {
  (choice == agCurrentDesign ? current_ : new_)->setChecked(true);
}

}  // namespace ornis
