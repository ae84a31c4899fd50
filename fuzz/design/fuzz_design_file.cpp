// libFuzzer harness: FuzzDesignFile (see DesignFuzzTargets.h).
#include <QApplication>
#include <cstdlib>

#include "DesignFuzzTargets.h"

// Sets the offscreen platform unless one is already set, and creates one QApplication for the
// process before any design is loaded.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication app(*argc, *argv);
  return 0;
}

// A non-empty message is a broken invariant, and the trap records the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!ornis::fuzz::FuzzDesignFile(data, size).isEmpty()) __builtin_trap();
  return 0;
}
