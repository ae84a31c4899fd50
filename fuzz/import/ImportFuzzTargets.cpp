/*
 * Turns fuzz bytes into the files that one import reader expects inside a temporary directory,
 * then opens that reader as a TableSource. It checks what the reader accepts: column names are
 * non-empty and unique ignoring case, every column has a stored type, and each row has one value
 * per column whose QVariant type fits the column. Write and WriteZip build the files, SplitPair
 * cuts the table from its companion, FitsType maps stored types to variant types, and CheckSource
 * walks the tables. A DataError counts as a refusal. A failure of the harness's own file writing
 * returns empty, so it is never reported.
 */
#include "ImportFuzzTargets.h"

#include <zip.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "data/DataError.h"
#include "data/import/CsvSource.h"
#include "data/import/DbfSource.h"
#include "data/import/HtmlSource.h"
#include "data/import/ImportSources.h"
#include "data/import/OfficeXmlSource.h"
#include "data/import/ParadoxSource.h"

namespace ornis::fuzz {

namespace {

// Returns true only when the file opens for writing and every byte is written. On a short write
// the caller skips the input rather than feed a truncated file to the reader.
bool Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A zip archive of the given parts, stored without compression.
bool WriteZip(const QString& path, const QList<QPair<QString, QByteArray>>& parts) {
  // A null handle means no archive was created, and nothing needs closing.
  zipFile z = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
  if (!z) return false;
  bool ok = true;
  for (const auto& p : parts) {
    zip_fileinfo info{};
    // After the first failed call, ok stays false and the remaining calls for every part are
    // skipped. The last three arguments are method 0 (stored), level 0 and no zip64.
    ok = ok && zipOpenNewFileInZip64(z, p.first.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(z, p.second.constData(), static_cast<unsigned>(p.second.size())) == ZIP_OK;
    ok = ok && zipCloseFileInZip(z) == ZIP_OK;
  }
  // The archive is closed even after a failed part, so the handle is released. Success needs both
  // the close and every part.
  return zipClose(z, nullptr) == ZIP_OK && ok;
}

// Each stored type maps to the one QVariant type a reader must give for it; for example, SmallInt,
// Integer and AutoInc all map to qlonglong. A null value fits any column.
bool FitsType(StoredType type, const QVariant& v) {
  if (v.isNull()) return true;
  switch (type) {
    case StoredType::Text:
    case StoredType::WideText:
    case StoredType::Memo: return v.typeId() == QMetaType::QString;
    case StoredType::SmallInt:
    case StoredType::Integer:
    case StoredType::AutoInc: return v.typeId() == QMetaType::LongLong;
    case StoredType::Float:
    case StoredType::Currency: return v.typeId() == QMetaType::Double;
    case StoredType::Boolean: return v.typeId() == QMetaType::Bool;
    case StoredType::Date: return v.typeId() == QMetaType::QDate;
    case StoredType::Time: return v.typeId() == QMetaType::QTime;
    case StoredType::DateTime: return v.typeId() == QMetaType::QDateTime;
    case StoredType::Bytes:
    case StoredType::Blob: return v.typeId() == QMetaType::QByteArray;
    // Any stored type not listed fits no value. Unknown columns are refused in CheckSource before
    // their rows are read.
    default: return false;
  }
}

QString CheckSource(const TableSource& source) {
  for (const QString& table : source.TableNames()) {
    const QList<ColumnInfo> columns = source.Columns(table);
    QSet<QString> names;
    for (const ColumnInfo& c : columns) {
      if (c.name.isEmpty()) return QStringLiteral("an empty column name");
      // Names are compared lower-cased, so 'Name' and 'NAME' in one table are reported as a
      // duplicate.
      if (names.contains(c.name.toLower())) return QStringLiteral("the column name '%1' twice").arg(c.name);
      names.insert(c.name.toLower());
      if (c.type == StoredType::Unknown) return QStringLiteral("the column '%1' has no type").arg(c.name);
    }
    QString broken;
    int rows = 0;
    // The callback returns false to stop at the first broken row. The 100000th row also returns
    // false, so a huge table ends the reading without being a failure.
    source.ReadRows(table, [&](const QVariantList& row) {
      if (row.size() != columns.size()) {
        broken = QStringLiteral("a row of %1 values for %2 columns").arg(row.size()).arg(columns.size());
        return false;
      }
      for (qsizetype i = 0; i < row.size(); ++i)
        if (!FitsType(columns[i].type, row[i])) {
          broken = QStringLiteral("a %1 value in the %2 column '%3'")
                       .arg(QString::fromLatin1(row[i].typeName()), StoredTypeName(columns[i].type), columns[i].name);
          return false;
        }
      return ++rows < 100000;
    });
    // Only a broken row is reported. Stopping at the row limit leaves broken empty.
    if (!broken.isEmpty()) return broken;
  }
  return {};
}

// Splits "length, table, companion" inputs.
bool SplitPair(const QByteArray& in, QByteArray* first, QByteArray* second) {
  // At least the four length bytes are needed; shorter inputs are skipped.
  if (in.size() < 4) return false;
  // The length is little-endian: bytes 05 00 00 00 give n = 5.
  const quint32 n = static_cast<quint32>(static_cast<unsigned char>(in[0])) |
                    static_cast<quint32>(static_cast<unsigned char>(in[1])) << 8 |
                    static_cast<quint32>(static_cast<unsigned char>(in[2])) << 16 |
                    static_cast<quint32>(static_cast<unsigned char>(in[3])) << 24;
  // A length longer than the remaining bytes refuses the input; for example, a 10-byte input
  // allows n of at most 6. The companion is whatever follows the table, and it may be empty.
  if (n > static_cast<quint32>(in.size() - 4)) return false;
  *first = in.mid(4, n);
  *second = in.mid(4 + n);
  return true;
}

}  // namespace

QString FuzzImport(ImportFuzzKind kind, const std::uint8_t* data, std::size_t size) {
  // The directory and its files are removed when dir goes out of scope, which happens after the
  // reader inside the try block has been destroyed.
  QTemporaryDir dir;
  if (!dir.isValid()) return {};
  const QByteArray in(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    std::unique_ptr<TableSource> source;
    switch (kind) {
      case ImportFuzzKind::Xls: {
        const QString path = dir.filePath(QStringLiteral("t.xls"));
        if (!Write(path, in)) return {};
        source = OpenWorkbook(path);
        break;
      }
      case ImportFuzzKind::Xlsx:
      case ImportFuzzKind::Ods: {
        const QString path = dir.filePath(kind == ImportFuzzKind::Xlsx ? QStringLiteral("t.xlsx") : QStringLiteral("t.ods"));
        // A leading "PK", the zip signature, means the input is taken as a whole archive.
        if (in.startsWith("PK")) {
          if (!Write(path, in)) return {};
        } else if (kind == ImportFuzzKind::Ods) {
          if (!WriteZip(path, {{QStringLiteral("content.xml"), in}})) return {};
        } else {
          // A line of exactly "=====" starts the next part, and every other line is appended with
          // its newline restored. For example, "a\n=====\nb" gives the parts "a\n" and "b\n".
          const QList<QByteArray> parts = in.split('\n');
          QList<QByteArray> texts(1);
          for (const QByteArray& line : parts) {
            if (line == "=====") texts.append(QByteArray());
            else texts.last() += line + '\n';
          }
          static const char* const kNames[] = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
                                               "xl/styles.xml", "xl/worksheets/sheet1.xml"};
          QList<QPair<QString, QByteArray>> zipParts;
          // Parts take the names in order. Any part beyond the fifth is dropped, and fewer parts
          // leave the later names out of the archive.
          for (qsizetype i = 0; i < texts.size() && i < 5; ++i) zipParts.append({QString::fromLatin1(kNames[i]), texts[i]});
          if (!WriteZip(path, zipParts)) return {};
        }
        source = OpenWorkbook(path);
        break;
      }
      case ImportFuzzKind::DBase:
      case ImportFuzzKind::Paradox: {
        QByteArray table, companion;
        if (!SplitPair(in, &table, &companion)) return {};
        if (kind == ImportFuzzKind::DBase) {
          const QString path = dir.filePath(QStringLiteral("t.dbf"));
          // The same companion bytes are written as both t.dbt and t.fpt beside t.dbf.
          if (!Write(path, table) || !Write(dir.filePath(QStringLiteral("t.dbt")), companion) ||
              !Write(dir.filePath(QStringLiteral("t.fpt")), companion))
            return {};
          source = std::make_unique<DbfTable>(path, QStringLiteral("t"));
        } else {
          const QString path = dir.filePath(QStringLiteral("t.db"));
          if (!Write(path, table) || !Write(dir.filePath(QStringLiteral("t.mb")), companion)) return {};
          source = std::make_unique<ParadoxTable>(path, QStringLiteral("t"));
        }
        break;
      }
      case ImportFuzzKind::Html: {
        const QString path = dir.filePath(QStringLiteral("t.htm"));
        if (!Write(path, in)) return {};
        source = std::make_unique<HtmlTables>(path);
        break;
      }
      case ImportFuzzKind::Csv: {
        const QString path = dir.filePath(QStringLiteral("t.csv"));
        if (!Write(path, in)) return {};
        source = std::make_unique<CsvTable>(path, QStringLiteral("t#csv"));
        break;
      }
    }
    return CheckSource(*source);
  } catch (const DataError&) {
    return {};
  }
}

}  // namespace ornis::fuzz
