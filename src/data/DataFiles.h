#pragma once
// The program's own database files: the marks that tell them, their atomic
// creation, and the fixed member-table layout of address books and data
// files (TB_GROUP and TB_MEMBER).
#include <QString>
#include <functional>

#include "data/Filter.h"
#include "data/Schema.h"

namespace ornis {

class DataConnection;
class DataCursor;

inline constexpr qint32 kDataFileApplicationId = 0x4F524E46;   // "ORNF": address books and data files
inline constexpr qint32 kCatalogueApplicationId = 0x4F524E43;  // "ORNC": the catalogue
inline constexpr int kDataFileVersion = 1;
inline const QString kDataFileExtension = QStringLiteral("sqlite");

inline const QString kDataKindAddress = QStringLiteral("DM_ADDRESS");
inline const QString kDataKindData = QStringLiteral("DM_DATA");

inline const QString kGroupTable = QStringLiteral("TB_GROUP");
inline const QString kMemberTable = QStringLiteral("TB_MEMBER");

// The statements the fixed tables are made with.
inline const QString kCreateGroupTable =
    QStringLiteral("CREATE TABLE TB_GROUP (Group_No    AUTOINCREMENT PRIMARY KEY,Group_Name  VARCHAR(30))");
inline const QString kCreateMemberTableHead = QStringLiteral(
    "CREATE TABLE TB_MEMBER (Checked     LOGICAL DEFAULT FALSE,Member_No   AUTOINCREMENT PRIMARY KEY,"
    "Group_No    LONG NOT NULL REFERENCES TB_GROUP(Group_No),");
inline const QString kCreateMemberIndex = QStringLiteral("CREATE INDEX A ON TB_MEMBER(Group_No)");

// The TB_MEMBER statement with a column-definition text.
QString MemberTableStatement(const QString& columnDefinitions);
// Creates TB_MEMBER with the fixed columns and the given data columns (at
// least one), and its index on Group_No. TB_GROUP must exist.
void CreateMemberTable(DataConnection& connection, const QList<ColumnDef>& dataColumns);

// Creates a database file at target in one piece: it is made in a temporary
// file beside the target, marked, filled by build (may be empty), closed
// and then renamed over the target. When anything fails, DataError is thrown,
// the temporary file is removed and a previous target is left untouched.
// A server address as target makes a new schema (which must not exist or
// be empty), marked and filled in one transaction.
void CreateDataFileAtomically(const QString& target, qint32 applicationId, int version,
                              const std::function<void(DataConnection&)>& build);

// The records of TB_MEMBER a data range selects: 1 the selected members,
// 2 the members of one group, 0 and 3 all.
Filter MemberRangeFilter(int range, int groupNo);
// Opens a member table as the main window shows it: sorted by sortOrder
// (or "Group_No"), filtered by the range, the fixed columns hidden.
void OpenMemberTable(DataCursor& cursor, int range, int groupNo, const QString& sortOrder);

}  // namespace ornis
