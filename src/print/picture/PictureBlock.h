#pragma once
// The picture data inside a design file's image record: how long each kind
// is and where the JPEG options lie, in the current layout and in the old
// one (designs up to version 130).
#include "core/ByteStream.h"
#include "print/picture/StoredPicture.h"

namespace ornis {

// Current layout: kind 1 a BMP file (its file header gives its length),
// kind 2 an icon file (its directory gives its length), kinds 3, 4 and 5 an
// int length and the bytes; then, for JPEG, the five option bytes. Kind 0
// has no data. Throws FormatError (a PictureError for bad picture data).
StoredPicture ReadPictureData(ByteReader& in, TPictureKind kind);
// The bytes of a BMP file (kind 1) or an icon file (kind 2) at the reader's
// position, as many as the file's own header gives; they are not decoded.
// Throws FormatError (a PictureError for a header that is not right).
QByteArray ReadSelfSizedPicture(ByteReader& in, TPictureKind kind);
void WritePictureData(ByteWriter& out, const StoredPicture& picture);

// Old layout: no length prefix; a metafile or JPEG runs up to endPosition
// (an absolute position in the stream), where a JPEG's five option bytes
// follow. The reader is left after the picture data (after the options for
// JPEG). GIF pictures do not occur in this layout.
StoredPicture ReadOldPictureData(ByteReader& in, TPictureKind kind, qsizetype endPosition);

}  // namespace ornis
