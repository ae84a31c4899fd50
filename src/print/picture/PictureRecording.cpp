/*
 * Hands a stored picture to the preview's canvas as a stretched page picture in millimetre
 * coordinates, and skips empty pictures so that no blank page object is recorded.
 */
#include "print/picture/PictureRecording.h"

#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"
#include "print/picture/StoredPicture.h"

namespace ornis {

void RecordPicture(TdzPreview& preview, const StoredPicture& picture, Extended left, Extended top, Extended right,
                   Extended bottom, const ClipDescriptor& outer, const ClipDescriptor& inner) {
  if (picture.IsEmpty()) return;
  preview.Canvas().StretchDraw(picture.PagePicture(), ucMillimetres, left, top, right, bottom, outer, inner);
}

}  // namespace ornis
