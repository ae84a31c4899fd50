/*
 * Reads .xlsx and .ods workbooks out of their zip archive into GridTables, one table per sheet
 * named sheet name + "$". Every XML part is streamed through XmlWalk, a forward-only libxml2
 * reader. For .xlsx, the constructor reads these parts before any sheet, because sheet cells need
 * them: workbook.xml for sheet names, relation ids and the date system; the relations part to map
 * ids to sheet parts; the shared strings; and the styles, which tell which cell styles show dates.
 * For .ods, a single pass over content.xml collects every top-level table and expands repeated
 * rows and cells.
 */
#include "data/import/OfficeXmlSource.h"

#include <libxml/xmlreader.h>

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <cmath>

#include "data/DataError.h"
#include "data/import/ZipArchive.h"

namespace ornis {

namespace {

// A forward-only walk over the nodes of an XML part. Entities are not
// substituted and nothing is fetched from the network.
class XmlWalk {
 public:
  // bytes_ is a member so the buffer handed to the reader lives as long as the reader does.
  XmlWalk(const QByteArray& bytes, const QString& part) : bytes_(bytes), part_(part) {
    r_ = xmlReaderForMemory(bytes_.constData(), static_cast<int>(bytes_.size()), nullptr, nullptr,
                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!r_) throw DataError(QStringLiteral("The part '%1' is not readable XML.").arg(part_));
  }
  ~XmlWalk() { xmlFreeTextReader(r_); }
  // Copying is deleted because two copies would both free the same reader in their destructors.
  XmlWalk(const XmlWalk&) = delete;
  XmlWalk& operator=(const XmlWalk&) = delete;

  // Moves to the next node; false at the end. Throws for malformed XML.
  bool Next() {
    const int rc = xmlTextReaderRead(r_);
    if (rc < 0) throw DataError(QStringLiteral("The part '%1' is not readable XML.").arg(part_));
    // The reader returns 1 for a node, 0 at the end and a negative value on an error.
    return rc == 1;
  }
  int Type() const { return xmlTextReaderNodeType(r_); }
  bool IsStart(const char* local) const { return Type() == XML_READER_TYPE_ELEMENT && Local() == local; }
  bool IsEnd(const char* local) const { return Type() == XML_READER_TYPE_END_ELEMENT && Local() == local; }
  bool IsEmpty() const { return xmlTextReaderIsEmptyElement(r_) == 1; }
  bool IsText() const {
    const int t = Type();
    return t == XML_READER_TYPE_TEXT || t == XML_READER_TYPE_CDATA || t == XML_READER_TYPE_SIGNIFICANT_WHITESPACE ||
           t == XML_READER_TYPE_WHITESPACE;
  }
  int Depth() const { return xmlTextReaderDepth(r_); }
  QByteArray Local() const {
    const xmlChar* n = xmlTextReaderConstLocalName(r_);
    return n ? QByteArray(reinterpret_cast<const char*>(n)) : QByteArray();
  }
  QString Value() const {
    const xmlChar* v = xmlTextReaderConstValue(r_);
    return v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
  }
  // An attribute by its local name (any namespace); null when absent.
  QString Attribute(const char* local) const {
    // A present but empty attribute gives an empty non-null string, so callers can tell it from a
    // missing one, which is null. Moving back to the element afterwards lets IsEmpty and Depth see
    // the element again.
    QString out;
    if (xmlTextReaderMoveToFirstAttribute(r_) != 1) return out;
    do {
      const xmlChar* n = xmlTextReaderConstLocalName(r_);
      if (n && qstrcmp(reinterpret_cast<const char*>(n), local) == 0) {
        const xmlChar* v = xmlTextReaderConstValue(r_);
        out = QString::fromUtf8(v ? reinterpret_cast<const char*>(v) : "");
        if (out.isNull()) out = QLatin1String("");
        break;
      }
    } while (xmlTextReaderMoveToNextAttribute(r_) == 1);
    xmlTextReaderMoveToElement(r_);
    return out;
  }
  // Skips past the end of the current element.
  void SkipElement() {
    // An empty element has no end node to wait for, so nothing is skipped.
    if (IsEmpty()) return;
    const int depth = Depth();
    while (Next())
      if (Type() == XML_READER_TYPE_END_ELEMENT && Depth() == depth) return;
  }

 private:
  QByteArray bytes_;
  QString part_;
  xmlTextReaderPtr r_ = nullptr;
};

// "B12" -> column 1 (0-based) and row 11; false when it is no cell reference.
bool ParseCellReference(const QString& ref, int* column, qint64* row) {
  qint64 c = 0;
  qsizetype i = 0;
  // Only ASCII letters count, in either case. "AA3" gives 1*26+1 = 27, so column 26 and row 2. Too
  // many letters, a missing or non-numeric row part and row 0 all fail.
  while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
    c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
    if (c > kMaxImportColumns) return false;
    ++i;
  }
  if (i == 0) return false;
  bool ok = false;
  const qint64 r = ref.mid(i).toLongLong(&ok);
  if (!ok || r < 1) return false;
  *column = static_cast<int>(c - 1);
  *row = r - 1;
  return true;
}

// Whether a number format shows a date (1), a time (2), both (3) or neither.
int DateFormatKind(int id, const QString& code) {
  // Built-in ids in these ranges are classed by the id alone; any other id depends on its format
  // code.
  if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58)) return 1;
  if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47) || id == 32 || id == 33) return 2;
  if (id == 22) return 3;
  if (code.isEmpty()) return 0;
  QString c = code;
  // Quoted literals, escaped characters and the _ and * markers are removed, then bracketed parts
  // other than elapsed-time ones like [h]. "[Red]0.00" thus gives 0 despite the d in Red, and
  // "[h]:mm" gives 2. An m on its own decides nothing.
  c.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\\\.|_.|\\*.")));
  c.remove(QRegularExpression(QStringLiteral("\\[(?![hHmMsS]+\\])[^\\]]*\\]")));
  c = c.toLower();
  const bool date = c.contains(QLatin1Char('y')) || c.contains(QLatin1Char('d'));
  const bool time = c.contains(QLatin1Char('h')) || c.contains(QLatin1Char('s'));
  return (date ? 1 : 0) | (time ? 2 : 0);
}

// A serial day number of a workbook as a date, time or date and time.
QVariant SerialDate(double serial, bool from1904, int kind) {
  // A non-finite, negative or too large serial comes back as the plain number.
  if (!std::isfinite(serial) || serial < 0 || serial > 2958466) return serial;
  const double whole = std::floor(serial);
  const qint64 ms = std::llround((serial - whole) * 86400000.0);
  QDate date;
  // Example in the 1900 system: 61.5 has whole 61, counted from 30 December 1899, giving 1 March
  // 1900 at 12:00. 59 is counted from 31 December 1899 and gives 28 February 1900.
  if (from1904)
    date = QDate(1904, 1, 1).addDays(static_cast<qint64>(whole));
  else if (whole < 60)  // before the 29 February 1900 the 1900 system counts
    date = QDate(1899, 12, 31).addDays(static_cast<qint64>(whole));
  else
    date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
  const QDateTime dt = QDateTime(date, QTime(0, 0)).addMSecs(ms);
  // A time format under one day gives a QTime and a date format with no fraction gives a QDate.
  // Everything else gives a QDateTime, so 61.5 under a date format keeps its 12:00.
  if (kind == 2 && serial < 1) return dt.time();
  if (kind == 1 && ms == 0) return dt.date();
  return dt;
}

// "xl/worksheets/../x.xml" -> "xl/x.xml"; a leading "/" names the archive root.
QString ResolvePart(const QString& base, const QString& target) {
  // Example: base "xl" and target "worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml".
  // "/xl/x.xml" ignores the base, and ".." at the root stays at the root.
  QStringList parts = target.startsWith(QLatin1Char('/')) ? QStringList() : base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& p : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (p == QLatin1String("..")) {
      if (!parts.isEmpty()) parts.removeLast();
    } else if (p != QLatin1String(".")) {
      parts << p;
    }
  }
  return parts.join(QLatin1Char('/'));
}

// An empty text becomes a null value, which the sheet reader treats as no cell at all.
QVariant TextValue(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

}  // namespace

XlsxWorkbook::XlsxWorkbook(const QString& path) {
  const ZipArchive zip(path);
  if (!zip.Contains(QStringLiteral("xl/workbook.xml")))
    throw DataError(QStringLiteral("'%1' is not an Excel workbook that can be read.").arg(path));

  struct Sheet {
    QString name, relation;
  };
  QList<Sheet> sheets;
  bool from1904 = false;
  {
    XmlWalk w(zip.Read(QStringLiteral("xl/workbook.xml")), QStringLiteral("xl/workbook.xml"));
    // Sheet order here sets table order. The relation id is matched by its local name "id",
    // whatever its namespace prefix.
    while (w.Next()) {
      if (w.IsStart("workbookPr")) {
        const QString v = w.Attribute("date1904");
        from1904 = v == QLatin1String("1") || v == QLatin1String("true");
      } else if (w.IsStart("sheet")) {
        sheets << Sheet{w.Attribute("name"), w.Attribute("id")};
      }
    }
  }
  QHash<QString, QString> targets;
  if (zip.Contains(QStringLiteral("xl/_rels/workbook.xml.rels"))) {
    // Targets are resolved against "xl", the folder of workbook.xml, so they come out as archive
    // paths.
    XmlWalk w(zip.Read(QStringLiteral("xl/_rels/workbook.xml.rels")), QStringLiteral("xl/_rels/workbook.xml.rels"));
    while (w.Next())
      if (w.IsStart("Relationship"))
        targets.insert(w.Attribute("Id"), ResolvePart(QStringLiteral("xl"), w.Attribute("Target")));
  }
  QStringList shared;
  if (zip.Contains(QStringLiteral("xl/sharedStrings.xml"))) {
    XmlWalk w(zip.Read(QStringLiteral("xl/sharedStrings.xml")), QStringLiteral("xl/sharedStrings.xml"));
    QString text;
    bool inText = false;
    while (w.Next()) {
      // An <si/> has no end node, so its empty text is added at its start. Otherwise the text of
      // every <t> in the entry, across rich-text runs, is joined and added at </si>, so a list
      // index equals the s index that cells use.
      if (w.IsStart("si")) {
        text.clear();
        if (w.IsEmpty()) shared << text;
      } else if (w.IsEnd("si")) {
        shared << text;
        CountCells(1);
      } else if (w.IsStart("rPh")) {
        w.SkipElement();  // phonetic guide, not part of the text
      } else if (w.IsStart("t")) {
        inText = !w.IsEmpty();
      } else if (w.IsEnd("t")) {
        inText = false;
      } else if (inText && w.IsText()) {
        text += w.Value();
      }
    }
  }
  QList<int> styleKinds;  // date kind of each cell style
  if (zip.Contains(QStringLiteral("xl/styles.xml"))) {
    XmlWalk w(zip.Read(QStringLiteral("xl/styles.xml")), QStringLiteral("xl/styles.xml"));
    QHash<int, QString> codes;
    bool inCellXfs = false;
    while (w.Next()) {
      if (w.IsStart("numFmt")) {
        // Format codes are looked up as each xf is read, so only codes that appear before cellXfs
        // in the part are seen.
        codes.insert(w.Attribute("numFmtId").toInt(), w.Attribute("formatCode"));
      } else if (w.IsStart("cellXfs")) {
        inCellXfs = !w.IsEmpty();
      } else if (w.IsEnd("cellXfs")) {
        inCellXfs = false;
      } else if (inCellXfs && w.IsStart("xf")) {
        const int id = w.Attribute("numFmtId").toInt();
        // The order of xf entries inside cellXfs gives the style index that a cell's s attribute
        // names.
        styleKinds << DateFormatKind(id, codes.value(id));
        if (styleKinds.size() > 1000000) throw DataError(QStringLiteral("The file holds too many styles."));
      }
    }
  }

  for (const Sheet& sheet : sheets) {
    const QString part = targets.value(sheet.relation);
    // A sheet whose relation is unknown or whose part is absent is left out without an error.
    if (part.isEmpty() || !zip.Contains(part)) continue;
    XmlWalk w(zip.Read(part), part);
    std::vector<Row> rows;
    QHash<qint64, size_t> rowAt;  // sheet row -> index in rows
    qint64 rowNo = -1;
    int colNo = -1;
    Row* row = nullptr;
    while (w.Next()) {
      if (w.IsStart("row")) {
        bool ok = false;
        const qint64 r = w.Attribute("r").toLongLong(&ok);
        // A row without a usable r attribute follows the previous row; the first such row is row
        // 0.
        rowNo = ok && r >= 1 ? r - 1 : rowNo + 1;
        colNo = -1;
        row = nullptr;
      } else if (w.IsStart("c")) {
        // A cell without r takes the column after the previous cell and the current row. A
        // reference overrides both and may name another row.
        int column = colNo + 1;
        qint64 r = rowNo;
        const QString ref = w.Attribute("r");
        if (!ref.isNull() && !ParseCellReference(ref, &column, &r))
          throw DataError(QStringLiteral("The sheet '%1' has a bad cell reference.").arg(sheet.name));
        if (column >= kMaxImportColumns)
          throw DataError(QStringLiteral("The table '%1' has too many columns.").arg(sheet.name));
        colNo = column;
        const QString type = w.Attribute("t");
        const int style = w.Attribute("s").toInt();
        QString v;
        QString inline_;
        bool hasV = false;
        if (!w.IsEmpty()) {
          const int depth = w.Depth();
          int inWhat = 0;  // 1 in <v>, 2 in <t> of an inline string
          while (w.Next()) {
            // Reads the cell's children up to its own end node. The text of <f> and other elements
            // is ignored because any end node resets inWhat.
            if (w.Type() == XML_READER_TYPE_END_ELEMENT && w.Depth() == depth) break;
            if (w.IsStart("v")) {
              inWhat = w.IsEmpty() ? 0 : 1;
              hasV = true;
            } else if (w.IsStart("t")) {
              inWhat = w.IsEmpty() ? 0 : 2;
            } else if (w.IsStart("rPh")) {
              w.SkipElement();
            } else if (w.Type() == XML_READER_TYPE_END_ELEMENT) {
              inWhat = 0;
            } else if (w.IsText()) {
              if (inWhat == 1) v += w.Value();
              if (inWhat == 2) inline_ += w.Value();
            }
          }
        }
        QVariant value;
        // An s cell holds an index into shared; a non-numeric or out-of-range index gives no
        // value. The same holds for an e cell, an unparsable date and a number that does not
        // parse.
        if (type == QLatin1String("s")) {
          bool ok = false;
          const int i = v.trimmed().toInt(&ok);
          if (ok && i >= 0 && i < shared.size()) value = TextValue(shared[i]);
        } else if (type == QLatin1String("inlineStr")) {
          value = TextValue(inline_);
        } else if (type == QLatin1String("str")) {
          value = TextValue(v);
        } else if (type == QLatin1String("b")) {
          if (hasV) value = v.trimmed() == QLatin1String("1");
        } else if (type == QLatin1String("d")) {
          QDateTime dt = QDateTime::fromString(v.trimmed(), Qt::ISODate);
          if (dt.isValid()) value = dt;
        } else if (type == QLatin1String("e")) {
          // an error value (#N/A, #DIV/0! ...) has no value to copy
        } else if (hasV) {
          bool ok = false;
          const double d = v.trimmed().toDouble(&ok);
          if (ok) {
            // Example: s="3" with styleKinds[3] equal to 1 turns 45000 into a QDate. A style index
            // outside the list counts as no date.
            const int kind = style >= 0 && style < styleKinds.size() ? styleKinds[style] : 0;
            value = kind ? SerialDate(d, from1904, kind) : QVariant(d);
          }
        }
        // Cells without a value add nothing, so blank cells take no memory.
        if (value.isNull()) continue;
        // The current row switches when a cell's row differs from rowNo, reusing the Row already
        // made for that sheet row. row is re-pointed after emplace_back because growing rows may
        // move its elements.
        if (!row || r != rowNo) {
          rowNo = r;
          auto it = rowAt.constFind(r);
          if (it == rowAt.constEnd()) {
            it = rowAt.insert(r, rows.size());
            rows.emplace_back();
          }
          row = &rows[*it];
        }
        row->push_back({column, std::move(value)});
        CountCells(1);
      }
    }
    // Rows come in sheet order; a row given twice was merged above.
    std::vector<std::pair<qint64, size_t>> order;
    for (auto it = rowAt.constBegin(); it != rowAt.constEnd(); ++it) order.emplace_back(it.key(), it.value());
    // Sorting on the sheet row number fixes rows given out of order. Gaps between row numbers are
    // not kept, so blank sheet rows leave no trace.
    std::sort(order.begin(), order.end());
    std::vector<Row> sorted;
    sorted.reserve(order.size());
    for (const auto& o : order) sorted.push_back(std::move(rows[o.second]));
    AddTable(sheet.name + QLatin1Char('$'), std::move(sorted));
  }
}

namespace {

// "PT12H30M05S" -> 12:30:05; invalid otherwise.
QTime OdsDuration(const QString& s) {
  // All three parts are required: "PT01H00M30.5S" gives 01:00:30.500, while "PT30M" or an hour
  // over 23 gives an invalid time.
  static const QRegularExpression re(QStringLiteral("^PT(\\d+)H(\\d+)M(\\d+(?:\\.\\d+)?)S$"));
  const auto m = re.match(s.trimmed());
  if (!m.hasMatch()) return {};
  const int h = m.captured(1).toInt(), mi = m.captured(2).toInt();
  const double sec = m.captured(3).toDouble();
  if (h > 23 || mi > 59 || sec >= 60) return {};
  return QTime(h, mi).addMSecs(static_cast<int>(std::llround(sec * 1000)));
}

}  // namespace

OdsWorkbook::OdsWorkbook(const QString& path) {
  const ZipArchive zip(path);
  if (!zip.Contains(QStringLiteral("content.xml")))
    throw DataError(QStringLiteral("'%1' is not a spreadsheet that can be read.").arg(path));
  XmlWalk w(zip.Read(QStringLiteral("content.xml")), QStringLiteral("content.xml"));
  // Repeat counts are clamped to 1..kMaxRepeat; a missing or non-numeric count reads as 0 and so
  // becomes 1.
  constexpr qint64 kMaxRepeat = 1 << 20;
  QString table;
  bool inTable = false;
  std::vector<Row> rows;
  Row row;
  int column = 0;
  qint64 rowRepeat = 1;
  int tableDepth = -1;
  while (w.Next()) {
    // A table met inside a table does not start a new one, and depth tells the outer table's end
    // from an inner one's. An empty <table/> has no end node, so it is added as an empty table at
    // once.
    if (w.IsStart("table") && !inTable) {
      inTable = !w.IsEmpty();
      table = w.Attribute("name");
      tableDepth = w.Depth();
      rows.clear();
      if (!inTable) AddTable(table + QLatin1Char('$'), {});
    } else if (inTable && w.Type() == XML_READER_TYPE_END_ELEMENT && w.Depth() == tableDepth) {
      inTable = false;
      AddTable(table + QLatin1Char('$'), std::move(rows));
      rows.clear();
    } else if (inTable && w.IsStart("table-row")) {
      row.clear();
      column = 0;
      rowRepeat = std::clamp<qint64>(w.Attribute("number-rows-repeated").toLongLong(), 1, kMaxRepeat);
      // An empty <table-row/> has no end node, so it adds no row.
      if (w.IsEmpty()) continue;
    } else if (inTable && w.IsEnd("table-row")) {
      // A row without values is not copied, so a long repeated blank row at a sheet's end costs
      // nothing. Other rows are copied rowRepeat times.
      if (!row.empty()) {
        for (qint64 i = 0; i < rowRepeat; ++i) {
          CountCells(static_cast<qint64>(row.size()));
          rows.push_back(row);
        }
      }
      row.clear();
    } else if (inTable && (w.IsStart("table-cell") || w.IsStart("covered-table-cell"))) {
      const qint64 repeat = std::clamp<qint64>(w.Attribute("number-columns-repeated").toLongLong(), 1, kMaxRepeat);
      const QString type = w.Attribute("value-type");
      QVariant value;
      // A typed value comes from the office attributes. If it fails to parse, the cell gets no
      // value, because its shown text is used only for string cells.
      if (type == QLatin1String("float") || type == QLatin1String("percentage") || type == QLatin1String("currency")) {
        bool ok = false;
        const double d = w.Attribute("value").toDouble(&ok);
        if (ok) value = d;
      } else if (type == QLatin1String("boolean")) {
        value = w.Attribute("boolean-value") == QLatin1String("true");
      } else if (type == QLatin1String("date")) {
        const QString s = w.Attribute("date-value");
        // A date-value with a time part becomes a QDateTime; one without becomes a QDate.
        if (s.contains(QLatin1Char('T'))) {
          const QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
          if (dt.isValid()) value = dt;
        } else {
          const QDate d = QDate::fromString(s, Qt::ISODate);
          if (d.isValid()) value = d;
        }
      } else if (type == QLatin1String("time")) {
        const QTime t = OdsDuration(w.Attribute("time-value"));
        if (t.isValid()) value = t;
      }
      // The shown text: paragraphs joined by line breaks.
      QString text;
      if (!w.IsEmpty()) {
        const int depth = w.Depth();
        int paragraphs = 0;
        while (w.Next()) {
          if (w.Type() == XML_READER_TYPE_END_ELEMENT && w.Depth() == depth) break;
          if (w.IsStart("annotation")) {
            w.SkipElement();
          } else if (w.IsStart("p") || w.IsStart("h")) {
            // Each paragraph after the first starts a new line; an <s> adds c spaces, at least 1
            // and at most 1024.
            if (paragraphs++ > 0) text += QLatin1Char('\n');
          } else if (w.IsStart("s")) {
            text += QString(std::clamp(w.Attribute("c").toInt(), 1, 1024), QLatin1Char(' '));
          } else if (w.IsStart("tab")) {
            text += QLatin1Char('\t');
          } else if (w.IsStart("line-break")) {
            text += QLatin1Char('\n');
          } else if (w.IsText()) {
            text += w.Value();
          }
        }
      }
      // The shown text becomes the value only for string cells and cells without a type; an empty
      // text gives no value.
      if (value.isNull() && (type.isEmpty() || type == QLatin1String("string"))) value = TextValue(text);
      if (!value.isNull()) {
        // Example: number-columns-repeated="3" with value 5 at column 0 puts 5 in columns 0, 1 and
        // 2 and leaves column at 3.
        for (qint64 i = 0; i < repeat; ++i) {
          if (column >= kMaxImportColumns)
            throw DataError(QStringLiteral("The table '%1' has too many columns.").arg(table));
          row.push_back({column++, value});
          CountCells(rowRepeat);
        }
      } else {
        // A cell without a value only moves the column, capped at the column limit so that a huge
        // repeat stays in range.
        column = static_cast<int>(std::min<qint64>(column + repeat, kMaxImportColumns));
      }
    }
  }
}

}  // namespace ornis
