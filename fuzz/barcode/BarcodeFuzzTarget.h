#pragma once
// Barcode texts from anywhere (data fields, design files, the batch command
// line): the engine must normalise, check, encode, draw and export any text
// of any type without crashing, and keep its own invariants.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace ornis::fuzz {

// Input: byte 0 chooses the type, byte 1 the options, the rest is the text
// (UTF-8). Returns an empty string, or the invariant that did not hold.
QString FuzzBarcodeText(const std::uint8_t* data, std::size_t size);

}  // namespace ornis::fuzz
