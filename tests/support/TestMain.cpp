// Test entry point: a headless QApplication with its own configuration and
// data folders, so no test reads or writes the user's real settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "core/Fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qputenv("HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  ornis::InstallFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
