/*
 * Checks a placeable WMF or an EMF once, when it is loaded, and keeps what the player needs to
 * draw it later. FromBytes picks the parser from the leading bytes; ParseWmf or ParseEmf then
 * walks every record, rejects bad sizes, counts records and drawing records, and decodes each
 * record's bitmap into bitmaps_, keyed by the record's byte offset. Any problem ends in a
 * PictureError through Refuse, so a MetafilePicture that exists has a sound record chain up to
 * endOfRecords_. The player reads firstRecord_, endOfRecords_, objectSlots_, devicePerMM_ and
 * bitmaps_ and trusts these checks instead of repeating them.
 */
#include "print/picture/Metafile.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "core/Rounding.h"
#include "print/picture/MetafileFormat.h"
#include "print/picture/RasterCodec.h"

namespace ornis {

using namespace metafile;

namespace metafile {

// Lists the WMF functions that leave a visible mark. ParseWmf adds each one to drawable_, and
// CanDraw reads that count, so a metafile made only of state records is drawn as the placeholder.
bool WmfDraws(std::uint16_t f) {
  switch (f) {
    case META_LINETO: case META_POLYGON: case META_POLYLINE: case META_ELLIPSE: case META_RECTANGLE:
    case META_SETPIXEL: case META_TEXTOUT: case META_POLYPOLYGON: case META_ROUNDRECT: case META_PATBLT:
    case META_ARC: case META_PIE: case META_CHORD: case META_DIBBITBLT: case META_EXTTEXTOUT:
    case META_DIBSTRETCHBLT: case META_STRETCHDIB:
      return true;
    default: return false;
  }
}

bool EmfDraws(std::uint32_t t) {
  switch (t) {
    case EMR_POLYBEZIER: case EMR_POLYGON: case EMR_POLYLINE: case EMR_POLYBEZIERTO: case EMR_POLYLINETO:
    case EMR_POLYPOLYLINE: case EMR_POLYPOLYGON: case EMR_SETPIXELV: case EMR_ELLIPSE: case EMR_RECTANGLE:
    case EMR_ROUNDRECT: case EMR_ARC: case EMR_CHORD: case EMR_PIE: case EMR_LINETO: case EMR_ARCTO:
    case EMR_FILLPATH: case EMR_STROKEANDFILLPATH: case EMR_STROKEPATH: case EMR_BITBLT: case EMR_STRETCHBLT:
    case EMR_STRETCHDIBITS: case EMR_EXTTEXTOUTA: case EMR_EXTTEXTOUTW: case EMR_POLYBEZIER16:
    case EMR_POLYGON16: case EMR_POLYLINE16: case EMR_POLYBEZIERTO16: case EMR_POLYLINETO16:
    case EMR_POLYPOLYLINE16: case EMR_POLYPOLYGON16:
      return true;
    default: return false;
  }
}

// Offsets here count from the first parameter byte, after the 6-byte record header. A parameter
// read past the end throws BadRecord, which ParseWmf takes to mean "no bitmap".
bool WmfBitmapOf(std::uint16_t f, const RecordView& r, DibPlace& place) {
  qsizetype at = 0;
  switch (f) {
    case META_STRETCHDIB:
      // The first word after the raster operation is the colour usage; only 0, RGB colours in the
      // table, gets a bitmap.
      if (r.U16(4) != 0) return false;  // palette-index colour tables are not drawn
      at = 22;
      break;
    // The 22-byte form carries no bitmap, and at = -1 makes the range test below return false. The
    // player draws that form as a PatBlt.
    case META_DIBSTRETCHBLT: at = r.Size() == 22 ? -1 : 20; break;
    // Same rule as above: 18 parameter bytes means the bitmap-less form, drawn as a PatBlt.
    case META_DIBBITBLT: at = r.Size() == 18 ? -1 : 16; break;
    case META_DIBCREATEPATTERNBRUSH:
      // The first word is the brush style (5, the DIB pattern style in the player) and the second
      // is the colour usage, which must be 0.
      if (r.U16(0) != 5 || r.U16(2) != 0) return false;  // only DIB patterns with RGB colours
      at = 4;
      break;
    default: return false;
  }
  // An offset at or past the end leaves no bytes for the DIB, so the record counts as having no
  // bitmap.
  if (at < 0 || at >= r.Size()) return false;
  // WMF stores the header, colour table and bits one after another; DecodeBitmapAt later splits
  // them with DibInfoLength.
  place.Packed = true;
  place.InfoAt = at;
  place.InfoSize = r.Size() - at;
  return true;
}

// EMF offsets count from the start of the record, its 8-byte type and size included. offInfo holds
// four 32-bit fields: info offset, info size, bits offset and bits size. usage is where the
// colour-usage field sits.
bool EmfBitmapOf(std::uint32_t t, const RecordView& r, DibPlace& place) {
  qsizetype offInfo = 0, usage = 0;
  switch (t) {
    case EMR_STRETCHDIBITS: offInfo = 48; usage = 64; break;
    case EMR_BITBLT: case EMR_STRETCHBLT: offInfo = 84; usage = 80; break;
    case EMR_CREATEDIBPATTERNBRUSHPT: case EMR_CREATEMONOBRUSH: offInfo = 16; usage = 12; break;
    default: return false;
  }
  if (!r.Has(offInfo, 16)) return false;
  const std::uint32_t info = r.U32(offInfo), infoSize = r.U32(offInfo + 4);
  const std::uint32_t bits = r.U32(offInfo + 8), bitsSize = r.U32(offInfo + 12);
  // A zero info size means the record has no source bitmap, as with a BitBlt that only fills with
  // the brush.
  if (infoSize == 0) return false;
  if (r.U32(usage) != 0) return false;  // palette-index colour tables are not drawn
  // Unlike an unreadable field, an offset pair that points outside the record throws, and ParseEmf
  // turns that into a refusal of the whole file. A zero bitsSize passes this test.
  if (!r.Has(info, infoSize) || !r.Has(bits, bitsSize)) throw BadRecord{};
  place.InfoAt = info;
  place.InfoSize = infoSize;
  place.BitsAt = bits;
  place.BitsSize = bitsSize;
  return true;
}

}  // namespace metafile

namespace {

// Always throws; every message gets the same prefix so the caller can show the reason as is.
[[noreturn]] void Refuse(const QString& why) { throw PictureError(QStringLiteral("The metafile cannot be drawn: %1.").arg(why)); }

// For packed WMF bitmaps the length of the header plus colour table is worked out from the header
// itself. The bitmap is refused when that length is more than the bytes present; otherwise the
// rest of the bytes are the bits.
QImage DecodeBitmapAt(const RecordView& r, const DibPlace& place) {
  if (place.Packed) {
    const QByteArray dib = r.Bytes(place.InfoAt, place.InfoSize);
    const qsizetype info = DibInfoLength(dib);
    if (info > dib.size()) throw PictureError(QStringLiteral("The bitmap in the metafile is cut short."));
    return DecodeDib(dib.left(info), dib.mid(info));
  }
  // EMF gives the two parts separately; EmfBitmapOf has already checked that both lie inside the
  // record.
  return DecodeDib(r.Bytes(place.InfoAt, place.InfoSize), r.Bytes(place.BitsAt, place.BitsSize));
}

}  // namespace

bool MetafilePicture::LooksLikeMetafile(const QByteArray& d) {
  // 44 bytes is the least that lets the EMF signature at byte 40 be read. A placeable WMF shorter
  // than that fails here, which is why FromBytes checks its key on its own.
  if (d.size() < 44) return false;
  const RecordView r(d.constData(), d.size());
  // An EMF needs both record type 1 at byte 0 and the signature at byte 40; a placeable WMF is
  // known by its key alone.
  return r.U32(0) == kPlaceableKey || (r.U32(0) == EMR_HEADER && r.U32(40) == kEmfSignature);
}

std::shared_ptr<const MetafilePicture> MetafilePicture::FromBytes(const QByteArray& data) {
  // The size limit comes first, so nothing is copied or parsed for oversized input.
  if (data.size() > picture_limits::kMaxBytes) Refuse(QStringLiteral("it is larger than %1 bytes").arg(picture_limits::kMaxBytes));
  std::shared_ptr<MetafilePicture> m(new MetafilePicture);
  m->data_ = data;
  // The key is tested directly, so a short placeable file reaches ParseWmf and gets the "cut
  // short" reason, not "not a metafile".
  if (data.size() >= 4 && RecordView(data.constData(), data.size()).U32(0) == kPlaceableKey) {
    m->ParseWmf();
  } else if (LooksLikeMetafile(data)) {
    m->enhanced_ = true;
    m->ParseEmf();
  } else if (data.size() >= 18 && (data[0] == 1 || data[0] == 2) && data[1] == 0 && data[2] == 9 && data[3] == 0) {
    Refuse(QStringLiteral("a Windows metafile without its placeable header has no size"));
  } else {
    throw PictureError(QStringLiteral("The data is not a metafile."));
  }
  // The constructor is private, so every picture goes through these checks before anyone can use
  // it.
  return m;
}

void MetafilePicture::ParseWmf() {
  const RecordView h(data_.constData(), data_.size());
  // A 22-byte placeable header is followed by the 18-byte standard header, and both must be
  // present.
  if (!h.Has(0, 22 + 18)) Refuse(QStringLiteral("its header is cut short"));
  // The placeable bounding box is stored as signed 16-bit left, top, right and bottom; units per
  // inch follows as unsigned.
  const int left = h.I16(6), top = h.I16(8), right = h.I16(10), bottom = h.I16(12), inch = h.U16(14);
  if (inch == 0) Refuse(QStringLiteral("its header gives no units per inch"));
  const int w = std::abs(right - left), hgt = std::abs(bottom - top);
  if (w == 0 || hgt == 0) Refuse(QStringLiteral("its bounding box is empty"));
  // normalized() keeps the width and height positive when the box is stored flipped, such as right
  // < left.
  frame_ = QRectF(left, top, right - left, bottom - top).normalized();
  // Example: a box 1440 units wide at 1440 units per inch is one inch, so its width is 1440 * 2540
  // / 1440 = 2540 hundredths of a millimetre.
  sizeHmm_ = QSize(MulDiv(w, 2540, inch), MulDiv(hgt, 2540, inch));
  const int type = h.U16(22), headerWords = h.U16(24);
  if ((type != 1 && type != 2) || headerWords != 9) Refuse(QStringLiteral("its header is damaged"));
  // The object count of the standard header sets the size of the player's object table.
  objectSlots_ = h.U16(22 + 10);
  if (objectSlots_ > picture_limits::kMaxMetafileObjects) Refuse(QStringLiteral("it declares too many objects"));
  firstRecord_ = 22 + 18;
  qsizetype at = firstRecord_;
  qsizetype bitmapPixels = 0;
  int bitmaps = 0;
  while (true) {
    // Ending exactly at the end of the data without a META_EOF record is accepted, and
    // endOfRecords_ is then the data size.
    if (at == data_.size()) break;  // ends without an end record: accepted
    if (!h.Has(at, 6)) Refuse(QStringLiteral("a record is cut short at byte %1").arg(at));
    const std::uint32_t words = h.U32(at);
    const std::uint16_t function = h.U16(at + 4);
    // words counts 16-bit words including the 6-byte header, so 3 is the least possible. Example:
    // at byte 40 of 100 bytes, at most (100 - 40) / 2 = 30 words fit.
    if (words < 3 || words > static_cast<std::uint32_t>((data_.size() - at) / 2))
      Refuse(QStringLiteral("the record at byte %1 has a wrong size").arg(at));
    // The count includes the end record.
    if (++recordCount_ > picture_limits::kMaxMetafileRecords)
      Refuse(QStringLiteral("it has more than %1 records").arg(picture_limits::kMaxMetafileRecords));
    if (function == META_EOF) {
      // The player stops at endOfRecords_; bytes after the end record are never read.
      at += 2 * static_cast<qsizetype>(words);
      break;
    }
    if (WmfDraws(function)) ++drawable_;
    // The parameter view excludes the 6-byte header, which is what WmfBitmapOf's offsets assume.
    const RecordView params(data_.constData() + at + 6, 2 * static_cast<qsizetype>(words) - 6);
    DibPlace place;
    bool hasBitmap = false;
    // Parameters too short to read are treated as "no bitmap"; the player skips such a record
    // anyway.
    try {
      hasBitmap = WmfBitmapOf(function, params, place);
    } catch (const BadRecord&) {
      hasBitmap = false;
    }
    if (hasBitmap) {
      // Both the bitmap count and the total pixel count across all bitmaps are limited, not just
      // each image alone.
      if (++bitmaps > picture_limits::kMaxMetafileBitmaps) Refuse(QStringLiteral("it holds too many bitmaps"));
      QImage image = DecodeBitmapAt(params, place);
      bitmapPixels += static_cast<qsizetype>(image.width()) * image.height();
      if (bitmapPixels > picture_limits::kMaxPixels) Refuse(QStringLiteral("its bitmaps are too large"));
      // The key is the record's byte offset, which the player passes to BitmapAt when it reaches
      // the same record.
      bitmaps_.emplace(at, std::move(image));
    }
    at += 2 * static_cast<qsizetype>(words);
  }
  endOfRecords_ = at;
}

void MetafilePicture::ParseEmf() {
  const RecordView h(data_.constData(), data_.size());
  const std::uint32_t headerSize = h.U32(4);
  // The header must reach at least byte 88, since the reference-device fields end there, and must
  // keep the 4-byte record alignment.
  if (headerSize < 88 || headerSize % 4 != 0 || !h.Has(0, headerSize)) Refuse(QStringLiteral("its header is damaged"));
  // The frame, in hundredths of a millimetre, at bytes 24 to 39.
  const std::int32_t fl = h.I32(24), ft = h.I32(28), fr = h.I32(32), fb = h.I32(36);
  // The total byte count at 48 is where the records end; trailing data past it is ignored. The
  // handle count is at 56.
  const std::uint32_t bytes = h.U32(48);
  const std::uint32_t handles = h.U16(56);
  // The reference device's size in pixels and in millimetres.
  const std::int32_t devW = h.I32(72), devH = h.I32(76), mmW = h.I32(80), mmH = h.I32(84);
  if (bytes < headerSize || bytes > static_cast<std::uint32_t>(data_.size())) Refuse(QStringLiteral("it is cut short"));
  if (devW <= 0 || devH <= 0 || mmW <= 0 || mmH <= 0) Refuse(QStringLiteral("its reference device has no size"));
  // The differences are taken in 64 bits because two 32-bit values can differ by more than
  // INT32_MAX.
  const std::int64_t w = static_cast<std::int64_t>(fr) - fl, hgt = static_cast<std::int64_t>(fb) - ft;
  if (w <= 0 || hgt <= 0 || w > INT32_MAX || hgt > INT32_MAX) Refuse(QStringLiteral("its frame is empty"));
  if (handles > static_cast<std::uint32_t>(picture_limits::kMaxMetafileObjects))
    Refuse(QStringLiteral("it declares too many objects"));
  objectSlots_ = static_cast<int>(handles);
  // The EMF frame is already in hundredths of a millimetre, so the size is copied unchanged.
  sizeHmm_ = QSize(static_cast<int>(w), static_cast<int>(hgt));
  // Example: 1920 pixels across 480 mm gives 4 pixels per mm. A 2540-unit frame (25.4 mm) then
  // spans 101.6 reference pixels, which is the frame_ width.
  devicePerMM_ = QSizeF(static_cast<double>(devW) / mmW, static_cast<double>(devH) / mmH);
  frame_ = QRectF(fl / 100.0 * devicePerMM_.width(), ft / 100.0 * devicePerMM_.height(),
                  w / 100.0 * devicePerMM_.width(), hgt / 100.0 * devicePerMM_.height());
  firstRecord_ = headerSize;
  // The header counts as the first record.
  recordCount_ = 1;
  qsizetype at = headerSize;
  const qsizetype end = bytes;
  qsizetype bitmapPixels = 0;
  int bitmaps = 0;
  while (at < end) {
    if (end - at < 8) Refuse(QStringLiteral("a record is cut short at byte %1").arg(at));
    const std::uint32_t type = h.U32(at), size = h.U32(at + 4);
    // Each record must be at least its own 8-byte type and size, keep the 4-byte alignment, and
    // fit before the end given by the header.
    if (size < 8 || size % 4 != 0 || size > static_cast<std::uint64_t>(end - at))
      Refuse(QStringLiteral("the record at byte %1 has a wrong size").arg(at));
    if (++recordCount_ > picture_limits::kMaxMetafileRecords)
      Refuse(QStringLiteral("it has more than %1 records").arg(picture_limits::kMaxMetafileRecords));
    if (type == EMR_EOF) {
      at += size;
      break;
    }
    // Only the first record may be a header.
    if (type == EMR_HEADER) Refuse(QStringLiteral("it holds a second header"));
    if (EmfDraws(type)) ++drawable_;
    const RecordView record(data_.constData() + at, size);
    DibPlace place;
    bool hasBitmap = false;
    try {
      hasBitmap = EmfBitmapOf(type, record, place);
    } catch (const BadRecord&) {
      // For EMF, a bitmap offset outside its record refuses the whole file instead of skipping the
      // record.
      Refuse(QStringLiteral("the bitmap of the record at byte %1 lies outside it").arg(at));
    }
    if (hasBitmap) {
      if (++bitmaps > picture_limits::kMaxMetafileBitmaps) Refuse(QStringLiteral("it holds too many bitmaps"));
      QImage image = DecodeBitmapAt(record, place);
      bitmapPixels += static_cast<qsizetype>(image.width()) * image.height();
      if (bitmapPixels > picture_limits::kMaxPixels) Refuse(QStringLiteral("its bitmaps are too large"));
      bitmaps_.emplace(at, std::move(image));
    }
    at += size;
  }
  endOfRecords_ = at;
}

QSize MetafilePicture::SizePixels(int ppi) const {
  // Example: 2540 hundredths of a millimetre (one inch) at 96 ppi gives 2540 * 96 / 2540 = 96
  // pixels.
  return QSize(MulDiv(sizeHmm_.width(), ppi, 2540), MulDiv(sizeHmm_.height(), ppi, 2540));
}

const QImage* MetafilePicture::BitmapAt(qsizetype recordOffset) const {
  const auto it = bitmaps_.find(recordOffset);
  // Records whose bitmap was not decoded at load time give nullptr, and the player then skips the
  // draw.
  return it == bitmaps_.end() ? nullptr : &it->second;
}

// The painter is saved and restored, so the caller's pen, brush and hints are unchanged
// afterwards. The 0-width pen is a cosmetic one-pixel line at any scale.
void DrawPicturePlaceholder(QPainter& painter, const QRectF& target) {
  if (target.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(QColor(0xF2, 0xF2, 0xF2));
  painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 0));
  painter.drawRect(target);
  painter.drawLine(target.topLeft(), target.bottomRight());
  painter.drawLine(target.topRight(), target.bottomLeft());
  painter.restore();
}

}  // namespace ornis
