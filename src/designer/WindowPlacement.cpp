/*
 * Rectangle arithmetic for placing and dragging the position window, in screen pixels. Right and
 * bottom are taken as x + width and y + height rather than QRect's inclusive right() and bottom().
 */
#include "designer/WindowPlacement.h"

#include <cstdlib>

namespace ornis {

namespace {

int RightOf(const QRect& r) { return r.x() + r.width(); }
int BottomOf(const QRect& r) { return r.y() + r.height(); }

}  // namespace

// Each test sees the moves of the earlier ones, so when left and right are both in range the right
// snap, applied later, wins. Example: R at x 103 width 200 against T at x 100 width 210 first
// snaps left to 100; its right edge 300 is then 10 from 310, so R ends at x 110. The release test
// compares the snapped position with the pointer's.
QRect SnapRect(QRect r, const QRect& t, QPoint mouse, QPoint offset) {
  if (std::abs(r.x() - t.x()) <= kSnapDistance) r.moveLeft(t.x());
  if (std::abs(r.y() - t.y()) <= kSnapDistance) r.moveTop(t.y());
  if (std::abs(RightOf(r) - RightOf(t)) <= kSnapDistance) r.moveLeft(RightOf(t) - r.width());
  if (std::abs(BottomOf(r) - BottomOf(t)) <= kSnapDistance) r.moveTop(BottomOf(t) - r.height());
  const QPoint underPointer = mouse - offset;
  if (std::abs(r.x() - underPointer.x()) > kSnapRelease) r.moveLeft(underPointer.x());
  if (std::abs(r.y() - underPointer.y()) > kSnapRelease) r.moveTop(underPointer.y());
  return r;
}

// The surface pass runs second, so its snaps override the work area's where both apply.
QRect MagneticRect(const QRect& proposed, const QRect& workArea, const QRect& surface, QPoint mouse, QPoint offset) {
  return SnapRect(SnapRect(proposed, workArea, mouse, offset), surface, mouse, offset);
}

QRect SnapTargetOfSurface(const QRect& surfaceClientOnScreen) {
  const QRect& s = surfaceClientOnScreen;
  return QRect(s.x(), s.y(), s.width() - 5, s.height() - 5);
}

// Example: a 301-pixel-wide window has halfW 150, so any x from screens.x() - 150 up to the
// screens' right edge minus 150 counts as on screen.
bool PlaceIsOffScreen(const QRect& window, const QRect& screens) {
  const int halfW = window.width() / 2, halfH = window.height() / 2;
  return window.x() < screens.x() - halfW || window.x() > RightOf(screens) - halfW ||
         window.y() < screens.y() - halfH || window.y() > BottomOf(screens) - halfH;
}

QPoint SurfaceTopRightPlace(const QRect& surfaceClientOnScreen, int windowWidth) {
  return QPoint(surfaceClientOnScreen.x() + surfaceClientOnScreen.width() - windowWidth - 5, surfaceClientOnScreen.y());
}

}  // namespace ornis
