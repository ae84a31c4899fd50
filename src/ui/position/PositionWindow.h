#pragma once
// TfmPosition: the small tool window that shows the place and size of the
// single selected design object (editable there) and offers the eight
// object alignments as buttons. It stays above the main window, has its own
// caption strip with a close box, and sticks magnetically to the screen's
// work area and to the design surface while it is dragged.
#include <QDoubleSpinBox>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>

#include "core/Extended.h"

namespace ornis {

class TdzDesigner;

class TfmPosition : public QWidget {
  Q_OBJECT

 public:
  // The client area, the drawn border and the caption strip.
  static constexpr int kClientWidth = 258;
  static constexpr int kClientHeight = 105;
  static constexpr int kBorder = 3;
  static constexpr int kCaptionHeight = 18;

  // owner: the main window the tool window stays above.
  TfmPosition(TdzDesigner* designer, QWidget* owner);
  ~TfmPosition() override;

  // The main window's operations. ShowValues sets each field whose value
  // differs; EnableValues turns the four fields on (one object selected) or
  // off; EnableAlignment enables the six edge and centre buttons from two
  // selected items and the two spacing buttons from three.
  void ShowValues(Extended left, Extended top, Extended width, Extended height);
  void EnableValues(bool value);
  void EnableAlignment(int count);
  // A locked object's values can be read but not typed over.
  void SetValuesReadOnly(bool value);

  // Applies the typed values (Enter in a field) to the single selected
  // object as one undo step; fields not typed in keep the object's exact value.
  bool ApplyEnteredValues();
  // Puts the shown values back into the fields (Escape).
  void RevertValues();

  // The surface's client rectangle on screen: the snapping target and the
  // window's home at its top right.
  std::function<QRect()> SurfaceRect;
  // The window's home when it is shown with less than half of it on the screens.
  void ShowPlaced();

  // The fields and the buttons (tags 11-14, 21-24), the caption strip, the
  // close box, and the body (fields and buttons) that moves into a dock.
  QDoubleSpinBox* seLeft() const { return fields_[0]; }
  QDoubleSpinBox* seTop() const { return fields_[1]; }
  QDoubleSpinBox* seWidth() const { return fields_[2]; }
  QDoubleSpinBox* seHeight() const { return fields_[3]; }
  QToolButton* AlignButton(int tag) const;
  QWidget* CaptionStrip() const { return caption_; }
  QToolButton* CloseBox() const { return closeBox_; }
  QWidget* Body() const { return body_; }
  // Takes the body out of the floating window (into a dock) or back.
  void ReleaseBody();
  void TakeBackBody();

  // Magnetic moving of the caption drag: the press records the pointer's
  // offset in the window, the work area and the surface rectangle; each move
  // places the window snapped.
  void BeginDrag(QPoint globalMouse);
  void DragTo(QPoint globalMouse);
  void EndDrag();
  bool Dragging() const { return dragging_; }

 signals:
  // The close box (or the window system) closed the window.
  void Closed();
  // The body's context menu asks to dock or float.
  void DockRequested(bool docked);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBody();
  bool HandleKey(QKeyEvent* event);
  void ShowBodyMenu(QPoint pos);

  TdzDesigner* designer_;
  QPointer<TdzDesigner> designerAlive_;
  QWidget* caption_ = nullptr;
  QToolButton* closeBox_ = nullptr;
  QWidget* body_ = nullptr;
  std::array<QDoubleSpinBox*, 4> fields_{};
  std::array<bool, 4> typed_{};
  std::array<Extended, 4> shown_{};
  std::array<QToolButton*, 8> buttons_{};
  bool dragging_ = false;
  QPoint dragOffset_;
  QRect dragWorkArea_, dragSurface_;
};

}  // namespace ornis
