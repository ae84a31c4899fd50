// What the window system shows as the titles of the program's windows: the
// main window, a dialog and a message box are shown on a private X server
// and their _NET_WM_NAME is read back with xprop. Each must be exactly the
// program's own text, with nothing appended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "core/AppSettings.h"
#include "ui/Application.h"
#include "ui/ConfigDialog.h"
#include "ui/MainWindow.h"

namespace {

// Asks xprop for _NET_WM_NAME by native window id and returns the quoted value; a timeout or a
// missing value becomes a bracketed note, so EXPECT_EQ fails and shows what xprop said.
QString ShownTitle(QWidget& w) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w.winId()),
                                        QStringLiteral("_NET_WM_NAME")});
  if (!xprop.waitForFinished(10000)) return QStringLiteral("<xprop did not answer>");
  const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
  // The match is greedy, so a title that contains quotes is still captured up to the last quote on
  // the line.
  const auto m = QRegularExpression(QStringLiteral("= \"(.*)\"")).match(out);
  return m.hasMatch() ? m.captured(1) : QStringLiteral("<no title: ") + out + QLatin1Char('>');
}

// About 200 ms of event processing (20 × 10 ms) gives the windows time to be mapped and titled on
// the X server before xprop reads them.
void Settle() {
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
}

TEST(WindowTitles, TheWindowSystemShowsTheProgramsOwnTitles) {
  ornis::ConfigureApplicationIdentity();
  ornis::TfmMain main;
  main.show();
  Settle();
  EXPECT_EQ(ShownTitle(main), QStringLiteral("Pavorin Ornis Flex 6"));

  // The dialog and the message box are both parented to the main window and shown before a single
  // Settle.
  ornis::TfmConfig dialog(main.Settings(), QString(), QString(), QString(), &main);
  dialog.show();
  QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"), QStringLiteral("x"), QMessageBox::Ok, &main);
  box.show();
  Settle();
  EXPECT_EQ(ShownTitle(dialog), dialog.windowTitle());
  EXPECT_FALSE(dialog.windowTitle().isEmpty());
  EXPECT_EQ(ShownTitle(box), QStringLiteral("错误"));
}

}  // namespace

int main(int argc, char** argv) {
  // A fresh temporary home and XDG folders keep the main window from reading or writing the user's
  // real settings.
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qputenv("HOME", home.path().toUtf8());
  // A private X server on a free display number.
  std::unique_ptr<QProcess> server;
  // Display numbers 91 to 119 are tried, and any number with an existing socket or lock file is
  // skipped; the first Xvfb that is still running is kept.
  for (int display = 91; display < 120 && !server; ++display) {
    if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) ||
        QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
      continue;
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(display), QStringLiteral("-nolisten"),
                                      QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                      QStringLiteral("1280x1024x24")});
    // If Xvfb cannot be launched at all, the scan stops and server stays null.
    if (!p->waitForStarted(5000)) break;
    // Waits up to 100 × 50 ms = 5 s for the display socket to appear.
    for (int i = 0; i < 100 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)); ++i)
      QThread::msleep(50);
    if (p->state() != QProcess::Running) continue;
    qputenv("DISPLAY", QStringLiteral(":%1").arg(display).toUtf8());
    server = std::move(p);
  }
  ::testing::InitGoogleTest(&argc, argv);
  // Without an X server the run exits 0 and prints SKIPPED rather than failing.
  if (!server) {
    std::fprintf(stderr, "SKIPPED: no X server could be started (Xvfb)\n");
    return 0;
  }
  // xcb is needed so that winId() gives real X window ids that xprop can query.
  qputenv("QT_QPA_PLATFORM", "xcb");
  int rc = 0;
  {
    // The application lives in its own scope so it is destroyed before the X server is terminated.
    QApplication app(argc, argv);
    rc = RUN_ALL_TESTS();
  }
  server->terminate();
  server->waitForFinished(5000);
  return rc;
}
