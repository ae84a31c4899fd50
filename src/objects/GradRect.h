#pragma once
// Rectangles filled with a banded colour gradient, optionally framed.
#include "objects/Graphic.h"
#include "print/Gradient.h"

namespace ornis {

class TDZGradRect : public TDZGraphic {
 public:
  explicit TDZGradRect(TDZSurface* surface);

  // Each setter stores a different value and repaints.
  TColor StartColor() const { return startColor_; }
  void SetStartColor(TColor c);
  TColor EndColor() const { return endColor_; }
  void SetEndColor(TColor c);
  TGradDirection Direction() const { return direction_; }
  void SetDirection(TGradDirection d);
  // The number of colour bands asked for.
  int Precision() const { return precision_; }
  void SetPrecision(int bands);
  bool ShowFrame() const { return showFrame_; }
  void SetShowFrame(bool v);

  bool Edit(int mode) override;
  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override;
  void Paint(QPainter& painter) const override;

 private:
  TColor startColor_ = clBlack;
  TColor endColor_ = clWhite;
  TGradDirection direction_ = gdLeftToRight;
  int precision_ = 100;
  bool showFrame_ = false;
};

}  // namespace ornis
