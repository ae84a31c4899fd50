// The metafile player: walks the records of a checked metafile and draws
// them on a QPainter, mapping the metafile's logical coordinates through its
// window, viewport and world transform onto the target rectangle.
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <vector>

#include "core/CodePage.h"
#include "print/picture/Metafile.h"
#include "print/picture/MetafileFormat.h"

namespace ornis {

using namespace metafile;

namespace {

// Target coordinates beyond this many units are not drawn.
constexpr double kMaxCoordinate = 1e7;
// Characters drawn of one text record.
constexpr qsizetype kMaxTextLength = 4096;

// A colour reference keeps red in the low byte, then green, then blue; the top byte is ignored.
// Example: 0x0000FF is pure red.
QColor ColorRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

enum : int { kPsSolid = 0, kPsDash = 1, kPsDot = 2, kPsDashDot = 3, kPsDashDotDot = 4, kPsNull = 5 };
enum : int { kBsSolid = 0, kBsNull = 1, kBsHatched = 2, kBsPattern = 3, kBsDibPattern = 5, kBsDibPatternPt = 6 };
enum : int { kTransparent = 1, kOpaque = 2 };
// PatBlt and Bitmap compare a raster operation with these whole values; PatBlt does not draw any
// other operation.
enum : std::uint32_t {
  kSrcCopy = 0x00CC0020,
  kSrcAnd = 0x008800C6,
  kSrcPaint = 0x00EE0086,
  kPatCopy = 0x00F00021,
  kPatInvert = 0x005A0049,
  kBlackness = 0x00000042,
  kWhiteness = 0x00FF0062,
};

// Style keeps the line style in its low 4 bits, the cap in bits 0x0F00, the join in bits 0xF000,
// and 0x10000 for a geometric pen, as MakePen reads them.
struct PenObject {
  int Style = kPsSolid;  // with the end-cap and join bits of geometric pens
  double Width = 0;      // logical units; 0 is one device pixel
  QColor Color = Qt::black;
};

// Hatch indexes MakeBrush's six hatch patterns; Pattern is used for the pattern styles.
struct BrushObject {
  int Style = kBsSolid;
  QColor Color = Qt::white;
  int Hatch = 0;
  QImage Pattern;
};

// The sign of Height matters: positive is the cell height, negative the character height, and 0
// picks a default size in Text. CharSet picks how DecodeText turns text bytes into characters.
struct FontObject {
  int Height = 0;
  int Escapement = 0;  // tenths of a degree
  int Weight = 400;
  bool Italic = false, Underline = false, StrikeOut = false;
  int CharSet = 1;
  QString Face = QStringLiteral("Arial");
};

// Kind None marks a free slot that FreeSlot may reuse; Other fills a slot for objects that are
// kept but cannot be selected.
struct GdiObject {
  enum Kind { None, Pen, Brush, Font, Other } Kind = None;
  PenObject PenValue;
  BrushObject BrushValue;
  FontObject FontValue;
};

enum MapMode : int {
  MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_LOENGLISH = 4, MM_HIENGLISH = 5, MM_TWIPS = 6,
  MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8,
};

// One device context. SaveDc copies it whole and RestoreDc puts it back whole. Clip is held in
// target coordinates, so later mapping changes do not move it.
struct DcState {
  int MapMode = MM_TEXT;
  QPointF WindowOrg{0, 0}, WindowExt{1, 1}, ViewportOrg{0, 0}, ViewportExt{1, 1};
  QTransform World;
  PenObject Pen;
  BrushObject Brush;
  FontObject Font;
  QColor TextColor = Qt::black, BackColor = Qt::white;
  int BackMode = kOpaque;
  int FillMode = 1;  // 1 alternate, 2 winding
  std::uint32_t TextAlign = 0;
  QPointF Position;  // logical
  bool Clockwise = false;
  bool HasClip = false;
  QPainterPath Clip;  // target coordinates
};

bool Finite(const QTransform& t) {
  return std::isfinite(t.m11()) && std::isfinite(t.m12()) && std::isfinite(t.m21()) && std::isfinite(t.m22()) &&
         std::isfinite(t.dx()) && std::isfinite(t.dy());
}

// Bounds the geometry handed to QPainter; any shape outside ±kMaxCoordinate, or non-finite, is not
// drawn.
bool Reasonable(const QRectF& r) {
  return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
         std::isfinite(r.bottom()) && std::abs(r.left()) < kMaxCoordinate && std::abs(r.right()) < kMaxCoordinate &&
         std::abs(r.top()) < kMaxCoordinate && std::abs(r.bottom()) < kMaxCoordinate;
}

// The text of a font's character set.
QString DecodeText(const QByteArray& bytes, int charSet) {
  // Character set 1 uses the system's default code page; sets without a case here fall back to
  // Latin-1.
  switch (charSet) {
    case 134: return CodePage(CodePageId::GBK).Decode(bytes);     // GB2312
    case 129: return CodePage(CodePageId::CP949).Decode(bytes);   // Hangul
    case 1: return DefaultCodePage().Decode(bytes);               // the system's default
    default: return QString::fromLatin1(bytes);
  }
}

}  // namespace

// Plays one metafile onto one painter for one Draw call. It holds the device state, a saved-state
// stack, an object table sized from the header's slot count, and an open path between BeginPath
// and EndPath.
class MetafilePlayer {
 public:
  MetafilePlayer(const MetafilePicture& m, QPainter& painter, const QRectF& target)
      : m_(m), p_(painter), target_(target), objects_(static_cast<size_t>(m.objectSlots_)) {
    const QRectF f = m.Frame();
    // Maps the picture's frame onto the target. Example: frame (0, 0, 1000, 500) into target (10,
    // 10, 200, 100) scales by 0.2, so the corner (1000, 500) lands at (210, 110).
    frameToTarget_ = QTransform::fromTranslate(-f.x(), -f.y()) *
                     QTransform::fromScale(target.width() / f.width(), target.height() / f.height()) *
                     QTransform::fromTranslate(target.x(), target.y());
    // For WMF, window and viewport both start equal to the frame, so the mapping begins as
    // identity. Later window records then map the metafile's window onto the frame.
    if (!m.IsEnhanced()) {
      dc_.MapMode = MM_ANISOTROPIC;
      dc_.WindowOrg = dc_.ViewportOrg = f.topLeft();
      dc_.WindowExt = dc_.ViewportExt = QPointF(f.width(), f.height());
    }
    UpdateTransform();
  }

  void Play() {
    p_.save();
    // ApplyClip restores to this inner level and saves it again, so a new metafile clip replaces
    // the old one while the caller's own clip still holds.
    p_.save();  // the level the metafile's clipping is set on
    if (m_.IsEnhanced()) PlayEmf();
    else PlayWmf();
    p_.restore();
    // The outer level hands the painter back in the state the caller gave it.
    p_.restore();
    // A metafile that drew nothing at all still shows the placeholder.
    if (drawn_ == 0) DrawPicturePlaceholder(p_, target_);
  }

 private:
  // --- mapping ---------------------------------------------------------
  void UpdateTransform() {
    // The metric modes scale their units to reference-device pixels and flip y, because those
    // units grow upward. Example: MM_HIMETRIC at 4 pixels per mm gives 0.01 * 4 = 0.04 pixels per
    // unit.
    double sx = 1, sy = 1;
    switch (dc_.MapMode) {
      case MM_LOMETRIC: sx = sy = 0.1; break;
      case MM_HIMETRIC: sx = sy = 0.01; break;
      case MM_LOENGLISH: sx = sy = 0.254; break;
      case MM_HIENGLISH: sx = sy = 0.0254; break;
      case MM_TWIPS: sx = sy = 25.4 / 1440; break;
      default: break;
    }
    if (dc_.MapMode >= MM_LOMETRIC && dc_.MapMode <= MM_TWIPS) {
      sx *= m_.devicePerMM_.width();
      sy *= -m_.devicePerMM_.height();
    } else if (dc_.MapMode == MM_ISOTROPIC || dc_.MapMode == MM_ANISOTROPIC) {
      sx = dc_.ViewportExt.x() / dc_.WindowExt.x();
      sy = dc_.ViewportExt.y() / dc_.WindowExt.y();
      if (dc_.MapMode == MM_ISOTROPIC) {
        // Isotropic mode uses the smaller of the two scales on both axes but keeps each axis's
        // sign, so mirroring survives.
        const double s = std::min(std::abs(sx), std::abs(sy));
        sx = std::copysign(s, sx);
        sy = std::copysign(s, sy);
      }
    }
    const QTransform mapping = QTransform::fromTranslate(-dc_.WindowOrg.x(), -dc_.WindowOrg.y()) *
                               QTransform::fromScale(sx, sy) *
                               QTransform::fromTranslate(dc_.ViewportOrg.x(), dc_.ViewportOrg.y());
    // QTransform applies the left factor first: world transform, then window-to-viewport, then
    // frame-to-target.
    toTarget_ = dc_.World * mapping * frameToTarget_;
    // A non-finite or collapsed transform sets valid_ to false. Every drawing and clipping step
    // checks valid_ and does nothing until a later mapping record makes the transform usable
    // again.
    valid_ = Finite(toTarget_) && std::abs(toTarget_.determinant()) > 1e-300;
  }

  QPointF Map(QPointF p) const { return toTarget_.map(p); }
  // The length of one logical x unit after mapping; ScaleY is the same for y, and Scale is their
  // area-based mean, used for pen widths.
  double ScaleX() const { return std::hypot(toTarget_.m11(), toTarget_.m12()); }
  double ScaleY() const { return std::hypot(toTarget_.m21(), toTarget_.m22()); }
  double Scale() const { return std::sqrt(std::abs(toTarget_.determinant())); }

  // --- drawing state -----------------------------------------------------
  QPen MakePen() const {
    const PenObject& pen = dc_.Pen;
    const int style = pen.Style & 0x0F;
    if (style == kPsNull) return QPen(Qt::NoPen);
    // Example: a 3-unit pen at scale 0.5 is 1.5 target units. Anything under 1 becomes 0,
    // QPainter's one-pixel cosmetic pen.
    double width = pen.Width * Scale();
    if (!std::isfinite(width) || width < 1) width = 0;  // one device pixel
    width = std::min(width, kMaxCoordinate);
    QPen q(pen.Color, width);
    const bool geometric = (pen.Style & 0x00010000) != 0;
    // Dash styles apply only to thin or geometric pens; a wide cosmetic pen is drawn solid.
    if (width <= 1 || geometric) {
      switch (style) {
        case kPsDash: q.setStyle(Qt::DashLine); break;
        case kPsDot: q.setStyle(Qt::DotLine); break;
        case kPsDashDot: q.setStyle(Qt::DashDotLine); break;
        case kPsDashDotDot: q.setStyle(Qt::DashDotDotLine); break;
        default: break;
      }
    }
    switch (pen.Style & 0x0F00) {
      case 0x0100: q.setCapStyle(Qt::SquareCap); break;
      case 0x0200: q.setCapStyle(Qt::FlatCap); break;
      default: q.setCapStyle(Qt::RoundCap); break;
    }
    switch (pen.Style & 0xF000) {
      case 0x1000: q.setJoinStyle(Qt::BevelJoin); break;
      case 0x2000: q.setJoinStyle(Qt::MiterJoin); break;
      default: q.setJoinStyle(Qt::RoundJoin); break;
    }
    return q;
  }

  QBrush MakeBrush() const {
    const BrushObject& b = dc_.Brush;
    switch (b.Style) {
      case kBsSolid: return QBrush(b.Color);
      case kBsNull: return QBrush(Qt::NoBrush);
      case kBsHatched: {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern,  Qt::VerPattern,   Qt::BDiagPattern,
                                                 Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // A hatch index outside 0 to 5 draws as a solid brush in the hatch colour.
        return QBrush(b.Color, b.Hatch >= 0 && b.Hatch < 6 ? hatches[b.Hatch] : Qt::SolidPattern);
      }
      default:
        // Pattern styles with no decoded bitmap fill in gray.
        if (!b.Pattern.isNull()) return QBrush(b.Pattern);
        return QBrush(Qt::gray);
    }
  }

  // Draws a path given in target coordinates, or adds it to the path being
  // built between BeginPath and EndPath.
  // continues: the path goes on from the current position (line-to and
  // curve-to records), so inside a path bracket it joins the open figure.
  void Emit(QPainterPath path, bool fill, bool stroke, bool continues = false) {
    // While a path bracket is open, shapes are only collected, not drawn or counted.
    if (!valid_) return;
    if (inPath_) {
      if (continues) currentPath_.connectPath(path);
      else currentPath_.addPath(path);
      return;
    }
    // Checked after the path bracket test, so collected paths are checked only when they are
    // finally drawn.
    if (path.isEmpty() || !Reasonable(path.controlPointRect())) return;
    path.setFillRule(dc_.FillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
    if (fill) {
      const QBrush brush = MakeBrush();
      if (brush.style() != Qt::NoBrush) {
        // Opaque background mode fills the gaps between hatch lines with the background colour
        // first.
        if (dc_.Brush.Style == kBsHatched && dc_.BackMode == kOpaque) p_.fillPath(path, dc_.BackColor);
        p_.fillPath(path, brush);
      }
    }
    if (stroke) {
      const QPen pen = MakePen();
      if (pen.style() != Qt::NoPen) p_.strokePath(path, pen);
    }
    // Counted even when both pen and brush are empty, so a picture of invisible shapes does not
    // get the placeholder.
    ++drawn_;
  }

  QPainterPath MapPath(const QPainterPath& logical) const { return toTarget_.map(logical); }

  void Shape(const QPainterPath& logical) { Emit(MapPath(logical), true, true); }

  // Only closed outlines are filled; open polylines are just stroked.
  void Polyline(const std::vector<QPointF>& pts, bool closed) {
    if (pts.empty()) return;
    QPainterPath path(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i]);
    if (closed) path.closeSubpath();
    Emit(MapPath(path), closed, true);
  }

  // Takes the points in groups of three (two control points and an end) and drops any leftover.
  // Example: 7 points without fromCurrent start at pts[0] and make 2 curves from indices 1–3 and
  // 4–6.
  void PolyBezier(const std::vector<QPointF>& pts, bool fromCurrent) {
    QPainterPath path(fromCurrent ? dc_.Position : (pts.empty() ? QPointF() : pts[0]));
    for (size_t i = fromCurrent ? 0 : 1; i + 3 <= pts.size(); i += 3) path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
    if (fromCurrent) dc_.Position = path.currentPosition();
    Emit(MapPath(path), false, true, fromCurrent);
  }

  void Rect(QRectF r) { Shape([&] { QPainterPath p; p.addRect(r.normalized()); return p; }()); }
  void EllipseIn(QRectF r) { Shape([&] { QPainterPath p; p.addEllipse(r.normalized()); return p; }()); }
  void RoundRectIn(QRectF r, double cw, double ch) {
    QPainterPath p;
    // The record gives the corner ellipse's width and height, while Qt wants radii, hence the
    // halving.
    p.addRoundedRect(r.normalized(), std::abs(cw) / 2, std::abs(ch) / 2);
    Shape(p);
  }

  // kind 0 arc, 1 pie, 2 chord, 3 arc-to.
  void ArcShape(QRectF box, QPointF start, QPointF end, int kind) {
    box = box.normalized();
    if (box.width() <= 0 || box.height() <= 0) return;
    const QPointF c = box.center();
    const double rx = box.width() / 2, ry = box.height() / 2;
    const auto angle = [&](QPointF p) {
      return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180.0 / M_PI;
    };
    const double a0 = angle(start), a1 = angle(end);
    const bool flipped = toTarget_.determinant() < 0;
    // A mirroring transform reverses the arc direction as seen on the target, so the stored
    // direction is flipped to match.
    const bool clockwise = dc_.Clockwise != flipped;
    // Example counter-clockwise: 0° to 90° sweeps 90, and 90° to 0° sweeps -90 + 360 = 270. Equal
    // angles give a full ellipse of 360, or -360 when clockwise.
    double sweep = a1 - a0;
    if (!clockwise) {
      if (sweep <= 0) sweep += 360;
    } else {
      if (sweep >= 0) sweep -= 360;
    }
    QPainterPath path;
    if (kind == 1) {
      path.moveTo(c);
      path.arcTo(box, a0, sweep);
      path.closeSubpath();
    } else {
      path.arcMoveTo(box, a0);
      // Arc-to draws a line from the current position to the arc's start, then the arc, and leaves
      // the position at the arc's end.
      if (kind == 3) {
        QPainterPath lead(dc_.Position);
        lead.lineTo(path.currentPosition());
        lead.arcTo(box, a0, sweep);
        dc_.Position = lead.currentPosition();
        Emit(MapPath(lead), false, true, true);
        return;
      }
      path.arcTo(box, a0, sweep);
      if (kind == 2) path.closeSubpath();
    }
    // Arcs (kind 0) are only stroked; pies and chords are closed, filled and stroked.
    Emit(MapPath(path), kind != 0, true);
  }

  void LineTo(QPointF to) {
    QPainterPath path(dc_.Position);
    path.lineTo(to);
    dc_.Position = to;
    Emit(MapPath(path), false, true, true);
  }

  // --- clipping ----------------------------------------------------------
  QPainterPath Everything() const {
    QPainterPath all;
    // A rectangle far larger than the target stands in for "no clip" when the first exclude or
    // intersect needs something to work on.
    all.addRect(target_.adjusted(-1e6, -1e6, 1e6, 1e6));
    return all;
  }

  void ClipRect(QRectF logical, bool intersect) {
    if (!valid_) return;
    QPainterPath r;
    r.addRect(logical.normalized());
    r = MapPath(r);
    if (!Reasonable(r.controlPointRect())) return;
    const QPainterPath base = dc_.HasClip ? dc_.Clip : Everything();
    // Each clip rectangle narrows or cuts the current clip; the result stays in target
    // coordinates.
    dc_.Clip = intersect ? base.intersected(r) : base.subtracted(r);
    dc_.HasClip = true;
    ApplyClip();
  }

  void ApplyClip() {
    // Drops the previous metafile clip before applying the new one, so clips replace each other
    // and do not pile up on the painter.
    p_.restore();
    p_.save();
    if (dc_.HasClip) p_.setClipPath(dc_.Clip, Qt::IntersectClip);
  }

  // --- text ----------------------------------------------------------------
  void Text(QPointF reference, QString text, std::uint32_t options, const QRectF* box,
            const std::vector<double>& dx) {
    if (!valid_) return;
    if (text.size() > kMaxTextLength) text.truncate(kMaxTextLength);
    const bool updateCp = dc_.TextAlign & 1;
    if (updateCp) reference = dc_.Position;
    const QPointF at = Map(reference);
    const FontObject& f = dc_.Font;
    // Height 0 gets 12 frame units scaled to the target. Otherwise the size is the height's
    // magnitude scaled by the vertical mapping.
    double px = f.Height == 0 ? 12 * std::abs(frameToTarget_.m22()) : std::abs(f.Height) * ScaleY();
    if (!std::isfinite(px) || px < 0.05 || px > 1e5 || !Reasonable(QRectF(at, at))) return;
    const double dpi = p_.device() ? std::max(1, p_.device()->logicalDpiY()) : 96;
    QFont font(f.Face);
    font.setPointSizeF(px * 72.0 / dpi);
    if (f.Height > 0) {
      // A positive height is the cell height (with the internal leading).
      const double cell = QFontMetricsF(font, p_.device()).height();
      // Rescales so the font's line height equals px. Example: px 20 with a measured height of 23
      // gives 20 * 20 / 23 ≈ 17.4 pixels.
      if (cell > 0) font.setPointSizeF(std::max(0.01, px * px / cell * 72.0 / dpi));
    }
    font.setWeight(static_cast<QFont::Weight>(f.Weight <= 0 ? 400 : std::clamp(f.Weight, 100, 900)));
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    font.setStrikeOut(f.StrikeOut);
    const QFontMetricsF fm(font, p_.device());

    double width = 0;
    std::vector<double> advance;
    if (!dx.empty()) {
      for (qsizetype i = 0; i < text.size(); ++i) {
        // Record advances are logical units scaled to the target; characters beyond the given
        // advances use the font's own advance.
        advance.push_back(i < static_cast<qsizetype>(dx.size()) ? dx[i] * ScaleX() : fm.horizontalAdvance(text[i]));
        width += advance.back();
      }
    } else {
      width = fm.horizontalAdvance(text);
    }
    double x = 0;
    // TextAlign bits 6 pick horizontal alignment (2 right, 6 centre, else left) and bits 24 pick
    // vertical alignment (0 top, 8 bottom, else baseline). Top moves the baseline down by the
    // ascent.
    switch (dc_.TextAlign & 6) {
      case 2: x = -width; break;   // right
      case 6: x = -width / 2; break;  // centre
      default: break;
    }
    double y = 0;
    switch (dc_.TextAlign & 24) {
      case 0: y = fm.ascent(); break;    // top
      case 8: y = -fm.descent(); break;  // bottom
      default: break;                    // baseline
    }
    // Option bit 2 fills the record's box with the background colour; option bit 4 clips the text
    // to the box.
    if (box && (options & 2)) {  // opaque rectangle
      QPainterPath r;
      r.addRect(box->normalized());
      r = MapPath(r);
      if (Reasonable(r.controlPointRect())) p_.fillPath(r, dc_.BackColor);
    }
    p_.save();
    if (box && (options & 4)) {  // clipped to the rectangle
      QPainterPath r;
      r.addRect(box->normalized());
      p_.setClipPath(MapPath(r), Qt::IntersectClip);
    }
    p_.translate(at);
    // Escapement is in tenths of a degree counter-clockwise, while Qt's positive rotation turns
    // clockwise on screen.
    if (f.Escapement != 0) p_.rotate(-f.Escapement / 10.0);
    // In opaque mode, a background is painted behind the text only when the box has not already
    // been filled.
    if (dc_.BackMode == kOpaque && !(box && (options & 2)))
      p_.fillRect(QRectF(x, y - fm.ascent(), width, fm.ascent() + fm.descent()), dc_.BackColor);
    p_.setFont(font);
    p_.setPen(dc_.TextColor);
    if (advance.empty()) {
      p_.drawText(QPointF(x, y), text);
    } else {
      double cx = x;
      for (qsizetype i = 0; i < text.size(); ++i) {
        p_.drawText(QPointF(cx, y), QString(text[i]));
        cx += advance[i];
      }
    }
    p_.restore();
    if (updateCp) {
      // With bit 1 of TextAlign set, the current position moves by the text width in logical
      // units: left for right-aligned text, not at all for centred text.
      const double logicalWidth = ScaleX() > 0 ? width / ScaleX() : 0;
      dc_.Position.rx() += (dc_.TextAlign & 6) == 2 ? -logicalWidth : ((dc_.TextAlign & 6) == 6 ? 0 : logicalWidth);
    }
    ++drawn_;
  }

  // --- bitmaps -------------------------------------------------------------
  // Fills dest (logical) with the brush, black or white, as the raster
  // operation says; other operations are not drawn.
  void PatBlt(QRectF dest, std::uint32_t rop) {
    if (!valid_) return;
    QPainterPath r;
    r.addRect(dest.normalized());
    r = MapPath(r);
    if (!Reasonable(r.controlPointRect())) return;
    switch (rop) {
      // The pattern-invert operation is drawn like a plain pattern copy.
      case kPatCopy:
      case kPatInvert: {
        const QBrush brush = MakeBrush();
        if (brush.style() != Qt::NoBrush) p_.fillPath(r, brush);
        break;
      }
      case kBlackness: p_.fillPath(r, Qt::black); break;
      case kWhiteness: p_.fillPath(r, Qt::white); break;
      default: return;
    }
    ++drawn_;
  }

  // Draws the part src (top-down image pixels) of image over dest (logical).
  // AND masks leave out their white pixels and OR-painted images their
  // black ones, which is what the two together show on any device.
  void Bitmap(const QImage& image, QRectF dest, QRectF src, std::uint32_t rop) {
    if (!valid_ || image.isNull() || dest.width() == 0 || dest.height() == 0) return;
    // Maps the unit square onto dest and then onto the target, so drawImage into (0, 0, 1, 1)
    // stretches, and negative dest sizes flip the image.
    const QTransform unit = QTransform(dest.width(), 0, 0, dest.height(), dest.x(), dest.y()) * toTarget_;
    if (!Finite(unit) || !Reasonable(unit.mapRect(QRectF(0, 0, 1, 1)))) return;
    QImage drawn = image;
    if (rop == kSrcAnd || rop == kSrcPaint) {
      drawn = image.convertToFormat(QImage::Format_ARGB32);
      const QRgb clear = rop == kSrcAnd ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
      for (int y = 0; y < drawn.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(drawn.scanLine(y));
        // Full alpha is set before comparing, so a pixel matches on colour alone. Example: with an
        // AND mask, white pixels become transparent.
        for (int x = 0; x < drawn.width(); ++x)
          if ((line[x] | 0xFF000000u) == clear) line[x] = 0;
      }
    }
    // A source rectangle reaching past the image is cut to it, and one wholly outside draws
    // nothing.
    src = src.intersected(QRectF(0, 0, image.width(), image.height()));
    if (src.isEmpty()) return;
    p_.save();
    p_.setTransform(unit, true);
    p_.drawImage(QRectF(0, 0, 1, 1), drawn, src);
    p_.restore();
    ++drawn_;
  }

  // The source rectangle in top-down pixels; DIB-to-device records count
  // their source y from the bottom of a bottom-up bitmap.
  static QRectF SourceRect(const QImage& image, double x, double y, double w, double h, bool fromBottom) {
    // A zero or negative source size means the whole image.
    if (w <= 0 || h <= 0) return QRectF(0, 0, image.width(), image.height());
    // Example: in a 100-pixel-high image, bottom-up y 10 with height 20 becomes top-down y 100 -
    // 10 - 20 = 70.
    if (fromBottom) y = image.height() - y - h;
    return QRectF(x, y, w, h);
  }

  // --- objects -------------------------------------------------------------
  GdiObject* Slot(std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(objects_.size())) return nullptr;
    return &objects_[static_cast<size_t>(index)];
  }

  // WMF objects take the first free slot.
  GdiObject* FreeSlot() {
    // The lowest free slot is used. With every slot taken this returns nullptr, and the Store
    // helpers then drop the new object.
    for (auto& o : objects_)
      if (o.Kind == GdiObject::None) return &o;
    return nullptr;
  }

  static void StorePen(GdiObject* slot, int style, double width, QColor colour) {
    if (!slot) return;
    *slot = GdiObject();
    slot->Kind = GdiObject::Pen;
    slot->PenValue = PenObject{style, width, colour};
  }

  static void StoreBrush(GdiObject* slot, int style, QColor colour, int hatch, const QImage* pattern = nullptr) {
    if (!slot) return;
    *slot = GdiObject();
    slot->Kind = GdiObject::Brush;
    slot->BrushValue = BrushObject{style, colour, hatch, pattern ? *pattern : QImage()};
  }

  // Selecting a free slot or an Other object leaves the state unchanged.
  void Select(const GdiObject& o) {
    switch (o.Kind) {
      case GdiObject::Pen: dc_.Pen = o.PenValue; break;
      case GdiObject::Brush: dc_.Brush = o.BrushValue; break;
      case GdiObject::Font: dc_.Font = o.FontValue; break;
      default: break;
    }
  }

  // The top bit has already been removed from id. Ids 0–5 pick brushes, 6–8 pens, 10–17 reset the
  // font, and 18 and 19 pick the default white solid brush and black solid pen. Other ids change
  // nothing.
  void SelectStock(std::uint32_t id) {
    BrushObject b;
    PenObject pen;
    switch (id) {
      case 0: b.Color = Qt::white; dc_.Brush = b; break;
      case 1: b.Color = QColor(0xC0, 0xC0, 0xC0); dc_.Brush = b; break;
      case 2: b.Color = QColor(0x80, 0x80, 0x80); dc_.Brush = b; break;
      case 3: b.Color = QColor(0x40, 0x40, 0x40); dc_.Brush = b; break;
      case 4: b.Color = Qt::black; dc_.Brush = b; break;
      case 5: b.Style = kBsNull; dc_.Brush = b; break;
      case 6: pen.Color = Qt::white; dc_.Pen = pen; break;
      case 7: dc_.Pen = pen; break;
      case 8: pen.Style = kPsNull; dc_.Pen = pen; break;
      case 18: dc_.Brush = b; break;
      case 19: dc_.Pen = pen; break;
      default:
        if (id >= 10 && id <= 17) dc_.Font = FontObject();
        break;
    }
  }

  void SaveDc() {
    // Saves beyond the depth limit are only counted in overflow_, so later relative restores pair
    // with them and stay balanced.
    if (static_cast<int>(saved_.size()) < picture_limits::kMaxMetafileSaveDepth) saved_.push_back(dc_);
    else ++overflow_;
  }

  void RestoreDc(int which) {
    int n = static_cast<int>(saved_.size());
    // A negative value counts back from the newest save; a positive one names a save level from
    // the oldest. Example: with 3 saved, -1 and -2 go back to the third and second save and leave
    // 2 and 1 saved; 1 goes back to the first and leaves none.
    if (which < 0) {
      long long drop = -static_cast<long long>(which);  // the lowest int has no int negation
      // Levels that were not saved (past the depth limit) are dropped first.
      while (drop > 0 && overflow_ > 0) {
        --overflow_;
        --drop;
      }
      // A restore that only used up unsaved levels, or reaches further back than any save, leaves
      // the state as it is.
      if (drop == 0 || drop > n) return;
      saved_.resize(static_cast<size_t>(n - drop + 1));
    } else {
      if (which == 0 || which > n) return;
      saved_.resize(static_cast<size_t>(which));
    }
    dc_ = saved_.back();
    saved_.pop_back();
    // The restored state may map differently and clip differently, so both the transform and the
    // painter's clip are rebuilt.
    UpdateTransform();
    ApplyClip();
  }

  // --- WMF -------------------------------------------------------------------
  static QRectF WmfRect(const RecordView& r, qsizetype at) {
    // bottom, right, top, left
    return QRectF(QPointF(r.I16(at + 6), r.I16(at + 4)), QPointF(r.I16(at + 2), r.I16(at)));
  }

  // Each point is two signed 16-bit values, x then y. A negative count or points past the record
  // throw BadRecord, and the record is skipped.
  std::vector<QPointF> WmfPoints(const RecordView& r, qsizetype at, int count) {
    if (count < 0 || !r.Has(at, 4 * static_cast<qsizetype>(count))) throw BadRecord{};
    std::vector<QPointF> pts(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) pts[i] = QPointF(r.I16(at + 4 * i), r.I16(at + 4 * i + 2));
    return pts;
  }

  void PlayWmf() {
    const QByteArray& d = m_.data_;
    qsizetype at = m_.firstRecord_;
    while (at < m_.endOfRecords_) {
      // Record sizes were checked by ParseWmf, so the loop relies on them. The head view only
      // needs to span the rest of the records.
      const RecordView head(d.constData() + at, m_.endOfRecords_ - at);
      const qsizetype words = head.U32(0);
      const std::uint16_t function = head.U16(4);
      if (function == META_EOF) break;
      const RecordView r(d.constData() + at + 6, 2 * words - 6);
      try {
        WmfRecord(function, r, at);
      } catch (const BadRecord&) {
        // a record with missing parameters is skipped
      }
      at += 2 * words;
    }
  }

  // WMF parameters are stored in reverse order, so y comes before x in every point read here.
  void WmfRecord(std::uint16_t f, const RecordView& r, qsizetype offset) {
    switch (f) {
      case META_SETBKMODE: dc_.BackMode = r.U16(0); break;
      case META_SETMAPMODE:
        // The host maps a placeable metafile's window onto its frame; only
        // the isotropic mode changes that mapping.
        dc_.MapMode = r.U16(0) == MM_ISOTROPIC ? MM_ISOTROPIC : MM_ANISOTROPIC;
        UpdateTransform();
        break;
      case META_SETPOLYFILLMODE: dc_.FillMode = r.U16(0); break;
      case META_SETTEXTALIGN: dc_.TextAlign = r.U16(0); break;
      case META_SETBKCOLOR: dc_.BackColor = ColorRef(r.U32(0)); break;
      case META_SETTEXTCOLOR: dc_.TextColor = ColorRef(r.U32(0)); break;
      case META_SETWINDOWORG:
        dc_.WindowOrg = QPointF(r.I16(2), r.I16(0));
        UpdateTransform();
        break;
      case META_SETWINDOWEXT: {
        const int y = r.I16(0), x = r.I16(2);
        // A zero extent is ignored because UpdateTransform divides by the window extent.
        if (x != 0 && y != 0) {
          dc_.WindowExt = QPointF(x, y);
          UpdateTransform();
        }
        break;
      }
      case META_OFFSETWINDOWORG:
        dc_.WindowOrg += QPointF(r.I16(2), r.I16(0));
        UpdateTransform();
        break;
      case META_SCALEWINDOWEXT: {
        // Example: an extent of 100 with numerator 3 and denominator 2 becomes 150. Any zero term
        // leaves the extent unchanged.
        const int yDen = r.I16(0), yNum = r.I16(2), xDen = r.I16(4), xNum = r.I16(6);
        if (yDen && yNum && xDen && xNum) {
          dc_.WindowExt = QPointF(dc_.WindowExt.x() * xNum / xDen, dc_.WindowExt.y() * yNum / yDen);
          UpdateTransform();
        }
        break;
      }
      case META_SAVEDC: SaveDc(); break;
      case META_RESTOREDC: RestoreDc(r.I16(0)); break;
      case META_MOVETO: dc_.Position = QPointF(r.I16(2), r.I16(0)); break;
      case META_LINETO: LineTo(QPointF(r.I16(2), r.I16(0))); break;
      case META_POLYGON: Polyline(WmfPoints(r, 2, r.I16(0)), true); break;
      case META_POLYLINE: Polyline(WmfPoints(r, 2, r.I16(0)), false); break;
      case META_POLYPOLYGON: {
        const int polys = r.U16(0);
        // The point counts follow the polygon count, and the points follow all the counts.
        // Example: 2 polygons have counts at bytes 2 and 4, and points from byte 6.
        qsizetype pointAt = 2 + 2 * static_cast<qsizetype>(polys);
        if (!r.Has(2, 2 * static_cast<qsizetype>(polys))) throw BadRecord{};
        QPainterPath path;
        for (int i = 0; i < polys; ++i) {
          const int count = r.U16(2 + 2 * i);
          const auto pts = WmfPoints(r, pointAt, count);
          pointAt += 4 * static_cast<qsizetype>(count);
          if (pts.empty()) continue;
          path.moveTo(pts[0]);
          for (size_t k = 1; k < pts.size(); ++k) path.lineTo(pts[k]);
          path.closeSubpath();
        }
        Shape(path);
        break;
      }
      case META_RECTANGLE: Rect(WmfRect(r, 0)); break;
      case META_ELLIPSE: EllipseIn(WmfRect(r, 0)); break;
      case META_ROUNDRECT: RoundRectIn(WmfRect(r, 4), r.I16(2), r.I16(0)); break;
      case META_ARC:
      case META_PIE:
      case META_CHORD:
        ArcShape(WmfRect(r, 8), QPointF(r.I16(6), r.I16(4)), QPointF(r.I16(2), r.I16(0)),
                 f == META_ARC ? 0 : (f == META_PIE ? 1 : 2));
        break;
      case META_SETPIXEL: {
        // The pixel is filled as a rectangle at least one target unit and one logical unit wide;
        // the brush and pen are restored afterwards.
        const QPointF p(r.I16(6), r.I16(4));
        BrushObject saved = dc_.Brush;
        PenObject savedPen = dc_.Pen;
        dc_.Brush = BrushObject{kBsSolid, ColorRef(r.U32(0)), 0, {}};
        dc_.Pen.Style = kPsNull;
        QPainterPath dot;
        dot.addRect(QRectF(Map(p), QSizeF(std::max(1.0, ScaleX()), std::max(1.0, ScaleY()))));
        Emit(dot, true, false);
        dc_.Brush = saved;
        dc_.Pen = savedPen;
        break;
      }
      case META_TEXTOUT: {
        const int count = r.I16(0);
        if (count < 0) throw BadRecord{};
        // The string is padded to an even byte count. Example: 5 characters put the y coordinate
        // at 2 + 6 = 8 and the x coordinate at 10.
        const qsizetype after = 2 + ((count + 1) & ~1);
        const QByteArray bytes = r.Bytes(2, count);
        Text(QPointF(r.I16(after + 2), r.I16(after)), DecodeText(bytes, dc_.Font.CharSet), 0, nullptr, {});
        break;
      }
      case META_EXTTEXTOUT: {
        const QPointF at(r.I16(2), r.I16(0));
        const int count = r.I16(4);
        const std::uint16_t options = r.U16(6);
        if (count < 0) throw BadRecord{};
        qsizetype s = 8;
        QRectF box;
        // The box is present only when an opaque or clip bit is set; otherwise the string starts
        // at byte 8.
        const bool hasBox = (options & 6) != 0;
        if (hasBox) {
          box = QRectF(QPointF(r.I16(8), r.I16(10)), QPointF(r.I16(12), r.I16(14)));
          s = 16;
        }
        const QByteArray bytes = r.Bytes(s, count);
        std::vector<double> dx;
        const qsizetype dxAt = s + ((count + 1) & ~1);
        // Advances follow the padded string and are used only if every one of them is present.
        if (r.Has(dxAt, 2 * static_cast<qsizetype>(count)))
          for (int i = 0; i < count; ++i) dx.push_back(r.I16(dxAt + 2 * i));
        Text(at, DecodeText(bytes, dc_.Font.CharSet), options, hasBox ? &box : nullptr, dx);
        break;
      }
      case META_PATBLT:
        // The raster operation comes first, then height, width, y and x, which is why the offsets
        // run backwards.
        PatBlt(QRectF(r.I16(10), r.I16(8), r.I16(6), r.I16(4)), r.U32(0));
        break;
      case META_STRETCHDIB: {
        const QImage* image = m_.BitmapAt(offset);
        if (!image) break;
        // The DIB header starts at byte 22, after the fixed parameters, and tells whether source y
        // counts from the bottom.
        const QRectF src = SourceRect(*image, r.I16(12), r.I16(10), r.I16(8), r.I16(6), BottomUp(r, 22));
        Bitmap(*image, QRectF(r.I16(20), r.I16(18), r.I16(16), r.I16(14)), src, r.U32(0));
        break;
      }
      case META_DIBSTRETCHBLT: {
        // The 22-byte form has no bitmap and fills its destination like PatBlt.
        if (r.Size() == 22) {
          PatBlt(QRectF(r.I16(20), r.I16(18), r.I16(16), r.I16(14)), r.U32(0));
          break;
        }
        const QImage* image = m_.BitmapAt(offset);
        if (!image) break;
        const QRectF src = SourceRect(*image, r.I16(10), r.I16(8), r.I16(6), r.I16(4), false);
        Bitmap(*image, QRectF(r.I16(18), r.I16(16), r.I16(14), r.I16(12)), src, r.U32(0));
        break;
      }
      case META_DIBBITBLT: {
        if (r.Size() == 18) {
          PatBlt(QRectF(r.I16(16), r.I16(14), r.I16(12), r.I16(10)), r.U32(0));
          break;
        }
        const QImage* image = m_.BitmapAt(offset);
        if (!image) break;
        const double w = r.I16(10), h = r.I16(8);
        const QRectF src = SourceRect(*image, r.I16(6), r.I16(4), w, h, false);
        Bitmap(*image, QRectF(r.I16(14), r.I16(12), w, h), src, r.U32(0));
        break;
      }
      case META_INTERSECTCLIPRECT: ClipRect(WmfRect(r, 0), true); break;
      case META_EXCLUDECLIPRECT: ClipRect(WmfRect(r, 0), false); break;
      case META_SELECTOBJECT:
        if (const GdiObject* o = Slot(r.U16(0))) Select(*o);
        break;
      case META_DELETEOBJECT:
        if (GdiObject* o = Slot(r.U16(0))) *o = GdiObject();
        break;
      // Style at 0, width x at 2 (its sign dropped) and colour at 6.
      case META_CREATEPENINDIRECT: StorePen(FreeSlot(), r.U16(0), std::abs(r.I16(2)), ColorRef(r.U32(6))); break;
      case META_CREATEBRUSHINDIRECT:
        // The hatch is read only when the record is long enough to hold it.
        StoreBrush(FreeSlot(), r.U16(0), ColorRef(r.U32(2)), r.Has(6, 2) ? r.U16(6) : 0);
        break;
      case META_CREATEFONTINDIRECT:
        if (GdiObject* o = FreeSlot()) {
          GdiObject obj;
          obj.Kind = GdiObject::Font;
          FontObject& font = obj.FontValue;
          font.Height = r.I16(0);
          font.Escapement = r.I16(4);
          font.Weight = r.I16(8);
          font.Italic = r.U8(10);
          font.Underline = r.U8(11);
          font.StrikeOut = r.U8(12);
          font.CharSet = r.U8(13);
          // The face name is up to 32 bytes, ends at the first NUL, and is decoded with the font's
          // own character set.
          const qsizetype faceBytes = std::min<qsizetype>(32, r.Size() - 18);
          if (faceBytes > 0) {
            QByteArray face = r.Bytes(18, faceBytes);
            const qsizetype nul = face.indexOf('\0');
            if (nul >= 0) face.truncate(nul);
            if (!face.isEmpty()) font.Face = DecodeText(face, font.CharSet);
          }
          *o = obj;
        }
        break;
      case META_DIBCREATEPATTERNBRUSH:
      // A record without a decoded bitmap gets an empty pattern, which MakeBrush fills in gray.
      case META_CREATEPATTERNBRUSH: StoreBrush(FreeSlot(), kBsDibPattern, Qt::gray, 0, m_.BitmapAt(offset)); break;
      case META_CREATEPALETTE:
      case META_CREATEREGION:
        // These objects are not drawn with, but they still take a slot, so the slot numbers of
        // later objects line up.
        if (GdiObject* o = FreeSlot()) o->Kind = GdiObject::Other;
        break;
      default: break;
    }
  }

  // Whether the packed DIB at offset is stored bottom-up.
  static bool BottomUp(const RecordView& r, qsizetype at) {
    // A header size of 12 marks the short header form, which this treats as bottom-up. Otherwise a
    // positive height at byte 8 means bottom-up.
    if (r.U32(at) == 12) return true;
    return r.I32(at + 8) > 0;
  }

  // --- EMF -------------------------------------------------------------------
  static QRectF EmfRect(const RecordView& r, qsizetype at) {
    return QRectF(QPointF(r.I32(at), r.I32(at + 4)), QPointF(r.I32(at + 8), r.I32(at + 12)));
  }
  static QPointF EmfPoint(const RecordView& r, qsizetype at) { return QPointF(r.I32(at), r.I32(at + 4)); }

  static std::vector<QPointF> EmfPoints(const RecordView& r, qsizetype at, std::uint32_t count, bool small) {
    const qsizetype size = small ? 4 : 8;
    // The count is bounded by the record size before the multiplication, so the byte length cannot
    // overflow. 16-bit points take 4 bytes and 32-bit points take 8.
    if (count > static_cast<std::uint32_t>(r.Size() / size) || !r.Has(at, size * static_cast<qsizetype>(count)))
      throw BadRecord{};
    std::vector<QPointF> pts(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      const qsizetype p = at + size * i;
      pts[i] = small ? QPointF(r.I16(p), r.I16(p + 2)) : QPointF(r.I32(p), r.I32(p + 4));
    }
    return pts;
  }

  void PlayEmf() {
    const QByteArray& d = m_.data_;
    qsizetype at = m_.firstRecord_;
    // As in PlayWmf, sizes were checked at load time; a record that fails to read throws BadRecord
    // and is skipped.
    while (at < m_.endOfRecords_) {
      const RecordView head(d.constData() + at, m_.endOfRecords_ - at);
      const std::uint32_t type = head.U32(0), size = head.U32(4);
      if (type == EMR_EOF) break;
      const RecordView r(d.constData() + at, size);
      try {
        EmfRecord(type, r, at);
      } catch (const BadRecord&) {
        // a record with missing parameters is skipped
      }
      at += size;
    }
  }

  void PolyPoly(const RecordView& r, bool small, bool closed) {
    // The polygon count is at 24 and the total point count at 28; per-polygon counts follow from
    // 32, and then all the points.
    const std::uint32_t polys = r.U32(24), total = r.U32(28);
    if (polys > static_cast<std::uint32_t>(r.Size() / 4)) throw BadRecord{};
    const qsizetype countsAt = 32;
    const auto pts = EmfPoints(r, countsAt + 4 * static_cast<qsizetype>(polys), total, small);
    QPainterPath path;
    std::uint64_t used = 0;
    for (std::uint32_t i = 0; i < polys; ++i) {
      const std::uint32_t n = r.U32(countsAt + 4 * i);
      // The counts must not add up to more than the points read. Example: counts 3 and 4 need a
      // total of at least 7.
      if (used + n > total) throw BadRecord{};
      if (n > 0) {
        path.moveTo(pts[used]);
        for (std::uint32_t k = 1; k < n; ++k) path.lineTo(pts[used + k]);
        if (closed) path.closeSubpath();
      }
      used += n;
    }
    Emit(MapPath(path), closed, true);
  }

  void PolyTo(const std::vector<QPointF>& pts) {
    QPainterPath path(dc_.Position);
    for (const QPointF& p : pts) path.lineTo(p);
    if (!pts.empty()) dc_.Position = pts.back();
    // A poly-line-to continues the open figure of a path bracket and leaves the position at its
    // last point.
    Emit(MapPath(path), false, true, true);
  }

  void SetExtent(QPointF& ext, QPointF value) {
    // A zero extent is ignored because the window extent is a divisor in UpdateTransform.
    if (value.x() == 0 || value.y() == 0) return;
    ext = value;
    UpdateTransform();
  }

  void EmfRecord(std::uint32_t t, const RecordView& r, qsizetype offset) {
    switch (t) {
      case EMR_SETWINDOWEXTEX: SetExtent(dc_.WindowExt, EmfPoint(r, 8)); break;
      case EMR_SETVIEWPORTEXTEX: SetExtent(dc_.ViewportExt, EmfPoint(r, 8)); break;
      case EMR_SETWINDOWORGEX:
        dc_.WindowOrg = EmfPoint(r, 8);
        UpdateTransform();
        break;
      case EMR_SETVIEWPORTORGEX:
        dc_.ViewportOrg = EmfPoint(r, 8);
        UpdateTransform();
        break;
      case EMR_SCALEVIEWPORTEXTEX:
      case EMR_SCALEWINDOWEXTEX: {
        const double xNum = r.I32(8), xDen = r.I32(12), yNum = r.I32(16), yDen = r.I32(20);
        if (xNum && xDen && yNum && yDen) {
          QPointF& ext = t == EMR_SCALEWINDOWEXTEX ? dc_.WindowExt : dc_.ViewportExt;
          SetExtent(ext, QPointF(ext.x() * xNum / xDen, ext.y() * yNum / yDen));
        }
        break;
      }
      case EMR_SETMAPMODE: {
        const std::uint32_t mode = r.U32(8);
        if (mode >= MM_TEXT && mode <= MM_ANISOTROPIC) {
          dc_.MapMode = static_cast<int>(mode);
          UpdateTransform();
        }
        break;
      }
      case EMR_SETWORLDTRANSFORM:
      case EMR_MODIFYWORLDTRANSFORM: {
        // The six floats of the transform at bytes 8 to 31, in QTransform's own order.
        const QTransform x(r.F32(8), r.F32(12), r.F32(16), r.F32(20), r.F32(24), r.F32(28));
        const std::uint32_t mode = t == EMR_SETWORLDTRANSFORM ? 4 : r.U32(32);
        QTransform world = dc_.World;
        switch (mode) {
          case 1: world = QTransform(); break;
          // Mode 2 applies the new transform before the existing one and mode 3 after it; mode 1
          // resets to identity and mode 4 replaces. Other modes, or a result that is not finite,
          // leave the world transform unchanged.
          case 2: world = x * world; break;
          case 3: world = world * x; break;
          case 4: world = x; break;
          default: return;
        }
        if (!Finite(world)) return;
        dc_.World = world;
        UpdateTransform();
        break;
      }
      case EMR_SETBKMODE: dc_.BackMode = static_cast<int>(r.U32(8)); break;
      case EMR_SETPOLYFILLMODE: dc_.FillMode = static_cast<int>(r.U32(8)); break;
      case EMR_SETTEXTALIGN: dc_.TextAlign = r.U32(8); break;
      case EMR_SETTEXTCOLOR: dc_.TextColor = ColorRef(r.U32(8)); break;
      case EMR_SETBKCOLOR: dc_.BackColor = ColorRef(r.U32(8)); break;
      // Direction value 2 is clockwise; any other value is counter-clockwise.
      case EMR_SETARCDIRECTION: dc_.Clockwise = r.U32(8) == 2; break;
      case EMR_SAVEDC: SaveDc(); break;
      case EMR_RESTOREDC: RestoreDc(r.I32(8)); break;
      case EMR_MOVETOEX:
        dc_.Position = EmfPoint(r, 8);
        // Inside a path bracket, a move starts a new figure, in target coordinates like the rest
        // of the path.
        if (inPath_) currentPath_.moveTo(Map(dc_.Position));
        break;
      case EMR_LINETO: LineTo(EmfPoint(r, 8)); break;
      case EMR_SETPIXELV: {
        // Only the brush is swapped, because the dot is filled and never stroked.
        const BrushObject saved = dc_.Brush;
        dc_.Brush = BrushObject{kBsSolid, ColorRef(r.U32(16)), 0, {}};
        QPainterPath dot;
        dot.addRect(QRectF(Map(EmfPoint(r, 8)), QSizeF(std::max(1.0, ScaleX()), std::max(1.0, ScaleY()))));
        Emit(dot, true, false);
        dc_.Brush = saved;
        break;
      }
      case EMR_POLYGON:
      case EMR_POLYGON16: Polyline(EmfPoints(r, 28, r.U32(24), t == EMR_POLYGON16), true); break;
      case EMR_POLYLINE:
      case EMR_POLYLINE16: Polyline(EmfPoints(r, 28, r.U32(24), t == EMR_POLYLINE16), false); break;
      case EMR_POLYBEZIER:
      case EMR_POLYBEZIER16: PolyBezier(EmfPoints(r, 28, r.U32(24), t == EMR_POLYBEZIER16), false); break;
      case EMR_POLYBEZIERTO:
      case EMR_POLYBEZIERTO16: PolyBezier(EmfPoints(r, 28, r.U32(24), t == EMR_POLYBEZIERTO16), true); break;
      case EMR_POLYLINETO:
      case EMR_POLYLINETO16: PolyTo(EmfPoints(r, 28, r.U32(24), t == EMR_POLYLINETO16)); break;
      case EMR_POLYPOLYGON:
      case EMR_POLYPOLYGON16: PolyPoly(r, t == EMR_POLYPOLYGON16, true); break;
      case EMR_POLYPOLYLINE:
      case EMR_POLYPOLYLINE16: PolyPoly(r, t == EMR_POLYPOLYLINE16, false); break;
      case EMR_RECTANGLE: Rect(EmfRect(r, 8)); break;
      case EMR_ELLIPSE: EllipseIn(EmfRect(r, 8)); break;
      case EMR_ROUNDRECT: RoundRectIn(EmfRect(r, 8), r.I32(24), r.I32(28)); break;
      case EMR_ARC: ArcShape(EmfRect(r, 8), EmfPoint(r, 24), EmfPoint(r, 32), 0); break;
      case EMR_PIE: ArcShape(EmfRect(r, 8), EmfPoint(r, 24), EmfPoint(r, 32), 1); break;
      case EMR_CHORD: ArcShape(EmfRect(r, 8), EmfPoint(r, 24), EmfPoint(r, 32), 2); break;
      case EMR_ARCTO: ArcShape(EmfRect(r, 8), EmfPoint(r, 24), EmfPoint(r, 32), 3); break;
      case EMR_BEGINPATH:
        inPath_ = true;
        currentPath_ = QPainterPath();
        // The path starts at the current position so a first line-to joins it.
        currentPath_.moveTo(Map(dc_.Position));
        break;
      case EMR_ENDPATH: inPath_ = false; break;
      case EMR_ABORTPATH:
        inPath_ = false;
        currentPath_ = QPainterPath();
        break;
      case EMR_CLOSEFIGURE:
        if (inPath_) currentPath_.closeSubpath();
        break;
      case EMR_FILLPATH:
      case EMR_STROKEPATH:
      case EMR_STROKEANDFILLPATH: {
        // These records close the path bracket and draw what it collected, with fill and stroke
        // chosen by the record type.
        inPath_ = false;
        const QPainterPath path = currentPath_;
        currentPath_ = QPainterPath();
        Emit(path, t != EMR_STROKEPATH, t != EMR_FILLPATH);
        break;
      }
      case EMR_SELECTCLIPPATH: {
        inPath_ = false;
        if (Reasonable(currentPath_.controlPointRect())) {
          const QPainterPath base = dc_.HasClip ? dc_.Clip : Everything();
          const std::uint32_t mode = r.U32(8);
          // Mode 5 replaces the clip, 4 subtracts the path, 2 unites it, and any other value
          // intersects.
          dc_.Clip = mode == 5 ? currentPath_ : (mode == 4 ? base.subtracted(currentPath_)
                                                            : (mode == 2 ? base.united(currentPath_)
                                                                         : base.intersected(currentPath_)));
          dc_.HasClip = true;
          ApplyClip();
        }
        currentPath_ = QPainterPath();
        break;
      }
      case EMR_INTERSECTCLIPRECT: ClipRect(EmfRect(r, 8), true); break;
      case EMR_EXCLUDECLIPRECT: ClipRect(EmfRect(r, 8), false); break;
      case EMR_EXTSELECTCLIPRGN: ClipRegion(r); break;
      case EMR_EXTTEXTOUTW:
      case EMR_EXTTEXTOUTA: {
        const QPointF at = EmfPoint(r, 36);
        // Reference point at 36, character count at 44, string offset at 48, options at 52, box at
        // 56 and advance offset at 72.
        const std::uint32_t count = r.U32(44), textAt = r.U32(48), options = r.U32(52), dxAt = r.U32(72);
        // Bounding count by the record size keeps 2 * count and 4 * count from overflowing before
        // the range checks.
        if (count > static_cast<std::uint32_t>(r.Size())) throw BadRecord{};
        QString text;
        if (t == EMR_EXTTEXTOUTW) {
          // The wide form stores UTF-16 little-endian, read here two bytes at a time.
          const char* p = r.Data(textAt, 2 * static_cast<qsizetype>(count));
          text.resize(count);
          for (std::uint32_t i = 0; i < count; ++i)
            text[i] = QChar(static_cast<char16_t>(static_cast<unsigned char>(p[2 * i]) |
                                                  (static_cast<unsigned char>(p[2 * i + 1]) << 8)));
        } else {
          text = DecodeText(r.Bytes(textAt, count), dc_.Font.CharSet);
        }
        std::vector<double> dx;
        if (dxAt != 0 && r.Has(dxAt, 4 * static_cast<qsizetype>(count)))
          for (std::uint32_t i = 0; i < count; ++i) dx.push_back(r.I32(dxAt + 4 * i));
        const QRectF box = EmfRect(r, 56);
        // An empty box is passed as no box, so options that refer to it are ignored.
        Text(at, text, options, box.isEmpty() ? nullptr : &box, dx);
        break;
      }
      case EMR_STRETCHDIBITS: {
        const QImage* image = m_.BitmapAt(offset);
        if (!image) break;
        const QRectF src = SourceRect(*image, r.I32(32), r.I32(36), r.I32(40), r.I32(44),
                                      BottomUp(RecordView(r.Data(r.U32(48), r.U32(52)), r.U32(52)), 0));
        // The destination x and y are at 24 and 28, but its width and height come from 72 and 76;
        // the raster operation is at 68.
        Bitmap(*image, QRectF(r.I32(24), r.I32(28), r.I32(72), r.I32(76)), src, r.U32(68));
        break;
      }
      case EMR_BITBLT:
      case EMR_STRETCHBLT: {
        const QRectF dest(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
        const QImage* image = m_.BitmapAt(offset);
        // A zero info offset means no source bitmap, so the record fills its destination like
        // PatBlt.
        if (r.U32(88) == 0 || !image) {
          PatBlt(dest, r.U32(40));
          break;
        }
        // BitBlt copies at the same size, so its source is as large as its destination.
        const double sw = t == EMR_STRETCHBLT ? r.I32(100) : dest.width();
        const double sh = t == EMR_STRETCHBLT ? r.I32(104) : dest.height();
        Bitmap(*image, dest, SourceRect(*image, r.I32(44), r.I32(48), sw, sh, false), r.U32(40));
        break;
      }
      case EMR_SELECTOBJECT: {
        const std::uint32_t id = r.U32(8);
        // Ids with the top bit set name stock objects instead of slots.
        if (id & 0x80000000u) SelectStock(id & 0x7FFFFFFFu);
        else if (const GdiObject* o = Slot(id)) Select(*o);
        break;
      }
      case EMR_DELETEOBJECT:
        if (GdiObject* o = Slot(r.U32(8))) *o = GdiObject();
        break;
      case EMR_CREATEPEN:
        StorePen(Slot(r.U32(8)), static_cast<int>(r.U32(12)), std::abs(static_cast<double>(r.I32(16))),
                 ColorRef(r.U32(24)));
        break;
      case EMR_EXTCREATEPEN:
        // A pen whose brush style is null becomes a null pen. Style is at 28, width at 32 and
        // colour at 40.
        StorePen(Slot(r.U32(8)), r.U32(36) == kBsNull ? kPsNull : static_cast<int>(r.U32(28)), r.U32(32),
                 ColorRef(r.U32(40)));
        break;
      case EMR_CREATEBRUSHINDIRECT:
        StoreBrush(Slot(r.U32(8)), static_cast<int>(r.U32(12)), ColorRef(r.U32(16)), static_cast<int>(r.U32(20)));
        break;
      case EMR_CREATEDIBPATTERNBRUSHPT:
      case EMR_CREATEMONOBRUSH:
        StoreBrush(Slot(r.U32(8)), kBsDibPatternPt, Qt::gray, 0, m_.BitmapAt(offset));
        break;
      case EMR_EXTCREATEFONTINDIRECTW:
        if (GdiObject* o = Slot(r.U32(8))) {
          GdiObject obj;
          obj.Kind = GdiObject::Font;
          FontObject& font = obj.FontValue;
          // Height at 12, escapement at 20, weight at 28, the flag bytes at 32 to 35, and a face
          // name of up to 32 UTF-16 characters from byte 40.
          font.Height = r.I32(12);
          font.Escapement = r.I32(20);
          font.Weight = r.I32(28);
          font.Italic = r.U8(32);
          font.Underline = r.U8(33);
          font.StrikeOut = r.U8(34);
          font.CharSet = r.U8(35);
          QString face;
          for (int i = 0; i < 32 && r.Has(40 + 2 * i, 2); ++i) {
            const char16_t c = r.U16(40 + 2 * i);
            if (c == 0) break;
            face.append(QChar(c));
          }
          if (!face.isEmpty()) font.Face = face;
          *o = obj;
        }
        break;
      case EMR_CREATEPALETTE:
        if (GdiObject* o = Slot(r.U32(8))) o->Kind = GdiObject::Other;
        break;
      default: break;
    }
  }

  // A clip region given as device rectangles of the reference device.
  void ClipRegion(const RecordView& r) {
    // Rectangles are in reference-device pixels, the frame's own units, so they go through
    // frameToTarget_ and skip the window and world mapping. Mode 5 with no region data removes the
    // clip.
    const std::uint32_t size = r.U32(8), mode = r.U32(12);
    if (size == 0) {
      if (mode == 5) {
        dc_.HasClip = false;
        dc_.Clip = QPainterPath();
        ApplyClip();
      }
      return;
    }
    // The rectangle count comes from the region header at byte 24; the rectangles start at byte
    // 48, 16 bytes each.
    const std::uint32_t count = r.U32(16 + 8);
    if (count > static_cast<std::uint32_t>(r.Size() / 16) || !r.Has(48, 16 * static_cast<qsizetype>(count)))
      throw BadRecord{};
    QPainterPath region;
    for (std::uint32_t i = 0; i < count; ++i) {
      const QRectF rect = EmfRect(r, 48 + 16 * i);
      QPainterPath piece;
      piece.addRect(frameToTarget_.mapRect(rect.normalized()));
      region = region.united(piece);
    }
    if (!Reasonable(region.controlPointRect())) return;
    const QPainterPath base = dc_.HasClip ? dc_.Clip : Everything();
    switch (mode) {
      case 1: dc_.Clip = base.intersected(region); break;
      case 2: dc_.Clip = base.united(region); break;
      // Mode 3 keeps what lies in exactly one of the old clip and the region.
      case 3: dc_.Clip = base.united(region).subtracted(base.intersected(region)); break;
      case 4: dc_.Clip = base.subtracted(region); break;
      case 5: dc_.Clip = region; break;
      default: return;
    }
    dc_.HasClip = true;
    ApplyClip();
  }

  // A reference, so the player must not outlive the picture; Draw creates and uses it within one
  // call.
  const MetafilePicture& m_;
  QPainter& p_;
  QRectF target_;
  QTransform frameToTarget_;
  QTransform toTarget_;
  bool valid_ = true;
  DcState dc_;
  std::vector<DcState> saved_;
  // Saves made past the depth limit and not yet restored.
  int overflow_ = 0;
  // Indexed by the slot numbers in the records; WMF fills it through FreeSlot and EMF names the
  // slot in each record.
  std::vector<GdiObject> objects_;
  bool inPath_ = false;
  QPainterPath currentPath_;
  // How many shapes, texts and bitmaps were drawn; Play shows the placeholder when this stays 0.
  int drawn_ = 0;
};

void MetafilePicture::Draw(QPainter& painter, const QRectF& target) const {
  if (target.isEmpty()) return;
  // A metafile with no drawing records skips playback and shows the placeholder directly.
  if (!CanDraw()) {
    DrawPicturePlaceholder(painter, target);
    return;
  }
  // A new player each time, so no state carries over from one drawing to the next.
  MetafilePlayer(*this, painter, target).Play();
}

}  // namespace ornis
