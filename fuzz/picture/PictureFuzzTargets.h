#pragma once
// The picture readers as the fuzz harnesses drive them. The same functions
// replay the corpora in the normal tests, so every input a harness ever
// found stays a regression test.
#include <cstddef>
#include <cstdint>

namespace ornis::fuzz {

// Byte 0 picks the kind, byte 1 the JPEG options; the rest are the picture's
// bytes. The picture is checked, decoded and drawn.
void FuzzPictureDecoders(const std::uint8_t* data, std::size_t size);
// A metafile: checked, then drawn at two sizes (one mirrored).
void FuzzMetafilePlayer(const std::uint8_t* data, std::size_t size);
// Byte 0 picks the kind and the layout; the rest is a design stream's
// picture data (the old layout's end position is taken from bytes 1 to 4).
void FuzzPictureBlock(const std::uint8_t* data, std::size_t size);

}  // namespace ornis::fuzz
