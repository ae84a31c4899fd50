#include "core/Color.h"

#include <array>

namespace ornis {

namespace {
// Classic system colour table (index 0..30), as 0x00BBGGRR.
constexpr std::array<TColor, 31> kSystemColors = {
    0x00C8D0D4,  // 0 scroll bar
    0x00A56E3A,  // 1 background
    0x006A240A,  // 2 active caption
    0x00808080,  // 3 inactive caption
    0x00C8D0D4,  // 4 menu
    0x00FFFFFF,  // 5 window
    0x00000000,  // 6 window frame
    0x00000000,  // 7 menu text
    0x00000000,  // 8 window text
    0x00FFFFFF,  // 9 caption text
    0x00C8D0D4,  // 10 active border
    0x00C8D0D4,  // 11 inactive border
    0x00808080,  // 12 app workspace
    0x006A240A,  // 13 highlight
    0x00FFFFFF,  // 14 highlight text
    0x00C8D0D4,  // 15 button face
    0x00808080,  // 16 button shadow
    0x00808080,  // 17 grey text
    0x00000000,  // 18 button text
    0x00C8D0D4,  // 19 inactive caption text
    0x00FFFFFF,  // 20 button highlight
    0x00404040,  // 21 3-D dark shadow
    0x00C8D0D4,  // 22 3-D light
    0x00000000,  // 23 info text
    0x00E1FFFF,  // 24 info background
    0x00B5B5B5,  // 25
    0x00800000,  // 26 hot light
    0x00F0CAA6,  // 27 gradient active caption
    0x00C0C0C0,  // 28 gradient inactive caption
    0x00D77800,  // 29 menu highlight
    0x00F0F0F0,  // 30 menu bar
};
}  // namespace

TColor ResolveColor(TColor c) {
  if (!IsSystemColor(c)) return c & 0x00FFFFFF;
  const std::uint32_t index = c & 0xFF;
  return index < kSystemColors.size() ? kSystemColors[index] : 0;
}

QColor ToQColor(TColor c) {
  const TColor rgb = ResolveColor(c);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

TColor FromQColor(const QColor& c) { return RGBColor(c.red(), c.green(), c.blue()); }

}  // namespace ornis
