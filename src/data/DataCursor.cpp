/*
 * Keeps the ordered row keys of one table, selected by the filter, the sort order and, for a
 * detail cursor, the master's current link value, and reads the rows themselves lazily in blocks
 * of keys through one prepared query, with a bounded block cache. Edits go through a buffer: Edit
 * or Append fills it, SetFieldValue changes it, and Post writes it through the connection (an
 * insert, or an update by key checked against the row as read), then patches the key list and
 * drops the cached block. DataField is a light handle of cursor and column index that reads its
 * cursor's columns_, meta_ and current value. A master's moves reach its details by signals, and
 * every move first posts the details' open edits (PostDetails). While DisableControls is in force,
 * signals turn into one pending change that EnableControls emits.
 */
#include "data/DataCursor.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "core/Prompts.h"
#include "data/DataError.h"
#include "data/Values.h"

namespace ornis {

namespace {

// Rows per block, which is also the number of key placeholders bound in the block query; the cache
// holds at most 64 × 256 = 16384 rows.
constexpr int kBlockRows = 256;
// Blocks leave the cache in the order they were loaded, because a cache hit does not move a block
// in cacheOrder_.
constexpr int kMaxBlocks = 64;

// Prefers the engine's own message and uses the driver's text only when that is empty.
QString ErrorText(const QSqlError& e) {
  const QString db = e.databaseText().trimmed();
  return db.isEmpty() ? e.text().trimmed() : db;
}

// Splits at ";" outside brackets, so a bracketed name may hold any character.
QStringList SplitIndexFieldNames(const QString& text) {
  QStringList parts;
  QString current;
  bool inBrackets = false;
  // Brackets do not nest: a "]" always ends one. For example "[A;B]; C" splits into "[A;B]" and "
  // C", which become "A;B" and "C".
  for (const QChar c : text) {
    if (c == u'[') inBrackets = true;
    else if (c == u']') inBrackets = false;
    if (c == u';' && !inBrackets) {
      parts << current;
      current.clear();
    } else {
      current += c;
    }
  }
  parts << current;
  QStringList out;
  for (QString part : parts) {
    part = part.trimmed();
    // Only a pair of outer brackets is removed, so "[A" stays as it is; empty parts such as the
    // middle one of "A;;B" are dropped.
    if (part.startsWith(QLatin1Char('[')) && part.endsWith(QLatin1Char(']')))
      part = part.mid(1, part.size() - 2);
    if (!part.isEmpty()) out << part;
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------- DataField

const QString& DataField::Name() const { return cursor_->columns_.at(index_).name; }
// Each accessor reads through its cursor by index, so the index must still name the same column
// after LoadColumns replaces columns_.
StoredType DataField::Type() const { return cursor_->columns_.at(index_).type; }
int DataField::Size() const { return cursor_->columns_.at(index_).size; }
bool DataField::Required() const { return cursor_->columns_.at(index_).notNull; }
// Comes from the edit buffer in Edit or Insert state, and from the current stored row otherwise.
QVariant DataField::Value() const { return cursor_->CurrentValue(index_); }
QString DataField::DisplayText() const { return ornis::DisplayText(cursor_->columns_.at(index_), Value()); }
QString DataField::AsString() const { return DisplayText(); }
bool DataField::IsNull() const {
  const QVariant v = Value();
  // An invalid value, as returned with no current row or an index out of range, counts as null as
  // well.
  return !v.isValid() || v.isNull();
}
void DataField::SetValue(const QVariant& value) { cursor_->SetFieldValue(index_, value); }
QString DataField::DisplayLabel() const { return cursor_->meta_.at(index_).label; }
int DataField::DisplayWidth() const { return cursor_->meta_.at(index_).width; }
bool DataField::Visible() const { return cursor_->meta_.at(index_).visible; }

void DataField::SetDisplayLabel(const QString& label) {
  cursor_->meta_[index_].label = label;
  emit cursor_->FieldsChanged();
}
void DataField::SetDisplayWidth(int width) {
  cursor_->meta_[index_].width = width;
  emit cursor_->FieldsChanged();
}
void DataField::SetVisible(bool visible) {
  // Unlike the label and width setters, this emits FieldsChanged only on a real change.
  if (cursor_->meta_[index_].visible == visible) return;
  cursor_->meta_[index_].visible = visible;
  emit cursor_->FieldsChanged();
}

// ---------------------------------------------------------------- DataCursor

DataCursor::DataCursor(DataConnection* connection, QObject* parent) : QObject(parent), connection_(connection) {
  if (connection) {
    // The cursor closes when its connection closes, and rereads its columns when its table's
    // schema changes.
    connect(connection, &DataConnection::AboutToClose, this, &DataCursor::OnConnectionClosing);
    connect(connection, &DataConnection::SchemaChanged, this, &DataCursor::OnSchemaChanged);
  }
}

DataCursor::~DataCursor() {
  // Leaves the master's detail list so the master's PostDetails no longer reaches this cursor.
  if (master_) master_->details_.removeAll(QPointer<DataCursor>(this));
  blockQuery_.reset();
}

void DataCursor::SetTableName(const QString& table) {
  if (Active()) Close();
  table_ = table;
  // Display settings are forgotten too, so LoadColumns starts the new table with default labels
  // and widths.
  columns_.clear();
  meta_.clear();
}

void DataCursor::SetIndexFieldNames(const QString& names) {
  indexFieldNames_ = names.trimmed();
  // Refresh posts open edits first and keeps the current record by its key.
  if (Active()) Refresh();
}

QString DataCursor::IndexFieldNames() const { return indexFieldNames_; }

void DataCursor::SetFilter(const Filter& filter) {
  // A filter naming no real column is refused and the previous one kept.
  if (Active()) connection_->ResolveFilter(table_, filter);
  // ResolveFilter throws DataError on an unknown column before filter_ changes, and its result is
  // discarded: the call is only a check. Open edits of details and of this cursor are posted
  // before Reload(false) moves to the first row.
  if (Active()) PostDetails();
  filter_ = filter;
  if (Active()) {
    if (state_ != State::Browse) Post();
    Reload(false);
  }
}

void DataCursor::SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
// Read-only when either the cursor is set so or its connection is.
bool DataCursor::ReadOnly() const { return readOnly_ || (connection_ && connection_->ReadOnly()); }

void DataCursor::SetMasterSource(DataCursor* master, const QString& masterField, const QString& detailField) {
  if (master_) {
    // Drops every connection from the old master's signals to this cursor.
    disconnect(master_, nullptr, this, nullptr);
    master_->details_.removeAll(QPointer<DataCursor>(this));
  }
  master_ = master;
  if (master) master->details_ << QPointer<DataCursor>(this);
  masterField_ = masterField;
  detailField_ = detailField;
  if (master) {
    connect(master, &DataCursor::CurrentChanged, this, &DataCursor::OnMasterChanged);
    connect(master, &DataCursor::DataSetChanged, this, &DataCursor::OnMasterChanged);
    connect(master, &DataCursor::AfterClose, this, &DataCursor::OnMasterChanged);
    connect(master, &DataCursor::RowChanged, this, [this](int row) {
      // RecNo is 1-based and row is 0-based, so only a change to the master's current row reloads
      // this detail.
      if (master_ && row == master_->RecNo() - 1) OnMasterChanged();
    });
  }
  if (Active()) Reload(false);
}

void DataCursor::RequireActive() const {
  if (!Active()) throw DataError(QStringLiteral("Cannot perform this operation on a closed dataset."));
}

void DataCursor::LoadColumns() {
  if (!connection_ || !connection_->Connected())
    throw DataError(QStringLiteral("The connection is closed."));
  // Replaces the given name by its real spelling; DataError from the connection leaves the cursor
  // closed.
  table_ = connection_->ResolveTable(table_);
  connection_->Materialize(table_);
  const QList<ColumnInfo> cols = connection_->Columns(table_);
  QList<FieldMeta> meta;
  for (const ColumnInfo& c : cols) {
    FieldMeta m{c.name, DefaultDisplayWidth(c), true};
    // A column whose name matches one already loaded keeps its label, width and visibility, so a
    // schema change keeps the user's display settings.
    for (int i = 0; i < columns_.size(); ++i)
      if (columns_[i].name == c.name) m = meta_[i];
    meta << m;
  }
  columns_ = cols;
  meta_ = meta;
  rowKey_ = connection_->Dialect().RowKey(columns_);
  // The prepared block query names the old columns, so it is rebuilt on the next RowAt.
  blockQuery_.reset();
}

void DataCursor::Open() {
  if (Active()) return;
  // If LoadColumns throws, the state stays Inactive.
  LoadColumns();
  state_ = State::Browse;
  Reload(false);
  emit AfterOpen();
  emit FieldsChanged();
  emit StateChanged();
}

void DataCursor::Close() {
  if (!Active()) return;
  state_ = State::Inactive;
  buffer_.clear();
  modified_.clear();
  keys_.clear();
  keyIndex_.clear();
  keyIndexDirty_ = true;
  current_ = -1;
  bof_ = eof_ = true;
  ClearCache();
  blockQuery_.reset();
  emit AfterClose();
  emit StateChanged();
  EmitDataSetChanged();
}

// Matches names case-insensitively and returns the real spellings. Any one unknown name discards
// the whole order: "Name;Bogus" yields {"Group_No"} when that column exists, else an empty list,
// and fellBack is set either way.
QStringList DataCursor::ResolveOrder(bool* fellBack) const {
  if (fellBack) *fellBack = false;
  const QStringList names = SplitIndexFieldNames(indexFieldNames_);
  QStringList real;
  for (const QString& n : names) {
    const ColumnInfo* found = nullptr;
    for (const ColumnInfo& c : columns_)
      if (c.name.compare(n, Qt::CaseInsensitive) == 0) found = &c;
    if (!found) {
      // A sort order that names no real column (from a file or the user)
      // falls back to the group order.
      if (fellBack) *fellBack = true;
      for (const ColumnInfo& c : columns_)
        if (c.name.compare(QLatin1String("Group_No"), Qt::CaseInsensitive) == 0) return {c.name};
      return {};
    }
    real << found->name;
  }
  return real;
}

// empty set to true means no row can match: the master is closed or empty, or its link value is
// null, and the caller then skips the query.
Filter DataCursor::EffectiveFilter(bool* empty) const {
  *empty = false;
  Filter f = connection_->ResolveFilter(table_, filter_);
  if (master_) {
    if (!master_->Active() || master_->IsEmpty()) {
      *empty = true;
      return f;
    }
    const QVariant v = MasterValue();
    if (!v.isValid() || v.isNull()) {
      *empty = true;
      return f;
    }
    // Restricts a detail to rows whose detail field equals the master's current value.
    f << connection_->ResolveFilter(table_, {FilterTerm::Equal(detailField_, v)});
  }
  return f;
}

QVariant DataCursor::MasterValue() const {
  if (!master_ || !master_->Active() || master_->IsEmpty()) return QVariant();
  return master_->FieldByName(masterField_).Value();
}

void DataCursor::LoadKeys() {
  keys_.clear();
  keyIndexDirty_ = true;
  // Records the master value these keys belong to; OnMasterChanged compares against it.
  linkValue_ = MasterValue();
  bool empty = false;
  const Filter f = EffectiveFilter(&empty);
  bool fellBack = false;
  const QStringList order = ResolveOrder(&fellBack);
  // The fallback is written back into indexFieldNames_, so it becomes "Group_No" or empty rather
  // than being tried again.
  if (fellBack) indexFieldNames_ = order.isEmpty() ? QString() : order.front();
  if (empty) return;
  // Selects only the row key column, in the resolved order, and keeps every key in keys_.
  QSqlQuery q = connection_->Select(connection_->Dialect().Select(table_, {}, rowKey_, f, order));
  while (q.next()) keys_.push_back(q.value(0).toLongLong());
}

// With keepPosition the same key is looked up in the new list, else the old index is clamped. For
// example, at row 5 whose key is gone, with 3 rows left, current_ becomes 2; without keepPosition
// the cursor goes to row 0.
void DataCursor::Reload(bool keepPosition) {
  const bool hadKey = current_ >= 0 && current_ < static_cast<int>(keys_.size());
  const qint64 key = hadKey ? keys_[current_] : 0;
  const int old = current_;
  LoadKeys();
  // A new key list invalidates every cached block, since blocks are addressed by row number.
  ClearCache();
  const int n = RecordCount();
  if (n == 0) {
    current_ = -1;
  } else if (keepPosition) {
    RebuildIndex();
    const auto it = hadKey ? keyIndex_.constFind(key) : keyIndex_.constEnd();
    current_ = it != keyIndex_.constEnd() ? *it : std::clamp(old, 0, n - 1);
  } else {
    current_ = 0;
  }
  // bof is set unless the position was kept.
  bof_ = n == 0 || !keepPosition;
  eof_ = n == 0;
  EmitDataSetChanged();
  EmitCurrentChanged();
}

void DataCursor::Refresh() {
  RequireActive();
  PostDetails();
  if (state_ != State::Browse) Post();
  Reload(true);
}

void DataCursor::ClearCache() const {
  cache_.clear();
  cacheOrder_.clear();
}

// The block holding row is reread on its next RowAt.
void DataCursor::DropBlock(int row) const {
  cache_.remove(row / kBlockRows);
  cacheOrder_.removeAll(row / kBlockRows);
}

// Built lazily: the key-to-row map is rebuilt only after keys_ changed (keyIndexDirty_).
void DataCursor::RebuildIndex() const {
  if (!keyIndexDirty_) return;
  keyIndex_.clear();
  keyIndex_.reserve(static_cast<qsizetype>(keys_.size()));
  for (int i = 0; i < static_cast<int>(keys_.size()); ++i) keyIndex_.insert(keys_[i], i);
  keyIndexDirty_ = false;
}

const QVariantList& DataCursor::RowAt(int row) const {
  const int b = row / kBlockRows;
  auto it = cache_.find(b);
  // A cached block shorter than this row's offset is stale (loaded when fewer keys existed) and is
  // read again.
  if (it != cache_.end() && static_cast<size_t>(row - b * kBlockRows) >= it->rows.size()) {
    DropBlock(row);
    it = cache_.end();
  }
  if (it == cache_.end()) {
    if (!blockQuery_) {
      QStringList names;
      for (const ColumnInfo& c : columns_) names << c.name;
      // One statement for kBlockRows keys, reused until LoadColumns resets it; its result holds
      // the row key, then the columns, then the row version where there is one.
      const SqlStatement s = connection_->Dialect().SelectKeysIn(table_, names, rowKey_, kBlockRows, true);
      blockQuery_ = std::make_unique<QSqlQuery>(connection_->Database());
      blockQuery_->setForwardOnly(true);
      if (!blockQuery_->prepare(s.sql)) {
        const QString err = ErrorText(blockQuery_->lastError());
        blockQuery_.reset();
        throw DataError(err);
      }
    }
    const int first = b * kBlockRows;
    const int last = std::min(first + kBlockRows, RecordCount());
    // Unused placeholders repeat the block's last key. For example, with 300 rows block 1 has
    // first 256 and last 300, so slots 44 to 255 all bind keys_[299]; byKey keeps a single copy.
    // row must be below RecordCount.
    for (int i = 0; i < kBlockRows; ++i)
      blockQuery_->bindValue(i, keys_[std::min(first + i, last - 1)]);
    if (!blockQuery_->exec()) throw DataError(ErrorText(blockQuery_->lastError()));
    QHash<qint64, QVariantList> byKey;
    const int n = static_cast<int>(columns_.size());
    // The row version, where the engine keeps one, follows the columns.
    const bool versioned = !connection_->Dialect().RowVersion().isEmpty();
    while (blockQuery_->next()) {
      QVariantList values;
      values.reserve(n + 1);
      for (int i = 0; i < n; ++i) values << blockQuery_->value(i + 1);
      if (versioned) values << blockQuery_->value(n + 1);
      byKey.insert(blockQuery_->value(0).toLongLong(), values);
    }
    // Releases the result set so the same prepared query can run for the next block.
    blockQuery_->finish();
    Block block;
    block.rows.reserve(last - first);
    // Rows are stored in keys_ order, not in the order the query returned them.
    for (int i = first; i < last; ++i) {
      auto r = byKey.find(keys_[i]);
      // A row deleted behind the cursor's back reads as empty.
      block.rows.push_back(r != byKey.end() ? *r : QVariantList(n));
    }
    if (cacheOrder_.size() >= kMaxBlocks) cache_.remove(cacheOrder_.takeFirst());
    cacheOrder_ << b;
    it = cache_.insert(b, std::move(block));
  }
  // The reference points into the cache, so it is to be used before another RowAt loads or drops a
  // block.
  return it->rows[row - b * kBlockRows];
}

QVariant DataCursor::ValueAt(int row, int field) const {
  if (row < 0 || row >= RecordCount() || field < 0 || field >= FieldCount()) return QVariant();
  // Only an Edit buffer replaces a stored row here: an inserted row is not in keys_ until Post, so
  // during Insert the rows show stored values.
  if (state_ == State::Edit && row == current_) return buffer_.value(field);
  return ReadValue(columns_[field], RowAt(row).value(field));
}

QString DataCursor::DisplayTextAt(int row, int field) const {
  if (field < 0 || field >= FieldCount()) return QString();
  return DisplayText(columns_[field], ValueAt(row, field));
}

QVariant DataCursor::CurrentValue(int field) const {
  if (field < 0 || field >= FieldCount()) return QVariant();
  if (state_ == State::Edit || state_ == State::Insert) return buffer_.value(field);
  if (current_ < 0) return QVariant();
  return ReadValue(columns_[field], RowAt(current_).value(field));
}

void DataCursor::SetFieldValue(int field, const QVariant& value) {
  if (state_ != State::Edit && state_ != State::Insert)
    throw DataError(QStringLiteral("Dataset not in edit or insert mode."));
  const ColumnInfo& c = columns_.at(field);
  if (c.type == StoredType::AutoInc)
    throw DataError(QStringLiteral("The field '%1' cannot be modified.").arg(c.name));
  // Coerced, then converted with ReadValue, so the buffer holds a value in the same form as one
  // read from the table; modified_ marks the columns Post will write.
  const QVariant v = CoerceValue(c, value);
  buffer_[field] = ReadValue(c, v);
  modified_[field] = true;
  // Only Edit announces RowChanged, as an insert row has no row index yet.
  if (state_ == State::Edit) {
    if (disableCount_ > 0) pendingChange_ = true;
    else emit RowChanged(current_);
  }
}

// ---------------------------------------------------------------- navigation

void DataCursor::MoveTo(int index, bool atBof, bool atEof) {
  RequireActive();
  // Every move first posts the details' open edits and then this cursor's own.
  PostDetails();
  if (state_ != State::Browse) Post();
  const int n = RecordCount();
  if (n == 0) {
    current_ = -1;
    bof_ = eof_ = true;
    return;
  }
  index = std::clamp(index, 0, n - 1);
  const bool moved = index != current_;
  current_ = index;
  bof_ = atBof;
  eof_ = atEof;
  // CurrentChanged fires only on a real move, but the bof and eof flags are set every time.
  if (moved) EmitCurrentChanged();
}

void DataCursor::First() { MoveTo(0, true, false); }

void DataCursor::Last() { MoveTo(RecordCount() - 1, false, true); }

void DataCursor::Next() {
  // At the last row nothing moves: an open edit is posted and eof is set.
  if (IsEmpty() || current_ >= RecordCount() - 1) {
    if (Active() && state_ != State::Browse) Post();
    eof_ = true;
    return;
  }
  MoveTo(current_ + 1);
}

void DataCursor::Prior() {
  if (IsEmpty() || current_ <= 0) {
    if (Active() && state_ != State::Browse) Post();
    bof_ = true;
    return;
  }
  MoveTo(current_ - 1);
}

int DataCursor::MoveBy(int distance) {
  RequireActive();
  if (IsEmpty() || distance == 0) return 0;
  const int from = current_;
  // Widened to long long so current_ plus distance cannot overflow. For example, at row 3 of 20,
  // distance -10 gives target -7: the cursor moves to row 0, bof is set, and -3 is returned.
  const long long target = static_cast<long long>(current_) + distance;
  MoveTo(static_cast<int>(std::clamp<long long>(target, 0, RecordCount() - 1)), target < 0,
         target > RecordCount() - 1);
  return current_ - from;
}

int DataCursor::RecNo() const { return current_ >= 0 ? current_ + 1 : 0; }

void DataCursor::SetRecNo(int recNo) { MoveTo(recNo - 1); }

Bookmark DataCursor::GetBookmark() const {
  if (current_ < 0) return {};
  // A bookmark holds the row key, so it outlives a reload or a new sort order; RowOfBookmark gives
  // -1 once the key is no longer listed.
  return {keys_[current_], true};
}

int DataCursor::RowOfBookmark(const Bookmark& b) const {
  if (!b.valid) return -1;
  RebuildIndex();
  return keyIndex_.value(b.key, -1);
}

bool DataCursor::BookmarkValid(const Bookmark& b) const { return RowOfBookmark(b) >= 0; }

bool DataCursor::GotoBookmark(const Bookmark& b) {
  const int row = RowOfBookmark(b);
  if (row < 0) return false;
  MoveTo(row);
  return true;
}

void DataCursor::DisableControls() { ++disableCount_; }

void DataCursor::EnableControls() {
  if (disableCount_ == 0) return;
  // Calls nest; an extra Enable is ignored. When the count reaches zero a pending change is
  // emitted once as DataSetChanged plus CurrentChanged, which replaces any row-level signals
  // skipped meanwhile.
  if (--disableCount_ == 0 && pendingChange_) {
    pendingChange_ = false;
    emit DataSetChanged();
    emit CurrentChanged();
  }
}

void DataCursor::EmitDataSetChanged() {
  if (disableCount_ > 0) pendingChange_ = true;
  else emit DataSetChanged();
}

void DataCursor::EmitCurrentChanged() {
  if (disableCount_ > 0) pendingChange_ = true;
  else emit CurrentChanged();
}

bool DataCursor::Locate(const QString& field, const QVariant& value, LocateOptions options) {
  RequireActive();
  if (IsEmpty()) return false;
  bool empty = false;
  // The search runs in the database with the cursor's own filter and the search term, so it finds
  // only rows this cursor lists.
  Filter f = EffectiveFilter(&empty);
  if (empty) return false;
  const QString column = connection_->ResolveColumn(table_, field);
  // partialKey searches by prefix with its own case flag; otherwise the equality term gets the
  // case flag set directly.
  FilterTerm term = options.partialKey ? FilterTerm::StartsWith(column, value.toString(), !options.caseInsensitive)
                                       : FilterTerm::Equal(column, value);
  if (!options.partialKey) term.caseSensitive = !options.caseInsensitive;
  f << connection_->ResolveFilter(table_, {term});
  QSqlQuery q = connection_->Select(connection_->Dialect().Select(table_, {}, rowKey_, f, ResolveOrder(nullptr)));
  RebuildIndex();
  int best = -1;
  while (q.next()) {
    const int row = keyIndex_.value(q.value(0).toLongLong(), -1);
    // Of all matches the lowest row wins, which is the first match in the cursor's current order.
    if (row >= 0 && (best < 0 || row < best)) best = row;
  }
  if (best < 0) return false;
  MoveTo(best);
  return true;
}

// ---------------------------------------------------------------- editing

void DataCursor::RequireBrowse(const char* what) const {
  RequireActive();
  // Despite its name this checks only that the cursor is open and writable.
  if (ReadOnly()) throw DataError(QStringLiteral("Cannot %1 a read-only dataset.").arg(QLatin1String(what)));
}

void DataCursor::Append() {
  RequireBrowse("modify");
  if (state_ != State::Browse) Post();
  // Starts with a null buffer; an open edit was posted first.
  buffer_ = QVariantList(FieldCount());
  modified_.assign(FieldCount(), false);
  state_ = State::Insert;
  if (master_ && master_->Active() && !master_->IsEmpty()) {
    const QVariant v = master_->FieldByName(masterField_).Value();
    const QString detail = connection_->ResolveColumn(table_, detailField_);
    for (int i = 0; i < FieldCount(); ++i)
      if (columns_[i].name == detail) {
        buffer_[i] = v;
        modified_[i] = true;
      }
  }
  emit StateChanged();
}

void DataCursor::Edit() {
  RequireBrowse("modify");
  // Already editing or inserting: nothing changes.
  if (state_ != State::Browse) return;
  if (IsEmpty()) throw DataError(QStringLiteral("Cannot perform this operation on an empty dataset."));
  buffer_.clear();
  for (int i = 0; i < FieldCount(); ++i) buffer_ << CurrentValue(i);
  // The row as read now, compared when Post updates it, so a change made meanwhile by someone else
  // is detected.
  editRead_ = CurrentAsRead();
  modified_.assign(FieldCount(), false);
  state_ = State::Edit;
  emit StateChanged();
}

void DataCursor::Post() {
  if (state_ == State::Browse || state_ == State::Inactive) return;
  PostDetails();
  if (state_ == State::Insert) {
    QList<QPair<QString, QVariant>> values;
    for (int i = 0; i < FieldCount(); ++i)
      if (modified_[i]) values << qMakePair(columns_[i].name, buffer_[i]);
    const qint64 key = connection_->InsertRow(table_, values);
    const int row = RecordCount();
    const bool announce = disableCount_ == 0;
    if (announce) emit AboutToInsertRow(row);
    // The new row is appended at the end whatever the sort order, until the next Reload sorts it
    // in.
    keys_.push_back(key);
    keyIndexDirty_ = true;
    DropBlock(row);
    current_ = row;
    bof_ = eof_ = false;
    state_ = State::Browse;
    buffer_.clear();
    if (announce) emit RowInserted(row);
    else pendingChange_ = true;
    emit StateChanged();
    EmitCurrentChanged();
    return;
  }
  QList<Assignment> set;
  for (int i = 0; i < FieldCount(); ++i)
    if (modified_[i]) set << Assignment::Set(columns_[i].name, buffer_[i]);
  if (!set.isEmpty()) {
    // Zero rows updated means the row changed or was deleted since it was read; RefuseStaleRecord
    // throws, which leaves the cursor in Edit with its buffer.
    if (connection_->UpdateRowByKey(table_, rowKey_, keys_[current_], set, editRead_) == 0)
      RefuseStaleRecord("edited");
    DropBlock(current_);
  }
  // With no column modified nothing is written and Edit simply ends.
  state_ = State::Browse;
  buffer_.clear();
  emit StateChanged();
  if (disableCount_ > 0) pendingChange_ = true;
  else emit RowChanged(current_);
}

void DataCursor::Cancel() {
  if (state_ != State::Edit && state_ != State::Insert) return;
  const bool wasEdit = state_ == State::Edit;
  state_ = State::Browse;
  buffer_.clear();
  emit StateChanged();
  // A cancelled insert emits no RowChanged, as it never had a row of its own.
  if (wasEdit) {
    if (disableCount_ > 0) pendingChange_ = true;
    else emit RowChanged(current_);
  }
}

void DataCursor::Delete() {
  if (state_ == State::Insert) {
    // Deleting a record still being inserted only discards it.
    Cancel();
    return;
  }
  RequireBrowse("modify");
  if (IsEmpty()) throw DataError(QStringLiteral("Cannot perform this operation on an empty dataset."));
  PostDetails();
  if (state_ == State::Edit) Cancel();
  // A record someone else changed is not deleted unseen; one someone else
  // deleted already just leaves the cursor.
  if (connection_->DeleteRowByKey(table_, rowKey_, keys_[current_], CurrentAsRead()) == 0 &&
      connection_->RowVersionOf(table_, rowKey_, keys_[current_]).has_value())
    RefuseStaleRecord("deleted");
  const int row = current_;
  const bool announce = disableCount_ == 0;
  if (announce) emit AboutToRemoveRow(row);
  keys_.erase(keys_.begin() + row);
  keyIndexDirty_ = true;
  ClearCache();
  // The cursor stays at the same index, now the following record, or goes to the last row; it
  // becomes -1 when no row is left.
  current_ = std::min(row, RecordCount() - 1);
  bof_ = current_ <= 0;
  eof_ = IsEmpty();
  if (announce) emit RowRemoved(row);
  else pendingChange_ = true;
  EmitCurrentChanged();
}

ReadRow DataCursor::CurrentAsRead() const {
  ReadRow read;
  const QVariantList& row = RowAt(current_);
  // Where the engine keeps row versions, only the version, stored after the columns at index
  // FieldCount, is compared; otherwise every column value is.
  if (!connection_->Dialect().RowVersion().isEmpty()) {
    read.version = row.value(FieldCount());
    return read;
  }
  // A row deleted behind the cursor's back reads as empty: nothing to compare.
  if (row.size() < FieldCount()) return read;
  read.columns = FieldNames();
  read.values = row.mid(0, FieldCount());
  return read;
}

void DataCursor::RefuseStaleRecord(const char* what) {
  const qint64 key = keys_[current_];
  // The record is named by its key column where the table has one.
  QString name = QString::number(key);
  // With an AutoInc column the record is named by it, e.g. key 42 and column ID give "ID 42".
  for (const ColumnInfo& c : columns_)
    if (c.type == StoredType::AutoInc) name = QStringLiteral("%1 %2").arg(c.name, name);
  const bool exists = connection_->RowVersionOf(table_, rowKey_, key).has_value();
  // Always throws; the dropped block makes the next read show the current data.
  DropBlock(current_);
  if (!exists)
    throw DataError(QStringLiteral("The record %1 of '%2' cannot be %3: it has been deleted by another user.")
                        .arg(name, table_, QLatin1String(what)));
  throw DataError(QStringLiteral("The record %1 of '%2' cannot be %3: another user has changed it since it was "
                                 "read. Refresh to see the change, then try again.")
                      .arg(name, table_, QLatin1String(what)));
}

// ---------------------------------------------------------------- fields

QStringList DataCursor::FieldNames() const {
  QStringList out;
  for (const ColumnInfo& c : columns_) out << c.name;
  return out;
}

DataField DataCursor::Field(int index) {
  if (index < 0 || index >= FieldCount())
    throw DataError(QStringLiteral("Field index %1 out of range.").arg(index));
  return DataField(this, index);
}

std::optional<DataField> DataCursor::FindField(const QString& name) {
  for (int i = 0; i < FieldCount(); ++i)
    if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0) return DataField(this, i);
  return std::nullopt;
}

DataField DataCursor::FieldByName(const QString& name) {
  if (auto f = FindField(name)) return *f;
  throw DataError(QStringLiteral("Field '%1' not found.").arg(name));
}

// ---------------------------------------------------------------- reactions

void DataCursor::PostDetails() {
  // Destroyed details are removed first. The loop runs on a copy because Post emits signals whose
  // handlers may change details_; details deeper in the chain post before their own master.
  details_.removeAll(QPointer<DataCursor>());
  const QList<QPointer<DataCursor>> details = details_;
  for (const QPointer<DataCursor>& d : details) {
    if (!d || !d->Active()) continue;
    d->PostDetails();
    if (d->state_ != State::Browse) d->Post();
  }
}

void DataCursor::OnMasterChanged() {
  if (!Active()) return;
  if (state_ != State::Browse) {
    // Every move of the master posts this record first (PostDetails), so an
    // edit still open here belongs to the master row it was made for unless
    // the master was closed or its key changed under it.
    const QVariant now = MasterValue();
    // An open edit still belonging to the same master value is kept, with no reload.
    if (now.isValid() && now == linkValue_) return;
    try {
      Post();
    } catch (const DataError& e) {
      UserPrompts().ShowError(e.Message());
      Cancel();
    }
  }
  Reload(false);
}

void DataCursor::OnConnectionClosing() { Close(); }

void DataCursor::OnSchemaChanged(const QString& table) {
  if (!Active() || table.compare(table_, Qt::CaseInsensitive) != 0) return;
  // An open edit is discarded, since its buffer may no longer match the columns.
  Cancel();
  try {
    // A table rebuilt under another name is gone for a moment: the cursor
    // closes and its owner opens it again.
    if (!connection_->FindTable(table_)) {
      Close();
      return;
    }
    LoadColumns();
    Reload(true);
  } catch (const DataError&) {
    Close();
    return;
  }
  emit FieldsChanged();
}

}  // namespace ornis
