// libFuzzer entry of the report template reader.
#include <cstddef>
#include <cstdint>

#include "ReportFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ornis::fuzz::FuzzReportTemplate(data, size).isEmpty()) __builtin_trap();
  return 0;
}
