/*
 * Shows an application-modal progress dialog with a group label, a bar without text and a
 * "done/total" counter. Callers set the caption with SetSelecting, call Reset when each group
 * starts and SetDone as items finish. Both Reset and SetDone process pending events other than
 * user input, so the dialog repaints while a long loop runs on the GUI thread.
 */
#include "ui/datawindow/SelectProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace ornis {

TfmSelectProgress::TfmSelectProgress(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSelectProgress"));
  // Nothing else of the program may be used while members are selected.
  setWindowModality(Qt::ApplicationModal);
  // With no close button, the dialog cannot be dismissed while a run is in progress.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  lbGroup_ = new QLabel(this);
  lbGroup_->setObjectName(QStringLiteral("lbGroup"));
  pbProgress_ = new QProgressBar(this);
  pbProgress_->setObjectName(QStringLiteral("pbProgress"));
  pbProgress_->setTextVisible(false);
  lbCount_ = new QLabel(this);
  lbCount_->setObjectName(QStringLiteral("lbCount"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbGroup_);
  layout->addWidget(pbProgress_);
  layout->addWidget(lbCount_);
  setMinimumWidth(300);
}

void TfmSelectProgress::SetSelecting(bool select) { setWindowTitle(select ? tr("数据选择") : tr("数据取消选择")); }

void TfmSelectProgress::Reset(const QString& groupName, int total) {
  total_ = total;
  lbGroup_->setText(groupName);
  // A negative total gives the range 0..0, while the count text still shows the number given.
  pbProgress_->setRange(0, std::max(total, 0));
  pbProgress_->setValue(0);
  lbCount_->setText(QStringLiteral("0/%1").arg(total));
  // User input is excluded, so clicks and keys that arrive during the loop are not handled here.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfmSelectProgress::SetDone(int done) {
  // The value is clamped to the bar's maximum. A done above the total fills the bar, while the
  // text shows "12/10".
  pbProgress_->setValue(std::min(done, pbProgress_->maximum()));
  lbCount_->setText(QStringLiteral("%1/%2").arg(done).arg(total_));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ornis
