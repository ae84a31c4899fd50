#pragma once
// What the data field and the UDF text share as text objects: the radio
// indexes of their dialogs, taking a dialog's text settings, and recording
// their text box on a page.
#include <QString>

#include "objects/CustomLabel.h"

namespace ornis {

class TdzPreview;

// Dialog radio indexes: 0 left, 1 centre, 2 right; 0 top, 1 centre, 2 bottom.
int AlignmentIndex(TAlignment alignment);
TAlignment AlignmentOfIndex(int index);
int LayoutIndex(TTextLayout layout);
TTextLayout LayoutOfIndex(int index);

// The text settings a dialog gives back. Layout < 0 leaves the layout as it is.
struct TTextDialogSettings {
  int Alignment = 0;
  int Layout = -1;
  bool Transparent = true;
  bool AutoSize = true;
  TColor Color = clWindow;
  TFont Font;
};

// Takes the settings (word wrap is the opposite of auto size), sizes the
// object to its text when auto size is on, repaints it and refreshes its
// grab handles.
void ApplyTextDialogSettings(TDZCustomLabel& label, const TTextDialogSettings& settings);

// Records text as the object's text box on the preview's current page: the
// box of its stored millimetres at the label's place (left, top), the
// background clear when transparent and its colour otherwise, its font,
// alignment, layout and word wrap, and the label's clip descriptors. A
// literal text (a record's value) prints as it is, page tokens included.
void RecordTextBox(const TDZCustomLabel& label, TdzPreview& preview, const QString& text, Extended left,
                   Extended top, Extended clipX, Extended clipY, bool literal = false);

}  // namespace ornis
