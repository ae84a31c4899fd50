// libFuzzer harness: FuzzPictureImport (see PictureImportFuzzTarget.h).
#include <QGuiApplication>
#include <cstdlib>

#include "PictureImportFuzzTarget.h"

// Sets the offscreen platform unless one is already set, and keeps one QGuiApplication for the
// process so pictures can be drawn.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

// There is no result to check here: only crashes and sanitizer reports count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ornis::fuzz::FuzzPictureImport(data, size);
  return 0;
}
