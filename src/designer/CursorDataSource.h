#pragma once
// The design surface's data source over a data cursor: the active data table
// of the main window. Field-bound objects of the surfaces it is attached to
// follow the cursor's current record and hear when it opens and closes.
//
//   TCursorDataSource source;
//   AttachDataSource(&designer, &source);   // objects/DataBinding.h
//   source.SetCursor(memberTable);          // the table opened in the data window
#include <QObject>
#include <QPointer>

#include "data/DataCursor.h"
#include "objects/DataBinding.h"

namespace ornis {

class TCursorDataSource : public QObject, public TDataSource {
  Q_OBJECT

 public:
  explicit TCursorDataSource(DataCursor* cursor = nullptr, QObject* parent = nullptr);
  ~TCursorDataSource() override;

  DataCursor* Cursor() const { return cursor_; }
  // Follows another table (or none); the links hear an active change.
  void SetCursor(DataCursor* cursor);

  bool Active() const override;
  QStringList FieldNames() const override;
  bool HasField(const QString& name) const override;
  QString FieldDisplayText(const QString& name) const override;

 private:
  // A cursor freed while attached reads as closed.
  QPointer<DataCursor> cursor_;
  QMetaObject::Connection destroyed_;
};

}  // namespace ornis
