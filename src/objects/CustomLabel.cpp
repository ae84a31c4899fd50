/*
 * Implements the shared behaviour of the text objects. The setters store a value and repaint, and
 * most also mark the design modified; those that can change the text's size go through
 * TextChanged, so auto size measures the text again first. MeasureText lays the text out with the
 * zoomed font and the same flags DrawLabelText uses, so the measured size matches what is drawn.
 * Paint fills the background and draws the text clipped to the surface's label region, then adds
 * silver corner marks outside that clip.
 */
#include "objects/CustomLabel.h"

#include <QFontMetrics>

#include "core/Rounding.h"
#include "objects/Surface.h"

namespace ornis {

TDZCustomLabel::TDZCustomLabel(TDZSurface* surface) : TDZGraphic(surface) {
  TBrush b = Brush();
  b.Style = bsClear;
  SetBrush(b);
  // The box before any auto size: 65 by 17 pixels.
  bounds_ = QRect(0, 0, 65, 17);
}

void TDZCustomLabel::TextChanged() {
  AdjustBounds();
  Invalidate();
  MarkModified();
}

void TDZCustomLabel::SetCaption(const QString& text) {
  if (caption_ == text) return;
  caption_ = text;
  TextChanged();
}

void TDZCustomLabel::SetColor(TColor c) {
  color_ = c;
  Invalidate();
}

void TDZCustomLabel::SetFont(const TFont& font) {
  font_ = font;
  TextChanged();
}

void TDZCustomLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Invalidate();
  MarkModified();
}

void TDZCustomLabel::SetAutoSize(bool value) {
  autoSize_ = value;
  TextChanged();
}

void TDZCustomLabel::SetTransparent(bool v) {
  transparent_ = v;
  Invalidate();
  MarkModified();
}

void TDZCustomLabel::SetLayout(TTextLayout l) {
  layout_ = l;
  Invalidate();
  MarkModified();
}

void TDZCustomLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  TextChanged();
}

int TDZCustomLabel::ZoomedFontSize() const {
  // Example: a 10-point font at 150 zoom gives 15; 9 points at 150 gives 13.5, which rounds half
  // to even to 14.
  return RoundHalfEven(static_cast<Extended>(font_.Size) * Zoom() / 100);
}

QFont TDZCustomLabel::ZoomedQFont() const { return ToQFont(font_, ZoomedFontSize(), ScreenPPI()); }

int TDZCustomLabel::TextFlags() const {
  int flags = Qt::TextExpandTabs;
  if (wordWrap_) flags |= Qt::TextWordWrap;
  switch (alignment_) {
    case taLeftJustify: flags |= Qt::AlignLeft; break;
    case taRightJustify: flags |= Qt::AlignRight; break;
    case taCenter: flags |= Qt::AlignHCenter; break;
  }
  return flags | Qt::AlignTop;
}

QSize TDZCustomLabel::MeasureText(int maxWidth) const {
  QString text = GetLabelText();
  // A blank stands in for an empty text, so the measured size is still one line high.
  if (text.isEmpty() || text == QLatin1String("&")) text = QStringLiteral(" ");
  const QFontMetrics fm(ZoomedQFont());
  // Without word wrap the layout width is 1 << 20 pixels, so lines break only at line breaks; with
  // word wrap the width is at least 1 pixel.
  const int width = wordWrap_ ? std::max(maxWidth, 1) : 1 << 20;
  const QRect r = fm.boundingRect(QRect(0, 0, width, 1 << 20), TextFlags(), text);
  return r.size();
}

void TDZCustomLabel::AdjustBounds() {
  if (!autoSize_) return;
  // Skipped while the surface reads objects, so the boxes keep the sizes they were read with.
  if (Surface() && Surface()->IsReadingObjects()) return;
  const QRect old = GetBoundsRect();
  const QSize size = MeasureText(old.width());
  int left = old.x();
  // Right-aligned text keeps its right edge: an old box at x 100 with width 60 and a new width of
  // 40 gives left 120.
  if (alignment_ == taRightJustify) left = old.x() + old.width() - size.width();
  // Invalidated both before and after the change, so the old box and the new box are both
  // repainted.
  Invalidate();
  bounds_ = QRect(left, old.y(), size.width(), size.height());
  // The millimetre box is stored from the pixel box shifted by the surface's scroll offset.
  if (Surface())
    StoreMM(Mm(bounds_.x() + ScrollX()), Mm(bounds_.y() + ScrollY()), Mm(bounds_.width()),
            Mm(bounds_.height()));
  Invalidate();
}

bool TDZCustomLabel::CopyStyle(const TDZGraphic& source, int flags) {
  const auto* src = dynamic_cast<const TDZCustomLabel*>(&source);
  if (!src) return false;
  // The font parts are gathered on a copy and set together, and TextChanged then measures the text
  // once.
  TFont f = font_;
  // flags is a bit mask: 1 background colour; 2, 4, 8 and 16 the font's name, size, style and
  // colour; 32 alignment, 64 layout, 128 transparency, 256 auto size, 512 word wrap.
  if (flags & 1) color_ = src->color_;
  if (flags & 2) f.Name = src->font_.Name;
  if (flags & 4) f.Size = src->font_.Size;
  if (flags & 8) f.Style = src->font_.Style;
  if (flags & 16) f.Color = src->font_.Color;
  if (flags & 32) alignment_ = src->alignment_;
  if (flags & 64) layout_ = src->layout_;
  if (flags & 128) transparent_ = src->transparent_;
  if (flags & 256) autoSize_ = src->autoSize_;
  if (flags & 512) wordWrap_ = src->wordWrap_;
  font_ = f;
  TextChanged();
  return true;
}

void TDZCustomLabel::EndResize(int x, int y) {
  if (Locked()) return;
  TDZGraphic::EndResize(x, y);
  // Auto size may replace the dragged size, so the handles are updated to the final box.
  AdjustBounds();
  if (Surface()) Surface()->UpdateHandles(this);
}

bool TDZCustomLabel::ResizeBy(int dx, int dy) {
  // An auto-sized label refuses to be resized and returns false, because its size follows its
  // text.
  if (autoSize_) return false;
  return TDZGraphic::ResizeBy(dx, dy);
}

void TDZCustomLabel::FitToLabel() {
  // Auto size is turned off first, so EndResize and the text setters no longer size the box from
  // the text.
  autoSize_ = false;
  TDZGraphic::FitToLabel();
}

void TDZCustomLabel::DrawLabelText(QPainter& painter, const QRect& rect) const {
  painter.save();
  painter.setFont(ZoomedQFont());
  painter.setPen(ToQColor(font_.Color));
  painter.setBrush(Qt::NoBrush);
  QRect r = rect;
  if (layout_ != tlTop) {
    const QSize text = MeasureText(rect.width());
    const int shift = rect.height() - text.height();
    // The text moves down by the spare height, all of it or half: a box 40 high with text 16 high
    // shifts 24 for bottom and 12 for centre.
    r.translate(0, layout_ == tlBottom ? shift : shift / 2);
  }
  painter.drawText(r, TextFlags(), GetLabelText());
  painter.restore();
}

void TDZCustomLabel::PaintFrameMarks(QPainter& painter, const QRect& r) const {
  painter.save();
  painter.setPen(QPen(ToQColor(clSilver), 1));
  // rr and b are the last pixel column and the last pixel row inside r.
  const int l = r.x(), t = r.y(), rr = r.x() + r.width() - 1, b = r.y() + r.height() - 1;
  const QLine lines[] = {
      {l, t, l + 2, t},   {l, t, l, t + 2},       {rr - 2, t, rr, t}, {rr, t, rr, t + 2},
      {l, b, l + 2, b},   {l, b - 2, l, b},       {rr - 2, b, rr, b}, {rr, b - 2, rr, b},
  };
  // Eight strokes of 3 pixels, two at each corner.
  painter.drawLines(lines, 8);
  painter.restore();
}

void TDZCustomLabel::Paint(QPainter& painter) const {
  const QRect r = GetBoundsRect();
  painter.save();
  if (Surface()) painter.setClipRegion(Surface()->LabelRegion(), Qt::IntersectClip);
  if (!transparent_) painter.fillRect(r, ToQColor(color_));
  DrawLabelText(painter, r);
  painter.restore();
  // Drawn after restore, so the marks are not clipped to the label region.
  PaintFrameMarks(painter, r);
}

}  // namespace ornis
