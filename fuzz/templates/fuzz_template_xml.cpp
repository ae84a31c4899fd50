// libFuzzer entry of the template file reader.
#include <cstddef>
#include <cstdint>

#include "TemplateFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ornis::fuzz::FuzzTemplateXml(data, size).isEmpty()) __builtin_trap();
  return 0;
}
