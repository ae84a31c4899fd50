#include "barcode/PixelFit.h"

namespace ornis {

TPixelFit FitModules(int n, int width, bool security) {
  TPixelFit fit;
  if (n <= 0 || width < n) {
    fit.error = erSmallPaintBox;
    return fit;
  }
  fit.start.resize(static_cast<std::size_t>(n) + 1);
  if (security) {
    const int k = width / n;
    if (k < 1) {
      fit.error = erOutOfSecurityBox;
      fit.start.clear();
      return fit;
    }
    fit.modulePixels = k;
    for (int i = 0; i <= n; ++i) fit.start[static_cast<std::size_t>(i)] = i * k;
    return fit;
  }
  long long error = 0;
  int x = 0;
  for (int i = 0; i < n; ++i) {
    fit.start[static_cast<std::size_t>(i)] = x;
    error -= width;
    // as many pixels as it takes, adding n for each, to bring the error back to >= 0
    const long long pixels = (-error + n - 1) / n;
    x += static_cast<int>(pixels);
    error += pixels * n;
  }
  fit.start[static_cast<std::size_t>(n)] = x;
  return fit;
}

}  // namespace ornis
