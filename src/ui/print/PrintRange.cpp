/*
 * Builds the print range dialog, moves the design's print settings into its controls and back, and
 * runs it for the designer. Fill presets everything and then calls showEvent itself, which checks
 * the preset kind, syncs the row and column fields with the sheet picture and applies the enabling
 * rule; the real show runs the same steps again. The row and column spin boxes and the picture's
 * start label follow each other through signals, with QSignalBlocker keeping each side's update
 * from echoing back. Store reads the controls back, and RunPrintRange marks the design modified
 * only when a stored print setting changed.
 */
#include "ui/print/PrintRange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "designer/Designer.h"
#include "ui/sheets/PvSheetView.h"

namespace ornis {

namespace {

// A small picture of the order in which the copies of the records follow
// each other: each record's copies together, or the whole set again.
QPixmap OrderPicture(bool eachSet) {
  // Record numbers for the two orders: each record's copies together gives 1 1 2 2 3 3, the whole
  // set again gives 1 2 3 1 2 3.
  const int digits[] = {1, 1, 2, 2, 3, 3};
  const int sets[] = {1, 2, 3, 1, 2, 3};
  // Six 12-pixel boxes; the extra pixel makes room for the last box's right edge, which a stroked
  // 12-wide rect at x = 60 draws at x = 72.
  QPixmap picture(6 * 12 + 1, 15);
  picture.fill(Qt::white);
  QPainter p(&picture);
  QFont font = p.font();
  font.setPixelSize(10);
  p.setFont(font);
  for (int i = 0; i < 6; ++i) {
    const QRect box(i * 12, 1, 12, 13);
    const int n = eachSet ? sets[i] : digits[i];
    // The fill is inset by one pixel at the top and left so the gray outline stays visible; each
    // record number keeps its own colour in both orders.
    p.fillRect(box.adjusted(1, 1, 0, 0), n == 1 ? QColor(0xdd, 0xe8, 0xff) : n == 2 ? QColor(0xff, 0xf0, 0xc8)
                                                                                    : QColor(0xdc, 0xf5, 0xdc));
    p.setPen(Qt::gray);
    p.drawRect(box);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, QString::number(n));
  }
  return picture;
}

}  // namespace

TfmPrintRange::TfmPrintRange(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmPrintRange"));
  setWindowTitle(tr("打印范围"));
  setFixedSize(460, 360);

  // --- the amount to print -------------------------------------------------
  auto* amount = new QGroupBox(tr("重复打印"), this);
  rbLabels_ = new QRadioButton(tr("标签单位"), amount);
  // AddSpin parents the spin box to the dialog; adding it to the group's grid below reparents it.
  seLabels_ = AddSpin(1, 99999, 1);
  labelsUnit_ = new QLabel(tr("(EA)"), amount);
  rbSheets_ = new QRadioButton(tr("纸张单位"), amount);
  seSheets_ = AddSpin(1, 99999, 1);
  sheetsUnit_ = new QLabel(tr("(纸张)"), amount);
  rbData_ = new QRadioButton(tr("数据单位"), amount);
  cbAllData_ = new QRadioButton(tr("全部"), amount);
  cbRangeData_ = new QRadioButton(tr("数据范围"), amount);
  startRecLabel_ = new QLabel(tr("起始"), amount);
  seStartRecNo_ = AddSpin(1, 99999, 1);
  dataCountLabel_ = new QLabel(tr("结束"), amount);
  seDataCount_ = AddSpin(1, 99999, 1);
  cbMultiple_ = new QCheckBox(tr("数据重复"), amount);
  multipleLabel_ = new QLabel(tr("重复计数:"), amount);
  // The repeat count starts at 2 and cannot go below it.
  seMultiple_ = AddSpin(2, 100, 2);
  cbMultiEach_ = new QCheckBox(tr("重复样式"), amount);
  multiEachPicture_ = new QLabel(amount);
  multiEachPicture_->setObjectName(QStringLiteral("MultiEachPicture"));
  rbLabels_->setObjectName(QStringLiteral("rbLabels"));
  seLabels_->setObjectName(QStringLiteral("seLabels"));
  rbSheets_->setObjectName(QStringLiteral("rbSheets"));
  seSheets_->setObjectName(QStringLiteral("seSheets"));
  rbData_->setObjectName(QStringLiteral("rbData"));
  cbAllData_->setObjectName(QStringLiteral("cbAllData"));
  cbRangeData_->setObjectName(QStringLiteral("cbRangeData"));
  seStartRecNo_->setObjectName(QStringLiteral("seStartRecNo"));
  seDataCount_->setObjectName(QStringLiteral("seDataCount"));
  cbMultiple_->setObjectName(QStringLiteral("cbMultiple"));
  seMultiple_->setObjectName(QStringLiteral("seMultiple"));
  cbMultiEach_->setObjectName(QStringLiteral("cbMultiEach"));

  // The kinds and the two data choices are separate exclusive sets.
  auto* kinds = new QButtonGroup(this);
  kinds->setObjectName(QStringLiteral("kinds"));
  // Two groups are needed: in a single exclusive group, checking a data choice would uncheck the
  // kind.
  for (QRadioButton* r : {rbLabels_, rbSheets_, rbData_}) kinds->addButton(r);
  auto* dataChoice = new QButtonGroup(this);
  dataChoice->addButton(cbAllData_);
  dataChoice->addButton(cbRangeData_);
  rbLabels_->setChecked(true);
  cbAllData_->setChecked(true);

  auto* grid = new QGridLayout(amount);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setVerticalSpacing(3);
  grid->setColumnMinimumWidth(0, 14);
  grid->addWidget(rbLabels_, 0, 0, 1, 2);
  grid->addWidget(seLabels_, 0, 2);
  grid->addWidget(labelsUnit_, 0, 3, 1, 2);
  grid->addWidget(rbSheets_, 1, 0, 1, 2);
  grid->addWidget(seSheets_, 1, 2);
  grid->addWidget(sheetsUnit_, 1, 3, 1, 2);
  grid->addWidget(rbData_, 2, 0, 1, 3);
  grid->addWidget(cbAllData_, 3, 1);
  grid->addWidget(cbRangeData_, 3, 2, 1, 2);
  grid->addWidget(startRecLabel_, 4, 1, Qt::AlignRight);
  grid->addWidget(seStartRecNo_, 4, 2);
  grid->addWidget(dataCountLabel_, 4, 3, Qt::AlignRight);
  grid->addWidget(seDataCount_, 4, 4);
  grid->addWidget(cbMultiple_, 5, 1, 1, 2);
  grid->addWidget(multipleLabel_, 6, 1, 1, 2, Qt::AlignRight);
  grid->addWidget(seMultiple_, 6, 3, 1, 2);
  grid->addWidget(cbMultiEach_, 7, 1, 1, 2);
  grid->addWidget(multiEachPicture_, 7, 3, 1, 2);
  grid->setRowStretch(8, 1);

  // --- the start label -------------------------------------------------------
  auto* start = new QGroupBox(tr("起始位置"), this);
  auto* rowLabel = new QLabel(tr("行:"), start);
  seRow_ = new QSpinBox(start);
  seRow_->setObjectName(QStringLiteral("seRow"));
  seRow_->setToolTip(tr("行"));
  auto* colLabel = new QLabel(tr("列:"), start);
  seCol_ = new QSpinBox(start);
  seCol_->setObjectName(QStringLiteral("seCol"));
  seCol_->setToolTip(tr("列"));
  for (QSpinBox* s : {seRow_, seCol_}) {
    // Range 1..1 until Fill gives the sheet; with read-only text the value changes only by the
    // arrows and so always stays inside the range.
    s->setRange(1, 1);
    s->findChild<QLineEdit*>()->setReadOnly(true);  // arrows only
  }
  auto* panel = new QFrame(start);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  previewSheet_ = new TdzPvSheetView(panel);
  previewSheet_->setObjectName(QStringLiteral("PreviewSheet"));
  previewSheet_->setFixedSize(160, 224);
  previewSheet_->Sheet().SetAcceptFirstLabelPos(true);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(1, 1, 1, 1);
  panelLayout->addWidget(previewSheet_);
  auto* rowCol = new QHBoxLayout;
  rowCol->addWidget(rowLabel);
  rowCol->addWidget(seRow_, 1);
  rowCol->addSpacing(6);
  rowCol->addWidget(colLabel);
  rowCol->addWidget(seCol_, 1);
  auto* startLayout = new QVBoxLayout(start);
  startLayout->setContentsMargins(8, 6, 8, 6);
  startLayout->addLayout(rowCol);
  startLayout->addWidget(panel, 0, Qt::AlignHCenter);
  startLayout->addStretch(1);

  // --- options and buttons -----------------------------------------------------
  cbSinglePage_ = new QCheckBox(tr("只预览首页"), this);
  cbSinglePage_->setObjectName(QStringLiteral("cbSinglePage"));
  cbSinglePage_->setChecked(true);
  cbLabelLayout_ = new QCheckBox(tr("切割线印刷"), this);
  cbLabelLayout_->setObjectName(QStringLiteral("cbLabelLayout"));
  cbLabelLayout_->setToolTip(tr("打印裁剪线"));
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* options = new QVBoxLayout;
  options->setSpacing(2);
  options->addWidget(cbSinglePage_);
  options->addWidget(cbLabelLayout_);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(options);
  bottom->addStretch(1);
  bottom->addWidget(buttons, 0, Qt::AlignBottom);
  auto* top = new QHBoxLayout;
  top->addWidget(amount, 1);
  top->addWidget(start, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);

  // Start label: spin edits and picture follow each other.
  connect(seRow_, &QSpinBox::valueChanged, this, &TfmPrintRange::RowColChanged);
  connect(seCol_, &QSpinBox::valueChanged, this, &TfmPrintRange::RowColChanged);
  connect(&previewSheet_->Sheet(), &TdzPvSheet::AfterPrintPositionChange, this,
          [this](TdzPvSheet*, int row, int col) { PrintPositionChanged(row, col); });
  // clicked fires on user clicks, not on setChecked, so presetting in Fill does not run the rule;
  // showEvent runs it explicitly.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbLabels_, rbSheets_, rbData_, cbAllData_,
                                                                   cbRangeData_, cbMultiple_, cbMultiEach_})
    connect(b, &QAbstractButton::clicked, this, &TfmPrintRange::UpdateEnabling);
  // toggled, unlike clicked, also fires on setChecked, so the picture follows the preset made in
  // Fill.
  connect(cbMultiEach_, &QCheckBox::toggled, this, &TfmPrintRange::UpdateMultiEachPicture);
  UpdateMultiEachPicture();
}

QSpinBox* TfmPrintRange::AddSpin(int min, int max, int value) {
  auto* spin = new QSpinBox(this);
  spin->setRange(min, max);
  spin->setValue(value);
  spin->setMinimumWidth(64);
  return spin;
}

void TfmPrintRange::Fill(const TdzSheetInfo& sheet, const QImage& labelPicture, const TdzPrintSettings& settings,
                         const TPrintRangeOptions& options) {
  TdzPvSheet& picture = previewSheet_->Sheet();
  {
    TdzPvSheet::RepaintSuspender suspend(picture);
    picture.SetSheetInfo(sheet);
    picture.SetPicture(labelPicture);
  }
  seLabels_->setValue(settings.PrintLabelCount);
  seSheets_->setValue(settings.PrintSheetCount);
  presetKind_ = settings.PrintKind;
  dataTableOpen_ = options.DataTableOpen;
  (settings.PrintAllData ? cbAllData_ : cbRangeData_)->setChecked(true);
  seStartRecNo_->setValue(settings.PrintStartRecNo);
  // The end field shows the last record number: start 5 with 10 records shows 14; Store turns it
  // back into a count.
  seDataCount_->setValue(settings.PrintStartRecNo + settings.PrintRecCount - 1);
  cbMultiple_->setChecked(settings.PrintMultiple);
  seMultiple_->setValue(settings.PrintMultipleCount);
  cbMultiEach_->setChecked(settings.PrintMultiEach);
  // A start label left from another product is brought onto this sheet, so
  // that the picture and the row and column fields agree.
  SyncStartLabelFields();
  picture.SetPrintPosition(ClampedStartLabel(settings, picture.SheetInfo()));
  cbSinglePage_->setChecked(options.PreviewFirstPageOnly);
  cbLabelLayout_->setChecked(options.PrintCutLines);
  // Checks the kind and syncs the start label fields (again when shown).
  showEvent(nullptr);
}

void TfmPrintRange::showEvent(QShowEvent* event) {
  // Fill calls this with nullptr; the base class is then skipped and only the syncing runs.
  if (event) QDialog::showEvent(event);
  SyncStartLabelFields();
  const TdzPvSheet& picture = previewSheet_->Sheet();
  seRow_->setEnabled(picture.LabelCols() > 1);
  seCol_->setEnabled(picture.LabelRows() > 1);
  // The data kind can be chosen only when the data table was open at Fill.
  rbData_->setEnabled(dataTableOpen_);
  QRadioButton* kind = presetKind_ == pkLabels   ? rbLabels_
                       : presetKind_ == pkSheets ? rbSheets_
                       : presetKind_ == pkDataRecords ? rbData_
                                                      : nullptr;
  if (kind) {
    kind->setChecked(true);
  } else {
    // Any other kind checks none.
    QButtonGroup* group = rbLabels_->group();
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(true);
  }
  UpdateEnabling();
}

void TfmPrintRange::SyncStartLabelFields() {
  const TdzPvSheet& picture = previewSheet_->Sheet();
  // A sheet without labels keeps both fields at 1 (never 0 - 1 = -1). The
  // fields show the picture's start label: setting them moves nothing.
  const QSignalBlocker blockRow(seRow_);
  const QSignalBlocker blockCol(seCol_);
  seRow_->setMaximum(std::max(1, picture.LabelCols()));
  seCol_->setMaximum(std::max(1, picture.LabelRows()));
  // The picture's position is zero-based and the fields one-based: a y of 0 shows 1 in seRow_.
  seRow_->setValue(picture.PrintPosition().y() + 1);
  seCol_->setValue(picture.PrintPosition().x() + 1);
}

void TfmPrintRange::SetSpinEnabled(QSpinBox* spin, bool enabled) {
  spin->setEnabled(enabled);
  // Window colour when enabled, button face when not.
  QPalette pal = spin->palette();
  const QPalette standard = palette();
  // The colour comes from the dialog's palette, not the spin's, so repeated calls never build on
  // an earlier change.
  pal.setColor(QPalette::All, QPalette::Base,
               enabled ? standard.color(QPalette::Active, QPalette::Base)
                       : standard.color(QPalette::Active, QPalette::Button));
  spin->setPalette(pal);
}

void TfmPrintRange::UpdateEnabling() {
  // -1 marks that no kind is checked; then no control's enabling is changed and only the order
  // picture is redrawn.
  int labels = -1, sheets = -1, data = -1;
  if (rbLabels_->isChecked()) labels = 1, sheets = 0, data = 0;
  else if (rbSheets_->isChecked()) labels = 0, sheets = 1, data = 0;
  else if (rbData_->isChecked()) labels = 0, sheets = 0, data = 1;
  if (labels >= 0) {
    SetSpinEnabled(seLabels_, labels == 1);
    labelsUnit_->setEnabled(labels == 1);
    SetSpinEnabled(seSheets_, sheets == 1);
    sheetsUnit_->setEnabled(sheets == 1);
    const bool e = data == 1;
    cbAllData_->setEnabled(e);
    cbRangeData_->setEnabled(e);
    cbMultiple_->setEnabled(e);
    // The record range fields need both the data kind and the range choice; the repeat count and
    // pattern need the data kind and the repeat box.
    const bool range = e && cbRangeData_->isChecked();
    SetSpinEnabled(seStartRecNo_, range);
    SetSpinEnabled(seDataCount_, range);
    startRecLabel_->setEnabled(range);
    dataCountLabel_->setEnabled(range);
    const bool multiple = e && cbMultiple_->isChecked();
    SetSpinEnabled(seMultiple_, multiple);
    multipleLabel_->setEnabled(multiple);
    cbMultiEach_->setEnabled(multiple);
  }
  UpdateMultiEachPicture();
}

void TfmPrintRange::UpdateMultiEachPicture() { multiEachPicture_->setPixmap(OrderPicture(cbMultiEach_->isChecked())); }

void TfmPrintRange::RowColChanged() {
  // x comes from the column field and y from the row field, each made zero-based: row 3, column 2
  // gives QPoint(1, 2).
  previewSheet_->Sheet().SetPrintPosition(QPoint(seCol_->value() - 1, seRow_->value() - 1));
}

void TfmPrintRange::PrintPositionChanged(int row, int col) {
  // Blocked so that writing the fields does not call RowColChanged and set again the position the
  // picture just reported.
  const QSignalBlocker blockRow(seRow_);
  const QSignalBlocker blockCol(seCol_);
  seRow_->setValue(row + 1);
  seCol_->setValue(col + 1);
}

void TfmPrintRange::Store(TdzPrintSettings& settings, TPrintRangeOptions& options) const {
  settings.PrintLabelCount = seLabels_->value();
  settings.PrintSheetCount = seSheets_->value();
  // With no kind checked, PrintKind keeps its earlier value.
  if (rbLabels_->isChecked()) settings.PrintKind = pkLabels;
  else if (rbSheets_->isChecked()) settings.PrintKind = pkSheets;
  else if (rbData_->isChecked()) settings.PrintKind = pkDataRecords;
  settings.PrintAllData = cbAllData_->isChecked();
  const int first = seStartRecNo_->value();
  // An end before the start counts as the start: start 5, end 3 gives 1 record; start 5, end 14
  // gives 10.
  const int last = std::max(seDataCount_->value(), first);
  settings.PrintStartRecNo = first;
  settings.PrintRecCount = last - first + 1;
  settings.PrintMultiple = cbMultiple_->isChecked();
  settings.PrintMultipleCount = seMultiple_->value();
  settings.PrintMultiEach = cbMultiEach_->isChecked();
  // The start label is read from the picture, which the row and column fields only mirror.
  const QPoint position = previewSheet_->Sheet().PrintPosition();
  settings.StartRow = position.y();
  settings.StartCol = position.x();
  options.PreviewFirstPageOnly = cbSinglePage_->isChecked();
  options.PrintCutLines = cbLabelLayout_->isChecked();
}

namespace {

// Compares exactly the eleven fields Store writes, so a change to any of them counts as a change.
bool SamePrintRange(const TdzPrintSettings& a, const TdzPrintSettings& b) {
  return a.PrintKind == b.PrintKind && a.PrintLabelCount == b.PrintLabelCount &&
         a.PrintSheetCount == b.PrintSheetCount && a.PrintAllData == b.PrintAllData &&
         a.PrintStartRecNo == b.PrintStartRecNo && a.PrintRecCount == b.PrintRecCount &&
         a.PrintMultiple == b.PrintMultiple && a.PrintMultipleCount == b.PrintMultipleCount &&
         a.PrintMultiEach == b.PrintMultiEach && a.StartRow == b.StartRow && a.StartCol == b.StartCol;
}

}  // namespace

bool RunPrintRange(TdzDesigner& designer, TPrintRangeOptions& options, QWidget* parent) {
  TfmPrintRange dialog(parent);
  dialog.Fill(designer.SheetInfo(), designer.Sheet().Picture(), designer.PrintSettings, options);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The copy taken before Store allows the comparison; options are stored on every OK, but only a
  // changed print setting marks an open design modified.
  const TdzPrintSettings before = designer.PrintSettings;
  dialog.Store(designer.PrintSettings, options);
  if (designer.DesignOpen() && !SamePrintRange(before, designer.PrintSettings)) designer.SetModified(true);
  return true;
}

}  // namespace ornis
