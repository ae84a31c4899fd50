#pragma once
// The UDF text dialog TfmFxLabelInfo: on "常规" the token picker with its
// example line and "添加", the token text, the serial start and step, and
// transparency, auto size, font and background colour; on "对齐方式" the
// horizontal and vertical alignment.
#include <QDialog>

#include "objects/DataDialogs.h"
#include "objects/UdfTokens.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace ornis {

class TfmFxLabelInfo : public QDialog {
  Q_OBJECT

 public:
  // The example line takes its date and time from clock.
  explicit TfmFxLabelInfo(QWidget* parent = nullptr, TTokenClock clock = CurrentTokenClock());

  // Fills the dialog and sets its title; the first picker entry is chosen.
  void Fill(const QString& title, const TFxLabelDialogValues& values);
  TFxLabelDialogValues Values() const;

  void ChooseFont(const TFont& font) { values_.Font = font; }
  // A chosen colour unticks "透明".
  void ChooseColor(TColor color);
  // "添加": appends the chosen entry's token to the token text.
  void AddToken();

  // Controls, for tests.
  QTabWidget* Pages() const { return pages_; }
  QComboBox* Picker() const { return picker_; }
  QPushButton* AddButton() const { return add_; }
  QLabel* ExampleLine() const { return example_; }
  QLineEdit* TokenEdit() const { return tokens_; }
  QSpinBox* StartSpin() const { return start_; }
  QSpinBox* StepSpin() const { return step_; }
  QSpinBox* EndSpin() const { return end_; }
  QCheckBox* TransparentBox() const { return transparent_; }
  QCheckBox* AutoSizeBox() const { return autoSize_; }
  QButtonGroup* AlignmentGroup() const { return alignment_; }
  QButtonGroup* LayoutGroup() const { return layout_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowExample();
  void RadioClicked();

  TTokenClock clock_;
  TFxLabelDialogValues values_;
  QTabWidget* pages_;
  QComboBox* picker_;
  QPushButton* add_;
  QLabel* example_;
  QLineEdit* tokens_;
  QSpinBox* start_;
  QSpinBox* step_;
  QSpinBox* end_;
  QCheckBox* transparent_;
  QCheckBox* autoSize_;
  QButtonGroup* alignment_;
  QButtonGroup* layout_;
};

}  // namespace ornis
