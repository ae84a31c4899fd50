#pragma once
// The barcode dialog (TfmBarCode): the barcode engine itself is its preview
// and every control acts on it at once; the barcode object reads the engine
// on OK. The design surface's object dialogs make it once and keep it, so
// the engine keeps its settings from one barcode to the next.
#include <QAbstractSpinBox>
#include <QDialog>

#include "barcode/Ean.h"
#include "objects/BarcodeDialogs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace ornis {

// A spin box of whole numbers beyond the range of int (the serial start and
// step go up to 10^18).
class TInt64SpinBox : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit TInt64SpinBox(QWidget* parent = nullptr);
  qint64 Value() const { return value_; }
  void SetValue(qint64 value);
  void SetRange(qint64 minimum, qint64 maximum);
  qint64 Minimum() const { return min_; }
  qint64 Maximum() const { return max_; }
  void stepBy(int steps) override;

 signals:
  void ValueChanged(qint64 value);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  StepEnabled stepEnabled() const override;

 private:
  void TakeText();
  qint64 value_ = 0, min_ = 0, max_ = 0;
};

// The engine's preview: the control's rectangle as the engine draws it.
class TBarcodePreview : public QWidget {
  Q_OBJECT

 public:
  TBarcodePreview(TEan& engine, QWidget* parent = nullptr);
  QSize sizeHint() const override { return engine_.Size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TEan& engine_;
};

class TfmBarCode : public QDialog {
  Q_OBJECT

 public:
  explicit TfmBarCode(QWidget* parent = nullptr);

  // The engine: its settings at creation are those of the dialog.
  TEan& Engine() { return engine_; }
  // Gives the engine an object's settings (a property edit).
  void PushEngine(const TBarcodeEngineValues& values);
  // The engine's settings as an object takes them.
  TBarcodeEngineValues EngineValues() const;

  // The set-up operation: fills the field list from the data set and chooses
  // the source, then applies the source rule.
  void SetUp(const TDialogDataSet& dataSet, const QString& fieldName, TdzDataGubun source);
  // The serial controls.
  void SetSerial(const TBarcodeDialogValues& values);
  void GetSerial(TBarcodeDialogValues& values) const;
  TdzDataGubun Source() const;
  QString ChosenField() const;
  // The template of the template source ("{field}" names in literal text).
  QString Template() const;
  void SetTemplate(const QString& text);

  // Rule 1: the controls show the engine (also on each show).
  void ShowEngine();
  // The font dialog's choice.
  void ChooseFont(const QFont& font);
  // "保存": writes the engine's drawing; false (with a message) on failure.
  bool SaveDrawing();

  // Controls, for tests.
  QComboBox* TypeList() const { return type_; }
  QLineEdit* ContentEdit() const { return content_; }
  QRadioButton* FixedButton() const { return fixed_; }
  QRadioButton* FieldButton() const { return field_; }
  QRadioButton* SerialButton() const { return serial_; }
  QComboBox* FieldList() const { return fieldList_; }
  QLineEdit* PrefixEdit() const { return prefix_; }
  QLineEdit* SuffixEdit() const { return suffix_; }
  TInt64SpinBox* StartSpin() const { return start_; }
  TInt64SpinBox* StepSpin() const { return step_; }
  TInt64SpinBox* EndSpin() const { return end_; }
  QCheckBox* ZeroFillBox() const { return zeroFill_; }
  QSpinBox* WidthSpin() const { return width_; }
  QCheckBox* ShowLabelsBox() const { return showLabels_; }
  QCheckBox* TransparentBox() const { return transparent_; }
  QComboBox* BackgroundList() const { return background_; }
  QComboBox* LinesList() const { return lines_; }
  QTabWidget* Tabs() const { return tabs_; }
  QRadioButton* BitmapButton() const { return bitmap_; }
  QRadioButton* MetafileButton() const { return metafile_; }
  QRadioButton* ToFileButton() const { return toFile_; }
  QRadioButton* ToClipboardButton() const { return toClipboard_; }
  QLineEdit* FileNameEdit() const { return fileName_; }
  QRadioButton* TemplateButton() const { return template_; }
  QPlainTextEdit* TemplateEdit() const { return templateEdit_; }
  QComboBox* RotationList() const { return rotation_; }
  QComboBox* EccList() const { return ecc_; }
  QComboBox* SizeList() const { return size_; }
  QComboBox* ShapeList() const { return shape_; }
  QCheckBox* Gs1Box() const { return gs1_; }
  QCheckBox* EciBox() const { return eci_; }
  QSpinBox* QuietZoneSpin() const { return quiet_; }
  // Why the engine cannot draw the text (empty while it can).
  QLabel* ErrorLabel() const { return error_; }

  // The member table's bookkeeping fields, left out of the field list.
  static QStringList HiddenFields();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplySourceRule();
  void BuildSerialPreview();
  void ApplyZeroFill();
  void ImageTypeChanged();
  void TargetChanged();
  // The symbol options' lists follow the chosen kind.
  void FillSymbolOptions();
  void ApplySymbolOptions();
  void ShowError();
  void ApplyTemplatePreview();

  TEan engine_;
  bool dataSetOpen_ = false;
  TBarcodePreview* preview_;
  QTabWidget* tabs_;
  QComboBox* type_;
  QButtonGroup* source_;
  QRadioButton *fixed_, *field_, *serial_;
  QLineEdit* content_;
  QComboBox* fieldList_;
  QLineEdit *prefix_, *suffix_;
  TInt64SpinBox *start_, *step_, *end_;
  QCheckBox* zeroFill_;
  QSpinBox* width_;
  QPushButton* font_;
  QComboBox *background_, *lines_;
  QCheckBox *showLabels_, *transparent_;
  QRadioButton *bitmap_, *metafile_, *toFile_, *toClipboard_;
  QLineEdit* fileName_;
  QPushButton *browse_, *save_;
  QRadioButton* template_;
  QPlainTextEdit* templateEdit_;
  QComboBox *rotation_, *ecc_, *size_, *shape_;
  QCheckBox *gs1_, *eci_;
  QSpinBox* quiet_;
  QLabel* error_;
};

}  // namespace ornis
