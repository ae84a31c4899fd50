/*
 * Handles a line object's geometry, editing, painting and printing. A direction names which two
 * corners of its box the line joins, and the stored box is kept kMarginMM larger on every side
 * than the visible one. Ends turns a direction and four edges into the two end points, in pixels
 * for EndPoints and PaintFeedback and in millimetres for PrintTo. SetBoundsRect takes a visible
 * rectangle, picks a direction from the drag when none is set, and stores the widened box;
 * GetBoundsRect takes the margin off again. Until it has a direction, a line paints nothing and
 * prints only the base class's part.
 */
#include "objects/Line.h"

#include <QCoreApplication>
#include <QPolygon>
#include <QRegion>
#include <algorithm>

#include "objects/ShapeCommon.h"
#include "objects/ShapeGeometry.h"
#include "objects/Surface.h"
#include "print/TdzPreview.h"

namespace ornis {

TLineDirection DirectionOfDrag(int left, int top, int right, int bottom) {
  // Ties on an axis count as rightwards or downwards. A drag from (10, 10) to (5, 30) is leftwards
  // and downwards, so it gives ldRTLB.
  if (right >= left) return bottom >= top ? ldLTRB : ldLBRT;
  return bottom < top ? ldRBLT : ldRTLB;
}

TLineDirection FlippedDirection(TLineDirection d, bool horizontal, bool vertical) {
  if (d == ldNone) return d;
  // Flipping both axes reverses the line's start and end corners.
  if (horizontal && vertical) {
    switch (d) {
      case ldLTRB: return ldRBLT;
      case ldRBLT: return ldLTRB;
      case ldLBRT: return ldRTLB;
      default: return ldLBRT;
    }
  }
  if (vertical) {
    // A vertical flip swaps top and bottom and keeps left and right.
    switch (d) {
      case ldLTRB: return ldLBRT;
      case ldLBRT: return ldLTRB;
      case ldRBLT: return ldRTLB;
      default: return ldRBLT;
    }
  }
  if (horizontal) {
    // A horizontal flip swaps left and right and keeps top and bottom.
    switch (d) {
      case ldLTRB: return ldRTLB;
      case ldRTLB: return ldLTRB;
      case ldLBRT: return ldRBLT;
      default: return ldLBRT;
    }
  }
  return d;
}

template <class T>
std::pair<std::pair<T, T>, std::pair<T, T>> TDZLine::Ends(TLineDirection d, T l, T t, T r, T b) {
  switch (d) {
    case ldLTRB: return {{l, t}, {r, b}};
    case ldLBRT: return {{l, b}, {r, t}};
    case ldRBLT: return {{r, b}, {l, t}};
    case ldRTLB: return {{r, t}, {l, b}};
    // ldNone yields (-1, -1) for both ends.
    default: return {{-1, -1}, {-1, -1}};
  }
}

TDZLine::TDZLine(TDZSurface* surface) : TDZGraphic(surface) {
  SetObjectType(otLine);
  SetKindCaption(KindCaptionOf(otLine));
  TBrush b = Brush();
  b.Color = clWhite;
  b.Style = bsClear;
  SetBrush(b);
}

std::unique_ptr<TDZLine> TDZLine::CreateArrow(TDZSurface* surface) {
  auto line = std::make_unique<TDZLine>(surface);
  line->SetStartArrowStyle(asNone);
  line->SetEndArrowStyle(asSolidArrow);
  return line;
}

void TDZLine::SetLineDirection(TLineDirection d) {
  direction_ = d;
  Invalidate();
}

void TDZLine::SetStartArrowStyle(int style) {
  startStyle_ = style;
  Invalidate();
}

void TDZLine::SetEndArrowStyle(int style) {
  endStyle_ = style;
  Invalidate();
}

void TDZLine::SetStartArrowSize(Extended mm) {
  startSize_ = mm;
  Invalidate();
}

void TDZLine::SetEndArrowSize(Extended mm) {
  endSize_ = mm;
  Invalidate();
}

QString TDZLine::DialogTitle() const {
  // Any head, at either end, gives the arrow's title instead of the kind's.
  return HasHeads() ? QCoreApplication::translate("ObjectType", "箭头 属性") : KindCaption() + QCoreApplication::translate("ObjectType", " 属性");
}

QLine TDZLine::EndPoints() const {
  const QRect b = bounds_;
  const int m = Px(kMarginMM);
  // Edges are taken relative to the stored box and inset by the margin, so the ends fall on the
  // visible box's corners. For bounds (100, 100, 200, 150), a margin of 20 px and ldLTRB, the line
  // runs (120, 120) to (280, 230).
  const auto [s, e] = Ends<int>(direction_, m, m, b.width() - m, b.height() - m);
  return QLine(b.x() + s.first, b.y() + s.second, b.x() + e.first, b.y() + e.second);
}

TDZLine::Head TDZLine::StartHead() const {
  const QLine l = EndPoints();
  return {l.p1(), ArrowHeadBarbs(l.p1(), l.p2(), Px(startSize_))};
}

TDZLine::Head TDZLine::EndHead() const {
  const QLine l = EndPoints();
  return {l.p2(), ArrowHeadBarbs(l.p2(), l.p1(), Px(endSize_))};
}

bool TDZLine::HitTest(int x, int y) const {
  const QLine l = EndPoints();
  // The tolerance is half the pen width plus 4 px. The second test also keeps hits within that
  // tolerance of the segment's own bounding box.
  const int t = Px(PenWidthMM() / 2) + 4;
  if (DistanceToLine(QPointF(x, y), l.p1(), l.p2()) > t) return false;
  return std::min(l.x1(), l.x2()) - t < x && x < std::max(l.x1(), l.x2()) + t &&
         std::min(l.y1(), l.y2()) - t < y && y < std::max(l.y1(), l.y2()) + t;
}

void TDZLine::SetBoundsRect(const QRect& rect) {
  int l = rect.x(), t = rect.y(), r = rect.x() + rect.width(), b = rect.y() + rect.height();
  // The direction comes only from the first rectangle; later calls keep it and only normalise the
  // box.
  if (direction_ == ldNone) direction_ = DirectionOfDrag(l, t, r, b);
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  // After the scroll offsets are added, the box is converted to millimetres and widened by the
  // margin on each side.
  StoreMM(Mm(l + ScrollX()) - kMarginMM, Mm(t + ScrollY()) - kMarginMM, Mm(r - l) + 2 * kMarginMM,
          Mm(b - t) + 2 * kMarginMM);
  UpdateBounds();
}

bool TDZLine::Edit(int mode) {
  // Only mode 2 opens a dialog; every other mode succeeds at once.
  if (mode != 2) return true;
  // The first callback fills the dialog's arrow fields and the second writes back what the user
  // chose.
  EditShapeProperties(
      *this, DialogTitle(),
      [this](TShapeDialogValues& v) {
        v.ArrowsEnabled = true;
        v.StartArrowStyle = startStyle_;
        v.StartArrowSize = startSize_;
        v.EndArrowStyle = endStyle_;
        v.EndArrowSize = endSize_;
      },
      [this](const TShapeDialogValues& v) {
        startStyle_ = v.StartArrowStyle;
        startSize_ = v.StartArrowSize;
        endStyle_ = v.EndArrowStyle;
        endSize_ = v.EndArrowSize;
      });
  return true;
}

void TDZLine::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  TDZGraphic::PrintTo(preview, left, top, clipX, clipY);
  // A line that was never given a direction has no ends to print.
  if (direction_ == ldNone) return;
  const Extended m = kMarginMM;
  // Printing uses the same corner rule in millimetres, against the stored size and offset by the
  // page position.
  const auto [s, e] = Ends<Extended>(direction_, m, m, WidthMM() - m, HeightMM() - m);
  const Extended x1 = left + LeftMM() + s.first, y1 = top + TopMM() + s.second;
  const Extended x2 = left + LeftMM() + e.first, y2 = top + TopMM() + e.second;
  const PrintClips clips = ShapePrintClips(*this, left, top, clipX, clipY);
  TdzCanvas& canvas = preview.Canvas();
  // A line with no heads prints as a plain line; otherwise both styles and sizes go with it as
  // arrow marks.
  if (!HasHeads()) {
    canvas.Line(ucMillimetres, x1, y1, x2, y2, clips.Outer, clips.Inner);
    return;
  }
  ArrowMarks marks;
  marks.StartStyle = static_cast<std::uint8_t>(startStyle_);
  marks.StartSizeMM = startSize_;
  marks.EndStyle = static_cast<std::uint8_t>(endStyle_);
  marks.EndSizeMM = endSize_;
  marks.LineDirection = direction_;
  canvas.Arrow(ucMillimetres, x1, y1, x2, y2, marks, clips.Outer, clips.Inner);
}

QRect TDZLine::GetBoundsRect() const {
  const int m = Px(kMarginMM);
  const int m2 = Px(2 * kMarginMM);
  return QRect(bounds_.x() + m, bounds_.y() + m, bounds_.width() - m2, bounds_.height() - m2);
}

void TDZLine::EndMove(int x, int y) {
  if (Locked()) return;
  HideOutline();
  // The move equals the pointer's offset from where the drag started.
  MoveBy(x - dragStart_.x(), y - dragStart_.y());
}

void TDZLine::EndResize(int x, int y) {
  if (Locked()) return;
  HideOutline();
  // The new visible box runs from the fixed edges to the dragged ones; an
  // edge dragged across the opposite one flips the line on that axis.
  const QRect box = ResizedBounds(x, y);
  // A negative width or height means an edge was dragged past the opposite one. Dragging the right
  // edge of a 100 px box 150 px to the left gives width -50, so ldLTRB becomes ldRTLB.
  direction_ = FlippedDirection(direction_, box.width() < 0, box.height() < 0);
  SetBoundsRect(box);
}

bool TDZLine::InRect(const QRect& rect, bool partial) const {
  // Full containment uses the base test. Partial selection tests two 4 px bands that run along the
  // line.
  if (!partial) return TDZGraphic::InRect(rect, partial);
  const QLine l = EndPoints();
  const QPoint s = l.p1(), e = l.p2();
  // The band (S - 2, E - 2, E + 2, S + 2) has no area when the line runs
  // along the down-right diagonal; the band across the other diagonal
  // covers that case.
  const QPolygon band1({s - QPoint(2, 2), e - QPoint(2, 2), e + QPoint(2, 2), s + QPoint(2, 2)});
  const QPolygon band2({s + QPoint(-2, 2), e + QPoint(-2, 2), e + QPoint(2, -2), s + QPoint(2, -2)});
  const QRect r = rect.normalized();
  return QRegion(band1).intersects(r) || QRegion(band2).intersects(r);
}

bool TDZLine::ResizeBy(int dx, int dy) {
  if (Locked() || (dx == 0 && dy == 0)) return false;
  const int w = bounds_.width() + dx, h = bounds_.height() + dy;
  // The stored box may not shrink below the two margins, which would make the visible box
  // negative.
  const int least = Px(2 * kMarginMM);
  if (w < least || h < least) return false;
  Invalidate();
  bounds_.setSize(QSize(w, h));
  StoreMM(LeftMM(), TopMM(), Mm(w), Mm(h));
  Invalidate();
  return true;
}

void TDZLine::MoveBy(int dx, int dy) {
  if (Locked() || (dx == 0 && dy == 0)) return;
  Invalidate();
  bounds_.translate(dx, dy);
  StoreMM(LeftMM() + Mm(dx), TopMM() + Mm(dy), WidthMM(), HeightMM());
  Invalidate();
}

void TDZLine::FitToLabel() {
  // The stored box starts one margin outside the label, so the visible box matches the label
  // exactly.
  SetObjectBounds(-kMarginMM, -kMarginMM, LabelWidthMM() + 2 * kMarginMM, LabelHeightMM() + 2 * kMarginMM);
  if (Surface()) Surface()->UpdateHandles(this);
}

void TDZLine::Paint(QPainter& painter) const {
  if (direction_ == ldNone) return;
  const QLine l = EndPoints();
  BeginShapePaint(painter, *this);
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(l);
  // Heads are filled in the pen colour, and the line itself uses no brush.
  painter.setBrush(ToQColor(Pen().Color));
  DrawArrowHead(painter, startStyle_, l.p1(), l.p2(), Px(startSize_));
  DrawArrowHead(painter, endStyle_, l.p2(), l.p1(), Px(endSize_));
  painter.restore();
}

void TDZLine::PaintFeedback(QPainter& painter, const QRect& rect) const {
  if (direction_ == ldNone) {
    TDZGraphic::PaintFeedback(painter, rect);
    return;
  }
  const EdgeBox b = EdgeBox::Of(rect);
  const auto [s, e] = Ends<int>(direction_, b.Left, b.Top, b.Right, b.Bottom);
  painter.drawLine(s.first, s.second, e.first, e.second);
}

}  // namespace ornis
