#pragma once
// Changes of the member table that keep the data: a backup copy of the file
// before any change, renaming a column, and changing a column's type.
#include <QString>
#include <QStringList>

#include "data/FieldInfo.h"

namespace ornis {

class DataConnection;

// How many backup copies of a data file are kept beside it.
inline constexpr int kKeptBackups = 3;

// The backup copies of a data file, oldest first: files named
// "<name>.backup-<yyyyMMdd-HHmmss>[-n].sqlite" in its folder.
QStringList BackupCopies(const QString& dataFile);

// Writes a consistent copy of the open data file beside it (taken by the
// engine, so it is whole even while the file is open) and removes the oldest
// copies beyond keep. Returns the copy's path; throws DataError when the copy
// cannot be made (nothing else is then changed).
QString BackupDataFile(DataConnection& connection, int keep = kKeptBackups);

// The data columns of TB_MEMBER (the fixed ones left out) in table order, as
// definitions: name, type word ("VARCHAR" without its size) and size.
// Empty when the file has no member table.
TdzFieldList MemberColumnDefinitions(const DataConnection& connection);

// Renames a data column of TB_MEMBER; every value stays. The name is checked
// (valid, not one of the fixed columns, not another column's) before a
// backup is taken and the column renamed. Throws DataError.
void RenameMemberColumn(DataConnection& connection, const QString& from, const QString& to);

// Gives a data column of TB_MEMBER another type ("VARCHAR" with a size,
// "LONG", "DOUBLE", "CURRENCY", "DATETIME", "MEMO", "LOGICAL"), converting
// every value. The table is rebuilt in one transaction with its columns in
// the same order; when a value does not fit the new type (a text that is no
// number, a text longer than the new size) nothing changes and DataError
// names the member. A backup is taken first.
void ChangeMemberColumnType(DataConnection& connection, const QString& column, const QString& typeWord, int size);

}  // namespace ornis
