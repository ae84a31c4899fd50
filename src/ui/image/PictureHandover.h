#pragma once
// The hand-over of an image object's picture between the main window and
// the image editor, in memory: the picture as the editor works on it, and
// the edited picture back in the kind the object keeps.
#include <QImage>
#include <QString>

#include "print/picture/StoredPicture.h"

class QWidget;

namespace ornis {

struct TEditorPicture {
  QImage image;
  QString kind;  // "BMP", "JPG", "ICO" or "WMF"
  int bitsPerPixel = 24;
};

// The hint of the image commands for a GIF picture, which is not edited.
QString GifNotEditableText();

// The editor's form of a picture: BMP keeps its bits per pixel, JPEG is
// decoded whole (all its own pixels, whatever its decoding options), an
// icon is its 32-bit image, a metafile is drawn by the player on white.
// Throws PictureError for an empty picture and for GIF (GifNotEditableText).
TEditorPicture PictureForEditor(const StoredPicture& picture);

// The edited picture as the object keeps it: "BMP" at its bits per pixel
// (1, 4 and 8 with an optimised palette of their own colours when needed),
// "JPG" as a JPEG with the original's decoding options, "ICO" as an icon.
// Throws PictureError.
StoredPicture PictureFromEditor(const QImage& image, const QString& kind, int bitsPerPixel,
                                const StoredPicture& original);

// The save dialog's filter of a picture kind.
QString SaveFilterOf(const QString& kind);

// Opens the editor modally on inOut, running the operation of a starting
// code (the image menu's tags; any other code starts with none). True when
// the user accepted the changes: inOut then holds the edited picture.
// Otherwise inOut is unchanged; a picture that cannot be edited is
// reported through the prompts. undoMax is the setting "MaxImageUndoLevel";
// personalFolder and tempFolder are the program's folders.
bool EditPictureWithEditor(QWidget* parent, StoredPicture& inOut, int operation, int undoMax = 50,
                           const QString& personalFolder = QString(), const QString& tempFolder = QString());

}  // namespace ornis
