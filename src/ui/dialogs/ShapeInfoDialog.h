#pragma once
// The shape dialog of lines, arrows, rectangles and ellipses. Every control
// acts on a preview swatch holding a brush and a pen; OK gives back the
// swatch's brush and pen, the pen width in millimetres, "采用填充色" and the
// corner or arrow page.
#include <QDialog>

#include "objects/ShapeDialogs.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ornis {

// The 70 x 24 pixel preview of a brush and a pen.
class TShapeSwatch : public QWidget {
 public:
  explicit TShapeSwatch(QWidget* parent = nullptr);
  TBrush Brush;
  TPen Pen;
  bool Rounded = false;
  QSize sizeHint() const override { return QSize(70, 24); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TfmShapeInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TfmShapeInfo(QWidget* parent = nullptr);

  // Fills the dialog from the values and picks the pages by the title.
  void Fill(const QString& title, const TShapeDialogValues& values);
  // What OK gives back.
  TShapeDialogValues Values() const;

  // Controls, for tests.
  QTabWidget* Pages() const { return pages_; }
  QWidget* ColourPage() const { return colourPage_; }
  QWidget* CornerPage() const { return cornerPage_; }
  QWidget* ArrowPage() const { return arrowPage_; }
  QComboBox* FillColourList() const { return fillList_; }
  QCheckBox* TransparentBox() const { return transparent_; }
  QComboBox* PatternList() const { return pattern_; }
  QComboBox* LineColourList() const { return lineList_; }
  QCheckBox* MatchBox() const { return match_; }
  QComboBox* StyleList() const { return style_; }
  QComboBox* WidthList() const { return width_; }
  QDoubleSpinBox* WidthSpin() const { return widthMM_; }
  QDoubleSpinBox* RoundWidthSpin() const { return roundW_; }
  QDoubleSpinBox* RoundHeightSpin() const { return roundH_; }
  QComboBox* StartStyleList() const { return startStyle_; }
  QComboBox* EndStyleList() const { return endStyle_; }
  QDoubleSpinBox* StartSizeSpin() const { return startSize_; }
  QDoubleSpinBox* EndSizeSpin() const { return endSize_; }
  const TShapeSwatch* Swatch() const { return swatch_; }

  // The rules of the controls, also reached by the colour panels.
  void ChooseFillColour(TColor c);
  void ChooseLineColour(TColor c);

 private:
  void PatternChosen();
  void TransparentClicked();
  void LineStyleChosen();
  void MatchClicked();
  void WidthPicked();
  void WidthSpinChanged();
  void CornerChanged();
  void AfterWidthChange();
  void ShowColours();
  void SetPanel(QPushButton* panel, TColor c);
  TColor FillColour() const;

  TShapeDialogValues values_;
  TShapeSwatch* swatch_;
  QTabWidget* pages_;
  QWidget *colourPage_, *cornerPage_, *arrowPage_;
  QGroupBox* fillGroup_;
  QComboBox *fillList_, *pattern_, *lineList_, *style_, *width_;
  QPushButton *fillPanel_, *linePanel_;
  QCheckBox *transparent_, *match_;
  QDoubleSpinBox *widthMM_, *roundW_, *roundH_, *startSize_, *endSize_;
  QComboBox *startStyle_, *endStyle_;
  TColor fillColour_ = clWhite;
  TColor lineColour_ = clBlack;
};

}  // namespace ornis
