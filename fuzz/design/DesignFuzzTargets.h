#pragma once
// Design files and object streams from anywhere (files, the clipboard, clip
// files): reading must never crash, a refused input must leave the design
// surface as it was, and what was read must write back stably.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace ornis::fuzz {

// A whole design file onto an empty surface. Returns an empty string, or
// the invariant that did not hold.
QString FuzzDesignFile(const std::uint8_t* data, std::size_t size);
// A header-less object stream added to an open design.
QString FuzzDesignObjects(const std::uint8_t* data, std::size_t size);

}  // namespace ornis::fuzz
