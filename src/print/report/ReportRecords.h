#pragma once
// The records a report prints: field names and a walk over the rows, in the
// order and with the filter the caller chose. The application gives a data
// cursor over the member table; the batch command a comma-separated file;
// tests a table in memory.
#include <QString>
#include <QStringList>
#include <vector>

namespace ornis {

class TReportRecords {
 public:
  virtual ~TReportRecords() = default;
  // Every field of the records (the report leaves out the fixed fields).
  virtual QStringList FieldNames() const = 0;
  virtual int RecordCount() const = 0;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual bool Eof() const = 0;
  // The display text of field index (of FieldNames) in the current record.
  virtual QString FieldText(int field) const = 0;
};

// Records held in memory: field names and rows of texts (a row shorter than
// the names has empty texts for the rest).
class TReportRowTable : public TReportRecords {
 public:
  TReportRowTable() = default;
  TReportRowTable(QStringList fieldNames, std::vector<QStringList> rows)
      : names_(std::move(fieldNames)), rows_(std::move(rows)) {}

  QStringList FieldNames() const override { return names_; }
  int RecordCount() const override { return static_cast<int>(rows_.size()); }
  void First() override { current_ = 0; }
  void Next() override {
    if (current_ < RecordCount()) ++current_;
  }
  bool Eof() const override { return current_ >= RecordCount(); }
  QString FieldText(int field) const override {
    if (Eof() || field < 0) return QString();
    const QStringList& row = rows_[static_cast<std::size_t>(current_)];
    return field < row.size() ? row[field] : QString();
  }

 private:
  QStringList names_;
  std::vector<QStringList> rows_;
  int current_ = 0;
};

// The fields a report offers: all but "Checked", "Group_No" and "Member_No".
bool IsOfferedReportField(const QString& name);
QStringList OfferedReportFields(const QStringList& names);

}  // namespace ornis
