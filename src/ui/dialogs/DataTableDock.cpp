#include "ui/dialogs/DataTableDock.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QTableView>

#include "data/CursorTableModel.h"
#include "data/DataError.h"
#include "designer/Designer.h"

namespace ornis {

TDataTableDock::TDataTableDock(QMainWindow* window, TdzDesigner* designer)
    : QObject(window), window_(window), designer_(designer), surfaceKey_(designer) {
  dock_ = new QDockWidget(QStringLiteral("数据窗口"), window);
  dock_->setObjectName(QStringLiteral("DataTableDock"));
  grid_ = new QTableView(dock_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  dock_->setWidget(grid_);
  // Shown and hidden by the view command only.
  dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  window->addDockWidget(Qt::BottomDockWidgetArea, dock_);
  dock_->hide();
  AttachDataSource(designer_, &source_);
}

TDataTableDock::~TDataTableDock() {
  AttachDataSource(surfaceKey_, nullptr);
  if (designer_ && printData_ && designer_->PrintSettings.DataSet == printData_.get())
    designer_->PrintSettings.DataSet = nullptr;
  source_.SetCursor(nullptr);
}

void TDataTableDock::ShowTable(DataCursor* cursor, const QString& path) {
  ClearTable();
  if (!cursor || !cursor->Active()) return;
  cursor_ = cursor;
  fileName_ = path;
  printData_ = std::make_unique<TCursorPrintDataSet>(cursor);
  model_ = new CursorTableModel(cursor, grid_);
  grid_->setModel(model_);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& row) {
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
  dock_->setWindowTitle(QStringLiteral("数据窗口 - ") + path);
  ShowGrid();
  SelectCurrentRow();
  emit Changed();
}

void TDataTableDock::ClearTable() {
  if (!printData_ && !cursor_) return;
  source_.SetCursor(nullptr);
  if (designer_ && designer_->PrintSettings.DataSet == printData_.get()) {
    designer_->PrintSettings.DataSet = nullptr;
    if (designer_->PrintSettings.PrintKind == pkDataRecords) designer_->PrintSettings.PrintKind = pkLabels;
  }
  if (cursor_) disconnect(cursor_, nullptr, this, nullptr);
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
  if (!cursor_ || !model_ || cursor_->RecNo() == 0) return;
  const QModelIndex index = model_->index(cursor_->RecNo() - 1, 0);
  if (grid_->currentIndex().row() != index.row()) grid_->setCurrentIndex(index);
}

void TDataTableDock::First() {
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

}  // namespace ornis
