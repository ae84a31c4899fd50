/*
 * Edits one catalogue table, shown as a one-column grid and optionally filtered on a parent key,
 * with a name box and add, edit and delete buttons. A DataCursor opened in the constructor feeds a
 * CursorTableModel. The cursor's signals resync the grid selection and the control states, while a
 * change of the grid's current row moves the cursor back. Edits go through the cursor's Append,
 * Edit, Post, Cancel and Delete, and a DataError raised inside them is shown to the user instead
 * of propagating. The three subclasses only fill in the Layout for makers, types and codes.
 */
#include "ui/sheets/ModifyLists.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "data/CursorTableModel.h"
#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "ui/sheets/ListGrid.h"

namespace ornis {

namespace {

// A filtered list whose owner has no key shows nothing.
constexpr int kNoOwnerKey = 9999;

// Runs work and turns a DataError it throws into an error prompt; other exceptions pass through,
// and the caller carries on after a caught error as if work had finished.
template <class F>
void Guarded(F&& work) {
  try {
    work();
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
  }
}

}  // namespace

TfmModifyList::TfmModifyList(const Layout& layout, DataConnection* connPavorin, const QVariant& parentKey,
                             const QString& currentName, QWidget* parent)
    : QDialog(parent), layout_(layout), parentKey_(parentKey), table_(std::make_unique<DataCursor>(connPavorin)) {
  setWindowTitle(layout.caption);
  grid_ = new QTableView(this);
  SetUpListGrid(grid_);
  nameEdit_ = new QLineEdit(this);
  nameEdit_->setEnabled(false);
  btnAppend_ = new QPushButton(tr("등록"), this);
  btnEdit_ = new QPushButton(tr("수정"), this);
  btnDelete_ = new QPushButton(tr("삭제"), this);
  btnClose_ = new QPushButton(tr("닫기"), this);
  btnClose_->setDefault(true);
  for (QPushButton* b : {btnAppend_, btnEdit_, btnDelete_}) b->setAutoDefault(false);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {btnAppend_, btnEdit_, btnDelete_}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(btnClose_);
  auto* left = new QVBoxLayout;
  left->addWidget(grid_, 1);
  left->addWidget(nameEdit_);
  auto* main = new QHBoxLayout(this);
  main->addLayout(left, 1);
  main->addLayout(buttons);
  resize(320, 300);

  table_->SetTableName(layout.table);
  table_->SetIndexFieldNames(QStringLiteral("SORT_ORDR"));
  if (!layout.parentField.isEmpty()) {
    // An owner key that is invalid or null filters on kNoOwnerKey instead, so the list is empty;
    // UpdateControls then also disables adding.
    const bool noOwner = !parentKey.isValid() || parentKey.isNull();
    table_->SetFilter({FilterTerm::Equal(layout.parentField, noOwner ? QVariant(kNoOwnerKey) : parentKey)});
  }
  // Without a live connection the cursor stays closed, the grid is empty and UpdateControls
  // disables all three action buttons.
  if (connPavorin && connPavorin->Connected()) {
    table_->Open();
    ShowOnlyField(*table_, layout.nameField, layout.nameTitle);
    // Moves the cursor to the row whose name equals currentName, so the grid starts on the
    // caller's selection.
    if (!currentName.isEmpty()) table_->Locate(layout.nameField, currentName);
  }
  // The model is made after the cursor is opened and filtered, and the signals are connected only
  // afterwards, so SyncGrid and UpdateControls are run by hand at the end.
  model_ = new CursorTableModel(table_.get(), this);
  grid_->setModel(model_);

  connect(table_.get(), &DataCursor::CurrentChanged, this, &TfmModifyList::SyncGrid);
  connect(table_.get(), &DataCursor::DataSetChanged, this, &TfmModifyList::SyncGrid);
  connect(table_.get(), &DataCursor::RowRemoved, this, &TfmModifyList::SyncGrid);
  connect(table_.get(), &DataCursor::RowInserted, this, &TfmModifyList::SyncGrid);
  connect(table_.get(), &DataCursor::StateChanged, this, &TfmModifyList::UpdateControls);
  // A grid row moves the cursor only while browsing and only when it is another record; during
  // Insert or Edit a click leaves the pending row current. Grid row 0 is record 1.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (i.isValid() && table_->Active() && table_->GetState() == DataCursor::State::Browse &&
        i.row() + 1 != table_->RecNo())
      table_->SetRecNo(i.row() + 1);
  });
  connect(btnAppend_, &QPushButton::clicked, this, &TfmModifyList::AppendRow);
  connect(btnEdit_, &QPushButton::clicked, this, &TfmModifyList::EditRow);
  connect(btnDelete_, &QPushButton::clicked, this, &TfmModifyList::DeleteRow);
  connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);
  SyncGrid();
  UpdateControls();
}

// table_ is a member and is destroyed before the QDialog base deletes its children, so the model
// is deleted here to keep it from outliving its cursor; the view lets go of it first.
TfmModifyList::~TfmModifyList() {
  grid_->setModel(nullptr);
  delete model_;
}

void TfmModifyList::SyncGrid() {
  // A row being added is not in the grid yet.
  SelectCurrentRow(grid_, *table_, table_->GetState() == DataCursor::State::Insert);
}

void TfmModifyList::UpdateControls() {
  const bool open = table_->Active();
  // Any state other than Browse counts as editing and unlocks the name box.
  const bool editing = open && table_->GetState() != DataCursor::State::Browse;
  const bool hasOwner = layout_.parentField.isEmpty() || (parentKey_.isValid() && !parentKey_.isNull());
  btnAppend_->setEnabled(open && hasOwner);
  btnEdit_->setEnabled(open && !table_->IsEmpty());
  btnDelete_->setEnabled(open && !table_->IsEmpty());
  nameEdit_->setEnabled(editing);
  // While browsing the name box mirrors the current record's name; while editing it keeps what the
  // user types.
  if (!editing) nameEdit_->setText(open && !table_->IsEmpty() ? table_->FieldByName(layout_.nameField).AsString()
                                                              : QString());
}

void TfmModifyList::AppendRow() {
  // AppendRow is public and callable without the button, so the enabled check also enforces the
  // owner-key rule.
  if (!btnAppend_->isEnabled()) return;
  Guarded([this] {
    // A pending insert or edit is posted first; the new row's parent field gets the owner key so
    // that it matches the list's filter.
    PostRow();
    table_->Append();
    if (!layout_.parentField.isEmpty()) table_->FieldByName(layout_.parentField).SetValue(parentKey_);
  });
  SyncGrid();
  UpdateControls();
  nameEdit_->clear();
  nameEdit_->setFocus();
}

void TfmModifyList::EditRow() {
  if (!table_->Active() || table_->IsEmpty()) return;
  Guarded([this] {
    // Only a pending insert is posted; a row already in Edit just gets Edit again.
    if (table_->GetState() == DataCursor::State::Insert) PostRow();
    table_->Edit();
  });
  UpdateControls();
  // UpdateControls leaves the box alone while editing, so the current name is put there here for
  // the user to change.
  nameEdit_->setText(table_->FieldByName(layout_.nameField).AsString());
  nameEdit_->selectAll();
  nameEdit_->setFocus();
}

void TfmModifyList::PostRow() {
  if (!table_->Active() || table_->GetState() == DataCursor::State::Browse) return;
  Guarded([this] {
    // The name box text becomes the name field just before posting; a DataError is shown and the
    // grid and controls are still resynced.
    table_->FieldByName(layout_.nameField).SetValue(nameEdit_->text());
    table_->Post();
  });
  UpdateControls();
  SyncGrid();
  grid_->setFocus();
}

void TfmModifyList::DeleteRow() {
  if (!table_->Active() || table_->IsEmpty()) return;
  // A pending insert or edit is cancelled first, so the name in the question and the row deleted
  // belong to a stored record.
  if (table_->GetState() != DataCursor::State::Browse) table_->Cancel();
  const QString name = table_->FieldByName(layout_.nameField).AsString();
  if (UserPrompts().AskYesNo(layout_.deleteQuestion.arg(name))) Guarded([this] { table_->Delete(); });
  UpdateControls();
  SyncGrid();
  grid_->setFocus();
}

void TfmModifyList::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter while a row is pending posts it and is consumed, so it does not reach the default Close
  // button; any other key goes to the dialog as usual.
  if (enter && table_->Active() && table_->GetState() != DataCursor::State::Browse) {
    PostRow();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfmModifyList::done(int result) {
  // A row being edited or added is kept when it has a name.
  if (table_->Active() && table_->GetState() != DataCursor::State::Browse) {
    // An empty name cancels the row instead of posting it.
    if (!nameEdit_->text().isEmpty())
      PostRow();
    else
      table_->Cancel();
  }
  QDialog::done(result);
}

// Makers list the whole table: parentField is empty, so no filter is set and the invalid parent
// key is never used.
TfmModifyTA110::TfmModifyTA110(DataConnection* connPavorin, const QString& currentMaker, QWidget* parent)
    : TfmModifyList({tr("제조회사 등록/수정/삭제"), QStringLiteral("TA110"), QStringLiteral("COMP_NAME"),
                     tr("제조 회사"), QString(), tr("'%1' 确定要清除项及其所有数据吗?")},
                    connPavorin, QVariant(), currentMaker, parent) {}

// Types are filtered on COMP_NOXX equal to makerKey.
TfmModifyTA120::TfmModifyTA120(DataConnection* connPavorin, const QVariant& makerKey, const QString& currentType,
                               QWidget* parent)
    : TfmModifyList({tr("제품유형 등록/수정/삭제"), QStringLiteral("TA120"), QStringLiteral("TYPE_NAME"),
                     tr("제품 유형"), QStringLiteral("COMP_NOXX"),
                     tr("'%1' 确定要清除项及其所有数据吗?")},
                    connPavorin, makerKey, currentType, parent) {}

// Codes are filtered on TYPE_NOXX equal to typeKey.
TfmModifyTA130::TfmModifyTA130(DataConnection* connPavorin, const QVariant& typeKey, const QString& currentCode,
                               QWidget* parent)
    : TfmModifyList({tr("제품코드 등록/수정/삭제"), QStringLiteral("TA130"), QStringLiteral("LABL_NAME"),
                     tr("제품 코드"), QStringLiteral("TYPE_NOXX"), tr("'%1' 确定要清除项吗?")},
                    connPavorin, typeKey, currentCode, parent) {}

}  // namespace ornis
