/*
 * Builds the postal barcode dialog: a General tab choosing between a fixed six-digit code and a
 * data field, and a Colours tab. Fill copies the object's values into the controls and keeps the
 * whole set in values_. Values starts from that copy and overwrites only what the controls hold.
 * ApplySourceRule enables either the code edit or the field list, depending on the checked source
 * and on whether a data set is open.
 */
#include "ui/dialogs/BarcodeZipDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/dialogs/ColourList.h"

namespace ornis {

QStringList TfmZipBarCode::HiddenFields() {
  // Fill compares field names with these exactly and leaves matching names out of the field list.
  return {QStringLiteral("선택"), QStringLiteral("그룹일련번호"), QStringLiteral("구성원일련번호")};
}

TfmZipBarCode::TfmZipBarCode(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("우편번호 바코드 등록정보"));
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  auto* root = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  root->addWidget(tabs_);

  auto* general = new QWidget;
  auto* g = new QVBoxLayout(general);
  source_ = new QButtonGroup(this);
  fixed_ = new QRadioButton(tr("직접입력"));
  field_ = new QRadioButton(tr("필드연결"));
  // The button ids are the source values, so checkedId reads back as a TdzDataGubun and
  // button(chosen) in Fill finds the matching radio.
  source_->addButton(fixed_, dgFixed);
  source_->addButton(field_, dgField);
  fixed_->setChecked(true);
  g->addWidget(fixed_);
  auto* codeForm = new QFormLayout;
  code_ = new QLineEdit;
  // Six digits in two groups of three; the hyphen is not part of the code.
  code_->setInputMask(QStringLiteral("999-999;_"));
  codeForm->addRow(tr("내용:"), code_);
  g->addLayout(codeForm);
  g->addWidget(field_);
  auto* fieldForm = new QFormLayout;
  fieldList_ = new QComboBox;
  fieldForm->addRow(tr("필드:"), fieldList_);
  g->addLayout(fieldForm);
  g->addStretch();
  tabs_->addTab(general, tr("일반"));

  auto* colours = new QWidget;
  auto* c = new QFormLayout(colours);
  background_ = MakeColourList();
  bar_ = MakeColourList();
  // Although the colour lists are disabled, Fill still selects the object's colours and Values
  // reads them back, so the colours pass through an edit unchanged.
  background_->setEnabled(false);
  bar_->setEnabled(false);
  transparent_ = new QCheckBox(tr("배경화면 투명"));
  c->addRow(tr("배경색:"), background_);
  c->addRow(tr("바코드 색:"), bar_);
  c->addRow(transparent_);
  tabs_->addTab(colours, tr("색"));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(tr("확인"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("취소"), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  root->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // idClicked fires only on user clicks, not on setChecked, which is why Fill calls
  // ApplySourceRule itself.
  connect(source_, &QButtonGroup::idClicked, this, [this] { ApplySourceRule(); });
  // A background colour chosen unticks the transparency.
  connect(background_, &QComboBox::activated, this, [this] { transparent_->setChecked(false); });
  // No data set is known yet, so dataSetOpen_ is false and the field list starts disabled.
  ApplySourceRule();
}

void TfmZipBarCode::Fill(const TZipBarcodeDialogValues& v) {
  // Keeping the whole input lets Values return the members this dialog does not show, such as the
  // data set, unchanged.
  values_ = v;
  code_->setText(v.ZipCode);
  SelectColour(background_, v.BackColor);
  SelectColour(bar_, v.BarColor);
  transparent_->setChecked(v.Transparent);

  fieldList_->clear();
  // The field button may have been disabled by an earlier Fill on the same dialog, so it is
  // enabled again before the data set decides.
  field_->setEnabled(true);
  dataSetOpen_ = v.DataSet.Present && v.DataSet.Open;
  // This dialog has no serial source, so any source other than dgField is treated as fixed.
  TdzDataGubun chosen = v.DataGubun == dgField ? dgField : dgFixed;
  if (dataSetOpen_) {
    const QStringList hidden = HiddenFields();
    for (const QString& name : v.DataSet.FieldNames)
      if (!hidden.contains(name)) fieldList_->addItem(name);
    const int i = fieldList_->findText(v.DataField);
    // A stored field that is missing or hidden falls back to the first field in the list.
    fieldList_->setCurrentIndex(i >= 0 ? i : 0);
  } else if (v.DataSet.Present && chosen == dgField) {
    fieldList_->addItem(v.DataField);
    fieldList_->setCurrentIndex(0);
  } else {
    // Without a data set the field source cannot be used, so it is disabled and the fixed source
    // is forced.
    field_->setEnabled(false);
    chosen = dgFixed;
  }
  source_->button(chosen)->setChecked(true);
  ApplySourceRule();
}

TZipBarcodeDialogValues TfmZipBarCode::Values() const {
  TZipBarcodeDialogValues v = values_;
  QString digits;
  // Only digits are kept, which drops the mask's hyphen and blanks: "123-45_" gives "12345".
  for (const QChar ch : code_->text())
    if (ch.isDigit()) digits += ch;
  v.ZipCode = digits;
  v.BackColor = background_->currentData().toUInt();
  v.BarColor = bar_->currentData().toUInt();
  v.Transparent = transparent_->isChecked();
  v.DataGubun = source_->checkedId() == dgField ? dgField : dgFixed;
  // The field name is taken even when the source is fixed; with an empty list it is an empty
  // string.
  v.DataField = fieldList_->currentText();
  return v;
}

void TfmZipBarCode::ApplySourceRule() {
  const bool fieldSource = source_->checkedId() == dgField;
  code_->setEnabled(!fieldSource);
  // The field list is enabled only when the field source is chosen and the data set is open.
  fieldList_->setEnabled(fieldSource && dataSetOpen_);
}

void TfmZipBarCode::showEvent(QShowEvent* event) {
  // Every show starts on the General tab, whichever tab was left open last time.
  tabs_->setCurrentIndex(0);
  QDialog::showEvent(event);
}

}  // namespace ornis
