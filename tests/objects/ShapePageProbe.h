#pragma once
// A preview page for the shape tests, seen without the page-object headers
// (their pen and brush names clash with the design objects'): the tests
// record onto it through PrintTo and read back plain descriptions.
#include <QImage>
#include <memory>
#include <vector>

#include "core/Color.h"
#include "core/Extended.h"
#include "print/ClipDescriptor.h"

namespace ornis {
class TdzPreview;
}

namespace ornis::test {

// One recorded page object; lengths in hundredths of a millimetre.
struct RecordedShape {
  int Kind = 0;
  int Left = 0, Top = 0;
  int Right = 0, Bottom = 0;  // X2, Y2 for lines and arrows
  ClipDescriptor Outer, Inner;
  TColor PenColor = 0;
  int PenStyle = 0;
  int PenWidth = 0;
  Extended PenWidthMM = 0;
  TColor BrushColor = 0;
  int BrushStyle = 0;
  int CornerW = 0, CornerH = 0;                    // rounded rectangles
  int StartStyle = 0, StartSize = 0;               // arrows
  int EndStyle = 0, EndSize = 0, LineDirection = 0;
  TColor StartColor = 0, EndColor = 0;             // gradients
  int Direction = 0, Bands = 0;
  bool Border = false;
};

class PageProbe {
 public:
  // A page of the given size in millimetres.
  PageProbe(Extended widthMM, Extended heightMM);
  ~PageProbe();
  TdzPreview& Preview() { return *preview_; }
  std::vector<RecordedShape> Recorded() const;
  // The page at dpi, clipped by the outer and inner descriptors.
  QImage Render(int dpi) const;

 private:
  std::unique_ptr<TdzPreview> preview_;
};

}  // namespace ornis::test
