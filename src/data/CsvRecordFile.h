#pragma once
// A comma-separated text file with a header line, read straight from the
// file one record at a time, so that a table of any length is walked in
// constant memory. Opening scans the file once: it checks every record,
// counts them and keeps the file position of every 4096th record, so that
// going back to any record costs at most 4095 records of reading.
//
// The format is the common one: fields separated by commas, records by
// CR LF or LF; a field in double quotes may hold commas, line breaks and
// doubled quotes. A blank line is no record. A record with fewer fields
// than the header has empty values for the rest; one with more is an error.
// Each field is read as UTF-8 when it is valid UTF-8, else in the given
// code page; a UTF-8 byte order mark before the header is skipped.
#include <QFile>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/CodePage.h"

namespace ornis {

class CsvRecordFile {
 public:
  CsvRecordFile() = default;
  CsvRecordFile(const CsvRecordFile&) = delete;
  CsvRecordFile& operator=(const CsvRecordFile&) = delete;

  // Opens and scans the file; throws DataError (with the line number of a
  // malformed record) and leaves the reader closed when it cannot be read.
  void Open(const QString& path, const CodePage& page);
  bool IsOpen() const { return file_.isOpen(); }

  const QStringList& FieldNames() const { return names_; }
  // The index of a column: the exact name, else the first name that differs
  // only in letter case; -1 when there is none.
  int FieldIndex(const QString& name) const;
  int RecordCount() const { return count_; }

  // Positions the reader before record index (0-based, 0..RecordCount()).
  void Seek(int index);
  // The index of the record ReadNext reads next.
  int NextIndex() const { return next_; }
  // Reads the next record (exactly FieldNames().size() values); false
  // after the last one.
  bool ReadNext(QStringList& values);

 private:
  static constexpr int kCheckpointEvery = 4096;

  // Buffered reading of the file's bytes.
  int GetByte();
  void SeekBytes(qint64 offset);
  qint64 BytePosition() const { return bufferStart_ + bufferAt_; }
  // Reads one record's raw fields; false at the end of the file. Counts
  // lines; throws DataError for a quote that is never closed.
  bool ReadRaw(std::vector<QByteArray>& fields);
  QString Decode(const QByteArray& bytes) const;

  QFile file_;
  CodePage page_;
  QStringList names_;
  int count_ = 0;
  int next_ = 0;
  qint64 line_ = 1;
  qint64 recordLine_ = 0;   // where the record ReadRaw read last begins
  qint64 recordStart_ = 0;
  std::vector<qint64> checkpoints_;  // byte offset of record i * kCheckpointEvery

  QByteArray buffer_;
  qint64 bufferStart_ = 0;
  int bufferAt_ = 0;
  std::vector<QByteArray> raw_;
};

}  // namespace ornis
