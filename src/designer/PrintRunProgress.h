#pragma once
// The progress of a label print run, as the engine reports it.
#include <functional>
#include <memory>

namespace ornis {

// The progress of a run, reported once per full page (never per label).
// The application shows it in a window with a stop button.
class TPrintProgress {
 public:
  virtual ~TPrintProgress() = default;
  // A page is full: page is the preview's page number, label the labels
  // recorded so far, total the labels of the run. The application lets
  // pending window messages run here so that its stop button can be pressed.
  virtual void ShowProgress(int page, int label, int total) = 0;
  // True once the user asked to stop; the run then ends at this page.
  virtual bool StopRequested() const = 0;
};

// Makes the progress window of one run (freed when the run ends); a run
// without a factory reports nothing and is never stopped.
using TPrintProgressFactory = std::function<std::unique_ptr<TPrintProgress>()>;

}  // namespace ornis
