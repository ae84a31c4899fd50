#pragma once
// The data table a data print run walks: the few cursor operations the label
// print engine needs. The application hands it the active data table through
// TCursorPrintDataSet (PrintDataCursor.h); tests use a table in memory.
#include <cstdint>

namespace ornis {

// A place in the data table that survives moving around.
struct TPrintBookmark {
  std::int64_t Key = 0;
  bool Valid = false;
};

class TPrintDataSet {
 public:
  virtual ~TPrintDataSet() = default;

  virtual bool Active() const = 0;
  // True when the table has no record to print.
  virtual bool IsEmpty() const = 0;
  virtual int RecordCount() const = 0;

  virtual void First() = 0;
  virtual void Next() = 0;
  // Moves by distance records (stops at either end).
  virtual void MoveBy(int distance) = 0;

  virtual TPrintBookmark GetBookmark() const = 0;
  virtual void GotoBookmark(const TPrintBookmark& bookmark) = 0;
  virtual void FreeBookmark(TPrintBookmark& bookmark) = 0;

  // While disabled (calls nest), controls bound to the table do not follow
  // the current record.
  virtual void DisableControls() = 0;
  virtual void EnableControls() = 0;
};

}  // namespace ornis
