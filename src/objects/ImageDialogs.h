#pragma once
// The image dialog of image and clip-art objects. The objects reach it
// through the surface's object dialogs (TDZSurface::ObjectDialogs): the user
// interface's implementation also derives from TImageDialogs. Without one,
// Edit (2) changes nothing and a new image keeps the picture it was given.
#include <QString>

#include "print/picture/StoredPicture.h"

namespace ornis {

// What the image dialog shows and gives back.
struct TImageDialogValues {
  StoredPicture Picture;  // the dialog's copy; "更改图像..." replaces it
  int SizeMode = 1;       // the radio index: 0 own size, 1 own proportions, 2 object's area
  TJpegOptions Jpeg;      // the five JPEG controls (index 0 and unticked for other pictures)
  bool ClipArt = false;   // the dialog's open-picture dialog starts in the clip-art folder
};

class TImageDialogs {
 public:
  virtual ~TImageDialogs() = default;
  // The surface's clip-art folder, where the open-picture dialogs of clip
  // art start.
  virtual QString ClipArtFolder() const = 0;
  // The image dialog with the given caption; true when closed with OK
  // (values then hold what the user chose).
  virtual bool EditImage(const QString& caption, TImageDialogValues& values) = 0;
};

}  // namespace ornis
