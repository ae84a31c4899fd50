/*
 * Builds the text label's property dialog and carries a TLabelDialogValues copy through it.
 * SetValues loads the copy and ticks the matching controls. The font and colour buttons write
 * their choices straight into the copy. Values returns the copy, overlaid with the radio rows' and
 * check boxes' states at that moment. Call SetValues before exec and Values after it, because
 * controls that SetValues never set keep their defaults.
 */
#include "ui/LabelInfoDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Fonts.h"
#include "core/Units.h"
#include "ui/dialogs/FontColourDialog.h"

namespace ornis {

namespace {

// Puts one radio button per item into a titled box, laid out in a row, and returns the group. The
// ids are the 0-based item positions, which SetValues and Values use as the Alignment and Layout
// numbers. The group's parent is the dialog, not the box.
QButtonGroup* RadioRow(QWidget* owner, QVBoxLayout* into, const QString& title, const QStringList& items) {
  auto* box = new QGroupBox(title, owner);
  auto* row = new QHBoxLayout(box);
  auto* group = new QButtonGroup(owner);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], box);
    group->addButton(b, i);
    row->addWidget(b);
  }
  into->addWidget(box);
  return group;
}

}  // namespace

TfmLabelInfo::TfmLabelInfo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("文字列属性"));
  auto* layout = new QVBoxLayout(this);
  alignment_ = RadioRow(this, layout, tr("水平对齐方式"),
                        {tr("左对齐"), tr("居中"), tr("右对齐")});
  layout_ = RadioRow(this, layout, tr("垂直对齐方式"),
                     {tr("上对齐"), tr("中间对齐"), tr("下对齐")});
  auto* checks = new QHBoxLayout;
  transparent_ = new QCheckBox(tr("透明"), this);
  autoSize_ = new QCheckBox(tr("自动对齐"), this);
  checks->addWidget(transparent_);
  checks->addWidget(autoSize_);
  auto* fontButton = new QPushButton(tr("字体..."), this);
  auto* colorButton = new QPushButton(tr("背景颜色"), this);
  fontButton->setObjectName(QStringLiteral("FontButton"));
  colorButton->setObjectName(QStringLiteral("ColorButton"));
  checks->addWidget(fontButton);
  checks->addWidget(colorButton);
  layout->addLayout(checks);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A click in either row reruns the rule in RadioClicked, so a vertical click also rechecks the
  // horizontal choice.
  connect(alignment_, &QButtonGroup::idClicked, this, [this] { RadioClicked(); });
  connect(layout_, &QButtonGroup::idClicked, this, [this] { RadioClicked(); });
  connect(fontButton, &QPushButton::clicked, this, [this] {
    // The font with its colour.
    TFont font = values_.Font;
    // The font dialog edits a copy, so a cancelled dialog leaves values_.Font unchanged.
    if (AskFontAndColour(this, font)) ChooseFont(font);
  });
  connect(colorButton, &QPushButton::clicked, this, [this] {
    const QColor chosen = QColorDialog::getColor(ToQColor(values_.Color), this);
    // An invalid colour means the colour dialog was cancelled, and nothing changes.
    if (chosen.isValid()) ChooseColor(FromQColor(chosen));
  });
}

void TfmLabelInfo::RadioClicked() {
  // A horizontal choice other than left unticks auto size.
  if (alignment_->checkedId() != 0) autoSize_->setChecked(false);
}

void TfmLabelInfo::ChooseColor(TColor color) {
  values_.Color = color;
  // Choosing a colour unticks transparent. Values reports the check box, not values_.Transparent.
  transparent_->setChecked(false);
}

void TfmLabelInfo::SetValues(const TLabelDialogValues& values) {
  values_ = values;
  // An Alignment or Layout with no matching id finds no button and leaves that row as it was.
  if (QAbstractButton* b = alignment_->button(values.Alignment)) b->setChecked(true);
  if (QAbstractButton* b = layout_->button(values.Layout)) b->setChecked(true);
  transparent_->setChecked(values.Transparent);
  autoSize_->setChecked(values.AutoSize);
}

TLabelDialogValues TfmLabelInfo::Values() const {
  TLabelDialogValues v = values_;
  // checkedId is -1 when no button in the row is checked; max turns that into 0, the first choice.
  v.Alignment = std::max(0, alignment_->checkedId());
  v.Layout = std::max(0, layout_->checkedId());
  v.Transparent = transparent_->isChecked();
  v.AutoSize = autoSize_->isChecked();
  return v;
}

}  // namespace ornis
