/*
 * Checks and adjusts column names against a field list, with letter case ignored in every
 * comparison. InList is the comparison that both UniqueFieldName and CheckNewFieldName use.
 * FieldNameProblemText turns a CheckNewFieldName result into the translated message under the
 * "MaintenanceTexts" context.
 */
#include "data/maintenance/FieldNames.h"

#include "core/TranslatedText.h"
#include "data/Schema.h"
#include "data/maintenance/MaintenanceTexts.h"

namespace ornis {

namespace {

// True when any entry other than the one at skipIndex has the name; a skipIndex of -1 or out of
// range skips nothing.
bool InList(const TdzFieldList& list, const QString& name, int skipIndex) {
  for (int i = 0; i < list.Count(); ++i)
    if (i != skipIndex && list.Name(i).compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

QString UniqueFieldName(const TdzFieldList& list, const QString& name, int skipIndex) {
  if (!InList(list, name, skipIndex)) return name;
  // Counts up from 1 until a suffix is free: with "Note" and "Note1" in the list, "Note" gives
  // "Note2".
  for (int n = 1;; ++n) {
    const QString candidate = name + QString::number(n);
    if (!InList(list, candidate, skipIndex)) return candidate;
  }
}

FieldNameProblem CheckNewFieldName(const QString& name, const QStringList& currentFields, const TdzFieldList& added,
                                   int skipIndex) {
  // The checks run in this order and the first that fails is reported, so a reserved name the
  // table also has comes back as Reserved.
  if (!IsValidObjectName(name)) return FieldNameProblem::Invalid;
  if (IsReservedFieldName(name)) return FieldNameProblem::Reserved;
  if (currentFields.contains(name, Qt::CaseInsensitive)) return FieldNameProblem::InCurrentFields;
  if (InList(added, name, skipIndex)) return FieldNameProblem::AlreadyAdded;
  return FieldNameProblem::None;
}

QString FieldNameProblemText(FieldNameProblem problem) {
  using namespace maintenancetext;
  switch (problem) {
    // None falls through to the empty string.
    case FieldNameProblem::None: break;
    case FieldNameProblem::Invalid: return Translated("MaintenanceTexts", kInvalidName);
    case FieldNameProblem::Reserved: return Translated("MaintenanceTexts", kReservedName);
    case FieldNameProblem::InCurrentFields: return Translated("MaintenanceTexts", kInCurrentFields);
    case FieldNameProblem::AlreadyAdded: return Translated("MaintenanceTexts", kAlreadyAdded);
  }
  return QString();
}

}  // namespace ornis
