#include "ui/DesignerView.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "designer/Designer.h"
#include "ui/QtObjectDialogs.h"
#include "ui/MemoBox.h"
#include "ui/rulers/RulerLink.h"

namespace ornis {

namespace {

std::optional<TMouseButton> ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return std::nullopt;
  }
}

}  // namespace

TdzDesignerView::TdzDesignerView(TdzDesigner* designer, QWidget* parent)
    : QAbstractScrollArea(parent), designer_(designer), designerAlive_(designer), dialogs_(std::make_unique<TQtObjectDialogs>(this, [this] { return designer_->ClipArtFolder; })) {
  viewport()->setAutoFillBackground(false);
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  resize(400, 250);
  connect(designer_, &TdzDesigner::RepaintRequested, this, [this](const QRect& r) {
    if (r.isNull())
      viewport()->update();
    else
      viewport()->update(r);
  });
  connect(designer_, &TdzDesigner::GeometryChanged, this, &TdzDesignerView::SyncScrollBars);
  connect(designer_, &TdzDesigner::CursorChanged, this,
          [this](TCursorKind kind) { viewport()->setCursor(CursorShape(kind)); });
  connect(designer_, &TdzDesigner::FocusKeyTargetRequested, this, [this] { setFocus(Qt::MouseFocusReason); });
  connect(designer_, &TdzDesigner::PopupRequested, this, &TdzDesignerView::ShowPopup);
  designer_->SetTextEditorFactory(
      [this](TDZLabel& owner) { return std::make_unique<TdzMemoBoxEditor>(viewport(), owner); });
  designer_->SetObjectDialogs(dialogs_.get());
  horizontalScrollBar()->setTracking(true);
  verticalScrollBar()->setTracking(true);
  rulers_ = new TdzRulerLink(this);
}

TdzDesignerView::~TdzDesignerView() {
  // The designer may outlive this view: it must not reach the view's parts.
  if (!designerAlive_) return;
  designer_->SetTextEditorFactory(nullptr);
  designer_->SetObjectDialogs(nullptr);
  disconnect(designer_, nullptr, this, nullptr);
}

Qt::CursorShape TdzDesignerView::CursorShape(TCursorKind kind) {
  switch (kind) {
    case crCross: return Qt::CrossCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    case crNo: return Qt::ForbiddenCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crDefault: break;
  }
  return Qt::ArrowCursor;
}

void TdzDesignerView::SetRulerMargins(int left, int top) {
  setViewportMargins(left, top, 0, 0);
  designer_->SetViewportSize(viewport()->size());
  SyncScrollBars();
}

void TdzDesignerView::SetPopupMenus(QMenu* popupDesigner, QMenu* popupObject) {
  popupDesigner_ = popupDesigner;
  popupObject_ = popupObject;
}

void TdzDesignerView::ShowPopup(bool onObject, QPoint clientPos) {
  QMenu* menu = onObject ? popupObject_.data() : popupDesigner_.data();
  emit AboutToShowPopup(onObject);
  if (menu) menu->popup(viewport()->mapToGlobal(clientPos));
}

void TdzDesignerView::SyncScrollBars() {
  if (syncing_) return;
  syncing_ = true;
  const QSize content = designer_->ContentSize();
  const QSize view = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
  verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setPageStep(view.height());
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
  horizontalScrollBar()->setValue(designer_->HorzScrollPos());
  verticalScrollBar()->setValue(designer_->VertScrollPos());
  syncing_ = false;
  viewport()->update();
}

void TdzDesignerView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  designer_->Paint(painter, event->rect());
}

void TdzDesignerView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  designer_->SetViewportSize(viewport()->size());
  SyncScrollBars();
}

void TdzDesignerView::scrollContentsBy(int, int) {
  if (syncing_) return;
  designer_->SetScrollPos(horizontalScrollBar()->value(), verticalScrollBar()->value());
  viewport()->update();
}

void TdzDesignerView::wheelEvent(QWheelEvent* event) {
  // 120 units are one notch; a notch down scrolls 20 pixels down.
  wheelRemainder_ += event->angleDelta().y();
  const int notches = wheelRemainder_ / 120;
  wheelRemainder_ -= notches * 120;
  if (notches != 0) {
    // With Ctrl the wheel zooms (a notch up zooms in), as in every drawing program.
    if (event->modifiers() & Qt::ControlModifier)
      emit ZoomStepRequested(notches);
    else
      designer_->WheelScroll(-notches);
  }
  event->accept();
}

void TdzDesignerView::Press(QMouseEvent* event) {
  const std::optional<TMouseButton> button = ButtonOf(event->button());
  if (!button) return;
  const QPoint p = event->position().toPoint();
  // A grab handle takes its own presses (left or right button).
  if (*button != mbMiddle) {
    if (const THandleHit hit = designer_->HandleAt(p)) {
      capture_ = Capture::Handle;
      designer_->HandleDown(hit, *button, p.x(), p.y());
      return;
    }
  }
  capture_ = Capture::Surface;
  designer_->MouseDown(*button, event->modifiers(), p.x(), p.y(), designer_->KindAt(p.x(), p.y()));
}

void TdzDesignerView::mousePressEvent(QMouseEvent* event) {
  Press(event);
  event->accept();
}

void TdzDesignerView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click arrives as this event alone. The
  // surface's double click sets its flag to ignore the press that comes
  // with it, so that press is delivered here too: the flag is used up at
  // once and never swallows the user's next real click.
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton && !designer_->HandleAt(p)) designer_->DblClick(designer_->KindAt(p.x(), p.y()));
  Press(event);
  event->accept();
}

void TdzDesignerView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  switch (capture_) {
    case Capture::Handle: designer_->HandleMove(p.x(), p.y()); break;
    case Capture::Surface:
      designer_->MouseMove(event->modifiers(), p.x(), p.y(), designer_->KindAt(p.x(), p.y()));
      break;
    case Capture::None:
      if (designer_->HandleAt(p))
        designer_->HandleMove(p.x(), p.y());
      else
        designer_->MouseMove(event->modifiers(), p.x(), p.y(), designer_->KindAt(p.x(), p.y()));
      break;
  }
  event->accept();
}

void TdzDesignerView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const Capture capture = capture_;
  if (event->buttons() == Qt::NoButton) capture_ = Capture::None;
  const std::optional<TMouseButton> button = ButtonOf(event->button());
  if (capture == Capture::Handle)
    designer_->HandleUp(p.x(), p.y());
  else if (button)
    designer_->MouseUp(*button, event->modifiers(), p.x(), p.y(), designer_->KindAt(p.x(), p.y()));
  event->accept();
}

bool TdzDesignerView::IsEditingKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  switch (event.key()) {
    case Qt::Key_C:
    case Qt::Key_X:
    case Qt::Key_V:
    case Qt::Key_Y: return mods == Qt::ControlModifier;
    case Qt::Key_Z: return mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    default: return false;
  }
}

bool TdzDesignerView::event(QEvent* event) {
  // The override request reaches the view from its own focus or from the
  // in-place editor (when the editor does not claim the key itself):
  // accepting it keeps window shortcuts off, so the key goes to the widget
  // that has the focus.
  if (event->type() == QEvent::ShortcutOverride && IsEditingKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QAbstractScrollArea::event(event);
}

void TdzDesignerView::keyPressEvent(QKeyEvent* event) {
  // An editing key the in-place editor let pass stays with the text.
  if (IsEditingKey(*event) && designer_->TextEditing()) {
    event->accept();
    return;
  }
  designer_->KeyDown(event->key(), event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
  event->accept();
}

bool TdzDesignerView::focusNextPrevChild(bool) {
  // Tab is a key of the surface, not a move to the next control.
  return false;
}

}  // namespace ornis
