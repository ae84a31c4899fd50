/*
 * Turns every <table> element of an HTML page into a GridTables table whose cells are text. The
 * constructor reads the file, picks an encoding and parses the page leniently with libxml2's HTML
 * parser. It then walks the tree: CollectTables finds the tables, CollectRows finds each table's
 * own rows and CellText gives the folded text of each cell. The parsed document is freed whether
 * the walk ends normally or throws.
 */
#include "data/import/HtmlSource.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <QSet>

#include "core/CodePage.h"
#include "data/DataError.h"

namespace ornis {

namespace {

// True only for an element node whose tag name matches name, letter case aside; a null node gives
// false.
bool Is(const xmlNode* n, const char* name) {
  return n && n->type == XML_ELEMENT_NODE && n->name && xmlStrcasecmp(n->name, BAD_CAST name) == 0;
}

// The text of a cell: blanks folded as a browser shows them, <br> a line break.
void CollectText(const xmlNode* n, QString& out, int depth) {
  // The depth bound keeps deeply nested markup from exhausting the stack; text below that depth is
  // dropped.
  if (depth > 256) return;
  for (const xmlNode* c = n->children; c; c = c->next) {
    if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
      if (c->content) out += QString::fromUtf8(reinterpret_cast<const char*>(c->content));
    } else if (Is(c, "br")) {
      out += QChar(0x2028);  // kept through the folding below, then made "\n"
    } else if (c->type == XML_ELEMENT_NODE && !Is(c, "script") && !Is(c, "style") && !Is(c, "table")) {
      // Nested tables are skipped so their text stays out of the outer cell. A <p> or <div> starts
      // a new line unless nothing has been collected yet.
      if (Is(c, "p") || Is(c, "div")) {
        if (!out.isEmpty()) out += QChar(0x2028);
      }
      CollectText(c, out, depth + 1);
    }
  }
}

QString CellText(const xmlNode* cell) {
  QString raw;
  CollectText(cell, raw, 0);
  // Example: "<td> a  b<br>c </td>" collects " a  b", U+2028, "c ". Split and simplified, this
  // gives "a b\nc"; empty lines at either end are dropped.
  QStringList lines = raw.split(QChar(0x2028));
  for (QString& l : lines) l = l.simplified();
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
  return lines.join(QLatin1Char('\n'));
}

// The rows of a table, not those of tables inside it.
void CollectRows(const xmlNode* n, QList<const xmlNode*>& rows, int depth) {
  if (depth > 8) return;
  for (const xmlNode* c = n->children; c; c = c->next) {
    if (Is(c, "tr"))
      rows << c;
    else if (Is(c, "thead") || Is(c, "tbody") || Is(c, "tfoot"))
      CollectRows(c, rows, depth + 1);
  }
}

// Walks n and all its following siblings depth first, so a table inside a table is listed too,
// right after the one around it.
void CollectTables(const xmlNode* n, QList<const xmlNode*>& tables, int depth) {
  if (depth > 512) return;
  for (const xmlNode* c = n; c; c = c->next) {
    if (Is(c, "table")) tables << c;
    if (c->children) CollectTables(c->children, tables, depth + 1);
  }
}

// The charset the page names in its first bytes, if any.
bool NamesCharset(const QByteArray& bytes) {
  // Any of three leading byte sequences, or the word "charset" in the first 4096 bytes, counts as
  // the page naming its own encoding; libxml2 is then left to decide.
  if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return true;
  return bytes.left(4096).toLower().contains("charset");
}

}  // namespace

HtmlTables::HtmlTables(const QString& path) {
  const QByteArray bytes = ReadImportFile(path);
  QByteArray encoding;
  if (!NamesCharset(bytes)) encoding = "UTF-8";
  // This replaces the UTF-8 default only when IsNonAsciiUtf8 is false for the bytes. Pure ASCII
  // stays UTF-8 and anything else uses the program's code page.
  if (!NamesCharset(bytes) && !IsNonAsciiUtf8(bytes)) {
    bool ascii = true;
    for (char c : bytes)
      if (static_cast<unsigned char>(c) >= 0x80) {
        ascii = false;
        break;
      }
    encoding = ascii ? QByteArray("UTF-8") : DefaultCharset();
  }
  htmlDocPtr doc = htmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr,
                                  encoding.isEmpty() ? nullptr : encoding.constData(),
                                  HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
  if (!doc) throw DataError(QStringLiteral("'%1' is not an HTML page that can be read.").arg(path));
  try {
    QList<const xmlNode*> tables;
    CollectTables(xmlDocGetRootElement(doc), tables, 0);
    QSet<QString> names;
    for (qsizetype t = 0; t < tables.size(); ++t) {
      QString name;
      for (const xmlNode* c = tables[t]->children; c; c = c->next)
        if (Is(c, "caption")) {
          name = CellText(c).simplified();
          break;
        }
      // Names are kept unique, letter case aside. Captions "Sales" then "sales" give "Sales" and
      // "sales2", and a third table without a caption is "Table3".
      if (name.isEmpty()) name = QStringLiteral("Table%1").arg(t + 1);
      if (names.contains(name.toLower())) {
        const QString base = name;
        for (int n = 2; names.contains(name.toLower()); ++n) name = base + QString::number(n);
      }
      names.insert(name.toLower());
      QList<const xmlNode*> trs;
      CollectRows(tables[t], trs, 0);
      std::vector<Row> rows;
      for (const xmlNode* tr : trs) {
        Row row;
        int column = 0;
        for (const xmlNode* c = tr->children; c; c = c->next) {
          // Only td and th children count; other nodes between cells leave the column where it is.
          if (!Is(c, "td") && !Is(c, "th")) continue;
          const QString text = CellText(c);
          if (!text.isEmpty()) row.push_back({column, text});
          int span = 1;
          if (xmlChar* s = xmlGetProp(c, BAD_CAST "colspan")) {
            // A missing, non-numeric or zero colspan counts as 1, and large ones stop at 1000. A
            // first cell with colspan="3" puts the next cell in column 3, and an empty cell still
            // moves the column on.
            span = std::clamp(QByteArray(reinterpret_cast<const char*>(s)).trimmed().toInt(), 1, 1000);
            xmlFree(s);
          }
          column += span;
          if (column > kMaxImportColumns)
            throw DataError(QStringLiteral("The table '%1' has too many columns.").arg(name));
        }
        // The extra one counts the row itself, so a page of many empty rows also reaches the cell
        // limit.
        CountCells(static_cast<qint64>(row.size()) + 1);
        rows.push_back(std::move(row));
      }
      AddTable(name, std::move(rows));
    }
  } catch (...) {
    // Frees the document before passing on the DataError from the column check, CountCells or
    // AddTable.
    xmlFreeDoc(doc);
    throw;
  }
  xmlFreeDoc(doc);
}

}  // namespace ornis
