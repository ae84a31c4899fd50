/*
 * Gives one design surface another's sheet: ApplyProduct runs first, then style, colour, a picture
 * copy, label name and visibility, then the bounds are recomputed.
 */
#include "ui/wizard/SheetCopy.h"

#include "designer/Designer.h"

namespace ornis {

void CopySheetOf(const TdzDesigner& from, TdzDesigner& to) {
  const TDZSheet& sheet = from.Sheet();
  to.ApplyProduct(from.SheetInfo(), from.Landscape(), sheet.CompanyName, sheet.TypeName);
  to.Sheet().SetStyle(sheet.Style());
  to.Sheet().SetBrushColor(sheet.Brush().Color);
  to.Sheet().SetPicture(sheet.Picture().copy());
  to.Sheet().LabelName = sheet.LabelName;
  to.Sheet().SetVisible(sheet.Visible());
  to.UpdateSheetBounds();
}

}  // namespace ornis
