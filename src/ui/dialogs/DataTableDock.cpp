/*
 * Shows an open data cursor as a read-only grid in a bottom dock and keeps the grid's current row
 * and the cursor's record in step both ways. While a table is shown, the cursor is handed to the
 * designer as its data source and print data set. ShowTable attaches a cursor and ClearTable
 * detaches it, restoring the print kind. The dock is visible only when the grid is wanted and a
 * table is active. Header clicks sort through the cursor's index field names, and the Delete key
 * removes the current record after a question.
 */
#include "ui/dialogs/DataTableDock.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTableView>

#include "data/CursorTableModel.h"
#include "core/Prompts.h"
#include "data/DataError.h"
#include "designer/Designer.h"

namespace ornis {

TDataTableDock::TDataTableDock(QMainWindow* window, TdzDesigner* designer)
    : QObject(window), window_(window), designer_(designer), surfaceKey_(designer) {
  dock_ = new QDockWidget(tr("数据窗口"), window);
  dock_->setObjectName(QStringLiteral("DataTableDock"));
  grid_ = new QTableView(dock_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  // A title click sorts by that field; Delete removes the current member
  // after the question. New records are never appended here.
  grid_->horizontalHeader()->setSectionsClickable(true);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TDataTableDock::SortByColumn);
  grid_->installEventFilter(this);
  dock_->setWidget(grid_);
  // Shown and hidden by the view command only.
  dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  window->addDockWidget(Qt::BottomDockWidgetArea, dock_);
  // The dock stays hidden until a table is shown and the grid is wanted.
  dock_->hide();
  // source_ is attached once for the dock's lifetime; only the cursor it carries changes, in
  // ShowTable and ClearTable.
  AttachDataSource(designer_, &source_);
}

TDataTableDock::~TDataTableDock() {
  AttachDataSource(surfaceKey_, nullptr);
  // printData_ dies with the dock, so the designer must not keep pointing at it.
  if (designer_ && printData_ && designer_->PrintSettings.DataSet == printData_.get())
    designer_->PrintSettings.DataSet = nullptr;
  source_.SetCursor(nullptr);
}

void TDataTableDock::ShowTable(DataCursor* cursor, const QString& path) {
  // The previous table's connections and model go first; an inactive cursor leaves the dock
  // cleared.
  ClearTable();
  if (!cursor || !cursor->Active()) return;
  cursor_ = cursor;
  fileName_ = path;
  printData_ = std::make_unique<TCursorPrintDataSet>(cursor);
  model_ = new CursorTableModel(cursor, grid_);
  grid_->setModel(model_);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& row) {
    // Records count from 1 and rows from 0, so row 2 is record 3. The comparison stops a loop,
    // since moving the record emits CurrentChanged, which selects this same row again.
    if (cursor_ && row.isValid() && cursor_->RecNo() != row.row() + 1) cursor_->SetRecNo(row.row() + 1);
  });
  connect(cursor, &DataCursor::CurrentChanged, this, [this] {
    SelectCurrentRow();
    emit Changed();
  });
  connect(cursor, &DataCursor::DataSetChanged, this, &TDataTableDock::Changed);
  source_.SetCursor(cursor);
  if (designer_) {
    designer_->PrintSettings.DataSet = printData_.get();
    designer_->PrintSettings.PrintKind = pkDataRecords;
    designer_->PrintSettings.PrintAllData = true;
  }
  dock_->setWindowTitle(tr("数据窗口 - ") + path);
  SetColumnWidths();
  ShowSortMark();
  ShowGrid();
  SelectCurrentRow();
  emit Changed();
}

void TDataTableDock::ClearTable() {
  // With nothing shown it returns early, without emitting Changed.
  if (!printData_ && !cursor_) return;
  source_.SetCursor(nullptr);
  if (designer_ && designer_->PrintSettings.DataSet == printData_.get()) {
    designer_->PrintSettings.DataSet = nullptr;
    // The print kind falls back to labels only when the designer was printing this dock's records.
    if (designer_->PrintSettings.PrintKind == pkDataRecords) designer_->PrintSettings.PrintKind = pkLabels;
  }
  // This removes every connection from the cursor to the dock, including the lambdas made in
  // ShowTable.
  if (cursor_) disconnect(cursor_, nullptr, this, nullptr);
  // The view drops the model before it is deleted, so it never holds a deleted model.
  grid_->setModel(nullptr);
  delete model_;
  model_ = nullptr;
  printData_.reset();
  cursor_ = nullptr;
  fileName_.clear();
  ShowGrid();
  emit Changed();
}

void TDataTableDock::SetGridWanted(bool wanted) {
  gridWanted_ = wanted;
  ShowGrid();
}

void TDataTableDock::ShowGrid() { dock_->setVisible(gridWanted_ && Active()); }

void TDataTableDock::SelectCurrentRow() {
  // RecNo 0 means there is no current record, so nothing is selected.
  if (!cursor_ || !model_ || cursor_->RecNo() == 0) return;
  const QModelIndex index = model_->index(cursor_->RecNo() - 1, 0);
  // Checking the row first avoids a needless currentRowChanged.
  if (grid_->currentIndex().row() != index.row()) grid_->setCurrentIndex(index);
}

void TDataTableDock::First() {
  // Each move does nothing when no table is active; the grid then follows through CurrentChanged.
  if (Active()) cursor_->First();
}
void TDataTableDock::Prior() {
  if (Active()) cursor_->Prior();
}
void TDataTableDock::Next() {
  if (Active()) cursor_->Next();
}
void TDataTableDock::Last() {
  if (Active()) cursor_->Last();
}

// Address columns are wide (50 characters), every other one 15.
void TDataTableDock::SetColumnWidths() {
  if (!model_) return;
  // With a '0' 7 pixels wide, an address column is 50*7+8 = 358 pixels and any other column 15*7+8
  // = 113.
  const int charWidth = grid_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  for (int c = 0; c < model_->columnCount(); ++c) {
    const QString name = cursor_->Field(model_->FieldOfColumn(c)).Name();
    // The match is case-insensitive on the end of the name, so "HomeAddress" also gets the wide
    // width.
    const int chars = name.endsWith(QLatin1String("ADDRESS"), Qt::CaseInsensitive) ? 50 : 15;
    grid_->setColumnWidth(c, chars * charWidth + 8);
  }
}

void TDataTableDock::SortByColumn(int column) {
  if (!Active() || !model_) return;
  const int field = model_->FieldOfColumn(column);
  // A column with no field behind it cannot be sorted.
  if (field < 0) return;
  // The cursor checks the name against its real columns.
  const QString order = QLatin1Char('[') + cursor_->Field(field).Name() + QLatin1Char(']');
  try {
    cursor_->SetIndexFieldNames(order);
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
    // On error the mark and the signal are skipped.
    return;
  }
  ShowSortMark();
  // The signal carries the order the cursor now reports, not the string that was passed in.
  emit SortOrderChanged(cursor_->IndexFieldNames());
}

// The sort mark on the title of the first field of the order.
void TDataTableDock::ShowSortMark() {
  QHeaderView* header = grid_->horizontalHeader();
  if (!Active() || !model_) {
    header->setSortIndicatorShown(false);
    return;
  }
  const QStringList order = cursor_->OrderFields();
  // The mark shows only the first field of the order, always as ascending.
  const int column = order.isEmpty() ? -1 : model_->ColumnOfField(order.front());
  header->setSortIndicatorShown(column >= 0);
  if (column >= 0) header->setSortIndicator(column, Qt::AscendingOrder);
}

bool TDataTableDock::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      // The grid's own Delete, not the surface's delete command.
      if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
      }
      DeleteCurrentRecord();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void TDataTableDock::DeleteCurrentRecord() {
  // An empty or inactive table asks nothing.
  if (!Active() || cursor_->IsEmpty()) return;
  // The question is translated in the main window's context, so it reads the same as the main
  // window's delete question.
  if (!UserPrompts().AskYesNo(QCoreApplication::translate("ornis::TfmMain", kDeleteMemberQuestion))) return;
  try {
    cursor_->Delete();
  } catch (const DataError& e) {
    // Delete errors are shown to the user and not passed on.
    UserPrompts().ShowError(e.Message());
  }
}

}  // namespace ornis
