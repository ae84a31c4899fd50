#pragma once
// Column definitions as the data dialogs compose them (TdzFieldInfo in a
// TdzFieldList), the table of column types with their display names, and
// the three builders of column-definition text.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "data/Schema.h"

namespace ornis {

class DataConnection;

struct TdzFieldInfo {
  QString Name;        // new table: the column's name; conversion: the source column's name
  QString DataType;    // a type word of the type table
  qint32 Size = 0;     // for "VARCHAR"
  qint32 PointNumber = 0;
  bool Required = false;
  bool Indexed = false;
  QString TargetName;  // conversion: the name the column is stored under
  bool Included = true;
};

class TdzFieldList {
 public:
  int Add(const TdzFieldInfo& info);  // returns the index
  void Delete(int index);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  TdzFieldInfo& Get(int index);
  const TdzFieldInfo& Get(int index) const;
  QString Name(int index) const { return Get(index).Name; }
  void SetName(int index, const QString& name) { Get(index).Name = name; }

 private:
  std::vector<std::unique_ptr<TdzFieldInfo>> items_;
};

// ---- the type table
struct FieldTypeEntry {
  int index;             // position in the type combo boxes, or 7.. for those not offered
  const char* displayName;  // in the program's language; shown by TypeDisplayName
  const char* typeWord;
  bool offered;          // listed in the combo boxes
};

// The ten entries: the seven offered ("文字列" VARCHAR ... "是/否" LOGICAL)
// and "系列号码" AUTOINCREMENT, "二进制" BINARY, "OLE 个体" OLEOBJECT.
const QList<FieldTypeEntry>& FieldTypes();
// An entry's display name in the interface language.
QString TypeDisplayName(const FieldTypeEntry& e);
// The seven display names offered in the type combo boxes, in order.
QStringList OfferedTypeNames();
// Type word -> index (0..6 offered, 7..9 the others); 255 when unknown.
int TypeWordToIndex(const QString& typeWord);
// Display name -> type word; empty when unknown.
QString TypeNameToTypeWord(const QString& displayName);
// Index -> display name; empty when out of range.
QString TypeIndexToName(int index);
// The type word for a column modelled on an existing one: text and wide
// text "VARCHAR(size)" (or "VARCHAR" for size 0); small integer, integer,
// fixed-length bytes and auto-increment "LONG"; Boolean "LOGICAL"; floating
// point "DOUBLE"; currency "CURRENCY"; date, time and date-time "DATETIME";
// memo "MEMO"; every other type empty.
QString TypeWordForStoredType(StoredType type, int size);
// "VARCHAR(" + size + ")" for VARCHAR, else the type word.
QString TypeWithSize(const QString& typeWord, int size);

// ---- names
// "Checked", "Group_No" and "Member_No" are the fixed columns of every
// member table. The check ignores letter case, as the engine does.
bool IsReservedFieldName(const QString& name);
// The name with "_" appended when it is reserved.
QString UnreservedFieldName(const QString& name);

// ---- column-definition text
// "[name] type" per record in list order, separated by ", ".
QString ColumnDefinitionText(const TdzFieldList& fields);
// "[name] " per record, separated by ", ".
QString ColumnNameText(const TdzFieldList& fields);
// From the catalogue's sample table of that name (TA210/TA220): "FILD_NAME
// type" per column in table order, names not bracketed; empty when there is
// no sample table of that name.
QString SampleTableDefinitionText(DataConnection& catalogue, const QString& tableName);
// From the first table of a connection: "[name] type" per column, the
// reserved names renamed with "_".
QString ExistingTableDefinitionText(DataConnection& source);

// The same definitions as column lists, for creating tables without going
// through text (names of any spelling survive).
QList<ColumnDef> ColumnDefsFromFieldList(const TdzFieldList& fields, bool useTargetNames = false);
TdzFieldList SampleTableFields(DataConnection& catalogue, const QString& tableName);
QList<ColumnDef> ExistingTableColumnDefs(DataConnection& source);

}  // namespace ornis
