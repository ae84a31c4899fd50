/*
 * Builds the column list of a new table in fields_, from sample tables read from the catalogue or
 * from definitions typed into TFieldEditors. LoadSamples fills samples_ once, and choosing a
 * sample table lists its fields. The add buttons copy fields into fields_ through Append, which
 * refuses reserved or invalid names and makes duplicates unique. Every change to fields_ ends in
 * FillNewTable, which rebuilds the new-table list and calls UpdateButtons, so the buttons follow
 * the selections. "创建" accepts once at least one field exists.
 */
#include "ui/database/CreateDB.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/maintenance/FieldNames.h"
#include "data/maintenance/MaintenanceTexts.h"
#include "ui/database/FieldEditors.h"
#include "ui/database/ModifyFieldName.h"

namespace ornis {

namespace {

// Sets a tooltip only when a hint is given.
QPushButton* SmallButton(const QString& text, const QString& hint, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

}  // namespace

TfmCreateDB::TfmCreateDB(DataConnection& catalogue, int typeCode, QWidget* parent)
    : QDialog(parent), typeCode_(typeCode) {
  setWindowTitle(tr("创建用户定义数据库"));
  auto* main = new QHBoxLayout(this);

  // Sample tables and their columns.
  auto* left = new QVBoxLayout;
  auto* samples = new QGroupBox(tr("样例表格"), this);
  auto* sampleLayout = new QVBoxLayout(samples);
  sampleLayout->addWidget(new QLabel(tr("类型"), samples));
  lbTables_ = new QListWidget(samples);
  lbTables_->setObjectName(QStringLiteral("lbTables"));
  sampleLayout->addWidget(lbTables_);
  sampleLayout->addWidget(new QLabel(tr("样例字段"), samples));
  lbSampleFields_ = new QListWidget(samples);
  lbSampleFields_->setObjectName(QStringLiteral("lbSampleFields"));
  sampleLayout->addWidget(lbSampleFields_);
  left->addWidget(samples);

  // Columns the user defines.
  auto* user = new QGroupBox(tr("用户定义字段"), this);
  auto* form = new QFormLayout(user);
  editors_ = new TFieldEditors(user, form);
  left->addWidget(user);
  main->addLayout(left);

  auto* middle = new QVBoxLayout;
  middle->addStretch();
  // The upper pair adds the selected sample field or all fields of the table. The lower ">" adds
  // the editors' definition, and "<" copies the selected new field back into the editors.
  btnAddSample_ = SmallButton(QStringLiteral(">"), tr("添加"), this);
  btnAddAllSample_ = SmallButton(QStringLiteral(">>"), tr("全体添加"), this);
  middle->addWidget(btnAddSample_);
  middle->addWidget(btnAddAllSample_);
  middle->addStretch();
  btnAddUser_ = SmallButton(QStringLiteral(">"), tr("添加"), this);
  btnCopyBack_ = SmallButton(QStringLiteral("<"), QString(), this);
  middle->addWidget(btnAddUser_);
  middle->addWidget(btnCopyBack_);
  middle->addStretch();
  main->addLayout(middle);

  // The new table.
  auto* right = new QVBoxLayout;
  auto* table = new QGroupBox(tr("新表格"), this);
  auto* tableLayout = new QVBoxLayout(table);
  tableLayout->addWidget(new QLabel(tr("创建字段"), table));
  lbNewTable_ = new QListWidget(table);
  lbNewTable_->setObjectName(QStringLiteral("lbNewTable"));
  tableLayout->addWidget(lbNewTable_);
  auto* tableButtons = new QHBoxLayout;
  btnRemove_ = SmallButton(QStringLiteral("<"), tr("删除"), table);
  btnRemoveAll_ = SmallButton(QStringLiteral("<<"), tr("全体删除"), table);
  btnRename_ = SmallButton(tr("重命名字段..."), QString(), table);
  tableButtons->addWidget(btnRemove_);
  tableButtons->addWidget(btnRemoveAll_);
  tableButtons->addWidget(btnRename_);
  tableLayout->addLayout(tableButtons);
  right->addWidget(table);
  auto* closing = new QHBoxLayout;
  closing->addStretch();
  btnCreate_ = new QPushButton(tr("创建"), this);
  btnCancel_ = new QPushButton(tr("取消"), this);
  closing->addWidget(btnCreate_);
  closing->addWidget(btnCancel_);
  right->addLayout(closing);
  main->addLayout(right);

  // Returns the name from TfmModifyFieldName, or an empty string on cancel, which RenameField
  // takes as no change.
  askNewName = [this](const QString& current) {
    TfmModifyFieldName dialog(current, this);
    return dialog.exec() == QDialog::Accepted ? dialog.FieldName() : QString();
  };

  connect(lbTables_, &QListWidget::currentRowChanged, this, [this] { ShowSampleFields(); });
  connect(lbSampleFields_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(lbSampleFields_, &QListWidget::itemDoubleClicked, this, [this] { AddSampleField(); });
  connect(lbNewTable_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(lbNewTable_, &QListWidget::itemDoubleClicked, this, [this] { RemoveField(); });
  connect(editors_, &TFieldEditors::Changed, this, [this] { UpdateButtons(); });
  connect(btnAddSample_, &QPushButton::clicked, this, &TfmCreateDB::AddSampleField);
  connect(btnAddAllSample_, &QPushButton::clicked, this, &TfmCreateDB::AddAllSampleFields);
  connect(btnAddUser_, &QPushButton::clicked, this, &TfmCreateDB::AddUserField);
  connect(btnCopyBack_, &QPushButton::clicked, this, &TfmCreateDB::CopyBack);
  connect(btnRemove_, &QPushButton::clicked, this, &TfmCreateDB::RemoveField);
  connect(btnRemoveAll_, &QPushButton::clicked, this, &TfmCreateDB::RemoveAllFields);
  connect(btnRename_, &QPushButton::clicked, this, &TfmCreateDB::RenameField);
  // Create accepts directly; Cancel goes through reject, which may ask first.
  connect(btnCreate_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel_, &QPushButton::clicked, this, &TfmCreateDB::reject);

  // Loaded after the connections, so selecting the first table already fills the sample field
  // list.
  LoadSamples(catalogue);
  UpdateButtons();
}

TfmCreateDB::~TfmCreateDB() = default;

void TfmCreateDB::LoadSamples(DataConnection& catalogue) {
  DataCursor tables(&catalogue);
  tables.SetTableName(QStringLiteral("TA210"));
  tables.SetIndexFieldNames(QStringLiteral("SORT_ORDR"));
  // A typeCode_ of -1 lists every sample table; any other value lists only those with that
  // TYPE_CODE, ordered by SORT_ORDR.
  if (typeCode_ != -1) tables.SetFilter({FilterTerm::Equal(QStringLiteral("TYPE_CODE"), typeCode_)});
  DataCursor columns(&catalogue);
  columns.SetTableName(QStringLiteral("TA220"));
  // columns is linked to tables on TABL_NOXX, and the inner loop walks it again for each table
  // row.
  columns.SetMasterSource(&tables, QStringLiteral("TABL_NOXX"), QStringLiteral("TABL_NOXX"));
  // The master cursor is opened before its detail.
  tables.Open();
  columns.Open();
  for (tables.First(); !tables.Eof(); tables.Next()) {
    SampleTable t;
    t.name = tables.FieldByName(QStringLiteral("TABL_NAME")).AsString();
    for (columns.First(); !columns.Eof(); columns.Next()) {
      TdzFieldInfo f;
      f.Name = columns.FieldByName(QStringLiteral("FILD_NAME")).AsString();
      f.DataType = columns.FieldByName(QStringLiteral("DATA_TYPE")).AsString();
      // Numbers and flags are read through QVariant, so a null gives 0 or false.
      f.Size = columns.FieldByName(QStringLiteral("FILD_SIZE")).Value().toInt();
      f.PointNumber = columns.FieldByName(QStringLiteral("PINT_NUMB")).Value().toInt();
      f.Required = columns.FieldByName(QStringLiteral("FILD_REQD")).Value().toBool();
      f.Indexed = columns.FieldByName(QStringLiteral("FILD_INDX")).Value().toBool();
      t.fields << f;
    }
    samples_ << t;
    lbTables_->addItem(t.name);
  }
  // Triggers ShowSampleFields through currentRowChanged.
  if (!samples_.isEmpty()) lbTables_->setCurrentRow(0);
}

void TfmCreateDB::ShowSampleFields() {
  lbSampleFields_->clear();
  const int t = lbTables_->currentRow();
  if (t >= 0 && t < samples_.size())
    for (const TdzFieldInfo& f : std::as_const(samples_[t].fields)) lbSampleFields_->addItem(f.Name);
  // The first sample field is preselected, so the add buttons start enabled.
  if (lbSampleFields_->count() > 0) lbSampleFields_->setCurrentRow(0);
  UpdateButtons();
}

// With empty lists, only reserved or invalid names are refused here, each with its own prompt; a
// name already in fields_ is made unique by UniqueFieldName instead.
bool TfmCreateDB::Append(TdzFieldInfo info) {
  const FieldNameProblem problem = CheckNewFieldName(info.Name, {}, TdzFieldList());
  if (problem != FieldNameProblem::None) {
    UserPrompts().ShowInfo(tr(FieldNameProblemText(problem).toUtf8().constData()));
    return false;
  }
  info.Name = UniqueFieldName(fields_, info.Name);
  fields_.Add(info);
  // The added field becomes the selected row.
  FillNewTable(fields_.Count() - 1);
  return true;
}

void TfmCreateDB::AddSampleField() {
  const int t = lbTables_->currentRow(), f = lbSampleFields_->currentRow();
  if (t < 0 || t >= samples_.size() || f < 0 || f >= samples_[t].fields.size()) return;
  Append(samples_[t].fields[f]);
  // Moves to the next sample field, so repeated clicks add the table's fields in order.
  if (f + 1 < lbSampleFields_->count()) lbSampleFields_->setCurrentRow(f + 1);
  UpdateButtons();
}

void TfmCreateDB::AddAllSampleFields() {
  const int t = lbTables_->currentRow();
  if (t < 0 || t >= samples_.size()) return;
  // Each refused field prompts on its own; the others are still added.
  for (const TdzFieldInfo& f : std::as_const(samples_[t].fields)) Append(f);
  UpdateButtons();
}

void TfmCreateDB::AddUserField() {
  const TdzFieldInfo info = editors_->Definition();
  if (info.Name.isEmpty()) return;
  Append(info);
  UpdateButtons();
}

void TfmCreateDB::CopyBack() {
  const int row = lbNewTable_->currentRow();
  if (row < 0 || row >= fields_.Count()) return;
  // Fills the editors with the selected new field so it can be changed and added again as another
  // field.
  editors_->Show(fields_.Get(row));
}

void TfmCreateDB::RemoveField() {
  const int row = lbNewTable_->currentRow();
  if (row < 0 || row >= fields_.Count()) return;
  fields_.Delete(row);
  // Selects the field now at the same position, or else the new last one; -1 when the list is
  // empty.
  FillNewTable(std::min(row, fields_.Count() - 1));
}

void TfmCreateDB::RemoveAllFields() {
  fields_.Clear();
  FillNewTable(-1);
}

void TfmCreateDB::RenameField() {
  const int row = lbNewTable_->currentRow();
  if (row < 0 || row >= fields_.Count() || !askNewName) return;
  const QString name = askNewName(fields_.Name(row));
  // An empty answer (cancel) changes nothing.
  if (name.isEmpty()) return;
  // The name as typed, unless it is reserved, invalid or another column's.
  const FieldNameProblem problem = CheckNewFieldName(name, {}, fields_, row);
  if (problem != FieldNameProblem::None) {
    UserPrompts().ShowInfo(tr(FieldNameProblemText(problem).toUtf8().constData()));
    return;
  }
  fields_.SetName(row, name);
  FillNewTable(row);
}

void TfmCreateDB::FillNewTable(int select) {
  lbNewTable_->clear();
  for (int i = 0; i < fields_.Count(); ++i) lbNewTable_->addItem(fields_.Name(i));
  if (select >= 0 && select < lbNewTable_->count()) lbNewTable_->setCurrentRow(select);
  UpdateButtons();
}

void TfmCreateDB::UpdateButtons() {
  // The add buttons need a selected sample field; copy-back, remove and rename need a selected new
  // field; remove-all and create need at least one field.
  const bool sample = lbSampleFields_->currentRow() >= 0;
  const bool selected = lbNewTable_->currentRow() >= 0;
  const bool any = fields_.Count() > 0;
  btnAddSample_->setEnabled(sample);
  btnAddAllSample_->setEnabled(sample);
  btnAddUser_->setEnabled(!editors_->Definition().Name.isEmpty());
  btnCopyBack_->setEnabled(selected);
  btnRemove_->setEnabled(selected);
  btnRename_->setEnabled(selected);
  btnRemoveAll_->setEnabled(any);
  btnCreate_->setEnabled(any);
}

void TfmCreateDB::reject() {
  // With a typeCode_ of -1 the dialog closes without asking; otherwise answering no keeps it open.
  if (typeCode_ != -1 && !UserPrompts().AskYesNo(tr("尚未创建字段. 是否要退出'向导'?"))) return;
  QDialog::reject();
}

}  // namespace ornis
