/*
 * Provides the pieces shared by the field and UDF dialogs: font and colour choosers, a titled
 * radio row, the style row and the OK/Cancel buttons. TQtDataDialogs builds each dialog afresh
 * over the parent's top-level window, fills it, centres it and runs it modally. Values are copied
 * back only when the dialog is accepted.
 */
#include "ui/dialogs/DataQtDialogs.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "core/Fonts.h"
#include "core/Units.h"
#include "ui/DialogPlacement.h"
#include "ui/dialogs/DataFieldDialog.h"
#include "ui/dialogs/FxLabelDialog.h"
#include "ui/dialogs/FontColourDialog.h"

namespace ornis {

bool AskTextFont(QWidget* parent, TFont& font) { return AskFontAndColour(parent, font); }

bool AskBackgroundColor(QWidget* parent, TColor& color) {
  // QColorDialog returns an invalid colour on cancel, and color is then left untouched.
  const QColor chosen = QColorDialog::getColor(ToQColor(color), parent);
  if (!chosen.isValid()) return false;
  color = FromQColor(chosen);
  return true;
}

// The group is owned by owner rather than by the box, and each button's id is its position in
// items, so checkedId matches the item index.
QButtonGroup* AddRadioRow(QWidget* owner, QGroupBox*& box, const QString& title, const QStringList& items) {
  box = new QGroupBox(title, owner);
  auto* row = new QHBoxLayout(box);
  auto* group = new QButtonGroup(owner);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], box);
    group->addButton(b, i);
    row->addWidget(b);
  }
  return group;
}

TTextStyleRow AddTextStyleRow(QWidget* owner, QBoxLayout* into) {
  // These are free functions with no tr(), so the shared "DataQtDialogs" context is used for
  // translation; the widgets are parented to owner.
  TTextStyleRow row{new QCheckBox(QCoreApplication::translate("DataQtDialogs", "透明"), owner), new QCheckBox(QCoreApplication::translate("DataQtDialogs", "自动对齐"), owner),
                    new QPushButton(QCoreApplication::translate("DataQtDialogs", "字体..."), owner), new QPushButton(QCoreApplication::translate("DataQtDialogs", "背景颜色"), owner)};
  auto* line = new QHBoxLayout;
  line->addWidget(row.Transparent);
  line->addWidget(row.AutoSize);
  line->addWidget(row.FontButton);
  line->addWidget(row.ColorButton);
  into->addLayout(line);
  return row;
}

void AddOkCancel(QDialog* dialog, QBoxLayout* into) {
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* ok = buttons->addButton(QCoreApplication::translate("DataQtDialogs", "确定"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QCoreApplication::translate("DataQtDialogs", "取消"), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  into->addWidget(buttons);
  // QObject::connect is spelled out because this function is not a member of a QObject.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

namespace {

// Using the top-level window means the dialog is centred over the whole window, not over a child
// widget; a null parent gives no owner.
QWidget* DialogOwner(QWidget* parent) { return parent ? parent->window() : nullptr; }

}  // namespace

bool TQtDataDialogs::EditField(TFieldDialogValues& values) {
  // The dialog lives on the stack and is destroyed when the method returns, whichever way exec
  // ended.
  TfmFieldInfo dialog(DialogOwner(dataParent_));
  dialog.Fill(values);
  CentreDialog(dialog, DialogOwner(dataParent_));
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

bool TQtDataDialogs::EditFxLabel(const QString& title, TFxLabelDialogValues& values) {
  TfmFxLabelInfo dialog(DialogOwner(dataParent_));
  dialog.Fill(title, values);
  CentreDialog(dialog, DialogOwner(dataParent_));
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

}  // namespace ornis
