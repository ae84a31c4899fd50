#pragma once
// The progress window of a label print run: "页码: p,  标签: k/n 作业中..."
// and a stop button. It is application-modal and stays on top, cannot be
// closed by the user, and lives for one run.
#include <QDialog>

#include "designer/PrintRunProgress.h"

class QLabel;
class QPushButton;

namespace ornis {

class TfmPrintProg : public QDialog, public TPrintProgress {
  Q_OBJECT

 public:
  explicit TfmPrintProg(QWidget* owner = nullptr);

  // A negative total shows page and label only. Lets pending window
  // messages run, so that the stop button can be pressed.
  void ShowProgress(int page, int label, int total) override;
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
