#pragma once
// What the data window does to many members or groups at once, each in one
// statement (or one transaction): selecting members for printing, the
// keyword search that selects, moving the selected members to a group,
// deleting a group with its members, and the member count of every group.
#include <QHash>
#include <QString>
#include <QStringList>

#include "data/Filter.h"

namespace ornis {

class DataConnection;

// What a search does to the members it finds.
enum class TSelectAction { Select, Deselect, Invert };

// The columns a member search may look in: every column of TB_MEMBER but
// Checked, Group_No and Member_No, in table order.
QStringList MemberDataColumns(DataConnection& connection);

// Sets Checked of every member that passes filter (empty: every member of
// the file) to value; returns the number of members changed.
int SetMembersChecked(DataConnection& connection, const Filter& filter, bool value);

// The keyword search: every member whose column contains keyword (any case,
// any script) is selected, deselected or inverted; only the members of
// groupNo when it is not negative. The column must be one of
// MemberDataColumns (else DataError); the keyword is bound, never spliced.
int SelectMembersContaining(DataConnection& connection, const QString& column, const QString& keyword,
                            TSelectAction action, qint64 groupNo);

// Moves every selected member of the file to groupNo, and deselects them
// when unselect is set; returns how many moved.
int MoveSelectedMembers(DataConnection& connection, qint64 groupNo, bool unselect);

// Deletes a group and all its members in one transaction.
void DeleteGroupWithMembers(DataConnection& connection, qint64 groupNo);

// Adds a group; returns its number. The name is trimmed; an empty name or
// one longer than the column refuses (DataError).
qint64 AppendGroup(DataConnection& connection, const QString& name);

// The number of members of every group (groups without members absent).
QHash<qint64, int> MemberCountsByGroup(DataConnection& connection);

// The search box: the text is in any of the columns (any case, any script).
Filter MemberSearchFilter(const QStringList& columns, const QString& text);

}  // namespace ornis
