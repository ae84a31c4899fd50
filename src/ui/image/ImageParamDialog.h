#pragma once
// The parameter dialog of an editor operation, built from the operation's
// row of the parameter table, with a live preview of the change on a small
// copy of the picture (before and after).
#include <QDialog>
#include <QImage>
#include <functional>
#include <vector>

#include "imaging/ImageOperation.h"

class QCheckBox;
class QLabel;
class QTimer;

namespace ornis {

class TImageParamDialog : public QDialog {
  Q_OBJECT
 public:
  // preview gives the result of the operation on a picture with the given
  // values (the editor honours its region there).
  using PreviewFunction = std::function<QImage(const QImage&, const TOpParams&)>;

  TImageParamDialog(QWidget* parent, TImageOp op, const QImage& picture, const TOpParams& initial,
                    PreviewFunction preview);

  TOpParams Values() const { return values_; }
  // The controls, in the order of the table row (tests drive them).
  QWidget* Control(int index) const { return controls_.at(static_cast<size_t>(index)); }
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  QLabel* PreviewAfter() const { return after_; }
  // Recomputes the preview at once (normally a moment after each change).
  void RefreshPreview();
  // Resize: keeps the proportions while one side is typed.
  QCheckBox* KeepProportions() const { return keep_; }

 private:
  void ValueChanged(int slot, int value);
  void SchedulePreview();

  TImageOp op_;
  TOpParams values_;
  QImage small_;          // the picture reduced for the preview
  double smallScale_ = 1; // small_ size / picture size
  QSize pictureSize_;
  PreviewFunction preview_;
  std::vector<QWidget*> controls_;
  QLabel* before_ = nullptr;
  QLabel* after_ = nullptr;
  QCheckBox* keep_ = nullptr;
  QTimer* timer_ = nullptr;
  bool linking_ = false;
};

}  // namespace ornis
