#pragma once
// Rectangles, with optional rounded corners (the rounded-rectangle tool
// makes one with both radii 2 mm).
#include <memory>

#include "objects/Graphic.h"

namespace ornis {

class TDZRect : public TDZGraphic {
 public:
  explicit TDZRect(TDZSurface* surface);
  // The rounded-rectangle tool's object: both radii 2 mm.
  static std::unique_ptr<TDZRect> CreateRoundRect(TDZSurface* surface);

  // Horizontal and vertical corner radius, millimetres; both 0: square
  // corners. Written directly, without a repaint.
  Extended RoundWidth() const { return roundWidth_; }
  Extended RoundHeight() const { return roundHeight_; }
  void SetRoundWidth(Extended mm) { roundWidth_ = mm; }
  void SetRoundHeight(Extended mm) { roundHeight_ = mm; }
  // Painted with rounded corners: not both radii 0.
  bool HasRoundCorners() const { return roundWidth_ != 0 || roundHeight_ != 0; }
  // The painted corner ellipse in pixels: 2 * px(RoundWidth) x 2 * px(RoundHeight).
  QSize CornerPixels() const;
  // The property dialog's title.
  QString DialogTitle() const;

  bool HitTest(int x, int y) const override;
  bool Edit(int mode) override;
  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override;
  bool InRect(const QRect& rect, bool partial) const override;
  void Paint(QPainter& painter) const override;
  void PaintFeedback(QPainter& painter, const QRect& rect) const override;

 private:
  Extended roundWidth_ = 0;
  Extended roundHeight_ = 0;
};

}  // namespace ornis
