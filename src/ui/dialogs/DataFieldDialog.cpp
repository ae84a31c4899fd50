/*
 * Builds the field dialog from the helpers shared with the UDF dialog. values_ keeps the object's
 * settings from Fill. The field, alignment, transparency and auto size live in the controls, while
 * font and colour go straight into values_ from their dialogs. Values merges the two.
 */
#include "ui/dialogs/DataFieldDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/DataQtDialogs.h"

namespace ornis {

TfmFieldInfo::TfmFieldInfo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("字段属性"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  fields_ = new QComboBox(this);
  fields_->setEditable(false);
  form->addRow(tr("字段:"), fields_);
  layout->addLayout(form);

  QGroupBox* alignBox = nullptr;
  // The radio ids are the item positions, so 0 is left, 1 centre and 2 right.
  alignment_ = AddRadioRow(this, alignBox, tr("对齐方式"),
                           {tr("左对齐"), tr("居中"), tr("右对齐")});
  layout->addWidget(alignBox);

  const TTextStyleRow style = AddTextStyleRow(this, layout);
  transparent_ = style.Transparent;
  autoSize_ = style.AutoSize;
  fontButton_ = style.FontButton;
  colorButton_ = style.ColorButton;
  AddOkCancel(this, layout);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // An alignment other than left unticks auto size.
  connect(alignment_, &QButtonGroup::idClicked, this, [this](int id) {
    // Any id other than 0 means centre or right.
    if (id != 0) autoSize_->setChecked(false);
  });
  connect(fontButton_, &QPushButton::clicked, this, [this] {
    TFont font = values_.Font;
    // The font dialog starts at the kept font, and values_ changes only when it returns true.
    if (AskTextFont(this, font)) ChooseFont(font);
  });
  connect(colorButton_, &QPushButton::clicked, this, [this] {
    TColor color = values_.Color;
    if (AskBackgroundColor(this, color)) ChooseColor(color);
  });
}

void TfmFieldInfo::ChooseColor(TColor color) {
  values_.Color = color;
  transparent_->setChecked(false);
}

void TfmFieldInfo::Fill(const TFieldDialogValues& values) {
  values_ = values;
  const QStringList choices = FieldDialogChoices(values.FieldNames);
  {
    // No index-change signals are emitted while the list is rebuilt and its start item set.
    const QSignalBlocker block(fields_);
    fields_->clear();
    fields_->addItems(choices);
    fields_->setCurrentIndex(FieldDialogStartIndex(choices, values.DataField));
  }
  // An alignment outside 0 to 2 has no button, so none is checked; Values then maps checkedId's -1
  // to 0 (left).
  if (QAbstractButton* b = alignment_->button(values.Alignment)) b->setChecked(true);
  transparent_->setChecked(values.Transparent);
  autoSize_->setChecked(values.AutoSize);
}

TFieldDialogValues TfmFieldInfo::Values() const {
  TFieldDialogValues v = values_;
  // With an empty list the current index is -1 and the field name is empty.
  v.DataField = fields_->currentIndex() >= 0 ? fields_->currentText() : QString();
  v.Alignment = std::max(0, alignment_->checkedId());
  v.Transparent = transparent_->isChecked();
  v.AutoSize = autoSize_->isChecked();
  return v;
}

}  // namespace ornis
