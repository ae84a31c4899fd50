// libFuzzer harness: FuzzMetafilePlayer (see PictureFuzzTargets.h).
#include <QGuiApplication>
#include <cstdlib>

#include "PictureFuzzTargets.h"

// Without a display, the offscreen platform and one static QGuiApplication let the metafile be
// painted.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

// FuzzMetafilePlayer returns nothing, so only crashes and sanitizer findings fail a run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ornis::fuzz::FuzzMetafilePlayer(data, size);
  return 0;
}
