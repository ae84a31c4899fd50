/*
 * Shows the label property dialog modally over the owning window and copies its values back only
 * on OK.
 */
#include "ui/QtObjectDialogs.h"

#include "ui/DialogPlacement.h"
#include "ui/LabelInfoDialog.h"

namespace ornis {

bool TQtObjectDialogs::EditLabel(const QString& caption, TLabelDialogValues& values) {
  TfmLabelInfo dialog(parent_ ? parent_->window() : nullptr);
  dialog.setWindowTitle(caption);
  dialog.SetValues(values);
  CentreDialog(dialog, parent_);
  // On cancel, values stays unchanged.
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

}  // namespace ornis
