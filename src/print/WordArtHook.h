#pragma once
// The word-art page object draws its text through a renderer that the
// word-art code installs (it owns the line and arc forms and their shadows).
// Until one is installed, word-art page objects draw nothing.
//
// The renderer is called with the painter already set up: the font is the
// recorded font at the device's dpi, the pen is the font's colour and the
// brush is hollow. It draws Text into Rect (device pixels) following
// Settings, converting millimetre lengths with Length (R(mm * dpi / 25.4)).
// The painter's clip region is the page object's and must be kept.
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdint>

#include "core/Color.h"
#include "core/Extended.h"

namespace ornis {

// The word-art settings a page object carries (the guide circles never
// print, so ShowGuide is not among them).
struct WordArtSettings {
  std::uint8_t WordartType = 0;   // 0 straight baseline, 1 around a circle
  std::int32_t Angle = 30;        // degrees, line form
  std::int32_t RotateAngle = 0;   // degrees, arc form
  std::uint8_t ArcDirection = 0;  // 0 clockwise, 1 counter-clockwise
  bool ShowShadow = false;
  TColor ShadowColor = 0x00C0C0C0;
  std::int32_t ShadowAngle = 315;
  Extended ShadowDistance = 1.0L;  // millimetres
  bool Shadow3D = false;
  TColor Shadow3DColor = 0x00000000;
  std::int32_t Total3DStep = 100;

  bool operator==(const WordArtSettings&) const = default;
};

struct WordArtDrawRequest {
  QPainter* Painter = nullptr;
  QRect Rect;  // device pixels
  QString Text;
  WordArtSettings Settings;
  int Dpi = 96;

  // Millimetres to device pixels at the request's dpi.
  int Length(Extended mm) const;
};

using WordArtRenderer = void (*)(const WordArtDrawRequest& request);

// Installs the renderer for the whole process (nullptr removes it) and
// returns the previous one.
WordArtRenderer InstallWordArtRenderer(WordArtRenderer renderer);
WordArtRenderer InstalledWordArtRenderer();

}  // namespace ornis
