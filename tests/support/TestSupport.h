#pragma once
// Shared helpers for the tests: paths to fixtures and a scoped temporary folder.
#include <QString>
#include <QTemporaryDir>

class QWidget;

namespace ornis::test {

// ../shared/fixtures/<relative>
QString SharedFixture(const QString& relative);
// tests/fixtures/<relative> in the source tree
QString LocalFixture(const QString& relative);
// The configuration folder the test process uses (a fresh temporary folder).
QString ConfigHome();
// A window's title as the window system shows it ("[*]" replaced by "*"
// while modified, else removed).
QString ShownTitle(QWidget* window);

}  // namespace ornis::test
