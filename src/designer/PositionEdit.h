#pragma once
// Typing a place and size for one object (the position window's fields):
// the change is one geometry undo step of the surface.
#include "core/Extended.h"
#include "objects/Graphic.h"

namespace ornis {

class TdzDesigner;

// Left, top, width and height in the object's ruler unit (millimetres, or
// inches for an object whose RulerUnit is ruInch), as ObjectLeft and the
// other properties read them.
struct TObjectPlacement {
  Extended Left = 0, Top = 0, Width = 0, Height = 0;
};

// The object's values now, in its ruler unit.
TObjectPlacement PlacementOf(const TDZGraphic& object);

// Records one geometry step, sets the object's bounds, refreshes its grab
// handles and sets Modified. False (and nothing recorded) when the object is
// gone or locked, a size is negative, the values equal the present ones, or
// the surface is busy with a drag or an in-place text edit.
bool ApplyObjectPlacement(TdzDesigner& designer, ObjectId id, const TObjectPlacement& values);

}  // namespace ornis
