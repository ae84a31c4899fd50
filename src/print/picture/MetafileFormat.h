#pragma once
// Record numbers and a bounds-checked view of one record, shared by the
// metafile checker and the player.
#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace ornis::metafile {

// Placeable WMF key and EMF signature.
inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
inline constexpr std::uint32_t kEmfSignature = 0x464D4520u;  // " EMF"

// Thrown by RecordView for a parameter beyond its record: the record is
// skipped.
struct BadRecord {};

// One record's bytes (parameters after the record's own header for WMF;
// the whole record for EMF).
class RecordView {
 public:
  RecordView(const char* p, qsizetype n) : p_(reinterpret_cast<const unsigned char*>(p)), n_(n) {}
  qsizetype Size() const { return n_; }
  bool Has(qsizetype at, qsizetype count) const { return at >= 0 && count >= 0 && at <= n_ - count; }
  std::uint8_t U8(qsizetype at) const {
    Need(at, 1);
    return p_[at];
  }
  std::uint16_t U16(qsizetype at) const {
    Need(at, 2);
    return static_cast<std::uint16_t>(p_[at] | (p_[at + 1] << 8));
  }
  std::int16_t I16(qsizetype at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(qsizetype at) const {
    Need(at, 4);
    return p_[at] | (p_[at + 1] << 8) | (p_[at + 2] << 16) | (static_cast<std::uint32_t>(p_[at + 3]) << 24);
  }
  std::int32_t I32(qsizetype at) const { return static_cast<std::int32_t>(U32(at)); }
  float F32(qsizetype at) const {
    const std::uint32_t v = U32(at);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
  }
  QByteArray Bytes(qsizetype at, qsizetype count) const {
    Need(at, count);
    return QByteArray(reinterpret_cast<const char*>(p_ + at), count);
  }
  const char* Data(qsizetype at, qsizetype count) const {
    Need(at, count);
    return reinterpret_cast<const char*>(p_ + at);
  }

 private:
  void Need(qsizetype at, qsizetype count) const {
    if (!Has(at, count)) throw BadRecord{};
  }
  const unsigned char* p_;
  qsizetype n_;
};

// WMF record functions.
enum WmfFunction : std::uint16_t {
  META_EOF = 0x0000,
  META_SAVEDC = 0x001E,
  META_REALIZEPALETTE = 0x0035,
  META_CREATEPALETTE = 0x00F7,
  META_SETBKMODE = 0x0102,
  META_SETMAPMODE = 0x0103,
  META_SETROP2 = 0x0104,
  META_SETPOLYFILLMODE = 0x0106,
  META_SETSTRETCHBLTMODE = 0x0107,
  META_RESTOREDC = 0x0127,
  META_SELECTOBJECT = 0x012D,
  META_SETTEXTALIGN = 0x012E,
  META_DIBCREATEPATTERNBRUSH = 0x0142,
  META_DELETEOBJECT = 0x01F0,
  META_CREATEPATTERNBRUSH = 0x01F9,
  META_SETBKCOLOR = 0x0201,
  META_SETTEXTCOLOR = 0x0209,
  META_SETWINDOWORG = 0x020B,
  META_SETWINDOWEXT = 0x020C,
  META_SETVIEWPORTORG = 0x020D,
  META_SETVIEWPORTEXT = 0x020E,
  META_OFFSETWINDOWORG = 0x020F,
  META_OFFSETVIEWPORTORG = 0x0211,
  META_LINETO = 0x0213,
  META_MOVETO = 0x0214,
  META_CREATEPENINDIRECT = 0x02FA,
  META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC,
  META_POLYGON = 0x0324,
  META_POLYLINE = 0x0325,
  META_SCALEWINDOWEXT = 0x0410,
  META_SCALEVIEWPORTEXT = 0x0412,
  META_EXCLUDECLIPRECT = 0x0415,
  META_INTERSECTCLIPRECT = 0x0416,
  META_ELLIPSE = 0x0418,
  META_RECTANGLE = 0x041B,
  META_SETPIXEL = 0x041F,
  META_TEXTOUT = 0x0521,
  META_POLYPOLYGON = 0x0538,
  META_ROUNDRECT = 0x061C,
  META_PATBLT = 0x061D,
  META_CREATEREGION = 0x06FF,
  META_ARC = 0x0817,
  META_PIE = 0x081A,
  META_CHORD = 0x0830,
  META_DIBBITBLT = 0x0940,
  META_EXTTEXTOUT = 0x0A32,
  META_DIBSTRETCHBLT = 0x0B41,
  META_STRETCHDIB = 0x0F43,
};

// EMF record types.
enum EmfRecord : std::uint32_t {
  EMR_HEADER = 1,
  EMR_POLYBEZIER = 2,
  EMR_POLYGON = 3,
  EMR_POLYLINE = 4,
  EMR_POLYBEZIERTO = 5,
  EMR_POLYLINETO = 6,
  EMR_POLYPOLYLINE = 7,
  EMR_POLYPOLYGON = 8,
  EMR_SETWINDOWEXTEX = 9,
  EMR_SETWINDOWORGEX = 10,
  EMR_SETVIEWPORTEXTEX = 11,
  EMR_SETVIEWPORTORGEX = 12,
  EMR_EOF = 14,
  EMR_SETPIXELV = 15,
  EMR_SETMAPMODE = 17,
  EMR_SETBKMODE = 18,
  EMR_SETPOLYFILLMODE = 19,
  EMR_SETROP2 = 20,
  EMR_SETSTRETCHBLTMODE = 21,
  EMR_SETTEXTALIGN = 22,
  EMR_SETTEXTCOLOR = 24,
  EMR_SETBKCOLOR = 25,
  EMR_MOVETOEX = 27,
  EMR_EXCLUDECLIPRECT = 29,
  EMR_INTERSECTCLIPRECT = 30,
  EMR_SCALEVIEWPORTEXTEX = 31,
  EMR_SCALEWINDOWEXTEX = 32,
  EMR_SAVEDC = 33,
  EMR_RESTOREDC = 34,
  EMR_SETWORLDTRANSFORM = 35,
  EMR_MODIFYWORLDTRANSFORM = 36,
  EMR_SELECTOBJECT = 37,
  EMR_CREATEPEN = 38,
  EMR_CREATEBRUSHINDIRECT = 39,
  EMR_DELETEOBJECT = 40,
  EMR_ELLIPSE = 42,
  EMR_RECTANGLE = 43,
  EMR_ROUNDRECT = 44,
  EMR_ARC = 45,
  EMR_CHORD = 46,
  EMR_PIE = 47,
  EMR_CREATEPALETTE = 49,
  EMR_LINETO = 54,
  EMR_ARCTO = 55,
  EMR_SETARCDIRECTION = 57,
  EMR_BEGINPATH = 59,
  EMR_ENDPATH = 60,
  EMR_CLOSEFIGURE = 61,
  EMR_FILLPATH = 62,
  EMR_STROKEANDFILLPATH = 63,
  EMR_STROKEPATH = 64,
  EMR_SELECTCLIPPATH = 67,
  EMR_ABORTPATH = 68,
  EMR_EXTSELECTCLIPRGN = 75,
  EMR_BITBLT = 76,
  EMR_STRETCHBLT = 77,
  EMR_STRETCHDIBITS = 81,
  EMR_EXTCREATEFONTINDIRECTW = 82,
  EMR_EXTTEXTOUTA = 83,
  EMR_EXTTEXTOUTW = 84,
  EMR_POLYBEZIER16 = 85,
  EMR_POLYGON16 = 86,
  EMR_POLYLINE16 = 87,
  EMR_POLYBEZIERTO16 = 88,
  EMR_POLYLINETO16 = 89,
  EMR_POLYPOLYLINE16 = 90,
  EMR_POLYPOLYGON16 = 91,
  EMR_CREATEMONOBRUSH = 93,
  EMR_CREATEDIBPATTERNBRUSHPT = 94,
  EMR_EXTCREATEPEN = 95,
};

// Where a record's device-independent bitmap lies: its BITMAPINFO and its
// bits, as offsets into the record (EMF) or into the parameters (WMF).
struct DibPlace {
  qsizetype InfoAt = 0, InfoSize = 0, BitsAt = 0, BitsSize = 0;
  bool Packed = false;  // WMF: info and bits follow each other from InfoAt
};

// True when the WMF function or EMF record draws something.
bool WmfDraws(std::uint16_t function);
bool EmfDraws(std::uint32_t type);
// The bitmap a record carries, if any (throws BadRecord for a bad record).
bool WmfBitmapOf(std::uint16_t function, const RecordView& params, DibPlace& place);
bool EmfBitmapOf(std::uint32_t type, const RecordView& record, DibPlace& place);

}  // namespace ornis::metafile
