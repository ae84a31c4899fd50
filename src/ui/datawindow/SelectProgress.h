#pragma once
// The progress of selecting or deselecting many members: the group being
// done, a bar and "done/total". Application-modal while it shows.
#include <QDialog>

class QLabel;
class QProgressBar;

namespace ornis {

class TfmSelectProgress : public QDialog {
  Q_OBJECT

 public:
  explicit TfmSelectProgress(QWidget* parent = nullptr);

  // Caption "数据选择" (select) or "数据取消选择" (deselect).
  void SetSelecting(bool select);
  // A group begins: its name, the bar from 0 to total, "0/total".
  void Reset(const QString& groupName, int total);
  // done of the group's total are done.
  void SetDone(int done);

  QLabel* lbGroup() const { return lbGroup_; }
  QProgressBar* pbProgress() const { return pbProgress_; }
  QLabel* lbCount() const { return lbCount_; }

 private:
  QLabel* lbGroup_;
  QProgressBar* pbProgress_;
  QLabel* lbCount_;
  int total_ = 0;
};

}  // namespace ornis
