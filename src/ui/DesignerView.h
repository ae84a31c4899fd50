#pragma once
// The scrolling widget of the design surface: paints the TdzDesigner model
// and forwards mouse, wheel and key events to its editing logic. It is the
// surface's key target, shows the cursor and popup menus the model asks
// for, and hosts the in-place text editor (its only child widget).
#include <QAbstractScrollArea>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "designer/Designer.h"

namespace ornis {

class TQtObjectDialogs;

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

  static Qt::CursorShape CursorShape(TCursorKind kind);

 signals:
  // Just before a popup menu shows (onObject: the object menu).
  void AboutToShowPopup(bool onObject);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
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
};

}  // namespace ornis
