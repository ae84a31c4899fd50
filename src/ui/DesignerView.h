#pragma once
// The scrolling widget of the design surface: paints the TdzDesigner model
// and forwards mouse, wheel and key events to its editing logic. It is the
// surface's key target, shows the cursor and popup menus the model asks
// for, and hosts the in-place text editor (its only child widget).
#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "designer/Designer.h"

namespace ornis {

class TQtObjectDialogs;
class TdzRulerLink;

class TdzDesignerView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TdzDesignerView(TdzDesigner* designer, QWidget* parent = nullptr);
  ~TdzDesignerView() override;
  TdzDesigner* Designer() const { return designer_; }

  // The popup menus of a right click on empty surface and on an object.
  void SetPopupMenus(QMenu* popupDesigner, QMenu* popupObject);
  QMenu* PopupDesigner() const { return popupDesigner_; }
  QMenu* PopupObject() const { return popupObject_; }

  // The rulers along the top and left edges, with the corner button.
  TdzRulerLink* Rulers() const { return rulers_; }
  // Reserves the rulers' room beside the viewport (0 when they are hidden).
  void SetRulerMargins(int left, int top);

  static Qt::CursorShape CursorShape(TCursorKind kind);
  // Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z: the surface's
  // editing keys, which no window shortcut may take from the surface or from
  // its in-place text editor.
  static bool IsEditingKey(const QKeyEvent& event);

 signals:
  // Just before a popup menu shows (onObject: the object menu).
  void AboutToShowPopup(bool onObject);
  // Ctrl and the wheel: zoom steps in (positive) or out (negative).
  void ZoomStepRequested(int steps);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  enum class Capture { None, Surface, Handle };
  void SyncScrollBars();
  void ShowPopup(bool onObject, QPoint clientPos);
  void Press(QMouseEvent* event);

  TdzDesigner* designer_;
  QPointer<TdzDesigner> designerAlive_;  // the designer may be freed first
  std::unique_ptr<TQtObjectDialogs> dialogs_;
  QPointer<QMenu> popupDesigner_;
  QPointer<QMenu> popupObject_;
  Capture capture_ = Capture::None;
  bool syncing_ = false;
  int wheelRemainder_ = 0;
  TdzRulerLink* rulers_ = nullptr;
};

}  // namespace ornis
