/*
 * Runs the shape and gradient dialogs modally over shapeParent_. Each one fills a dialog from the
 * values and centres it. Only on OK does it copy the dialog's values back and return true, so
 * cancel leaves the caller's values untouched.
 */
#include "ui/dialogs/QtShapeDialogs.h"

#include "ui/dialogs/GradRectInfoDialog.h"
#include "ui/DialogPlacement.h"
#include "ui/dialogs/ShapeInfoDialog.h"

namespace ornis {

bool TQtShapeDialogs::EditShape(const QString& title, TShapeDialogValues& values) {
  TfmShapeInfo dialog(shapeParent_);
  dialog.Fill(title, values);
  CentreDialog(dialog, shapeParent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

bool TQtShapeDialogs::EditGradient(const QString& title, TGradientDialogValues& values) {
  TfmGradRectInfo dialog(shapeParent_);
  dialog.Fill(title, values);
  CentreDialog(dialog, shapeParent_, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

}  // namespace ornis
