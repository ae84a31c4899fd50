#pragma once
// Creates the design object for a kind.
#include <memory>

#include "objects/Graphic.h"

namespace ornis {

// Creates the class of the kind (0 to 14) parented to the surface, at the
// surface's zoom; nothing for any other kind. Kinds whose class has its own
// constructor hook register it with RegisterObjectClass.
std::unique_ptr<TDZGraphic> CreateObjectOfKind(TObjectType kind, TDZSurface* surface);

}  // namespace ornis
