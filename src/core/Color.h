#pragma once
// Colours are 32-bit values 0x00BBGGRR, or 0x80000000 + index for a system
// colour that is resolved only when drawn.
#include <QColor>
#include <cstdint>

namespace ornis {

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clGreen = 0x00008000;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clSilver = 0x00C0C0C0;
constexpr TColor clGray = 0x00808080;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clSystemColorFlag = 0x80000000;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnHighlight = 0x80000014;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clInfoBk = 0x80000018;

constexpr TColor RGBColor(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr bool IsSystemColor(TColor c) { return (c & clSystemColorFlag) != 0; }

// Resolves system colours to their RGB value (a fixed, neutral palette
// matching the classic defaults) and returns 0x00BBGGRR.
TColor ResolveColor(TColor c);
QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);

}  // namespace ornis
