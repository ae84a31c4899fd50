/*
 * A modal search dialog over a DataCursor. The constructor fills the column chooser from the
 * cursor's non-reserved field names. Find then runs a partial-key Locate on the chosen column,
 * keeps the outcome in found_ and closes the dialog.
 */
#include "ui/database/DataSearch.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "data/FieldInfo.h"

namespace ornis {

TfmDataSearch::TfmDataSearch(DataCursor* memberTable, QWidget* parent) : QDialog(parent), table_(memberTable) {
  setWindowTitle(tr("数据搜索"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  cbField_ = new QComboBox(this);
  cbField_->setObjectName(QStringLiteral("cbField"));
  // Columns are listed only for a given, active table; otherwise the chooser stays empty and Find
  // only closes the dialog.
  if (table_ && table_->Active())
    for (const QString& f : table_->FieldNames())
      if (!IsReservedFieldName(f)) cbField_->addItem(f);
  if (cbField_->count() > 0) cbField_->setCurrentIndex(0);
  edKeyword_ = new QLineEdit(this);
  edKeyword_->setObjectName(QStringLiteral("edKeyword"));
  form->addRow(tr("字段:"), cbField_);
  form->addRow(tr("关键字:"), edKeyword_);
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnFind_ = new QPushButton(tr("查找"), this);
  btnFind_->setDefault(true);
  btnClose_ = new QPushButton(tr("关闭"), this);
  buttons->addWidget(btnFind_);
  buttons->addWidget(btnClose_);
  layout->addLayout(buttons);
  connect(btnFind_, &QPushButton::clicked, this, [this] { Find(); });
  connect(btnClose_, &QPushButton::clicked, this, &QDialog::reject);
  // Picking another column sends focus back to the keyword so typing can go on.
  connect(cbField_, &QComboBox::currentIndexChanged, edKeyword_, [this] { edKeyword_->setFocus(); });
}

void TfmDataSearch::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus is set after the base showEvent so the keyword editor, not the chooser, takes the first
  // keystrokes.
  edKeyword_->setFocus();
}

bool TfmDataSearch::Find() {
  // Reset first, so a skipped or failed search reports false even after an earlier success.
  found_ = false;
  if (table_ && table_->Active() && cbField_->currentIndex() >= 0) {
    try {
      LocateOptions options;
      options.partialKey = true;
      found_ = table_->Locate(cbField_->currentText(), edKeyword_->text(), options);
    } catch (const DataError& e) {
      // A DataError from Locate is shown to the user, and found_ stays false.
      UserPrompts().ShowError(e.Message());
    }
  }
  // The dialog closes with OK whether or not a record was found; callers read Found() rather than
  // exec's result.
  accept();
  return found_;
}

}  // namespace ornis
