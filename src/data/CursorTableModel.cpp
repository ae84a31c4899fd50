/*
 * Adapts a DataCursor to Qt's table-model interface. columns_ maps each model column to a cursor
 * field index; it is rebuilt on construction and, inside a model reset, whenever the cursor
 * reports new data or fields. The cursor's row signals are forwarded as Qt's begin and end insert
 * and remove notifications, so the cursor must send each AboutTo signal before its matching done
 * signal. Reads go by record position to the cursor's display text and values; writes go through
 * setData.
 */
#include "data/CursorTableModel.h"

#include "data/DataError.h"

namespace ornis {

CursorTableModel::CursorTableModel(DataCursor* cursor, QObject* parent)
    : QAbstractTableModel(parent), cursor_(cursor) {
  RebuildColumns();
  connect(cursor, &DataCursor::DataSetChanged, this, &CursorTableModel::OnReset);
  connect(cursor, &DataCursor::FieldsChanged, this, &CursorTableModel::OnReset);
  connect(cursor, &DataCursor::RowChanged, this, [this](int row) {
    // Row -1, or a table without visible columns, has no cells to repaint.
    if (row >= 0 && !columns_.isEmpty()) emit dataChanged(index(row, 0), index(row, columns_.size() - 1));
  });
  connect(cursor, &DataCursor::AboutToInsertRow, this, [this](int row) { beginInsertRows({}, row, row); });
  connect(cursor, &DataCursor::RowInserted, this, [this](int) { endInsertRows(); });
  connect(cursor, &DataCursor::AboutToRemoveRow, this, [this](int row) { beginRemoveRows({}, row, row); });
  connect(cursor, &DataCursor::RowRemoved, this, [this](int) { endRemoveRows(); });
}

void CursorTableModel::RebuildColumns() {
  columns_.clear();
  // cursor_ is a QPointer that becomes null once the cursor is destroyed, hence the null checks
  // here and below.
  if (!cursor_) return;
  for (int i = 0; i < cursor_->FieldCount(); ++i)
    if (cursor_->Field(i).Visible()) columns_ << i;
}

void CursorTableModel::OnReset() {
  beginResetModel();
  RebuildColumns();
  endResetModel();
}

int CursorTableModel::FieldOfColumn(int column) const { return column >= 0 && column < columns_.size() ? columns_[column] : -1; }

int CursorTableModel::ColumnOfField(const QString& fieldName) const {
  for (int c = 0; c < columns_.size(); ++c)
    if (cursor_->Column(columns_[c]).name.compare(fieldName, Qt::CaseInsensitive) == 0) return c;
  return -1;
}

int CursorTableModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !cursor_ || !cursor_->Active()) return 0;
  return cursor_->RecordCount();
}

int CursorTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant CursorTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !cursor_ || !cursor_->Active()) return QVariant();
  const int field = FieldOfColumn(index.column());
  if (field < 0) return QVariant();
  const ColumnInfo& col = cursor_->Column(field);
  const bool isBool = col.type == StoredType::Boolean;
  switch (role) {
    case Qt::DisplayRole:
      // A Yes/No cell shows no text, only the check box supplied for CheckStateRole.
      return isBool ? QVariant() : QVariant(cursor_->DisplayTextAt(index.row(), field));
    case Qt::EditRole:
      return cursor_->ValueAt(index.row(), field);
    case Qt::CheckStateRole:
      if (!isBool) return QVariant();
      return cursor_->ValueAt(index.row(), field).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
      switch (col.type) {
        case StoredType::SmallInt:
        case StoredType::Integer:
        case StoredType::AutoInc:
        case StoredType::Float:
        case StoredType::Currency:
          return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
          return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
      }
    default:
      return QVariant();
  }
}

bool CursorTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || !cursor_ || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
  const int field = FieldOfColumn(index.column());
  QVariant v = value;
  // A check box sends Qt::Checked or Qt::Unchecked as an int; it is turned into true or false
  // before it reaches the field.
  if (role == Qt::CheckStateRole) v = value.toInt() == Qt::Checked;
  else if (role != Qt::EditRole) return false;
  try {
    // Model rows count from 0 and the cursor's record numbers from 1, so row 0 is record 1.
    cursor_->SetRecNo(index.row() + 1);
    const bool wasBrowsing = cursor_->GetState() == DataCursor::State::Browse;
    // Only a cursor in Browse is put into Edit here; a cursor already editing is left as it is,
    // and only an edit begun here is cancelled on failure.
    if (wasBrowsing) cursor_->Edit();
    try {
      cursor_->Field(field).SetValue(v);
      cursor_->Post();
    } catch (...) {
      if (wasBrowsing) cursor_->Cancel();
      throw;
    }
  } catch (const DataError& e) {
    // A refused edit returns false and keeps the message for LastError; a success clears it.
    lastError_ = e.Message();
    return false;
  }
  lastError_.clear();
  return true;
}

QVariant CursorTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || !cursor_) return QVariant();
  // Row headers number the rows from 1.
  if (orientation == Qt::Vertical) return section + 1;
  const int field = FieldOfColumn(section);
  return field >= 0 ? QVariant(cursor_->Field(field).DisplayLabel()) : QVariant();
}

Qt::ItemFlags CursorTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (!index.isValid() || !cursor_) return f;
  const int field = FieldOfColumn(index.column());
  if (field < 0 || cursor_->ReadOnly()) return f;
  const ColumnInfo& col = cursor_->Column(field);
  // AutoInc fields stay read-only, and Yes/No fields are checkable but not text-editable, which is
  // why setData accepts either flag.
  if (col.type == StoredType::AutoInc) return f;
  if (col.type == StoredType::Boolean) return f | Qt::ItemIsUserCheckable;
  return f | Qt::ItemIsEditable;
}

}  // namespace ornis
