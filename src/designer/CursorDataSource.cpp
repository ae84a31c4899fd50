/*
 * Adapts a data cursor to the design surface's data source. SetCursor connects the cursor's open,
 * close and field signals to an active-change notice, and its current-record, data-set and
 * current-row signals to a record-change notice. Every read goes through Active, so a cursor that
 * is null, closed or freed gives no field names, no fields and empty text.
 */
#include "designer/CursorDataSource.h"

namespace ornis {

TCursorDataSource::TCursorDataSource(DataCursor* cursor, QObject* parent) : QObject(parent) { SetCursor(cursor); }

TCursorDataSource::~TCursorDataSource() {
  // Drops every connection from the cursor to this object, so no lambda capturing this can run
  // once it is gone.
  if (cursor_) disconnect(cursor_, nullptr, this, nullptr);
}

void TCursorDataSource::SetCursor(DataCursor* cursor) {
  // Setting the same cursor again neither reconnects nor notifies.
  if (cursor_ == cursor) return;
  if (cursor_) disconnect(cursor_, nullptr, this, nullptr);
  cursor_ = cursor;
  if (cursor_) {
    connect(cursor_, &DataCursor::AfterOpen, this, [this] { NotifyActiveChanged(); });
    connect(cursor_, &DataCursor::AfterClose, this, [this] { NotifyActiveChanged(); });
    connect(cursor_, &DataCursor::FieldsChanged, this, [this] { NotifyActiveChanged(); });
    connect(cursor_, &DataCursor::CurrentChanged, this, [this] { NotifyRecordChanged(); });
    connect(cursor_, &DataCursor::DataSetChanged, this, [this] { NotifyRecordChanged(); });
    connect(cursor_, &DataCursor::RowChanged, this, [this](int row) {
      // Rows count from 0 and RecNo from 1, so row 4 matches record 5; changes to other rows are
      // not passed on.
      if (cursor_ && row == cursor_->RecNo() - 1) NotifyRecordChanged();
    });
    // Once the cursor is destroyed the QPointer reads null, so this notice reports the source
    // inactive.
    connect(cursor_, &QObject::destroyed, this, [this] { NotifyActiveChanged(); });
  }
  NotifyActiveChanged();
}

bool TCursorDataSource::Active() const { return cursor_ && cursor_->Active(); }

QStringList TCursorDataSource::FieldNames() const { return Active() ? cursor_->FieldNames() : QStringList(); }

bool TCursorDataSource::HasField(const QString& name) const {
  return Active() && cursor_->FindField(name).has_value();
}

QString TCursorDataSource::FieldDisplayText(const QString& name) const {
  // A record number of 0 gives empty text, and so does a name the cursor cannot find.
  if (!Active() || cursor_->RecNo() == 0) return QString();
  const std::optional<DataField> field = cursor_->FindField(name);
  return field ? field->DisplayText() : QString();
}

}  // namespace ornis
