#pragma once
// Bitmaps, icons and GIF pictures: their stored lengths and their decoding
// into QImage, with the picture limits checked from the headers before any
// pixel memory is taken.
#include <QByteArray>
#include <QImage>

#include "print/picture/PictureTypes.h"

namespace ornis {

// The length of the BMP file at the start of data, from its file header
// (the total size); PictureError when the header is not a BMP header or the
// size does not fit. available: the bytes that may belong to it.
qsizetype BmpFileLength(const QByteArray& data, qsizetype offset = 0);
// The length of the icon file at offset, from its directory (the end of its
// furthest image).
qsizetype IconFileLength(const QByteArray& data, qsizetype offset = 0);

// Decoders; each throws PictureError for data it cannot read.
QImage DecodeBmp(const QByteArray& data);
QImage DecodeIcon(const QByteArray& data);
QImage DecodeGif(const QByteArray& data);  // the first frame

// A device-independent bitmap as metafiles hold it: a BITMAPINFO header
// (with its colour table) and the bits, which may lie apart. Throws
// PictureError.
QImage DecodeDib(const QByteArray& header, const QByteArray& bits);
// The length of the BITMAPINFO at the start of a packed DIB (header, colour
// table, bit masks). Throws PictureError.
qsizetype DibInfoLength(const QByteArray& dib);

}  // namespace ornis
