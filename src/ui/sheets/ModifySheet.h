#pragma once
// The product editor "라벨편집": the geometry of one catalogue product
// (paper, label counts, margins, gaps, corners, shape, picture, hole) in
// millimetres or inches, mirrored by a sheet picture, saved into the
// catalogue; new, copied and deleted products of the user.
//
// Lengths are kept in millimetres, exactly as read, in the sheet picture's
// record; the edit boxes only show them in the chosen unit, so a value the
// user does not touch is written back unchanged.
#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

#include "core/Color.h"
#include "core/Units.h"
#include "data/CatalogueProducts.h"
#include "sheets/PvSheet.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QToolButton;

namespace ornis {

class DataConnection;
class TdzPvSheetView;

class TfmModifySheet : public QDialog {
  Q_OBJECT

 public:
  // The key of "no product" (an empty product list).
  static constexpr qint64 kNoProduct = 999999;

  // Starts on the product named by maker, type and product code (the sheet
  // selector's current rows); rulerUnit gives the unit shown first.
  TfmModifySheet(DataConnection* connPavorin, const QString& imageFolder, TRulerUnit rulerUnit,
                 const QString& maker, const QString& type, const QString& product, QWidget* parent = nullptr);
  ~TfmModifySheet() override;

  // Chooses a colour starting from the given one; nullopt when cancelled.
  // A colour dialog unless replaced (tests).
  std::function<std::optional<TColor>(TColor)> ChooseColor;

  qint64 ProductKey() const { return productKey_; }
  Extended UnitFactor() const { return unitFactor_; }
  TdzPvSheet& PreviewSheet();
  // The type and product the editor is on (names), for the selector.
  QString TypeName() const;
  QString ProductName() const;

  // "저장": writes the product; false when it was refused or failed.
  bool Save();
  // Asks to save pending changes (when there are any and the dialog was
  // shown). False when the user wanted them saved and that failed: the
  // caller then stays where it is.
  bool AskSavePending();

  // Controls, for tests.
  QComboBox* cbComp() const { return cbComp_; }
  QComboBox* cbType() const { return cbType_; }
  QComboBox* cbProduct() const { return cbProduct_; }
  QToolButton* btnType() const { return btnType_; }
  QToolButton* btnProduct() const { return btnProduct_; }
  QLineEdit* edDescription() const { return edDesc_; }
  QComboBox* cbPaper() const { return cbPaper_; }
  QSpinBox* edRows() const { return edRows_; }
  QSpinBox* edCols() const { return edCols_; }
  QPushButton* pnSheetColor() const { return pnSheetColor_; }
  QPushButton* pnLabelColor() const { return pnLabelColor_; }
  QCheckBox* cbSameColor() const { return cbSameColor_; }
  QRadioButton* rbShape(int index) const { return rbShape_[index]; }
  QLineEdit* edImageFile() const { return edImageFile_; }
  QToolButton* btnImageFile() const { return btnImageFile_; }
  QCheckBox* cbExternal() const { return cbExternal_; }
  QComboBox* cbHole() const { return cbHole_; }
  QRadioButton* rbMM() const { return rbMM_; }
  QRadioButton* rbInch() const { return rbInch_; }
  QPushButton* btnSave() const { return btnSave_; }
  QPushButton* btnClose() const { return btnClose_; }
  QPushButton* btnNew() const { return btnNew_; }
  QPushButton* btnCopy() const { return btnCopy_; }
  QPushButton* btnDelete() const { return btnDelete_; }
  QLabel* lbMisfit() const { return lbMisfit_; }
  QStatusBar* StatusBar() const { return statusBar_; }

  // The length boxes.
  enum Length {
    SheetWidth, SheetHeight, LeftMargin, RightMargin, TopMargin, BottomMargin, DistRows, DistCols,
    RoundWidth, RoundHeight, HoleLeft, HoleTop, HoleWidth, HoleHeight, LengthCount
  };
  QDoubleSpinBox* LengthBox(Length which) const { return lengths_[which].box; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  struct LengthField {
    QDoubleSpinBox* box = nullptr;
    Extended (TdzPvSheet::*get)() const = nullptr;
    void (TdzPvSheet::*set)(Extended) = nullptr;
  };

  void BuildLayout();
  QDoubleSpinBox* MakeLength(Length which, int decimals, Extended (TdzPvSheet::*get)() const,
                             void (TdzPvSheet::*set)(Extended));
  void ReadTypes(const QString& select);
  void ReadProducts(qint64 selectKey, const QString& selectName);
  void ReadPapers();
  void SwitchProduct(int index);
  void LoadProduct();
  void ShowLengths();
  void UpdateEnabling();
  void UpdateStatus();
  void LoadPicture();
  void Changed();
  void LengthEdited(Length which, double value);
  void PaperChosen(int index);
  void ShapeChosen(int shape);
  void HoleChosen(int index);
  void UnitChosen(TRulerUnit unit);
  void PickColor(bool label);
  void SetPanelColor(QPushButton* panel, TColor color);
  void ChooseImageFile();
  void RunTypeEditor();
  void RunProductEditor();
  void NewProduct(bool copy);
  void DeleteProduct();
  QString UniqueCode(const QString& base) const;
  QString PaperCode() const;
  qint64 CurrentTypeKey() const;

  DataConnection* conn_;
  QString imageFolder_;
  qint64 makerKey_ = 0;
  qint64 productKey_ = kNoProduct;
  Extended unitFactor_ = 1;
  bool suppress_ = false;
  bool shown_ = false;
  QList<CatalogueEntry> types_, products_;
  QList<CataloguePaper> papers_;
  std::optional<CatalogueProduct> loaded_;

  QComboBox* cbComp_ = nullptr;
  QComboBox* cbType_ = nullptr;
  QComboBox* cbProduct_ = nullptr;
  QToolButton* btnComp_ = nullptr;
  QToolButton* btnType_ = nullptr;
  QToolButton* btnProduct_ = nullptr;
  QLineEdit* edDesc_ = nullptr;
  QComboBox* cbPaper_ = nullptr;
  QSpinBox* edRows_ = nullptr;
  QSpinBox* edCols_ = nullptr;
  QPushButton* pnSheetColor_ = nullptr;
  QPushButton* pnLabelColor_ = nullptr;
  QCheckBox* cbSameColor_ = nullptr;
  QRadioButton* rbShape_[3] = {};
  QLineEdit* edImageFile_ = nullptr;
  QToolButton* btnImageFile_ = nullptr;
  QCheckBox* cbExternal_ = nullptr;
  QComboBox* cbHole_ = nullptr;
  QRadioButton* rbMM_ = nullptr;
  QRadioButton* rbInch_ = nullptr;
  QPushButton* btnSave_ = nullptr;
  QPushButton* btnClose_ = nullptr;
  QPushButton* btnNew_ = nullptr;
  QPushButton* btnCopy_ = nullptr;
  QPushButton* btnDelete_ = nullptr;
  QLabel* lbMisfit_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  TdzPvSheetView* preview_ = nullptr;
  LengthField lengths_[LengthCount];
};

}  // namespace ornis
