#pragma once
#include "sheets/SheetInfo.h"

namespace ornis {

// The sheet product that stands in when no catalogue product is chosen:
// A4, two labels across and eight down.
TdzSheetInfo DefaultSheetProduct();

}  // namespace ornis
