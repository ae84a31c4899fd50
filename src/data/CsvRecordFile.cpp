/*
 * Reads a comma-separated file record by record through its own 64 KiB buffer over a QFile. Open
 * scans the whole file once with ReadRaw to count records, check field counts and note the byte
 * offset of every kCheckpointEvery-th record. Seek then jumps to the nearest checkpoint before the
 * wanted record and reads forward, and ReadNext decodes one record's raw fields into strings.
 * GetByte, SeekBytes and ReadRaw keep BytePosition, recordStart_ and line_ in step, so every
 * repositioning goes through SeekBytes.
 */
#include "data/CsvRecordFile.h"

#include <algorithm>
#include <climits>

#include "data/DataError.h"

namespace ornis {

namespace {

constexpr int kBufferSize = 64 * 1024;

bool IsAscii(const QByteArray& bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

void CsvRecordFile::Open(const QString& path, const CodePage& page) {
  if (file_.isOpen()) file_.close();
  names_.clear();
  checkpoints_.clear();
  count_ = 0;
  next_ = 0;
  line_ = 1;
  page_ = page;
  file_.setFileName(path);
  if (!file_.open(QIODevice::ReadOnly))
    throw DataError(QStringLiteral("cannot open %1: %2").arg(path, file_.errorString()));
  try {
    SeekBytes(0);
    // A UTF-8 byte order mark before the header.
    const bool bom = GetByte() == 0xEF && GetByte() == 0xBB && GetByte() == 0xBF;
    if (!bom) SeekBytes(0);
    if (!ReadRaw(raw_)) throw DataError(QStringLiteral("%1 has no header line").arg(path));
    for (const QByteArray& name : raw_) names_ << Decode(name).trimmed();
    const qint64 firstRecord = BytePosition();
    for (;;) {
      if (!ReadRaw(raw_)) break;
      if (raw_.size() > static_cast<std::size_t>(names_.size()))
        throw DataError(QStringLiteral("%1, line %2: %3 fields, but the header names %4")
                            .arg(path, QString::number(recordLine_), QString::number(raw_.size()),
                                 QString::number(names_.size())));
      // recordStart_ is the offset of the record just read, so checkpoint k holds record k*4096;
      // records 0, 4096 and 8192 give checkpoints 0, 1 and 2.
      if (count_ % kCheckpointEvery == 0) checkpoints_.push_back(recordStart_);
      if (count_ == INT_MAX) throw DataError(QStringLiteral("%1 has too many records").arg(path));
      ++count_;
    }
    // A file with a header but no records still gets one checkpoint, so Seek finds the list
    // non-empty after a successful Open.
    if (checkpoints_.empty()) checkpoints_.push_back(firstRecord);
    SeekBytes(checkpoints_.front());
    next_ = 0;
  } catch (...) {
    file_.close();
    names_.clear();
    count_ = 0;
    throw;
  }
}

int CsvRecordFile::FieldIndex(const QString& name) const {
  const int exact = static_cast<int>(names_.indexOf(name));
  if (exact >= 0) return exact;
  for (int i = 0; i < names_.size(); ++i)
    if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void CsvRecordFile::Seek(int index) {
  index = std::clamp(index, 0, count_);
  // Example: index 10000 gives checkpoint 2, which is record 8192. If next_ is 9000, the reader
  // reads on for 1000 records; if next_ is 100 or 12000, it jumps to the offset of record 8192 and
  // reads 1808 records. The min keeps the last checkpoint when index equals count_.
  const int checkpoint = std::min(index / kCheckpointEvery, static_cast<int>(checkpoints_.size()) - 1);
  if (checkpoint < 0) return;
  // Reading on from where the reader is, when that is on the way, is cheaper.
  if (!(next_ <= index && next_ >= checkpoint * kCheckpointEvery)) {
    SeekBytes(checkpoints_[static_cast<std::size_t>(checkpoint)]);
    next_ = checkpoint * kCheckpointEvery;
  }
  while (next_ < index && ReadRaw(raw_)) ++next_;
}

bool CsvRecordFile::ReadNext(QStringList& values) {
  if (next_ >= count_ || !ReadRaw(raw_)) return false;
  ++next_;
  values.resize(names_.size());
  for (int i = 0; i < names_.size(); ++i)
    values[i] = static_cast<std::size_t>(i) < raw_.size() ? Decode(raw_[static_cast<std::size_t>(i)]) : QString();
  return true;
}

int CsvRecordFile::GetByte() {
  if (bufferAt_ >= buffer_.size()) {
    // bufferStart_ advances by the size of the used-up buffer, so BytePosition stays the file
    // offset of the next byte.
    bufferStart_ += buffer_.size();
    buffer_ = file_.read(kBufferSize);
    bufferAt_ = 0;
    if (buffer_.isEmpty()) return -1;
  }
  return static_cast<unsigned char>(buffer_[bufferAt_++]);
}

void CsvRecordFile::SeekBytes(qint64 offset) {
  if (!file_.seek(offset)) throw DataError(QStringLiteral("cannot read %1: %2").arg(file_.fileName(), file_.errorString()));
  buffer_.clear();
  bufferStart_ = offset;
  bufferAt_ = 0;
}

bool CsvRecordFile::ReadRaw(std::vector<QByteArray>& fields) {
  for (QByteArray& f : fields) f.clear();
  std::size_t n = 0;
  auto field = [&]() -> QByteArray& {
    if (fields.size() <= n) fields.resize(n + 1);
    return fields[n];
  };
  int c = GetByte();
  // Blank lines are no records.
  while (c == '\r' || c == '\n') {
    if (c == '\n') ++line_;
    c = GetByte();
  }
  if (c < 0) {
    fields.clear();
    return false;
  }
  recordLine_ = line_;
  // Minus one because c, the record's first byte, has already been taken from the buffer.
  recordStart_ = BytePosition() - 1;
  bool quoted = false;
  QByteArray* current = &field();
  for (;; c = GetByte()) {
    if (quoted) {
      if (c < 0)
        throw DataError(QStringLiteral("%1, line %2: a quoted field is not closed")
                            .arg(file_.fileName(), QString::number(recordLine_)));
      // After a closing quote the following byte falls through to the unquoted rules below, so a
      // comma or line end ends the field and any other byte is appended to it.
      if (c == '"') {
        const int after = GetByte();
        if (after == '"') {
          current->append('"');
          continue;
        }
        quoted = false;
        c = after;
      } else {
        if (c == '\n') ++line_;
        current->append(static_cast<char>(c));
        continue;
      }
    }
    if (c < 0) break;
    if (c == ',') {
      ++n;
      current = &field();
      continue;
    }
    if (c == '\n') {
      ++line_;
      break;
    }
    if (c == '\r') {
      const int after = GetByte();
      if (after == '\n') {
        ++line_;
        break;
      }
      // A lone CR ends the record too.
      if (after >= 0) --bufferAt_;
      break;
    }
    // A quote opens a quoted field only as the field's first byte; anywhere else it is kept as an
    // ordinary byte.
    if (c == '"' && current->isEmpty()) {
      quoted = true;
      continue;
    }
    current->append(static_cast<char>(c));
  }
  // Drops fields left over from a longer earlier record, because the vector is reused from call to
  // call.
  fields.resize(n + 1);
  return true;
}

QString CsvRecordFile::Decode(const QByteArray& bytes) const {
  // ASCII bytes decode the same way as Latin-1 and as UTF-8, so the detection is skipped for them.
  if (IsAscii(bytes)) return QString::fromLatin1(bytes);
  return DecodeAuto(bytes, page_);
}

}  // namespace ornis
