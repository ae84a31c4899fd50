/*
 * Maps the columns of one source table onto the target before a single-table conversion. LoadTable
 * rebuilds fields_ from the chosen table's columns, fills the read-only preview with the first
 * rows and lists each field with a check box; field index i is list row i and preview column i
 * throughout. Selecting a row loads the editors and sets editing_, and ApplyEditors writes them
 * back to that field. loading_ mutes the signal handlers while widgets are rebuilt. accept applies
 * pending edits and ends the dialog only when a field is checked and CheckConvertFields finds no
 * problem.
 */
#include "ui/convert/ConvertFile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Prompts.h"
#include "data/DataError.h"
#include "data/Values.h"
#include "data/import/ConvertDataFile.h"

namespace ornis {

namespace {

// TypeChosen treats this index as the text type: it alone enables the size box.
constexpr int kTextIndex = 0;  // "文字列" in the type combo
// Size filled in when the text type is chosen; any other type gets 0.
constexpr int kDefaultTextSize = 50;

// Looks only at the word before any "(", ignoring case and spaces: "varchar (30)" is VARCHAR,
// "VARCHAR2" and "INTEGER" are not.
bool IsVarchar(const QString& typeWord) {
  return typeWord.section(QLatin1Char('('), 0, 0).trimmed().compare(QLatin1String("VARCHAR"), Qt::CaseInsensitive) == 0;
}

}  // namespace

TfmConvertFile::TfmConvertFile(const TableSource& source, DataFileKind kind, const QString& defaultTable,
                               QWidget* parent)
    : QDialog(parent), source_(source), kind_(kind) {
  setWindowTitle(tr("转换 表格"));
  auto* top = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  auto* tableRow = new QHBoxLayout;
  tableRow->addWidget(new QLabel(tr("表格:"), this));
  cbTable_ = new QComboBox(this);
  tableRow->addWidget(cbTable_, 1);
  left->addLayout(tableRow);
  preview_ = new QTableWidget(this);
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->setSelectionMode(QAbstractItemView::SingleSelection);
  preview_->verticalHeader()->setDefaultSectionSize(preview_->fontMetrics().height() + 6);
  left->addWidget(preview_, 1);
  top->addLayout(left, 3);

  auto* right = new QVBoxLayout;
  auto* tableBox = new QGroupBox(tr("表格定义"), this);
  auto* tableBoxLayout = new QVBoxLayout(tableBox);
  lbFields_ = new QListWidget(tableBox);
  tableBoxLayout->addWidget(lbFields_);
  lbNotes_ = new QLabel(tableBox);
  lbNotes_->setWordWrap(true);
  lbNotes_->setVisible(false);
  tableBoxLayout->addWidget(lbNotes_);
  right->addWidget(tableBox, 1);

  auto* fieldBox = new QGroupBox(tr("字段定义"), this);
  auto* grid = new QGridLayout(fieldBox);
  grid->addWidget(new QLabel(tr("字段名:"), fieldBox), 0, 0);
  edName_ = new QLineEdit(fieldBox);
  edName_->setMaxLength(64);
  grid->addWidget(edName_, 0, 1);
  grid->addWidget(new QLabel(tr("字段类型:"), fieldBox), 1, 0);
  cbType_ = new QComboBox(fieldBox);
  // Items follow OfferedTypeNames order, so a combo index is an index into that list, as
  // EntrySelected and ApplyEditors rely on.
  for (const QString& name : OfferedTypeNames()) cbType_->addItem(tr(name.toUtf8().constData()));
  grid->addWidget(cbType_, 1, 1);
  grid->addWidget(new QLabel(tr("字段大小:"), fieldBox), 2, 0);
  edSize_ = new QSpinBox(fieldBox);
  edSize_->setRange(0, 255);
  grid->addWidget(edSize_, 2, 1);
  right->addWidget(fieldBox);

  auto* buttons = new QHBoxLayout;
  btnConvert_ = new QPushButton(tr("转换"), this);
  btnCancel_ = new QPushButton(tr("取消"), this);
  // Return in an editor applies it; it never starts the conversion.
  btnConvert_->setAutoDefault(false);
  btnCancel_->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(btnConvert_);
  buttons->addWidget(btnCancel_);
  right->addLayout(buttons);
  top->addLayout(right, 1);

  // Tables: a workbook's sheets sorted by their shown names (without "$");
  // other sources in their own order.
  QStringList tables = source_.TableNames();
  QList<QPair<QString, QString>> entries;  // shown, table text
  // The combo shows the name from ConvertGroupName but keeps the source's own table text as item
  // data, which TableText returns.
  for (const QString& t : tables) entries << qMakePair(ConvertGroupName(t, kind_), t);
  // stable_sort keeps the source order among equal shown names.
  if (kind_ == DataFileKind::Excel)
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
  for (const auto& [shown, text] : entries) cbTable_->addItem(shown, text);
  int first = 0;
  // The last case-insensitive match wins; with none, the first table is chosen. A defaultTable of
  // "sheet1$" picks an entry whose text is "Sheet1$".
  for (int i = 0; i < cbTable_->count(); ++i)
    if (cbTable_->itemData(i).toString().compare(defaultTable, Qt::CaseInsensitive) == 0) first = i;
  cbTable_->setCurrentIndex(first);
  // With one table or none there is nothing to pick.
  cbTable_->setEnabled(cbTable_->count() > 1);

  // Connected only after the combo is filled, so filling it does not load; the constructor's own
  // LoadTable call does that once.
  connect(cbTable_, &QComboBox::currentIndexChanged, this, [this] { LoadTable(); });
  connect(lbFields_, &QListWidget::currentRowChanged, this, &TfmConvertFile::EntrySelected);
  connect(lbFields_, &QListWidget::itemChanged, this, &TfmConvertFile::EntryChecked);
  connect(cbType_, &QComboBox::activated, this, &TfmConvertFile::TypeChosen);
  connect(edName_, &QLineEdit::editingFinished, this, &TfmConvertFile::ApplyEditors);
  connect(edSize_, &QSpinBox::editingFinished, this, &TfmConvertFile::ApplyEditors);
  connect(btnConvert_, &QPushButton::clicked, this, &TfmConvertFile::accept);
  connect(btnCancel_, &QPushButton::clicked, this, &TfmConvertFile::reject);

  resize(820, 480);
  LoadTable();
}

// Empty when the source lists no tables, which LoadTable takes as nothing to load.
QString TfmConvertFile::TableText() const { return cbTable_->currentData().toString(); }

void TfmConvertFile::ClearEditors() {
  // An editing_ of -1 detaches the editors, so ApplyEditors and TypeChosen do nothing until a row
  // is selected.
  editing_ = -1;
  edName_->clear();
  cbType_->setCurrentIndex(-1);
  edSize_->setValue(0);
  for (QWidget* w : std::initializer_list<QWidget*>{edName_, cbType_, edSize_}) w->setEnabled(false);
}

void TfmConvertFile::LoadTable() {
  // Clearing and refilling the list emits currentRowChanged and itemChanged; loading_ makes their
  // handlers return.
  loading_ = true;
  ClearEditors();
  lbFields_->clear();
  preview_->clear();
  preview_->setRowCount(0);
  preview_->setColumnCount(0);
  // Cleared before reading, so a table that fails to read leaves an empty list with the error
  // shown as a note.
  fields_.Clear();
  QStringList notes;
  QList<ColumnInfo> columns;
  const QString table = TableText();
  if (!table.isEmpty()) {
    try {
      columns = source_.Columns(table);
      fields_ = ConvertFieldsFor(columns, &notes);
      QList<QVariantList> rows;
      source_.ReadRows(table, [&](const QVariantList& row) {
        rows << row;
        // The reader is told to go on only while fewer than kPreviewRows rows are held.
        return rows.size() < kPreviewRows;
      });
      preview_->setColumnCount(columns.size());
      preview_->setRowCount(rows.size());
      for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns.size(); ++c)
          preview_->setItem(r, c, new QTableWidgetItem(DisplayText(columns[c], rows[r].value(c))));
    } catch (const DataError& e) {
      // Only DataError is caught; its message joins the notes shown under the list.
      notes << e.Message();
    }
  }
  const int charWidth = preview_->fontMetrics().averageCharWidth();
  for (int i = 0; i < fields_.Count(); ++i) {
    const TdzFieldInfo& f = fields_.Get(i);
    auto* item = new QListWidgetItem(f.TargetName, lbFields_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(f.Included ? Qt::Checked : Qt::Unchecked);
    preview_->setHorizontalHeaderItem(i, new QTableWidgetItem(f.TargetName));
    // Wide columns are narrowed, addresses less so.
    const int size = columns.value(i).size;
    // Sizes above 20 get 40 characters for names ending in "地址" and 15 otherwise. Smaller sizes
    // fit the size or the name plus 2: size 8 named "ID" gives max(8, 4) = 8, and size 2 named
    // "No" gives 4, clamped up to 6. The width is chars times the average character width plus 12.
    int chars = size > 20 ? (f.Name.endsWith(QStringLiteral("地址")) ? 40 : 15) : std::max<int>(size, f.Name.size() + 2);
    chars = std::clamp(chars, 6, 40);
    preview_->setColumnWidth(i, chars * charWidth + 12);
    // Unchecked fields start hidden in the preview, and EntryChecked keeps it that way.
    preview_->setColumnHidden(i, !f.Included);
  }
  lbNotes_->setText(notes.join(QLatin1Char('\n')));
  lbNotes_->setVisible(!notes.isEmpty());
  loading_ = false;
}

void TfmConvertFile::EntrySelected(int row) {
  if (loading_) return;
  // editing_ still names the previous row here, so its pending edits are saved before the editors
  // switch.
  ApplyEditors();
  if (row < 0 || row >= fields_.Count()) {
    ClearEditors();
    return;
  }
  editing_ = row;
  const TdzFieldInfo& f = fields_.Get(row);
  edName_->setText(f.TargetName);
  // An unknown type word gives -1 and leaves the combo blank.
  const int index = TypeWordToIndex(f.DataType.section(QLatin1Char('('), 0, 0).trimmed());
  cbType_->setCurrentIndex(index >= 0 && index < cbType_->count() ? index : -1);
  // Size is shown and editable only for VARCHAR; other types show 0.
  edSize_->setValue(IsVarchar(f.DataType) ? f.Size : 0);
  edName_->setEnabled(true);
  cbType_->setEnabled(true);
  edSize_->setEnabled(IsVarchar(f.DataType));
}

void TfmConvertFile::EntryChecked(QListWidgetItem* item) {
  // itemChanged also fires when ApplyEditors renames an item; the check state is simply read
  // again.
  if (loading_ || !item) return;
  const int row = lbFields_->row(item);
  if (row < 0 || row >= fields_.Count()) return;
  const bool included = item->checkState() == Qt::Checked;
  fields_.Get(row).Included = included;
  preview_->setColumnHidden(row, !included);
}

void TfmConvertFile::TypeChosen(int index) {
  // activated comes only from the user; with no row selected there is nothing to change.
  if (editing_ < 0) return;
  const bool text = index == kTextIndex;
  edSize_->setValue(text ? kDefaultTextSize : 0);
  edSize_->setEnabled(text);
  ApplyEditors();
}

void TfmConvertFile::ApplyEditors() {
  // applying_ makes a call that arrives while another still runs return at once.
  if (applying_ || loading_ || editing_ < 0 || editing_ >= fields_.Count()) return;
  applying_ = true;
  TdzFieldInfo& f = fields_.Get(editing_);
  // Type and size are always taken.
  if (cbType_->currentIndex() >= 0) {
    const QString word = TypeNameToTypeWord(OfferedTypeNames().value(cbType_->currentIndex()));
    // The type is replaced only when its base word differs, so "VARCHAR(30)" stays as it is when
    // VARCHAR is chosen again.
    if (!word.isEmpty() && word != f.DataType.section(QLatin1Char('('), 0, 0).trimmed()) f.DataType = word;
  }
  // Non-VARCHAR fields keep size 0 whatever the spin box holds.
  f.Size = IsVarchar(f.DataType) ? edSize_->value() : 0;
  // The name only when no other entry has it and it may be used at all.
  const QString name = edName_->text();
  // Compared with case, so a case-only rename is still checked, though only against the other
  // entries.
  if (name != f.TargetName) {
    QString refusal;
    // Checks run in order: a clash with another entry ignoring case, a reserved name, an invalid
    // name. The first refusal found is shown.
    for (int i = 0; i < fields_.Count() && refusal.isEmpty(); ++i)
      if (i != editing_ && fields_.Get(i).TargetName.compare(name, Qt::CaseInsensitive) == 0)
        refusal = tr("在'当前字段'列表中存在同名文件. 请更改名称");
    if (refusal.isEmpty() && IsReservedFieldName(name)) refusal = tr("此为系统保留的字段名. 请更改名称.");
    if (refusal.isEmpty() && !IsValidObjectName(name)) refusal = tr("字段名无效. 请更改名称.");
    if (!refusal.isEmpty()) {
      // A refused name is put back in the editor; the type and size taken above still stand.
      edName_->setText(f.TargetName);
      UserPrompts().ShowInfo(refusal);
    } else {
      f.TargetName = name;
      // The list entry and preview header at the same index follow the new name.
      if (QListWidgetItem* item = lbFields_->item(editing_)) item->setText(name);
      if (QTableWidgetItem* header = preview_->horizontalHeaderItem(editing_)) header->setText(name);
    }
  }
  applying_ = false;
}

void TfmConvertFile::accept() {
  // Takes in anything typed but not yet applied before checking.
  ApplyEditors();
  bool any = false;
  for (int i = 0; i < fields_.Count(); ++i) any = any || fields_.Get(i).Included;
  if (!any) {
    UserPrompts().ShowInfo(tr("尚未选择要转换的字段."));
    return;
  }
  QString problem;
  try {
    // Columns are read again from the source for the check; a DataError becomes the message, and
    // the dialog stays open.
    problem = CheckConvertFields(fields_, source_.Columns(TableText()));
  } catch (const DataError& e) {
    problem = e.Message();
  }
  if (!problem.isEmpty()) {
    UserPrompts().ShowInfo(problem);
    return;
  }
  QDialog::accept();
}

}  // namespace ornis
