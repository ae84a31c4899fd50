/*
 * The dialog keeps current_ (the names of the non-reserved current columns), add_ and drop_
 * (pending changes), and an optional definitions_ and changer_ for immediate changes. Each action
 * edits one of these lists, refills its QListWidget through Fill or ShowCurrent, then calls
 * UpdateButtons. UpdateButtons works out each button's enabled state from the lists and
 * selections. The caller reads add_ and drop_ only after OK, while ChangeField changes the table
 * at once through changer_ and reloads current_ from its result.
 */
#include "ui/database/ModifyDB.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/maintenance/FieldNames.h"
#include "data/maintenance/MaintenanceTexts.h"
#include "ui/database/ChangeField.h"
#include "ui/database/FieldEditors.h"

namespace ornis {

TfmModifyDB::TfmModifyDB(const QStringList& currentFields, QWidget* parent) : QDialog(parent) {
  // Reserved columns are left out here as well, even when the caller already filtered them.
  for (const QString& f : currentFields)
    if (!IsReservedFieldName(f)) current_ << f;
  setWindowTitle(tr("数据结构修改"));
  auto* main = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(tr("当前字段"), this));
  lbAllFields_ = new QListWidget(this);
  lbAllFields_->setObjectName(QStringLiteral("lbAllFields"));
  lbAllFields_->addItems(current_);
  left->addWidget(lbAllFields_);
  btnDrop_ = new QPushButton(tr("删除字段"), this);
  btnChange_ = new QPushButton(tr("修改字段..."), this);
  // It stays hidden until SetFieldChanger gives it a non-empty changer.
  btnChange_->setVisible(false);  // offered when a change can be made
  auto* currentButtons = new QHBoxLayout;
  currentButtons->addWidget(btnDrop_);
  currentButtons->addWidget(btnChange_);
  left->addLayout(currentButtons);
  auto* extra = new QGroupBox(tr("附加字段"), this);
  auto* form = new QFormLayout(extra);
  editors_ = new TFieldEditors(extra, form);
  btnAdd_ = new QPushButton(tr("添加"), extra);
  form->addRow(btnAdd_);
  left->addWidget(extra);
  main->addLayout(left);

  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(tr("要添加的字段"), this));
  lbAddFields_ = new QListWidget(this);
  lbAddFields_->setObjectName(QStringLiteral("lbAddFields"));
  right->addWidget(lbAddFields_);
  btnCancelAdd_ = new QPushButton(tr("取消添加的字段"), this);
  right->addWidget(btnCancelAdd_);
  right->addWidget(new QLabel(tr("要删除的字段"), this));
  lbDropFields_ = new QListWidget(this);
  lbDropFields_->setObjectName(QStringLiteral("lbDropFields"));
  right->addWidget(lbDropFields_);
  btnCancelDrop_ = new QPushButton(tr("取消删除的字段"), this);
  right->addWidget(btnCancelDrop_);
  auto* closing = new QHBoxLayout;
  closing->addStretch();
  btnOk_ = new QPushButton(tr("确定"), this);
  btnCancel_ = new QPushButton(tr("取消"), this);
  closing->addWidget(btnOk_);
  closing->addWidget(btnCancel_);
  right->addLayout(closing);
  main->addLayout(right);

  connect(editors_, &TFieldEditors::Changed, this, [this] { UpdateButtons(); });
  connect(lbAllFields_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(lbAddFields_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(lbDropFields_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  // Double-clicking an entry does the same as that list's button.
  connect(lbAllFields_, &QListWidget::itemDoubleClicked, this, [this] { DropField(); });
  connect(lbAddFields_, &QListWidget::itemDoubleClicked, this, [this] { CancelAdd(); });
  connect(lbDropFields_, &QListWidget::itemDoubleClicked, this, [this] { CancelDrop(); });
  connect(btnAdd_, &QPushButton::clicked, this, &TfmModifyDB::AddField);
  connect(btnDrop_, &QPushButton::clicked, this, &TfmModifyDB::DropField);
  connect(btnChange_, &QPushButton::clicked, this, &TfmModifyDB::ChangeField);
  connect(btnCancelAdd_, &QPushButton::clicked, this, &TfmModifyDB::CancelAdd);
  connect(btnCancelDrop_, &QPushButton::clicked, this, &TfmModifyDB::CancelDrop);
  connect(btnOk_, &QPushButton::clicked, this, &TfmModifyDB::Confirm);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  // At the start the name is empty and nothing is pending, so Add and OK begin disabled.
  UpdateButtons();
}

TfmModifyDB::~TfmModifyDB() = default;

QStringList TfmModifyDB::FieldsOf(DataCursor* memberTable) {
  QStringList out;
  if (!memberTable || !memberTable->Active()) return out;
  for (const QString& f : memberTable->FieldNames())
    if (!IsReservedFieldName(f)) out << f;
  return out;
}

void TfmModifyDB::SetFieldChanger(TdzFieldList definitions, FieldChanger changer) {
  definitions_ = std::move(definitions);
  changer_ = std::move(changer);
  // The selected name is kept so it can be selected again after the reload, because the column may
  // move; if it is gone, indexOf gives -1 and nothing is selected.
  const QString selected = lbAllFields_->currentItem() ? lbAllFields_->currentItem()->text() : QString();
  current_.clear();
  // From here on current_ follows the definitions rather than the constructor's list.
  for (int i = 0; i < definitions_.Count(); ++i)
    if (!IsReservedFieldName(definitions_.Name(i))) current_ << definitions_.Name(i);
  ShowCurrent(static_cast<int>(current_.indexOf(selected)));
  // Passing an empty changer hides the button again.
  btnChange_->setVisible(static_cast<bool>(changer_));
  UpdateButtons();
}

void TfmModifyDB::ShowCurrent(int select) {
  lbAllFields_->clear();
  lbAllFields_->addItems(current_);
  if (select >= 0 && select < lbAllFields_->count()) lbAllFields_->setCurrentRow(select);
}

bool TfmModifyDB::IsDropped(const QString& name) const {
  // Names are matched ignoring case, so "Age" counts as dropped when "AGE" is in drop_.
  for (int i = 0; i < drop_.Count(); ++i)
    if (drop_.Name(i).compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void TfmModifyDB::Fill(QListWidget* list, const TdzFieldList& fields, int select) {
  list->clear();
  for (int i = 0; i < fields.Count(); ++i) list->addItem(fields.Name(i));
  // An out-of-range select, such as -1 for an empty list, leaves no row selected.
  if (select >= 0 && select < list->count()) list->setCurrentRow(select);
}

void TfmModifyDB::AddField() {
  const TdzFieldInfo info = editors_->Definition();
  // An empty name is ignored without a message; the Add button is disabled in that case anyway.
  if (info.Name.isEmpty()) return;
  // The new name is checked against both the current columns and the pending additions; the
  // problem's text is translated here.
  const FieldNameProblem problem = CheckNewFieldName(info.Name, current_, add_);
  if (problem != FieldNameProblem::None) {
    UserPrompts().ShowInfo(tr(FieldNameProblemText(problem).toUtf8().constData()));
    return;
  }
  add_.Add(info);
  // The new entry is the last row, so it becomes the selection.
  Fill(lbAddFields_, add_, add_.Count() - 1);
  UpdateButtons();
}

void TfmModifyDB::DropField() {
  const int row = lbAllFields_->currentRow();
  if (row < 0 || row >= current_.size()) return;
  const QString name = current_.at(row);
  // A second drop of the same name, ignoring case, is refused with a message. Drop entries carry
  // only the name.
  for (int i = 0; i < drop_.Count(); ++i)
    if (drop_.Name(i).compare(name, Qt::CaseInsensitive) == 0) {
      UserPrompts().ShowInfo(tr("此字段已删除. 检查'要删除的字段'列表."));
      return;
    }
  TdzFieldInfo info;
  info.Name = name;
  drop_.Add(info);
  Fill(lbDropFields_, drop_, drop_.Count() - 1);
  UpdateButtons();
}

void TfmModifyDB::ChangeField() {
  const int row = lbAllFields_->currentRow();
  if (!changer_ || row < 0 || row >= current_.size()) return;
  const QString name = current_.at(row);
  // A column that is pending a drop cannot be changed.
  if (IsDropped(name)) {
    UserPrompts().ShowInfo(tr("此字段已删除. 检查'要删除的字段'列表."));
    return;
  }
  TdzFieldInfo field;
  field.Name = name;
  // Names are matched with case; the last match wins, and without a match the field carries only
  // its name.
  for (int i = 0; i < definitions_.Count(); ++i)
    if (definitions_.Name(i) == name) field = definitions_.Get(i);
  // The other current columns, without the selected one, are handed to TfmChangeField together
  // with add_.
  QStringList others = current_;
  others.removeAt(row);
  TfmChangeField dialog(field, others, add_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QString error;
  // The changer returns the columns even when it fails, so the list is reloaded in both cases.
  TdzFieldList now = changer_(field, dialog.After(), &error);
  // SetFieldChanger selects again by the old name; after a rename that finds nothing, so
  // ShowCurrent(row) keeps the same position selected.
  SetFieldChanger(std::move(now), changer_);
  ShowCurrent(row);
  UpdateButtons();
  // The error is shown only after the list and buttons already reflect the table.
  if (!error.isEmpty()) UserPrompts().ShowError(tr("无法修改字段.") + QLatin1Char('\n') + error);
}

void TfmModifyDB::CancelAdd() {
  const int row = lbAddFields_->currentRow();
  if (row < 0 || row >= add_.Count()) return;
  add_.Delete(row);
  // The same position stays selected, or the new last row: removing row 2 of 3 gives min(2, 1) =
  // 1, and an emptied list gives -1, selecting nothing.
  Fill(lbAddFields_, add_, std::min(row, add_.Count() - 1));
  UpdateButtons();
}

void TfmModifyDB::CancelDrop() {
  const int row = lbDropFields_->currentRow();
  if (row < 0 || row >= drop_.Count()) return;
  drop_.Delete(row);
  Fill(lbDropFields_, drop_, std::min(row, drop_.Count() - 1));
  UpdateButtons();
}

void TfmModifyDB::Confirm() {
  // Nothing happens while no change is pending; OK is disabled then as well.
  if (add_.Count() == 0 && drop_.Count() == 0) return;
  switch (UserPrompts().AskYesNoCancel(tr("是否现在就修改数据结构?\r\n如果删除现有字段, 将无法恢复它."))) {
    // No rejects the dialog, so the caller applies nothing; Cancel leaves it open.
    case YesNoCancel::Yes: accept(); break;
    case YesNoCancel::No: reject(); break;
    case YesNoCancel::Cancel: break;
  }
}

void TfmModifyDB::UpdateButtons() {
  btnAdd_->setEnabled(!editors_->Definition().Name.isEmpty());
  // Drop is enabled even for a column already in drop_; DropField then tells the user.
  btnDrop_->setEnabled(lbAllFields_->currentRow() >= 0);
  const int row = lbAllFields_->currentRow();
  // Change needs a changer, a valid row and a column that is not pending a drop.
  btnChange_->setEnabled(changer_ && row >= 0 && row < current_.size() && !IsDropped(current_.at(row)));
  btnCancelAdd_->setEnabled(lbAddFields_->currentRow() >= 0);
  btnCancelDrop_->setEnabled(lbDropFields_->currentRow() >= 0);
  btnOk_->setEnabled(add_.Count() > 0 || drop_.Count() > 0);
}

}  // namespace ornis
