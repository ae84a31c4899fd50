/*
 * Runs the barcode and postal barcode dialogs modally over the parent widget. The barcode dialog
 * is created on first use and then kept in a QPointer, so its engine carries settings from one
 * edit to the next. An edit fills it (PrepareBarcode), centres and runs it, and copies its
 * settings back (TakeBarcode) only on OK. The postal dialog is built afresh for each edit.
 */
#include "ui/dialogs/BarcodeQtDialogs.h"

#include "ui/DialogPlacement.h"
#include "ui/dialogs/BarcodeInfoDialog.h"
#include "ui/dialogs/BarcodeZipDialog.h"

namespace ornis {

// If the parent has already destroyed the dialog, the QPointer is null and the delete does
// nothing.
TQtBarcodeDialogs::~TQtBarcodeDialogs() { delete barcode_.data(); }

TfmBarCode& TQtBarcodeDialogs::BarcodeDialog() {
  if (!barcode_) barcode_ = new TfmBarCode(barcodeParent_);
  return *barcode_;
}

void TQtBarcodeDialogs::PrepareBarcode(bool pushEngine, const TBarcodeDialogValues& values) {
  TfmBarCode& dialog = BarcodeDialog();
  // Without pushEngine only the barcode kind reaches the engine; every other engine setting stays
  // as the previous barcode left it.
  if (pushEngine) dialog.PushEngine(values.Engine);
  else dialog.Engine().SetBarCode(values.Engine.BarCode);
  dialog.SetSerial(values);
  dialog.SetTemplate(values.Template);
  dialog.ShowEngine();
  // SetUp runs after the serial and template values are set, so the source rule it applies acts on
  // controls already filled for this object.
  dialog.SetUp(values.DataSet, values.DataField, values.DataGubun);
}

void TQtBarcodeDialogs::TakeBarcode(TBarcodeDialogValues& values) {
  TfmBarCode& dialog = BarcodeDialog();
  values.Engine = dialog.EngineValues();
  dialog.GetSerial(values);
  values.DataGubun = dialog.Source();
  values.DataField = dialog.ChosenField();
  values.Template = dialog.Template();
}

bool TQtBarcodeDialogs::EditBarcode(bool pushEngine, TBarcodeDialogValues& values) {
  PrepareBarcode(pushEngine, values);
  CentreDialog(BarcodeDialog(), barcodeParent_);
  // On cancel the values are left unchanged, but the engine keeps whatever the controls already
  // did to it.
  if (BarcodeDialog().exec() != QDialog::Accepted) return false;
  TakeBarcode(values);
  return true;
}

bool TQtBarcodeDialogs::EditZipBarcode(TZipBarcodeDialogValues& values) {
  TfmZipBarCode dialog(barcodeParent_);
  dialog.Fill(values);
  CentreDialog(dialog, barcodeParent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

}  // namespace ornis
