/*
 * Builds the word-art dialog and gathers its enabling rules in ApplyRules. ApplyRules runs when
 * the style or either shadow box changes, at the end of Fill and on every show. Fill stores the
 * values and loads them into the controls, truncating and clamping angles and steps to the spin
 * boxes' ranges. Values starts from that stored copy and overwrites what the controls hold, so the
 * font and both shadow colours come back from values_. The style index picks the line page or the
 * arc page, and the alignment buttons are never shown, yet they are filled and read back.
 */
#include "ui/dialogs/WordArtInfoDialog.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "ui/dialogs/ColourSwatch.h"
#include "ui/dialogs/FontColourDialog.h"

namespace ornis {

namespace {

// An integer spin box over low to high; values set outside that range are clamped.
QSpinBox* MakeSpin(int low, int high) {
  auto* s = new QSpinBox;
  s->setRange(low, high);
  return s;
}

// A spin box and a slider over 0..359 that keep the same value.
QWidget* AngleRow(QSpinBox*& spin, QSlider*& slider) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  spin = MakeSpin(0, 359);
  slider = new QSlider(Qt::Horizontal);
  slider->setRange(0, 359);
  layout->addWidget(spin);
  layout->addWidget(slider, 1);
  // Blocking stops the slider from echoing back. The reverse link needs no block, because a spin
  // box emits valueChanged only when its value actually changes, so the loop stops after one step.
  QObject::connect(spin, &QSpinBox::valueChanged, slider, [slider](int v) {
    const QSignalBlocker block(slider);
    slider->setValue(v);
  });
  QObject::connect(slider, &QSlider::valueChanged, spin, [spin](int v) { spin->setValue(v); });
  return row;
}

// Enables or disables the spin box and sets its background to match, since both must change
// together.
void Enable(QAbstractSpinBox* spin, bool on) {
  spin->setEnabled(on);
  // Disabled spin boxes are silver, enabled ones the window colour.
  QPalette palette = spin->palette();
  palette.setColor(QPalette::Base, on ? QApplication::palette().color(QPalette::Base) : QColor(0xC0, 0xC0, 0xC0));
  spin->setPalette(palette);
}

// Truncates toward zero, then clamps. For example, 359.9 gives 359, -5.5 gives -5 and then 0, and
// NaN gives low.
int WholeSpin(Extended v, int low, int high) {
  if (std::isnan(v)) return low;
  return static_cast<int>(std::clamp<Extended>(std::trunc(v), low, high));
}

}  // namespace

TfmWordArtInfo::TfmWordArtInfo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("艺术字属性"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* general = new QFormLayout;
  caption_ = new QLineEdit;
  general->addRow(tr("标题:"), caption_);
  style_ = new QComboBox;
  // Index 0 is the line style and index 1 the arc style. ApplyRules and Fill test for index 1
  // only.
  style_->addItems({tr("常规"), tr("圆(CD标签)")});
  auto* fontButton = new QPushButton(tr("字体..."));
  auto* styleRow = new QHBoxLayout;
  styleRow->addWidget(style_, 1);
  styleRow->addWidget(fontButton);
  general->addRow(tr("样式:"), styleRow);
  layout->addLayout(general);

  // The line page and the arc page on top of each other, without tabs.
  pages_ = new QStackedWidget;
  linePage_ = new QWidget;
  auto* lineForm = new QFormLayout(linePage_);
  lineForm->addRow(tr("角度:"), AngleRow(angle_, angleSlider_));
  arcPage_ = new QWidget;
  auto* arcForm = new QFormLayout(arcPage_);
  arcForm->addRow(tr("角度:"), AngleRow(rotate_, rotateSlider_));
  cw_ = new QRadioButton(tr("顺时针(CW)"));
  ccw_ = new QRadioButton(tr("逆时针(CCW)"));
  cw_->setChecked(true);
  auto* directions = new QHBoxLayout;
  directions->addWidget(cw_);
  directions->addWidget(ccw_);
  arcForm->addRow(tr("方向:"), directions);
  guide_ = new QCheckBox(tr("引导"));
  guide_->setChecked(true);
  arcForm->addRow(guide_);
  // Added in this order, the line page is index 0 and the arc page index 1, which matches the
  // style indices that ApplyRules uses.
  pages_->addWidget(linePage_);
  pages_->addWidget(arcPage_);
  layout->addWidget(pages_);

  auto* shadowGroup = new QGroupBox;
  auto* shadowForm = new QFormLayout(shadowGroup);
  shadow_ = new QCheckBox(tr("阴影"));
  shadowForm->addRow(shadow_);
  shadowColour_ = MakeSwatchButton();
  shadowColourLabel_ = new QLabel(tr("颜色:"));
  shadowForm->addRow(shadowColourLabel_, shadowColour_);
  shadowAngle_ = MakeSpin(0, 359);
  shadowAngleLabel_ = new QLabel(tr("角度:"));
  shadowForm->addRow(shadowAngleLabel_, shadowAngle_);
  distance_ = new QDoubleSpinBox;
  // A ShadowDistance below 0.1 or above 300 is clamped into this range when Fill sets it.
  distance_->setRange(0.1, 300);
  distance_->setSingleStep(0.1);
  distance_->setDecimals(1);
  distanceLabel_ = new QLabel(tr("距离:"));
  shadowForm->addRow(distanceLabel_, distance_);
  shadow3D_ = new QCheckBox(tr("3D 阴影"));
  shadowForm->addRow(shadow3D_);
  shadow3DColour_ = MakeSwatchButton();
  shadow3DColourLabel_ = new QLabel(tr("颜色:"));
  shadowForm->addRow(shadow3DColourLabel_, shadow3DColour_);
  steps_ = MakeSpin(3, 3000);
  stepsLabel_ = new QLabel(tr("精度:"));
  shadowForm->addRow(stepsLabel_, steps_);
  layout->addWidget(shadowGroup);

  // The horizontal alignment travels with the dialog but is not shown.
  alignmentBox_ = new QWidget;
  auto* alignmentLayout = new QHBoxLayout(alignmentBox_);
  // The button ids 0 to 2 are the alignment values that Fill checks and Values returns.
  alignment_ = new QButtonGroup(this);
  const QString items[] = {tr("左"), tr("中"), tr("右")};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(items[i]);
    alignment_->addButton(b, i);
    alignmentLayout->addWidget(b);
  }
  alignmentBox_->setVisible(false);
  layout->addWidget(alignmentBox_);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Unlike activated, currentIndexChanged and toggled also fire on changes made from code, so
  // Fill's setters rerun ApplyRules as well.
  connect(style_, &QComboBox::currentIndexChanged, this, &TfmWordArtInfo::ApplyRules);
  connect(shadow_, &QCheckBox::toggled, this, &TfmWordArtInfo::ApplyRules);
  connect(shadow3D_, &QCheckBox::toggled, this, &TfmWordArtInfo::ApplyRules);
  connect(fontButton, &QPushButton::clicked, this, &TfmWordArtInfo::ChooseFontFromDialog);
  connect(shadowColour_, &QPushButton::clicked, this, [this] { ChooseColour(this, shadowColour_, values_.ShadowColor); });
  connect(shadow3DColour_, &QPushButton::clicked, this,
          [this] { ChooseColour(this, shadow3DColour_, values_.Shadow3DColor); });
}

void TfmWordArtInfo::Fill(const QString& title, const TWordArtDialogValues& v) {
  values_ = v;
  setWindowTitle(title);
  caption_->setText(v.Caption);
  // Any Style other than 1 shows as 0, and Values writes back the index, so an unknown style comes
  // back as 0.
  style_->setCurrentIndex(v.Style == 1 ? 1 : 0);
  // An alignment outside 0 to 2 checks the first button.
  if (QAbstractButton* b = alignment_->button(v.Alignment >= 0 && v.Alignment <= 2 ? v.Alignment : 0))
    b->setChecked(true);
  angle_->setValue(WholeSpin(v.Angle, 0, 359));
  rotate_->setValue(WholeSpin(v.RotateAngle, 0, 359));
  (v.Clockwise ? cw_ : ccw_)->setChecked(true);
  guide_->setChecked(v.ShowGuide);
  shadow_->setChecked(v.ShowShadow);
  ShowColour(shadowColour_, v.ShadowColor);
  shadowAngle_->setValue(WholeSpin(v.ShadowAngle, 0, 359));
  // The spin box clamps the value into 0.1 to 300 and rounds it to one decimal.
  distance_->setValue(static_cast<double>(v.ShadowDistance));
  shadow3D_->setChecked(v.Shadow3D);
  ShowColour(shadow3DColour_, v.Shadow3DColor);
  steps_->setValue(WholeSpin(v.Total3DStep, 3, 3000));
  ApplyRules();
}

TWordArtDialogValues TfmWordArtInfo::Values() const {
  TWordArtDialogValues v = values_;
  v.Caption = caption_->text();
  v.Style = style_->currentIndex();
  // checkedId is -1 when no button is checked; that case returns 0.
  v.Alignment = std::max(0, alignment_->checkedId());
  v.Angle = angle_->value();
  v.RotateAngle = rotate_->value();
  v.Clockwise = cw_->isChecked();
  v.ShowGuide = guide_->isChecked();
  v.ShowShadow = shadow_->isChecked();
  v.ShadowAngle = shadowAngle_->value();
  v.ShadowDistance = distance_->value();
  v.Shadow3D = shadow3D_->isChecked();
  v.Total3DStep = steps_->value();
  return v;
}

void TfmWordArtInfo::SetShadowColour(TColor c) {
  values_.ShadowColor = c;
  ShowColour(shadowColour_, c);
}

void TfmWordArtInfo::Set3DColour(TColor c) {
  values_.Shadow3DColor = c;
  ShowColour(shadow3DColour_, c);
}

void TfmWordArtInfo::ChooseFontFromDialog() {
  // The font with its colour.
  TFont f = values_.Font;
  // Works on a copy, so a cancelled font dialog leaves values_.Font as it was.
  if (AskFontAndColour(this, f)) ChooseFont(f);
}

void TfmWordArtInfo::ApplyRules() {
  pages_->setCurrentIndex(style_->currentIndex() == 1 ? 1 : 0);
  const bool shadow = shadow_->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(shadowColour_), static_cast<QWidget*>(shadowColourLabel_),
                     static_cast<QWidget*>(shadowAngleLabel_), static_cast<QWidget*>(distanceLabel_),
                     static_cast<QWidget*>(shadow3D_)})
    w->setEnabled(shadow);
  Enable(shadowAngle_, shadow);
  Enable(distance_, shadow);
  // The 3D box is enabled only while the shadow is on. Turning the shadow off therefore greys the
  // 3D colour and steps even when the 3D box stays checked.
  const bool steps = shadow3D_->isEnabled() && shadow3D_->isChecked();
  shadow3DColour_->setEnabled(steps);
  shadow3DColourLabel_->setEnabled(steps);
  stepsLabel_->setEnabled(steps);
  Enable(steps_, steps);
  // Re-applies each angle spin's current enabled state so its background colour matches it.
  Enable(angle_, angle_->isEnabled());
  Enable(rotate_, rotate_->isEnabled());
}

void TfmWordArtInfo::showEvent(QShowEvent* event) {
  {
    // Brings the sliders in line with the spin boxes. They are blocked so the sliders do not write
    // back into the spins.
    const QSignalBlocker a(angleSlider_), r(rotateSlider_);
    angleSlider_->setValue(angle_->value());
    rotateSlider_->setValue(rotate_->value());
  }
  ApplyRules();
  QDialog::showEvent(event);
  // Centred on the screen.
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// The dialog sits over the parent's top-level window, or has no parent when wordArtParent_ is
// null. The values change only on OK.
bool TQtWordArtDialogs::EditWordArt(const QString& title, TWordArtDialogValues& values) {
  TfmWordArtInfo dialog(wordArtParent_ ? wordArtParent_->window() : nullptr);
  dialog.Fill(title, values);
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

}  // namespace ornis
