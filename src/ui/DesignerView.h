#pragma once
// The scrolling widget of the design surface: paints the TdzDesigner model
// and forwards mouse, wheel and key events to it.
#include <QAbstractScrollArea>

namespace ornis {

class TdzDesigner;

class TdzDesignerView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TdzDesignerView(TdzDesigner* designer, QWidget* parent = nullptr);
  TdzDesigner* Designer() const { return designer_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void SyncScrollBars();
  TdzDesigner* designer_;
  bool syncing_ = false;
  int wheelRemainder_ = 0;
};

}  // namespace ornis
