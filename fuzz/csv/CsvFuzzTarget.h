#pragma once
// Comma-separated data from anywhere (batch print --data, standard input):
// the record reader must accept or refuse any bytes with DataError, and keep
// its invariants: every record has one value per header name, reading on
// gives exactly RecordCount records, and going back to any record reads it
// again as it was.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace ornis::fuzz {

// Returns an empty string, or the invariant that did not hold.
QString FuzzCsvRecords(const std::uint8_t* data, std::size_t size);

}  // namespace ornis::fuzz
