#pragma once
// Straight lines with optional arrow heads or dots at either end (the
// arrow tool makes a line with a solid head at its end). The object's box
// is the line's bounding box enlarged by 5 mm on every side, so that even a
// horizontal or vertical line has a box to grab; GetBoundsRect gives the
// visible box, the line's own.
#include <QLine>
#include <memory>
#include <utility>

#include "objects/Graphic.h"
#include "print/ArrowHead.h"

namespace ornis {

// Which corners of the box the line joins; the first named is the start.
enum TLineDirection : std::uint8_t {
  ldLTRB = 0,  // left-top to right-bottom
  ldLBRT = 1,  // left-bottom to right-top
  ldRBLT = 2,  // right-bottom to left-top
  ldRTLB = 3,  // right-top to left-bottom
  ldNone = 4,  // not yet known
};

// The direction of a line dragged from (left, top) to (right, bottom).
TLineDirection DirectionOfDrag(int left, int top, int right, int bottom);
// The direction after the box is flipped horizontally and/or vertically.
TLineDirection FlippedDirection(TLineDirection d, bool horizontal, bool vertical);

class TDZLine : public TDZGraphic {
 public:
  // The margin around the line's bounding box, millimetres.
  static constexpr Extended kMarginMM = 5;

  explicit TDZLine(TDZSurface* surface);
  // The arrow tool's object: a line with a solid head at its end.
  static std::unique_ptr<TDZLine> CreateArrow(TDZSurface* surface);

  TLineDirection LineDirection() const { return direction_; }
  void SetLineDirection(TLineDirection d);
  int StartArrowStyle() const { return startStyle_; }
  int EndArrowStyle() const { return endStyle_; }
  Extended StartArrowSize() const { return startSize_; }  // millimetres
  Extended EndArrowSize() const { return endSize_; }
  void SetStartArrowStyle(int style);
  void SetEndArrowStyle(int style);
  void SetStartArrowSize(Extended mm);
  void SetEndArrowSize(Extended mm);
  bool HasHeads() const { return startStyle_ != asNone || endStyle_ != asNone; }
  // The property dialog's title.
  QString DialogTitle() const;

  // Start and end point in surface pixels ((-1, -1) from the control's
  // corner for ldNone).
  QLine EndPoints() const;
  // The tip and barb ends of the end head and of the start head.
  struct Head {
    QPoint Tip;
    ArrowBarbs Barbs;
  };
  Head StartHead() const;
  Head EndHead() const;

  bool HitTest(int x, int y) const override;
  void SetBoundsRect(const QRect& rect) override;
  bool Edit(int mode) override;
  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override;
  QRect GetBoundsRect() const override;
  void EndMove(int x, int y) override;
  void EndResize(int x, int y) override;
  bool InRect(const QRect& rect, bool partial) const override;
  bool ResizeBy(int dx, int dy) override;
  void MoveBy(int dx, int dy) override;
  void FitToLabel() override;
  void Paint(QPainter& painter) const override;
  // The segment between the corners of the visible box rect that the
  // direction joins (the box may be crossed while a handle is dragged).
  void PaintFeedback(QPainter& painter, const QRect& rect) const override;

 private:
  // The two corners of a box (left, top, right, bottom) the direction joins.
  template <class T>
  static std::pair<std::pair<T, T>, std::pair<T, T>> Ends(TLineDirection d, T l, T t, T r, T b);

  TLineDirection direction_ = ldNone;
  int startStyle_ = asNone;
  int endStyle_ = asNone;
  Extended startSize_ = 1;
  Extended endSize_ = 1;
};

}  // namespace ornis
