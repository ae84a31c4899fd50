/*
 * A dialog reports a label print run's progress and records a request to stop it. The run calls
 * ShowProgress for each step, which rewrites the text and handles pending events so that a click
 * on the stop button gets through; the run then polls StopRequested. The window can't be closed or
 * escaped, so it lasts until the run deletes it.
 */
#include "ui/PrintProgress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ornis {

TfmPrintProg::TfmPrintProg(QWidget* owner) : QDialog(owner) {
  setWindowTitle(tr("预览..."));
  // With CustomizeWindowHint and only a title hint, the title bar shows no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  // The run owns the program while it goes on: only the stop button works.
  setWindowModality(Qt::ApplicationModal);
  text_ = new QLabel(tr("页码:0, 标签:0/0 作业中"), this);
  text_->setAlignment(Qt::AlignCenter);
  stop_ = new QPushButton(tr("停止"), this);
  stop_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(stop_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(buttons);
  setFixedSize(262, 94);
  // The flag is only ever set, never cleared, and the button is disabled, so a second press does
  // nothing.
  connect(stop_, &QPushButton::clicked, this, [this] {
    stopRequested_ = true;
    stop_->setEnabled(false);
  });
  // The window is centred over the owner. For example, an owner centre of (500, 400) puts the
  // 262×94 window at (369, 353).
  if (owner) {
    const QPoint centre = owner->geometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
  }
}

void TfmPrintProg::ShowProgress(int page, int label, int total) {
  if (total < 0)
    text_->setText(tr("页码: %1,  标签: %2 作业中...").arg(page).arg(label));
  else
    text_->setText(tr("页码: %1,  标签: %2/%3 作业中...").arg(page).arg(label).arg(total));
  // The run blocks the event loop, so without this call the stop click would never be handled.
  QCoreApplication::processEvents();
}

void TfmPrintProg::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace ornis
