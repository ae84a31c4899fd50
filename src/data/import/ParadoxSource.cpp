/*
 * Reads one Paradox table file into column descriptions and rows of QVariants, using pxlib for the
 * header and the parsed field values and its own code for blob data. The constructor checks the
 * file, opens it once through OpenDoc and PxDoc, and keeps field types, sizes, offsets, the
 * charset and the path of a matching .mb file. Each ReadRows call opens the table again and checks
 * that field count and record size still match those kept values. For each record it reads both
 * the raw bytes and pxlib's values, then hands the row to the callback. Every value pxlib returns
 * is freed before the next record is read.
 */
#include "data/import/ParadoxSource.h"

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTime>
#include <algorithm>
#include <memory>

#include "data/DataError.h"
#include "data/import/ImportSupport.h"

namespace ornis {

namespace {

// pxlib reports problems through a handler; the first one is kept.
void KeepError(pxdoc_t*, int, const char* msg, void* data) {
  // data is the QString that PxDoc passes to PX_new3, so a later message never overwrites the
  // first one.
  auto* text = static_cast<QString*>(data);
  if (text->isEmpty() && msg) *text = QString::fromLocal8Bit(msg).trimmed();
}

// An open pxlib document, closed and freed on every way out.
struct PxDoc {
  QString error;
  pxdoc_t* doc = nullptr;
  bool open = false;
  // The handler gets a pointer to this object's error member, so the object must not move while
  // doc exists.
  PxDoc() { doc = PX_new3(KeepError, nullptr, nullptr, nullptr, &error); }
  ~PxDoc() {
    if (!doc) return;
    if (open) PX_close(doc);
    PX_delete(doc);
  }
  // Copying is refused because a copy would close and delete the same pxlib document a second
  // time.
  PxDoc(const PxDoc&) = delete;
  PxDoc& operator=(const PxDoc&) = delete;
};

// These are the types whose values hold a string buffer that ReadRows frees separately. BCD is
// included because its value comes back as text.
bool HoldsBytes(int type) {
  switch (type) {
    case pxfAlpha: case pxfMemoBLOb: case pxfBLOb: case pxfFmtMemoBLOb: case pxfOLE: case pxfGraphic: case pxfBytes:
    case pxfBCD:
      return true;
    default: return false;
  }
}

constexpr qint64 kSdnOfDayZero = 1721425;  // the serial day number the table's day 0 stands for
constexpr qint64 kMaxBlobBytes = 64LL * 1024 * 1024;

// Fields of these types are decoded by BlobValue from the raw record bytes, not from pxlib's
// values.
bool IsBlobField(int type) {
  return type == pxfMemoBLOb || type == pxfFmtMemoBLOb || type == pxfBLOb || type == pxfOLE || type == pxfGraphic;
}

// Each char is cast to unsigned char first, so a negative char does not sign-extend into the
// higher bytes; bytes 01 02 03 04 give 0x04030201.
quint32 Le32(const char* p) {
  return static_cast<quint32>(static_cast<unsigned char>(p[0])) | static_cast<quint32>(static_cast<unsigned char>(p[1])) << 8 |
         static_cast<quint32>(static_cast<unsigned char>(p[2])) << 16 |
         static_cast<quint32>(static_cast<unsigned char>(p[3])) << 24;
}

quint16 Le16(const char* p) {
  return static_cast<quint16>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

// pxlib trusts the header and the chain of data blocks: a damaged file can
// send it round a loop of blocks for ever. The header's sizes and the chain
// are checked here first, each block visited at most once.
void CheckTableFile(QFile& f, const QString& path) {
  // A lambda, so that every failed check below throws the same message.
  const auto damaged = [&] {
    return DataError(QStringLiteral("'%1' is not a Paradox table that can be read: it is damaged.").arg(path));
  };
  const QByteArray head = f.read(0x60);
  if (head.size() < 0x60) throw damaged();
  // Password-protected tables are refused: pxlib loops for ever on some.
  // Tables of version 4 and later mark the first key 0xFF00FF00 and keep
  // the real one further on.
  const quint32 key1 = Le32(head.constData() + 0x25);
  if ((key1 == 0xFF00FF00u ? Le32(head.constData() + 0x5C) : key1) != 0)
    throw DataError(QStringLiteral("'%1' is a password-protected Paradox table, which cannot be read.").arg(path));
  const qint64 recordSize = Le16(head.constData());
  const qint64 headerSize = Le16(head.constData() + 2);
  const int blockKb = static_cast<unsigned char>(head[5]);
  const qint64 records = Le32(head.constData() + 6);
  const qint64 fileBlocks = Le16(head.constData() + 0x0C);
  const qint64 firstBlock = Le16(head.constData() + 0x0E);
  // A record size of at least 1 keeps the later divisions by it well defined.
  if (recordSize < 1 || headerSize < 0x60 || headerSize > f.size()) throw damaged();
  if (blockKb != 1 && blockKb != 2 && blockKb != 3 && blockKb != 4 && blockKb != 8 && blockKb != 16 && blockKb != 32)
    throw damaged();
  const qint64 blockSize = blockKb * 1024LL;
  // This is a ceiling division: a 5000-byte file with a 2048-byte header and 2 KB blocks gives
  // (2952 + 2047) / 2048 = 2 blocks.
  const qint64 blocksThere = (f.size() - headerSize + blockSize - 1) / blockSize;
  if (fileBlocks > blocksThere || records * recordSize > f.size()) throw damaged();
  QSet<qint64> seen;
  // The chain ends at block 0. The seen set makes a block met a second time count as damage, which
  // stops a loop of blocks.
  for (qint64 block = firstBlock; block != 0;) {
    if (block < 1 || block > blocksThere || seen.contains(block)) throw damaged();
    seen.insert(block);
    if (!f.seek(headerSize + (block - 1) * blockSize)) throw damaged();
    const QByteArray bh = f.read(6);
    if (bh.size() < 6) throw damaged();
    // This value is read as signed, so only values of blockSize - 6 and above are refused.
    const auto lastRecordAt = static_cast<qint16>(Le16(bh.constData() + 4));
    if (lastRecordAt >= blockSize - 6) throw damaged();
    // The first two bytes of each block header give the next block in the chain.
    block = Le16(bh.constData());
  }
}

// The file is probed and checked with Qt before pxlib sees it. The open flag is set only after
// PX_open_file succeeds, so PxDoc closes only a document that was opened.
void OpenDoc(PxDoc& px, const QString& path) {
  if (!px.doc) throw DataError(QStringLiteral("'%1' cannot be read.").arg(path));
  QFile probe(path);
  if (!probe.open(QIODevice::ReadOnly)) throw DataError(QStringLiteral("'%1' cannot be read.").arg(path));
  if (probe.size() > kMaxImportBytes) throw DataError(QStringLiteral("'%1' is too large to be read.").arg(path));
  CheckTableFile(probe, path);
  probe.close();
  if (PX_open_file(px.doc, QFile::encodeName(path).constData()) < 0)
    throw DataError(QStringLiteral("'%1' is not a Paradox table that can be read%2")
                        .arg(path, px.error.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + px.error));
  px.open = true;
}

}  // namespace

ParadoxTable::ParadoxTable(const QString& path, const QString& tableName) : path_(path), tableName_(tableName) {
  const QFileInfo fi(path);
  // suffix() excludes the dot, so the stem keeps it: "orders.db" gives "orders.", and the blob
  // file searched for is "orders.mb" in any letter case.
  const QString stem = fi.fileName().left(fi.fileName().size() - fi.suffix().size());
  for (const QString& f : fi.dir().entryList(QDir::Files))
    if (f.compare(stem + QStringLiteral("mb"), Qt::CaseInsensitive) == 0) blobPath_ = fi.dir().filePath(f);

  PxDoc px;
  OpenDoc(px, path);
  const pxhead_t* head = px.doc->px_head;
  // The loops below index px_fields up to px_numfields, so an empty or missing field list is
  // refused here.
  if (!head || head->px_numfields <= 0 || !head->px_fields)
    throw DataError(QStringLiteral("'%1' is not a Paradox table that can be read.").arg(path));
  if (head->px_filetype != pxfFileTypIndexDB && head->px_filetype != pxfFileTypNonIndexDB)
    throw DataError(QStringLiteral("'%1' is a Paradox index, not a table.").arg(path));
  const QByteArray cp = CharsetForCodePage(head->px_doscodepage);
  charset_ = cp.isEmpty() ? DefaultCharset() : cp;
  QStringList names;
  // Offsets accumulate from the field lengths: lengths 4, 10 and 8 give offsets 0, 4 and 14 and a
  // total of 22. A negative length counts as 0.
  int offset = 0;
  for (int i = 0; i < head->px_numfields; ++i) {
    offsets_ << offset;
    offset += std::max(head->px_fields[i].px_flen, 0);
  }
  recordSize_ = head->px_recordsize;
  // The fields must fit within one record, so each field's byte view in ReadRows stays inside the
  // raw buffer.
  if (offset > recordSize_ || recordSize_ <= 0)
    throw DataError(QStringLiteral("'%1' is not a Paradox table that can be read.").arg(path));
  for (int i = 0; i < head->px_numfields; ++i) {
    const pxfield_t& f = head->px_fields[i];
    names << DecodeCharset(QByteArray(f.px_fname ? f.px_fname : ""), charset_).trimmed();
  }
  const QStringList unique = ColumnNamesFromHeader(names);
  for (int i = 0; i < head->px_numfields; ++i) {
    const pxfield_t& f = head->px_fields[i];
    ColumnInfo c;
    c.name = unique[i];
    switch (f.px_ftype) {
      // A text column's size is at least 1, even when the field length is 0 or negative.
      case pxfAlpha: c.type = StoredType::Text; c.size = std::max(f.px_flen, 1); break;
      case pxfDate: c.type = StoredType::Date; break;
      case pxfShort: c.type = StoredType::SmallInt; break;
      case pxfLong: c.type = StoredType::Integer; break;
      case pxfAutoInc: c.type = StoredType::AutoInc; break;
      case pxfCurrency: c.type = StoredType::Currency; break;
      case pxfNumber: case pxfBCD: c.type = StoredType::Float; break;
      case pxfLogical: c.type = StoredType::Boolean; break;
      case pxfMemoBLOb: case pxfFmtMemoBLOb: c.type = StoredType::Memo; break;
      case pxfTime: c.type = StoredType::Time; break;
      case pxfTimestamp: c.type = StoredType::DateTime; break;
      default: c.type = StoredType::Blob; break;  // binary, OLE and picture blobs, fixed bytes
    }
    types_ << f.px_ftype;
    sizes_ << std::max(f.px_flen, 0);
    columns_ << c;
  }
}

QVariant ParadoxTable::BlobValue(int i, const char* field, QFile& mb) const {
  // A blob field: its first bytes (flen - 10) are the start of the data, the
  // last ten the descriptor: offset in the .mb file (low byte: the entry in
  // a suballocated block, 0xFF for a block of its own), length, change count.
  const int flen = sizes_[i];
  // A field shorter than its ten-byte descriptor has no descriptor, so it gives a null value.
  if (flen < 10) return {};
  const char* desc = field + flen - 10;
  const quint32 offset = Le32(desc);
  const qint64 size = Le32(desc + 4);
  if (size == 0) return {};
  if (size > kMaxBlobBytes) throw DataError(QStringLiteral("A blob of '%1' is too large.").arg(path_));
  QByteArray data;
  // Short data is taken from the leading bytes of the field itself: with flen 20, up to 10 bytes
  // come from the record without touching the .mb file.
  if (size <= flen - 10) {
    data = QByteArray(field, size);
  } else {
    if (!mb.isOpen()) return {};  // no .mb file beside the table
    // For an offset of 0x1203, the block starts at 0x1200 and the entry is 3.
    const qint64 block = offset & 0xFFFFFF00u;
    const int index = static_cast<int>(offset & 0xFF);
    if (!mb.seek(block)) return {};
    // This reads the 12-byte block start plus 64 entries of 5 bytes, 332 bytes in all, which is
    // enough for any index below 64.
    const QByteArray head = mb.read(12 + 64 * 5);
    if (head.size() < 9) return {};
    qint64 at = 0;
    if (index == 0xFF) {
      // A block of its own must have type byte 2, and its data starts 9 bytes into the block.
      if (head[0] != 2) return {};
      at = block + 9;
    } else {
      if (head[0] != 3 || index >= 64 || head.size() < 12 + (index + 1) * 5) return {};
      // In a suballocated block (type 3), the entry's first byte counts 16-byte units: an entry
      // byte of 5 puts the data at block + 80.
      at = block + static_cast<unsigned char>(head[12 + index * 5]) * 16;
    }
    // This bounds check keeps a damaged descriptor from reading past the end of the .mb file.
    if (at + size > mb.size() || !mb.seek(at)) return {};
    data = mb.read(size);
    if (data.size() != size) return {};
  }
  if (columns_[i].type == StoredType::Memo) return DecodeCharset(data, charset_);
  return data;
}

void ParadoxTable::Check(const QString& table) const {
  // Table names match regardless of letter case.
  if (table.compare(tableName_, Qt::CaseInsensitive) != 0)
    throw DataError(QStringLiteral("The table '%1' does not exist.").arg(table));
}

QList<ColumnInfo> ParadoxTable::Columns(const QString& table) const {
  Check(table);
  return columns_;
}

void ParadoxTable::ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const {
  Check(table);
  PxDoc px;
  OpenDoc(px, path_);
  // A damaged header can claim more records than the file has room for.
  const int n = static_cast<int>(std::min<qint64>(PX_get_num_records(px.doc), QFileInfo(path_).size() / recordSize_));
  const int fields = PX_get_num_fields(px.doc);
  // The table is opened anew on each call, so the field layout from the constructor is checked
  // against the file as it is now.
  if (fields != columns_.size()) throw DataError(QStringLiteral("'%1' changed while it was read.").arg(path_));
  QFile mb(blobPath_);
  // Without a .mb file, mb stays closed and BlobValue returns null for data kept outside the
  // record.
  if (!blobPath_.isEmpty() && !mb.open(QIODevice::ReadOnly))
    throw DataError(QStringLiteral("The blob file '%1' cannot be read.").arg(blobPath_));
  if (PX_get_recordsize(px.doc) != recordSize_)
    throw DataError(QStringLiteral("'%1' changed while it was read.").arg(path_));
  QByteArray raw(recordSize_, '\0');
  QVariantList values;
  for (int r = 0; r < n; ++r) {
    // PX_get_record fills raw, which BlobValue and the all-zero test use; PX_retrieve_record below
    // gives the parsed values.
    if (!PX_get_record(px.doc, r, raw.data()))
      throw DataError(QStringLiteral("Record %1 of '%2' cannot be read.").arg(r + 1).arg(path_));
    pxval_t** vals = PX_retrieve_record(px.doc, r);
    if (!vals) throw DataError(QStringLiteral("Record %1 of '%2' cannot be read.").arg(r + 1).arg(path_));
    values.clear();
    for (int i = 0; i < fields; ++i) {
      pxval_t* v = vals[i];
      QVariant value;
      // A field of nothing but zero bytes holds no value, whatever its type.
      const QByteArrayView bytes(raw.constData() + offsets_[i], sizes_[i]);
      const bool empty = std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
      // Blob fields skip the all-zero and null tests, because BlobValue itself returns null for a
      // zero length.
      if (IsBlobField(types_[i])) {
        value = BlobValue(i, raw.constData() + offsets_[i], mb);
      } else if (v && !v->isnull && !empty) {
        switch (types_[i]) {
          case pxfAlpha:
            if (v->value.str.val && v->value.str.len > 0)
              value = DecodeCharset(QByteArray(v->value.str.val, v->value.str.len), charset_);
            break;
          case pxfBytes:
            if (v->value.str.val && v->value.str.len > 0) value = QByteArray(v->value.str.val, v->value.str.len);
            break;
          case pxfBCD:
            if (v->value.str.val) {
              bool ok = false;
              // BCD arrives as text; if it does not parse as a number, the value stays null.
              const double d = QByteArray(v->value.str.val).trimmed().toDouble(&ok);
              if (ok) value = d;
            }
            break;
          case pxfDate: {
            const QDate d = QDate::fromJulianDay(v->value.lval + kSdnOfDayZero);
            if (d.isValid()) value = d;
            break;
          }
          case pxfTime:
            // The value must be milliseconds within one day, which is 0 to 86399999.
            if (v->value.lval >= 0 && v->value.lval < 86400000)
              value = QTime(0, 0).addMSecs(static_cast<int>(v->value.lval));
            break;
          case pxfTimestamp: {
            const double ms = v->value.dval;
            if (ms >= 0 && ms < 4e14) {
              // Whole milliseconds are split into days and time of day: 90061000 gives day 1 and
              // 3661000 ms, which is 01:01:01.
              const auto whole = static_cast<qint64>(ms);
              const QDate d = QDate::fromJulianDay(whole / 86400000 + kSdnOfDayZero);
              if (d.isValid()) value = QDateTime(d, QTime(0, 0)).addMSecs(whole % 86400000);
            }
            break;
          }
          case pxfLogical: value = v->value.lval != 0; break;
          case pxfShort:
          case pxfLong:
          case pxfAutoInc: value = static_cast<qlonglong>(v->value.lval); break;
          case pxfCurrency:
          case pxfNumber: value = v->value.dval; break;
          default: break;
        }
      }
      values << value;
      if (v) {
        // For byte-holding types, the string buffer is freed before the value that points to it,
        // and both are freed with pxlib's own free.
        if (!v->isnull && HoldsBytes(v->type) && v->value.str.val) px.doc->free(px.doc, v->value.str.val);
        px.doc->free(px.doc, v);
      }
    }
    px.doc->free(px.doc, vals);
    // A false return stops the reading. Values are already freed, and PxDoc closes the document.
    if (!row(values)) return;
  }
}

}  // namespace ornis
