/*
 * Holds what every design object shares. Millimetres are stored, and pixel bounds are derived from
 * them at the object's zoom minus the surface's scroll. Geometry setters go through UpdateBounds,
 * which repaints the old and the new area. A mouse move or resize runs Begin, then Drag, then End
 * or Cancel: Begin records the start point, Drag shows a feedback outline, and End turns the final
 * pixel rectangle back into millimetres.
 */
#include "objects/Graphic.h"

#include <atomic>

#include "core/Rounding.h"
#include "objects/Surface.h"
#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"

namespace ornis {

PrintClips BuildPrintClips(const TDZSurface& surface, Extended left, Extended top, Extended clipX,
                           Extended clipY) {
  const TDZSheet& sheet = surface.Sheet();
  const TdzSheetInfo& info = surface.SheetInfo();
  PrintClips c;
  // The outer box is the label widened by the tolerances: a label 50 mm wide at left 10 with clipX
  // 0.5 spans 9.5 to 60.5.
  c.Outer.Kind = info.LabelStyle == stEllipse ? 1 : 0;
  c.Outer.Left = left - clipX;
  c.Outer.Top = top - clipY;
  c.Outer.Right = left + sheet.WidthMM() + clipX;
  c.Outer.Bottom = top + sheet.HeightMM() + clipY;
  c.Outer.RoundWidth = sheet.RoundWidthMM();
  c.Outer.RoundHeight = sheet.RoundHeightMM();
  switch (info.HoleStyle) {
    case hsRectangle: c.Inner.Kind = 0; break;
    case hsEllipse: c.Inner.Kind = 1; break;
    // Any other hole style marks the inner descriptor as kind 2 and leaves its coordinates unset.
    default: c.Inner.Kind = 2; return c;
  }
  // The hole is narrowed by the tolerances: hole left 5, width 20, clipX 0.5 at left 10 gives 15.5
  // to 34.5.
  c.Inner.Left = left + sheet.HoleLeft + clipX;
  c.Inner.Top = top + sheet.HoleTop + clipY;
  c.Inner.Right = left + sheet.HoleLeft + sheet.HoleWidth - clipX;
  c.Inner.Bottom = top + sheet.HoleTop + sheet.HoleHeight - clipY;
  c.Inner.RoundWidth = sheet.HoleRoundWidth;
  c.Inner.RoundHeight = sheet.HoleRoundHeight;
  return c;
}

ObjectId TDZGraphic::NextId() {
  // Ids start at 1 and the atomic counter hands out each one only once, so 0 never names an
  // object.
  static std::atomic<ObjectId> next{1};
  return next++;
}

TDZGraphic::TDZGraphic(TDZSurface* surface) : surface_(surface), id_(NextId()) {
  // Without a surface the object keeps millimetres and zoom 100.
  if (surface_) {
    rulerUnit_ = surface_->RulerUnit();
    zoom_ = surface_->Zoom();
  }
  pen_.Width = Px(penWidth_);
}

TDZGraphic::~TDZGraphic() = default;

int TDZGraphic::ScrollX() const { return surface_ ? surface_->HorzScrollPos() : 0; }
int TDZGraphic::ScrollY() const { return surface_ ? surface_->VertScrollPos() : 0; }
Extended TDZGraphic::LabelWidthMM() const { return surface_ ? surface_->Sheet().WidthMM() : 0; }
Extended TDZGraphic::LabelHeightMM() const { return surface_ ? surface_->Sheet().HeightMM() : 0; }

void TDZGraphic::Invalidate() const {
  // The 4-pixel margin matches the slack HitTest allows; nothing is repainted for a hidden or
  // unparented object.
  if (surface_ && visible_) surface_->InvalidateRect(bounds_.adjusted(-4, -4, 4, 4));
}

void TDZGraphic::MarkModified() const {
  if (surface_) surface_->SetModified(true);
}

void TDZGraphic::SetObjectLeft(Extended v) { SetObjectBounds(UnitToMM(v, rulerUnit_), top_, width_, height_); }
void TDZGraphic::SetObjectTop(Extended v) { SetObjectBounds(left_, UnitToMM(v, rulerUnit_), width_, height_); }
void TDZGraphic::SetObjectWidth(Extended v) { SetObjectBounds(left_, top_, UnitToMM(v, rulerUnit_), height_); }
void TDZGraphic::SetObjectHeight(Extended v) { SetObjectBounds(left_, top_, width_, UnitToMM(v, rulerUnit_)); }
void TDZGraphic::SetPenWidth(Extended v) { SetPenWidthMM(UnitToMM(v, rulerUnit_)); }

void TDZGraphic::SetPenWidthMM(Extended mm) {
  penWidth_ = mm;
  UpdateBounds();
}

void TDZGraphic::SetZoom(int zoom) {
  zoom_ = zoom;
  UpdateBounds();
}

void TDZGraphic::SetPen(const TPen& pen) {
  pen_ = pen;
  pen_.Width = Px(penWidth_);
  Invalidate();
}

void TDZGraphic::SetBrush(const TBrush& brush) {
  brush_ = brush;
  Invalidate();
}

void TDZGraphic::SetPenColor(TColor c) {
  pen_.Color = c;
  Invalidate();
}

void TDZGraphic::SetBrushColor(TColor c) {
  brush_.Color = c;
  Invalidate();
}

void TDZGraphic::SetVisible(bool v) {
  if (visible_ == v) return;
  // Invalidate does nothing while hidden, so when hiding the first call repaints the old area, and
  // when showing the second one does.
  if (visible_) Invalidate();
  visible_ = v;
  Invalidate();
}

void TDZGraphic::StoreMM(Extended left, Extended top, Extended width, Extended height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

bool TDZGraphic::HitTest(int x, int y) const {
  const QRect r = GetBoundsRect();
  return x >= r.x() - 4 && x < r.x() + r.width() + 4 && y >= r.y() - 4 && y < r.y() + r.height() + 4;
}

void TDZGraphic::UpdateBounds() {
  Invalidate();
  // The pen's pixel width is refreshed here as well, because a zoom change alters it.
  pen_.Width = Px(penWidth_);
  bounds_ = QRect(Px(left_) - ScrollX(), Px(top_) - ScrollY(), Px(width_), Px(height_));
  Invalidate();
}

void TDZGraphic::SetBoundsRect(const QRect& rect) {
  // The edges are swapped so that a rectangle dragged past its opposite edge still stores a
  // positive size: x 50 with width -20 becomes left 30, right 50.
  int l = rect.x(), t = rect.y(), r = rect.x() + rect.width(), b = rect.y() + rect.height();
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  // Scroll is added back so the stored millimetres are positions on the label.
  StoreMM(Mm(l + ScrollX()), Mm(t + ScrollY()), Mm(r - l), Mm(b - t));
  UpdateBounds();
}

void TDZGraphic::SetObjectBounds(Extended left, Extended top, Extended width, Extended height) {
  StoreMM(left, top, width, height);
  UpdateBounds();
}

bool TDZGraphic::Edit(int) { return true; }

bool TDZGraphic::CopyStyle(const TDZGraphic& source, int flags) {
  // The flag bits choose what is copied: 1 brush colour, 2 brush style, 4 pen colour, 8 pen mode,
  // 16 pen style, 32 pen width.
  if (flags & 1) brush_.Color = source.brush_.Color;
  if (flags & 2) brush_.Style = source.brush_.Style;
  if (flags & 4) pen_.Color = source.pen_.Color;
  if (flags & 8) pen_.Mode = source.pen_.Mode;
  if (flags & 16) pen_.Style = source.pen_.Style;
  if (flags & 32) {
    penWidth_ = source.penWidth_;
    pen_.Width = Px(penWidth_);
  }
  Invalidate();
  return true;
}

void TDZGraphic::ApplyCanvasState(TdzPreview& preview) const {
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush = TdzBrush{brush_.Color, brush_.Style};
  // The pixel width uses screen PPI, not the zoom: 0.2 mm at 96 PPI is 0.756, which rounds to 1.
  canvas.Pen = TdzPen{pen_.Color, pen_.Style,
                      RoundHalfEven(static_cast<Extended>(ScreenPPI()) / 25.4L * penWidth_)};
  canvas.PenWidthMM = penWidth_;
}

void TDZGraphic::PrintTo(TdzPreview& preview, Extended, Extended, Extended, Extended) {
  ApplyCanvasState(preview);
}

QRect TDZGraphic::GetBoundsRect() const { return bounds_; }

void TDZGraphic::DrawFeedback(const QRect& rect) {
  if (surface_) surface_->ToggleFeedback(this, rect);
}

void TDZGraphic::ShowOutline(const QRect& rect) {
  // The previous outline is passed to DrawFeedback again before the new one is drawn, so at most
  // one outline is shown.
  HideOutline();
  DrawFeedback(rect);
  outline_ = rect;
  outlineShown_ = true;
}

void TDZGraphic::HideOutline() {
  if (outlineShown_) DrawFeedback(outline_);
  outlineShown_ = false;
}

void TDZGraphic::BeginMove(int x, int y) {
  if (locked_) return;
  dragStart_ = dragLast_ = QPoint(x, y);
  noOutlineYet_ = true;
}

void TDZGraphic::DragMove(int x, int y) {
  if (locked_) return;
  // The first drag call always draws, even at the start point; later calls skip a mouse that has
  // not moved.
  if (QPoint(x, y) == dragLast_ && !noOutlineYet_) return;
  ShowOutline(GetBoundsRect().translated(x - dragStart_.x(), y - dragStart_.y()));
  noOutlineYet_ = false;
  dragLast_ = QPoint(x, y);
}

void TDZGraphic::EndMove(int x, int y) {
  if (locked_) return;
  HideOutline();
  SetBoundsRect(GetBoundsRect().translated(x - dragStart_.x(), y - dragStart_.y()));
}

void TDZGraphic::CancelMove() {
  if (locked_) return;
  HideOutline();
}

void TDZGraphic::BeginResize(int x, int y, int handle) {
  if (locked_) return;
  dragStart_ = dragLast_ = QPoint(x, y);
  dragHandle_ = handle;
  noOutlineYet_ = true;
  const QRect b = GetBoundsRect();
  // The factors set each edge's share of the mouse movement. A lone object moves left and top
  // fully. In a group, each factor is that edge's fraction of the group's extent measured from the
  // far side. For a group from 0 to 100 and an object from 20 to 40, fL is 0.8 and fR is 0.6, so a
  // 10-pixel drag moves the edges 8 and 6.
  if (groupId_ == 0) {
    fL_ = 1;
    fT_ = 1;
    fR_ = 0;
    fB_ = 0;
  } else {
    const Extended gl = GroupBounds.x(), gt = GroupBounds.y();
    const Extended gr = GroupBounds.x() + GroupBounds.width();
    const Extended gb = GroupBounds.y() + GroupBounds.height();
    const Extended w = gr - gl, h = gb - gt;
    // A group of zero extent cannot scale: its members follow the edges as one.
    fL_ = w != 0 ? (gr - b.x()) / w : 1;
    fT_ = h != 0 ? (gb - b.y()) / h : 1;
    fR_ = w != 0 ? (gr - b.x() - b.width()) / w : 0;
    fB_ = h != 0 ? (gb - b.y() - b.height()) / h : 0;
  }
  // Handles 3, 5 and 8 drag the right side, and 6, 7 and 8 the bottom, so the factors are flipped:
  // in the example fL becomes 0.2 and fR 0.4.
  if (handle == 3 || handle == 5 || handle == 8) {
    fL_ = 1 - fL_;
    fR_ = 1 - fR_;
  }
  if (handle == 6 || handle == 7 || handle == 8) {
    fT_ = 1 - fT_;
    fB_ = 1 - fB_;
  }
}

QRect TDZGraphic::ResizedBounds(int x, int y) const {
  int dx = x - dragStart_.x();
  int dy = y - dragStart_.y();
  // Handles 2 and 7 move only vertically, and 4 and 5 only horizontally.
  if (dragHandle_ == 2 || dragHandle_ == 7) dx = 0;
  if (dragHandle_ == 4 || dragHandle_ == 5) dy = 0;
  const QRect b = GetBoundsRect();
  const int l = b.x() + RoundHalfEven(dx * fL_);
  const int t = b.y() + RoundHalfEven(dy * fT_);
  const int r = b.x() + b.width() + RoundHalfEven(dx * fR_);
  const int bt = b.y() + b.height() + RoundHalfEven(dy * fB_);
  // The size may be negative when dragged past an edge; SetBoundsRect normalises it at the end.
  return QRect(l, t, r - l, bt - t);
}

void TDZGraphic::DragResize(int x, int y) {
  if (locked_) return;
  // No outline appears until the mouse leaves the start point.
  if (QPoint(x, y) == dragStart_ && noOutlineYet_) return;
  if (QPoint(x, y) == dragLast_ && !noOutlineYet_) return;
  ShowOutline(ResizedBounds(x, y));
  noOutlineYet_ = false;
  dragLast_ = QPoint(x, y);
}

void TDZGraphic::EndResize(int x, int y) {
  if (locked_) return;
  HideOutline();
  SetBoundsRect(ResizedBounds(x, y));
}

void TDZGraphic::CancelResize() {
  if (locked_) return;
  HideOutline();
}

bool TDZGraphic::InRect(const QRect& rect, bool partial) const {
  const QRect b = GetBoundsRect();
  // The +1 on right and bottom widens the object by one pixel in both tests.
  const int l = b.x(), t = b.y(), r = b.x() + b.width() + 1, bt = b.y() + b.height() + 1;
  const int rl = rect.x(), rt = rect.y(), rr = rect.x() + rect.width(), rb = rect.y() + rect.height();
  if (partial) return std::max(l, rl) < std::min(r, rr) && std::max(t, rt) < std::min(bt, rb);
  return l >= rl && t >= rt && r <= rr && bt <= rb;
}

bool TDZGraphic::ResizeBy(int dx, int dy) {
  if (locked_ || (dx == 0 && dy == 0)) return false;
  const QRect b = GetBoundsRect();
  const int w = b.width() + dx, h = b.height() + dy;
  // A change that would make either size negative is refused: with width 10 and dx -12 nothing
  // changes.
  if (w < 0 || h < 0) return false;
  Invalidate();
  bounds_.setSize(QSize(w, h));
  width_ = Mm(w);
  height_ = Mm(h);
  Invalidate();
  return true;
}

void TDZGraphic::MoveBy(int dx, int dy) {
  if (locked_ || (dx == 0 && dy == 0)) return;
  Invalidate();
  bounds_.translate(dx, dy);
  left_ = Mm(bounds_.x() + ScrollX());
  top_ = Mm(bounds_.y() + ScrollY());
  Invalidate();
}

void TDZGraphic::BeginPrint() {}

void TDZGraphic::FitToLabel() {
  SetObjectBounds(0, 0, LabelWidthMM(), LabelHeightMM());
  if (surface_) surface_->UpdateHandles(this);
}

void TDZGraphic::CenterOnLabel() {
  // A label 50 mm wide and an object 20 mm wide give left 15; the size is kept.
  SetObjectBounds((LabelWidthMM() - width_) / 2, (LabelHeightMM() - height_) / 2, width_, height_);
  if (surface_) surface_->UpdateHandles(this);
}

void TDZGraphic::Paint(QPainter&) const {}

void TDZGraphic::PaintFeedback(QPainter& painter, const QRect& rect) const {
  painter.drawRect(rect);
}

}  // namespace ornis
