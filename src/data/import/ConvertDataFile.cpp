/*
 * Converts the tables of a source into a new data file made of a group table and a member table.
 * ConvertDataFile builds a Plan by mode: mode 1 maps each table's address-book columns onto a
 * catalogue sample layout as text, mode 2 requires every table to share the first table's columns,
 * and mode 3 copies one table with chosen fields. It then counts rows when progress is wanted, and
 * Copier writes everything inside one transaction on an atomically created file. Each source table
 * becomes one group row, and its rows become member rows pointing at that group. Failures and
 * stops are returned in ConvertResult rather than thrown.
 */
#include "data/import/ConvertDataFile.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <optional>

#include "core/TranslatedText.h"
#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/Values.h"
#include "data/import/ConnectionTableSource.h"
#include "data/import/ConvertTexts.h"
#include "data/import/ImportSources.h"
#include "data/server/ServerAddress.h"

namespace ornis {

namespace {

// Progress is reported, and a stop looked for, every so many rows.
constexpr int kProgressEvery = 256;
// Group_Name is VARCHAR(30).
constexpr int kGroupNameSize = 30;
// The sample table that mode 1 looks up in the catalogue for its target layout.
const QString kAddressBookSample = QStringLiteral("Address Book");

// Thrown from inside the copy to stop it; the target is then never made.
struct Cancelled {};

// A failure that already names where it happened.
class PlacedError : public DataError {
 public:
  using DataError::DataError;
};

// ---- types

// What kind of value a column holds, for telling whether two tables' columns
// can share one target column.
enum class TypeClass { Text, Integer, Number, Boolean, Date, Binary, Blob, None };

// Maps stored types to the classes Widen compares. Unknown has no class and yields None, which
// DefForShape turns into an empty type word.
TypeClass ClassOf(StoredType t) {
  switch (t) {
    case StoredType::Text:
    case StoredType::WideText:
    case StoredType::Memo: return TypeClass::Text;
    case StoredType::SmallInt:
    case StoredType::Integer:
    case StoredType::AutoInc: return TypeClass::Integer;
    case StoredType::Float:
    case StoredType::Currency: return TypeClass::Number;
    case StoredType::Boolean: return TypeClass::Boolean;
    case StoredType::Date:
    case StoredType::Time:
    case StoredType::DateTime: return TypeClass::Date;
    case StoredType::Bytes: return TypeClass::Binary;
    case StoredType::Blob: return TypeClass::Blob;
    case StoredType::Unknown: break;
  }
  return TypeClass::None;
}

// The target column shape one or more source columns need.
struct Shape {
  TypeClass cls = TypeClass::None;
  bool memo = false;         // text longer than VARCHAR holds
  bool currency = true;      // every number column was currency
  int size = 0;              // text characters or binary bytes
};

Shape ShapeOf(const ColumnInfo& c) {
  Shape s;
  s.cls = ClassOf(c.type);
  // Set from this one column; Widen later combines it with AND, so a single non-currency number
  // column turns the shared column into DOUBLE.
  s.currency = c.type == StoredType::Currency;
  if (s.cls == TypeClass::Text) {
    // A text without a known size gets the largest VARCHAR.
    s.memo = c.type == StoredType::Memo || c.size > 255;
    s.size = c.size > 0 ? c.size : 255;
  } else if (s.cls == TypeClass::Binary) {
    s.size = c.size;
  }
  return s;
}

// Widens a shape to take another column's values too; false when they
// cannot share a column.
bool Widen(Shape& s, const Shape& other) {
  // None pairs only with None: two unstorable columns agree, but a storable one never shares a
  // column with an unstorable one.
  if (s.cls == TypeClass::None || other.cls == TypeClass::None) return s.cls == other.cls;
  const bool numbers = (s.cls == TypeClass::Integer || s.cls == TypeClass::Number) &&
                       (other.cls == TypeClass::Integer || other.cls == TypeClass::Number);
  if (s.cls != other.cls && !numbers) return false;
  // An Integer column in one table and a Float column in another become Number with currency off,
  // which DefForShape turns into DOUBLE.
  if (numbers && s.cls != other.cls) {
    // Whole numbers and fractions meet in a DOUBLE.
    s.cls = TypeClass::Number;
    s.currency = false;
    return true;
  }
  // For the same class, memo wins over VARCHAR, and the larger size is kept: VARCHAR(20) and
  // VARCHAR(40) give VARCHAR(40).
  s.memo = s.memo || other.memo;
  s.currency = s.currency && other.currency;
  s.size = std::max(s.size, other.size);
  return true;
}

// The type word and size of a shape; empty word for a column that cannot be stored.
ColumnDef DefForShape(const QString& name, const Shape& s) {
  // Size stays 0 except for VARCHAR and BINARY; a None shape leaves typeWord empty.
  ColumnDef d;
  d.name = name;
  switch (s.cls) {
    case TypeClass::Text:
      if (s.memo) {
        d.typeWord = QStringLiteral("MEMO");
      } else {
        d.typeWord = QStringLiteral("VARCHAR");
        d.size = s.size;
      }
      break;
    case TypeClass::Integer: d.typeWord = QStringLiteral("LONG"); break;
    case TypeClass::Number: d.typeWord = s.currency ? QStringLiteral("CURRENCY") : QStringLiteral("DOUBLE"); break;
    case TypeClass::Boolean: d.typeWord = QStringLiteral("LOGICAL"); break;
    case TypeClass::Date: d.typeWord = QStringLiteral("DATETIME"); break;
    case TypeClass::Binary:
      d.typeWord = QStringLiteral("BINARY");
      d.size = s.size;
      break;
    case TypeClass::Blob: d.typeWord = QStringLiteral("OLEOBJECT"); break;
    case TypeClass::None: break;
  }
  return d;
}

// The note added when a column is dropped because its type has no target.
QString NoTypeNote(const ColumnInfo& c, const QString& table) {
  return QStringLiteral("The column '%1' of '%2' has a type that cannot be stored; it is left out.").arg(c.name, table);
}

// ---- names

int FindColumnIndex(const QList<ColumnInfo>& columns, const QString& name) {
  // An exact match always wins. The case-insensitive pass runs only when no name matches exactly,
  // and it returns the first such column.
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].name == name) return i;
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Same exact-then-caseless order. After that, the text is cut at its last '#' and the search
// retried recursively, so "People#csv" finds a table named "People".
std::optional<QString> FindTableName(const QStringList& tables, const QString& wanted) {
  for (const QString& t : tables)
    if (t == wanted) return t;
  for (const QString& t : tables)
    if (t.compare(wanted, Qt::CaseInsensitive) == 0) return t;
  // A text file's table text carries "#csv" after the name.
  const qsizetype hash = wanted.lastIndexOf(QLatin1Char('#'));
  if (hash > 0) return FindTableName(tables, wanted.left(hash));
  return std::nullopt;
}

// Throws when a target column name cannot be used.
void CheckTargetName(const QString& name, QStringList& used) {
  // used holds the names already accepted and is compared ignoring case, so "Name" and "NAME"
  // clash. A name is added only after all three checks pass.
  if (!IsValidObjectName(name)) throw DataError(QStringLiteral("'%1' is not a valid column name.").arg(name));
  if (IsReservedFieldName(name)) throw DataError(QStringLiteral("'%1' is a reserved column name.").arg(name));
  if (used.contains(name, Qt::CaseInsensitive))
    throw DataError(QStringLiteral("The column name '%1' is used twice.").arg(name));
  used << name;
}

// ---- values

QString DateText(const QDateTime& dt) {
  // A midnight time is dropped, matching DisplayText's rule for dates.
  return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("yyyy-MM-dd"))
                                  : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A value as the text an address-book column or a text column keeps.
QVariant AsText(const QVariant& v) {
  // Dates, times and booleans get fixed text forms here, so they become the same text whatever
  // column they came from.
  if (!v.isValid() || v.isNull()) return QVariant();
  switch (v.typeId()) {
    case QMetaType::QDateTime: return DateText(v.toDateTime());
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
  }
}

// ---- the plan of a conversion

struct TablePlan {
  QString table;              // as the source lists it
  QString group;              // the TB_GROUP name
  // An entry of -1 makes Copier bind null for that target column.
  QList<int> sourceIndex;     // per target data column: the source column, -1 none
  QStringList sourceNames;    // per target data column: the source column's name
  // Stays 0 unless progress is requested; ConvertDataFile counts it before the copy.
  qint64 rowCount = 0;
};

struct Plan {
  QList<ColumnDef> columns;   // the data columns of TB_MEMBER
  QList<TablePlan> tables;
  bool asText = false;        // mode 1 copies every value as text
};

// Names over 30 characters keep their first 30 and add a note to the result; shorter names are
// used as they are.
QString GroupNameFor(const QString& name, ConvertResult& result) {
  if (name.size() <= kGroupNameSize) return name;
  const QString cut = name.left(kGroupNameSize);
  result.notes << QStringLiteral("The group of '%1' is named '%2' (a group name holds at most %3 characters).")
                      .arg(name, cut)
                      .arg(kGroupNameSize);
  return cut;
}

// Mode 1: the target columns come from the catalogue sample, and every value is copied as text.
void PlanAddressBook(const TableSource& source, const ConvertOptions& options, Plan& plan, ConvertResult& result) {
  if (!options.catalogue) throw DataError(QStringLiteral("The address book layout is not available (no catalogue)."));
  const TdzFieldList sample = SampleTableFields(*options.catalogue, kAddressBookSample);
  if (sample.Count() == 0)
    throw DataError(QStringLiteral("The catalogue has no sample table '%1'.").arg(kAddressBookSample));
  plan.columns = ColumnDefsFromFieldList(sample);
  plan.asText = true;
  // targetOf[a] is the plan column for address name a. The match ignores case, and the last
  // matching column wins because the loop keeps overwriting found.
  QList<int> targetOf;  // address column -> index in plan.columns
  for (const QString& name : AddressBookColumnNames()) {
    int found = -1;
    for (int i = 0; i < plan.columns.size(); ++i)
      if (plan.columns[i].name.compare(name, Qt::CaseInsensitive) == 0) found = i;
    if (found < 0) throw DataError(QStringLiteral("The address book layout has no column '%1'.").arg(name));
    targetOf << found;
  }
  for (const QString& table : source.TableNames()) {
    const QList<ColumnInfo> cols = source.Columns(table);
    TablePlan t;
    t.table = table;
    t.group = GroupNameFor(table, result);
    // Sample columns that are not among the address names keep -1 and are written as null.
    t.sourceIndex = QList<int>(plan.columns.size(), -1);
    t.sourceNames = QStringList(plan.columns.size(), QString());
    for (int a = 0; a < AddressBookColumnNames().size(); ++a) {
      const QString& name = AddressBookColumnNames()[a];
      const int i = FindColumnIndex(cols, name);
      // Every table must have every address column, otherwise the plan fails before anything is
      // written.
      if (i < 0) throw DataError(QStringLiteral("The table '%1' has no column '%2'.").arg(table, name));
      t.sourceIndex[targetOf[a]] = i;
      t.sourceNames[targetOf[a]] = cols[i].name;
    }
    plan.tables << t;
  }
}

// Mode 2: one member layout shared by all tables, shaped by widening each first-table column with
// its namesakes in the other tables.
void PlanLikeFirstTable(const TableSource& source, Plan& plan, ConvertResult& result) {
  const QStringList tables = source.TableNames();
  if (tables.isEmpty()) throw DataError(QStringLiteral("The source has no tables."));
  const QList<ColumnInfo> first = source.Columns(tables.front());
  QList<Shape> shapes;
  for (const ColumnInfo& c : first) shapes << ShapeOf(c);
  // Every table must have exactly the first table's columns (by name) with
  // types that one column can hold; checked before anything is made.
  for (int t = 1; t < tables.size(); ++t) {
    const QList<ColumnInfo> cols = source.Columns(tables[t]);
    // Each table must have the same column count as the first, and every first-table name must be
    // found in it.
    if (cols.size() != first.size())
      throw DataError(QStringLiteral("The table '%1' does not have the columns of '%2' (%3 columns instead of %4).")
                          .arg(tables[t], tables.front())
                          .arg(cols.size())
                          .arg(first.size()));
    for (int i = 0; i < first.size(); ++i) {
      const int j = FindColumnIndex(cols, first[i].name);
      if (j < 0)
        throw DataError(
            QStringLiteral("The table '%1' has no column '%2' as '%3' has.").arg(tables[t], first[i].name, tables.front()));
      // Widen fails when the classes differ and are not both numeric; the error names both stored
      // types.
      if (!Widen(shapes[i], ShapeOf(cols[j])))
        throw DataError(QStringLiteral("The column '%1' of the table '%2' is %3, in '%4' it is %5.")
                            .arg(first[i].name, tables[t], StoredTypeName(cols[j].type), tables.front(),
                                 StoredTypeName(first[i].type)));
    }
  }
  QStringList used;
  QList<int> kept;  // first-table columns that are copied
  for (int i = 0; i < first.size(); ++i) {
    // Reserved names are renamed with UnreservedFieldName; columns with no storable type are
    // dropped with a note instead of failing.
    ColumnDef d = DefForShape(UnreservedFieldName(first[i].name), shapes[i]);
    if (d.typeWord.isEmpty()) {
      result.notes << NoTypeNote(first[i], tables.front());
      continue;
    }
    // Can throw when two renamed names coincide while ignoring case.
    CheckTargetName(d.name, used);
    plan.columns << d;
    kept << i;
  }
  if (plan.columns.isEmpty())
    throw DataError(QStringLiteral("The table '%1' has no column that can be converted.").arg(tables.front()));
  for (const QString& table : tables) {
    const QList<ColumnInfo> cols = source.Columns(table);
    TablePlan t;
    t.table = table;
    t.group = GroupNameFor(table, result);
    for (int i : kept) {
      // j is found for every table, because the checks above found each first-table name in all
      // the other tables.
      const int j = FindColumnIndex(cols, first[i].name);
      t.sourceIndex << j;
      t.sourceNames << cols[j].name;
    }
    plan.tables << t;
  }
}

// Mode 3: one table, with columns taken from the user's field list or from the list proposed by
// ConvertFieldsFor.
void PlanSingleTable(const TableSource& source, DataFileKind kind, const ConvertOptions& options, Plan& plan,
                     ConvertResult& result) {
  const QStringList tables = source.TableNames();
  if (tables.isEmpty()) throw DataError(QStringLiteral("The source has no tables."));
  QString table = tables.front();
  // The wanted table is matched loosely by FindTableName; with no table given, the first listed
  // table is used.
  if (!options.table.isEmpty()) {
    const auto found = FindTableName(tables, options.table);
    if (!found) throw DataError(QStringLiteral("The table '%1' does not exist.").arg(options.table));
    table = *found;
  }
  const QList<ColumnInfo> cols = source.Columns(table);
  TdzFieldList proposed;
  const TdzFieldList* fields = options.fields;
  if (!fields) {
    // The proposed list's notes on dropped columns go into the result.
    proposed = ConvertFieldsFor(cols, &result.notes);
    fields = &proposed;
  }
  const QString problem = CheckConvertFields(*fields, cols);
  if (!problem.isEmpty()) throw DataError(problem);
  TablePlan t;
  t.table = table;
  t.group = GroupNameFor(ConvertGroupName(table, kind), result);
  for (int i = 0; i < fields->Count(); ++i) {
    const TdzFieldInfo& f = fields->Get(i);
    if (!f.Included) continue;
    ColumnDef d;
    d.name = f.TargetName;
    // A type such as "VARCHAR(40)" is cut at '(' so only the word is made canonical; the size
    // comes from f.Size.
    d.typeWord = CanonicalTypeWord(f.DataType.section(QLatin1Char('('), 0, 0).trimmed());
    if (d.typeWord == QLatin1String("VARCHAR") || d.typeWord == QLatin1String("BINARY")) d.size = f.Size;
    plan.columns << d;
    // CheckConvertFields has already made sure each included field names an existing source
    // column, so j is not -1.
    const int j = FindColumnIndex(cols, f.Name);
    t.sourceIndex << j;
    t.sourceNames << cols[j].name;
  }
  plan.tables << t;
}

// ---- the copy

struct Copier {
  const TableSource& source;
  const Plan& plan;
  const ConvertOptions& options;
  ConvertResult& result;
  // Keeps counters across tables; tableCount and rowsTotal are filled in before Run.
  ConvertProgress progress;

  void Report() {
    if (options.progress) options.progress(progress);
  }
  // Throws Cancelled, which unwinds through the copy and the file creation up to ConvertDataFile.
  void CheckStop() {
    if (options.cancelRequested && options.cancelRequested()) throw Cancelled{};
  }

  void Run(DataConnection& conn) {
    // Creating the tables, preparing the insert and copying every table all happen within one
    // Transaction callback.
    conn.Transaction([&] {
      conn.ExecuteSql(kCreateGroupTable);
      CreateMemberTable(conn, plan.columns);
      // Target columns are read back from the created table, so CoerceValue follows the types as
      // the table actually stores them.
      const QList<ColumnInfo> memberColumns = conn.Columns(kMemberTable);
      QList<ColumnInfo> targets;
      // Bind positions are 0 for Checked, 1 for Group_No, then the plan columns in order from 2;
      // CopyTable binds with that offset.
      QStringList names = {QStringLiteral("Checked"), QStringLiteral("Group_No")};
      for (const ColumnDef& d : plan.columns) {
        const int i = FindColumnIndex(memberColumns, d.name);
        if (i < 0) throw DataError(QStringLiteral("The column '%1' was not created.").arg(d.name));
        targets << memberColumns[i];
        names << memberColumns[i].name;
      }
      const SqlStatement insert = conn.Dialect().Insert(conn.ResolveTable(kMemberTable), names);
      QSqlQuery q(conn.Database());
      // Prepared once and rebound for every row of every table.
      if (!q.prepare(insert.sql)) throw DataError(q.lastError().text());
      for (int t = 0; t < plan.tables.size(); ++t) CopyTable(conn, q, targets, t);
    });
  }

  void CopyTable(DataConnection& conn, QSqlQuery& q, const QList<ColumnInfo>& targets, int index) {
    const TablePlan& t = plan.tables[index];
    progress.table = t.group;
    progress.tableIndex = index;
    progress.tableRowsDone = 0;
    progress.tableRowsTotal = t.rowCount;
    Report();
    CheckStop();
    // One group row per source table; its new key links all of that table's member rows.
    const qint64 groupNo = conn.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), t.group}});
    ++result.groups;
    qint64 row = 0;
    try {
      source.ReadRows(t.table, [&](const QVariantList& values) {
        ++row;
        // Every copied row starts unchecked.
        q.bindValue(0, false);
        q.bindValue(1, groupNo);
        for (int c = 0; c < targets.size(); ++c) {
          const int from = t.sourceIndex[c];
          // A missing source column (-1) or a short row gives null.
          QVariant v = from >= 0 && from < values.size() ? values[from] : QVariant();
          try {
            // In mode 1, or for a text target, the value is made text first, so dates and booleans
            // take their fixed text forms before coercion.
            if (plan.asText || IsTextType(targets[c].type)) v = AsText(v);
            v = CoerceValue(targets[c], v);
          } catch (const DataError& e) {
            // The row number counts from 1; the message names the source column's own name.
            throw PlacedError(QStringLiteral("Table '%1', row %2, column '%3': %4")
                                  .arg(t.table)
                                  .arg(row)
                                  .arg(t.sourceNames[c], e.Message()));
          }
          // Yes/No columns are never null.
          if (v.isNull() && targets[c].type == StoredType::Boolean) v = false;
          q.bindValue(c + 2, v);
        }
        if (!q.exec())
          throw PlacedError(QStringLiteral("Table '%1', row %2: %3").arg(t.table).arg(row).arg(q.lastError().text()));
        ++result.rows;
        ++progress.tableRowsDone;
        ++progress.rowsDone;
        // With kProgressEvery at 256, progress is reported and a stop is checked after rows 256,
        // 512 and so on.
        if (row % kProgressEvery == 0) {
          Report();
          CheckStop();
        }
        return true;
      });
    } catch (const PlacedError&) {
      // Errors that already name their row pass through unchanged.
      throw;
    } catch (const DataError& e) {
      // Errors from ReadRows itself name the next row, the one being read: a failure after 10
      // copied rows reports row 11.
      throw PlacedError(QStringLiteral("Table '%1', row %2: %3").arg(t.table).arg(row + 1).arg(e.Message()));
    }
    // The totals were counted beforehand only when progress is wanted.
    if (progress.tableRowsTotal < progress.tableRowsDone) progress.tableRowsTotal = progress.tableRowsDone;
    // Without counting beforehand the totals are 0, so they are raised to the done counts and the
    // final report shows the bars full.
    if (progress.rowsTotal < progress.rowsDone) progress.rowsTotal = progress.rowsDone;
    Report();
  }
};

}  // namespace

// Fixed column names in the order that mode 1 maps; the positions pair with targetOf in
// PlanAddressBook.
const QStringList& AddressBookColumnNames() {
  static const QStringList names = {
      QStringLiteral("이름"),       QStringLiteral("휴대폰"),       QStringLiteral("홈페이지"),
      QStringLiteral("집전화번호"), QStringLiteral("집팩스"),       QStringLiteral("전자우편"),
      QStringLiteral("집우편번호"), QStringLiteral("집주소"),       QStringLiteral("회사명"),
      QStringLiteral("부서"),       QStringLiteral("직위"),         QStringLiteral("회사전화"),
      QStringLiteral("회사팩스"),   QStringLiteral("회사우편번호"), QStringLiteral("회사주소"),
      QStringLiteral("생일"),       QStringLiteral("결혼기념일"),   QStringLiteral("메모"),
      QStringLiteral("발송이름"),   QStringLiteral("발송회사"),     QStringLiteral("발송부서"),
      QStringLiteral("발송직위"),   QStringLiteral("발송주소"),     QStringLiteral("발송우편번호"),
      QStringLiteral("발송구분"),   QStringLiteral("존칭"),
  };
  return names;
}

// Gives one field per source column, in source order. Reserved names are renamed but left out by
// default, and unstorable columns are listed as excluded MEMO fields.
TdzFieldList ConvertFieldsFor(const QList<ColumnInfo>& columns, QStringList* notes) {
  TdzFieldList out;
  for (const ColumnInfo& c : columns) {
    TdzFieldInfo f;
    f.Name = c.name;
    f.TargetName = UnreservedFieldName(c.name);
    f.Included = !IsReservedFieldName(c.name);
    const ColumnDef d = DefForShape(f.TargetName, ShapeOf(c));
    f.DataType = d.typeWord;
    // For example, Text with size 40 gives VARCHAR and 40, while Memo gives MEMO and 0.
    f.Size = d.typeWord == QLatin1String("VARCHAR") || d.typeWord == QLatin1String("BINARY") ? d.size : 0;
    if (f.DataType.isEmpty()) {
      // Kept in the list (the user sees it), but as a memo and left out.
      f.DataType = QStringLiteral("MEMO");
      f.Included = false;
      if (notes)
        *notes << QStringLiteral("The column '%1' has a type that cannot be stored; it is left out.").arg(c.name);
    }
    out.Add(f);
  }
  return out;
}

// Excel sheet names lose a trailing '$', and CSV table text is cut at its first '#'.
QString ConvertGroupName(const QString& tableText, DataFileKind kind) {
  if (kind == DataFileKind::Excel && tableText.endsWith(QLatin1Char('$'))) return tableText.chopped(1);
  if (kind == DataFileKind::Csv) {
    const qsizetype hash = tableText.indexOf(QLatin1Char('#'));
    if (hash >= 0) return tableText.left(hash);
  }
  return tableText;
}

// Returns the first problem as text, or an empty string when there is none. Only included fields
// are checked, in list order, and at least one must be included.
QString CheckConvertFields(const TdzFieldList& fields, const QList<ColumnInfo>& sourceColumns) {
  QStringList used;
  for (int i = 0; i < fields.Count(); ++i) {
    const TdzFieldInfo& f = fields.Get(i);
    if (!f.Included) continue;
    try {
      CheckTargetName(f.TargetName, used);
    } catch (const DataError& e) {
      return e.Message();
    }
    if (FindColumnIndex(sourceColumns, f.Name) < 0)
      return QStringLiteral("The table has no column '%1'.").arg(f.Name);
    const QString word = CanonicalTypeWord(f.DataType.section(QLatin1Char('('), 0, 0).trimmed());
    // An unknown type word or AUTOINCREMENT is refused for an included field.
    if (word.isEmpty() || word == QLatin1String("AUTOINCREMENT"))
      return QStringLiteral("The column '%1' has no type it can be stored as.").arg(f.TargetName);
    if (word == QLatin1String("VARCHAR") && (f.Size < 0 || f.Size > 255))
      return QStringLiteral("The size of the column '%1' must be from 1 to 255.").arg(f.TargetName);
  }
  if (used.isEmpty()) return QStringLiteral("No column is chosen to be converted.");
  return QString();
}

// The mode picks the plan, and any mode other than 1 to 3 is an error. On any failure the counts
// are reset to 0, so groups and rows are nonzero only when ok is set.
ConvertResult ConvertDataFile(const TableSource& source, DataFileKind kind, const QString& targetPath, int mode,
                              const ConvertOptions& options) {
  ConvertResult result;
  try {
    Plan plan;
    switch (mode) {
      case 1: PlanAddressBook(source, options, plan, result); break;
      case 2: PlanLikeFirstTable(source, plan, result); break;
      case 3: PlanSingleTable(source, kind, options, plan, result); break;
      default: throw DataError(QStringLiteral("There is no conversion mode %1.").arg(mode));
    }
    Copier copier{source, plan, options, result, {}};
    copier.progress.tableCount = plan.tables.size();
    // With progress on, every table is read twice: once to count its rows here, and once to copy
    // them.
    if (options.progress) {
      // The totals of the progress bars, before anything is written.
      for (TablePlan& t : plan.tables) {
        try {
          source.ReadRows(t.table, [&](const QVariantList&) {
            ++t.rowCount;
            return true;
          });
        } catch (const DataError& e) {
          throw DataError(QStringLiteral("Table '%1': %2").arg(t.table, e.Message()));
        }
        copier.progress.rowsTotal += t.rowCount;
        // A stop can also end the counting between tables, before the file is created.
        copier.CheckStop();
      }
    }
    // The copy runs on the connection of the newly created file.
    CreateDataFileAtomically(targetPath, kDataFileApplicationId, kDataFileVersion,
                             [&](DataConnection& conn) { copier.Run(conn); });
    result.ok = true;
  } catch (const Cancelled&) {
    result.cancelled = true;
    result.reason = QStringLiteral("The conversion was stopped.");
  } catch (const DataError& e) {
    result.reason = e.Message();
  } catch (const std::exception& e) {
    result.reason = QString::fromLocal8Bit(e.what());
  }
  if (!result.ok) {
    result.groups = 0;
    result.rows = 0;
  }
  return result;
}

// A server address skips the file check and is opened as SQLite; a file's kind comes from
// DataSourceFor. SQLite sources are read through their own DataConnection wrapped in a
// ConnectionTableSource.
ConvertSource::ConvertSource(const QString& path) {
  const bool server = IsServerAddress(path);
  if (!server && !QFileInfo(path).isFile()) throw DataError(QLatin1Char('\'') + path + QStringLiteral("' does not exist."));
  RegisterImportSources();
  spec_ = server ? DataSourceSpec{DataFileKind::Sqlite, QString(), path, false, QString(), path} : DataSourceFor(path);
  if (spec_.kind == DataFileKind::Sqlite) {
    connection_ = std::make_unique<DataConnection>(QStringLiteral("convert-source"));
    connection_->Open(server ? path : QFileInfo(path).absoluteFilePath(), true);
    tables_ = std::make_unique<ConnectionTableSource>(*connection_);
  } else {
    tables_ = CreateTableSource(spec_);
  }
}

ConvertSource::~ConvertSource() {
  // The table source is released first because it holds a reference to the connection.
  tables_.reset();
  if (connection_) connection_->Close();
}

QString ConvertSource::DefaultTable() const {
  // An HTML page's tables have names of their own; the file then names none.
  if (!spec_.folderSource) return QString();
  // Looks up the spec's table name loosely and gives an empty string when it is not found.
  return FindTableName(tables_->TableNames(), spec_.tableName).value_or(QString());
}

ConvertResult ConvertDataFile(const QString& sourcePath, const QString& targetPath, int mode,
                              const ConvertOptions& options) {
  ConvertResult result;
  try {
    const QFileInfo source(sourcePath);
    if (!IsServerAddress(sourcePath) && !source.isFile())
      throw DataError(QLatin1Char('\'') + sourcePath + QStringLiteral("' does not exist."));
    // Refuses to convert a file onto itself, comparing the raw paths, the absolute paths and, when
    // the target exists, the canonical paths.
    if (sourcePath == targetPath || source.absoluteFilePath() == QFileInfo(targetPath).absoluteFilePath() ||
        (QFileInfo::exists(targetPath) && source.canonicalFilePath() == QFileInfo(targetPath).canonicalFilePath()))
      throw DataError(QStringLiteral("The source and the target are the same file."));
    // Stays open for the whole copy and is closed when this function returns.
    const ConvertSource opened(sourcePath);
    ConvertOptions o = options;
    // DefaultTable may still be empty, and then PlanSingleTable takes the first table.
    if (mode == 3 && o.table.isEmpty()) o.table = opened.DefaultTable();
    return ConvertDataFile(opened.Tables(), opened.Spec().kind, targetPath, mode, o);
  } catch (const DataError& e) {
    result.reason = e.Message();
  } catch (const std::exception& e) {
    result.reason = QString::fromLocal8Bit(e.what());
  }
  return result;
}

QString ConvertFailureText(const QString& reason) {
  // Gives the translated failure line alone, or followed by the reason on a second line.
  if (reason.isEmpty()) return Translated("ConvertTexts", converttext::kConvertFailed);
  return Translated("ConvertTexts", converttext::kConvertFailed) + QLatin1Char('\n') + reason;
}

}  // namespace ornis
