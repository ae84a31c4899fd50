#pragma once
// The active data table as the label print engine walks it.
#include <QPointer>

#include "data/DataCursor.h"
#include "designer/PrintDataSet.h"

namespace ornis {

class TCursorPrintDataSet : public TPrintDataSet {
 public:
  explicit TCursorPrintDataSet(DataCursor* cursor) : cursor_(cursor) {}

  DataCursor* Cursor() const { return cursor_; }

  bool Active() const override;
  bool IsEmpty() const override;
  int RecordCount() const override;
  void First() override;
  void Next() override;
  void MoveBy(int distance) override;
  TPrintBookmark GetBookmark() const override;
  void GotoBookmark(const TPrintBookmark& bookmark) override;
  void FreeBookmark(TPrintBookmark& bookmark) override { bookmark = TPrintBookmark(); }
  void DisableControls() override;
  void EnableControls() override;

 private:
  // A cursor freed while the run holds the adapter reads as closed.
  QPointer<DataCursor> cursor_;
};

}  // namespace ornis
