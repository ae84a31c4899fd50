/*
 * A small modal dialog that shows a column name ready to be overwritten and gives back the edited
 * text through FieldName. OK is disabled while the text is blank.
 */
#include "ui/database/ModifyFieldName.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ornis {

TfmModifyFieldName::TfmModifyFieldName(const QString& name, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("字段名修改"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("字段名修改:"), this));
  edName_ = new QLineEdit(name, this);
  edName_->setObjectName(QStringLiteral("edName"));
  // Selecting all lets the first keystroke replace the whole name.
  edName_->selectAll();
  layout->addWidget(edName_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOk_ = new QPushButton(tr("确定"), this);
  btnOk_->setDefault(true);
  btnCancel_ = new QPushButton(tr("取消"), this);
  buttons->addWidget(btnOk_);
  buttons->addWidget(btnCancel_);
  layout->addLayout(buttons);
  connect(btnOk_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(edName_, &QLineEdit::textChanged, this,
          [this](const QString& text) { btnOk_->setEnabled(!text.trimmed().isEmpty()); });
}

// The text is returned as typed, without trimming.
QString TfmModifyFieldName::FieldName() const { return edName_->text(); }

}  // namespace ornis
