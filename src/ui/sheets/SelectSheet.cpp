/*
 * A product chooser built over a sheet catalogue whose three cursors (qrTA110, qrTA120, qrTA130)
 * feed a maker combo box and two grids through CursorTableModel. Cursor moves reselect the
 * controls, and user picks move the cursors; row checks against RecNo keep the two directions from
 * echoing. Each ProductChanged from the catalogue reloads the preview sheet and the status line.
 * The editor and the template import may change the catalogue, so both refresh the maker cursor
 * afterwards. ApplyToDesigner and SelectProduct hand the chosen product, with the landscape
 * choice, to a designer.
 */
#include "ui/sheets/SelectSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "data/CursorTableModel.h"
#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "designer/Designer.h"
#include "sheets/TemplateXmlImport.h"
#include "ui/sheets/ListGrid.h"
#include "ui/sheets/ModifySheet.h"
#include "ui/sheets/PvSheetView.h"

namespace ornis {

TfmSelectSheet::TfmSelectSheet(DataConnection* connPavorin, const QString& imageFolder, TdzDesigner* designer,
                               QWidget* parent)
    : QDialog(parent),
      designer_(designer),
      catalog_(std::make_unique<TdzSheetCatalog>(connPavorin, imageFolder)) {
  setObjectName(QStringLiteral("fmSelectSheet"));
  setWindowTitle(tr("产品选择"));
  BuildLayout();
  // The edit button opens the product editor on the current product.
  ProductEditor = [](TfmSelectSheet& selector) {
    TdzSheetCatalog& c = selector.Catalog();
    TfmModifySheet editor(c.Connection(), c.ImageFolder(),
                          selector.designer_ ? selector.designer_->RulerUnit() : ruMM, c.CompanyName(),
                          c.TypeName(), c.LabelName(), &selector);
    editor.exec();
  };
  // The catalogue is opened before the models are built over its cursors. The syncs below run by
  // hand because the connections come after the cursors already sit on their first rows.
  catalog_->Open();
  ConnectLists();
  SyncMakerBox();
  SelectCurrentRow(dgTypeName_, catalog_->qrTA120());
  SelectCurrentRow(dgLablName_, catalog_->qrTA130());
  LoadProduct();
}

TfmSelectSheet::~TfmSelectSheet() {
  // The controls let go of their models before the lists close (the maker
  // box lets go when its model goes).
  dgTypeName_->setModel(nullptr);
  dgLablName_->setModel(nullptr);
  delete makerModel_;
  delete typeModel_;
  delete productModel_;
}

void TfmSelectSheet::BuildLayout() {
  auto* lbComp = new QLabel(tr("纸张类别"), this);
  dblComp_ = new QComboBox(this);
  dblComp_->setObjectName(QStringLiteral("DBLComp"));
  auto* lbType = new QLabel(tr("产品类型"), this);
  dgTypeName_ = new QTableView(this);
  dgTypeName_->setObjectName(QStringLiteral("dgTypeName"));
  auto* lbLabl = new QLabel(tr("产品代码"), this);
  dgLablName_ = new QTableView(this);
  dgLablName_->setObjectName(QStringLiteral("dgLablName"));
  for (QTableView* grid : {dgTypeName_, dgLablName_}) {
    SetUpListGrid(grid);
    grid->setMinimumWidth(170);
  }

  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setFrameShadow(QFrame::Sunken);
  previewSheet_ = new TdzPvSheetView(frame);
  previewSheet_->setObjectName(QStringLiteral("PreviewSheet"));
  // The picture keeps the sheet's default size, so the sheet's client is always that size.
  previewSheet_->setFixedSize(TdzPvSheet::kDefaultWidth, TdzPvSheet::kDefaultHeight);
  auto* frameLayout = new QGridLayout(frame);
  frameLayout->setContentsMargins(4, 4, 4, 4);
  // The picture spans both rows, so the hint in row 0 (at its bottom) and the file name in row 1
  // (at its top) meet over the picture's middle.
  frameLayout->addWidget(previewSheet_, 0, 0, 2, 1);
  // The two hints lie over the picture while a picture file is missing.
  lbNotFound_ = new QLabel(tr("图像文件"), frame);
  lbNotFound_->setObjectName(QStringLiteral("lbNotFound"));
  lbNotFound_->setStyleSheet(QStringLiteral("color: red;"));
  lbImage_ = new QLabel(frame);
  lbImage_->setObjectName(QStringLiteral("lbImage"));
  lbImage_->setStyleSheet(QStringLiteral("color: navy;"));
  frameLayout->addWidget(lbNotFound_, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
  frameLayout->addWidget(lbImage_, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
  lbNotFound_->hide();
  lbImage_->hide();

  cbLandScape_ = new QCheckBox(tr("横向"), this);
  cbLandScape_->setObjectName(QStringLiteral("cbLandScape"));
  btnOK_ = new QPushButton(tr("确定"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnOK_->setDefault(true);
  btnCancel_ = new QPushButton(tr("取消"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  btEdit_ = new QPushButton(tr("라벨 편집"), this);
  btEdit_->setObjectName(QStringLiteral("btEdit"));
  // The edit button stays hidden until a double click on the background shows it.
  btEdit_->hide();
  btnImport_ = new QPushButton(tr("导入标签模板..."), this);
  btnImport_->setObjectName(QStringLiteral("btnImport"));
  // With auto-default off, Enter still goes to OK after the import button had focus.
  btnImport_->setAutoDefault(false);
  statusBar_ = new QStatusBar(this);
  statusBar_->setSizeGripEnabled(false);

  auto* lists = new QVBoxLayout;
  lists->addWidget(lbComp);
  lists->addWidget(dblComp_);
  lists->addWidget(lbType);
  lists->addWidget(dgTypeName_, 1);
  lists->addWidget(lbLabl);
  lists->addWidget(dgLablName_, 2);
  auto* picture = new QVBoxLayout;
  picture->addWidget(frame);
  picture->addWidget(cbLandScape_);
  picture->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(lists, 1);
  top->addLayout(picture);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btEdit_);
  buttons->addWidget(btnImport_);
  buttons->addStretch();
  buttons->addWidget(btnOK_);
  buttons->addWidget(btnCancel_);
  auto* main = new QVBoxLayout(this);
  main->addLayout(top, 1);
  main->addLayout(buttons);
  main->addWidget(statusBar_);
  resize(640, 540);

  connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  // A double click on a product row closes the dialog the way OK does.
  connect(dgLablName_, &QTableView::doubleClicked, this, &QDialog::accept);
  connect(btEdit_, &QPushButton::clicked, this, &TfmSelectSheet::RunProductEditor);
  connect(btnImport_, &QPushButton::clicked, this, &TfmSelectSheet::ImportTemplates);
  // The picture and the summary show the sheet as the design will lie on it.
  connect(cbLandScape_, &QCheckBox::toggled, this, [this](bool on) {
    previewSheet_->SetLandscape(on);
    UpdateStatusLine();
  });
}

void TfmSelectSheet::ConnectLists() {
  TdzSheetCatalog& c = *catalog_;
  makerModel_ = new CursorTableModel(&c.qrTA110());
  typeModel_ = new CursorTableModel(&c.qrTA120());
  productModel_ = new CursorTableModel(&c.qrTA130());
  ShowOnlyField(c.qrTA110(), QStringLiteral("COMP_NAME"), QStringLiteral("COMP_NAME"));
  dblComp_->setModel(makerModel_);
  // ColumnOfField may give −1 when the field is not found; max turns that into column 0.
  dblComp_->setModelColumn(std::max(0, makerModel_->ColumnOfField(QStringLiteral("COMP_NAME"))));
  ShowOnlyField(c.qrTA120(), QStringLiteral("TYPE_NAME"), tr("제품유형"));
  dgTypeName_->setModel(typeModel_);
  ShowOnlyField(c.qrTA130(), QStringLiteral("LABL_NAME"), tr("제품코드"));
  dgLablName_->setModel(productModel_);

  // The controls follow the lists ...
  connect(&c.qrTA110(), &DataCursor::CurrentChanged, this, &TfmSelectSheet::SyncMakerBox);
  connect(&c.qrTA110(), &DataCursor::DataSetChanged, this, &TfmSelectSheet::SyncMakerBox);
  for (auto [grid, cursor] : {std::pair{dgTypeName_, &c.qrTA120()}, std::pair{dgLablName_, &c.qrTA130()}}) {
    connect(cursor, &DataCursor::CurrentChanged, grid, [grid, cursor] { SelectCurrentRow(grid, *cursor); });
    connect(cursor, &DataCursor::DataSetChanged, grid, [grid, cursor] { SelectCurrentRow(grid, *cursor); });
    // ... and the lists follow the user.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [cursor](const QModelIndex& current) {
              // Grid rows count from 0, and RecNo counts from 1: row 2 is RecNo 3. When the cursor
              // itself moved the grid, the numbers already match, so SetRecNo is not called again.
              if (current.isValid() && cursor->Active() && current.row() + 1 != cursor->RecNo())
                cursor->SetRecNo(current.row() + 1);
            });
    // A drag over a grid that scrolled under the mouse selects a row without
    // making it current: the highlight goes back to the list's row, so the
    // row shown is always the one OK takes.
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, grid, [grid, cursor] {
      // The check is queued, so it runs after the selection model has finished the drag's change,
      // and then compares the first selected row with the cursor.
      QMetaObject::invokeMethod(grid, [grid, cursor] {
        if (!cursor->Active()) return;
        const QModelIndexList rows = grid->selectionModel()->selectedIndexes();
        if (rows.isEmpty() || rows.first().row() + 1 != cursor->RecNo()) SelectCurrentRow(grid, *cursor);
      }, Qt::QueuedConnection);
    });
  }
  // While the maker list is read again the box says nothing of its own.
  connect(makerModel_, &QAbstractItemModel::modelAboutToBeReset, dblComp_, [this] { dblComp_->blockSignals(true); });
  connect(makerModel_, &QAbstractItemModel::modelReset, dblComp_, [this] {
    dblComp_->blockSignals(false);
    SyncMakerBox();
  });
  connect(dblComp_, &QComboBox::currentIndexChanged, this, [&c](int index) {
    // Index −1 (nothing chosen) is ignored; otherwise index 0 is RecNo 1.
    if (index >= 0 && c.qrTA110().Active() && index + 1 != c.qrTA110().RecNo()) c.qrTA110().SetRecNo(index + 1);
  });
  connect(&c, &TdzSheetCatalog::ProductChanged, this, &TfmSelectSheet::LoadProduct);
}

void TfmSelectSheet::SyncMakerBox() {
  // The blocker keeps this setCurrentIndex from coming back through currentIndexChanged as a
  // SetRecNo. An inactive cursor clears the box (−1).
  const QSignalBlocker block(dblComp_);
  DataCursor& makers = catalog_->qrTA110();
  dblComp_->setCurrentIndex(makers.Active() ? makers.RecNo() - 1 : -1);
}

void TfmSelectSheet::LoadProduct() {
  lbNotFound_->hide();
  lbImage_->hide();
  // Both hints are hidden first, so they show only for the product just loaded, and only when its
  // picture file is missing.
  const TdzSheetCatalog::LoadResult r = catalog_->LoadProduct(previewSheet_->Sheet());
  if (r.picture == TdzSheetCatalog::PictureResult::Missing) {
    lbImage_->setText(r.missingFileName);
    lbImage_->show();
    lbNotFound_->show();
  }
  UpdateStatusLine();
}

void TfmSelectSheet::UpdateStatusLine() {
  // The whole summary stays at hand when the line is too short for it.
  QString text = catalog_->StatusText(previewSheet_->Sheet().SheetInfo());
  // The landscape mark is added only to a non-empty summary.
  if (!text.isEmpty() && cbLandScape_->isChecked()) text += tr("  [横向]");
  statusBar_->showMessage(text);
  statusBar_->setToolTip(text);
}

void TfmSelectSheet::ApplyToDesigner(TdzDesigner& designer) {
  // An empty product list applies no product: the designer's sheet is hidden and the label region
  // updated.
  if (catalog_->ProductListEmpty()) {
    designer.Sheet().SetVisible(false);
    designer.UpdateLabelRegion();
    return;
  }
  designer.ApplyProduct(previewSheet_->Sheet().SheetInfo(), cbLandScape_->isChecked(), catalog_->CompanyName(),
                        catalog_->TypeName());
}

bool TfmSelectSheet::LocateProduct(const QString& maker, const QString& type, const QString& code) {
  return catalog_->LocateProduct(maker, type, code);
}

bool TfmSelectSheet::SelectProduct(TdzDesigner& designer, const QString& maker, const QString& type,
                                   const QString& code) {
  // When the maker, type and code are not found, the designer's product is cleared and false is
  // returned.
  if (!LocateProduct(maker, type, code)) {
    designer.ClearProduct();
    return false;
  }
  ApplyToDesigner(designer);
  return true;
}

bool TfmSelectSheet::Execute() { return exec() == QDialog::Accepted; }

void TfmSelectSheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  dgLablName_->setFocus();
  // Each time the dialog is shown, the box takes the designer's orientation, and its toggled
  // signal turns the preview to match.
  if (designer_) cbLandScape_->setChecked(designer_->Landscape());
}

void TfmSelectSheet::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click on the window's background shows or hides the edit button.
  btEdit_->setVisible(!btEdit_->isVisible());
  event->accept();
}

void TfmSelectSheet::RunProductEditor() {
  if (ProductEditor) ProductEditor(*this);
  // The editor may have changed every list: read them again and stay on the maker.
  DataCursor& makers = catalog_->qrTA110();
  // Refresh runs even when no editor is set; only an inactive maker cursor skips it.
  if (!makers.Active()) return;
  makers.Refresh();
  SyncMakerBox();
}

void TfmSelectSheet::ImportTemplates() {
  DataConnection* conn = catalog_->Connection();
  // The import needs a connected database; otherwise nothing is asked.
  if (!conn || !conn->Connected()) return;
  const QString file = UserPrompts().ChooseOpenFile(tr("导入标签模板"), QStringLiteral("Label Templates(*.xml)|*.xml"),
                                                    DefaultTemplateFolder());
  if (file.isEmpty()) return;
  const QString folder = QFileInfo(file).absolutePath();
  TemplateReadResult read;
  // Yes reads every template in the chosen file's folder. No reads only that file, with paper
  // sizes from paper-sizes.xml in the same folder.
  if (UserPrompts().AskYesNo(tr("是否导入此文件夹中的所有模板文件?\n%1").arg(QDir::toNativeSeparators(folder)))) {
    read = ReadTemplateFolder(folder);
  } else {
    const TemplatePaperSizes papers = ReadTemplatePaperSizes(QDir(folder).filePath(QStringLiteral("paper-sizes.xml")));
    read = ReadTemplateFiles({file}, papers);
  }
  TemplateImportReport report;
  try {
    report = ImportTemplateProducts(*conn, read);
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
    return;
  }
  UserPrompts().ShowInfo(report.Text());
  DataCursor& makers = catalog_->qrTA110();
  if (!makers.Active()) return;
  // The refresh lets imported products appear in the lists, and the box is set again from the
  // maker cursor.
  makers.Refresh();
  SyncMakerBox();
}

}  // namespace ornis
