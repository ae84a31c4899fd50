#include "ui/rulers/RulerLink.h"

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include "designer/Designer.h"
#include "ui/DesignerView.h"
#include "ui/rulers/Ruler.h"

namespace ornis {

TdzRulerLink::TdzRulerLink(TdzDesignerView* view)
    : QObject(view), view_(view), port_(view->viewport()), designer_(view->Designer()), designerAlive_(view->Designer()) {
  top_ = new TDZRuler(view);
  top_->setObjectName(QStringLiteral("TopRuler"));
  left_ = new TDZRuler(view);
  left_->setObjectName(QStringLiteral("LeftRuler"));
  left_->SetRulerKind(rkLeft);
  corner_ = new QToolButton(top_);
  corner_->setObjectName(QStringLiteral("btnOption"));
  corner_->setGeometry(0, 0, TDZRuler::kThickness, TDZRuler::kThickness);
  corner_->setArrowType(Qt::DownArrow);
  corner_->setFocusPolicy(Qt::NoFocus);
  connect(corner_, &QToolButton::clicked, this, &TdzRulerLink::ShowOptionMenu);

  connect(designer_, &TdzDesigner::GeometryChanged, this, &TdzRulerLink::Sync);
  // A change of the ruler unit only asks for a repaint.
  connect(designer_, &TdzDesigner::RepaintRequested, this, &TdzRulerLink::Sync);
  port_->installEventFilter(this);
  top_->hide();
  left_->hide();
  Sync();
}

TdzRulerLink::~TdzRulerLink() {
  if (port_) port_->removeEventFilter(this);
}

void TdzRulerLink::ShowOptionMenu() {
  // Unless one was given, the main window's PMOption.
  if (!optionMenu_) optionMenu_ = view_->window()->findChild<QMenu*>(QStringLiteral("PMOption"));
  if (optionMenu_) optionMenu_->popup(corner_->mapToGlobal(QPoint(0, corner_->height())));
}

void TdzRulerLink::Sync() {
  if (!designerAlive_ || !port_) return;
  for (TDZRuler* r : {top_, left_}) {
    r->SetPPI(ScreenPPI());
    r->SetZoom(designer_->Zoom());
    r->SetRulerUnit(designer_->RulerUnit());
  }
  top_->SetScroll(designer_->HorzScrollPos());
  left_->SetScroll(designer_->VertScrollPos());
  const bool show = designer_->ShowRuler();
  if (show != shown_) {
    shown_ = show;
    const int m = show ? TDZRuler::kThickness : 0;
    view_->SetRulerMargins(m, m);
    top_->setVisible(show);
    left_->setVisible(show);
    Relayout();
  }
}

void TdzRulerLink::Relayout() {
  if (!port_) return;
  const QRect port = port_->geometry();
  const QRect inside = view_->contentsRect();
  const int t = TDZRuler::kThickness;
  // The top ruler runs from the frame's inner left edge (over the corner) to
  // the viewport's right edge; the left ruler from below it to the viewport's bottom.
  top_->setGeometry(inside.left(), port.top() - t, port.right() + 1 - inside.left(), t);
  left_->setGeometry(port.left() - t, port.top(), t, port.height());
  top_->SetIndent(port.left() - top_->x());
  left_->SetIndent(port.top() - left_->y());
}

bool TdzRulerLink::eventFilter(QObject* watched, QEvent* event) {
  if (watched == port_.data()) {
    switch (event->type()) {
      case QEvent::MouseMove: {
        // Every move over the surface, its objects, the label or a grab
        // handle, drags and handle resizes included.
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        top_->SetMarker(p.x());
        left_->SetMarker(p.y());
        break;
      }
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show: Relayout(); break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ornis
