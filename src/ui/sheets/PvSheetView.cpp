/*
 * Hosts one TdzPvSheet and keeps the sheet's client size equal to the widget's size, swapped in
 * landscape. Repaint requests from the sheet become widget updates, and the cursor becomes a
 * pointing hand while the sheet accepts a first-label position. In landscape one transform turns
 * the drawing, and its inverse maps mouse presses back into the sheet's own pixels, so the sheet
 * never sees the rotation.
 */
#include "ui/sheets/PvSheetView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTransform>

namespace ornis {

TdzPvSheetView::TdzPvSheetView(QWidget* parent) : QWidget(parent) {
  resize(TdzPvSheet::kDefaultWidth, TdzPvSheet::kDefaultHeight);
  sheet_.SetClientSize(size());
  // qOverload picks the argument-less update(), since QWidget::update is overloaded.
  connect(&sheet_, &TdzPvSheet::RepaintRequested, this, qOverload<>(&QWidget::update));
  connect(&sheet_, &TdzPvSheet::AcceptFirstLabelPosChanged, this, &TdzPvSheetView::UpdateCursor);
  // The signal only reports changes, so the starting cursor is set here.
  UpdateCursor(sheet_.AcceptFirstLabelPos());
}

void TdzPvSheetView::UpdateCursor(bool accept) {
  if (accept)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void TdzPvSheetView::SetLandscape(bool landscape) {
  if (landscape == landscape_) return;
  landscape_ = landscape;
  // A 200×300 widget gives the sheet a 300×200 client, which is then turned into the widget.
  sheet_.SetClientSize(landscape_ ? size().transposed() : size());
  update();
}

QTransform TdzPvSheetView::SheetToWidget() const {
  if (!landscape_) return {};
  // The sheet is drawn in a client of the transposed size, then turned so
  // that its left edge lies at the bottom.
  QTransform t;
  // Qt applies the later rotate to a point first: (x, y) becomes (y, −x), then (y, height − x).
  // With height 300, sheet point (10, 50) lands at widget (50, 290).
  t.translate(0, height());
  t.rotate(-90);
  return t;
}

void TdzPvSheetView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor background = palette().color(backgroundRole());
  // In landscape the whole widget is filled with the background before the turned drawing.
  if (landscape_) painter.fillRect(rect(), background);
  painter.setTransform(SheetToWidget());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  sheet_.Paint(painter, background);
}

void TdzPvSheetView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The client size stays in step with every resize, transposed while landscape.
  sheet_.SetClientSize(landscape_ ? size().transposed() : size());
}

void TdzPvSheetView::mousePressEvent(QMouseEvent* event) {
  // The inverse undoes the turn: with height 300, a press at (50, 290) reaches the sheet as (10,
  // 50). Unturned, the transform is the identity.
  const QPoint p = SheetToWidget().inverted().map(event->position().toPoint());
  sheet_.MouseDown(p.x(), p.y());
}

}  // namespace ornis
