/*
 * Keeps one process-wide renderer pointer, which installing swaps (returning the previous one).
 * Request lengths convert at the request's own dpi.
 */
#include "print/WordArtHook.h"

#include "print/TdzValue.h"

namespace ornis {

namespace {
WordArtRenderer g_renderer = nullptr;
}

int WordArtDrawRequest::Length(Extended mm) const { return DeviceLengthMM(mm, Dpi); }

WordArtRenderer InstallWordArtRenderer(WordArtRenderer renderer) {
  WordArtRenderer previous = g_renderer;
  g_renderer = renderer;
  return previous;
}

WordArtRenderer InstalledWordArtRenderer() { return g_renderer; }

}  // namespace ornis
