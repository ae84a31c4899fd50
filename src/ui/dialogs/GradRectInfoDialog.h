#pragma once
// The gradient dialog: start and end colour, direction, number of bands and
// the frame's colour and width.
#include <QDialog>

#include "objects/ShapeDialogs.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace ornis {

class TfmGradRectInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TfmGradRectInfo(QWidget* parent = nullptr);

  // Fills the controls and applies the frame rule.
  void Fill(const QString& title, const TGradientDialogValues& values);
  TGradientDialogValues Values() const;

  // Controls, for tests.
  QPushButton* StartColourButton() const { return start_; }
  QPushButton* EndColourButton() const { return end_; }
  QComboBox* DirectionList() const { return direction_; }
  QSpinBox* PrecisionSpin() const { return precision_; }
  QCheckBox* FrameBox() const { return frame_; }
  QPushButton* FrameColourButton() const { return frameColour_; }
  QDoubleSpinBox* WidthSpin() const { return width_; }

  // The colour swatches' choices (their buttons open the colour dialog).
  void SetStartColour(TColor c);
  void SetEndColour(TColor c);
  void SetFrameColour(TColor c);

 private:
  void ApplyFrameRule();

  TGradientDialogValues values_;
  QPushButton *start_, *end_, *frameColour_;
  QComboBox* direction_;
  QSpinBox* precision_;
  QCheckBox* frame_;
  QDoubleSpinBox* width_;
  QLabel *frameColourLabel_, *widthLabel_, *mmLabel_;
};

}  // namespace ornis
