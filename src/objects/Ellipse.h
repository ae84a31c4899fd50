/*
 * Declares the ellipse design object, a TDZGraphic that replaces the base rectangle behaviour of
 * hit testing, editing, page recording, rectangle selection, painting and drag feedback.
 */
#pragma once
// Ellipses (the tool "圆").
#include "objects/Graphic.h"

namespace ornis {

class TDZEllipse : public TDZGraphic {
 public:
  explicit TDZEllipse(TDZSurface* surface);

  bool HitTest(int x, int y) const override;
  bool Edit(int mode) override;
  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override;
  bool InRect(const QRect& rect, bool partial) const override;
  void Paint(QPainter& painter) const override;
  void PaintFeedback(QPainter& painter, const QRect& rect) const override;
};

}  // namespace ornis
