#pragma once
// The template file reader on arbitrary bytes: it must not crash, and every
// product it gives must be a grid of labels that fits its sheet.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace ornis::fuzz {

// Empty when the bytes were handled soundly, else what went wrong.
QString FuzzTemplateXml(const std::uint8_t* data, std::size_t size);

}  // namespace ornis::fuzz
