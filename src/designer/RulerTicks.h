#pragma once
// The scale of a ruler along the design surface, as plain numbers: where
// each tick of the visible part lies, what kind of tick it is and what it
// reads. The ruler widget only paints what this computes.
#include <QLine>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/Units.h"

namespace ornis {

enum TRulerKind : std::uint8_t { rkTop, rkLeft };

enum TRulerTickKind : std::uint8_t { tkShort, tkMedium, tkLabelled };

struct TRulerTick {
  int Position = 0;  // pixels along the ruler
  TRulerTickKind Kind = tkShort;
  QString Label;  // centimetres or inches; empty for unlabelled ticks

  bool operator==(const TRulerTick&) const = default;
};

// The PPI a ruler draws with: the screen's, or 96 when the screen reports
// nothing sensible (0 or below).
int RulerPPI(int screenPPI);

// Ticks with Position in [indent, length): tick i lies at
// indent + round(p * step * i) - scroll, p being the pixels of one scale unit
// (a millimetre, or a tenth of an inch) at the zoom. Nothing for a zoom or
// PPI of 0 or below. The walk starts at the first visible tick, so a large
// scroll costs nothing.
std::vector<TRulerTick> RulerTicks(int ppi, int zoom, TRulerUnit unit, int indent, int scroll, int length);

// Where a tick starts, in pixels from the ruler's outer edge: 5 for a
// labelled tick, 8 for a medium one, 12 for a short one.
int RulerTickStart(TRulerTickKind kind);
// The line of a tick on a ruler `thickness` pixels across: from its start
// to the inner edge (the last pixel row of a top ruler, column of a left one).
QLine RulerTickLine(TRulerKind ruler, TRulerTickKind kind, int position, int thickness);

}  // namespace ornis
