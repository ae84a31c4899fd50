#pragma once
// The about box's hidden credits are armed by a gesture: a press and release
// on the developer page that moved more than 150 pixels both across and
// down. Any later press and release without such a movement disarms it.
#include <QPoint>

namespace ornis {

class TCreditsGesture {
 public:
  static constexpr int kMinimumMove = 150;

  void Press(const QPoint& at) {
    pressAt_ = at;
    pressed_ = true;
  }
  void Release(const QPoint& at) {
    if (!pressed_) return;
    pressed_ = false;
    const QPoint move = at - pressAt_;
    armed_ = (move.x() > kMinimumMove || move.x() < -kMinimumMove) &&
             (move.y() > kMinimumMove || move.y() < -kMinimumMove);
  }
  bool Armed() const { return armed_; }
  // The click that shows the credits: true when armed; disarms.
  bool Fire() {
    const bool armed = armed_;
    armed_ = false;
    return armed;
  }

 private:
  QPoint pressAt_;
  bool pressed_ = false;
  bool armed_ = false;
};

}  // namespace ornis
