#pragma once
// Where the position window goes: the test for a remembered place that
// left the screens, its home at the surface's top right, and the magnetic
// edges while it is dragged. Plain rectangle arithmetic in screen pixels.
#include <QPoint>
#include <QRect>

namespace ornis {

// Edges closer than this snap flush to the target's edges.
inline constexpr int kSnapDistance = 14;
// A window pulled further than this from under the pointer follows it again.
inline constexpr int kSnapRelease = 15;

// One pass of magnetic moving against a target rectangle T (its right and
// bottom edges at x + width and y + height): R's left, top, right and bottom
// in turn snap to T's when within kSnapDistance; then, horizontally and
// vertically, a window more than kSnapRelease pixels away from where the
// pointer puts it (mouse - offset) goes back under the pointer. R keeps its size.
QRect SnapRect(QRect r, const QRect& t, QPoint mouse, QPoint offset);

// The whole adjustment of a proposed window rectangle: first against the
// work area, then against the surface's rectangle.
QRect MagneticRect(const QRect& proposed, const QRect& workArea, const QRect& surface, QPoint mouse, QPoint offset);

// The surface's rectangle the window snaps to: its client origin on screen,
// its right and bottom edges 5 pixels inside.
QRect SnapTargetOfSurface(const QRect& surfaceClientOnScreen);

// True when less than half of the window would be on the screens: left
// beyond -width/2 or past the screens' right - width/2, likewise vertically
// (halves rounded down), all against the union of the screens' available
// geometry so that a window on a second monitor stays where it is.
bool PlaceIsOffScreen(const QRect& window, const QRect& screens);

// The window's home: at the top right of the surface's client area, 5
// pixels in from its right edge.
QPoint SurfaceTopRightPlace(const QRect& surfaceClientOnScreen, int windowWidth);

}  // namespace ornis
