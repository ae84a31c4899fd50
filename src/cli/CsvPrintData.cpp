/*
 * Serves one record of a comma-separated file at a time to both the field-bound objects and the
 * print engine. Moving to a record reads it from the file, and the objects are told at once or
 * once controls are enabled again.
 */
#include "cli/CsvPrintData.h"

#include <algorithm>

#include "data/DataError.h"

namespace ornis::cli {

TCsvPrintData::TCsvPrintData(CsvRecordFile& file) : file_(file) { Go(0); }

QString TCsvPrintData::FieldDisplayText(const QString& name) const {
  const int i = file_.FieldIndex(name);
  return i >= 0 && i < values_.size() ? values_[i] : QString();
}

void TCsvPrintData::GotoBookmark(const TPrintBookmark& bookmark) {
  if (bookmark.Valid) Go(static_cast<int>(bookmark.Key));
}

void TCsvPrintData::EnableControls() {
  // Disable calls nest; only the enable that brings the count back to zero delivers the single
  // notification held back meanwhile.
  if (disabled_ > 0 && --disabled_ == 0 && pending_) {
    pending_ = false;
    NotifyRecordChanged();
  }
}

void TCsvPrintData::Go(int index) {
  const int count = file_.RecordCount();
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  if (index == current_) return;
  // Sequential moves keep reading without seeking.
  if (file_.NextIndex() != index) file_.Seek(index);
  // The scan counted this record: a file that no longer has it was changed.
  if (!file_.ReadNext(values_))
    throw DataError(QStringLiteral("the data file changed while it was printed (record %1 is gone)").arg(index + 1));
  current_ = index;
  if (disabled_ > 0)
    pending_ = true;
  else
    NotifyRecordChanged();
}

}  // namespace ornis::cli
