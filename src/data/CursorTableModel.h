#pragma once
// A table model over a cursor for grids: one row per record in cursor order,
// one column per visible field in field order, titled with the field's
// display label. Yes/No fields are check boxes. Editing a cell moves the
// cursor to that record, edits and posts it.
#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>

#include "data/DataCursor.h"

namespace ornis {

class CursorTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CursorTableModel(DataCursor* cursor, QObject* parent = nullptr);

  DataCursor* Cursor() const { return cursor_; }
  // The cursor field shown in a model column, and back (-1 when not shown).
  int FieldOfColumn(int column) const;
  int ColumnOfField(const QString& fieldName) const;
  // The text of the last refused edit.
  const QString& LastError() const { return lastError_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  void RebuildColumns();
  void OnReset();

  QPointer<DataCursor> cursor_;
  QVector<int> columns_;
  QString lastError_;
};

}  // namespace ornis
