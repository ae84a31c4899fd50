/*
 * Builds the progress window for one run: a centred count label and a stop button. Pressing stop
 * only sets the flag the report code polls through StopRequested, and it disables the button.
 * ShowProgress rewrites the count and processes pending events; that is how a press gets delivered
 * during a long run.
 */
#include "ui/report/DataPrintProg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ornis {

TfmDataPrintProg::TfmDataPrintProg(QWidget* owner) : QDialog(owner) {
  setWindowTitle(tr("预览"));
  // With only a title hint, the frame shows no close, minimise or maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  setWindowModality(Qt::ApplicationModal);
  text_ = new QLabel(tr("页码: %1,  纪录: %2/%3 作业中...").arg(0).arg(0).arg(0), this);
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
  connect(stop_, &QPushButton::clicked, this, [this] {
    stopRequested_ = true;
    stop_->setEnabled(false);
  });
  // Centred over the owner's frame when there is one; otherwise the window manager places it.
  if (owner) {
    const QPoint centre = owner->geometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
  }
}

void TfmDataPrintProg::ShowProgress(int page, int done, int total) {
  text_->setText(tr("页码: %1,  纪录: %2/%3 作业中...").arg(page).arg(done).arg(total));
  QCoreApplication::processEvents();
}

// Closing is ignored, so the window goes away only when the object that owns the run destroys it.
void TfmDataPrintProg::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace ornis
