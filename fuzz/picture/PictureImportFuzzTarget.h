#pragma once
// The picture import (today's formats converted to a stored kind, phone
// photographs turned by their EXIF orientation) as its fuzz harness drives
// it; the same function replays the corpus in the normal tests.
#include <cstddef>
#include <cstdint>

namespace ornis::fuzz {

// Byte 0 picks the way in: even, the rest are a picture file's bytes as the
// open-picture dialog hands them over; odd, the rest are the body of an EXIF
// segment put into a small JPEG, so that the orientation reader and the
// turning are reached at once. The result is drawn.
void FuzzPictureImport(const std::uint8_t* data, std::size_t size);

}  // namespace ornis::fuzz
