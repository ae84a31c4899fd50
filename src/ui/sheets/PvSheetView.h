#pragma once
// The sheet picture control: shows a TdzPvSheet, tells it its size and
// passes mouse presses to it (the start label is chosen there).
#include <QWidget>

#include "sheets/PvSheet.h"

namespace ornis {

class TdzPvSheetView : public QWidget {
  Q_OBJECT

 public:
  explicit TdzPvSheetView(QWidget* parent = nullptr);

  TdzPvSheet& Sheet() { return sheet_; }
  const TdzPvSheet& Sheet() const { return sheet_; }

  // Shows the sheet turned a quarter to the left, as a landscape design
  // lies on it.
  void SetLandscape(bool landscape);
  bool Landscape() const { return landscape_; }

  QSize sizeHint() const override { return {TdzPvSheet::kDefaultWidth, TdzPvSheet::kDefaultHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void UpdateCursor(bool accept);
  // From the widget's pixels to the sheet's (the same unless turned).
  QTransform SheetToWidget() const;

  TdzPvSheet sheet_;
  bool landscape_ = false;
};

}  // namespace ornis
