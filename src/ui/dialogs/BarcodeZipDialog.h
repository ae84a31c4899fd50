#pragma once
// The postal barcode dialog (TfmZipBarCode): a fixed six-digit code or a
// data field, the colours and the transparency.
#include <QDialog>

#include "objects/BarcodeDialogs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace ornis {

class TfmZipBarCode : public QDialog {
  Q_OBJECT

 public:
  explicit TfmZipBarCode(QWidget* parent = nullptr);

  // Fills the controls, sets the source up from the data set (as the
  // barcode dialog does, without the serial source) and applies the rules.
  void Fill(const TZipBarcodeDialogValues& values);
  TZipBarcodeDialogValues Values() const;

  // Controls, for tests.
  QRadioButton* FixedButton() const { return fixed_; }
  QRadioButton* FieldButton() const { return field_; }
  QLineEdit* CodeEdit() const { return code_; }
  QComboBox* FieldList() const { return fieldList_; }
  QComboBox* BackgroundList() const { return background_; }
  QComboBox* BarList() const { return bar_; }
  QCheckBox* TransparentBox() const { return transparent_; }
  QTabWidget* Tabs() const { return tabs_; }

  // The member table's bookkeeping fields of address books, left out of the list.
  static QStringList HiddenFields();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplySourceRule();

  TZipBarcodeDialogValues values_;
  bool dataSetOpen_ = false;
  QTabWidget* tabs_;
  QButtonGroup* source_;
  QRadioButton *fixed_, *field_;
  QLineEdit* code_;
  QComboBox* fieldList_;
  QComboBox *background_, *bar_;
  QCheckBox* transparent_;
};

}  // namespace ornis
