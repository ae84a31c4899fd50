#pragma once
// Records a stored picture on a preview's page as a picture page object,
// for design objects, which do not see the canvas's own headers.
#include "core/Extended.h"
#include "print/ClipDescriptor.h"

namespace ornis {

class StoredPicture;
class TdzPreview;

// The picture stretched over (left, top)-(right, bottom), millimetres on
// the page, layout flag 0, with both clip descriptors. Nothing for an
// empty picture.
void RecordPicture(TdzPreview& preview, const StoredPicture& picture, Extended left, Extended top, Extended right,
                   Extended bottom, const ClipDescriptor& outer, const ClipDescriptor& inner);

}  // namespace ornis
