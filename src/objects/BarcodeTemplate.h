#pragma once
// The text template of a barcode: literal text with data field names in
// braces, filled from the current record, so that one symbol can carry
// several fields (a contact card, for example):
//
//   "BEGIN:VCARD\nVERSION:3.0\nN:{이름}\nTEL:{전화번호}\nEND:VCARD"
//
// "{{" and "}}" stand for literal braces; in the literal parts "\n" stands
// for a line break and "\\" for a backslash (so the template may also be
// typed on one line). A name the table lacks gives an empty text.
#include <QString>
#include <QStringList>
#include <functional>

namespace ornis {

// The field names the template refers to, in order of first use.
QStringList TemplateFieldNames(const QString& templ);

// The template filled by field(name) for every "{name}".
QString ExpandBarcodeTemplate(const QString& templ, const std::function<QString(const QString&)>& field);

}  // namespace ornis
