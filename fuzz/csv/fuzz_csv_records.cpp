// libFuzzer entry of the comma-separated record reader.
#include <cstddef>
#include <cstdint>

#include "CsvFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ornis::fuzz::FuzzCsvRecords(data, size).isEmpty()) __builtin_trap();
  return 0;
}
