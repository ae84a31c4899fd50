/*
 * Builds the print-range dialog. Three radio buttons map to range codes 1, 2 and 3, the sheet
 * button calls the ChangeSheet hook, and OK and Cancel accept or reject the dialog.
 */
#include "ui/datawindow/DataRange.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ornis {

TfmDataRange::TfmDataRange(int range, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmDataRange"));
  setWindowTitle(tr("设置打印范围"));
  auto* box = new QGroupBox(tr("打印范围"), this);
  rbSelected_ = new QRadioButton(tr("选定的成员"), box);
  rbSelected_->setObjectName(QStringLiteral("rbSelected"));
  rbGroup_ = new QRadioButton(tr("当前组成员"), box);
  rbGroup_->setObjectName(QStringLiteral("rbGroup"));
  rbAll_ = new QRadioButton(tr("全部组,全部成员"), box);
  rbAll_->setObjectName(QStringLiteral("rbAll"));
  auto* radios = new QVBoxLayout(box);
  radios->addWidget(rbSelected_);
  radios->addWidget(rbGroup_);
  radios->addWidget(rbAll_);
  (range == 1 ? rbSelected_ : range == 3 ? rbAll_ : rbGroup_)->setChecked(true);
  btnSheet_ = new QPushButton(tr("更改纸张..."), this);
  btnSheet_->setObjectName(QStringLiteral("btnSheet"));
  btnOK_ = new QPushButton(tr("确定"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnOK_->setDefault(true);
  btnCancel_ = new QPushButton(tr("取消"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnSheet_);
  buttons->addStretch(1);
  buttons->addWidget(btnOK_);
  buttons->addWidget(btnCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(buttons);
  connect(btnSheet_, &QPushButton::clicked, this, [this] {
    // With no hook set the button does nothing, and the dialog stays open either way.
    if (ChangeSheet) ChangeSheet();
  });
  connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// The reverse of the preset: the selected radio gives 1, all gives 3, and anything else, including
// nothing checked, gives 2.
int TfmDataRange::Range() const { return rbSelected_->isChecked() ? 1 : rbAll_->isChecked() ? 3 : 2; }

}  // namespace ornis
