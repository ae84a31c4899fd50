#pragma once
// The word-art dialog: caption, style (line or circle) with the page of each
// form on top of the other, font, the shadow and its 3-D steps.
#include <QDialog>
#include <QWidget>

#include "objects/WordArtDialogs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;

namespace ornis {

class TfmWordArtInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TfmWordArtInfo(QWidget* parent = nullptr);

  // Fills the controls; the sliders follow their spin boxes, the page the
  // style, and the enabling rules apply.
  void Fill(const QString& title, const TWordArtDialogValues& values);
  TWordArtDialogValues Values() const;

  // The buttons' choices (the font and colour dialogs), also used by tests.
  void ChooseFont(const TFont& font) { values_.Font = font; }
  void SetShadowColour(TColor c);
  void Set3DColour(TColor c);

  // Controls, for tests.
  QLineEdit* CaptionEdit() const { return caption_; }
  QComboBox* StyleList() const { return style_; }
  QStackedWidget* Pages() const { return pages_; }
  QWidget* LinePage() const { return linePage_; }
  QWidget* ArcPage() const { return arcPage_; }
  QSpinBox* AngleSpin() const { return angle_; }
  QSlider* AngleSlider() const { return angleSlider_; }
  QSpinBox* RotateSpin() const { return rotate_; }
  QSlider* RotateSlider() const { return rotateSlider_; }
  QRadioButton* ClockwiseButton() const { return cw_; }
  QRadioButton* CounterClockwiseButton() const { return ccw_; }
  QCheckBox* GuideBox() const { return guide_; }
  QCheckBox* ShadowBox() const { return shadow_; }
  QPushButton* ShadowColourButton() const { return shadowColour_; }
  QSpinBox* ShadowAngleSpin() const { return shadowAngle_; }
  QDoubleSpinBox* DistanceSpin() const { return distance_; }
  QCheckBox* Shadow3DBox() const { return shadow3D_; }
  QPushButton* Shadow3DColourButton() const { return shadow3DColour_; }
  QSpinBox* StepsSpin() const { return steps_; }
  QButtonGroup* AlignmentGroup() const { return alignment_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyRules();
  void ChooseFontFromDialog();

  TWordArtDialogValues values_;
  QLineEdit* caption_;
  QComboBox* style_;
  QStackedWidget* pages_;
  QWidget *linePage_, *arcPage_;
  QSpinBox *angle_, *rotate_, *shadowAngle_, *steps_;
  QSlider *angleSlider_, *rotateSlider_;
  QRadioButton *cw_, *ccw_;
  QCheckBox *guide_, *shadow_, *shadow3D_;
  QPushButton *shadowColour_, *shadow3DColour_;
  QDoubleSpinBox* distance_;
  QButtonGroup* alignment_;
  QWidget* alignmentBox_;
  QLabel *shadowColourLabel_, *shadowAngleLabel_, *distanceLabel_, *shadow3DColourLabel_, *stepsLabel_;
};

// The word-art dialog as a real window over a parent. The application's
// object dialogs (given to the design surface) derive from this as well, so
// that word art finds it.
class TQtWordArtDialogs : public TWordArtDialogs {
 public:
  explicit TQtWordArtDialogs(QWidget* parent) : wordArtParent_(parent) {}
  bool EditWordArt(const QString& title, TWordArtDialogValues& values) override;

 private:
  QWidget* wordArtParent_;
};

}  // namespace ornis
