#include "ui/ElidedLabel.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace ornis {

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent) {}

TElidedLabel::TElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QString TElidedLabel::ShownText() const {
  const int width = contentsRect().width() - 2 * margin() - (indent() > 0 ? indent() : 0);
  return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, width));
}

QSize TElidedLabel::minimumSizeHint() const {
  // Any width will do: the text is cut to fit.
  return QSize(0, QLabel::minimumSizeHint().height());
}

void TElidedLabel::paintEvent(QPaintEvent*) {
  const QString shown = ShownText();
  // The whole text is at hand while it is cut.
  const QString tip = shown == text() ? QString() : text();
  if (toolTip() != tip) setToolTip(tip);
  QPainter painter(this);
  QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  style()->drawItemText(&painter, r, alignment() | Qt::TextSingleLine, palette(), isEnabled(), shown, foregroundRole());
}

}  // namespace ornis
