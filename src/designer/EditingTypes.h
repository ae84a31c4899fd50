#pragma once
// The plain values the editing logic of the design surface works with:
// mouse buttons, cursors, handle hits, and drag outlines.
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "objects/Graphic.h"

namespace ornis {

enum TMouseButton : std::uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// The cursor the surface wants at the pointer; the view shows it.
enum TCursorKind : std::uint8_t {
  crDefault,
  crCross,     // a drawing tool is active
  crSizeAll,   // over an object that can move
  crNo,        // over a locked object
  crSizeNWSE,  // handles 1 and 8
  crSizeNESW,  // handles 3 and 6
  crSizeNS,    // handles 2 and 7
  crSizeWE,    // handles 4 and 5
};

// Button state of the surface: 0 left down, 1 right down, 2 no button.
enum TButtonState : std::uint8_t { bsLeftDown = 0, bsRightDown = 1, bsNoButton = 2 };

// The outline a drawing tool shows while the mouse is dragged.
enum class TToolOutlineShape : std::uint8_t { Rectangle, Line, Ellipse, RoundRect };
struct TToolOutline {
  TToolOutlineShape Shape = TToolOutlineShape::Rectangle;
  QPoint From, To;
  int CornerSize = 0;  // rounded rectangle: the corner ellipse, pixels
};

}  // namespace ornis
