/*
 * Draws a ruler strip whose scale comes from RulerTicks. Each setter stores its value and repaints
 * only on a change. paintEvent fills the dirty rectangle, then draws every tick and label, then
 * the blue marker at marker_ + indent_. SetMarker invalidates only the 3-pixel strips from
 * MarkerStrip, so moving the pointer repaints little.
 */
#include "ui/rulers/Ruler.h"

#include <QPaintEvent>
#include <QPainter>

namespace ornis {

// The default 200 by kThickness size is the top-ruler shape. WA_OpaquePaintEvent holds because
// paintEvent fills its whole rectangle itself.
TDZRuler::TDZRuler(QWidget* parent) : QWidget(parent), ppi_(RulerPPI(ScreenPPI())) {
  resize(200, kThickness);
  QFont f = font();
  f.setPointSize(8);
  setFont(f);
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDZRuler::SetZoom(int value) {
  if (value == zoom_) return;
  zoom_ = value;
  update();
}

void TDZRuler::SetRulerUnit(TRulerUnit value) {
  if (value == unit_) return;
  unit_ = value;
  update();
}

void TDZRuler::SetIndent(int value) {
  if (value == indent_) return;
  indent_ = value;
  update();
}

void TDZRuler::SetScroll(int value) {
  if (value == scroll_) return;
  scroll_ = value;
  update();
}

void TDZRuler::SetPPI(int value) {
  // The value is normalised before comparing, so an input that maps to the current PPI causes no
  // repaint.
  value = RulerPPI(value);
  if (value == ppi_) return;
  ppi_ = value;
  update();
}

void TDZRuler::SetRulerKind(TRulerKind value) {
  if (value == kind_) return;
  kind_ = value;
  // Switching to rkTop always swaps. Switching to rkLeft swaps only if wider than kThickness:
  // 200x20 becomes 20x200, while 20x200 is left alone.
  if (value == rkTop || width() > kThickness) resize(height(), width());
  update();
}

QRect TDZRuler::MarkerStrip(int position) const {
  // For example, position 10 with indent 25 covers pixels 34 to 36.
  const int at = position + indent_;
  // One pixel wide, with a pixel of room either side.
  return kind_ == rkLeft ? QRect(0, at - 1, width(), 3) : QRect(at - 1, 0, 3, height());
}

void TDZRuler::SetMarker(int position) {
  if (position < 0 || position == marker_) return;
  // The old strip is repainted first so the previous line is erased.
  if (marker_ >= 0) update(MarkerStrip(marker_));
  marker_ = position;
  update(MarkerStrip(marker_));
}

std::vector<TRulerTick> TDZRuler::Ticks() const {
  return RulerTicks(ppi_, zoom_, unit_, indent_, scroll_, Length());
}

void TDZRuler::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), palette().color(QPalette::Window));
  p.setPen(QPen(Qt::black, 1));
  const int across = Across();
  const QFontMetrics fm(font());
  for (const TRulerTick& t : Ticks()) {
    p.drawLine(RulerTickLine(kind_, t.Kind, t.Position, across));
    if (t.Label.isEmpty()) continue;
    // Labels start 2 pixels past their tick so they don't overlap its line.
    const QPoint at = kind_ == rkLeft ? QPoint(0, t.Position + 2) : QPoint(t.Position + 2, 2);
    p.drawText(QRect(at, QSize(fm.horizontalAdvance(t.Label) + 2, fm.height())), Qt::AlignLeft | Qt::AlignTop,
               t.Label);
  }
  if (marker_ >= 0) {
    p.setPen(QPen(Qt::blue, 1));
    const int at = marker_ + indent_;
    if (kind_ == rkLeft)
      p.drawLine(0, at, width() - 1, at);
    else
      p.drawLine(at, 0, at, height() - 1);
  }
}

}  // namespace ornis
