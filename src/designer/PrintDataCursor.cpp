/*
 * Forwards the print engine's table operations to a DataCursor; each one does nothing, or gives an
 * empty answer, while the cursor is gone or closed.
 */
#include "designer/PrintDataCursor.h"

namespace ornis {

bool TCursorPrintDataSet::Active() const { return cursor_ && cursor_->Active(); }

bool TCursorPrintDataSet::IsEmpty() const { return !Active() || cursor_->IsEmpty(); }

int TCursorPrintDataSet::RecordCount() const { return Active() ? cursor_->RecordCount() : 0; }

void TCursorPrintDataSet::First() {
  if (Active()) cursor_->First();
}

void TCursorPrintDataSet::Next() {
  if (Active()) cursor_->Next();
}

void TCursorPrintDataSet::MoveBy(int distance) {
  if (Active()) cursor_->MoveBy(distance);
}

TPrintBookmark TCursorPrintDataSet::GetBookmark() const {
  // An inactive table gives an invalid bookmark, which GotoBookmark ignores.
  if (!Active()) return {};
  const Bookmark b = cursor_->GetBookmark();
  return {b.key, b.valid};
}

void TCursorPrintDataSet::GotoBookmark(const TPrintBookmark& bookmark) {
  if (!Active() || !bookmark.Valid) return;
  Bookmark b;
  b.key = bookmark.Key;
  b.valid = true;
  cursor_->GotoBookmark(b);
}

void TCursorPrintDataSet::DisableControls() {
  // This checks that the cursor exists, not Active, so each disable still meets its enable if the
  // table closes between the two calls.
  if (cursor_) cursor_->DisableControls();
}

void TCursorPrintDataSet::EnableControls() {
  if (cursor_) cursor_->EnableControls();
}

}  // namespace ornis
