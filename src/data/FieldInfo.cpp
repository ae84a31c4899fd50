/*
 * Owns the column records that the dialogs build, as heap copies inside a TdzFieldList whose Get
 * throws DataError on a bad index. It maps between type words, type indexes and translated display
 * names through one static type table. It also turns field lists, a catalogue sample table (TA210
 * rows with their TA220 detail rows) or the first table of a connection into "[name] type" text or
 * ColumnDef lists. Names taken from existing tables that clash with the fixed member columns get
 * "_" appended.
 */
#include "data/FieldInfo.h"

#include <QCoreApplication>

#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataError.h"

namespace ornis {

int TdzFieldList::Add(const TdzFieldInfo& info) {
  // Each record lives on the heap, so a reference from Get survives later Adds even when the
  // vector reallocates. Delete destroys the record.
  items_.push_back(std::make_unique<TdzFieldInfo>(info));
  return Count() - 1;
}

void TdzFieldList::Delete(int index) {
  // Get is called only for its bounds check, so a bad index throws before erase is reached.
  Get(index);
  items_.erase(items_.begin() + index);
}

void TdzFieldList::Clear() { items_.clear(); }

TdzFieldInfo& TdzFieldList::Get(int index) {
  if (index < 0 || index >= Count()) throw DataError(QStringLiteral("List index out of bounds (%1).").arg(index));
  return *items_[static_cast<size_t>(index)];
}

const TdzFieldInfo& TdzFieldList::Get(int index) const {
  // The const version reuses the non-const check and changes nothing.
  return const_cast<TdzFieldList*>(this)->Get(index);
}

// The display names were marked under the context "FieldInfo", so the lookup has to use that same
// context.
QString TypeDisplayName(const FieldTypeEntry& e) { return QCoreApplication::translate("FieldInfo", e.displayName); }

const QList<FieldTypeEntry>& FieldTypes() {
  static const QList<FieldTypeEntry> kTypes = {
      {0, QT_TRANSLATE_NOOP("FieldInfo", "文字列"), "VARCHAR", true},
      {1, QT_TRANSLATE_NOOP("FieldInfo", "整数"), "LONG", true},
      {2, QT_TRANSLATE_NOOP("FieldInfo", "实数"), "DOUBLE", true},
      {3, QT_TRANSLATE_NOOP("FieldInfo", "通话"), "CURRENCY", true},
      {4, QT_TRANSLATE_NOOP("FieldInfo", "日期/时间"), "DATETIME", true},
      {5, QT_TRANSLATE_NOOP("FieldInfo", "留言"), "MEMO", true},
      {6, QT_TRANSLATE_NOOP("FieldInfo", "是/否"), "LOGICAL", true},
      {7, QT_TRANSLATE_NOOP("FieldInfo", "系列号码"), "AUTOINCREMENT", false},
      {8, QT_TRANSLATE_NOOP("FieldInfo", "二进制"), "BINARY", false},
      {9, QT_TRANSLATE_NOOP("FieldInfo", "OLE 个体"), "OLEOBJECT", false},
  };
  return kTypes;
}

QStringList OfferedTypeNames() {
  QStringList out;
  for (const FieldTypeEntry& e : FieldTypes())
    if (e.offered) out << TypeDisplayName(e);
  return out;
}

// The whole word is compared, ignoring case. "varchar" gives 0, but "VARCHAR(40)" gives 255.
int TypeWordToIndex(const QString& typeWord) {
  for (const FieldTypeEntry& e : FieldTypes())
    if (typeWord.compare(QLatin1String(e.typeWord), Qt::CaseInsensitive) == 0) return e.index;
  return 255;
}

// The comparison is against translated names and is case-sensitive, so the caller must pass the
// name in the current interface language.
QString TypeNameToTypeWord(const QString& displayName) {
  for (const FieldTypeEntry& e : FieldTypes())
    if (displayName == TypeDisplayName(e)) return QLatin1String(e.typeWord);
  return QString();
}

QString TypeIndexToName(int index) {
  for (const FieldTypeEntry& e : FieldTypes())
    if (e.index == index) return TypeDisplayName(e);
  return QString();
}

// For example, Text with size 50 gives "VARCHAR(50)", and size 0 gives "VARCHAR". Types not listed
// give an empty word.
QString TypeWordForStoredType(StoredType type, int size) {
  switch (type) {
    case StoredType::Text:
    case StoredType::WideText:
      return size > 0 ? QStringLiteral("VARCHAR(%1)").arg(size) : QStringLiteral("VARCHAR");
    case StoredType::SmallInt:
    case StoredType::Integer:
    case StoredType::Bytes:
    case StoredType::AutoInc:
      return QStringLiteral("LONG");
    case StoredType::Boolean: return QStringLiteral("LOGICAL");
    case StoredType::Float: return QStringLiteral("DOUBLE");
    case StoredType::Currency: return QStringLiteral("CURRENCY");
    case StoredType::Date:
    case StoredType::Time:
    case StoredType::DateTime: return QStringLiteral("DATETIME");
    case StoredType::Memo: return QStringLiteral("MEMO");
    default: return QString();
  }
}

// The output is always upper case. For example, "varchar" with 30 gives "VARCHAR(30)".
QString TypeWithSize(const QString& typeWord, int size) {
  if (typeWord.compare(QLatin1String("VARCHAR"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("VARCHAR(%1)").arg(size);
  return typeWord;
}

bool IsReservedFieldName(const QString& name) {
  for (const char* r : {"Checked", "Group_No", "Member_No"})
    if (name.compare(QLatin1String(r), Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString UnreservedFieldName(const QString& name) {
  // Only one "_" is added. For example, "group_no" becomes "group_no_", which is no longer
  // reserved.
  return IsReservedFieldName(name) ? name + QLatin1Char('_') : name;
}

QString ColumnDefinitionText(const TdzFieldList& fields) {
  QStringList parts;
  for (int i = 0; i < fields.Count(); ++i) {
    const TdzFieldInfo& f = fields.Get(i);
    // Brackets keep names with spaces intact. For example, "First Name" with VARCHAR 30 gives
    // "[First Name] VARCHAR(30)".
    parts << QLatin1Char('[') + f.Name + QStringLiteral("] ") + TypeWithSize(f.DataType, f.Size);
  }
  return parts.join(QStringLiteral(", "));
}

QString ColumnNameText(const TdzFieldList& fields) {
  QStringList parts;
  // Every name keeps a trailing space, giving "[A] , [B] ".
  for (int i = 0; i < fields.Count(); ++i) parts << QLatin1Char('[') + fields.Get(i).Name + QStringLiteral("] ");
  return parts.join(QStringLiteral(", "));
}

TdzFieldList SampleTableFields(DataConnection& catalogue, const QString& tableName) {
  TdzFieldList out;
  DataCursor tables(&catalogue);
  tables.SetTableName(QStringLiteral("TA210"));
  tables.SetReadOnly(true);
  // The filter value is bound as a parameter, so the table name is never pasted into SQL.
  tables.SetFilter({FilterTerm::Equal(QStringLiteral("TABL_NAME"), tableName)});
  tables.Open();
  // With no matching TA210 row the detail cursor is never opened, and the list comes back empty.
  if (tables.IsEmpty()) return out;
  DataCursor columns(&catalogue);
  columns.SetTableName(QStringLiteral("TA220"));
  columns.SetReadOnly(true);
  // The TA220 rows are restricted to the master's current TABL_NOXX, which is the first TA210 row
  // that matched.
  columns.SetMasterSource(&tables, QStringLiteral("TABL_NOXX"), QStringLiteral("TABL_NOXX"));
  columns.Open();
  for (columns.First(); !columns.Eof(); columns.Next()) {
    TdzFieldInfo f;
    f.Name = columns.FieldByName(QStringLiteral("FILD_NAME")).Value().toString();
    f.DataType = columns.FieldByName(QStringLiteral("DATA_TYPE")).Value().toString();
    f.Size = columns.FieldByName(QStringLiteral("FILD_SIZE")).Value().toInt();
    f.PointNumber = columns.FieldByName(QStringLiteral("PINT_NUMB")).Value().toInt();
    f.Required = columns.FieldByName(QStringLiteral("FILD_REQD")).Value().toBool();
    f.Indexed = columns.FieldByName(QStringLiteral("FILD_INDX")).Value().toBool();
    // Setting TargetName to Name lets the list be used for a conversion without renaming.
    f.TargetName = f.Name;
    out.Add(f);
  }
  return out;
}

QString SampleTableDefinitionText(DataConnection& catalogue, const QString& tableName) {
  const TdzFieldList fields = SampleTableFields(catalogue, tableName);
  QStringList parts;
  for (int i = 0; i < fields.Count(); ++i) {
    const TdzFieldInfo& f = fields.Get(i);
    parts << f.Name + QLatin1Char(' ') + TypeWithSize(f.DataType, f.Size);
  }
  return parts.join(QStringLiteral(", "));
}

namespace {

struct ExistingColumn {
  QString name;
  QString typeWord;  // may carry "(size)"
  int size;
};

QList<ExistingColumn> ExistingColumns(DataConnection& source) {
  // Only the first name listed is read. A connection with no tables gives an empty list.
  const QStringList tables = source.TableNames();
  if (tables.isEmpty()) return {};
  QList<ExistingColumn> out;
  for (const ColumnInfo& c : source.Columns(tables.front()))
    out << ExistingColumn{UnreservedFieldName(c.name), TypeWordForStoredType(c.type, c.size), c.size};
  return out;
}

}  // namespace

QString ExistingTableDefinitionText(DataConnection& source) {
  QStringList parts;
  for (const ExistingColumn& c : ExistingColumns(source))
    parts << QLatin1Char('[') + c.name + QStringLiteral("] ") + c.typeWord;
  return parts.join(QStringLiteral(", "));
}

QList<ColumnDef> ExistingTableColumnDefs(DataConnection& source) {
  QList<ColumnDef> out;
  for (const ExistingColumn& c : ExistingColumns(source)) {
    ColumnDef d;
    d.name = c.name;
    // This strips the size suffix, so "VARCHAR(50)" becomes "VARCHAR". TypeWordForStoredType
    // writes upper case, so the case-sensitive test below is enough.
    d.typeWord = c.typeWord.section(QLatin1Char('('), 0, 0);
    d.size = d.typeWord == QLatin1String("VARCHAR") ? c.size : 0;
    out << d;
  }
  return out;
}

QList<ColumnDef> ColumnDefsFromFieldList(const TdzFieldList& fields, bool useTargetNames) {
  QList<ColumnDef> out;
  for (int i = 0; i < fields.Count(); ++i) {
    const TdzFieldInfo& f = fields.Get(i);
    // In target mode, excluded records are dropped and TargetName is used. Otherwise every record
    // is kept under its Name.
    if (useTargetNames && !f.Included) continue;
    ColumnDef d;
    d.name = useTargetNames ? f.TargetName : f.Name;
    d.typeWord = f.DataType;
    // Any other type gets size 0.
    d.size = f.DataType.compare(QLatin1String("VARCHAR"), Qt::CaseInsensitive) == 0 ? f.Size : 0;
    out << d;
  }
  return out;
}

}  // namespace ornis
