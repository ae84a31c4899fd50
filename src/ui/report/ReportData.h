#pragma once
// What the report dialog reads from the databases: the records of the open
// data file's member table (in the data window's range and order) and the
// report templates of the catalogue (TA340).
#include <QString>
#include <memory>
#include <vector>

#include "print/report/ReportRecords.h"

namespace ornis {

class DataConnection;
class DataCursor;

// The records of a cursor as it stands (filter and order as it was opened).
class TCursorReportRecords : public TReportRecords {
 public:
  explicit TCursorReportRecords(DataCursor& cursor) : cursor_(cursor) {}
  QStringList FieldNames() const override;
  int RecordCount() const override;
  void First() override;
  void Next() override;
  bool Eof() const override;
  QString FieldText(int field) const override;

 private:
  DataCursor& cursor_;
};

// The dialog's own member table: TB_MEMBER of a data connection, filtered by
// the data range (1 the selected members, 2 the members of group groupNo,
// 3 all) and sorted by the data window's index field names. It is read
// again every time a report starts, so that it shows the records as they are.
class TMemberTableRecords : public TReportRecords {
 public:
  TMemberTableRecords(DataConnection& connection, int range, int groupNo, const QString& sortOrder);
  ~TMemberTableRecords() override;

  QStringList FieldNames() const override { return records_->FieldNames(); }
  int RecordCount() const override { return records_->RecordCount(); }
  void First() override;
  void Next() override { records_->Next(); }
  bool Eof() const override { return records_->Eof(); }
  QString FieldText(int field) const override { return records_->FieldText(field); }

 private:
  std::unique_ptr<DataCursor> cursor_;
  std::unique_ptr<TCursorReportRecords> records_;
  int range_;
  int groupNo_;
  QString sortOrder_;
};

// One row of the catalogue's report templates; the file names are relative
// to the template folder.
struct TReportTemplateEntry {
  QString Name;         // TMPL_NAME
  QString Description;  // TMPL_DESC
  QString Picture;      // TMPL_IMGX
  QString File;         // TMPL_FILE
};

// The rows of TA340 in the order of SORT_ORDR; none when the catalogue is
// not connected or has no such table.
std::vector<TReportTemplateEntry> ReadReportTemplates(DataConnection* catalogue);

}  // namespace ornis
