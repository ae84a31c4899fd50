#pragma once
// The 23 x 23 pictures of the eight object-alignment buttons (tags 11-14
// horizontal left, centre, right, equal spacing; 21-24 vertical top,
// centre, bottom, equal spacing). Disabled and hot states come from the style.
#include <QIcon>

namespace ornis {

QIcon AlignIcon(int tag);

}  // namespace ornis
