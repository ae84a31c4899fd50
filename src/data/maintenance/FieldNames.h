#pragma once
// Names of the columns a user composes or adds: making a name unique in a
// list, and the reasons a name is refused before any statement is made.
#include <QString>
#include <QStringList>

#include "data/FieldInfo.h"

namespace ornis {

// The name itself when no other entry of the list has it (letter case
// ignored), else the name followed by 1, 2, ... whichever comes first free.
// skipIndex names an entry not to compare with (the one being renamed).
QString UniqueFieldName(const TdzFieldList& list, const QString& name, int skipIndex = -1);

enum class FieldNameProblem { None, Invalid, Reserved, InCurrentFields, AlreadyAdded };

// Why a new column name cannot be used: not a valid name, one of the fixed
// columns (letter case ignored, as the engine compares names), a column the
// table has already, or a name already in the list being composed (both
// letter case ignored; skipIndex as above).
FieldNameProblem CheckNewFieldName(const QString& name, const QStringList& currentFields, const TdzFieldList& added,
                                   int skipIndex = -1);
// The message for a problem (empty for None).
QString FieldNameProblemText(FieldNameProblem problem);

}  // namespace ornis
