#pragma once
// The two clip descriptors of a page object: one for the label outline and
// one for the label's hole, in millimetres on the page.
#include <cstdint>

#include "core/Extended.h"

namespace ornis {

struct ClipDescriptor {
  // 0 rounded rectangle, 1 ellipse, 2 none
  std::uint8_t Kind = 2;
  Extended Left = 0;
  Extended Top = 0;
  Extended Right = 0;
  Extended Bottom = 0;
  Extended RoundWidth = 0;
  Extended RoundHeight = 0;
};

inline bool operator==(const ClipDescriptor& a, const ClipDescriptor& b) {
  return a.Kind == b.Kind && a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom &&
         a.RoundWidth == b.RoundWidth && a.RoundHeight == b.RoundHeight;
}
inline bool operator!=(const ClipDescriptor& a, const ClipDescriptor& b) { return !(a == b); }

}  // namespace ornis
