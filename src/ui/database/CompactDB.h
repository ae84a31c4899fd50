#pragma once
// TfmCompactDB ("恢复并压缩文件..."): compacts a data file as soon as it is
// shown, showing the phase on a bar; it cannot be closed while it works and
// closes itself 100 ms after it has finished.
#include <QDialog>
#include <functional>

#include "data/maintenance/Compaction.h"

class QLabel;
class QProgressBar;

namespace ornis {

class TfmCompactDB : public QDialog {
  Q_OBJECT

 public:
  // The compaction to run (TfmDM::CompactDataFile, so that an open data
  // file lets go of the file for the time); throws DataError.
  using Compactor = std::function<CompactOutcome(const QString& path, const CompactProgress& progress)>;

  TfmCompactDB(const QString& path, Compactor compactor, QWidget* parent = nullptr);

  bool Succeeded() const { return succeeded_; }
  QLabel* lbFile() const { return lbFile_; }
  QProgressBar* Bar() const { return bar_; }
  QLabel* lbPercent() const { return lbPercent_; }

  // Runs the compaction now (showing the dialog runs it once).
  void Run();

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Show(CompactPhase phase, int percent);

  QString path_;
  Compactor compactor_;
  bool started_ = false;
  bool running_ = false;
  bool succeeded_ = false;
  QLabel* lbFile_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* lbPercent_ = nullptr;
  QLabel* lbPhase_ = nullptr;
};

}  // namespace ornis
