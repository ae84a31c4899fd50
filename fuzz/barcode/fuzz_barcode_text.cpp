// libFuzzer harness: FuzzBarcodeText (see BarcodeFuzzTarget.h).
#include <QGuiApplication>
#include <cstdlib>

#include "BarcodeFuzzTarget.h"

// Sets Qt's offscreen platform only if the environment names none (last argument 0), and builds
// one QGuiApplication that lives for the whole run.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

// A non-empty message is a broken invariant, and the trap makes libFuzzer keep this input as a
// crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!ornis::fuzz::FuzzBarcodeText(data, size).isEmpty()) __builtin_trap();
  return 0;
}
