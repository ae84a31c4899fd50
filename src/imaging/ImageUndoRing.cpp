/*
 * Keeps the editor's undo states as raw files in a private temporary folder. Push and Redo pass
 * pictures to PushNumbered, which numbers a state with the wrapping counter, trims the deque to
 * undoMax_ and writes the file with WriteState. Undo reads the newest state back with ReadState
 * and first saves the current picture as a "redo.N" file. states_ holds file numbers oldest first
 * and redo_ holds redo paths newest last. Push empties redo_, so redo only works straight after
 * undos.
 */
#include "imaging/ImageUndoRing.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>

namespace ornis {

namespace {

// ReadState rejects any file whose first 8 bytes differ from these.
constexpr char kMagic[8] = {'O', 'F', 'U', 'N', 'D', 'O', '1', '\0'};

// Written and read as raw memory: eight chars and six qint32, 32 bytes with no padding.
struct StateHeader {
  char magic[8];
  qint32 width, height, format, bitsPerPixel, colours, bytesPerLine;
};

}  // namespace

// The XXXXXX in the template becomes a unique suffix. An undoMax of 0 or less still keeps one
// state.
TImageUndoRing::TImageUndoRing(int undoMax, const QString& parentFolder)
    : dir_(std::make_unique<QTemporaryDir>((parentFolder.isEmpty() ? QDir::tempPath() : parentFolder) +
                                           QStringLiteral("/ornisflex-image-XXXXXX"))),
      undoMax_(std::max(1, undoMax)) {}

TImageUndoRing::~TImageUndoRing() = default;  // the folder goes with its files

QString TImageUndoRing::StateFile(int n) const {
  // State 7 gives "$.007"; the digits are zero-padded to three.
  return dir_->filePath(QStringLiteral("$.") + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
}

bool TImageUndoRing::WriteState(const QString& fileName, const QImage& image, int bitsPerPixel) {
  QFile f(fileName);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  StateHeader h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.width = image.width();
  h.height = image.height();
  h.format = image.format();
  h.bitsPerPixel = bitsPerPixel;
  h.colours = static_cast<qint32>(image.colorCount());
  h.bytesPerLine = static_cast<qint32>(image.bytesPerLine());
  bool ok = f.write(reinterpret_cast<const char*>(&h), sizeof h) == sizeof h;
  const QList<QRgb> table = image.colorTable();
  if (ok && !table.isEmpty()) {
    const qint64 n = static_cast<qint64>(table.size() * sizeof(QRgb));
    ok = f.write(reinterpret_cast<const char*>(table.constData()), n) == n;
  }
  if (ok) ok = f.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes();
  return ok && f.flush();
}

bool TImageUndoRing::ReadState(const QString& fileName, QImage& image, int& bitsPerPixel) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return false;
  StateHeader h{};
  if (f.read(reinterpret_cast<char*>(&h), sizeof h) != sizeof h) return false;
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return false;
  // The limits are checked before the picture is allocated, so a damaged header cannot ask for a
  // huge image or more than 256 colours.
  if (h.width <= 0 || h.height <= 0 || h.width > 65536 || h.height > 65536 || h.colours < 0 || h.colours > 256 ||
      h.format <= QImage::Format_Invalid || h.format >= QImage::NImageFormats)
    return false;
  QImage img(h.width, h.height, static_cast<QImage::Format>(h.format));
  // The pixel bytes are copied line padding and all, so the stride must match the one that was
  // written.
  if (img.isNull() || img.bytesPerLine() != h.bytesPerLine) return false;
  if (h.colours > 0) {
    QList<QRgb> table(h.colours);
    const qint64 n = static_cast<qint64>(table.size() * sizeof(QRgb));
    if (f.read(reinterpret_cast<char*>(table.data()), n) != n) return false;
    img.setColorTable(table);
  }
  if (f.read(reinterpret_cast<char*>(img.bits()), img.sizeInBytes()) != img.sizeInBytes()) return false;
  // The outputs change only after every read has succeeded.
  image = std::move(img);
  bitsPerPixel = h.bitsPerPixel;
  return true;
}

// With undoMax 3, pushes take the numbers 1, 2 and 3; the fourth wraps to 1. The deque [1,2,3,1]
// is then trimmed by deleting the old "$.001" before the new one is written, which leaves [2,3,1].
bool TImageUndoRing::PushNumbered(const QImage& image, int bitsPerPixel) {
  ++counter_;
  if (counter_ > undoMax_) {
    counter_ = 1;
    wrapped_ = true;
  }
  states_.push_back(counter_);
  while (static_cast<int>(states_.size()) > undoMax_) {
    QFile::remove(StateFile(states_.front()));
    states_.pop_front();
  }
  if (IsUsable() && WriteState(StateFile(counter_), image, bitsPerPixel)) return true;
  // On failure the partial file and its number go again, and the counter returns to the newest
  // state left. The oldest state trimmed above stays dropped.
  QFile::remove(StateFile(counter_));
  states_.pop_back();
  counter_ = states_.empty() ? 0 : states_.back();
  return false;
}

bool TImageUndoRing::Push(const QImage& image, int bitsPerPixel) {
  for (const QString& f : redo_) QFile::remove(f);
  redo_.clear();
  return PushNumbered(image, bitsPerPixel);
}

void TImageUndoRing::DropNewest() {
  if (states_.empty()) return;
  QFile::remove(StateFile(states_.back()));
  states_.pop_back();
  // The next state takes the number after the newest one left, so the
  // counter never goes below 0 even after it wrapped.
  counter_ = states_.empty() ? 0 : states_.back();
}

TImageUndoRing::Result TImageUndoRing::Undo(QImage& image, int& bitsPerPixel) {
  if (states_.empty()) return Result::Empty;
  QImage restored;
  int bpp = 0;
  const bool ok = ReadState(StateFile(states_.back()), restored, bpp);
  if (ok) {
    const QString redoFile = dir_->filePath(QStringLiteral("redo.%1").arg(++redoSerial_));
    // If the redo copy cannot be written, the undo still goes ahead but leaves nothing to redo.
    if (WriteState(redoFile, image, bitsPerPixel)) redo_.push_back(redoFile);
  }
  DropNewest();
  if (!ok) return Result::Missing;
  image = std::move(restored);
  bitsPerPixel = bpp;
  return Result::Restored;
}

TImageUndoRing::Result TImageUndoRing::Redo(QImage& image, int& bitsPerPixel) {
  if (redo_.empty()) return Result::Empty;
  const QString file = redo_.back();
  redo_.pop_back();
  QImage restored;
  int bpp = 0;
  const bool ok = ReadState(file, restored, bpp);
  QFile::remove(file);
  if (!ok) return Result::Missing;
  // PushNumbered rather than Push, so the remaining redo states survive a chain of redos. Its
  // result is ignored.
  PushNumbered(image, bitsPerPixel);
  image = std::move(restored);
  bitsPerPixel = bpp;
  return Result::Restored;
}

}  // namespace ornis
