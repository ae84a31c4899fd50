#pragma once
// The about box's scrolling credits: acknowledgement lines moving up one
// step every 40 ms; the panel hides itself when the last line has passed.
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace ornis {

class TCreditsPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kStepMs = 40;

  explicit TCreditsPanel(const QStringList& lines, QWidget* parent = nullptr);
  // Shows the panel and starts scrolling from below its bottom edge.
  void Start();
  // One step of the scroll (the timer's tick).
  void Step();
  bool Scrolling() const { return timer_.isActive(); }
  int Offset() const { return offset_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int LineHeight() const;
  QStringList lines_;
  QTimer timer_;
  int offset_ = 0;
};

}  // namespace ornis
