#pragma once
// The object kinds' own fields to and from their stored bodies. One function
// pair per kind; a kind whose class stores nothing beyond the common part
// converts to its empty body.
#include "core/PenBrush.h"
#include "designfile/DesignRecords.h"
#include "objects/ObjectType.h"

namespace ornis {

class TDZGraphic;

// The stored type byte of an object and the kind the factory creates for a
// stored type byte (images: the clip-art flag picks the clip-art kind).
std::uint8_t StoredTypeOf(const TDZGraphic& object);
TObjectType KindOfRecord(const ObjectRecord& record);

// Fills the body of the record from the object.
ObjectBody BodyOf(const TDZGraphic& object);
// Applies a body to a freshly created object of its kind; throws FormatError
// when the body cannot be applied (a picture that cannot be decoded).
void ApplyBody(TDZGraphic& object, const ObjectBody& body);

FontRecord FontRecordOf(const TFont& font);
TFont FontOf(const FontRecord& record);

}  // namespace ornis
