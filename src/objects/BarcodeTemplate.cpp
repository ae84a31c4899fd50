/*
 * Parses a barcode text template in one pass shared by two callers. Walk scans the characters,
 * turns escapes into literal text and hands each braced name to a callback. The two public
 * functions differ only in what they do with those callbacks: TemplateFieldNames collects the
 * distinct names, and ExpandBarcodeTemplate joins the literal parts with the field values.
 */
#include "objects/BarcodeTemplate.h"

namespace ornis {

namespace {

// Walks the template: literal(text) for literal parts, name(field) for fields.
template <typename Literal, typename Name>
void Walk(const QString& t, Literal literal, Name name) {
  QString text;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    // Past the end this is QChar(), so a trailing backslash or brace stays a literal character.
    const QChar next = i + 1 < t.size() ? t[i + 1] : QChar();
    if (c == QLatin1Char('\\') && next == QLatin1Char('n')) {
      text += QLatin1Char('\n');
      ++i;
    } else if (c == QLatin1Char('\\') && next == QLatin1Char('\\')) {
      text += QLatin1Char('\\');
      ++i;
    } else if ((c == QLatin1Char('{') && next == QLatin1Char('{')) || (c == QLatin1Char('}') && next == QLatin1Char('}'))) {
      text += c;
      ++i;
    } else if (c == QLatin1Char('{')) {
      // The name runs to the first closing brace, so "{a{b}" gives the name "a{b".
      const qsizetype end = t.indexOf(QLatin1Char('}'), i + 1);
      if (end < 0) {
        text += t.mid(i);  // an unclosed brace is literal text
        break;
      }
      // The literal text before the name is flushed first, so the callbacks come in template
      // order; this text may be empty, as between the two names of "{a}{b}".
      literal(text);
      text.clear();
      name(t.mid(i + 1, end - i - 1).trimmed());
      i = end;
    } else {
      text += c;
    }
  }
  // The text after the last name, possibly empty.
  literal(text);
}

}  // namespace

QStringList TemplateFieldNames(const QString& templ) {
  QStringList names;
  Walk(
      templ, [](const QString&) {},
      [&](const QString& n) {
        // A blank name such as "{ }" is skipped, and a repeated name is kept once at its first
        // place.
        if (!n.isEmpty() && !names.contains(n)) names << n;
      });
  return names;
}

QString ExpandBarcodeTemplate(const QString& templ, const std::function<QString(const QString&)>& field) {
  QString out;
  Walk(
      templ, [&](const QString& t) { out += t; },
      [&](const QString& n) {
        // A blank name or a null field function adds nothing, leaving only the literal text.
        if (!n.isEmpty() && field) out += field(n);
      });
  return out;
}

}  // namespace ornis
