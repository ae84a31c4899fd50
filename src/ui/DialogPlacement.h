#pragma once
// Where dialogs open: every dialog belongs to the main window and opens
// centred over it when it has no owner of its own, and no dialog opens
// (even partly) off the screen that holds the main window.
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace ornis {

// The place of a dialog of size `dialog` (its current frame) on the screen
// area `screen`: moved inside the area, as little as needed; a dialog
// larger than the area keeps its top left corner on it.
QRect KeepOnScreen(const QRect& dialog, const QRect& screen);

// Moves dialog (at its laid-out size) to the centre of owner's window, or of
// the screen that holds owner when onScreen (or when there is no owner),
// and keeps it on that screen.
void CentreDialog(QWidget& dialog, const QWidget* owner, bool onScreen = false);

class TDialogPlacement : public QObject {
  Q_OBJECT

 public:
  // Watches every dialog of the application from now on, for mainWindow.
  explicit TDialogPlacement(QWidget* mainWindow);
  ~TDialogPlacement() override;

  // Places dialog: on its first showing centred over its owner's window
  // (the main window when it has none) unless it placed itself, then kept on
  // the main window's screen.
  void Place(QWidget* dialog) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> main_;
};

}  // namespace ornis
