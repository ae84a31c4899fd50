/*
 * Adapts data cursors to the report's record interface and reads the catalogue's template list.
 * TCursorReportRecords forwards each call to the cursor it was given. TMemberTableRecords owns a
 * read-only cursor, opened once by OpenMemberTable in its constructor, and refreshes it on every
 * First, so each report run sees the rows as they are now. ReadReportTemplates copies the TA340
 * rows into plain entries.
 */
#include "ui/report/ReportData.h"

#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataFiles.h"

namespace ornis {

QStringList TCursorReportRecords::FieldNames() const { return cursor_.FieldNames(); }
int TCursorReportRecords::RecordCount() const { return cursor_.RecordCount(); }
void TCursorReportRecords::First() { cursor_.First(); }
void TCursorReportRecords::Next() { cursor_.Next(); }
// An empty cursor counts as at its end, so a report loop over it yields no rows.
bool TCursorReportRecords::Eof() const { return cursor_.IsEmpty() || cursor_.Eof(); }
QString TCursorReportRecords::FieldText(int field) const { return cursor_.Field(field).DisplayText(); }

// records_ binds to *cursor_. This works only because cursor_ is declared, and so built, before
// records_.
TMemberTableRecords::TMemberTableRecords(DataConnection& connection, int range, int groupNo,
                                         const QString& sortOrder)
    : cursor_(std::make_unique<DataCursor>(&connection)),
      records_(std::make_unique<TCursorReportRecords>(*cursor_)),
      range_(range),
      groupNo_(groupNo),
      sortOrder_(sortOrder) {
  cursor_->SetReadOnly(true);
  OpenMemberTable(*cursor_, range_, groupNo_, sortOrder_);
}

TMemberTableRecords::~TMemberTableRecords() = default;

void TMemberTableRecords::First() {
  // Re-reading before positioning lets a report started later pick up rows changed since
  // construction.
  cursor_->Refresh();
  cursor_->First();
}

std::vector<TReportTemplateEntry> ReadReportTemplates(DataConnection* catalogue) {
  std::vector<TReportTemplateEntry> entries;
  // No catalogue, a disconnected one, or one without TA340 all give an empty list rather than an
  // error.
  if (!catalogue || !catalogue->Connected() || !catalogue->FindTable(QStringLiteral("TA340"))) return entries;
  DataCursor cursor(catalogue);
  cursor.SetTableName(QStringLiteral("TA340"));
  cursor.SetIndexFieldNames(QStringLiteral("SORT_ORDR"));
  cursor.SetReadOnly(true);
  cursor.Open();
  for (cursor.First(); !cursor.IsEmpty() && !cursor.Eof(); cursor.Next()) {
    TReportTemplateEntry e;
    e.Name = cursor.FieldByName(QStringLiteral("TMPL_NAME")).AsString();
    e.Description = cursor.FieldByName(QStringLiteral("TMPL_DESC")).AsString();
    e.Picture = cursor.FieldByName(QStringLiteral("TMPL_IMGX")).AsString();
    e.File = cursor.FieldByName(QStringLiteral("TMPL_FILE")).AsString();
    entries.push_back(e);
  }
  return entries;
}

}  // namespace ornis
