#pragma once
// The progress window of a report run: "页码: p,  纪录: k/n 作业中..." and a
// stop button. It is application-modal and stays on top; its close box does
// nothing; it lives for one run.
#include <QDialog>

#include "print/report/ReportBuilder.h"

class QLabel;
class QPushButton;

namespace ornis {

class TfmDataPrintProg : public QDialog, public TReportProgress {
  Q_OBJECT

 public:
  explicit TfmDataPrintProg(QWidget* owner = nullptr);

  // Shows the count and lets pending window messages run, so that the stop
  // button can be pressed.
  void ShowProgress(int page, int done, int total) override;
  bool StopRequested() const override { return stopRequested_; }

  QLabel* TextLabel() const { return text_; }
  QPushButton* StopButton() const { return stop_; }

 public slots:
  void reject() override {}  // Esc does not close it either

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* text_;
  QPushButton* stop_;
  bool stopRequested_ = false;
};

}  // namespace ornis
