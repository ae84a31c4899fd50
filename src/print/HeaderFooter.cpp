/*
 * Holds the settings of a page header or footer and draws them on a device canvas. Each setter
 * stores its value and then calls OnChange, if one is set. Both Draw overrides resolve the
 * caption's tokens for the page, then call Prepare to set up the font and pen and get the margin
 * lines and the caption's x. They draw the text in the font colour and then the rule with the
 * scaled pen.
 */
#include "print/HeaderFooter.h"

#include <QFontMetrics>
#include <algorithm>

#include "core/Rounding.h"
#include "core/Units.h"
#include "print/TdzPreview.h"
#include "print/TdzValue.h"

namespace ornis {

TdzHeaderFooter::TdzHeaderFooter() { font_.Size = 12; }

void TdzHeaderFooter::Changed() {
  if (OnChange) OnChange();
}

void TdzHeaderFooter::SetAlignment(std::int32_t value) {
  alignment_ = value;
  Changed();
}
void TdzHeaderFooter::SetCaption(const QString& value) {
  caption_ = value;
  Changed();
}
void TdzHeaderFooter::SetFont(const TdzFont& value) {
  font_ = value;
  Changed();
}
void TdzHeaderFooter::SetPen(const TdzPen& value) {
  pen_ = value;
  Changed();
}
void TdzHeaderFooter::SetShowLine(bool value) {
  showLine_ = value;
  Changed();
}
void TdzHeaderFooter::SetVisible(bool value) {
  visible_ = value;
  Changed();
}

TdzHeaderFooter::Placement TdzHeaderFooter::Prepare(QPainter& canvas, int dpi, const TdzPreview& preview,
                                                    const QString& text, QPoint offset) const {
  canvas.setFont(ToQFont(font_, dpi));
  // The pen width is scaled from screen pixels to dpi, rounded half to even, and never falls below
  // one device pixel.
  const int width = std::max(1, RoundHalfEven(static_cast<Extended>(pen_.Width) * dpi / ScreenPPI()));
  canvas.setPen(ToQPen(pen_, width));
  canvas.setBrush(Qt::NoBrush);
  const QFontMetrics fm = canvas.fontMetrics();
  Placement p;
  p.L = DeviceLengthMM(preview.Margins().Left, dpi) - offset.x();
  p.R = DeviceLengthMM(preview.PageWidth().Millimetres() - preview.Margins().Right, dpi) - offset.x();
  const int textWidth = fm.horizontalAdvance(text);
  switch (alignment_) {
    case 1: p.TextX = p.R - textWidth; break;
    // Centre: with L 100, R 900 and a text 200 wide, x is 100 + (900 - 200 - 100) / 2 = 400, which
    // leaves 300 on each side.
    case 2: p.TextX = p.L + (p.R - textWidth - p.L) / 2; break;
    default: p.TextX = p.L; break;
  }
  p.SpaceHeight = fm.height();
  p.Ascent = fm.ascent();
  return p;
}

void TdzHeader::Draw(QPainter& canvas, int dpi, const TdzPreview& preview, int page, QPoint offset) const {
  const QString text = preview.ResolveTokens(Caption(), page);
  const Placement p = Prepare(canvas, dpi, preview, text, offset);
  const int top = DeviceLengthMM(preview.Margins().Top, dpi) - offset.y();
  // drawText strokes with the pen's colour, so the rule pen is kept, swapped for the font colour,
  // and restored before the line is drawn.
  const QPen rule = canvas.pen();
  canvas.setPen(ToQColor(Font().Color));
  canvas.drawText(p.TextX, top + p.Ascent, text);
  canvas.setPen(rule);
  if (ShowLine()) canvas.drawLine(p.L, top + p.SpaceHeight, p.R, top + p.SpaceHeight);
}

void TdzFooter::Draw(QPainter& canvas, int dpi, const TdzPreview& preview, int page, QPoint offset) const {
  const QString text = preview.ResolveTokens(Caption(), page);
  const Placement p = Prepare(canvas, dpi, preview, text, offset);
  // The footer's text cell ends at the bottom margin, so its top is one space-height above that
  // margin.
  const int top =
      DeviceLengthMM(preview.PageHeight().Millimetres() - preview.Margins().Bottom, dpi) - offset.y() -
      p.SpaceHeight;
  const QPen rule = canvas.pen();
  canvas.setPen(ToQColor(Font().Color));
  canvas.drawText(p.TextX, top + p.Ascent, text);
  canvas.setPen(rule);
  if (ShowLine()) canvas.drawLine(p.L, top, p.R, top);
}

}  // namespace ornis
