#pragma once
// Column and table descriptions shared by the dialect, the connections and
// the cursors. A column is described by the type word of the program's
// data files ("VARCHAR", "LONG", "MEMO" ...); the dialect turns it into the
// engine's own declaration and back.
#include <QList>
#include <QString>
#include <QVariant>

namespace ornis {

// The stored type of a column as the data layer reports it.
enum class StoredType {
  Unknown,
  Text,       // text of at most Size characters
  WideText,   // the same, reported by sources that tell the two apart
  SmallInt,
  Integer,
  Bytes,      // fixed-length bytes
  AutoInc,    // auto-increment integer
  Boolean,
  Float,
  Currency,
  Date,
  Time,
  DateTime,
  Memo,       // text of any length
  Blob,       // binary data of any length (OLE objects, pictures)
};

// A name for tests and messages ("Text", "Integer" ...).
QString StoredTypeName(StoredType t);
// True for the kinds that hold text (Text, WideText, Memo).
bool IsTextType(StoredType t);

// A column as it exists in a table.
struct ColumnInfo {
  QString name;
  StoredType type = StoredType::Unknown;
  int size = 0;  // characters for Text/WideText, bytes for Bytes, else 0
  bool notNull = false;
  bool primaryKey = false;
};

// A column to be created. typeWord is one of the type words of the program
// ("VARCHAR", "LONG", "DOUBLE", "CURRENCY", "DATETIME", "MEMO", "LOGICAL",
// "AUTOINCREMENT", "BINARY", "OLEOBJECT") or a synonym the dialect accepts.
struct ColumnDef {
  QString name;
  QString typeWord;
  int size = 0;  // for VARCHAR (0: the default 255) and BINARY
  bool notNull = false;
  bool primaryKey = false;
  QVariant defaultValue;  // null: none
  QString referencesTable;
  QString referencesColumn;
};

struct IndexDef {
  QString name;
  QString table;
  QStringList columns;
  bool unique = false;
};

}  // namespace ornis

namespace ornis {

// The program's own type word for a type word or one of the synonyms the
// engine accepted in table definitions ("COUNTER" -> "AUTOINCREMENT",
// "TEXT" -> "VARCHAR", "INTEGER" -> "LONG" ...); empty when unknown.
QString CanonicalTypeWord(const QString& word);

// Names of tables, columns and indexes: 1 to 64 characters, no leading
// blank, no control characters and none of . ! ` [ ]. Anything else is
// refused before any statement is made.
bool IsValidObjectName(const QString& name);
// Throws DataError when the name is not valid.
void CheckObjectName(const QString& name);

}  // namespace ornis
