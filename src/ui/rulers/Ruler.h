#pragma once
// TDZRuler: the ruler along the top or the left edge of the design surface.
// It shows label millimetres (or inches) at the surface's zoom, its zero at
// Indent pixels from its start and shifted by the surface's scroll, and a
// blue marker line where the pointer is.
#include <QWidget>

#include "designer/RulerTicks.h"

namespace ornis {

class TDZRuler : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kThickness = 20;

  explicit TDZRuler(QWidget* parent = nullptr);

  int Zoom() const { return zoom_; }
  TRulerKind RulerKind() const { return kind_; }
  TRulerUnit RulerUnit() const { return unit_; }
  int Indent() const { return indent_; }
  int Scroll() const { return scroll_; }
  // The marker's position relative to Indent, -1 for none.
  int Marker() const { return marker_; }
  // Pixels per inch of the scale (the screen's; 96 when it reports nothing sensible).
  int PPI() const { return ppi_; }

  // Each stores the value and repaints when it changed.
  void SetZoom(int value);
  void SetRulerUnit(TRulerUnit value);
  void SetIndent(int value);
  void SetScroll(int value);
  void SetPPI(int value);
  // Swaps width and height (a change to rkLeft only when wider than 20 pixels).
  void SetRulerKind(TRulerKind value);
  // Moves the marker; a negative position or the present one changes nothing.
  // Only the old and the new strip are painted again.
  void SetMarker(int position);

  // The ticks the ruler shows at its present size and settings.
  std::vector<TRulerTick> Ticks() const;
  // The strip a marker at this position covers.
  QRect MarkerStrip(int position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int Length() const { return kind_ == rkLeft ? height() : width(); }
  int Across() const { return kind_ == rkLeft ? width() : height(); }

  int zoom_ = 100;
  TRulerKind kind_ = rkTop;
  TRulerUnit unit_ = ruMM;
  int indent_ = 0;
  int scroll_ = 0;
  int marker_ = -1;
  int ppi_;
};

}  // namespace ornis
