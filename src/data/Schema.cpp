/*
 * Names of stored types, the table that maps type-word synonyms to the program's own type words,
 * and the name check used by the statement parser and the dialects.
 */
#include "data/Schema.h"

#include <QHash>

#include "data/DataError.h"

namespace ornis {

// Every enumerator has a case. The return after the switch covers values outside the enumeration.
QString StoredTypeName(StoredType t) {
  switch (t) {
    case StoredType::Unknown: return QStringLiteral("Unknown");
    case StoredType::Text: return QStringLiteral("Text");
    case StoredType::WideText: return QStringLiteral("WideText");
    case StoredType::SmallInt: return QStringLiteral("SmallInt");
    case StoredType::Integer: return QStringLiteral("Integer");
    case StoredType::Bytes: return QStringLiteral("Bytes");
    case StoredType::AutoInc: return QStringLiteral("AutoInc");
    case StoredType::Boolean: return QStringLiteral("Boolean");
    case StoredType::Float: return QStringLiteral("Float");
    case StoredType::Currency: return QStringLiteral("Currency");
    case StoredType::Date: return QStringLiteral("Date");
    case StoredType::Time: return QStringLiteral("Time");
    case StoredType::DateTime: return QStringLiteral("DateTime");
    case StoredType::Memo: return QStringLiteral("Memo");
    case StoredType::Blob: return QStringLiteral("Blob");
  }
  return QStringLiteral("Unknown");
}

bool IsTextType(StoredType t) {
  return t == StoredType::Text || t == StoredType::WideText || t == StoredType::Memo;
}

QString CanonicalTypeWord(const QString& word) {
  static const QHash<QString, QString> kWords = {
      {"VARCHAR", "VARCHAR"},       {"TEXT", "VARCHAR"},          {"CHAR", "VARCHAR"},
      {"CHARACTER", "VARCHAR"},     {"STRING", "VARCHAR"},        {"LONG", "LONG"},
      {"INTEGER", "LONG"},          {"INT", "LONG"},              {"SHORT", "LONG"},
      {"SMALLINT", "LONG"},         {"BYTE", "LONG"},             {"DOUBLE", "DOUBLE"},
      {"FLOAT", "DOUBLE"},          {"REAL", "DOUBLE"},           {"NUMBER", "DOUBLE"},
      {"CURRENCY", "CURRENCY"},     {"MONEY", "CURRENCY"},        {"DATETIME", "DATETIME"},
      {"DATE", "DATETIME"},         {"TIME", "DATETIME"},         {"TIMESTAMP", "DATETIME"},
      {"MEMO", "MEMO"},             {"LONGTEXT", "MEMO"},         {"LONGCHAR", "MEMO"},
      {"NOTE", "MEMO"},             {"LOGICAL", "LOGICAL"},       {"BIT", "LOGICAL"},
      {"YESNO", "LOGICAL"},         {"BOOLEAN", "LOGICAL"},       {"AUTOINCREMENT", "AUTOINCREMENT"},
      {"COUNTER", "AUTOINCREMENT"}, {"BINARY", "BINARY"},         {"VARBINARY", "BINARY"},
      {"OLEOBJECT", "OLEOBJECT"},   {"LONGBINARY", "OLEOBJECT"},  {"GENERAL", "OLEOBJECT"},
      {"IMAGE", "OLEOBJECT"},
  };
  // Trimmed and uppercased before lookup, so " counter " gives "AUTOINCREMENT"; an unknown word
  // gives an empty QString. TEXT maps to VARCHAR here, and ParseColumn turns a sizeless TEXT into
  // MEMO afterwards.
  return kWords.value(word.trimmed().toUpper());
}

bool IsValidObjectName(const QString& name) {
  // Length counts UTF-16 units, 1 to 64. Only a leading blank is refused; trailing blanks pass.
  if (name.isEmpty() || name.size() > 64 || name.front().isSpace()) return false;
  for (const QChar c : name) {
    // Control characters below 0x20 and DEL are refused. A double quote passes, since
    // QuoteIdentifier doubles it. "Group_No" passes and "a.b" fails.
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    if (c == u'.' || c == u'!' || c == u'`' || c == u'[' || c == u']') return false;
  }
  return true;
}

void CheckObjectName(const QString& name) {
  if (!IsValidObjectName(name))
    throw DataError(QStringLiteral("'%1' is not a valid name.").arg(name));
}

}  // namespace ornis
