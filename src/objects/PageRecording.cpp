/*
 * Copies the design objects' drawing records onto a preview's canvas: SetCanvasDrawingState sets
 * the brush, the pen and the millimetre pen width, and RecordTextBox sets the brush and font
 * before recording one text box with its outer and inner clip descriptors.
 */
#include "objects/PageRecording.h"

#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"

namespace ornis {

void SetCanvasDrawingState(TdzPreview& preview, const CanvasDrawingState& state) {
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush = TdzBrush{state.BrushColor, state.BrushStyle};
  canvas.Pen = TdzPen{state.PenColor, state.PenStyle, state.PenWidthPx};
  canvas.PenWidthMM = state.PenWidthMM;
}

void RecordTextBox(TdzPreview& preview, const CanvasTextBox& box, const ClipDescriptor& outer,
                   const ClipDescriptor& inner) {
  TdzCanvas& canvas = preview.Canvas();
  // A transparent box gets a clear brush, so its back colour is kept in the brush but the area
  // behind the text is not filled.
  canvas.Brush = box.Transparent ? TdzBrush{box.BackColor, bsClear} : TdzBrush{box.BackColor, bsSolid};
  canvas.Font = TdzFont{box.FontColor, box.FontName, box.FontSize, box.FontStyle};
  canvas.TextRect(box.Text, box.Alignment, box.Layout, box.WordWrap, ucMillimetres, box.Left, box.Top,
                  box.Right, box.Bottom, outer, inner);
}

}  // namespace ornis
