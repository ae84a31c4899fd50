#pragma once
// Answers the windows of the main window's print command, for tests that
// print through it: OK in the print range dialog, print in the preview
// window (once; a window still open after that, a cancelled choice, is
// closed). onRun runs once inside the printing run, at its first page
// boundary, while the progress window lets events through.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <utility>

#include "ui/preview/PreviewDialog.h"
#include "ui/print/PrintRange.h"

namespace ornis::test {

struct PrintDriver {
  QTimer timer;
  std::function<void()> onRun;
  QPointer<TfmPreview> asked;
  PrintDriver() {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* range = qobject_cast<TfmPrintRange*>(modal)) {
        if (auto* ok = range->findChild<QPushButton*>(QStringLiteral("btnOK"))) ok->click();
      } else if (auto* preview = qobject_cast<TfmPreview*>(modal)) {
        if (preview == asked) {
          preview->CloseAction()->trigger();
          return;
        }
        asked = preview;
        if (onRun) QTimer::singleShot(0, std::exchange(onRun, nullptr));
        preview->PrintAction()->trigger();
      }
    });
    timer.start();
  }
};

}  // namespace ornis::test
