#pragma once
// The kinds of picture an image object holds, the decoding options of JPEG
// pictures, the limits every outside picture must keep, and the error a
// picture that breaks them (or cannot be read) raises.
#include <QString>
#include <cstdint>

#include "core/ByteStream.h"

namespace ornis {

// Stored as a byte in design files.
enum TPictureKind : std::uint8_t {
  pkNone = 0,
  pkBitmap = 1,
  pkIcon = 2,
  pkMetafile = 3,
  pkJpeg = 4,
  pkGif = 5,
};

// The five JPEG decoding options; each is the index the image dialog shows
// and the design file stores.
struct TJpegOptions {
  std::uint8_t PixelFormat = 0;  // 0 24 bit, 1 8 bit (256-colour palette)
  std::uint8_t Scale = 0;        // 0 1:1, 1 1:2, 2 1:4, 3 1:8
  bool Grayscale = false;        // 0 colour, 1 greyscale
  std::uint8_t Performance = 0;  // 0 quality (accurate decoder), 1 speed (fast decoder)
  bool ProgressiveDisplay = false;

  bool operator==(const TJpegOptions&) const = default;
  // The scale divisor: 1, 2, 4 or 8.
  int ScaleDenominator() const { return 1 << (Scale & 3); }
};

// Caps for pictures that come from outside (files, designs, the clipboard).
namespace picture_limits {
inline constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;       // one picture's stored bytes
inline constexpr int kMaxSide = 16384;                          // pixels, either side
inline constexpr std::int64_t kMaxPixels = 40LL * 1000 * 1000;  // width x height
inline constexpr int kMaxJpegScans = 500;                       // progressive scans
inline constexpr int kMaxMetafileRecords = 200000;
inline constexpr int kMaxMetafileObjects = 16384;               // object table slots
inline constexpr int kMaxMetafileSaveDepth = 256;
inline constexpr int kMaxMetafileBitmaps = 256;                 // device-independent bitmaps drawn
}  // namespace picture_limits

// A picture that cannot be read or breaks a limit. It is a FormatError, so
// readers of design files treat it like any other fault of the bytes.
class PictureError : public FormatError {
 public:
  using FormatError::FormatError;
};

// Checks a raster size against the limits; throws PictureError naming what.
void CheckPictureSize(std::int64_t width, std::int64_t height, const QString& what);

}  // namespace ornis
