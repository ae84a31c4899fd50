/*
 * Builds fixture paths from folders fixed at build time, reads the configuration folder from
 * XDG_CONFIG_HOME, and reads a widget's title from its native window.
 */
#include "TestSupport.h"

#include <QDir>
#include <QWidget>
#include <QWindow>

namespace ornis::test {

QString SharedFixture(const QString& relative) {
  return QDir(QStringLiteral(ORNIS_SHARED_DIR "/fixtures")).filePath(relative);
}

QString LocalFixture(const QString& relative) {
  return QDir(QStringLiteral(ORNIS_SOURCE_DIR "/tests/fixtures")).filePath(relative);
}

QString ConfigHome() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }

QString ShownTitle(QWidget* window) {
  window->winId();  // the native window holds the shown title
  return window->windowHandle()->title();
}

}  // namespace ornis::test
