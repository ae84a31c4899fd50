/*
 * Applies typed place and size values to one object as a single undoable geometry change, and
 * reads its present values back in the object's ruler unit.
 */
#include "designer/PositionEdit.h"

#include "designer/Designer.h"

namespace ornis {

TObjectPlacement PlacementOf(const TDZGraphic& o) {
  return {o.ObjectLeft(), o.ObjectTop(), o.ObjectWidth(), o.ObjectHeight()};
}

bool ApplyObjectPlacement(TdzDesigner& d, ObjectId id, const TObjectPlacement& v) {
  TDZGraphic* o = d.ObjectById(id);
  if (!o || o->Locked()) return false;
  if (d.TextEditing() || d.Moving() || d.Resizing() || d.ButtonState() == bsLeftDown) return false;
  // A zero width or height passes; only negative sizes are refused.
  if (v.Width < 0 || v.Height < 0) return false;
  const TRulerUnit unit = o->RulerUnit();
  const Extended left = UnitToMM(v.Left, unit), top = UnitToMM(v.Top, unit);
  const Extended width = UnitToMM(v.Width, unit), height = UnitToMM(v.Height, unit);
  // Compared in millimetres, so typing back the values PlacementOf gave records no undo step.
  if (left == o->LeftMM() && top == o->TopMM() && width == o->WidthMM() && height == o->HeightMM()) return false;
  // Recorded before SetObjectBounds so the undo step holds the old bounds.
  d.RecordGeometry({id});
  o->SetObjectBounds(left, top, width, height);
  d.UpdateHandles(o);
  d.SetModified(true);
  emit d.GeometryChanged();
  return true;
}

}  // namespace ornis
