/*
 * Edits the sheet geometry of one catalogue product, picked through a maker, type and product
 * combo chain, on a live TdzPvSheet preview. Lists read from the connection go into papers_,
 * types_ and products_ and are mirrored into combo boxes. LoadProduct fetches the chosen product
 * into loaded_ and pushes it into the preview and the widgets with suppress_ set, so widget
 * signals fired meanwhile are not taken as edits. Each edit writes straight into the preview sheet
 * and calls Changed, which enables Save; Save writes the preview back to the database and rereads
 * the product list. Switching product, running a list editor, creating, and closing first go
 * through AskSavePending.
 */
#include "ui/sheets/ModifySheet.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/NumberFormat.h"
#include "core/Prompts.h"
#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "sheets/DefaultProduct.h"
#include "sheets/ProductRecord.h"
#include "ui/sheets/ModifyLists.h"
#include "ui/sheets/PvSheetView.h"

namespace ornis {

namespace {

const QString kUserDefinedPaper = QStringLiteral("用户定义");
// Item-data role that flags a paper entry LoadProduct added for a sheet code missing from the
// paper list; such entries are removed at the next load.
constexpr int kUnknownPaperRole = Qt::UserRole + 1;
constexpr Extended kMMPerInch = 25.4L;

// Linear search returning the first match, or -1.
int IndexOfKey(const QList<CatalogueEntry>& list, qint64 key) {
  for (int i = 0; i < list.size(); ++i)
    if (list.at(i).key == key) return i;
  return -1;
}

int IndexOfName(const QList<CatalogueEntry>& list, const QString& name) {
  for (int i = 0; i < list.size(); ++i)
    if (list.at(i).name == name) return i;
  return -1;
}

// Names are shown with keys as item data, signals blocked. An empty list leaves no selection;
// otherwise a current of -1 is raised to 0, so the first entry is chosen.
void Fill(QComboBox* box, const QList<CatalogueEntry>& list, int current) {
  const QSignalBlocker block(box);
  box->clear();
  for (const CatalogueEntry& e : list) box->addItem(e.name, e.key);
  box->setCurrentIndex(list.isEmpty() ? -1 : std::max(0, current));
}

}  // namespace

TfmModifySheet::TfmModifySheet(DataConnection* connPavorin, const QString& imageFolder, TRulerUnit rulerUnit,
                               const QString& maker, const QString& type, const QString& product, QWidget* parent)
    : QDialog(parent), conn_(connPavorin), imageFolder_(imageFolder) {
  setObjectName(QStringLiteral("fmModifySheet"));
  setWindowTitle(tr("라벨편집"));
  // Default colour picker; a cancelled dialog gives nullopt, which PickColor treats as no change.
  ChooseColor = [this](TColor start) -> std::optional<TColor> {
    const QColor c = QColorDialog::getColor(ToQColor(start), this);
    if (!c.isValid()) return std::nullopt;
    return FromQColor(c);
  };
  BuildLayout();
  // Lengths are kept in millimetres and divided by unitFactor_ for display, 25.4 for inches.
  unitFactor_ = rulerUnit == ruInch ? kMMPerInch : 1;
  {
    // Signals blocked so the initial check does not run UnitChosen.
    const QSignalBlocker b1(rbMM_), b2(rbInch_);
    (rulerUnit == ruInch ? rbInch_ : rbMM_)->setChecked(true);
  }
  btnSave_->setEnabled(false);

  const bool open = conn_ && conn_->Connected();
  if (open) {
    try {
      ReadPapers();
      // Only the maker named by maker is put in cbComp_, which stays disabled; with an unknown
      // maker no types are read, CurrentTypeKey gives 0 and the product list stays empty.
      const QList<CatalogueEntry> makers = ReadCatalogueMakers(*conn_);
      const int m = IndexOfName(makers, maker);
      if (m >= 0) {
        makerKey_ = makers.at(m).key;
        cbComp_->addItem(makers.at(m).name, makerKey_);
      }
      if (m >= 0) ReadTypes(type);
      // Key 0 means choose by name, falling back to the first product.
      ReadProducts(0, product);
    } catch (const DataError& e) {
      UserPrompts().ShowError(e.Message());
    }
  }
  // Runs even without a connection or after an error; with no product it resets the preview and
  // disables editing.
  LoadProduct();
}

TfmModifySheet::~TfmModifySheet() = default;

TdzPvSheet& TfmModifySheet::PreviewSheet() { return preview_->Sheet(); }

QString TfmModifySheet::TypeName() const { return cbType_->currentText(); }
QString TfmModifySheet::ProductName() const { return cbProduct_->currentText(); }

// Registers the box with the preview getter and setter it stands for, so ShowLengths and
// LengthEdited handle all lengths alike; the 0 to 1000 range applies to the displayed unit.
QDoubleSpinBox* TfmModifySheet::MakeLength(Length which, int decimals, Extended (TdzPvSheet::*get)() const,
                                           void (TdzPvSheet::*set)(Extended)) {
  auto* box = new QDoubleSpinBox(this);
  box->setDecimals(decimals);
  box->setRange(0, 1000);
  box->setMinimumWidth(90);
  lengths_[which] = {box, get, set};
  connect(box, &QDoubleSpinBox::valueChanged, this, [this, which](double v) { LengthEdited(which, v); });
  return box;
}

void TfmModifySheet::BuildLayout() {
  auto label = [this](const char* text) { return new QLabel(tr(text), this); };

  // Product.
  auto* product = new QGroupBox(this);
  auto* pg = new QGridLayout(product);
  cbComp_ = new QComboBox(this);
  cbComp_->setEnabled(false);
  cbType_ = new QComboBox(this);
  cbProduct_ = new QComboBox(this);
  btnComp_ = new QToolButton(this);
  btnType_ = new QToolButton(this);
  btnProduct_ = new QToolButton(this);
  for (QToolButton* b : {btnComp_, btnType_, btnProduct_}) b->setText(QStringLiteral("..."));
  btnComp_->setEnabled(false);
  edDesc_ = new QLineEdit(this);
  pg->addWidget(label(QT_TR_NOOP("제품 구분")), 0, 0);
  pg->addWidget(cbComp_, 0, 1);
  pg->addWidget(btnComp_, 0, 2);
  pg->addWidget(label(QT_TR_NOOP("제품 유형")), 1, 0);
  pg->addWidget(cbType_, 1, 1);
  pg->addWidget(btnType_, 1, 2);
  pg->addWidget(label(QT_TR_NOOP("제품 코드")), 2, 0);
  pg->addWidget(cbProduct_, 2, 1);
  pg->addWidget(btnProduct_, 2, 2);
  pg->addWidget(label(QT_TR_NOOP("제품 설명")), 3, 0);
  pg->addWidget(edDesc_, 3, 1, 1, 2);
  pg->setColumnStretch(1, 1);

  // Sheet.
  auto* sheet = new QGroupBox(tr("용지"), this);
  auto* sg = new QGridLayout(sheet);
  cbPaper_ = new QComboBox(this);
  pnSheetColor_ = new QPushButton(this);
  sg->addWidget(label(QT_TR_NOOP("용지구분")), 0, 0);
  sg->addWidget(cbPaper_, 0, 1);
  sg->addWidget(label(QT_TR_NOOP("용지 색상")), 0, 2);
  sg->addWidget(pnSheetColor_, 0, 3);
  sg->addWidget(label(QT_TR_NOOP("너비")), 1, 0);
  sg->addWidget(MakeLength(SheetWidth, 6, &TdzPvSheet::SheetWidth, &TdzPvSheet::SetSheetWidth), 1, 1);
  sg->addWidget(label(QT_TR_NOOP("높이")), 1, 2);
  sg->addWidget(MakeLength(SheetHeight, 6, &TdzPvSheet::SheetHeight, &TdzPvSheet::SetSheetHeight), 1, 3);

  // Label.
  auto* lab = new QGroupBox(tr("라벨"), this);
  auto* lg = new QGridLayout(lab);
  edRows_ = new QSpinBox(this);
  edCols_ = new QSpinBox(this);
  for (QSpinBox* b : {edRows_, edCols_}) b->setRange(1, 100);
  pnLabelColor_ = new QPushButton(this);
  cbSameColor_ = new QCheckBox(tr("라벨색과 용지색이 동일"), this);
  cbSameColor_->setChecked(true);
  lg->addWidget(label(QT_TR_NOOP("가로 개수")), 0, 0);
  lg->addWidget(edRows_, 0, 1);
  lg->addWidget(label(QT_TR_NOOP("세로 개수")), 0, 2);
  lg->addWidget(edCols_, 0, 3);
  lg->addWidget(label(QT_TR_NOOP("라벨 색상")), 1, 0);
  lg->addWidget(pnLabelColor_, 1, 1);
  lg->addWidget(cbSameColor_, 1, 2, 1, 2);
  auto* shapes = new QHBoxLayout;
  shapes->addWidget(label(QT_TR_NOOP("라벨 모양")));
  const char* shapeNames[] = {QT_TR_NOOP("사각형"), QT_TR_NOOP("원"), QT_TR_NOOP("그림파일")};
  for (int i = 0; i < 3; ++i) {
    rbShape_[i] = new QRadioButton(tr(shapeNames[i]), this);
    shapes->addWidget(rbShape_[i]);
    connect(rbShape_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) ShapeChosen(i);
    });
  }
  shapes->addStretch();
  lg->addLayout(shapes, 2, 0, 1, 4);
  edImageFile_ = new QLineEdit(this);
  btnImageFile_ = new QToolButton(this);
  btnImageFile_->setText(QStringLiteral("..."));
  cbExternal_ = new QCheckBox(tr("외부파일로 존재"), this);
  cbExternal_->setChecked(true);
  cbExternal_->setEnabled(false);
  auto* file = new QHBoxLayout;
  file->addWidget(edImageFile_, 1);
  file->addWidget(btnImageFile_);
  file->addWidget(cbExternal_);
  lg->addLayout(file, 3, 0, 1, 4);

  // Position.
  auto* pos = new QGroupBox(tr("위치"), this);
  auto* og = new QGridLayout(pos);
  og->addWidget(label(QT_TR_NOOP("왼쪽여백")), 0, 0);
  og->addWidget(MakeLength(LeftMargin, 6, &TdzPvSheet::LeftMargin, &TdzPvSheet::SetLeftMargin), 0, 1);
  og->addWidget(label(QT_TR_NOOP("오른쪽여백")), 0, 2);
  og->addWidget(MakeLength(RightMargin, 6, &TdzPvSheet::RightMargin, &TdzPvSheet::SetRightMargin), 0, 3);
  og->addWidget(label(QT_TR_NOOP("상단여백")), 1, 0);
  og->addWidget(MakeLength(TopMargin, 6, &TdzPvSheet::TopMargin, &TdzPvSheet::SetTopMargin), 1, 1);
  og->addWidget(label(QT_TR_NOOP("하단여백")), 1, 2);
  og->addWidget(MakeLength(BottomMargin, 6, &TdzPvSheet::BottomMargin, &TdzPvSheet::SetBottomMargin), 1, 3);
  og->addWidget(label(QT_TR_NOOP("가로간격")), 2, 0);
  og->addWidget(MakeLength(DistRows, 6, &TdzPvSheet::DistRows, &TdzPvSheet::SetDistRows), 2, 1);
  og->addWidget(label(QT_TR_NOOP("세로간격")), 2, 2);
  og->addWidget(MakeLength(DistCols, 6, &TdzPvSheet::DistCols, &TdzPvSheet::SetDistCols), 2, 3);
  og->addWidget(label(QT_TR_NOOP("모서리폭")), 3, 0);
  og->addWidget(MakeLength(RoundWidth, 6, &TdzPvSheet::RoundWidth, &TdzPvSheet::SetRoundWidth), 3, 1);
  og->addWidget(label(QT_TR_NOOP("모서리높이")), 3, 2);
  og->addWidget(MakeLength(RoundHeight, 6, &TdzPvSheet::RoundHeight, &TdzPvSheet::SetRoundHeight), 3, 3);

  // Hole.
  auto* hole = new QGroupBox(tr("라벨구멍"), this);
  auto* hg = new QGridLayout(hole);
  cbHole_ = new QComboBox(this);
  cbHole_->addItems({tr("없슴"), tr("사각형"), tr("원")});
  hg->addWidget(label(QT_TR_NOOP("모양:")), 0, 0);
  hg->addWidget(cbHole_, 0, 1);
  hg->addWidget(label(QT_TR_NOOP("왼쪽:")), 1, 0);
  hg->addWidget(MakeLength(HoleLeft, 4, &TdzPvSheet::HoleLeft, &TdzPvSheet::SetHoleLeft), 1, 1);
  hg->addWidget(label(QT_TR_NOOP("상단:")), 1, 2);
  hg->addWidget(MakeLength(HoleTop, 4, &TdzPvSheet::HoleTop, &TdzPvSheet::SetHoleTop), 1, 3);
  hg->addWidget(label(QT_TR_NOOP("폭:")), 2, 0);
  hg->addWidget(MakeLength(HoleWidth, 4, &TdzPvSheet::HoleWidth, &TdzPvSheet::SetHoleWidth), 2, 1);
  hg->addWidget(label(QT_TR_NOOP("높이:")), 2, 2);
  hg->addWidget(MakeLength(HoleHeight, 4, &TdzPvSheet::HoleHeight, &TdzPvSheet::SetHoleHeight), 2, 3);

  // Unit.
  auto* unit = new QGroupBox(tr("단위"), this);
  auto* ug = new QHBoxLayout(unit);
  rbMM_ = new QRadioButton(tr("밀리미터(MM)"), this);
  rbInch_ = new QRadioButton(tr("인치(Inch)"), this);
  ug->addWidget(rbMM_);
  ug->addWidget(rbInch_);
  ug->addStretch();

  // Picture and buttons.
  preview_ = new TdzPvSheetView(this);
  preview_->setObjectName(QStringLiteral("PreviewSheet"));
  preview_->setFixedSize(TdzPvSheet::kDefaultWidth, TdzPvSheet::kDefaultHeight);
  lbMisfit_ = new QLabel(this);
  lbMisfit_->setObjectName(QStringLiteral("lbMisfit"));
  lbMisfit_->setStyleSheet(QStringLiteral("color: red;"));
  lbMisfit_->setWordWrap(true);
  lbMisfit_->setFixedWidth(TdzPvSheet::kDefaultWidth);
  lbMisfit_->hide();
  btnNew_ = new QPushButton(tr("새 제품"), this);
  btnCopy_ = new QPushButton(tr("제품 복사"), this);
  btnDelete_ = new QPushButton(tr("제품 삭제"), this);
  btnSave_ = new QPushButton(tr("저장"), this);
  btnClose_ = new QPushButton(tr("닫기"), this);
  for (QPushButton* b : {btnNew_, btnCopy_, btnDelete_, btnSave_}) b->setAutoDefault(false);
  btnClose_->setDefault(true);
  statusBar_ = new QStatusBar(this);
  statusBar_->setSizeGripEnabled(false);

  auto* left = new QVBoxLayout;
  left->addWidget(product);
  left->addWidget(sheet);
  left->addWidget(lab);
  left->addWidget(pos);
  left->addWidget(hole);
  left->addWidget(unit);
  auto* right = new QVBoxLayout;
  right->addWidget(preview_);
  right->addWidget(lbMisfit_);
  right->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnNew_);
  buttons->addWidget(btnCopy_);
  buttons->addWidget(btnDelete_);
  buttons->addStretch();
  buttons->addWidget(btnSave_);
  buttons->addWidget(btnClose_);
  auto* main = new QVBoxLayout(this);
  main->addLayout(top, 1);
  main->addLayout(buttons);
  main->addWidget(statusBar_);

  // If the user chooses to save pending edits and the save fails, the type combo and product list
  // are put back on the product still loaded and its edits stay in the preview; otherwise the new
  // type's first product is loaded.
  connect(cbType_, &QComboBox::activated, this, [this](int) {
    const qint64 was = productKey_;
    if (!AskSavePending()) {
      ReadTypes(QString());  // back to the type of the product being edited
      ReadProducts(was, QString());
      return;
    }
    ReadProducts(0, QString());
    LoadProduct();
  });
  connect(cbProduct_, &QComboBox::activated, this, &TfmModifySheet::SwitchProduct);
  connect(btnType_, &QToolButton::clicked, this, &TfmModifySheet::RunTypeEditor);
  connect(btnProduct_, &QToolButton::clicked, this, &TfmModifySheet::RunProductEditor);
  // textEdited fires only for user typing, so LoadProduct's setText does not mark a change.
  connect(edDesc_, &QLineEdit::textEdited, this, [this](const QString& text) {
    PreviewSheet().SetLabelDescription(text);
    Changed();
  });
  connect(cbPaper_, &QComboBox::activated, this, &TfmModifySheet::PaperChosen);
  // valueChanged also fires for LoadProduct's setValue, hence the suppress_ check.
  connect(edRows_, &QSpinBox::valueChanged, this, [this](int v) {
    if (suppress_) return;
    PreviewSheet().SetLabelRows(v);
    Changed();
  });
  connect(edCols_, &QSpinBox::valueChanged, this, [this](int v) {
    if (suppress_) return;
    PreviewSheet().SetLabelCols(v);
    Changed();
  });
  connect(pnSheetColor_, &QPushButton::clicked, this, [this] { PickColor(false); });
  connect(pnLabelColor_, &QPushButton::clicked, this, [this] { PickColor(true); });
  // Checking copies the label colour onto the sheet; unchecking only marks a change.
  connect(cbSameColor_, &QCheckBox::toggled, this, [this](bool on) {
    if (suppress_) return;
    if (on) {
      PreviewSheet().SetSheetColor(PreviewSheet().LabelColor());
      SetPanelColor(pnSheetColor_, PreviewSheet().SheetColor());
    }
    Changed();
  });
  // Typing a path resolves it against imageFolder_ and reloads the preview picture.
  connect(edImageFile_, &QLineEdit::textEdited, this, [this](const QString& text) {
    cbExternal_->setChecked(!text.isEmpty() || cbExternal_->isChecked());
    PreviewSheet().SetImagePath(ResolvePicturePath(imageFolder_, text));
    LoadPicture();
    Changed();
  });
  connect(btnImageFile_, &QToolButton::clicked, this, &TfmModifySheet::ChooseImageFile);
  connect(cbHole_, &QComboBox::activated, this, &TfmModifySheet::HoleChosen);
  connect(rbMM_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) UnitChosen(ruMM);
  });
  connect(rbInch_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) UnitChosen(ruInch);
  });
  // Save's result is not used here; a failure has already been reported to the user.
  connect(btnSave_, &QPushButton::clicked, this, [this] { Save(); });
  connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnNew_, &QPushButton::clicked, this, [this] { NewProduct(false); });
  connect(btnCopy_, &QPushButton::clicked, this, [this] { NewProduct(true); });
  connect(btnDelete_, &QPushButton::clicked, this, &TfmModifySheet::DeleteProduct);
}

// --- Lists -------------------------------------------------------------------

void TfmModifySheet::ReadPapers() {
  papers_ = ReadCataloguePapers(*conn_);
  const QSignalBlocker block(cbPaper_);
  cbPaper_->clear();
  for (const CataloguePaper& p : papers_) cbPaper_->addItem(p.code, p.code);
  // A4 is preselected when present; otherwise findData's -1 is raised to 0, the first paper.
  cbPaper_->setCurrentIndex(std::max(0, cbPaper_->findData(QStringLiteral("A4"))));
}

void TfmModifySheet::ReadTypes(const QString& select) {
  types_ = ReadCatalogueTypes(*conn_, makerKey_);
  int index = IndexOfName(types_, select);
  // Without a matching name the loaded product's type is selected, and without that Fill picks the
  // first type.
  if (index < 0) index = IndexOfKey(types_, loaded_ ? loaded_->typeKey : -1);
  Fill(cbType_, types_, index);
}

qint64 TfmModifySheet::CurrentTypeKey() const {
  const int i = cbType_->currentIndex();
  // 0 stands for no current type; it leaves the product list empty and disables the product editor
  // and the new-product button.
  return i >= 0 && i < types_.size() ? types_.at(i).key : 0;
}

void TfmModifySheet::ReadProducts(qint64 selectKey, const QString& selectName) {
  products_.clear();
  if (conn_ && conn_->Connected() && CurrentTypeKey() != 0) products_ = ReadCatalogueProducts(*conn_, CurrentTypeKey());
  // Precedence is selectKey, then selectName, then the first product; productKey_ becomes
  // kNoProduct only when the list is empty.
  int index = selectKey != 0 ? IndexOfKey(products_, selectKey) : -1;
  if (index < 0 && !selectName.isEmpty()) index = IndexOfName(products_, selectName);
  if (index < 0 && !products_.isEmpty()) index = 0;
  Fill(cbProduct_, products_, index);
  productKey_ = index >= 0 ? products_.at(index).key : kNoProduct;
}

void TfmModifySheet::SwitchProduct(int index) {
  // Choosing the product already loaded does nothing.
  if (index < 0 || index >= products_.size() || products_.at(index).key == productKey_) return;
  if (!AskSavePending()) {
    // When the pending save fails the combo returns to the loaded product without firing activated
    // again.
    const QSignalBlocker block(cbProduct_);
    cbProduct_->setCurrentIndex(IndexOfKey(products_, productKey_));
    return;
  }
  productKey_ = products_.at(index).key;
  LoadProduct();
}

// --- Loading -----------------------------------------------------------------

void TfmModifySheet::LoadProduct() {
  // Set before any widget is touched so the value and toggle handlers below neither write into the
  // preview nor enable Save.
  suppress_ = true;
  loaded_.reset();
  if (productKey_ != kNoProduct && conn_ && conn_->Connected()) {
    try {
      loaded_ = ReadCatalogueProduct(*conn_, productKey_);
    } catch (const DataError& e) {
      UserPrompts().ShowError(e.Message());
    }
  }
  TdzPvSheet& sheet = PreviewSheet();
  // A paper code of no paper size stays the product's own until another is chosen.
  for (int i = cbPaper_->count() - 1; i >= 0; --i)
    if (cbPaper_->itemData(i, kUnknownPaperRole).toBool()) cbPaper_->removeItem(i);
  if (!loaded_) {
    productKey_ = kNoProduct;
    {
      TdzPvSheet::RepaintSuspender suspend(sheet);
      sheet.ResetSheet();
    }
    suppress_ = false;
    UpdateEnabling();
    UpdateStatus();
    btnSave_->setEnabled(false);
    return;
  }
  const CatalogueProduct& p = *loaded_;
  {
    TdzPvSheet::RepaintSuspender suspend(sheet);
    // The sheet is filled before the widgets because ShowLengths, the colour panels and the
    // same-colour box read their values from it.
    sheet.SetSheetInfo(SheetInfoFromProduct(p, imageFolder_));
  }
  edDesc_->setText(p.description);
  {
    const QSignalBlocker block(cbPaper_);
    int index = cbPaper_->findData(p.sheetCode);
    // A sheet code missing from the paper list is added as a flagged entry, which UpdateEnabling
    // treats like the user-defined paper so width and height stay editable.
    if (index < 0) {
      cbPaper_->addItem(p.sheetCode, p.sheetCode);
      index = cbPaper_->count() - 1;
      cbPaper_->setItemData(index, true, kUnknownPaperRole);
    }
    cbPaper_->setCurrentIndex(index);
  }
  ShowLengths();
  SetPanelColor(pnSheetColor_, sheet.SheetColor());
  SetPanelColor(pnLabelColor_, sheet.LabelColor());
  edRows_->setValue(p.labelRows);
  edCols_->setValue(p.labelCols);
  {
    // labelType 2 selects the second radio, 3 the picture radio and any other value the first;
    // radios are blocked so ShapeChosen does not run.
    const int shape = p.labelType == 2 ? 1 : p.labelType == 3 ? 2 : 0;
    const QSignalBlocker b0(rbShape_[0]), b1(rbShape_[1]), b2(rbShape_[2]);
    rbShape_[shape]->setChecked(true);
  }
  edImageFile_->setText(p.labelType == 3 ? p.imagePath : QString());
  cbExternal_->setChecked(p.imageKind == 1);
  {
    const QSignalBlocker block(cbHole_);
    // Hole types other than 1 and 2 show as the first entry.
    cbHole_->setCurrentIndex(p.holeType == 1 || p.holeType == 2 ? p.holeType : 0);
  }
  // toggled may fire here, but suppress_ is still set, so no colour is copied.
  cbSameColor_->setChecked(sheet.SheetColor() == sheet.LabelColor());
  LoadPicture();
  suppress_ = false;
  UpdateEnabling();
  UpdateStatus();
  // A fresh load leaves nothing to save, whatever the handlers did.
  btnSave_->setEnabled(false);
}

void TfmModifySheet::ShowLengths() {
  for (const LengthField& f : lengths_) {
    const QSignalBlocker block(f.box);
    // For example a 210 mm width in inches shows 210 / 25.4 = 8.267717 at six decimals.
    f.box->setValue(static_cast<double>((PreviewSheet().*f.get)() / unitFactor_));
  }
}

void TfmModifySheet::LoadPicture() {
  TdzPvSheet& sheet = PreviewSheet();
  // Only a picture-style label with an external file gets a picture loaded; otherwise the
  // preview's picture is left untouched.
  if (sheet.LabelStyle() != stImage || !cbExternal_->isChecked()) return;
  const QString path = ResolvePicturePath(imageFolder_, edImageFile_->text());
  // An empty path or one that is not a file clears the picture.
  if (!path.isEmpty() && QFileInfo(path).isFile())
    sheet.SetPicture(QImage(path));
  else
    sheet.ClearPicture();
}

QString TfmModifySheet::PaperCode() const { return cbPaper_->currentData().toString(); }

void TfmModifySheet::UpdateEnabling() {
  const bool has = productKey_ != kNoProduct;
  const TdzPvSheet& sheet = const_cast<TfmModifySheet*>(this)->PreviewSheet();
  for (QWidget* w : std::initializer_list<QWidget*>{edDesc_, cbPaper_, edRows_, edCols_, pnSheetColor_, pnLabelColor_,
                                                    cbSameColor_, rbShape_[0], rbShape_[1], rbShape_[2], cbHole_})
    w->setEnabled(has);
  // Width and height are editable only for the user-defined paper or a flagged unknown code; for a
  // catalogue paper PaperChosen sets them.
  const bool freeSize = cbPaper_->currentData().toString() == kUserDefinedPaper ||
                        cbPaper_->currentData(kUnknownPaperRole).toBool();
  lengths_[SheetWidth].box->setEnabled(has && freeSize);
  lengths_[SheetHeight].box->setEnabled(has && freeSize);
  for (Length l : {LeftMargin, RightMargin, TopMargin, BottomMargin, DistRows, DistCols})
    lengths_[l].box->setEnabled(has);
  const bool rect = sheet.LabelStyle() == stRectangle;
  lengths_[RoundWidth].box->setEnabled(has && rect);
  lengths_[RoundHeight].box->setEnabled(has && rect);
  const bool picture = sheet.LabelStyle() == stImage;
  edImageFile_->setEnabled(has && picture);
  btnImageFile_->setEnabled(has && picture);
  const bool hole = cbHole_->currentIndex() > 0;
  for (Length l : {HoleLeft, HoleTop, HoleWidth, HoleHeight}) lengths_[l].box->setEnabled(has && hole);
  const bool open = conn_ && conn_->Connected();
  btnType_->setEnabled(open && makerKey_ != 0);
  btnProduct_->setEnabled(open && CurrentTypeKey() != 0);
  btnNew_->setEnabled(open && CurrentTypeKey() != 0);
  btnCopy_->setEnabled(open && has);
  // Only products whose key IsUserCatalogueKey accepts can be deleted.
  btnDelete_->setEnabled(open && has && IsUserCatalogueKey(productKey_));
}

void TfmModifySheet::UpdateStatus() {
  if (productKey_ == kNoProduct) {
    statusBar_->clearMessage();
    lbMisfit_->hide();
    return;
  }
  const TdzSheetInfo& s = PreviewSheet().SheetInfo();
  statusBar_->showMessage(tr("%1 (纸张: %2 %3 x %4㎜, 标签: %5 x %6㎜, 标签数量: %7개)")
                              .arg(s.LabelDescription, PaperCode(), FormatNumber(s.SheetWidth, 1),
                                   FormatNumber(s.SheetHeight, 1), FormatNumber(s.LabelWidth(), 2),
                                   FormatNumber(s.LabelHeight(), 2), QString::number(s.LabelRows * s.LabelCols)));
  // An empty result hides the red misfit label.
  const QString problem = SheetFitProblem(s);
  lbMisfit_->setText(problem);
  lbMisfit_->setVisible(!problem.isEmpty());
}

// --- Edits -------------------------------------------------------------------

void TfmModifySheet::Changed() {
  btnSave_->setEnabled(productKey_ != kNoProduct);
  UpdateStatus();
}

void TfmModifySheet::LengthEdited(Length which, double value) {
  if (suppress_ || productKey_ == kNoProduct) return;
  (PreviewSheet().*lengths_[which].set)(static_cast<Extended>(value) * unitFactor_);
  Changed();
}

void TfmModifySheet::PaperChosen(int index) {
  if (index < 0 || suppress_) return;
  TdzPvSheet& sheet = PreviewSheet();
  const QString code = cbPaper_->itemData(index).toString();
  sheet.SetSheetCode(code);
  // A catalogue paper copies its width and height into the sheet and redisplays the lengths; the
  // user-defined paper keeps the current size.
  if (code != kUserDefinedPaper) {
    for (const CataloguePaper& p : std::as_const(papers_)) {
      if (p.code != code) continue;
      sheet.SetSheetWidth(p.width);
      sheet.SetSheetHeight(p.height);
      ShowLengths();
    }
  }
  UpdateEnabling();
  Changed();
}

void TfmModifySheet::ShapeChosen(int shape) {
  if (suppress_) return;
  PreviewSheet().SetLabelStyle(shape == 1 ? stEllipse : shape == 2 ? stImage : stRectangle);
  // Switching to a picture resolves the path already typed so LoadPicture can find it.
  if (shape == 2) PreviewSheet().SetImagePath(ResolvePicturePath(imageFolder_, edImageFile_->text()));
  LoadPicture();
  UpdateEnabling();
  Changed();
}

void TfmModifySheet::HoleChosen(int index) {
  if (suppress_) return;
  PreviewSheet().SetHoleStyle(index == 1 ? hsRectangle : index == 2 ? hsEllipse : hsNone);
  UpdateEnabling();
  Changed();
}

void TfmModifySheet::UnitChosen(TRulerUnit unit) {
  // Only the display changes: suppress_ keeps the boxes' valueChanged from writing rounded values
  // back, and Save's state is restored, so a unit change is never an edit.
  unitFactor_ = unit == ruInch ? kMMPerInch : 1;
  const bool pending = btnSave_->isEnabled();
  suppress_ = true;
  ShowLengths();
  suppress_ = false;
  btnSave_->setEnabled(pending);
}

void TfmModifySheet::SetPanelColor(QPushButton* panel, TColor color) {
  panel->setStyleSheet(QStringLiteral("background-color: %1;").arg(ToQColor(ResolveColor(color)).name()));
}

void TfmModifySheet::PickColor(bool label) {
  if (!ChooseColor || productKey_ == kNoProduct) return;
  TdzPvSheet& sheet = PreviewSheet();
  const auto chosen = ChooseColor(label ? sheet.LabelColor() : sheet.SheetColor());
  if (!chosen) return;
  // With the same-colour box checked both colours take the choice, whichever panel was clicked.
  const bool same = cbSameColor_->isChecked();
  if (label || same) sheet.SetLabelColor(*chosen);
  if (!label || same) sheet.SetSheetColor(*chosen);
  SetPanelColor(pnSheetColor_, sheet.SheetColor());
  SetPanelColor(pnLabelColor_, sheet.LabelColor());
  Changed();
}

void TfmModifySheet::ChooseImageFile() {
  const QString file = UserPrompts().ChooseOpenFile(
      tr("그림파일 선택"), QStringLiteral("Image File(*.bmp,*.emf,*.wmf)|*.bmp;*.emf;*.wmf;*.png"), imageFolder_);
  if (file.isEmpty()) return;
  edImageFile_->setText(StoredPicturePath(imageFolder_, file));
  // A chosen file is a file outside the catalogue, whatever the product said before.
  cbExternal_->setChecked(true);
  PreviewSheet().SetImagePath(ResolvePicturePath(imageFolder_, edImageFile_->text()));
  LoadPicture();
  Changed();
}

// --- Saving ------------------------------------------------------------------

bool TfmModifySheet::Save() {
  // Returns false with nothing written when no product is loaded or there is no connection.
  if (productKey_ == kNoProduct || !loaded_ || !conn_) return false;
  const TdzSheetInfo& s = PreviewSheet().SheetInfo();
  const QString problem = SheetFitProblem(s);
  if (!problem.isEmpty()) {
    // Nothing is written; the edits stay for the user to correct.
    UserPrompts().ShowWarning(tr("无法保存此产品: %1").arg(problem));
    return false;
  }
  // Built from the preview on top of loaded_, then the fields held only by widgets are taken from
  // them.
  CatalogueProduct p = ProductFromSheetInfo(s, *loaded_);
  p.description = edDesc_->text();
  p.sheetCode = PaperCode();
  // 1 marks an external file and 2 anything else; a label that is not a picture stores no path.
  p.imageKind = cbExternal_->isChecked() ? 1 : 2;
  p.imagePath = s.LabelStyle == stImage ? edImageFile_->text() : QString();
  p.holeType = cbHole_->currentIndex();
  bool ok = true;
  try {
    UpdateCatalogueProductGeometry(*conn_, p);
    // loaded_ moves on only after the write succeeds.
    loaded_ = p;
  } catch (const DataError&) {
    UserPrompts().ShowWarning(tr("保存修改时出错!!"));
    ok = false;
  }
  try {
    // The list is reread and Save disabled even after a failed write, so unsaved edits remain only
    // in the preview until the next load.
    ReadProducts(productKey_, QString());
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
  }
  UpdateStatus();
  btnSave_->setEnabled(false);
  return ok;
}

bool TfmModifySheet::AskSavePending() {
  // Asks only when Save is enabled and the dialog has been shown; returns false only when the user
  // chose to save and Save failed. Declining just disables Save, discarding the edits at the next
  // load.
  if (btnSave_->isEnabled() && shown_ &&
      UserPrompts().AskYesNo(tr("现在可保存已更改的值. 是否要将其保存?")) && !Save())
    return false;
  btnSave_->setEnabled(false);
  return true;
}

void TfmModifySheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  shown_ = true;
}

void TfmModifySheet::done(int result) {
  // A failed save keeps the dialog open.
  if (!AskSavePending()) return;
  QDialog::done(result);
}

// --- Products and lists -----------------------------------------------------

QString TfmModifySheet::UniqueCode(const QString& base) const {
  // Tries base, then base 2, base 3 and so on within the current type's products; if base and base
  // 2 exist the result is base 3.
  if (IndexOfName(products_, base) < 0) return base;
  for (int n = 2;; ++n) {
    const QString code = QStringLiteral("%1 %2").arg(base).arg(n);
    if (IndexOfName(products_, code) < 0) return code;
  }
}

void TfmModifySheet::NewProduct(bool copy) {
  // A copy needs a loaded product; both kinds need a current type and a settled pending save.
  if (!conn_ || CurrentTypeKey() == 0 || (copy && !loaded_) || !AskSavePending()) return;
  CatalogueProduct p;
  if (copy) {
    p = *loaded_;
    p.name = UniqueCode(loaded_->name + tr(" 복사"));
  } else {
    TdzSheetInfo s = DefaultSheetProduct();
    p = ProductFromSheetInfo(s, p);
    p.name = UniqueCode(tr("새 라벨"));
  }
  // Key and sort order are zeroed so InsertUserProduct makes a new row, whose returned key is then
  // selected.
  p.key = 0;
  p.sortOrder = 0;
  p.typeKey = CurrentTypeKey();
  try {
    const qint64 key = InsertUserProduct(*conn_, p);
    ReadProducts(key, QString());
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
    // On error the previous product stays shown, since LoadProduct is skipped.
    return;
  }
  LoadProduct();
}

void TfmModifySheet::DeleteProduct() {
  if (!conn_ || !IsUserCatalogueKey(productKey_)) return;
  if (!UserPrompts().AskYesNo(tr("'%1' 确定要清除项吗?").arg(cbProduct_->currentText()))) return;
  try {
    DeleteUserProduct(*conn_, productKey_);
    btnSave_->setEnabled(false);
    // After a delete the type's first product is selected.
    ReadProducts(0, QString());
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
  }
  LoadProduct();
}

void TfmModifySheet::RunTypeEditor() {
  if (!conn_ || !AskSavePending()) return;
  TfmModifyTA120 editor(conn_, makerKey_, cbType_->currentText(), this);
  editor.exec();
  QString name;
  // The editor's current row after it closes decides the type selected next; an empty or closed
  // list falls back, through ReadTypes, to the loaded product's type.
  if (editor.Table().Active() && !editor.Table().IsEmpty())
    name = editor.Table().FieldByName(QStringLiteral("TYPE_NAME")).AsString();
  try {
    ReadTypes(name);
    // Read after the types so the products belong to the newly selected type.
    ReadProducts(0, QString());
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
  }
  LoadProduct();
}

void TfmModifySheet::RunProductEditor() {
  if (!conn_ || CurrentTypeKey() == 0 || !AskSavePending()) return;
  TfmModifyTA130 editor(conn_, CurrentTypeKey(), cbProduct_->currentText(), this);
  editor.exec();
  QString name;
  // The editor's current code becomes the product selected next; with none, ReadProducts falls
  // back to the first product.
  if (editor.Table().Active() && !editor.Table().IsEmpty())
    name = editor.Table().FieldByName(QStringLiteral("LABL_NAME")).AsString();
  try {
    ReadProducts(0, name);
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
  }
  LoadProduct();
}

}  // namespace ornis
