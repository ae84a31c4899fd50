/*
 * Runs the data window: a group grid and a member grid over two cursors, with the member cursor
 * following the current group through its master source. Tool bar actions, keys, the context menu
 * and the navigator buttons lead to member and group editing, marking in the Checked column,
 * find-and-select, moving members between groups, and the print range. Most of these first commit
 * any open cell editor and post pending records. Data opens on first show. Closing runs
 * CloseQuery, which can ask about linking, choose a range and a sheet, and call the design hooks
 * in Links. Column widths and order are saved per file.
 */
#include "ui/datawindow/InputData.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/FieldInfo.h"
#include "data/MemberQueries.h"
#include "ui/datawindow/AddGroup.h"
#include "ui/datawindow/AddMember.h"
#include "ui/datawindow/AddMember2.h"
#include "ui/datawindow/ColumnLayout.h"
#include "ui/datawindow/DataGrids.h"
#include "ui/datawindow/DataRange.h"
#include "ui/datawindow/FindSelect.h"
#include "ui/datawindow/GroupMerge.h"
#include "ui/datawindow/SelectProgress.h"
#include "ui/postal/ZipCodeWindow.h"

namespace ornis {

namespace {

const QString kChecked = QStringLiteral("Checked");
const QString kGroupNo = QStringLiteral("Group_No");
const QString kMemberNo = QStringLiteral("Member_No");
const QString kGroupName = QStringLiteral("Group_Name");

// A case-insensitive suffix test, e.g. "Home Zip Code" ends with "ZIP CODE".
bool EndsWith(const QString& name, const char* tail) { return name.endsWith(QLatin1String(tail), Qt::CaseInsensitive); }

}  // namespace

TfmInputData::TfmInputData(DataConnection& connection, const QString& dataKind, QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      dataKind_(dataKind),
      tbGroup_(std::make_unique<DataCursor>(&connection)),
      tbMember_(std::make_unique<DataCursor>(&connection)) {
  setObjectName(QStringLiteral("fmInputData"));
  setWindowTitle(tr("数据管理"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  // Both hooks can be replaced. RunDialog falls back to exec() when ExecDialog is empty.
  ExecDialog = [](QDialog& d) { return d.exec(); };
  // Opens the shared postal window in address or postal-code mode with no preset text, and returns
  // its choice or nothing.
  LookupPostalCode = [this](bool byAddress) -> std::optional<TZipChoice> {
    TfmZipCode* zip = ZipWindow();
    if (byAddress)
      zip->PrepareByAddress(QString());
    else
      zip->PrepareByPostalCode(QString());
    return zip->Run();
  };
  tbGroup_->SetTableName(kGroupTable);
  tbGroup_->SetIndexFieldNames(kGroupNo);
  tbMember_->SetTableName(kMemberTable);
  // The members are a detail of the current group, joined on Group_No, so moving to another group
  // changes the members shown.
  tbMember_->SetMasterSource(tbGroup_.get(), kGroupNo, kGroupNo);
  BuildLayout();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize s = screen->availableGeometry().size();
    // Sized to seven eighths of the primary screen's available area, e.g. 1920×1040 gives
    // 1680×910.
    resize(s.width() * 7 / 8, s.height() * 7 / 8);
  }
}

TfmInputData::~TfmInputData() {
  // layoutBusy_ keeps header signals raised while the models are detached from saving a layout.
  layoutBusy_ = true;
  // The views let go of the models before the cursors go.
  dgMember_->setModel(nullptr);
  dgGroup_->setModel(nullptr);
}

// ---------------------------------------------------------------- layout

void TfmInputData::BuildLayout() {
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName(QStringLiteral("ToolBar"));
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Each action is named so Action() can find it, and is added to the tool bar in order.
  auto add = [this](const char* name, const QString& text, const std::function<void()>& run) {
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    a->setToolTip(text);
    a->setStatusTip(text);
    connect(a, &QAction::triggered, this, run);
    toolBar_->addAction(a);
    return a;
  };
  add("AddMemberCmd", tr("成员添加"), [this] { AddMember(false); });
  add("AddGroupCmd", tr("组添加"), [this] { AddGroup(); });
  toolBar_->addSeparator();
  add("SelectAllMemberCmd", tr("全部成员选择"), [this] { SelectAllMembers(); });
  add("SelectAllGroupCmd", tr("全部组选择"), [this] { SelectAllGroups(); });
  toolBar_->addSeparator();
  add("GroupMergeCmd", tr("管理组"), [this] { GroupMerge(); })->setIconText(tr("组管理"));
  add("FindMemberCmd", tr("条件搜索和选择"), [this] { FindMember(); });
  toolBar_->addSeparator();
  add("DataRangeCmd", tr("打印范围"), [this] { ChooseDataRange(); });
  add("DataPrintCmd", tr("数据打印"), [this] { DataPrint(); });
  toolBar_->addSeparator();
  add("CloseCmd", tr("关闭"), [this] { CloseToDesign(); });

  // The groups.
  groupModel_ = new TGroupModel(tbGroup_.get(), this);
  dgGroup_ = new TDataGrid(this);
  dgGroup_->setObjectName(QStringLiteral("dgGroup"));
  dgGroup_->setModel(groupModel_);
  dgGroup_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgGroup_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dgGroup_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
  // Group names are capped at kGroupNameLength characters, and a blank name is refused so the old
  // one stays.
  dgGroup_->CellDelegate()->maxLength = kGroupNameLength;
  dgGroup_->CellDelegate()->refuseBlank = true;
  dgGroup_->horizontalHeader()->setStretchLastSection(true);
  dgGroup_->verticalHeader()->hide();
  dgGroup_->setMinimumWidth(100);  // the splitter keeps the group list this wide
  dgGroup_->installEventFilter(this);

  // The members.
  memberModel_ = new CursorTableModel(tbMember_.get(), this);
  dgMember_ = new TDataGrid(this);
  dgMember_->setObjectName(QStringLiteral("dgMember"));
  dgMember_->setModel(memberModel_);
  dgMember_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  dgMember_->setSelectionBehavior(QAbstractItemView::SelectItems);
  dgMember_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::SelectedClicked);
  dgMember_->horizontalHeader()->setSectionsMovable(true);
  dgMember_->horizontalHeader()->setSortIndicatorShown(true);
  dgMember_->horizontalHeader()->setSectionsClickable(true);
  // A fixed row height of the font height plus 6 pixels.
  dgMember_->verticalHeader()->setDefaultSectionSize(dgMember_->fontMetrics().height() + 6);
  dgMember_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  dgMember_->setContextMenuPolicy(Qt::CustomContextMenu);
  dgMember_->installEventFilter(this);
  dgMember_->viewport()->installEventFilter(this);
  connect(dgMember_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfmInputData::SortByColumn);
  connect(dgMember_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    // Memo and yes/no cells are ignored, a column ending in "ZIP CODE" opens the postal lookup,
    // and any other cell opens the record form on the current member.
    if (!index.isValid() || tbMember_->IsEmpty()) return;
    const int field = memberModel_->FieldOfColumn(index.column());
    if (field < 0) return;
    const ColumnInfo& c = tbMember_->Column(field);
    if (c.type == StoredType::Memo || c.type == StoredType::Boolean) return;
    if (EndsWith(c.name, "ZIP CODE")) {
      GridPostalLookup(index.column());
      return;
    }
    AddMember(true);
  });
  connect(dgMember_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    QMenu menu(this);
    menu.addAction(tr("选择"), this, [this] { CheckSelectedRows(true); });
    menu.addAction(tr("解除选择"), this, [this] { CheckSelectedRows(false); });
    menu.addSeparator();
    menu.addAction(tr("删除"), this, [this] { DeleteSelectedMembers(); });
    menu.exec(dgMember_->viewport()->mapToGlobal(pos));
  });
  // The user's widths and order are kept for the file.
  connect(dgMember_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
    // Saves only after opening and outside programmatic layout changes (layoutBusy_), so applying
    // the stored layout does not rewrite it straight away.
    if (opened_ && !layoutBusy_) SaveColumnLayout();
  });
  connect(dgMember_->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
    if (opened_ && !layoutBusy_) SaveColumnLayout();
  });

  // The grids follow the cursors and the cursors the grids.
  connect(dgGroup_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // RecNo is 1-based and rows are 0-based. syncing_ stops the echo when SyncGroupView
            // sets the row. A failed move shows the error and puts the selection back on the
            // cursor's record.
            if (syncing_ || !current.isValid() || current.row() == tbGroup_->RecNo() - 1) return;
            try {
              tbGroup_->SetRecNo(current.row() + 1);
            } catch (const DataError& e) {
              ShowDataError(e);
              SyncGroupView();
            }
          });
  connect(dgMember_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (syncing_ || !current.isValid() || current.row() == tbMember_->RecNo() - 1) return;
            try {
              tbMember_->SetRecNo(current.row() + 1);
            } catch (const DataError& e) {
              ShowDataError(e);
              SyncMemberView();
            }
          });
  connect(tbGroup_.get(), &DataCursor::CurrentChanged, this, &TfmInputData::SyncGroupView);
  connect(tbGroup_.get(), &DataCursor::DataSetChanged, this, &TfmInputData::SyncGroupView);
  // A group row without a number yet (being added) shows no members.
  connect(tbGroup_.get(), &DataCursor::StateChanged, this, [this] {
    // A group state change refilters the members with the current search filter.
    if (tbMember_->Active()) RefreshMembers(false);
  });
  connect(tbMember_.get(), &DataCursor::CurrentChanged, this, &TfmInputData::SyncMemberView);
  connect(tbMember_.get(), &DataCursor::DataSetChanged, this, &TfmInputData::SyncMemberView);
  connect(tbMember_.get(), &DataCursor::RowInserted, this, &TfmInputData::SyncMemberView);
  connect(tbMember_.get(), &DataCursor::RowRemoved, this, &TfmInputData::SyncMemberView);
  connect(tbMember_.get(), &DataCursor::FieldsChanged, this, [this] {
    // New fields rebuild widths and hidden columns. This is skipped while PrepareMemberGrid itself
    // changes field visibility (syncing_).
    if (opened_ && !syncing_) PrepareMemberGrid();
  });

  // Under the member grid: the search box, the fixed columns, the navigators.
  auto* lbSearch = new QLabel(tr("查找:"), this);
  edSearch_ = new QLineEdit(this);
  edSearch_->setObjectName(QStringLiteral("edSearch"));
  edSearch_->setClearButtonEnabled(true);
  lbSearch->setBuddy(edSearch_);
  connect(edSearch_, &QLineEdit::textChanged, this, &TfmInputData::SetSearchText);
  auto* lbFixed = new QLabel(tr("字段固定:"), this);
  seFixed_ = new QSpinBox(this);
  seFixed_->setObjectName(QStringLiteral("seFixed"));
  // From 1 to 10 fixed columns, starting at 1.
  seFixed_->setRange(1, 10);
  seFixed_->setValue(1);
  lbFixed->setBuddy(seFixed_);
  connect(seFixed_, &QSpinBox::valueChanged, this, [this](int n) { dgMember_->SetFixedColumns(n); });

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lbSearch);
  bottom->addWidget(edSearch_, 1);
  bottom->addSpacing(12);
  bottom->addWidget(lbFixed);
  bottom->addWidget(seFixed_);
  bottom->addSpacing(12);
  auto nav = [this, bottom](const char* name, QStyle::StandardPixmap icon, const QString& tip,
                            const std::function<void()>& run) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, run);
    navigator_ << b;
    bottom->addWidget(b);
  };
  // Navigator buttons act on the cursor of the grid that last had focus.
  auto cursorOf = [this] { return lastGrid_ == dgGroup_ ? tbGroup_.get() : tbMember_.get(); };
  // Builds a handler that calls a DataCursor step on that cursor when it is active and shows any
  // data error.
  auto move = [this, cursorOf](void (DataCursor::*step)()) {
    return [this, cursorOf, step] {
      try {
        if (cursorOf()->Active()) (cursorOf()->*step)();
      } catch (const DataError& e) {
        ShowDataError(e);
      }
    };
  };
  nav("nvFirst", QStyle::SP_MediaSkipBackward, tr("首记录"), move(&DataCursor::First));
  nav("nvPrior", QStyle::SP_MediaSeekBackward, tr("上一记录"), move(&DataCursor::Prior));
  nav("nvNext", QStyle::SP_MediaSeekForward, tr("下一记录"), move(&DataCursor::Next));
  nav("nvLast", QStyle::SP_MediaSkipForward, tr("末记录"), move(&DataCursor::Last));
  bottom->addSpacing(8);
  nav("nvInsert", QStyle::SP_FileDialogNewFolder, tr("插入"), [this] { InsertRecord(); });
  nav("nvDelete", QStyle::SP_TrashIcon, tr("删除"), [this] { DeleteRecord(); });
  lastGrid_ = dgMember_;

  lbStatus_ = new QLabel(this);
  lbStatus_->setObjectName(QStringLiteral("lbStatus"));

  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(dgMember_, 1);
  rightLayout->addLayout(bottom);
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->addWidget(dgGroup_);
  splitter_->addWidget(right);
  splitter_->setChildrenCollapsible(false);
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({180, 800});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(toolBar_);
  layout->addWidget(splitter_, 1);
  layout->addWidget(lbStatus_);
  UpdateStatus();
}

namespace {
// One runner serves every window, kept in a function-local static. An empty runner makes Execute
// fall back to exec().
TfmInputData::TRunner& Runner() {
  static TfmInputData::TRunner runner;
  return runner;
}
}  // namespace

void TfmInputData::SetRunner(TRunner runner) { Runner() = std::move(runner); }

void TfmInputData::Execute() {
  if (Runner())
    Runner()(*this);
  else
    exec();
}

QAction* TfmInputData::Action(const QString& name) const {
  for (QAction* a : toolBar_->actions())
    if (a->objectName() == name) return a;
  return nullptr;
}

QToolButton* TfmInputData::NavigatorButton(const QString& name) const {
  for (QToolButton* b : navigator_)
    if (b->objectName() == name) return b;
  return nullptr;
}

CursorTableModel* TfmInputData::MemberModel() const { return memberModel_; }

void TfmInputData::SetSortOrder(const QString& indexFieldNames) {
  sortOrder_ = indexFieldNames.trimmed();
  // An empty order sorts by Group_No. Before the cursor opens the order is only stored, and
  // OpenData applies it.
  if (tbMember_->Active()) tbMember_->SetIndexFieldNames(sortOrder_.isEmpty() ? kGroupNo : sortOrder_);
}

// An open cursor reports the index fields it uses; otherwise the stored order is returned.
QString TfmInputData::SortOrder() const { return tbMember_->Active() ? tbMember_->IndexFieldNames() : sortOrder_; }

DataWindowOutcome TfmInputData::Outcome() const {
  DataWindowOutcome o;
  o.linkToDesign = LinkToDesign;
  o.printRange = PrintRange;
  o.sortOrder = SortOrder();
  o.groupNo = static_cast<int>(CurrentGroupNo);
  return o;
}

qint64 TfmInputData::CurrentGroupNumber() const {
  // Gives -1 when the cursor is closed, or when it holds no group and no group row is being
  // inserted. A null or invalid number, as on a row not yet saved, also gives -1.
  if (!tbGroup_->Active() || (tbGroup_->IsEmpty() && tbGroup_->GetState() != DataCursor::State::Insert)) return -1;
  const QVariant v = tbGroup_->FieldByName(kGroupNo).Value();
  return v.isNull() || !v.isValid() ? -1 : v.toLongLong();
}

int TfmInputData::RunDialog(QDialog& dialog) { return ExecDialog ? ExecDialog(dialog) : dialog.exec(); }

void TfmInputData::ShowDataError(const std::exception& e) {
  // A DataError shows its own message; any other exception shows what() read as local 8-bit text.
  if (const auto* d = dynamic_cast<const DataError*>(&e))
    UserPrompts().ShowError(d->Message());
  else
    UserPrompts().ShowError(QString::fromLocal8Bit(e.what()));
}

// ---------------------------------------------------------------- opening

void TfmInputData::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Opening waits for the first show, and later shows do nothing.
  if (!opened_) OpenData();
}

void TfmInputData::OpenData() {
  if (opened_) return;
  // Set before trying, so a failed open is not retried on the next show. The error is shown and
  // the grid is left unprepared.
  opened_ = true;
  try {
    tbGroup_->Open();
    if (auto f = tbGroup_->FindField(kGroupNo)) f->SetVisible(false);
    if (auto f = tbGroup_->FindField(kGroupName)) {
      f->SetDisplayLabel(tr("目录"));
      f->SetDisplayWidth(30);
    }
    // Goes back to the group given in CurrentGroupNo, unless it is -1.
    if (CurrentGroupNo != -1) tbGroup_->Locate(kGroupNo, CurrentGroupNo);
    tbMember_->SetIndexFieldNames(sortOrder_.isEmpty() ? kGroupNo : sortOrder_);
    tbMember_->Open();
    searchColumns_ = MemberDataColumns(connection_);
  } catch (const DataError& e) {
    ShowDataError(e);
    return;
  }
  PrepareMemberGrid();
  RefreshCounts();
  if (tbGroup_->IsEmpty()) {
    // A file without any group gets its first one now.
    TfmAddGroup dialog(this);
    dialog.SetFirstGroup(true);
    // The dialog's result is ignored; only a non-empty name adds a group, and without one the file
    // stays without a group.
    RunDialog(dialog);
    const QString name = dialog.GroupName().trimmed();
    if (!name.isEmpty()) {
      try {
        const qint64 no = AppendGroup(connection_, name);
        tbGroup_->Refresh();
        // Refresh re-reads the groups so the new one can be found by its number.
        tbGroup_->Locate(kGroupNo, no);
      } catch (const DataError& e) {
        ShowDataError(e);
      }
    }
  }
  SyncGroupView();
  SyncMemberView();
  dgMember_->setFocus();
  lastGrid_ = dgMember_;
  // A range chosen earlier does not count for this session, so closing asks for one unless
  // ChooseDataRange runs first.
  RangeChosen = false;
}

void TfmInputData::PrepareMemberGrid() {
  // Keeps the caller's layoutBusy_ so a nested call restores it instead of clearing it.
  const bool busy = layoutBusy_;
  layoutBusy_ = true;
  // syncing_ keeps the FieldsChanged handler quiet while visibility and labels are set.
  syncing_ = true;
  for (const char* hidden : {"Group_No", "Member_No"})
    if (auto f = tbMember_->FindField(QLatin1String(hidden))) f->SetVisible(false);
  if (auto f = tbMember_->FindField(kChecked)) f->SetDisplayLabel(tr("选择"));
  syncing_ = false;
  const int ch = std::max(1, dgMember_->fontMetrics().averageCharWidth());
  QHeaderView* h = dgMember_->horizontalHeader();
  for (int c = 0; c < memberModel_->columnCount(); ++c) {
    const int field = memberModel_->FieldOfColumn(c);
    const ColumnInfo& col = tbMember_->Column(field);
    // Width in characters: the display width clamped to 4..20. Field 3 named Name gets 15. A
    // column of more than 20 stored characters gets 50 if it ends in ADDRESS, else 15. A yes/no
    // column gets its name's length, at least 4. Pixels are characters × average character width +
    // 12, e.g. 10 × 7 + 12 = 82.
    int chars = std::clamp(tbMember_->Field(field).DisplayWidth(), 4, 20);
    if (field == 3 && col.name == QLatin1String("Name")) chars = 15;
    if (col.size > 20) chars = EndsWith(col.name, "ADDRESS") ? 50 : 15;
    if (col.type == StoredType::Boolean) chars = std::max(4, static_cast<int>(col.name.size()));
    h->resizeSection(c, chars * ch + 12);
  }
  // Stored widths and order override the computed ones.
  ApplyColumnLayout();
  dgMember_->SetFixedColumns(seFixed_->value());
  // The sort marker on the title of the first sort column.
  const QString order = tbMember_->IndexFieldNames();
  // The first term of a ';'-separated order with its brackets removed, e.g. "[Name];[Tel]" gives
  // Name. Group order puts the marker on the Checked column.
  QString first = order.section(QLatin1Char(';'), 0, 0).trimmed();
  if (first.startsWith(QLatin1Char('[')) && first.endsWith(QLatin1Char(']'))) first = first.mid(1, first.size() - 2);
  const int sortColumn = first.compare(kGroupNo, Qt::CaseInsensitive) == 0 ? memberModel_->ColumnOfField(kChecked)
                                                                           : memberModel_->ColumnOfField(first);
  h->setSortIndicator(sortColumn, Qt::AscendingOrder);
  // Runs again after the sort marker is set, because SyncFrozen copies the marker into the
  // overlay.
  dgMember_->SetFixedColumns(seFixed_->value());
  layoutBusy_ = busy;
}

void TfmInputData::ApplyColumnLayout() {
  const TColumnLayout layout = ReadColumnLayout(connection_.FilePath());
  if (layout.IsEmpty()) return;
  QHeaderView* h = dgMember_->horizontalHeader();
  for (int c = 0; c < memberModel_->columnCount(); ++c) {
    const QString name = tbMember_->Column(memberModel_->FieldOfColumn(c)).name;
    // Only existing columns that have a stored width are resized.
    if (layout.widths.contains(name)) h->resizeSection(c, layout.widths.value(name));
  }
  int visual = 0;
  // Stored names move to the front in their stored order, and columns not listed keep their
  // relative order after them. Example: {Tel, Name} puts Tel at visual 0 and Name at 1. Unknown
  // names are skipped.
  for (const QString& name : layout.order) {
    const int c = memberModel_->ColumnOfField(name);
    if (c < 0) continue;
    h->moveSection(h->visualIndex(c), visual++);
  }
}

void TfmInputData::SaveColumnLayout() {
  if (!tbMember_->Active()) return;
  TColumnLayout layout;
  const QHeaderView* h = dgMember_->horizontalHeader();
  // Walks the visual order so the saved order matches what is shown. Columns without a field are
  // left out.
  for (int v = 0; v < h->count(); ++v) {
    const int c = h->logicalIndex(v);
    const int field = memberModel_->FieldOfColumn(c);
    if (field < 0) continue;
    const QString name = tbMember_->Column(field).name;
    layout.order << name;
    layout.widths.insert(name, h->sectionSize(c));
  }
  WriteColumnLayout(connection_.FilePath(), layout);
}

// ---------------------------------------------------------------- following

void TfmInputData::SyncGroupView() {
  if (syncing_) return;
  syncing_ = true;
  const int row = tbGroup_->RecNo() - 1;
  // With no record RecNo is 0 and the row is -1, so the selection is left alone.
  if (row >= 0 && row < groupModel_->rowCount())
    dgGroup_->selectionModel()->setCurrentIndex(groupModel_->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  syncing_ = false;
}

void TfmInputData::SyncMemberView() {
  // The status line changes even while syncing.
  UpdateStatus();
  if (syncing_) return;
  syncing_ = true;
  const int row = tbMember_->RecNo() - 1;
  if (row >= 0 && row < memberModel_->rowCount()) {
    const QModelIndex cur = dgMember_->currentIndex();
    // Keeps the current column when there is one. Otherwise it uses the column after Checked, or 0
    // when Checked is missing (-1 + 1).
    const int column = cur.isValid() ? cur.column() : std::max(0, memberModel_->ColumnOfField(kChecked) + 1);
    const QModelIndex to = memberModel_->index(row, std::min(column, memberModel_->columnCount() - 1));
    // Only a row change sets the cell and scrolls, so the current cell stays put within a row.
    if (cur.row() != row) {
      dgMember_->selectionModel()->setCurrentIndex(to, QItemSelectionModel::ClearAndSelect);
      dgMember_->scrollTo(to);
    }
  }
  syncing_ = false;
}

void TfmInputData::UpdateStatus() {
  lbStatus_->setText(tr("当前字段: %1 / %2").arg(tbMember_->RecNo()).arg(tbMember_->RecordCount()));
}

void TfmInputData::RefreshCounts() {
  try {
    groupModel_->SetCounts(MemberCountsByGroup(connection_));
  } catch (const DataError&) {
    // A failed count query shows 0 for every group instead of an error.
    groupModel_->SetCounts({});
  }
}

void TfmInputData::RefreshMembers(bool keepPosition) {
  try {
    // keepPosition re-reads in place; otherwise the search filter is applied again.
    if (keepPosition) {
      tbMember_->Refresh();
    } else {
      tbMember_->SetFilter(SearchFilter());
    }
  } catch (const DataError& e) {
    ShowDataError(e);
  }
  RefreshCounts();
}

Filter TfmInputData::SearchFilter() const { return MemberSearchFilter(searchColumns_, searchText_); }

void TfmInputData::SetSearchText(const QString& text) {
  // Called with a new text from elsewhere, it sets the line edit, whose textChanged calls back
  // with matching text. Only that second pass applies the filter.
  if (edSearch_->text() != text) {
    edSearch_->setText(text);  // comes back here
    return;
  }
  searchText_ = text;
  if (!tbMember_->Active()) return;
  try {
    tbMember_->SetFilter(SearchFilter());
  } catch (const DataError& e) {
    ShowDataError(e);
  }
}

void TfmInputData::SortByColumn(int column) {
  const int field = memberModel_->FieldOfColumn(column);
  if (field < 0 || !tbMember_->Active()) return;
  const QString name = tbMember_->Column(field).name;
  // The selection column sorts by the group again.
  const QString order = name == kChecked ? kGroupNo : QStringLiteral("[") + name + QStringLiteral("]");
  try {
    // A refused edit returns before the order, the marker or the fixed columns change.
    if (!dgMember_->CommitEditing()) return;
    tbMember_->SetIndexFieldNames(order);
  } catch (const DataError& e) {
    ShowDataError(e);
  }
  // The marker goes on Checked for group order, else on the clicked column. Fixed columns are
  // synced again so the overlay copies it.
  dgMember_->horizontalHeader()->setSortIndicator(name == kChecked ? memberModel_->ColumnOfField(kChecked) : column,
                                                  Qt::AscendingOrder);
  dgMember_->SetFixedColumns(seFixed_->value());
}

bool TfmInputData::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == dgGroup_ || watched == dgMember_) {
      QTableView* now = static_cast<QTableView*>(watched);
      // Moving focus to the other grid commits the editor of the grid left and posts pending
      // records. A refusal is shown but does not stop the focus change.
      if (lastGrid_ != now) {
        // Leaving a grid saves what it holds.
        TDataGrid* left = lastGrid_ == dgGroup_ ? dgGroup_ : dgMember_;
        left->CommitEditing();
        PostPending();
      }
      lastGrid_ = now;
    }
  }
  if (event->type() == QEvent::KeyPress && watched == dgMember_) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Only when no cell editor is open: Space toggles the mark, Insert adds, Delete deletes, and
    // Enter moves right.
    if (!dgMember_->Editing()) {
      if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
        ToggleCurrentChecked();
        return true;
      }
      if (key->key() == Qt::Key_Insert) {
        AddMember(false);
        return true;
      }
      if (key->key() == Qt::Key_Delete) {
        DeleteSelectedMembers();
        return true;
      }
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter moves to the next cell.
        const QModelIndex cur = dgMember_->currentIndex();
        if (cur.isValid()) {
          const QHeaderView* h = dgMember_->horizontalHeader();
          int visual = h->visualIndex(cur.column()) + 1;
          while (visual < h->count() && h->isSectionHidden(h->logicalIndex(visual))) ++visual;
          if (visual < h->count()) dgMember_->setCurrentIndex(memberModel_->index(cur.row(), h->logicalIndex(visual)));
        }
        return true;
      }
    }
  }
  // In the group grid, without an open editor, Insert adds a group and Delete deletes the current
  // one.
  if (event->type() == QEvent::KeyPress && watched == dgGroup_ && !dgGroup_->Editing()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Insert) {
      AddGroup();
      return true;
    }
    if (key->key() == Qt::Key_Delete) {
      DeleteCurrentGroup();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- members

void TfmInputData::AddMember(bool currentRecord) {
  if (!tbMember_->Active()) return;
  if (currentRecord && tbMember_->IsEmpty()) return;
  // Adding needs a saved group; CurrentGroupNumber is -1 for an unsaved or missing one.
  if (!currentRecord && CurrentGroupNumber() < 0) {
    // A group that is not saved yet has no members to add to.
    UserPrompts().ShowWarning(tr("请先保存当前组."));
    return;
  }
  // Open edits are stored first, and a refusal or a failed post stops before the form opens.
  if (!dgMember_->CommitEditing() || !PostPending()) return;
  const bool isNew = !currentRecord;
  // Address data uses the address form with the postal lookup; other kinds use the general form.
  if (dataKind_ == kDataKindAddress) {
    TfmAddMember form(*tbMember_, isNew, nullptr, this);
    form.LookupPostalCode = LookupPostalCode;
    RunDialog(form);
  } else {
    TfmAddMember2 form(*tbMember_, isNew, this);
    RunDialog(form);
  }
  // Counts and view are refreshed after the form, whatever its result.
  RefreshCounts();
  SyncMemberView();
}

TfmZipCode* TfmInputData::ZipWindow() {
  // Created on first use with this window as parent, then kept for later lookups.
  if (!ZipCode) {
    ZipCode = new TfmZipCode(this);
    ZipCode->OpenPostalData(HomeFolder);
    ZipCode->FollowWindow(this);
  }
  return ZipCode;
}

void TfmInputData::GridPostalLookup(int column) {
  const int field = memberModel_->FieldOfColumn(column);
  if (field < 0 || !LookupPostalCode || !dgMember_->CommitEditing()) return;
  const std::optional<TZipChoice> choice = LookupPostalCode(true);
  // Nothing chosen or nothing found: what the record holds stays.
  if (!choice || tbMember_->IsEmpty()) return;
  // Only a browsing record is put into edit and posted. A record already being edited or inserted
  // takes the values and stays as it is.
  const bool wasBrowsing = tbMember_->GetState() == DataCursor::State::Browse;
  try {
    if (wasBrowsing) tbMember_->Edit();
    if (!choice->postalCode.isEmpty()) tbMember_->Field(field).SetValue(choice->postalCode);
    const QHeaderView* h = dgMember_->horizontalHeader();
    // The column right of the postal code in visual order. It is written only if it ends in
    // ADDRESS, the choice has an address, and the field does not already start with it.
    const int next = h->logicalIndex(h->visualIndex(column) + 1);
    const int nextField = memberModel_->FieldOfColumn(next);
    if (nextField >= 0 && EndsWith(tbMember_->Column(nextField).name, "ADDRESS") && !choice->address.isEmpty() &&
        !tbMember_->Field(nextField).AsString().startsWith(choice->address))
      tbMember_->Field(nextField).SetValue(choice->address);
    if (wasBrowsing) tbMember_->Post();
  } catch (const DataError& e) {
    // A browsing record is put back on failure.
    if (wasBrowsing) tbMember_->Cancel();
    ShowDataError(e);
  }
}

void TfmInputData::ToggleCurrentChecked() {
  if (!tbMember_->Active() || tbMember_->IsEmpty()) return;
  const int column = memberModel_->ColumnOfField(kChecked);
  if (column < 0) return;
  const QModelIndex index = memberModel_->index(tbMember_->RecNo() - 1, column);
  // Reads the check state through the model and writes the opposite. A refused write shows the
  // model's last error.
  const bool now = memberModel_->data(index, Qt::CheckStateRole).toInt() == Qt::Checked;
  if (!memberModel_->setData(index, now ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole))
    UserPrompts().ShowError(memberModel_->LastError());
}

QList<qint64> TfmInputData::SelectedMemberKeys() const {
  QList<qint64> keys;
  const auto no = tbMember_->FindField(kMemberNo);
  if (!no || tbMember_->IsEmpty()) return keys;
  QList<int> rows;
  // Each row is counted once among the selected cells. With no selection the current record's row
  // is used. Rows are sorted so keys follow grid order.
  for (const QModelIndex& i : dgMember_->selectionModel()->selectedIndexes())
    if (!rows.contains(i.row())) rows << i.row();
  if (rows.isEmpty() && tbMember_->RecNo() > 0) rows << tbMember_->RecNo() - 1;
  std::sort(rows.begin(), rows.end());
  for (int r : rows) keys << tbMember_->ValueAt(r, no->Index()).toLongLong();
  return keys;
}

void TfmInputData::CheckSelectedRows(bool value) {
  if (!tbMember_->Active() || !dgMember_->CommitEditing() || !PostPending()) return;
  const QList<qint64> keys = SelectedMemberKeys();
  if (keys.isEmpty()) return;
  try {
    // Every key is changed in one transaction, with one statement per key.
    connection_.Transaction([&] {
      for (qint64 k : keys) SetMembersChecked(connection_, {FilterTerm::Equal(kMemberNo, k)}, value);
    });
  } catch (const DataError& e) {
    ShowDataError(e);
  }
  RefreshMembers();
}

void TfmInputData::DeleteSelectedMembers() {
  if (!tbMember_->Active() || tbMember_->IsEmpty()) return;
  if (!dgMember_->CommitEditing() || !PostPending()) return;
  const QList<qint64> keys = SelectedMemberKeys();
  if (keys.isEmpty()) return;
  // Asks before deleting.
  if (!UserPrompts().AskYesNo(tr("确定要清除其所有成员吗?"))) return;
  try {
    connection_.Transaction([&] {
      for (qint64 k : keys) connection_.DeleteRows(kMemberTable, {FilterTerm::Equal(kMemberNo, k)});
    });
  } catch (const DataError& e) {
    ShowDataError(e);
  }
  // The deleted rows are gone, so the selection is cleared.
  dgMember_->clearSelection();
  RefreshMembers();
}

bool TfmInputData::PostPending() {
  // Members are posted before groups. The first failed post shows its error and returns false,
  // leaving the rest unposted.
  for (DataCursor* c : {tbMember_.get(), tbGroup_.get()}) {
    if (!c->Active() || c->GetState() == DataCursor::State::Browse) continue;
    try {
      c->Post();
    } catch (const DataError& e) {
      ShowDataError(e);
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------- selecting

void TfmInputData::SelectAllMembers() { SetAllChecked(false); }
void TfmInputData::SelectAllGroups() { SetAllChecked(true); }

void TfmInputData::SetAllChecked(bool allGroups) {
  if (!tbMember_->Active() || !dgMember_->CommitEditing() || !PostPending()) return;
  // The new value is the opposite of the current member's.
  const auto checked = tbMember_->FindField(kChecked);
  if (!checked) return;
  // The new value is the opposite of the current member's mark, or true when there are no members.
  // Example: a checked current member unchecks all.
  const bool value = tbMember_->IsEmpty() ? true : !checked->Value().toBool();
  const Bookmark here = tbMember_->GetBookmark();
  TfmSelectProgress progress(this);
  progress.SetSelecting(value);
  progress.show();
  try {
    // One statement per group, all in one transaction.
    connection_.Transaction([&] {
      QList<QPair<qint64, QString>> groups;
      if (allGroups) {
        const auto no = tbGroup_->FieldByName(kGroupNo);
        const auto name = tbGroup_->FieldByName(kGroupName);
        for (int r = 0; r < tbGroup_->RecordCount(); ++r)
          groups << qMakePair(tbGroup_->ValueAt(r, no.Index()).toLongLong(),
                              tbGroup_->ValueAt(r, name.Index()).toString());
      } else {
        const qint64 g = CurrentGroupNumber();
        // Without a saved current group the transaction body does nothing.
        if (g < 0) return;
        groups << qMakePair(g, tbGroup_->FieldByName(kGroupName).Value().toString());
      }
      for (const auto& [groupNo, groupName] : groups) {
        // Each group's statement keeps the search filter, so only members matching the search text
        // change.
        Filter filter = SearchFilter();
        filter << FilterTerm::Equal(kGroupNo, groupNo);
        const int total = static_cast<int>(connection_.CountRows(kMemberTable, filter));
        progress.Reset(groupName, total);
        SetMembersChecked(connection_, filter, value);
        progress.SetDone(total);
      }
    });
  } catch (const DataError& e) {
    progress.close();
    ShowDataError(e);
  }
  progress.close();
  RefreshMembers();
  // Goes back to the member that was current before the refresh.
  tbMember_->GotoBookmark(here);
}

void TfmInputData::FindMember() {
  if (!tbMember_->Active() || !dgMember_->CommitEditing() || !PostPending()) return;
  TfmFindSelect dialog(searchColumns_, this);
  dialog.OnFind = [this](const TFindSelectRequest& r) {
    try {
      // -1 searches all groups.
      SelectMembersContaining(connection_, r.column, r.keyword, r.action, r.allGroups ? -1 : CurrentGroupNumber());
    } catch (const DataError& e) {
      ShowDataError(e);
    }
    // The members are refreshed after each search, even a failed one.
    RefreshMembers();
  };
  RunDialog(dialog);
}

// ---------------------------------------------------------------- groups

void TfmInputData::AddGroup() {
  if (!tbGroup_->Active() || !dgMember_->CommitEditing() || !PostPending()) return;
  TfmAddGroup dialog(this);
  if (RunDialog(dialog) != QDialog::Accepted) return;
  const QString name = dialog.GroupName().trimmed();
  if (name.isEmpty()) return;
  try {
    const qint64 no = AppendGroup(connection_, name);
    tbGroup_->Refresh();
    tbGroup_->Locate(kGroupNo, no);
  } catch (const DataError& e) {
    ShowDataError(e);
  }
  RefreshCounts();
}

void TfmInputData::DeleteCurrentGroup() {
  if (!tbGroup_->Active() || tbGroup_->IsEmpty()) return;
  // A group row being inserted is only cancelled, with no prompt.
  if (tbGroup_->GetState() == DataCursor::State::Insert) {
    tbGroup_->Cancel();
    return;
  }
  // The last group cannot be deleted.
  if (tbGroup_->RecordCount() == 1) {
    UserPrompts().ShowInfo(tr("'组'必须至少多于一个, 因此它无法删除."));
    return;
  }
  if (!UserPrompts().AskYesNo(tr("确定要清除此'组'及其所有成员吗?"))) return;
  const qint64 groupNo = CurrentGroupNumber();
  try {
    // The group grid's editor is committed, then pending records of both cursors are cancelled, so
    // only the deletion reaches the file.
    dgGroup_->CommitEditing();
    if (tbMember_->GetState() != DataCursor::State::Browse) tbMember_->Cancel();
    if (tbGroup_->GetState() != DataCursor::State::Browse) tbGroup_->Cancel();
    DeleteGroupWithMembers(connection_, groupNo);
    tbGroup_->Refresh();
  } catch (const DataError& e) {
    ShowDataError(e);
  }
  RefreshCounts();
}

void TfmInputData::GroupMerge() {
  if (!tbGroup_->Active() || !dgMember_->CommitEditing() || !PostPending()) return;
  QStringList names;
  QList<qint64> numbers;
  const auto no = tbGroup_->FieldByName(kGroupNo);
  const auto name = tbGroup_->FieldByName(kGroupName);
  // Names and numbers are read row by row, so their indexes match for TfmGroupMerge.
  for (int r = 0; r < tbGroup_->RecordCount(); ++r) {
    numbers << tbGroup_->ValueAt(r, no.Index()).toLongLong();
    names << tbGroup_->ValueAt(r, name.Index()).toString();
  }
  TfmGroupMerge dialog(this);
  dialog.SetGroups(names, numbers);
  if (RunDialog(dialog) != QDialog::Accepted) return;
  const qint64 target = dialog.ChosenGroupNo();
  if (target < 0) return;
  const auto checked = tbMember_->FindField(kChecked);
  // Read before the move: whether the current member is checked.
  const bool currentMoved = checked && !tbMember_->IsEmpty() && checked->Value().toBool();
  const Bookmark here = tbMember_->GetBookmark();
  try {
    MoveSelectedMembers(connection_, target, dialog.Unselect());
  } catch (const DataError& e) {
    ShowDataError(e);
    return;
  }
  RefreshMembers();
  // The member that was current moved away when it was selected.
  if (currentMoved || !tbMember_->GotoBookmark(here)) {
    if (!tbMember_->IsEmpty()) tbMember_->First();
  }
}

// ---------------------------------------------------------------- navigators

void TfmInputData::InsertRecord() {
  // Inserting and deleting act on the grid that last had focus.
  if (lastGrid_ == dgGroup_)
    AddGroup();
  else
    AddMember(false);
}

void TfmInputData::DeleteRecord() {
  if (lastGrid_ == dgGroup_)
    DeleteCurrentGroup();
  else
    DeleteSelectedMembers();
}

// ---------------------------------------------------------------- range, print

void TfmInputData::ChooseDataRange() {
  if (!dgMember_->CommitEditing() || !PostPending()) return;
  TfmDataRange dialog(PrintRange, this);
  dialog.ChangeSheet = [this] {
    if (Links.ChooseSheet) Links.ChooseSheet();
  };
  if (RunDialog(dialog) != QDialog::Accepted) return;
  // RangeChosen stops CloseQuery from asking for the range again. The current group is stored with
  // the range.
  RangeChosen = true;
  PrintRange = dialog.Range();
  CurrentGroupNo = CurrentGroupNumber();
}

void TfmInputData::DataPrint() {
  if (!dgMember_->CommitEditing() || !PostPending()) return;
  // Printing goes to the design hook with the range, the current group and the sort order.
  if (Links.PrintData) Links.PrintData(PrintRange, CurrentGroupNumber(), SortOrder());
}

// ---------------------------------------------------------------- closing

void TfmInputData::CloseToDesign() {
  // Closing from the tool bar counts as going to the design.
  LinkToDesign = true;
  close();
}

void TfmInputData::reject() {
  // A rejection goes through close() so CloseQuery runs. The real reject happens only while
  // finishing_ is set.
  if (finishing_) {
    QDialog::reject();
    return;
  }
  close();
}

bool TfmInputData::CloseQuery() {
  // An edit that cannot be saved keeps the window open with what was typed.
  if (!dgMember_->CommitEditing() || !dgGroup_->CommitEditing() || !PostPending()) return false;
  // Opened for linking but not closed toward the design: Yes leaves without labels, No links
  // anyway, and Cancel keeps the window open.
  if (!LinkToDesign && OpenedForLinking) {
    switch (UserPrompts().AskYesNoCancel(tr("是否不加标签就退出数据输入窗口?"))) {
      case YesNoCancel::Yes:
        return true;
      case YesNoCancel::No:
        LinkToDesign = true;
        break;
      case YesNoCancel::Cancel:
        return false;
    }
  }
  CurrentGroupNo = CurrentGroupNumber();
  // Without linking the window closes here; with linking it hides and goes on.
  if (!OpenedForLinking) return true;
  hide();
  // The range dialog runs unless a range was chosen in this session. Cancelling it still closes,
  // but places no fields.
  if (!RangeChosen) {
    TfmDataRange dialog(PrintRange, this);
    dialog.ChangeSheet = [this] {
      if (Links.ChooseSheet) Links.ChooseSheet();
    };
    if (RunDialog(dialog) != QDialog::Accepted) return true;
    PrintRange = dialog.Range();
    CurrentGroupNo = CurrentGroupNumber();
  }
  bool sheetNow = false;
  // A design without a sheet needs one chosen now, and declining closes without placing fields.
  // sheetNow tells PlaceDataFields that the sheet was just chosen.
  if (Links.DesignHasSheet && !Links.DesignHasSheet()) {
    if (!Links.ChooseSheet || !Links.ChooseSheet()) return true;
    sheetNow = true;
  }
  if (Links.PlaceDataFields) Links.PlaceDataFields(sheetNow);
  return true;
}

void TfmInputData::closeEvent(QCloseEvent* event) {
  if (finishing_) {
    event->accept();
    return;
  }
  if (!CloseQuery()) {
    // A refused close also clears LinkToDesign, so the next close asks again.
    LinkToDesign = false;
    event->ignore();
    return;
  }
  if (opened_) SaveColumnLayout();
  // A postal-code window still showing closes with the window.
  if (ZipCode && ZipCode->isVisible()) ZipCode->reject();
  // finishing_ lets closeEvent and reject pass straight through while done() ends the dialog, so
  // CloseQuery does not run a second time.
  finishing_ = true;
  QDialog::done(QDialog::Accepted);
  finishing_ = false;
  event->accept();
}

}  // namespace ornis
