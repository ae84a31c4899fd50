#pragma once
// The sheet selector "产品选择": makers, the product types of the chosen
// maker, the products of the chosen type, a picture of the chosen product
// with a one-line summary, and the landscape choice. It lives for the whole
// run; the main window shows it for a new design and to change the sheet,
// and positions it on the product of a design that was opened.
#include <QDialog>
#include <functional>

#include "sheets/Catalog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;

namespace ornis {

class CursorTableModel;
class DataConnection;
class DataCursor;
class TdzDesigner;
class TdzPvSheetView;

class TfmSelectSheet : public QDialog {
  Q_OBJECT

 public:
  // connPavorin may be null or closed: the lists then stay empty. designer
  // is the main design surface (its orientation presets the landscape box).
  TfmSelectSheet(DataConnection* connPavorin, const QString& imageFolder, TdzDesigner* designer,
                 QWidget* parent = nullptr);
  ~TfmSelectSheet() override;

  TdzSheetCatalog& Catalog() { return *catalog_; }
  TdzPvSheetView* PreviewSheet() const { return previewSheet_; }
  QComboBox* DBLComp() const { return dblComp_; }
  QTableView* dgTypeName() const { return dgTypeName_; }
  QTableView* dgLablName() const { return dgLablName_; }
  QCheckBox* cbLandScape() const { return cbLandScape_; }
  QLabel* lbNotFound() const { return lbNotFound_; }
  QLabel* lbImage() const { return lbImage_; }
  QStatusBar* StatusBar() const { return statusBar_; }
  QPushButton* btnOK() const { return btnOK_; }
  QPushButton* btnCancel() const { return btnCancel_; }
  QPushButton* btEdit() const { return btEdit_; }
  // "导入标签模板...": sheet products from template files of other label programs.
  QPushButton* btnImport() const { return btnImport_; }

  // The product editor opened by the hidden edit button (it edits the
  // catalogue; the lists are read again afterwards).
  std::function<void(TfmSelectSheet&)> ProductEditor;

  // Fills the picture from the current product (a blank sheet when there
  // is none) and shows the missing-picture hints when needed.
  void LoadProduct();
  // Hands the current product to a design surface: its sheet record, shape,
  // colour, orientation and names. Without a product the outline is hidden.
  void ApplyToDesigner(TdzDesigner& designer);
  // Positions the lists on a product; false when a level is not found.
  bool LocateProduct(const QString& maker, const QString& type, const QString& code);
  // LocateProduct, then ApplyToDesigner; on failure the surface's outline is
  // hidden and its product names cleared.
  bool SelectProduct(TdzDesigner& designer, const QString& maker, const QString& type, const QString& code);

  // Asks for a template file (in the installed template folder), imports
  // it or its whole folder as the user's products and reports the result.
  void ImportTemplates();

  // Shows the window modally; true for OK.
  bool Execute();

 protected:
  void showEvent(QShowEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void BuildLayout();
  void ConnectLists();
  void SyncMakerBox();
  void UpdateStatusLine();
  void RunProductEditor();

  TdzDesigner* designer_;
  std::unique_ptr<TdzSheetCatalog> catalog_;
  CursorTableModel* makerModel_ = nullptr;
  CursorTableModel* typeModel_ = nullptr;
  CursorTableModel* productModel_ = nullptr;
  QComboBox* dblComp_ = nullptr;
  QTableView* dgTypeName_ = nullptr;
  QTableView* dgLablName_ = nullptr;
  TdzPvSheetView* previewSheet_ = nullptr;
  QLabel* lbNotFound_ = nullptr;
  QLabel* lbImage_ = nullptr;
  QCheckBox* cbLandScape_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QPushButton* btEdit_ = nullptr;
  QPushButton* btnImport_ = nullptr;
};

}  // namespace ornis
