#pragma once
// Report templates from anywhere (the template folder, a user's file): the
// reader must accept or refuse any bytes without harm, leave its output
// untouched when it refuses, and what it accepts must be written and read
// back to the same file.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace ornis::fuzz {

// Returns an empty string, or the promise that was not kept.
QString FuzzReportTemplate(const std::uint8_t* data, std::size_t size);

}  // namespace ornis::fuzz
