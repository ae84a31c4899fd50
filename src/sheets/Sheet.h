#pragma once
// The label outline of the design surface: size, corner radii, shape, face
// colour, shadow, picture and hole, in millimetres as stored. Reading the
// size properties presents inches when the surface's ruler unit is inches.
#include <QImage>
#include <QString>
#include <functional>

#include "core/Color.h"
#include "core/Extended.h"
#include "core/PenBrush.h"
#include "core/Units.h"
#include "sheets/SheetInfo.h"

namespace ornis {

class TDZSheet {
 public:
  TDZSheet();

  // Called after every change that must repaint the label.
  std::function<void()> OnChange;
  // The unit the size properties present (the surface's ruler unit).
  TRulerUnit Unit = ruMM;

  // Presented in the ruler unit.
  Extended Width() const { return MMToUnit(width_, Unit); }
  Extended Height() const { return MMToUnit(height_, Unit); }
  Extended RoundWidth() const { return MMToUnit(roundWidth_, Unit); }
  Extended RoundHeight() const { return MMToUnit(roundHeight_, Unit); }
  void SetWidth(Extended v) { width_ = UnitToMM(v, Unit); Changed(); }
  void SetHeight(Extended v) { height_ = UnitToMM(v, Unit); Changed(); }
  void SetRoundWidth(Extended v);
  void SetRoundHeight(Extended v);

  // Stored millimetres.
  Extended WidthMM() const { return width_; }
  Extended HeightMM() const { return height_; }
  Extended RoundWidthMM() const { return roundWidth_; }
  Extended RoundHeightMM() const { return roundHeight_; }
  void SetSizeMM(Extended width, Extended height);
  void SetRoundMM(Extended roundWidth, Extended roundHeight);

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  TdzSheetStyle Style() const { return style_; }
  void SetStyle(TdzSheetStyle s);
  const TBrush& Brush() const { return brush_; }
  void SetBrushColor(TColor c);
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor c);
  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& image);
  void ClearPicture() { SetPicture(QImage()); }

  // The hole, oriented like the label, millimetres.
  Extended HoleLeft = 0, HoleTop = 0, HoleWidth = 0, HoleHeight = 0;
  Extended HoleRoundWidth = 0, HoleRoundHeight = 0;

  // Names of the loaded product.
  QString CompanyName, TypeName, LabelName;

  // Assigning another sheet copies only its width and height.
  void Assign(const TDZSheet& other) { SetSizeMM(other.width_, other.height_); }

 private:
  void Changed();
  Extended width_ = 90, height_ = 100, roundWidth_ = 0, roundHeight_ = 0;
  bool visible_ = false;
  TdzSheetStyle style_ = stRectangle;
  TBrush brush_{clWhite, bsSolid};
  TColor shadowColor_ = 0x00555555;
  QImage picture_;
};

}  // namespace ornis
