#pragma once
// Spectrum colours for the rainbow path of a maze.
#include "core/Color.h"

namespace ornis {

// The colour of light of the given wavelength (380..780 nm; black outside),
// in the palette-relative form 0x02BBGGRR. The range of a wavelength is
// chosen by its whole nanometres; the channel formulas use the exact value.
// Each channel is 255 x (fraction x intensity)^0.8, rounded half to even.
TColor WavelengthToColor(double nanometres);

}  // namespace ornis
