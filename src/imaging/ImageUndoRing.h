#pragma once
// The image editor's undo states: at most UndoMax pictures, oldest first,
// each kept as a file "$." + three digits in a private temporary folder
// that is removed with the ring. The counter names the next state's file;
// it wraps to 1 after UndoMax. Undone pictures are kept for redo the same
// way until the next operation.
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

namespace ornis {

class TImageUndoRing {
 public:
  // parentFolder: where the private folder is made (the system's
  // temporary folder when empty).
  explicit TImageUndoRing(int undoMax, const QString& parentFolder = QString());
  ~TImageUndoRing();
  TImageUndoRing(const TImageUndoRing&) = delete;
  TImageUndoRing& operator=(const TImageUndoRing&) = delete;

  // Saves a state of the picture before an operation. False when it could
  // not be saved: the state is dropped again (the operation still runs).
  // Clears the redo states.
  bool Push(const QImage& image, int bitsPerPixel);
  // Drops the newest state without loading it (a cancelled operation).
  void DropNewest();

  enum class Result { Empty, Restored, Missing };
  // Loads the newest state into image/bitsPerPixel and drops it. Missing:
  // the state's file is gone or unreadable; it is dropped and the picture
  // is left as it was. current is kept for redo when Restored.
  Result Undo(QImage& image, int& bitsPerPixel);
  // Takes the newest redo state back; the current picture becomes an undo
  // state again.
  Result Redo(QImage& image, int& bitsPerPixel);

  int Count() const { return static_cast<int>(states_.size()); }
  int RedoCount() const { return static_cast<int>(redo_.size()); }
  bool IsEmpty() const { return states_.empty(); }
  int UndoMax() const { return undoMax_; }
  int UndoCounter() const { return counter_; }
  bool UndoWrapped() const { return wrapped_; }
  // The numbers of the states' files, oldest first.
  std::vector<int> StateNumbers() const { return {states_.begin(), states_.end()}; }
  // The file of state number n ("$." + three digits).
  QString StateFile(int n) const;
  bool IsUsable() const { return dir_ && dir_->isValid(); }

  // The raw form of a state file (no compression: quick for large pictures).
  static bool WriteState(const QString& fileName, const QImage& image, int bitsPerPixel);
  static bool ReadState(const QString& fileName, QImage& image, int& bitsPerPixel);

 private:
  bool PushNumbered(const QImage& image, int bitsPerPixel);

  std::unique_ptr<QTemporaryDir> dir_;
  int undoMax_;
  std::deque<int> states_;
  int counter_ = 0;
  bool wrapped_ = false;
  int redoSerial_ = 0;
  std::vector<QString> redo_;  // files, newest last
};

}  // namespace ornis
