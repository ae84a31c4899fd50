// libFuzzer entry of the csv reader of the import.
#include <cstddef>
#include <cstdint>

#include "ImportFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ornis::fuzz::FuzzImport(ornis::fuzz::ImportFuzzKind::Csv, data, size).isEmpty()) __builtin_trap();
  return 0;
}
