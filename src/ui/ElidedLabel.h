#pragma once
// A one-line label that shows as much of its text as fits, ending in "…",
// with the whole text as its tool tip while it is cut (the status line's
// first pane, the sheet selector's description).
#include <QLabel>

namespace ornis {

class TElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TElidedLabel(QWidget* parent = nullptr);
  explicit TElidedLabel(const QString& text, QWidget* parent = nullptr);

  // The text as drawn in the present width.
  QString ShownText() const;
  bool Elided() const { return ShownText() != text(); }

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ornis
