#pragma once
namespace ornis {

class TdzDesigner;

// Gives a design surface the sheet of another: the whole sheet record with
// the start label reset, the outline's style, visibility and colour, the
// orientation, the outline picture (a copy) and the three product names.
void CopySheetOf(const TdzDesigner& from, TdzDesigner& to);

}  // namespace ornis
