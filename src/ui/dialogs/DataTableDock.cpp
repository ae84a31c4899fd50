#include "ui/dialogs/DataTableDock.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QTableView>

#include "core/Prompts.h"
#include "data/CursorTableModel.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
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

bool TDataTableDock::OpenDataFile(const QString& path) {
  auto connection = std::make_unique<DataConnection>(QStringLiteral("merge-%1").arg(reinterpret_cast<quintptr>(this)));
  auto cursor = std::make_unique<DataCursor>(connection.get());
  try {
    connection->Open(path, true);
    if (!connection->TableNames().contains(kMemberTable, Qt::CaseInsensitive)) {
      UserPrompts().ShowError(kNoMemberTableMessage);
      return false;
    }
    OpenMemberTable(*cursor, 3, 0, QString());
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
    return false;
  }
  CloseDataFile();
  connection_ = std::move(connection);
  cursor_ = std::move(cursor);
  fileName_ = path;
  printData_ = std::make_unique<TCursorPrintDataSet>(cursor_.get());
  model_ = new CursorTableModel(cursor_.get(), grid_);
  grid_->setModel(model_);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& row) {
    if (cursor_ && row.isValid() && cursor_->RecNo() != row.row() + 1) cursor_->SetRecNo(row.row() + 1);
  });
  connect(cursor_.get(), &DataCursor::CurrentChanged, this, [this] {
    SelectCurrentRow();
    emit Changed();
  });
  connect(cursor_.get(), &DataCursor::DataSetChanged, this, &TDataTableDock::Changed);
  source_.SetCursor(cursor_.get());
  if (designer_) {
    designer_->PrintSettings.DataSet = printData_.get();
    designer_->PrintSettings.PrintKind = pkDataRecords;
    designer_->PrintSettings.PrintAllData = true;
  }
  dock_->setWindowTitle(QStringLiteral("数据窗口 - ") + path);
  ShowGrid();
  SelectCurrentRow();
  emit Changed();
  return true;
}

bool TDataTableDock::ChooseAndOpen(const QString& folder) {
  const QString path = UserPrompts().ChooseOpenFile(QStringLiteral("数据文件打开"), kDataFileFilter, folder);
  return !path.isEmpty() && OpenDataFile(path);
}

void TDataTableDock::CloseDataFile() {
  if (!cursor_) return;
  source_.SetCursor(nullptr);
  if (designer_ && designer_->PrintSettings.DataSet == printData_.get()) {
    designer_->PrintSettings.DataSet = nullptr;
    if (designer_->PrintSettings.PrintKind == pkDataRecords) designer_->PrintSettings.PrintKind = pkLabels;
  }
  grid_->setModel(nullptr);
  delete model_;
  model_ = nullptr;
  printData_.reset();
  cursor_->Close();
  cursor_.reset();
  connection_->Close();
  connection_.reset();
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
