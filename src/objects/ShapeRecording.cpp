/*
 * Forwards line and shape objects to the preview canvas's drawing calls in millimetres. Each call
 * takes a PageBox and the outer and inner clips. The gradient and arrow calls first copy the
 * page-level structs into the canvas's own GradientSpec and ArrowMarks, field by field, so callers
 * never build canvas types.
 */
#include "objects/ShapeRecording.h"

#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"

namespace ornis {

void RecordRectangle(TdzPreview& preview, const PageBox& box, const ShapeClips& clips) {
  // The box corners go to the canvas unchanged, in millimetres, with both clips.
  preview.Canvas().Rectangle(ucMillimetres, box.Left, box.Top, box.Right, box.Bottom, clips.Outer,
                             clips.Inner);
}

void RecordRoundRect(TdzPreview& preview, const PageBox& box, Extended cornerW, Extended cornerH,
                     const ShapeClips& clips) {
  // The corner ellipse is in the same millimetre units as the box.
  preview.Canvas().RoundRect(ucMillimetres, box.Left, box.Top, box.Right, box.Bottom, cornerW, cornerH,
                             clips.Outer, clips.Inner);
}

void RecordEllipse(TdzPreview& preview, const PageBox& box, const ShapeClips& clips) {
  preview.Canvas().Ellipse(ucMillimetres, box.Left, box.Top, box.Right, box.Bottom, clips.Outer,
                           clips.Inner);
}

void RecordGradRect(TdzPreview& preview, const PageBox& box, const PageGradient& gradient,
                    const ShapeClips& clips) {
  // The gradient's Frame flag becomes the spec's Border.
  GradientSpec spec;
  spec.StartColor = gradient.StartColor;
  spec.EndColor = gradient.EndColor;
  spec.Direction = gradient.Direction;
  spec.Bands = gradient.Bands;
  spec.Border = gradient.Frame;
  preview.Canvas().GradRect(ucMillimetres, box.Left, box.Top, box.Right, box.Bottom, spec, clips.Outer,
                            clips.Inner);
}

void RecordLine(TdzPreview& preview, const PageBox& ends, const ShapeClips& clips) {
  // The ends go through as they are, with no normalisation of Left and Right.
  preview.Canvas().Line(ucMillimetres, ends.Left, ends.Top, ends.Right, ends.Bottom, clips.Outer,
                        clips.Inner);
}

void RecordArrow(TdzPreview& preview, const PageBox& ends, const PageArrowMarks& marks,
                 const ShapeClips& clips) {
  // The start and end styles and sizes, and the line direction, are copied one to one.
  ArrowMarks m;
  m.StartStyle = marks.StartStyle;
  m.StartSizeMM = marks.StartSizeMM;
  m.EndStyle = marks.EndStyle;
  m.EndSizeMM = marks.EndSizeMM;
  m.LineDirection = marks.LineDirection;
  preview.Canvas().Arrow(ucMillimetres, ends.Left, ends.Top, ends.Right, ends.Bottom, m, clips.Outer,
                         clips.Inner);
}

}  // namespace ornis
