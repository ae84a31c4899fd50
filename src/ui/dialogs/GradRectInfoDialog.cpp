/*
 * Edits a gradient rectangle's values: three colour swatch buttons, a direction list, a band
 * count, and a frame with its own colour and width. Fill keeps the given TGradientDialogValues in
 * values_ and loads the controls. Values starts from that stored set and replaces direction,
 * precision, frame and width from the controls. The three colours live only in values_ and change
 * through the swatch buttons or the Set…Colour methods. ApplyFrameRule ties the frame colour and
 * width controls to the frame check box and runs on every toggle and after each Fill.
 */
#include "ui/dialogs/GradRectInfoDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/dialogs/ColourSwatch.h"

namespace ornis {

TfmGradRectInfo::TfmGradRectInfo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("渐变色属性"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(tr("常规"));
  auto* form = new QFormLayout(group);
  start_ = MakeSwatchButton();
  end_ = MakeSwatchButton();
  form->addRow(tr("始端颜色:"), start_);
  form->addRow(tr("末端颜色:"), end_);
  direction_ = new QComboBox;
  direction_->addItems({tr("从左到右"), tr("从右到左"), tr("从上到下"),
                        tr("从下到上")});
  form->addRow(tr("方向:"), direction_);
  precision_ = new QSpinBox;
  // Precision runs from 2 to 3000; a stored value outside that range is clamped by the spin box
  // and comes back clamped from Values.
  precision_->setRange(2, 3000);
  form->addRow(tr("精度:"), precision_);
  frame_ = new QCheckBox(tr("线框"));
  form->addRow(frame_);
  frameColour_ = MakeSwatchButton();
  frameColourLabel_ = new QLabel(tr("颜色:"));
  form->addRow(frameColourLabel_, frameColour_);
  width_ = new QDoubleSpinBox;
  // Width runs from 0 to 10 mm in steps of a tenth; a stored width with more decimals comes back
  // rounded to one place.
  width_->setRange(0, 10);
  width_->setSingleStep(0.1);
  width_->setDecimals(1);
  widthLabel_ = new QLabel(tr("线宽:"));
  mmLabel_ = new QLabel(QStringLiteral("(mm)"));
  auto* widthRow = new QHBoxLayout;
  widthRow->addWidget(width_);
  widthRow->addWidget(mmLabel_);
  form->addRow(widthLabel_, widthRow);
  layout->addWidget(group);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Each swatch button opens the colour choice for its own colour in values_, and its swatch shows
  // the result.
  connect(start_, &QPushButton::clicked, this, [this] { ChooseColour(this, start_, values_.StartColor); });
  connect(end_, &QPushButton::clicked, this, [this] { ChooseColour(this, end_, values_.EndColor); });
  connect(frameColour_, &QPushButton::clicked, this, [this] { ChooseColour(this, frameColour_, values_.FrameColor); });
  connect(frame_, &QCheckBox::toggled, this, &TfmGradRectInfo::ApplyFrameRule);
}

void TfmGradRectInfo::Fill(const QString& title, const TGradientDialogValues& values) {
  values_ = values;
  setWindowTitle(title);
  ShowColour(start_, values.StartColor);
  ShowColour(end_, values.EndColor);
  ShowColour(frameColour_, values.FrameColor);
  // A direction outside 0..3 falls back to 0, the first entry, 从左到右.
  direction_->setCurrentIndex(values.Direction >= 0 && values.Direction <= 3 ? values.Direction : 0);
  precision_->setValue(values.Precision);
  frame_->setChecked(values.ShowFrame);
  width_->setValue(static_cast<double>(values.PenWidth));
  // Called directly because toggled fires only on a change; e.g. filling a fresh dialog, whose box
  // starts unchecked, with ShowFrame false would otherwise never disable the frame controls.
  ApplyFrameRule();
}

TGradientDialogValues TfmGradRectInfo::Values() const {
  TGradientDialogValues v = values_;
  // The list holds exactly four entries, so the index maps straight back to directions 0..3.
  v.Direction = direction_->currentIndex();
  v.Precision = precision_->value();
  v.ShowFrame = frame_->isChecked();
  v.PenWidth = width_->value();
  return v;
}

void TfmGradRectInfo::SetStartColour(TColor c) {
  values_.StartColor = c;
  ShowColour(start_, c);
}

void TfmGradRectInfo::SetEndColour(TColor c) {
  values_.EndColor = c;
  ShowColour(end_, c);
}

void TfmGradRectInfo::SetFrameColour(TColor c) {
  values_.FrameColor = c;
  ShowColour(frameColour_, c);
}

void TfmGradRectInfo::ApplyFrameRule() {
  const bool on = frame_->isChecked();
  // The frame colour, its label, the width box and both of its labels are enabled or disabled
  // together.
  for (QWidget* w : {static_cast<QWidget*>(frameColour_), static_cast<QWidget*>(frameColourLabel_),
                     static_cast<QWidget*>(width_), static_cast<QWidget*>(widthLabel_),
                     static_cast<QWidget*>(mmLabel_)})
    w->setEnabled(on);
  // The width box is silver while disabled.
  QPalette palette = width_->palette();
  // When the frame is on, the application's normal Base colour is restored, so turning it back on
  // undoes the grey.
  palette.setColor(QPalette::Base, on ? QApplication::palette().color(QPalette::Base) : QColor(0xC0, 0xC0, 0xC0));
  width_->setPalette(palette);
}

}  // namespace ornis
