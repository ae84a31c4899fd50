#pragma once
// TfmConvertDB ("数据转换"): runs a conversion as soon as it is shown, with
// a bar for the table being copied ("组") and one for all rows ("全部"). It
// cannot be closed while it works; it tells how the conversion ended and
// closes itself 100 ms later.
#include <QDialog>

#include "data/DataSource.h"
#include "data/import/ConvertDataFile.h"

class QLabel;
class QProgressBar;

namespace ornis {

class TfmConvertDB : public QDialog {
  Q_OBJECT

 public:
  struct Job {
    const TableSource* source = nullptr;  // must outlive the window
    DataFileKind kind = DataFileKind::None;
    QString sourcePath;
    QString targetPath;
    int mode = 3;
    ConvertOptions options;  // options.fields (mode 3) must outlive the window
  };

  explicit TfmConvertDB(Job job, QWidget* parent = nullptr);

  // The copy has finished (every table copied and the target in place).
  bool Finished() const { return result_.ok; }
  const ConvertResult& Result() const { return result_; }

  QLabel* lbSource() const { return lbSource_; }
  QLabel* lbTarget() const { return lbTarget_; }
  QLabel* lbGroup() const { return lbGroup_; }
  QProgressBar* pb1() const { return pb1_; }
  QLabel* lbPb1() const { return lbPb1_; }
  QProgressBar* pb2() const { return pb2_; }
  QLabel* lbPb2() const { return lbPb2_; }

  // Runs the conversion now (showing the window runs it once).
  void Run();

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Show(const ConvertProgress& p);

  Job job_;
  ConvertResult result_;
  bool started_ = false;
  bool mayClose_ = false;
  QLabel* lbSource_ = nullptr;
  QLabel* lbTarget_ = nullptr;
  QLabel* lbGroup_ = nullptr;
  QProgressBar* pb1_ = nullptr;
  QLabel* lbPb1_ = nullptr;
  QProgressBar* pb2_ = nullptr;
  QLabel* lbPb2_ = nullptr;
};

}  // namespace ornis
