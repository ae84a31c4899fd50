#pragma once
// The barcode and postal barcode dialogs as real windows over a parent. The
// application's object dialogs (given to the design surface) derive from
// this as well, so that barcodes find it. The barcode dialog is made once,
// hidden, and reused for every barcode: its engine keeps its settings.
#include <QPointer>
#include <QWidget>

#include "objects/BarcodeDialogs.h"

namespace ornis {

class TfmBarCode;

class TQtBarcodeDialogs : public TBarcodeDialogs {
 public:
  explicit TQtBarcodeDialogs(QWidget* parent) : barcodeParent_(parent) {}
  ~TQtBarcodeDialogs() override;
  bool EditBarcode(bool pushEngine, TBarcodeDialogValues& values) override;
  bool EditZipBarcode(TZipBarcodeDialogValues& values) override;

  // The shared barcode dialog (made on first use).
  TfmBarCode& BarcodeDialog();
  // Fills the dialog for an edit as EditBarcode does, without showing it.
  void PrepareBarcode(bool pushEngine, const TBarcodeDialogValues& values);
  // What the dialog gives back on OK.
  void TakeBarcode(TBarcodeDialogValues& values);

 private:
  QWidget* barcodeParent_;
  QPointer<TfmBarCode> barcode_;
};

}  // namespace ornis
