#pragma once
// Recording onto a preview's canvas for the design objects: the one place
// that turns the objects' pen, brush and font records into the drawing
// state of the page (the two sets of records live in separate headers that
// are kept apart).
#include <QString>
#include <cstdint>

#include "core/Color.h"
#include "core/Extended.h"
#include "print/ClipDescriptor.h"

namespace ornis {

class TdzPreview;

struct CanvasDrawingState {
  TColor BrushColor = clWhite;
  std::uint8_t BrushStyle = 0;  // 0 solid, 1 clear, then the hatches
  TColor PenColor = clBlack;
  std::uint8_t PenStyle = 0;
  int PenWidthPx = 1;  // at screen resolution
  Extended PenWidthMM = 0;
};

// Copies brush and pen into the canvas and sets its PenWidthMM.
void SetCanvasDrawingState(TdzPreview& preview, const CanvasDrawingState& state);

struct CanvasTextBox {
  QString Text;
  int Alignment = 0;  // 0 left, 1 right, 2 centre
  int Layout = 0;     // 0 top, 1 centre, 2 bottom
  bool WordWrap = false;
  bool Transparent = true;
  TColor BackColor = clWhite;
  QString FontName;
  int FontSize = 10;  // points
  TColor FontColor = clBlack;
  std::uint8_t FontStyle = 0;
  Extended Left = 0, Top = 0, Right = 0, Bottom = 0;  // millimetres on the page
};

// Records a text box (brush clear when transparent, else solid in the back
// colour; the font at its point size) with both clip descriptors.
void RecordTextBox(TdzPreview& preview, const CanvasTextBox& box, const ClipDescriptor& outer,
                   const ClipDescriptor& inner);

}  // namespace ornis
