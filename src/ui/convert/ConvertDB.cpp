/*
 * Runs one conversion job in a window the user cannot close while it works. Showing the window
 * posts Run through a zero-delay timer, so the window is painted before the blocking conversion
 * starts. Run gives ConvertDataFile a progress callback that passes each report to Show, which
 * sets both bars and lets pending paint events through. When the conversion returns, Run reports
 * success with any notes, or failure with its reason. It then sets mayClose_ and closes with
 * Accepted or Rejected 100 ms later; reject and closeEvent refuse until then.
 */
#include "ui/convert/ConvertDB.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

#include "core/Prompts.h"

namespace ornis {

namespace {

// Bars count in int; very long tables are shown in proportion.
int BarValue(qint64 value) { return static_cast<int>(std::min<qint64>(value, 2'000'000'000)); }

// Count(12, 340) gives "12/340", the text beside each bar.
QString Count(qint64 done, qint64 total) { return QStringLiteral("%1/%2").arg(done).arg(total); }

}  // namespace

TfmConvertDB::TfmConvertDB(Job job, QWidget* parent) : QDialog(parent), job_(std::move(job)) {
  setWindowTitle(tr("数据转换"));
  // No close button: the window ends itself.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint &
                 ~Qt::WindowContextHelpButtonHint);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(tr("原始文件 :"), this), 0, 0);
  lbSource_ = new QLabel(QFileInfo(job_.sourcePath).fileName(), this);
  lbSource_->setToolTip(job_.sourcePath);
  grid->addWidget(lbSource_, 0, 1, 1, 2);
  grid->addWidget(new QLabel(tr("目标文件 :"), this), 1, 0);
  lbTarget_ = new QLabel(QFileInfo(job_.targetPath).fileName(), this);
  lbTarget_->setToolTip(job_.targetPath);
  grid->addWidget(lbTarget_, 1, 1, 1, 2);

  lbGroup_ = new QLabel(tr("组"), this);
  grid->addWidget(lbGroup_, 2, 0);
  pb1_ = new QProgressBar(this);
  pb1_->setTextVisible(false);
  // A 0..0 range shows a busy bar until the first progress report gives real totals.
  pb1_->setRange(0, 0);
  grid->addWidget(pb1_, 2, 1);
  lbPb1_ = new QLabel(Count(0, 0), this);
  grid->addWidget(lbPb1_, 2, 2);

  grid->addWidget(new QLabel(tr("全部"), this), 3, 0);
  pb2_ = new QProgressBar(this);
  pb2_->setTextVisible(false);
  pb2_->setRange(0, 0);
  grid->addWidget(pb2_, 3, 1);
  lbPb2_ = new QLabel(Count(0, 0), this);
  grid->addWidget(lbPb2_, 3, 2);
  grid->setColumnStretch(1, 1);
  setMinimumWidth(420);
}

void TfmConvertDB::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The zero-delay timer lets the show finish and the window paint before Run blocks; started_
  // keeps a later show from queuing it again.
  if (!started_) QTimer::singleShot(0, this, &TfmConvertDB::Run);
}

void TfmConvertDB::Show(const ConvertProgress& p) {
  lbGroup_->setText(QStringLiteral("Group[") + p.table + QLatin1Char(']'));
  // max(1, ...) keeps the range non-empty: a table with 0 rows gets 0..1 at value 0 instead of the
  // busy look.
  pb1_->setRange(0, std::max(1, BarValue(p.tableRowsTotal)));
  pb1_->setValue(BarValue(p.tableRowsDone));
  lbPb1_->setText(Count(p.tableRowsDone, p.tableRowsTotal));
  pb2_->setRange(0, std::max(1, BarValue(p.rowsTotal)));
  pb2_->setValue(BarValue(p.rowsDone));
  lbPb2_->setText(Count(p.rowsDone, p.rowsTotal));
  // Repaints during the blocking conversion while keeping clicks and keys out.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfmConvertDB::Run() {
  if (started_) return;
  started_ = true;
  if (!job_.source) {
    result_.reason = QStringLiteral("There is nothing to convert from.");
  } else {
    bool noTables = false;
    try {
      // In mode 3 a table named in the options counts even when the source lists none. If listing
      // throws, noTables stays false and no warning is shown.
      noTables = job_.mode == 3 ? job_.options.table.isEmpty() && job_.source->TableNames().isEmpty()
                                : job_.source->TableNames().isEmpty();
    } catch (const std::exception&) {
      // The conversion itself reports what is wrong with the source.
    }
    // Only a warning: the conversion still runs and reports its own reason.
    if (noTables) UserPrompts().ShowWarning(tr("要转换的表格不存在."));
    ConvertOptions options = job_.options;
    options.progress = [this](const ConvertProgress& p) { Show(p); };
    result_ = ConvertDataFile(*job_.source, job_.kind, job_.targetPath, job_.mode, options);
  }
  if (result_.ok) {
    QString text = tr("数据转换成功完成.");
    if (!result_.notes.isEmpty()) text += QLatin1Char('\n') + result_.notes.join(QLatin1Char('\n'));
    UserPrompts().ShowInfo(text);
  } else {
    const QString failed = tr("数据转换失败, 原因未知.");
    UserPrompts().ShowError(result_.reason.isEmpty() ? failed : failed + QLatin1Char('\n') + result_.reason);
  }
  // mayClose_ is set just before done, so reject and closeEvent let this close go through.
  QTimer::singleShot(100, this, [this] {
    mayClose_ = true;
    done(result_.ok ? QDialog::Accepted : QDialog::Rejected);
  });
}

void TfmConvertDB::reject() {
  if (!mayClose_) return;  // Escape while it works changes nothing
  QDialog::reject();
}

void TfmConvertDB::closeEvent(QCloseEvent* event) {
  if (!mayClose_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace ornis
