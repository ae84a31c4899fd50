/*
 * Scrolls a fixed list of lines upward inside a child widget. Start puts the text just below the
 * bottom edge and starts the timer. Each tick, Step moves it up one pixel and repaints, and
 * paintEvent draws line i at offset_ plus i line heights. Once the last line has passed the top,
 * the timer stops and the panel hides.
 */
#include "ui/about/CreditsPanel.h"

#include <QFontMetrics>
#include <QPainter>

namespace ornis {

TCreditsPanel::TCreditsPanel(const QStringList& lines, QWidget* parent) : QWidget(parent), lines_(lines) {
  setObjectName(QStringLiteral("CreditsPanel"));
  // Filling its own background with the Base colour lets the panel cover the page controls behind
  // it while it scrolls.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  timer_.setInterval(kStepMs);
  connect(&timer_, &QTimer::timeout, this, &TCreditsPanel::Step);
  hide();
}

int TCreditsPanel::LineHeight() const { return QFontMetrics(font()).height() + 2; }

void TCreditsPanel::Start() {
  offset_ = height();
  show();
  raise();
  timer_.start();
  update();
}

void TCreditsPanel::Step() {
  --offset_;
  // Scrolling ends when offset plus total text height reaches 0. For example, 11 lines of 16 px
  // starting at height 100 take 276 ticks, about 11 s at 40 ms.
  if (offset_ + LineHeight() * static_cast<int>(lines_.size()) <= 0) {
    timer_.stop();
    hide();
    return;
  }
  update();
}

void TCreditsPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::Text));
  const int h = LineHeight();
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i)
    p.drawText(QRect(0, offset_ + i * h, width(), h), Qt::AlignHCenter | Qt::AlignVCenter, lines_.at(i));
}

}  // namespace ornis
