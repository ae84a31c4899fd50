/*
 * Runs the group-name dialog and holds it open until a close is allowed. The OK handler sets
 * mayClose_ only for a non-empty name, and Cancel always sets it. Both done() and closeEvent()
 * refuse to finish while mayClose_ is false. SetFirstGroup(true) makes names of spaces count as
 * empty and disables Cancel, which also stops Escape from closing.
 */
#include "ui/datawindow/AddGroup.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ornis {

TfmAddGroup::TfmAddGroup(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmAddGroup"));
  setWindowTitle(tr("组添加"));
  auto* label = new QLabel(tr("组名"), this);
  edGroup_ = new QLineEdit(tr("新组"), this);
  edGroup_->setObjectName(QStringLiteral("edGroup"));
  // The column holds 30 characters: a longer name cannot be typed.
  edGroup_->setMaxLength(kGroupNameLength);
  label->setBuddy(edGroup_);
  btnOK_ = new QPushButton(tr("确定"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnOK_->setDefault(true);
  btnCancel_ = new QPushButton(tr("取消"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(edGroup_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK_);
  buttons->addWidget(btnCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  connect(btnOK_, &QPushButton::clicked, this, [this] {
    // For the first group, "   " trims to empty and is refused. Otherwise only a truly empty text
    // is refused, so "   " closes the dialog and the caller's trimming decides.
    const QString name = first_ ? edGroup_->text().trimmed() : edGroup_->text();
    mayClose_ = !name.isEmpty();
    if (mayClose_) accept();
  });
  connect(btnCancel_, &QPushButton::clicked, this, [this] {
    mayClose_ = true;
    reject();
  });
  edGroup_->selectAll();
  edGroup_->setFocus();
}

void TfmAddGroup::SetFirstGroup(bool first) {
  first_ = first;
  btnCancel_->setEnabled(!first);
}

QString TfmAddGroup::GroupName() const { return edGroup_->text(); }

void TfmAddGroup::done(int result) {
  // Escape reaches reject() without the button: it counts as Cancel unless
  // Cancel is disabled.
  if (result == QDialog::Rejected && !mayClose_ && btnCancel_->isEnabled()) mayClose_ = true;
  // Whichever path ends the dialog (accept, reject or Escape), nothing happens while mayClose_ is
  // false, e.g. OK with an empty name.
  if (!mayClose_) return;
  QDialog::done(result);
}

void TfmAddGroup::closeEvent(QCloseEvent* event) {
  // The same gate applies to the window's close button, which arrives here rather than through the
  // buttons.
  if (!mayClose_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace ornis
