/*
 * Runs one compaction in a window the user cannot close. Showing it posts Run through a zero-delay
 * timer. Run calls the compactor with a progress callback that Show turns into a phase text, a bar
 * and a percent. It then reports the outcome and closes itself with done 100 ms later, which
 * reject does not stop.
 */
#include "ui/database/CompactDB.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "data/DataError.h"

namespace ornis {

TfmCompactDB::TfmCompactDB(const QString& path, Compactor compactor, QWidget* parent)
    : QDialog(parent), path_(path), compactor_(std::move(compactor)) {
  setWindowTitle(tr("恢复并压缩文件..."));
  auto* layout = new QVBoxLayout(this);
  lbFile_ = new QLabel(tr("文件:") + QLatin1Char(' ') + QFileInfo(path).fileName(), this);
  lbFile_->setToolTip(path);
  layout->addWidget(lbFile_);
  lbPhase_ = new QLabel(this);
  layout->addWidget(lbPhase_);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  layout->addWidget(bar_);
  lbPercent_ = new QLabel(this);
  layout->addWidget(lbPercent_);
  setMinimumWidth(360);
}

void TfmCompactDB::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (started_) return;
  // Deferred so the window is painted before the compaction blocks.
  QTimer::singleShot(0, this, &TfmCompactDB::Run);
}

void TfmCompactDB::Show(CompactPhase phase, int percent) {
  switch (phase) {
    case CompactPhase::CheckingFile: lbPhase_->setText(tr("正在检查文件...")); break;
    case CompactPhase::Compacting: lbPhase_->setText(tr("正在压缩...")); break;
    case CompactPhase::CheckingCopy: lbPhase_->setText(tr("正在检查压缩后的文件...")); break;
    case CompactPhase::Replacing: lbPhase_->setText(tr("正在替换文件...")); break;
    case CompactPhase::Done: lbPhase_->clear(); break;
  }
  bar_->setValue(percent);
  lbPercent_->setText(QString::number(percent) + QLatin1Char('%'));
  // Repaints during the blocking call while keeping user input out.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfmCompactDB::Run() {
  if (started_) return;
  started_ = running_ = true;
  bar_->setValue(0);
  lbPercent_->clear();
  try {
    // Only DataError is caught and shown. succeeded_ is set only when the compactor returns, and
    // the outcome it returns is not used.
    compactor_(path_, [this](CompactPhase phase, int percent) { Show(phase, percent); });
    succeeded_ = true;
  } catch (const DataError& e) {
    running_ = false;
    UserPrompts().ShowError(tr("压缩数据库时出错.") + QStringLiteral("\n") + e.Message());
  }
  running_ = false;
  if (succeeded_) UserPrompts().ShowInfo(tr("数据库压缩成功完成"));
  QTimer::singleShot(100, this, [this] { done(succeeded_ ? QDialog::Accepted : QDialog::Rejected); });
}

void TfmCompactDB::reject() {
  // Refused before Run starts and while it runs; the closing done call does not pass through here.
  if (running_ || !started_) return;  // closes itself when it has finished
  QDialog::reject();
}

}  // namespace ornis
