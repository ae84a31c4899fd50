#pragma once
// The stored records as JSON: numbers in millimetres as exact decimal text,
// colours as 0x00BBGGRR integers, texts as Unicode with \n line breaks.
#include <QJsonObject>

#include "designfile/DesignRecords.h"

namespace ornis {

// The shortest decimal text that reads back as exactly the same value.
QString ExactDecimal(Extended value);

QJsonObject SheetToJson(const SheetRecord& sheet);
QJsonObject ObjectToJson(const ObjectRecord& object);
QJsonObject DesignToJson(const DesignRecord& design, const QString& codePageName);
QJsonObject StreamToJson(const ObjectStream& stream);

}  // namespace ornis
