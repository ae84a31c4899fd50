#pragma once
// Recording of the line and shape objects onto a preview's canvas. Kept
// apart from the objects' pen and brush records (see PageRecording.h): the
// callers pass plain values, millimetres on the page.
#include <cstdint>

#include "core/Color.h"
#include "core/Extended.h"
#include "print/ClipDescriptor.h"

namespace ornis {

class TdzPreview;

struct ShapeClips {
  ClipDescriptor Outer;
  ClipDescriptor Inner;
};

// Corners of a box on the page, millimetres.
struct PageBox {
  Extended Left = 0, Top = 0, Right = 0, Bottom = 0;
};

void RecordRectangle(TdzPreview& preview, const PageBox& box, const ShapeClips& clips);
// cornerW, cornerH: the corner ellipse, millimetres.
void RecordRoundRect(TdzPreview& preview, const PageBox& box, Extended cornerW, Extended cornerH,
                     const ShapeClips& clips);
void RecordEllipse(TdzPreview& preview, const PageBox& box, const ShapeClips& clips);

struct PageGradient {
  TColor StartColor = 0;
  TColor EndColor = 0x00FFFFFF;
  std::uint8_t Direction = 0;
  int Bands = 100;
  bool Frame = false;
};
void RecordGradRect(TdzPreview& preview, const PageBox& box, const PageGradient& gradient,
                    const ShapeClips& clips);

// A line from (Left, Top) to (Right, Bottom) of the box, as it is.
void RecordLine(TdzPreview& preview, const PageBox& ends, const ShapeClips& clips);

struct PageArrowMarks {
  std::uint8_t StartStyle = 0;
  Extended StartSizeMM = 1;
  std::uint8_t EndStyle = 0;
  Extended EndSizeMM = 1;
  std::uint8_t LineDirection = 4;
};
void RecordArrow(TdzPreview& preview, const PageBox& ends, const PageArrowMarks& marks,
                 const ShapeClips& clips);

}  // namespace ornis
