#pragma once
// JPEG decoding through libjpeg with the five options of image objects:
// 24-bit or 8-bit output, scaled decoding 1:1 to 1:8, greyscale, the fast
// or the accurate decoder. libjpeg's errors never end the program: its error
// handler returns here, and every failure is a PictureError.
#include <QByteArray>
#include <QImage>

#include "print/picture/PictureTypes.h"

namespace ornis {

struct JpegInfo {
  int Width = 0;   // full size, from the frame header
  int Height = 0;
  int Components = 0;
  bool Progressive = false;
};

// Reads the headers only. Throws PictureError when the data is not JPEG or
// its size breaks the limits.
JpegInfo ReadJpegInfo(const QByteArray& data);

// The size the decoder gives at a scale (libjpeg rounds up).
QSize JpegScaledSize(const JpegInfo& info, const TJpegOptions& options);

// Decodes the whole picture. 24 bit gives Format_RGB32 (colour) or
// Format_Grayscale8; 8 bit gives Format_Indexed8 with at most 256 colours
// (grey levels when greyscale). Throws PictureError.
QImage DecodeJpeg(const QByteArray& data, const TJpegOptions& options);

}  // namespace ornis
