#pragma once
// A cursor over one table of a connection: the rows that pass its filter, in
// the order of its index field names, with a current record, bookmarks,
// locating, and editing of one record at a time (append or edit, then post
// or cancel). Only the row keys are held; rows are read in blocks when
// they are looked at, so large tables open fast and stay small.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "data/DataConnection.h"
#include "data/Filter.h"
#include "data/Schema.h"

class QSqlQuery;

namespace ornis {

class DataCursor;

// A place in a cursor that survives refreshes and reordering.
struct Bookmark {
  qint64 key = 0;
  bool valid = false;
};

struct LocateOptions {
  bool partialKey = false;       // the column begins with the value
  bool caseInsensitive = false;
};

// One field of the current record (a light handle; valid while the cursor's
// field list is unchanged).
class DataField {
 public:
  DataField(DataCursor* cursor, int index) : cursor_(cursor), index_(index) {}

  int Index() const { return index_; }
  const QString& Name() const;
  StoredType Type() const;
  int Size() const;
  bool Required() const;

  QVariant Value() const;
  QString AsString() const;  // the display text
  QString DisplayText() const;
  bool IsNull() const;
  // Sets the value in the record being edited or appended; converts it to
  // the column's type and refuses a text longer than the column.
  void SetValue(const QVariant& value);
  void Clear() { SetValue(QVariant()); }

  QString DisplayLabel() const;
  void SetDisplayLabel(const QString& label);
  int DisplayWidth() const;
  void SetDisplayWidth(int width);
  bool Visible() const;
  void SetVisible(bool visible);

 private:
  DataCursor* cursor_;
  int index_;
};

class DataCursor : public QObject {
  Q_OBJECT

 public:
  enum class State { Inactive, Browse, Edit, Insert };

  explicit DataCursor(DataConnection* connection, QObject* parent = nullptr);
  ~DataCursor() override;

  DataConnection* Connection() const { return connection_; }

  // ---- what the cursor shows (changing any of these while open re-reads)
  void SetTableName(const QString& table);
  const QString& TableName() const { return table_; }
  // Column names separated by ";", each plain or in brackets ("Group_No",
  // "[이름]"). Names are checked against the table's real columns; when one
  // is unknown the order falls back to "Group_No" (or to none when the table
  // has no such column).
  void SetIndexFieldNames(const QString& names);
  QString IndexFieldNames() const;
  // The real columns the order names, in order (brackets and letter case resolved).
  QStringList OrderFields() const { return ResolveOrder(nullptr); }
  // Every term must hold; column names are checked when the cursor opens.
  void SetFilter(const Filter& filter);
  const Filter& GetFilter() const { return filter_; }
  void SetReadOnly(bool readOnly);
  bool ReadOnly() const;
  // Follows a master cursor: shows the rows whose detailField equals the
  // master's current masterField (none while the master is empty or null).
  // Appended records get the master's value. Before the master moves, is
  // re-read or posts, a record being edited here is posted; when that fails
  // the error reaches the master's caller and the master stays where it was.
  void SetMasterSource(DataCursor* master, const QString& masterField, const QString& detailField);

  // ---- opening
  void Open();
  void Close();
  bool Active() const { return state_ != State::Inactive; }
  // Reads the rows again; stays on the same record when it is still there,
  // else on the record now at the same number.
  void Refresh();

  // ---- navigation
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance);  // returns the distance moved
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  bool IsEmpty() const { return keys_.empty(); }
  int RecordCount() const { return static_cast<int>(keys_.size()); }
  int RecNo() const;  // 1-based; 0 when empty
  void SetRecNo(int recNo);

  Bookmark GetBookmark() const;
  bool BookmarkValid(const Bookmark& b) const;
  bool GotoBookmark(const Bookmark& b);
  void FreeBookmark(Bookmark& b) { b = Bookmark(); }

  // While disabled (calls nest), no change is announced and detail cursors
  // do not follow; enabling again announces one full change.
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return disableCount_ > 0; }

  // Moves to the first record, in cursor order, whose field equals the value
  // (or begins with it); returns false and stays when there is none.
  bool Locate(const QString& field, const QVariant& value, LocateOptions options = {});

  // ---- editing
  State GetState() const { return state_; }
  void Append();
  void Edit();
  void Post();
  void Cancel();
  void Delete();

  // ---- fields
  int FieldCount() const { return static_cast<int>(columns_.size()); }
  QStringList FieldNames() const;
  DataField Field(int index);
  DataField FieldByName(const QString& name);  // throws DataError when unknown
  std::optional<DataField> FindField(const QString& name);
  const ColumnInfo& Column(int index) const { return columns_.at(index); }

  // ---- random access for grids and exports (rows from 0; the current
  // record does not move)
  QVariant ValueAt(int row, int field) const;
  QString DisplayTextAt(int row, int field) const;
  int RowOfBookmark(const Bookmark& b) const;  // -1 when not in the cursor

 signals:
  void AfterOpen();
  void AfterClose();
  void DataSetChanged();             // rows, order or filter changed
  void FieldsChanged();              // the field list or its display settings changed
  void CurrentChanged();             // the current record moved
  void RowChanged(int row);          // a row's values changed
  void AboutToInsertRow(int row);
  void RowInserted(int row);
  void AboutToRemoveRow(int row);
  void RowRemoved(int row);
  void StateChanged();

 private:
  friend class DataField;
  struct FieldMeta {
    QString label;
    int width = 0;
    bool visible = true;
  };
  struct Block {
    std::vector<QVariantList> rows;
  };

  void LoadColumns();
  void LoadKeys();
  void Reload(bool keepPosition);
  Filter EffectiveFilter(bool* empty) const;
  QStringList ResolveOrder(bool* fellBack) const;
  const QVariantList& RowAt(int row) const;
  void ClearCache() const;
  void DropBlock(int row) const;
  void RebuildIndex() const;
  // Makes row index current with the given beginning and end flags, then
  // tells the listeners (who thus see the flags of the new position).
  void MoveTo(int index, bool atBof = false, bool atEof = false);
  void RequireBrowse(const char* what) const;
  void RequireActive() const;
  void EmitDataSetChanged();
  void EmitCurrentChanged();
  void OnMasterChanged();
  // Posts the records being edited in the detail cursors (and theirs);
  // throws DataError, leaving everything where it is, when one cannot be saved.
  void PostDetails();
  QVariant MasterValue() const;
  void OnConnectionClosing();
  void OnSchemaChanged(const QString& table);
  QVariant CurrentValue(int field) const;
  void SetFieldValue(int field, const QVariant& value);
  // Throws the error for an edit or deletion of the current record that
  // changed no row: someone else changed or deleted it since it was read.
  [[noreturn]] void RefuseStaleRecord(const char* what);
  // The current record as read (its version, or its values).
  ReadRow CurrentAsRead() const;

  QPointer<DataConnection> connection_;
  QString table_;
  QString indexFieldNames_;
  Filter filter_;
  bool readOnly_ = false;
  QPointer<DataCursor> master_;
  QString masterField_;
  QString detailField_;
  QList<QPointer<DataCursor>> details_;
  QVariant linkValue_;  // the master's value the rows were read for

  State state_ = State::Inactive;
  QList<ColumnInfo> columns_;
  QList<FieldMeta> meta_;
  QString rowKey_;
  std::vector<qint64> keys_;
  mutable QHash<qint64, int> keyIndex_;
  mutable bool keyIndexDirty_ = true;
  int current_ = -1;
  bool bof_ = true;
  bool eof_ = true;

  QVariantList buffer_;
  std::vector<bool> modified_;
  ReadRow editRead_;  // the record being edited as it was read

  mutable QHash<int, Block> cache_;
  mutable QList<int> cacheOrder_;
  mutable std::unique_ptr<QSqlQuery> blockQuery_;

  int disableCount_ = 0;
  bool pendingChange_ = false;
};

}  // namespace ornis
