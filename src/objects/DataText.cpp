/*
 * Connects the text objects to their dialogs and to printing. The index functions map between
 * radio button positions and the alignment and layout values. ApplyTextDialogSettings writes a
 * dialog's result back to a label. RecordTextBox records a label's box, colours, font and text
 * into the print preview in millimetres.
 */
#include "objects/DataText.h"

#include "objects/Surface.h"
#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"

namespace ornis {

int AlignmentIndex(TAlignment alignment) {
  // Any index other than 1 or 2, out-of-range ones included, maps to left; for the three valid
  // values the two functions undo each other.
  return alignment == taCenter ? 1 : alignment == taRightJustify ? 2 : 0;
}

TAlignment AlignmentOfIndex(int index) {
  return index == 1 ? taCenter : index == 2 ? taRightJustify : taLeftJustify;
}

int LayoutIndex(TTextLayout layout) { return layout == tlCenter ? 1 : layout == tlBottom ? 2 : 0; }

TTextLayout LayoutOfIndex(int index) { return index == 1 ? tlCenter : index == 2 ? tlBottom : tlTop; }

void ApplyTextDialogSettings(TDZCustomLabel& label, const TTextDialogSettings& s) {
  label.SetAlignment(AlignmentOfIndex(s.Alignment));
  // A negative layout leaves the layout as it is; the field dialog passes -1 because it offers no
  // layout choice.
  if (s.Layout >= 0) label.SetLayout(LayoutOfIndex(s.Layout));
  label.SetTransparent(s.Transparent);
  label.SetAutoSize(s.AutoSize);
  // Word wrap follows auto size: a box of fixed size wraps its text, while an auto-sized box grows
  // to fit it instead.
  label.SetWordWrap(!s.AutoSize);
  label.SetColor(s.Color);
  label.SetFont(s.Font);  // sizes the object to its text again and repaints it
  if (label.Surface()) label.Surface()->UpdateHandles(&label);
}

void RecordTextBox(const TDZCustomLabel& label, TdzPreview& preview, const QString& text, Extended left,
                   Extended top, Extended clipX, Extended clipY, bool literal) {
  const PrintClips clips =
      label.Surface() ? BuildPrintClips(*label.Surface(), left, top, clipX, clipY) : PrintClips{};
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush = TdzBrush{label.Color(), label.Transparent() ? bsClear : bsSolid};
  const TFont& f = label.Font();
  canvas.Font = TdzFont{f.Color, f.Name, f.Size, f.Style};
  // The box corners are the page offset plus the object's millimetre position, and that point plus
  // its width and height.
  canvas.TextRect(text, label.Alignment(), label.Layout(), label.WordWrap(), ucMillimetres, left + label.LeftMM(),
                  top + label.TopMM(), left + label.LeftMM() + label.WidthMM(), top + label.TopMM() + label.HeightMM(),
                  clips.Outer, clips.Inner, literal);
}

}  // namespace ornis
