// Windows metafile (placeable WMF) and enhanced metafile (EMF) forms of a
// barcode picture, written record by record: filled polygons with a null
// pen, hatched polygons for the error mark, polylines, and texts with a font
// whose escapement is the text's angle. One logical unit is one pixel.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "barcode/BarcodePicture.h"
#include "barcode/GlyphText.h"
#include "core/ByteStream.h"
#include "core/CodePage.h"

namespace ornis {

namespace {

constexpr std::uint16_t kBsSolid = 0;
constexpr std::uint16_t kBsHatched = 2;
constexpr std::uint16_t kHsDiagCross = 5;
constexpr std::uint16_t kPsNull = 5;
constexpr std::uint16_t kTransparent = 1;
constexpr std::uint16_t kOpaque = 2;
constexpr std::uint16_t kAlternate = 1;

std::uint16_t PenStyle(Qt::PenStyle s) {
  switch (s) {
    case Qt::DashLine: return 1;
    case Qt::DotLine: return 2;
    case Qt::DashDotLine: return 3;
    case Qt::DashDotDotLine: return 4;
    case Qt::NoPen: return kPsNull;
    default: return 0;
  }
}

bool IsAscii(const QString& s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The character set byte of a font and the bytes of a text in it.
std::uint8_t CharSetFor(const QString& text) {
  if (IsAscii(text)) return 0;  // ANSI_CHARSET
  switch (DefaultCodePage().Id()) {
    case CodePageId::GBK: return 134;    // GB2312_CHARSET
    case CodePageId::CP949: return 129;  // HANGEUL_CHARSET
    default: return 1;                   // DEFAULT_CHARSET
  }
}

QByteArray AnsiBytes(const QString& text) {
  return IsAscii(text) ? text.toLatin1() : DefaultCodePage().Encode(text);
}

// Advance of every character, rounded so that they add up to the rounded
// width of the whole text.
std::vector<int> Advances(const QString& text, const TBarcodeFont& font) {
  std::vector<int> dx;
  dx.reserve(static_cast<std::size_t>(text.size()));
  qreal edge = 0;
  int previous = 0;
  for (qreal a : barcode::Advances(barcode::Face(font), text)) {
    edge += a;
    const int rounded = static_cast<int>(std::lround(edge));
    dx.push_back(rounded - previous);
    previous = rounded;
  }
  return dx;
}

// Object slots of a metafile: the lowest free index is taken on creation.
class Slots {
 public:
  int Take() {
    auto it = std::find(used_.begin(), used_.end(), false);
    const int index = static_cast<int>(it - used_.begin());
    if (it == used_.end())
      used_.push_back(true);
    else
      *it = true;
    return index;
  }
  void Free(int index) {
    if (index >= 0 && index < static_cast<int>(used_.size())) used_[static_cast<std::size_t>(index)] = false;
  }
  int Max() const { return static_cast<int>(used_.size()); }

 private:
  std::vector<bool> used_;
};

struct BrushKey {
  TColor color;
  bool hatch;
  bool operator==(const BrushKey&) const = default;
};
struct FontKey {
  TBarcodeFont font;
  int angle;
  std::uint8_t charSet;
  bool operator==(const FontKey&) const = default;
};

// Walks the items in order: a writer provides BkMode, UseBrush, Polygon,
// Polyline (a line with its pen) and Text.
template <typename Writer>
void WriteItems(const TBarcodePicture& picture, Writer& w) {
  for (const TBarcodeItem& item : picture.Items()) {
    switch (item.kind) {
      case TBarcodeItem::ikFill:
      case TBarcodeItem::ikHatch:
        // Texts, hatches and lines leave their background clear; fills are
        // opaque (some readers wrongly let the mode thin out solid fills too).
        w.BkMode(item.kind == TBarcodeItem::ikHatch ? kTransparent : kOpaque);
        w.UseBrush({item.color, item.kind == TBarcodeItem::ikHatch});
        w.Polygon(item.Polygon());
        break;
      case TBarcodeItem::ikLine:
        w.BkMode(kTransparent);
        w.Polyline(item);
        break;
      case TBarcodeItem::ikText:
        w.BkMode(kTransparent);
        w.Text(item);
        break;
    }
  }
}

// ---------------------------------------------------------------- WMF

class WmfWriter {
 public:
  QByteArray Write(const TBarcodePicture& picture, int ppi) {
    const QSize size = picture.Size();
    Rec16(0x020B, {0, 0});                                                 // SETWINDOWORG y, x
    Rec16(0x020C, {Clamp16(size.height()), Clamp16(size.width())});       // SETWINDOWEXT y, x
    Rec16(0x0106, {kAlternate});                                           // SETPOLYFILLMODE
    Rec16(0x012E, {0});                                                    // SETTEXTALIGN top left
    nullPen_ = CreatePen(kPsNull, 0, 0);
    Select(nullPen_);
    WriteItems(picture, *this);
    if (brush_) Delete(brushIndex_);
    if (font_) Delete(fontIndex_);
    Delete(nullPen_);
    Record(0x0000, {});  // EOF

    ByteWriter out;
    // Placeable header: key, handle, bounding box, units per inch, reserved, checksum.
    std::uint16_t words[10] = {0xCDD7,
                               0x9AC6,
                               0,
                               0,
                               0,
                               static_cast<std::uint16_t>(Clamp16(size.width())),
                               static_cast<std::uint16_t>(Clamp16(size.height())),
                               static_cast<std::uint16_t>(ppi),
                               0,
                               0};
    std::uint16_t checksum = 0;
    for (std::uint16_t w : words) {
      out.U16(w);
      checksum ^= w;
    }
    out.U16(checksum);
    // Header: memory metafile, 9 words, version 3.0, size in words, objects, largest record.
    out.U16(1);
    out.U16(9);
    out.U16(0x0300);
    out.U32(static_cast<std::uint32_t>(9 + body_.Size() / 2));
    out.U16(static_cast<std::uint16_t>(slots_.Max()));
    out.U32(maxRecord_);
    out.U16(0);
    out.Bytes(body_.Data());
    return out.Take();
  }

 private:
  static std::int16_t Clamp16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

  void Record(std::uint16_t function, const QByteArray& params) {
    const std::uint32_t words = static_cast<std::uint32_t>(3 + params.size() / 2);
    body_.U32(words);
    body_.U16(function);
    body_.Bytes(params);
    maxRecord_ = std::max(maxRecord_, words);
  }
  void Rec16(std::uint16_t function, std::initializer_list<int> params) {
    ByteWriter p;
    for (int v : params) p.I16(Clamp16(v));
    Record(function, p.Data());
  }
  void Select(int index) { Rec16(0x012D, {index}); }

 public:  // the steps WriteItems calls
  void BkMode(std::uint16_t mode) {
    if (bkMode_ == mode) return;
    Rec16(0x0102, {mode});  // SETBKMODE
    bkMode_ = mode;
  }
  void Delete(int index) {
    Rec16(0x01F0, {index});
    slots_.Free(index);
  }
  static void Color(ByteWriter& p, TColor c) { p.U32(c & 0x00FFFFFF); }

  int CreatePen(std::uint16_t style, int width, TColor color) {
    ByteWriter p;
    p.U16(style);
    p.I16(Clamp16(width));
    p.I16(0);
    Color(p, color);
    Record(0x02FA, p.Data());  // CREATEPENINDIRECT
    return slots_.Take();
  }
  void UseBrush(const BrushKey& key) {
    if (brush_ && *brush_ == key) return;
    ByteWriter p;
    p.U16(key.hatch ? kBsHatched : kBsSolid);
    Color(p, key.color);
    p.U16(key.hatch ? kHsDiagCross : 0);
    Record(0x02FC, p.Data());  // CREATEBRUSHINDIRECT
    const int index = slots_.Take();
    Select(index);
    if (brush_) Delete(brushIndex_);
    brush_ = key;
    brushIndex_ = index;
  }
  void Polygon(const QPolygon& points) { Poly(0x0324, points); }  // POLYGON
  void Polyline(const TBarcodeItem& item) {
    const int pen = CreatePen(PenStyle(item.penStyle), item.penWidth, item.color);
    Select(pen);
    Poly(0x0325, item.points);  // POLYLINE
    Select(nullPen_);
    Delete(pen);
  }
  void Poly(std::uint16_t function, const QPolygon& points) {
    ByteWriter p;
    p.I16(Clamp16(points.size()));
    for (const QPoint& pt : points) {
      p.I16(Clamp16(pt.x()));
      p.I16(Clamp16(pt.y()));
    }
    Record(function, p.Data());
  }
  void Text(const TBarcodeItem& item) {
    const FontKey key{item.font, item.angle, CharSetFor(item.text + item.font.family)};
    if (!font_ || !(*font_ == key)) {
      ByteWriter p;
      p.I16(Clamp16(-item.font.pixelHeight));
      p.I16(0);
      p.I16(Clamp16(item.angle * 10));  // escapement
      p.I16(Clamp16(item.angle * 10));  // orientation
      p.I16(item.font.bold ? 700 : 400);
      p.U8(item.font.italic);
      p.U8(item.font.underline);
      p.U8(item.font.strikeOut);
      p.U8(key.charSet);
      p.U8(0);  // out precision
      p.U8(0);  // clip precision
      p.U8(0);  // quality
      p.U8(0);  // pitch and family
      QByteArray face = AnsiBytes(item.font.family).left(31);
      face.append(32 - face.size(), '\0');
      p.Bytes(face);
      Record(0x02FB, p.Data());  // CREATEFONTINDIRECT
      const int index = slots_.Take();
      Select(index);
      if (font_) Delete(fontIndex_);
      font_ = key;
      fontIndex_ = index;
    }
    if (!textColor_ || *textColor_ != item.color) {
      ByteWriter p;
      Color(p, item.color);
      Record(0x0209, p.Data());  // SETTEXTCOLOR
      textColor_ = item.color;
    }
    const QByteArray bytes = AnsiBytes(item.text);
    if (bytes.isEmpty()) return;
    ByteWriter p;
    p.I16(Clamp16(item.origin.y()));
    p.I16(Clamp16(item.origin.x()));
    p.I16(Clamp16(static_cast<int>(bytes.size())));
    p.U16(0);  // no options, no rectangle
    p.Bytes(bytes);
    if (bytes.size() % 2) p.U8(0);
    if (IsAscii(item.text))
      for (int d : Advances(item.text, item.font)) p.I16(Clamp16(d));
    Record(0x0A32, p.Data());  // EXTTEXTOUT
  }

  ByteWriter body_;
  Slots slots_;
  std::uint32_t maxRecord_ = 0;
  int nullPen_ = -1;
  std::optional<BrushKey> brush_;
  int brushIndex_ = -1;
  std::optional<FontKey> font_;
  int fontIndex_ = -1;
  std::optional<TColor> textColor_;
  int bkMode_ = 0;
};

// ---------------------------------------------------------------- EMF

class EmfWriter {
 public:
  QByteArray Write(const TBarcodePicture& picture, int ppi) {
    const QSize size = picture.Size();
    Rec(17, {1});             // SETMAPMODE MM_TEXT
    Rec(19, {kAlternate});    // SETPOLYFILLMODE
    Rec(22, {0});             // SETTEXTALIGN top left
    Rec(37, {kNullPenStock});  // SELECTOBJECT the stock null pen
    WriteItems(picture, *this);
    if (brush_) Delete(brushIndex_);
    if (font_) Delete(fontIndex_);
    {
      ByteWriter p;
      p.U32(0);   // palette entries
      p.U32(16);  // their offset
      p.U32(20);  // size of this record
      Record(14, p.Data());  // EOF
    }

    ByteWriter out;
    const std::uint32_t headerSize = 108;
    out.U32(1);
    out.U32(headerSize);
    // bounds in pixels, inclusive
    out.I32(0);
    out.I32(0);
    out.I32(size.width() - 1);
    out.I32(size.height() - 1);
    // frame in 0.01 mm, inclusive
    out.I32(0);
    out.I32(0);
    out.I32(static_cast<std::int32_t>(std::lround(size.width() * 2540.0 / ppi)) - 1);
    out.I32(static_cast<std::int32_t>(std::lround(size.height() * 2540.0 / ppi)) - 1);
    out.U32(0x464D4520);  // " EMF"
    out.U32(0x00010000);
    out.U32(static_cast<std::uint32_t>(headerSize + body_.Size()));
    out.U32(static_cast<std::uint32_t>(records_ + 1));
    out.U16(static_cast<std::uint16_t>(slots_.Max() + 1));
    out.U16(0);
    out.U32(0);  // description
    out.U32(0);
    out.U32(0);  // palette entries
    // reference device: 1000 mm at ppi pixels per inch
    const std::int32_t devicePixels = static_cast<std::int32_t>(std::lround(1000.0 * ppi / 25.4));
    out.I32(devicePixels);
    out.I32(devicePixels);
    out.I32(1000);
    out.I32(1000);
    out.U32(0);  // pixel format
    out.U32(0);
    out.U32(0);  // no OpenGL
    out.I32(1000000);
    out.I32(1000000);
    out.Bytes(body_.Data());
    return out.Take();
  }

 private:
  static constexpr int kNullPenStock = static_cast<int>(0x80000008u);

  void Record(std::uint32_t type, const QByteArray& params) {
    body_.U32(type);
    body_.U32(static_cast<std::uint32_t>(8 + params.size()));
    body_.Bytes(params);
    ++records_;
  }
  void Rec(std::uint32_t type, std::initializer_list<int> params) {
    ByteWriter p;
    for (int v : params) p.I32(v);
    Record(type, p.Data());
  }

 public:  // the steps WriteItems calls
  void BkMode(int mode) {
    if (bkMode_ == mode) return;
    Rec(18, {mode});  // SETBKMODE
    bkMode_ = mode;
  }
  void Polygon(const QPolygon& points) { Poly(3, points); }  // POLYGON
  void Polyline(const TBarcodeItem& item) {
    const int pen = Take();
    Rec(38, {pen, PenStyle(item.penStyle), item.penWidth, 0, static_cast<int>(item.color & 0xFFFFFF)});
    Rec(37, {pen});
    Poly(4, item.points);  // POLYLINE
    Rec(37, {kNullPenStock});
    Delete(pen);
  }
  // Handle 0 stands for the metafile itself; objects are numbered from 1.
  int Take() { return slots_.Take() + 1; }
  void Delete(int handle) {
    Rec(40, {handle});
    slots_.Free(handle - 1);
  }
  void UseBrush(const BrushKey& key) {
    if (brush_ && *brush_ == key) return;
    const int handle = Take();
    Rec(39, {handle, key.hatch ? kBsHatched : kBsSolid, static_cast<int>(key.color & 0xFFFFFF),
             key.hatch ? kHsDiagCross : 0});
    Rec(37, {handle});
    if (brush_) Delete(brushIndex_);
    brush_ = key;
    brushIndex_ = handle;
  }
  static void Bounds(ByteWriter& p, const QRect& r) {
    p.I32(r.left());
    p.I32(r.top());
    p.I32(r.right());
    p.I32(r.bottom());
  }
  void Poly(std::uint32_t type, const QPolygon& points) {
    ByteWriter p;
    Bounds(p, points.boundingRect());
    p.U32(static_cast<std::uint32_t>(points.size()));
    for (const QPoint& pt : points) {
      p.I32(pt.x());
      p.I32(pt.y());
    }
    Record(type, p.Data());
  }
  void Text(const TBarcodeItem& item) {
    const FontKey key{item.font, item.angle, CharSetFor(item.text + item.font.family)};
    if (!font_ || !(*font_ == key)) {
      const int handle = Take();
      ByteWriter p;
      p.U32(static_cast<std::uint32_t>(handle));
      // LOGFONTW
      p.I32(-item.font.pixelHeight);
      p.I32(0);
      p.I32(item.angle * 10);
      p.I32(item.angle * 10);
      p.I32(item.font.bold ? 700 : 400);
      p.U8(item.font.italic);
      p.U8(item.font.underline);
      p.U8(item.font.strikeOut);
      p.U8(key.charSet);
      p.U8(0);
      p.U8(0);
      p.U8(0);
      p.U8(0);
      const QString face = item.font.family.left(31);
      for (int i = 0; i < 32; ++i) p.U16(i < face.size() ? face[i].unicode() : 0);
      // The rest of a LOGFONT_PANOSE (full name, style, version, vendor, panose), all zero.
      p.Bytes(QByteArray(320 - 92, '\0'));
      Record(82, p.Data());  // EXTCREATEFONTINDIRECTW
      Rec(37, {handle});
      if (font_) Delete(fontIndex_);
      font_ = key;
      fontIndex_ = handle;
    }
    if (!textColor_ || *textColor_ != item.color) {
      Rec(24, {static_cast<int>(item.color & 0xFFFFFF)});  // SETTEXTCOLOR
      textColor_ = item.color;
    }
    if (item.text.isEmpty()) return;
    const int n = static_cast<int>(item.text.size());
    const int stringBytes = (2 * n + 3) / 4 * 4;
    const std::vector<int> dx = Advances(item.text, item.font);
    ByteWriter p;
    Bounds(p, QRect(QPoint(0, 0), QPoint(-1, -1)));
    p.U32(1);  // GM_COMPATIBLE
    p.U32(0);  // exScale, eyScale
    p.U32(0);
    p.I32(item.origin.x());
    p.I32(item.origin.y());
    p.U32(static_cast<std::uint32_t>(n));
    p.U32(76);  // string offset from the record's start
    p.U32(0);   // options
    Bounds(p, QRect(QPoint(0, 0), QPoint(-1, -1)));
    p.U32(static_cast<std::uint32_t>(76 + stringBytes));  // advances offset
    for (QChar c : item.text) p.U16(c.unicode());
    for (int i = 2 * n; i < stringBytes; ++i) p.U8(0);
    for (int d : dx) p.I32(d);
    Record(84, p.Data());  // EXTTEXTOUTW
  }

  ByteWriter body_;
  int records_ = 0;
  Slots slots_;
  std::optional<BrushKey> brush_;
  int brushIndex_ = 0;
  std::optional<FontKey> font_;
  int fontIndex_ = 0;
  std::optional<TColor> textColor_;
  int bkMode_ = 0;
};

}  // namespace

QByteArray TBarcodePicture::ToWmf(int ppi) const { return WmfWriter().Write(*this, ppi); }

QByteArray TBarcodePicture::ToEmf(int ppi) const { return EmfWriter().Write(*this, ppi); }

}  // namespace ornis
