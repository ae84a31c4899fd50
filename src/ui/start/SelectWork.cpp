/*
 * Builds the two-page start screen and runs its selection chain: on each page the category grid
 * fills the type grid, and the chosen type fills the tip panel and decides whether Next is
 * enabled. FillCategories, CategoryChanged and TypeChanged each refill their grid with its signals
 * blocked and then call the next step themselves, so one refill runs the chain once. Next ends the
 * modal loop with an Ending code. Execute shows the screen again after a label wizard that asks to
 * go back, writes the show-at-start setting once at the end, and only then emits the data signals.
 * The shared wizard type code is set while the label wizard runs and reset to -1 afterwards.
 */
#include "ui/start/SelectWork.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/SettingsStore.h"
#include "ui/start/TipPanel.h"

namespace ornis {

namespace {

// A one-column grid that cannot be edited, selects one whole row at a time, and lets the tab key
// leave it instead of stepping between cells.
QTableWidget* MakeGrid(const QString& title, const QString& name) {
  auto* grid = new QTableWidget(0, 1);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels({title});
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->verticalHeader()->setVisible(false);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setTabKeyNavigation(false);
  return grid;
}

// Enabled grids show the window colour, disabled ones the button face.
void SetGridEnabled(QTableWidget* grid, bool enabled) {
  grid->setEnabled(enabled);
  QPalette p = grid->palette();
  // The colour is read from the Active group, and setColor without a group writes it to every
  // group, so a disabled grid also shows the button face.
  const QColor colour = grid->palette().color(QPalette::Active, enabled ? QPalette::Base : QPalette::Button);
  p.setColor(QPalette::Base, colour);
  grid->setPalette(p);
}

}  // namespace

TfmSelectWork::TfmSelectWork(DataConnection* catalogue, const QString& imageFolder, int* wizardTypeCode,
                             SettingsStore* store, QWidget* parent)
    : QDialog(parent), catalogue_(catalogue), imageFolder_(imageFolder), wizardTypeCode_(wizardTypeCode),
      store_(store) {
  setObjectName(QStringLiteral("fmSelectWork"));
  setWindowTitle(tr("向导"));
  setFixedSize(552, 423);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  pages_ = new QTabWidget;
  pages_->setObjectName(QStringLiteral("PageControl"));
  pages_->addTab(BuildPage(0), tr("设计向导"));
  pages_->addTab(BuildPage(1), tr("数据向导"));

  cbShowAtStart_ = new QCheckBox(tr("启动时显示此屏幕"));
  cbShowAtStart_->setObjectName(QStringLiteral("cbShowAtStart"));
  cbShowAtStart_->setChecked(true);
  btClose_ = new QPushButton(tr("关闭"));
  btClose_->setObjectName(QStringLiteral("btClose"));
  // Close rejects, so exec returns 0, which Execute reads as Closed.
  connect(btClose_, &QPushButton::clicked, this, &QDialog::reject);

  auto* footer = new QHBoxLayout;
  footer->addWidget(cbShowAtStart_);
  footer->addStretch(1);
  footer->addWidget(btClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(footer);

  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    // On the data page the grids are disabled while opening a file is chosen, so focus goes to the
    // categories only when creating.
    if (page == 0 || rbCreate_->isChecked()) pageParts_[page].categories->setFocus();
  });

  // Both pages are built first, because DataChoiceChanged reads rbCreate_, which only BuildPage(1)
  // creates.
  FillCategories(0);
  FillCategories(1);
  DataChoiceChanged();
}

TfmSelectWork::~TfmSelectWork() = default;

QWidget* TfmSelectWork::BuildPage(int page) {
  PageParts& parts = pageParts_[page];
  // The suffix keeps the object names of the two pages' widgets apart.
  const QString suffix = page == 0 ? QStringLiteral("Design") : QStringLiteral("Data");
  parts.categories = MakeGrid(tr("标签类别"), QStringLiteral("dgCategory") + suffix);
  parts.types = MakeGrid(tr("标签类型"), QStringLiteral("dgType") + suffix);
  parts.tip = new TTipPanel;
  parts.tip->setObjectName(QStringLiteral("TipPanel") + suffix);
  parts.next = new QPushButton(tr("下一步(&N)"));
  parts.next->setObjectName(QStringLiteral("btNext") + suffix);

  // The cell arguments are ignored; each handler reads the grid's current row itself.
  connect(parts.categories, &QTableWidget::currentCellChanged, this, [this, page] { CategoryChanged(page); });
  connect(parts.types, &QTableWidget::currentCellChanged, this, [this, page] { TypeChanged(page); });
  for (QTableWidget* grid : {parts.categories, parts.types})
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, page] {
      // A double click acts as Next only while Next is enabled, so it cannot skip the rule in
      // UpdateNext.
      if (pageParts_[page].next->isEnabled()) Next(page);
    });
  connect(parts.next, &QPushButton::clicked, this, [this, page] { Next(page); });

  auto* w = new QWidget;
  auto* grids = new QHBoxLayout;
  grids->addWidget(parts.categories, 1);
  grids->addWidget(parts.types, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(parts.tip, 1);
  if (page == 1) {
    rbCreate_ = new QRadioButton(tr("创建数据库"));
    rbCreate_->setObjectName(QStringLiteral("rbCreateDatabase"));
    rbOpen_ = new QRadioButton(tr("打开数据文件 (*.MDB,*.DBF,*.XLS)"));
    rbOpen_->setObjectName(QStringLiteral("rbOpenDataFile"));
    rbCreate_->setChecked(true);
    // The group is owned by the page widget, and its default exclusivity keeps exactly one of the
    // two buttons checked.
    auto* group = new QButtonGroup(w);
    group->addButton(rbCreate_);
    group->addButton(rbOpen_);
    // In an exclusive pair, switching the choice toggles both buttons, so this one connection
    // catches every change.
    connect(rbCreate_, &QRadioButton::toggled, this, [this] { DataChoiceChanged(); });
    right->addWidget(rbCreate_);
    right->addWidget(rbOpen_);
  }
  right->addWidget(parts.next, 0, Qt::AlignRight);
  auto* row = new QHBoxLayout(w);
  // The grids take three parts of the width and the tip column takes two.
  row->addLayout(grids, 3);
  row->addLayout(right, 2);
  return w;
}

void TfmSelectWork::FillCategories(int page) {
  PageParts& parts = pageParts_[page];
  // The wizard kind is page + 1: 1 for the design page and 2 for the data page. categoryRows runs
  // parallel to the grid, so a grid row indexes this vector directly.
  parts.categoryRows = ReadWorkCategories(catalogue_, page + 1);
  {
    const QSignalBlocker block(parts.categories);
    parts.categories->setRowCount(static_cast<int>(parts.categoryRows.size()));
    for (int i = 0; i < static_cast<int>(parts.categoryRows.size()); ++i)
      parts.categories->setItem(i, 0, new QTableWidgetItem(parts.categoryRows[static_cast<size_t>(i)].Name));
    // setCurrentCell fires no signal while blocked, so CategoryChanged runs exactly once below,
    // even when the list is empty.
    if (!parts.categoryRows.empty()) parts.categories->setCurrentCell(0, 0);
  }
  CategoryChanged(page);
}

void TfmSelectWork::CategoryChanged(int page) {
  PageParts& parts = pageParts_[page];
  const int row = parts.categories->currentRow();
  // No category at all lists no types, as a category without a number does.
  const QVariant number =
      row >= 0 && row < static_cast<int>(parts.categoryRows.size()) ? parts.categoryRows[static_cast<size_t>(row)].Number
                                                                     : QVariant();
  parts.typeRows = parts.categoryRows.empty() ? std::vector<TWorkType>{} : ReadWorkTypes(catalogue_, number);
  {
    const QSignalBlocker block(parts.types);
    parts.types->setRowCount(static_cast<int>(parts.typeRows.size()));
    for (int i = 0; i < static_cast<int>(parts.typeRows.size()); ++i)
      parts.types->setItem(i, 0, new QTableWidgetItem(parts.typeRows[static_cast<size_t>(i)].Name));
    // The first type is preselected so the tip and Next match a real type at once. With no types,
    // TypeChanged takes the clearing branch.
    if (!parts.typeRows.empty()) parts.types->setCurrentCell(0, 0);
  }
  TypeChanged(page);
}

void TfmSelectWork::TypeChanged(int page) {
  PageParts& parts = pageParts_[page];
  const int row = parts.types->currentRow();
  // No current row, for example an empty type list, clears both the picture and the text.
  if (row < 0 || row >= static_cast<int>(parts.typeRows.size())) {
    parts.tip->ClearPicture();
    parts.tip->SetText(QString());
  } else {
    const TWorkType& type = parts.typeRows[static_cast<size_t>(row)];
    // A missing, unreadable or outside picture shows none; the text stays.
    parts.tip->LoadPicture(TipPicturePath(imageFolder_, type.TipImage));
    parts.tip->SetText(TipTextLines(type.TipText));
  }
  UpdateNext(page);
}

std::optional<int> TfmSelectWork::ChosenTypeCode(int page) const {
  const PageParts& parts = pageParts_[page];
  const int row = parts.types->currentRow();
  // A chosen row whose TypeCode is empty also gives nullopt, because the optional is returned as
  // it is. Such a type leaves Next disabled on the design page.
  if (row < 0 || row >= static_cast<int>(parts.typeRows.size())) return std::nullopt;
  return parts.typeRows[static_cast<size_t>(row)].TypeCode;
}

void TfmSelectWork::UpdateNext(int page) {
  // Opening a data file needs no type; everything else does.
  const bool open = page == 1 && rbOpen_ && rbOpen_->isChecked();
  pageParts_[page].next->setEnabled(open || ChosenTypeCode(page).has_value());
}

void TfmSelectWork::DataChoiceChanged() {
  // Opening a data file disables both data grids. UpdateNext then enables Next whether or not a
  // type is chosen.
  const bool create = rbCreate_->isChecked();
  SetGridEnabled(pageParts_[1].categories, create);
  SetGridEnabled(pageParts_[1].types, create);
  UpdateNext(1);
}

void TfmSelectWork::Next(int page) {
  const std::optional<int> code = ChosenTypeCode(page);
  if (page == 0) {
    // The design page needs a type code. Execute writes that code for the wizard after exec has
    // returned ToLabelWizard.
    if (!code) return;
    done(ToLabelWizard);
    return;
  }
  const bool create = rbCreate_->isChecked();
  if (create && !code) return;
  // When opening, there may be no chosen type, so -1 is written.
  if (wizardTypeCode_) *wizardTypeCode_ = code.value_or(-1);
  // Kept for Execute, which emits the matching signal only after exec has returned.
  dataCreate_ = create;
  done(ToDataFile);
}

void TfmSelectWork::SetShowAtStart(bool show) { cbShowAtStart_->setChecked(show); }

bool TfmSelectWork::ShowAtStart() const { return cbShowAtStart_->isChecked(); }

void TfmSelectWork::showEvent(QShowEvent* event) {
  // This runs on every exec, including a reopening after the label wizard. Only Execute resets
  // remembered_.
  QDialog::showEvent(event);
  // The state to compare with on closing: that of the first showing of this
  // run, so a change made before a trip to the label wizard still counts.
  if (!remembered_) {
    remembered_ = true;
    showAtStartWhenShown_ = cbShowAtStart_->isChecked();
  }
  const int page = pages_->currentIndex();
  if (page == 0 || rbCreate_->isChecked()) pageParts_[page].categories->setFocus();
}

void TfmSelectWork::WriteShowAtStart() {
  const bool show = cbShowAtStart_->isChecked();
  // Nothing is written when the box is back in its first-shown state. Example: shown checked,
  // unchecked, then checked again writes nothing.
  if (!remembered_ || show == showAtStartWhenShown_) return;
  if (store_) {
    store_->WriteBool(QStringLiteral("ShowWizard"), show);
    store_->Sync();
  }
  // The callback is told the new state even when there is no store.
  if (AfterShowAtStartChange) AfterShowAtStartChange(show);
}

void TfmSelectWork::Execute() {
  // Clearing remembered_ makes the next showEvent record the starting state of this run.
  remembered_ = false;
  int ending = Closed;
  for (;;) {
    ending = exec();
    // Any ending other than ToLabelWizard, such as Close or the data page's Next, leaves the loop
    // at once.
    if (ending != ToLabelWizard) break;
    const std::optional<int> code = ChosenTypeCode(0);
    if (wizardTypeCode_) *wizardTypeCode_ = code.value_or(-1);
    // Without a label wizard this counts as not going back. The ending then stays ToLabelWizard,
    // so no data signal is emitted.
    const bool back = RunLabelWizard ? RunLabelWizard() : false;
    if (wizardTypeCode_) *wizardTypeCode_ = -1;
    // Going back calls exec again on the same dialog, so the grids keep their earlier selections.
    if (!back) break;
  }
  WriteShowAtStart();
  remembered_ = false;
  // The dialog has closed by now, so the queued receivers see the main window without the start
  // screen.
  if (ending == ToDataFile) {
    if (dataCreate_)
      emit NewDataFileRequested();
    else
      emit OpenDataFileRequested();
  }
}

}  // namespace ornis
