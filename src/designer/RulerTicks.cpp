#include "designer/RulerTicks.h"

#include <algorithm>
#include <cmath>

#include "core/Rounding.h"

namespace ornis {

namespace {

// A zoom band: the step in scale units, how often a tick is labelled and
// what the label counts, and how often a medium tick falls (0: never).
struct TBand {
  int Step;
  int LabelEvery;
  int MediumEvery;
};

TBand BandOf(TRulerUnit unit, int zoom) {
  const int coarseBelow = unit == ruInch ? 30 : 70;
  const int fineAbove = unit == ruInch ? 69 : 149;
  if (zoom < coarseBelow) return {5, 2, 0};
  if (zoom <= fineAbove) return {2, 5, 0};
  return {1, 10, 5};
}

}  // namespace

int RulerPPI(int screenPPI) { return screenPPI > 0 ? screenPPI : 96; }

std::vector<TRulerTick> RulerTicks(int ppi, int zoom, TRulerUnit unit, int indent, int scroll, int length) {
  std::vector<TRulerTick> ticks;
  if (ppi <= 0 || zoom <= 0) return ticks;
  const Extended unitPixels =
      (unit == ruInch ? ppi / 10.0L : ppi / 25.4L) * static_cast<Extended>(zoom) / 100.0L;
  const TBand band = BandOf(unit, zoom);
  const Extended stepPixels = unitPixels * band.Step;
  const auto at = [&](std::int64_t i) {
    return static_cast<std::int64_t>(indent) + RoundHalfEven64(stepPixels * static_cast<Extended>(i)) - scroll;
  };
  // The first tick at or after the indent: start a little before the
  // estimate and walk up past the hidden ones.
  std::int64_t i = 0;
  if (scroll > 0) i = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(scroll / stepPixels)) - 1);
  while (at(i) < indent) ++i;
  for (;; ++i) {
    const std::int64_t a = at(i);
    if (a >= length) break;
    TRulerTick tick;
    tick.Position = static_cast<int>(a);
    if (i % band.LabelEvery == 0) {
      tick.Kind = tkLabelled;
      tick.Label = QString::number(i / band.LabelEvery);
    } else if (band.MediumEvery != 0 && i % band.MediumEvery == 0) {
      tick.Kind = tkMedium;
    }
    ticks.push_back(std::move(tick));
  }
  return ticks;
}

int RulerTickStart(TRulerTickKind kind) {
  switch (kind) {
    case tkLabelled: return 5;
    case tkMedium: return 8;
    case tkShort: break;
  }
  return 12;
}

QLine RulerTickLine(TRulerKind ruler, TRulerTickKind kind, int position, int thickness) {
  const int start = RulerTickStart(kind);
  const int inner = thickness - 1;
  if (ruler == rkLeft) return QLine(start, position, inner, position);
  return QLine(position, start, position, inner);
}

}  // namespace ornis
