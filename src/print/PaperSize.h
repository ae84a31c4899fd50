#pragma once
// Paper sizes and orientation of the preview's pages.
#include <cstdint>

namespace ornis {

enum TdzOrientation : std::uint8_t { dzPortrait = 0, dzLandscape = 1 };

enum class TdzPaperSize : std::uint8_t { A3, A4, A5, A6, B4, B5, C5, Legal, Letter, Custom };

// Width and height of a standard size as the table gives them (portrait),
// in hundredths of a millimetre. C5 is held as 229 x 163 mm, wider than
// high. Custom has no dimensions (false).
bool PaperDimensions(TdzPaperSize size, std::int32_t& width, std::int32_t& height);

}  // namespace ornis
