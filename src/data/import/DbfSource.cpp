/*
 * Reads a dBase or FoxPro table file directly. The constructor parses the 32-byte header and the
 * field descriptors, picks the text charset, and maps each field to a StoredType. When any field
 * keeps its data outside the record, it also finds the memo file and that file's block size.
 * ReadRows then streams the records in chunks and skips those flagged deleted. Value decodes each
 * field from the fixed-width record bytes and calls Memo for data held by block number. Every
 * later call reads the settings the constructor fixed and never changes them.
 */
#include "data/import/DbfSource.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "data/DataError.h"
#include "data/import/ImportSupport.h"

namespace ornis {

namespace {

// Upper bound on one memo: a longer FoxPro or dBase IV memo throws, and end-mark scanning stops
// once this size is reached.
constexpr qint64 kMaxMemoBytes = 64LL * 1024 * 1024;

// Each byte goes through unsigned char so a high bit is not sign-extended; bytes 0x34 0x12 give
// 0x1234.
quint16 Le16(const char* p) {
  return static_cast<quint16>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}
quint32 Le32(const char* p) {
  // Two little-endian halves, the low half first.
  return static_cast<quint32>(Le16(p)) | static_cast<quint32>(Le16(p + 2)) << 16;
}
// Big-endian 32-bit read, used for the length in FoxPro memo block headers.
quint32 Be32(const char* p) {
  return static_cast<quint32>(static_cast<unsigned char>(p[0])) << 24 |
         static_cast<quint32>(static_cast<unsigned char>(p[1])) << 16 |
         static_cast<quint32>(static_cast<unsigned char>(p[2])) << 8 | static_cast<unsigned char>(p[3]);
}

// The Windows code page of a dBase language driver byte; 0 when it names none.
int CodePageOfDriver(unsigned char id) {
  // An unlisted byte gives 0, and the constructor falls back to a .cpg file whenever the charset
  // it gets is empty.
  switch (id) {
    case 0x01: case 0x09: case 0x0B: case 0x0D: case 0x0F: case 0x11: case 0x15: case 0x18: case 0x19: case 0x1B:
      return 437;
    case 0x02: case 0x0A: case 0x0E: case 0x10: case 0x12: case 0x14: case 0x16: case 0x1A: case 0x1D: case 0x25:
    case 0x37:
      return 850;
    case 0x03: case 0x58: case 0x59: return 1252;
    case 0x04: return 10000;
    case 0x08: case 0x17: case 0x66: return 865;
    case 0x13: case 0x7B: return 932;
    case 0x1C: return 863;
    case 0x1F: case 0x22: case 0x23: case 0x40: case 0x64: return 852;
    case 0x24: return 860;
    case 0x26: case 0x65: return 866;
    case 0x4D: case 0x7A: return 936;
    case 0x4E: case 0x79: return 949;
    case 0x4F: case 0x78: return 950;
    case 0x50: case 0x7C: return 874;
    case 0x67: return 861;
    case 0x6A: return 737;
    case 0x6B: return 857;
    case 0x7D: return 1255;
    case 0x7E: return 1256;
    case 0xC8: return 1250;
    case 0xC9: return 1251;
    case 0xCA: return 1254;
    case 0xCB: return 1253;
    case 0xCC: return 1257;
    default: return 0;
  }
}

// A file beside path with the same base name and another suffix, whatever
// the letter case of the suffix; empty when there is none.
QString Beside(const QString& path, const QString& suffix) {
  // completeBaseName drops only the last suffix, so a.b.dbf gives the stem a.b.
  const QFileInfo fi(path);
  const QString stem = fi.completeBaseName();
  // The all-lowercase and all-uppercase suffixes are checked directly first. Only when both miss
  // is the whole folder listed and compared ignoring case, which finds a mixed-case suffix like
  // .Dbt.
  for (const QString& s : {suffix.toLower(), suffix.toUpper()}) {
    const QString p = fi.dir().filePath(stem + s);
    if (QFileInfo(p).isFile()) return p;
  }
  const QStringList all = fi.dir().entryList(QDir::Files);
  for (const QString& f : all)
    if (f.compare(stem + suffix, Qt::CaseInsensitive) == 0) return fi.dir().filePath(f);
  return {};
}

}  // namespace

DbfTable::DbfTable(const QString& path, const QString& tableName) : path_(path), tableName_(tableName) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw DataError(QStringLiteral("'%1' cannot be read.").arg(path));
  // Every refusal throws through refuse, so a table that fails any check below is never
  // constructed.
  const auto refuse = [&](const QString& why) {
    return DataError(QStringLiteral("'%1' is not a dBase table that can be read: %2").arg(path, why));
  };
  const QByteArray head = f.read(32);
  if (head.size() < 32) throw refuse(QStringLiteral("the header is cut short."));
  const unsigned char version = static_cast<unsigned char>(head[0]);
  // Any version byte whose low three bits equal 4 is refused before the list of known bytes is
  // checked.
  if ((version & 0x07) == 0x04) throw refuse(QStringLiteral("dBase 7 tables are not supported."));
  switch (version) {
    case 0x02: case 0x03: case 0x83: case 0x8B: case 0x8E: case 0xCB: case 0x43: case 0x63: case 0xB3: case 0xF5:
    case 0xFB: case 0x30: case 0x31: case 0x32:
      break;
    default: throw refuse(QStringLiteral("unknown version %1.").arg(version));
  }
  // 0x02 is in the known list above only so that it reaches this specific message.
  if (version == 0x02) throw refuse(QStringLiteral("FoxBase tables are not supported."));
  visualFox_ = version == 0x30 || version == 0x31 || version == 0x32;
  foxPro_ = visualFox_ || version == 0xF5 || version == 0xFB;
  // Header words: record count at byte 4, header length at byte 8, record length at byte 10, all
  // little-endian.
  records_ = Le32(head.constData() + 4);
  headerLength_ = Le16(head.constData() + 8);
  recordLength_ = Le16(head.constData() + 10);
  // A record length of 0 would divide by zero in the cap below, and a header of 32 bytes or less
  // leaves no descriptor area.
  if (recordLength_ < 1 || headerLength_ < 33) throw refuse(QStringLiteral("the header is damaged."));
  // room is the byte count after the header. With 25,050 bytes and a record length of 100, the
  // record count is capped at 250, whatever the header claims.
  const qint64 room = f.size() - headerLength_;
  if (room < 0) throw refuse(QStringLiteral("the header is cut short."));
  // A table cut short keeps the records that are there.
  records_ = std::min<qint64>(records_, room / recordLength_);

  // Byte 29 is the language driver byte. A .cpg file beside the table is consulted only when that
  // byte maps to no charset.
  QByteArray cp = CharsetForCodePage(CodePageOfDriver(static_cast<unsigned char>(head[29])));
  if (cp.isEmpty()) {
    const QString cpg = Beside(path, QStringLiteral(".cpg"));
    if (!cpg.isEmpty()) {
      QFile c(cpg);
      if (c.open(QIODevice::ReadOnly)) {
        // At most 64 bytes are read, trimmed and upper-cased, so a lowercase utf-8 with a line
        // break still matches.
        const QByteArray name = c.read(64).trimmed().toUpper();
        bool numeric = false;
        // A bare number is a code page. A CP or WINDOWS- prefix is cut before reading the number:
        // CP1251 and WINDOWS-1251 both give 1251. Any other name leaves the default charset.
        const int n = name.toInt(&numeric);
        if (numeric) cp = CharsetForCodePage(n);
        else if (name == "UTF-8" || name == "UTF8") cp = "UTF-8";
        else if (name == "GBK" || name == "CP936") cp = "GBK";
        else if (name == "CP949" || name == "EUC-KR") cp = "CP949";
        else if (name.startsWith("CP") || name.startsWith("WINDOWS-")) cp = CharsetForCodePage(name.mid(name.indexOf('P') == 1 ? 2 : 8).toInt());
      }
    }
  }
  // The charset must be fixed here, before the descriptors, because field names below are decoded
  // in it.
  charset_ = cp.isEmpty() ? DefaultCharset() : cp;

  // Descriptors are 32 bytes each and end at a 0x0D byte or the end of the header; a trailing
  // piece shorter than 32 bytes is ignored.
  const QByteArray descriptors = f.read(headerLength_ - 32);
  // Starts at 1 because byte 0 of every record is the deletion flag that ReadRows tests.
  int offset = 1;
  QStringList names;
  for (int at = 0; at + 32 <= descriptors.size() && descriptors[at] != '\x0D'; at += 32) {
    const char* d = descriptors.constData() + at;
    Field field;
    // A name is at most 11 bytes and ends at the first zero byte.
    const qsizetype nameLength = qstrnlen(d, 11);
    field.name = DecodeCharset(QByteArray(d, nameLength), charset_).trimmed();
    field.type = static_cast<char>(QChar::fromLatin1(d[11]).toUpper().toLatin1());
    field.length = static_cast<unsigned char>(d[16]);
    field.decimals = static_cast<unsigned char>(d[17]);
    // In FoxPro a C field uses its decimals byte as the length's high byte: length 4 with decimals
    // 1 gives 260.
    if (field.type == 'C' && foxPro_) field.length += field.decimals * 256;
    field.offset = offset;
    // offset advances before the skips below, so hidden columns and type '0' fields still count
    // toward the positions of the fields that are kept.
    offset += field.length;
    // This bound keeps every kept field inside the record, which Value relies on when it slices
    // raw bytes without further checks.
    if (offset > recordLength_) throw refuse(QStringLiteral("a field lies beyond the record."));
    // Visual FoxPro's hidden system columns (the null flags) are not data.
    if (visualFox_ && (static_cast<unsigned char>(d[18]) & 0x01)) continue;
    if (field.type == '0') continue;
    fields_ << field;
    names << field.name;
  }
  if (fields_.isEmpty()) throw refuse(QStringLiteral("it has no fields."));

  bool needsMemo = false;
  // unique[i] is paired with fields_[i] by position.
  const QStringList unique = ColumnNamesFromHeader(names);
  for (qsizetype i = 0; i < fields_.size(); ++i) {
    const Field& fd = fields_[i];
    ColumnInfo c;
    c.name = unique[i];
    switch (fd.type) {
      case 'C': c.type = StoredType::Text; c.size = std::max(fd.length, 1); break;
      case 'N':
      // Integer only for no decimals and at most 9 digits, the same test Value uses when parsing:
      // N(9,0) is Integer, N(10,0) is Float.
      case 'F': c.type = fd.decimals == 0 && fd.length <= 9 ? StoredType::Integer : StoredType::Float; break;
      case 'D': c.type = StoredType::Date; break;
      case 'L': c.type = StoredType::Boolean; break;
      case 'M': c.type = StoredType::Memo; needsMemo = true; break;
      case 'I': c.type = StoredType::Integer; break;
      case 'Y': c.type = StoredType::Currency; break;
      case 'T': c.type = StoredType::DateTime; break;
      case 'B':
        // In Visual FoxPro B is an 8-byte double held in the record; elsewhere it is a memo
        // reference, so it needs the memo file.
        c.type = visualFox_ ? StoredType::Float : StoredType::Blob;
        needsMemo = needsMemo || !visualFox_;
        break;
      case 'G': case 'P': case 'W': c.type = StoredType::Blob; needsMemo = true; break;
      case 'V': c.type = StoredType::Text; c.size = std::max(fd.length, 1); break;
      default: c.type = StoredType::Blob; break;  // kept as the bytes stored
    }
    columns_ << c;
  }
  if (needsMemo) {
    // The suffix matching the table kind is tried first, then the other one, so a mismatched memo
    // file still opens.
    memoPath_ = Beside(path, foxPro_ ? QStringLiteral(".fpt") : QStringLiteral(".dbt"));
    if (memoPath_.isEmpty()) memoPath_ = Beside(path, foxPro_ ? QStringLiteral(".dbt") : QStringLiteral(".fpt"));
    if (memoPath_.isEmpty()) throw refuse(QStringLiteral("its memo file is missing."));
    QFile m(memoPath_);
    if (!m.open(QIODevice::ReadOnly)) throw refuse(QStringLiteral("its memo file cannot be read."));
    const QByteArray mh = m.read(32);
    if (mh.size() < 32) throw refuse(QStringLiteral("its memo file is cut short."));
    // An .fpt file sets foxPro_ even for a dBase version byte, because Memo picks its layout from
    // that flag. Its block size is big-endian at bytes 6 and 7.
    if (memoPath_.endsWith(QLatin1String(".fpt"), Qt::CaseInsensitive)) {
      foxPro_ = true;
      memoBlock_ = static_cast<unsigned char>(mh[6]) << 8 | static_cast<unsigned char>(mh[7]);
    } else if (version != 0x83) {
      dbase4Memo_ = true;
      memoBlock_ = Le16(mh.constData() + 20);
    }
    // A zero or missing block size would place every memo at offset 0, so 512 is used.
    if (memoBlock_ <= 0) memoBlock_ = 512;
  }
}

void DbfTable::Check(const QString& table) const {
  if (table.compare(tableName_, Qt::CaseInsensitive) != 0)
    throw DataError(QStringLiteral("The table '%1' does not exist.").arg(table));
}

QList<ColumnInfo> DbfTable::Columns(const QString& table) const {
  Check(table);
  return columns_;
}

// Block 0 or less means no memo and gives empty bytes, which Value turns into null. The memo file
// is reopened on every call.
QByteArray DbfTable::Memo(qint64 block) const {
  if (block <= 0 || memoPath_.isEmpty()) return {};
  QFile m(memoPath_);
  if (!m.open(QIODevice::ReadOnly)) throw DataError(QStringLiteral("'%1' cannot be read.").arg(memoPath_));
  // A memo starts at block times block size, so block 3 with 64-byte blocks starts at byte 192. A
  // position past the end gives an empty memo, not an error.
  const qint64 at = block * memoBlock_;
  if (at >= m.size() || !m.seek(at)) return {};
  if (foxPro_) {
    const QByteArray h = m.read(8);
    if (h.size() < 8) return {};
    // The FoxPro block header is 8 bytes, and its second word is the data length; a read cut short
    // at the end returns what is there.
    const qint64 length = Be32(h.constData() + 4);
    if (length > kMaxMemoBytes) throw DataError(QStringLiteral("A memo of '%1' is too large.").arg(path_));
    return m.read(length);
  }
  if (dbase4Memo_) {
    const QByteArray h = m.read(8);
    if (h.size() == 8 && h.startsWith("\xFF\xFF\x08\x00")) {
      // The stored length includes the 8-byte header, hence the minus 8.
      const qint64 length = static_cast<qint64>(Le32(h.constData() + 4)) - 8;
      if (length > kMaxMemoBytes) throw DataError(QStringLiteral("A memo of '%1' is too large.").arg(path_));
      return length > 0 ? m.read(length) : QByteArray();
    }
    // Without the mark, the block is reread from its start as end-mark text.
    m.seek(at);
  }
  // dBase III: the text runs to the end-of-file mark.
  QByteArray out;
  while (out.size() < kMaxMemoBytes) {
    const QByteArray chunk = m.read(memoBlock_);
    if (chunk.isEmpty()) break;
    // A memo without the 0x1A mark runs to the end of the file or to the size bound.
    const qsizetype end = chunk.indexOf('\x1A');
    if (end >= 0) return out + chunk.left(end);
    out += chunk;
  }
  return out;
}

// data points at the deletion flag, so f.offset already counts it. Blank or unparsable values give
// null rather than throwing.
QVariant DbfTable::Value(const Field& f, const char* data) const {
  const QByteArray raw(data + f.offset, f.length);
  const QByteArray text = raw.trimmed();
  switch (f.type) {
    case 'C':
    case 'V': {
      QByteArray s = raw;
      while (!s.isEmpty() && (s.endsWith(' ') || s.endsWith('\0'))) s.chop(1);
      if (s.isEmpty()) return {};
      return DecodeCharset(s, charset_);
    }
    case 'N':
    case 'F': {
      if (text.isEmpty()) return {};
      bool ok = false;
      if (f.decimals == 0 && f.length <= 9) {
        const qlonglong v = text.toLongLong(&ok);
        return ok ? QVariant(v) : QVariant();
      }
      const double v = text.toDouble(&ok);
      return ok ? QVariant(v) : QVariant();
    }
    case 'D': {
      // Eight digits in yyyyMMdd order; a blank or impossible date gives null.
      const QDate d = QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyyMMdd"));
      return d.isValid() ? QVariant(d) : QVariant();
    }
    case 'L': {
      if (text.isEmpty()) return {};
      // Only the first character counts; anything other than the listed letters, such as '?',
      // gives null.
      const char c = text[0];
      if (c == 'T' || c == 't' || c == 'Y' || c == 'y') return true;
      if (c == 'F' || c == 'f' || c == 'N' || c == 'n') return false;
      return {};
    }
    case 'I':
      // A 4-byte signed little-endian integer; any other width gives null.
      if (f.length != 4) return {};
      return static_cast<qlonglong>(static_cast<qint32>(Le32(raw.constData())));
    case 'Y': {
      if (f.length != 8) return {};
      const qint64 v = static_cast<qint64>(static_cast<quint64>(Le32(raw.constData())) |
                                           static_cast<quint64>(Le32(raw.constData() + 4)) << 32);
      // A signed 64-bit count of ten-thousandths: a stored 123450 gives 12.345.
      return static_cast<double>(v) / 10000.0;
    }
    case 'T': {
      if (f.length != 8) return {};
      // A Julian day number and milliseconds since midnight, each a signed 32-bit word. A day of 0
      // or less, or a time outside one day, gives null.
      const qint64 day = static_cast<qint32>(Le32(raw.constData()));
      const qint64 ms = static_cast<qint32>(Le32(raw.constData() + 4));
      if (day <= 0 || ms < 0 || ms >= 86400000) return {};
      const QDate d = QDate::fromJulianDay(day);
      return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0).addMSecs(static_cast<int>(ms)))) : QVariant();
    }
    case 'B':
      if (visualFox_) {
        if (f.length != 8) return {};
        double v = 0;
        std::memcpy(&v, raw.constData(), 8);  // little-endian, as the machines we run on
        return v;
      }
      [[fallthrough]];
    case 'M':
    case 'G':
    case 'P':
    case 'W': {
      qint64 block = 0;
      // A 4-byte field holds a binary block number. Otherwise the block number is stored as
      // digits, and a blank or non-numeric value gives null.
      if (f.length == 4) {
        block = Le32(raw.constData());
      } else {
        bool ok = false;
        block = text.toLongLong(&ok);
        if (!ok) return {};
      }
      const QByteArray bytes = Memo(block);
      if (bytes.isEmpty()) return {};
      // Only M memos are decoded as text; the other memo kinds stay bytes, matching their Blob
      // columns.
      if (f.type == 'M') return DecodeCharset(bytes, charset_);
      return bytes;
    }
    default:
      // Unknown field types keep their raw bytes, matching the Blob type given in the constructor.
      return raw;
  }
}

// Records are read in chunks of 256 to bound memory. A false return from row stops the read early.
void DbfTable::ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const {
  Check(table);
  QFile f(path_);
  if (!f.open(QIODevice::ReadOnly) || !f.seek(headerLength_))
    throw DataError(QStringLiteral("'%1' cannot be read.").arg(path_));
  constexpr qint64 kChunkRecords = 256;
  QVariantList values;
  for (qint64 first = 0; first < records_; first += kChunkRecords) {
    const qint64 n = std::min(kChunkRecords, records_ - first);
    const QByteArray chunk = f.read(n * recordLength_);
    // records_ was capped by the file size at construction, so a short chunk throws instead of
    // yielding partial rows.
    if (chunk.size() < n * recordLength_) throw DataError(QStringLiteral("'%1' is cut short.").arg(path_));
    for (qint64 i = 0; i < n; ++i) {
      const char* rec = chunk.constData() + i * recordLength_;
      // A deleted record is skipped without calling row.
      if (rec[0] == '*') continue;  // deleted
      values.clear();
      // values is cleared and reused for the next record, so row must copy anything it keeps.
      for (const Field& fd : fields_) values << Value(fd, rec);
      if (!row(values)) return;
    }
  }
}

}  // namespace ornis
