#pragma once
// A comma-separated file as the data table of a batch print: the design's
// field-bound objects read the current record through the TDataSource side,
// the print engine walks the records through the TPrintDataSet side. Only
// the current record is held; moving reads it from the file.
#include <QStringList>

#include "data/CsvRecordFile.h"
#include "designer/PrintDataSet.h"
#include "objects/DataBinding.h"

namespace ornis::cli {

class TCsvPrintData : public TDataSource, public TPrintDataSet {
 public:
  // file must be open; the first record becomes current.
  explicit TCsvPrintData(CsvRecordFile& file);

  // Both sides: the file is open.
  bool Active() const override { return file_.IsOpen(); }

  QStringList FieldNames() const override { return file_.FieldNames(); }
  bool HasField(const QString& name) const override { return file_.FieldIndex(name) >= 0; }
  QString FieldDisplayText(const QString& name) const override;

  bool IsEmpty() const override { return file_.RecordCount() == 0; }
  int RecordCount() const override { return file_.RecordCount(); }
  void First() override { Go(0); }
  void Next() override { Go(current_ + 1); }
  void MoveBy(int distance) override { Go(current_ + distance); }
  TPrintBookmark GetBookmark() const override { return {current_, current_ >= 0}; }
  void GotoBookmark(const TPrintBookmark& bookmark) override;
  void FreeBookmark(TPrintBookmark& bookmark) override { bookmark = TPrintBookmark(); }
  void DisableControls() override { ++disabled_; }
  void EnableControls() override;

  // The zero-based number of the current record (-1 for an empty file).
  int Current() const { return current_; }

 private:
  // Makes record index current (clamped to the records; the last stays
  // current past the end) and tells the objects unless controls are off.
  // Throws DataError when the record can no longer be read.
  void Go(int index);

  CsvRecordFile& file_;
  QStringList values_;
  int current_ = -1;
  int disabled_ = 0;
  bool pending_ = false;
};

}  // namespace ornis::cli
