/*
 * Builds the UDF text dialog on two tabs and moves values between it and a TFxLabelDialogValues.
 * Fill keeps the whole value set in values_, loads each control and resets the picker and the tab.
 * Values starts from that stored set and overwrites only what the controls hold, so fields without
 * a control, such as the font and the background colour, pass through unless ChooseFont or
 * ChooseColor changed them. The picker's entries are the UDF tokens in enum order, so a combo
 * index converts straight to a TUdfToken for the example line and for AddToken. The clock passed
 * to the constructor supplies the example line's date and time.
 */
#include "ui/dialogs/FxLabelDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

#include "ui/dialogs/DataQtDialogs.h"

namespace ornis {

namespace {

// Every serial spin allows 1 up to INT_MAX, so zero and negative numbers cannot be entered.
QSpinBox* SerialSpin(QWidget* owner) {
  auto* spin = new QSpinBox(owner);
  spin->setRange(1, INT_MAX);
  return spin;
}

// A stored value as the spin box shows it: whole, within 1..2147483647.
int SpinValue(Extended v) {
  // NaN has no order for clamp, so it is mapped to the spin box's minimum of 1 first.
  if (std::isnan(v)) return 1;
  // Clamps, then rounds to the nearest whole number; e.g. 0 gives 1, 3.6 gives 4 and 1e12 gives
  // 2147483647.
  return static_cast<int>(std::nearbyint(std::clamp<Extended>(v, 1, INT_MAX)));
}

}  // namespace

TfmFxLabelInfo::TfmFxLabelInfo(QWidget* parent, TTokenClock clock) : QDialog(parent), clock_(std::move(clock)) {
  setWindowTitle(tr("UDF 文字列属性"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  layout->addWidget(pages_);

  // "常规"
  auto* general = new QWidget(pages_);
  auto* g = new QVBoxLayout(general);
  auto* functions = new QGroupBox(tr("功能"), general);
  auto* f = new QVBoxLayout(functions);
  auto* pickRow = new QHBoxLayout;
  picker_ = new QComboBox(functions);
  // Entries are added for tokens 0..kUdfTokenCount-1 in order, which is the same numbering used
  // when an index is cast back to a token.
  for (int t = 0; t < kUdfTokenCount; ++t) picker_->addItem(UdfPickerEntry(static_cast<TUdfToken>(t)));
  add_ = new QPushButton(tr("添加"), functions);
  pickRow->addWidget(picker_, 1);
  pickRow->addWidget(add_);
  f->addLayout(pickRow);
  example_ = new QLabel(functions);
  f->addWidget(example_);
  g->addWidget(functions);

  auto* content = new QGroupBox(tr("内容"), general);
  auto* c = new QVBoxLayout(content);
  tokens_ = new QLineEdit(content);
  c->addWidget(tokens_);
  g->addWidget(content);

  auto* serial = new QGroupBox(tr("序列号"), general);
  auto* s = new QFormLayout(serial);
  start_ = SerialSpin(serial);
  step_ = SerialSpin(serial);
  end_ = SerialSpin(serial);
  end_->setVisible(false);  // the end number is kept but not offered
  s->addRow(tr("初始值:"), start_);
  s->addRow(tr("增加值:"), step_);
  g->addWidget(serial);

  auto* other = new QGroupBox(tr("其它"), general);
  auto* o = new QVBoxLayout(other);
  // AddTextStyleRow supplies the transparency and auto-size boxes and the font and colour buttons
  // that are connected below.
  const TTextStyleRow style = AddTextStyleRow(other, o);
  transparent_ = style.Transparent;
  autoSize_ = style.AutoSize;
  g->addWidget(other);
  pages_->addTab(general, tr("常规"));

  // "对齐方式"
  auto* alignPage = new QWidget(pages_);
  auto* a = new QVBoxLayout(alignPage);
  QGroupBox* horz = nullptr;
  QGroupBox* vert = nullptr;
  alignment_ = AddRadioRow(alignPage, horz, tr("水平对齐方式"),
                           {tr("左对齐"), tr("居中"), tr("右对齐")});
  layout_ = AddRadioRow(alignPage, vert, tr("垂直对齐方式"),
                        {tr("上对齐"), tr("中间对齐"), tr("下对齐")});
  a->addWidget(horz);
  a->addWidget(vert);
  a->addStretch(1);
  pages_->addTab(alignPage, tr("对齐方式"));

  // Stops 添加 from becoming the default button while it has focus, so Enter still goes to the
  // dialog's default button.
  add_->setAutoDefault(false);
  AddOkCancel(this, layout);

  // currentIndexChanged also fires for changes made in code, so the example line follows every
  // index change except where Fill blocks it.
  connect(picker_, &QComboBox::currentIndexChanged, this, [this] { ShowExample(); });
  connect(add_, &QPushButton::clicked, this, [this] { AddToken(); });
  // A click in either group tests the horizontal choice.
  connect(alignment_, &QButtonGroup::idClicked, this, [this] { RadioClicked(); });
  connect(layout_, &QButtonGroup::idClicked, this, [this] { RadioClicked(); });
  connect(style.FontButton, &QPushButton::clicked, this, [this] {
    TFont font = values_.Font;
    // The font is stored in values_ only when the font dialog returns OK.
    if (AskTextFont(this, font)) ChooseFont(font);
  });
  connect(style.ColorButton, &QPushButton::clicked, this, [this] {
    TColor color = values_.Color;
    if (AskBackgroundColor(this, color)) ChooseColor(color);
  });
  ShowExample();
}

void TfmFxLabelInfo::ShowExample() {
  const int i = picker_->currentIndex();
  // An index of -1 (empty picker) clears the example line.
  example_->setText(i >= 0 ? UdfExampleLine(static_cast<TUdfToken>(i), clock_) : QString());
}

void TfmFxLabelInfo::AddToken() {
  const int i = picker_->currentIndex();
  if (i < 0) return;
  // The token is appended at the end of the text, not at the cursor.
  tokens_->setText(tokens_->text() + UdfTokenText(static_cast<TUdfToken>(i)));
}

void TfmFxLabelInfo::RadioClicked() {
  // checkedId is -1 when no button is checked; a checked horizontal button with an id above 0
  // unticks auto size, whichever of the two groups was clicked.
  if (alignment_->checkedId() > 0) autoSize_->setChecked(false);
}

void TfmFxLabelInfo::ChooseColor(TColor color) {
  values_.Color = color;
  transparent_->setChecked(false);
}

void TfmFxLabelInfo::Fill(const QString& title, const TFxLabelDialogValues& values) {
  values_ = values;
  setWindowTitle(title);
  {
    const QSignalBlocker block(picker_);
    // Signals are blocked here and ShowExample is then called directly, so the example line
    // refreshes even when the index was already 0.
    picker_->setCurrentIndex(0);
  }
  ShowExample();
  tokens_->setText(values.TokenStr);
  start_->setValue(SpinValue(values.StartNo));
  step_->setValue(SpinValue(values.StepNo));
  // The hidden end spin is still loaded, so that Values can tell whether its number changed.
  end_->setValue(SpinValue(values.EndNo));
  transparent_->setChecked(values.Transparent);
  autoSize_->setChecked(values.AutoSize);
  // An alignment or layout with no matching button leaves that group's current check as it was.
  if (QAbstractButton* b = alignment_->button(values.Alignment)) b->setChecked(true);
  if (QAbstractButton* b = layout_->button(values.Layout)) b->setChecked(true);
  pages_->setCurrentIndex(0);
}

void TfmFxLabelInfo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus goes to the token text each time the dialog is shown.
  tokens_->setFocus();
}

TFxLabelDialogValues TfmFxLabelInfo::Values() const {
  TFxLabelDialogValues v = values_;
  v.TokenStr = tokens_->text();
  // Spin values are whole numbers, so a fractional stored start or step comes back rounded.
  v.StartNo = start_->value();
  v.StepNo = step_->value();
  // The end number is not offered: a stored value outside the spin box's
  // range comes back as it was.
  v.EndNo = end_->value() == SpinValue(values_.EndNo) ? values_.EndNo : end_->value();
  v.Transparent = transparent_->isChecked();
  v.AutoSize = autoSize_->isChecked();
  // With no button checked, checkedId is -1, which is stored as 0.
  v.Alignment = std::max(0, alignment_->checkedId());
  v.Layout = std::max(0, layout_->checkedId());
  return v;
}

}  // namespace ornis
