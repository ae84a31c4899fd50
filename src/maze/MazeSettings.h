#pragma once
// The numbers of the maze window as the user types them: ranges, reading
// with fallbacks and clamping, and the clock's seed.
#include <QString>
#include <cstdint>

namespace ornis {

struct TMazeRange {
  int minimum;
  int maximum;
  int step;
};
inline constexpr TMazeRange kMazeCellsRange{10, 2000, 10};
inline constexpr TMazeRange kMazePixelsRange{100, 3000, 50};
inline constexpr int kMazeDefaultXCells = 50;
inline constexpr int kMazeDefaultYCells = 30;
inline constexpr int kMazeDefaultXPixels = 500;
inline constexpr int kMazeDefaultYPixels = 300;

// A whole number typed as decimal digits, clamped to minimum..maximum; text
// that is not a number (empty, other characters) gives the fallback,
// clamped as well. Digits beyond the int range give the maximum.
int ReadMazeNumber(const QString& text, int fallback, int minimum, int maximum);

// A seed typed as decimal digits (0..4294967295); anything else gives the
// fallback.
std::uint32_t ReadMazeSeed(const QString& text, std::uint32_t fallback);

// A new seed from the clock: the milliseconds since 1970, modulo 2^32.
std::uint32_t ClockMazeSeed();

// The pixel number that fits an inner extent of the picture's scroll box:
// the extent minus 1, rounded down to a multiple of the pixel step, within
// the pixel range.
int MazePixelsForExtent(int innerExtent);

}  // namespace ornis
