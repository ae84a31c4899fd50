/*
 * Implements the word-art label: property setters over the settings struct s_, screen painting,
 * hit testing, feedback outlines, label fitting, the property dialog, style copying and printing.
 * Hit tests and feedback share one geometry, measured from the zoomed caption: a turned quad for
 * line forms (LineQuad), or a ring for the arc form (ArcShapeOf), cut to a sector when the text is
 * shorter than the middle circle. Auto size stays off in the base class, and the requested value
 * is kept apart in storedAutoSize_.
 */
#include "objects/WordArt.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Rounding.h"
#include "objects/ObjectDialogs.h"
#include "objects/Surface.h"
#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"

namespace ornis {

namespace {

// Truncates toward zero.
int Trunc(Extended v) { return static_cast<int>(std::trunc(v)); }

// The turned text box of the line form over bounds: P1 to P4.
QPolygon LineQuad(const QRect& b, int w, int hM, std::int32_t angle) {
  // The angle is scaled by ten in 64 bits, so the product cannot overflow.
  const WordArtDirection dir = WordArtDirectionOf(std::int64_t{angle} * 10);
  const Extended c = dir.Cos, s = dir.Sin;
  // p1 is placed so that the centre of the turned w by hM box falls on the centre of the bounds.
  // The sine enters with opposite signs because screen y grows downward.
  const QPoint p1(b.left() + Trunc((b.width() - w * c - hM * s) / 2),
                  b.top() + Trunc((b.height() - hM * c + w * s) / 2));
  const QPoint p2 = p1 + QPoint(Trunc(w * c), -Trunc(w * s));
  const QPoint down(Trunc(hM * s), Trunc(hM * c));
  return QPolygon({p1, p2, p2 + down, p1 + down});
}

// The ring of the arc form over bounds, cut to a sector when the text is
// shorter than the middle circle.
struct ArcShape {
  QRect Outer, Inner;
  bool Sector = false;
  int Start = 0, Sweep = 0;  // degrees, counter-clockwise from 3 o'clock
};

ArcShape ArcShapeOf(const QRect& b, int w, int hM, std::int32_t rotate) {
  ArcShape a;
  // The circle's diameter is the shorter side of the bounds, anchored at the top-left rather than
  // centred.
  const int r = std::min(b.width(), b.height()) / 2;
  a.Outer = QRect(b.left(), b.top(), 2 * r, 2 * r);
  // The inner circle is inset by the text height, so the ring is one line thick.
  a.Inner = QRect(b.left() + hM, b.top() + hM, 2 * r - 2 * hM, 2 * r - 2 * hM);
  // c is the circumference of the middle circle, at radius r - hM/2. Example: r = 100 and hM = 20
  // give about 565.5 pixels.
  const Extended c = 2 * std::numbers::pi_v<long double> * (r - hM / 2.0L);
  if (w > 0 && w < c) {
    // g is half the sector in degrees, centred on 12 o'clock (90°) plus rotate. Example: w = 200
    // gives g = 64, a sweep of 128 and, with rotate 0, a start of 26.
    const int g = RoundHalfEven(w * 360 / c / 2);
    int start = 90 + rotate - g;
    // The start is wrapped into 0..360 by a single step in either direction.
    if (start > 360) start -= 360;
    if (start < 0) start += 360;
    a.Sector = true;
    a.Start = start;
    a.Sweep = 2 * g;
  }
  return a;
}

QRegion EllipseRegion(const QRect& r) {
  // A rectangle with no area gives an empty region.
  return r.width() > 0 && r.height() > 0 ? QRegion(r, QRegion::Ellipse) : QRegion();
}

}  // namespace

TWordArtDialogs* WordArtDialogsOf(const TDZSurface* surface) {
  // Null when there is no surface or its dialogs are not word-art dialogs.
  return surface ? dynamic_cast<TWordArtDialogs*>(surface->ObjectDialogs()) : nullptr;
}

TDZWordArt::TDZWordArt(TDZSurface* surface) : TDZCustomLabel(surface) {
  SetObjectType(otWordArt);
  SetKindCaption(KindCaptionOf(otWordArt));
  InitCaption(QStringLiteral("输入内容"));
  // Calls the base setter directly, since this class's SetAutoSize only records the value.
  TDZCustomLabel::SetAutoSize(false);
  InstallWordArtPageRenderer();
}

// --- properties ------------------------------------------------------------

namespace {
template <class T>
bool Store(T& field, T value) {
  // Returns true only on a change, so the setters repaint only when a value really differs.
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void TDZWordArt::SetWordartType(TWordArtType v) {
  if (Store(s_.WordartType, static_cast<std::uint8_t>(v))) Invalidate();
}
void TDZWordArt::SetAngle(std::int32_t v) {
  // Normalised before the comparison, so an equal angle in another form does not repaint.
  if (Store(s_.Angle, NormalizeDegrees(v))) Invalidate();
}
void TDZWordArt::SetRotateAngle(std::int32_t v) {
  if (Store(s_.RotateAngle, NormalizeDegrees(v))) Invalidate();
}
void TDZWordArt::SetArcDirection(TArcDirection v) {
  if (Store(s_.ArcDirection, static_cast<std::uint8_t>(v))) Invalidate();
}
void TDZWordArt::SetShowGuide(bool v) {
  if (Store(showGuide_, v)) Invalidate();
}
void TDZWordArt::SetShowShadow(bool v) {
  if (Store(s_.ShowShadow, v)) Invalidate();
}
void TDZWordArt::SetShadowColor(TColor v) {
  if (Store(s_.ShadowColor, v)) Invalidate();
}
void TDZWordArt::SetShadowAngle(std::int32_t v) {
  if (Store(s_.ShadowAngle, v)) Invalidate();
}
void TDZWordArt::SetShadowDistance(Extended v) {
  if (Store(s_.ShadowDistance, v)) Invalidate();
}
void TDZWordArt::SetShadow3D(bool v) {
  if (Store(s_.Shadow3D, v)) Invalidate();
}
void TDZWordArt::SetShadow3DColor(TColor v) {
  if (Store(s_.Shadow3DColor, v)) Invalidate();
}
void TDZWordArt::SetTotal3DStep(std::int32_t v) {
  if (Store(s_.Total3DStep, v)) Invalidate();
}

void TDZWordArt::SetAutoSize(bool value) {
  // Only recorded; the base auto size is forced back to false.
  storedAutoSize_ = value;
  TDZCustomLabel::SetAutoSize(false);
}

// --- drawing ---------------------------------------------------------------

WordArtDrawing TDZWordArt::ScreenDrawing(QSize size) const {
  WordArtDrawing d;
  d.Text = Caption();
  d.Settings = s_;
  d.ShowGuide = showGuide_;
  d.TextColor = Font().Color;
  d.Size = size;
  // The lambda captures this, so the drawing must not outlive the object.
  d.Length = [this](Extended mm) { return Px(mm); };
  return d;
}

void TDZWordArt::Paint(QPainter& painter) const {
  const QRect r = GetBoundsRect();
  // A blank caption paints only the frame marks.
  if (!TrimBlanks(Caption()).isEmpty()) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setFont(ZoomedQFont());
    // Clipped to the surface's label region.
    if (Surface()) painter.setClipRegion(Surface()->LabelRegion(), Qt::IntersectClip);
    PainterWordArtOutput out(painter, r, true);
    DrawWordArt(out, ScreenDrawing(r.size()));
    painter.restore();
  }
  PaintFrameMarks(painter, r);
}

QSize TDZWordArt::CaptionMeasure() const {
  const QFontMetrics fm(ZoomedQFont());
  // Width is the caption's advance and height is the line height, both in the zoomed font.
  return {fm.horizontalAdvance(Caption()), fm.height()};
}

QRegion TDZWordArt::HitRegion(const QRect& bounds) const {
  const QRect b = bounds.normalized();
  const QSize m = CaptionMeasure();
  if (WordartType() != wtArc) {
    // With no text width, the whole bounds rectangle counts as a hit.
    if (m.width() == 0) return QRegion(b);
    // The turned quad is cut to the bounds.
    return QRegion(LineQuad(b, m.width(), m.height(), s_.Angle), Qt::WindingFill).intersected(b);
  }
  const ArcShape a = ArcShapeOf(b, m.width(), m.height(), s_.RotateAngle);
  QRegion ring = EllipseRegion(a.Outer).subtracted(EllipseRegion(a.Inner));
  if (a.Sector) {
    QPainterPath pie;
    pie.moveTo(QRectF(a.Outer).center());
    pie.arcTo(QRectF(a.Outer), a.Start, a.Sweep);
    pie.closeSubpath();
    // The ring keeps only the pie slice of the text's sector.
    ring = ring.intersected(QRegion(pie.toFillPolygon().toPolygon(), Qt::WindingFill));
  }
  return ring;
}

bool TDZWordArt::HitTest(int x, int y) const { return HitRegion(GetBoundsRect()).contains(QPoint(x, y)); }

bool TDZWordArt::InRect(const QRect& rect, bool partial) const {
  const QRegion region = HitRegion(GetBoundsRect());
  const QRect band = rect.normalized();
  if (partial) return region.intersects(band);
  // Full containment: the region equals its own intersection with the band.
  return region.intersected(band) == region;
}

void TDZWordArt::PaintFeedback(QPainter& painter, const QRect& rect) const {
  const QRect b = rect.normalized();
  const QSize m = CaptionMeasure();
  if (WordartType() != wtArc) {
    if (m.width() > 0) painter.drawPolygon(LineQuad(b, m.width(), m.height(), s_.Angle));
  } else {
    const ArcShape a = ArcShapeOf(b, m.width(), m.height(), s_.RotateAngle);
    if (a.Sector) {
      // QPainter takes angles in sixteenths of a degree.
      painter.drawPie(a.Outer, a.Start * 16, a.Sweep * 16);
      painter.drawArc(a.Inner, a.Start * 16, a.Sweep * 16);
    } else {
      painter.drawEllipse(a.Outer);
      painter.drawEllipse(a.Inner);
    }
  }
  // The bounds rectangle is drawn in every form.
  painter.drawRect(b);
}

// --- placing on the label --------------------------------------------------

void TDZWordArt::FitToLabel() {
  if (WordartType() != wtArc) {
    TDZCustomLabel::FitToLabel();
    return;
  }
  const Extended lw = LabelWidthMM(), lh = LabelHeightMM();
  // The arc form becomes a centred square, 0.6 mm smaller than the label's shorter side.
  const Extended s = std::min(lw, lh) - 0.6L;
  SetObjectBounds((lw - s) / 2, (lh - s) / 2, s, s);
  if (Surface()) Surface()->UpdateHandles(this);
}

void TDZWordArt::CenterOnLabel() {
  if (WordartType() != wtArc) {
    TDZCustomLabel::CenterOnLabel();
    return;
  }
  // The arc form becomes a square from the shorter side and is centred on the label.
  const Extended s = std::min(WidthMM(), HeightMM());
  SetObjectBounds((LabelWidthMM() - s) / 2, (LabelHeightMM() - s) / 2, s, s);
  if (Surface()) Surface()->UpdateHandles(this);
}

// --- editing and style -----------------------------------------------------

bool TDZWordArt::Edit(int mode) {
  switch (mode) {
    // Modes 1 and 2 both open the dialog, but only mode 1 returns true.
    case 1: EditProperties(); return true;
    case 2: EditProperties(); return false;
    default: return false;
  }
}

void TDZWordArt::EditProperties() {
  TWordArtDialogs* dialogs = WordArtDialogsOf(Surface());
  if (!dialogs) return;
  TWordArtDialogValues v;
  v.Caption = Caption();
  v.Style = s_.WordartType;
  v.Font = Font();
  // Alignment maps to 0 for left, 1 for centre and 2 for right.
  v.Alignment = Alignment() == taCenter ? 1 : Alignment() == taRightJustify ? 2 : 0;
  v.Angle = s_.Angle;
  v.RotateAngle = s_.RotateAngle;
  v.Clockwise = ArcDirection() != adCCW;
  v.ShowGuide = showGuide_;
  v.ShowShadow = s_.ShowShadow;
  v.ShadowColor = s_.ShadowColor;
  v.ShadowAngle = s_.ShadowAngle;
  v.ShadowDistance = s_.ShadowDistance;
  v.Shadow3D = s_.Shadow3D;
  v.Shadow3DColor = s_.Shadow3DColor;
  v.Total3DStep = s_.Total3DStep;
  // If the dialog is cancelled, nothing changes.
  if (!dialogs->EditWordArt(KindCaption() + QCoreApplication::translate("ObjectType", " 属性"), v)) return;
  const auto whole = [](Extended spin) {
    // Truncates toward zero and then clamps to the int32 range. For example, 12.9 gives 12 and
    // -3.7 gives -3.
    return static_cast<std::int32_t>(std::clamp<Extended>(std::trunc(spin), INT32_MIN, INT32_MAX));
  };
  SetCaption(v.Caption);
  // The object is marked modified whether or not any value actually changed.
  MarkModified();
  SetWordartType(static_cast<TWordArtType>(v.Style));
  SetAlignment(v.Alignment == 1 ? taCenter : v.Alignment == 2 ? taRightJustify : taLeftJustify);
  SetFont(v.Font);
  SetAngle(whole(v.Angle));
  SetRotateAngle(whole(v.RotateAngle));
  SetShadowAngle(whole(v.ShadowAngle));
  SetTotal3DStep(whole(v.Total3DStep));
  SetArcDirection(v.Clockwise ? adCW : adCCW);
  SetShowGuide(v.ShowGuide);
  SetShowShadow(v.ShowShadow);
  SetShadowColor(v.ShadowColor);
  SetShadowDistance(v.ShadowDistance);
  SetShadow3D(v.Shadow3D);
  SetShadow3DColor(v.Shadow3DColor);
  AdjustBounds();
  Invalidate();
  if (Surface()) Surface()->UpdateHandles(this);
}

bool TDZWordArt::CopyStyle(const TDZGraphic& source, int flags) {
  const auto* label = dynamic_cast<const TDZCustomLabel*>(&source);
  const auto* art = dynamic_cast<const TDZWordArt*>(&source);
  bool stored = storedAutoSize_;
  // With flag 256 and a label source, the stored auto size is taken from the source: a word art's
  // stored value, or a plain label's AutoSize.
  if (label && (flags & 256)) stored = art ? art->storedAutoSize_ : label->AutoSize();
  // The bounds are saved before the base copy, which can switch auto size on.
  const Extended l = LeftMM(), t = TopMM(), w = WidthMM(), h = HeightMM();
  TDZCustomLabel::CopyStyle(source, flags);
  if (AutoSize()) {  // copied from a text label: the bounds stay as they were
    TDZCustomLabel::SetAutoSize(false);
    SetObjectBounds(l, t, w, h);
  }
  storedAutoSize_ = stored;
  // The word-art settings are copied only from a word-art source when flags is exactly 0xFFFF.
  if (art && flags == 0xFFFF) {
    s_ = art->s_;
    showGuide_ = art->showGuide_;
    AdjustBounds();
    Invalidate();
    if (Surface()) Surface()->UpdateHandles(this);
  }
  return true;
}

// --- printing --------------------------------------------------------------

void TDZWordArt::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  // The base part prints first, then the word-art text on top.
  TDZCustomLabel::PrintTo(preview, left, top, clipX, clipY);
  PrintClips clips;
  // Without a surface, the clips stay at their defaults.
  if (Surface()) clips = BuildPrintClips(*Surface(), left, top, clipX, clipY);
  InstallWordArtPageRenderer();
  TdzCanvas& canvas = preview.Canvas();
  canvas.Font = TdzFont{Font().Color, Font().Name, Font().Size, Font().Style};
  // The box is the object's millimetre rectangle, offset by left and top on the page.
  canvas.WordArt(Caption(), s_, ucMillimetres, left + LeftMM(), top + TopMM(), left + LeftMM() + WidthMM(),
                 top + TopMM() + HeightMM(), clips.Outer, clips.Inner);
}

}  // namespace ornis
