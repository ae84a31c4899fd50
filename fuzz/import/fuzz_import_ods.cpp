// libFuzzer entry of the ods reader of the import.
#include <cstddef>
#include <cstdint>

#include "ImportFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ornis::fuzz::FuzzImport(ornis::fuzz::ImportFuzzKind::Ods, data, size).isEmpty()) __builtin_trap();
  return 0;
}
