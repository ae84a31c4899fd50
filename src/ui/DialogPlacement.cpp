#include "ui/DialogPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ornis {

QRect KeepOnScreen(const QRect& dialog, const QRect& screen) {
  QRect r = dialog;
  if (r.right() > screen.right()) r.moveRight(screen.right());
  if (r.bottom() > screen.bottom()) r.moveBottom(screen.bottom());
  if (r.left() < screen.left()) r.moveLeft(screen.left());
  if (r.top() < screen.top()) r.moveTop(screen.top());
  return r;
}

void CentreDialog(QWidget& dialog, const QWidget* owner, bool onScreen) {
  const QWidget* window = owner ? owner->window() : nullptr;
  QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // A dialog that was given a size keeps it; any other takes its laid-out one.
  if (!dialog.testAttribute(Qt::WA_Resized)) dialog.adjustSize();
  QRect frame = dialog.frameGeometry();
  frame.moveCenter(window && !onScreen ? window->frameGeometry().center() : area.center());
  frame = KeepOnScreen(frame, area);
  dialog.move(frame.topLeft() + (dialog.pos() - dialog.frameGeometry().topLeft()));
}

TDialogPlacement::TDialogPlacement(QWidget* mainWindow) : QObject(mainWindow), main_(mainWindow) {
  qApp->installEventFilter(this);
}

TDialogPlacement::~TDialogPlacement() {
  if (qApp) qApp->removeEventFilter(this);
}

void TDialogPlacement::Place(QWidget* dialog) const {
  if (!main_ || !dialog || dialog == main_) return;
  // The first time a dialog opens it is centred over its owner's window (the
  // main window when it has none), unless it placed itself or fills the
  // screen; later it opens where the user left it.
  static const char* const kPlaced = "ornisDialogPlaced";
  const bool placed = dialog->property(kPlaced).toBool();
  dialog->setProperty(kPlaced, true);
  if (!placed && !dialog->testAttribute(Qt::WA_Moved) &&
      !(dialog->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && main_->isVisible())
    CentreDialog(*dialog, dialog->parentWidget() ? dialog->parentWidget() : main_.data());
  QScreen* screen = main_->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = dialog->frameGeometry();
  const QRect kept = KeepOnScreen(frame, area);
  if (kept != frame) dialog->move(dialog->pos() + (kept.topLeft() - frame.topLeft()));
}

bool TDialogPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog && dialog->isWindow()) Place(dialog);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ornis
