#pragma once
// Fitting a module string into a width of whole pixels.
#include <vector>

#include "barcode/BarcodeTypes.h"

namespace ornis {

struct TPixelFit {
  TLastPaintError error = erOK;
  int modulePixels = 0;    // with Security: pixels of every module; 0 otherwise
  std::vector<int> start;  // pixel offset of each module's start; start[n] is the symbol's width

  int Px(int module) const { return start[static_cast<std::size_t>(module)]; }
  int Width() const { return start.empty() ? 0 : start.back(); }
};

// n modules into `width` pixels. Fewer pixels than modules: erSmallPaintBox.
// With security every module gets floor(width / n) pixels and the symbol
// starts at 0 (erOutOfSecurityBox when that is 0). Without, the modules are
// spread over exactly `width` pixels by a running error: each module takes
// width from it and gets pixels, each giving back n, until it is no longer
// negative; so module widths differ by at most one pixel.
TPixelFit FitModules(int n, int width, bool security);

}  // namespace ornis
