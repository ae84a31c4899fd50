/*
 * Lays out word art for any WordArtOutput. DrawWordArt first clamps the settings (HoldValues). It
 * then either centres the whole text on a turned baseline (DrawLineForm) or walks it character by
 * character around a circle (DrawArcForm). For each piece, ShadowPainter draws the shadow copies
 * before the piece itself. Text needs only the output's TextExtent and TextOut, so the same layout
 * serves the screen through PainterWordArtOutput and the printed page through the renderer
 * installed at the end.
 */
#include "objects/WordArtDrawing.h"

#include <QFontMetrics>
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "core/Rounding.h"

namespace ornis {

namespace {

std::int64_t Round64(Extended v) { return RoundHalfEven64(v); }
// NaN becomes 0 and out-of-range values are clamped before truncating toward zero, so a huge
// centring offset cannot overflow the cast.
int Trunc(Extended v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp<Extended>(std::trunc(v), INT_MIN, INT_MAX));
}

// An escapement handed to the output: the angle in tenths of a degree, kept
// within one turn either way (a long text around a circle turns many times).
int Escapement(std::int64_t tenths) { return static_cast<int>(tenths % 3600); }

// The drawing's values, held to what the property dialog can give.
struct Held {
  std::int32_t Angle = 0, RotateAngle = 0, ShadowAngle = 0;
  std::int32_t Steps = 0;
  Extended Distance = 0;
};

// Example: Angle -30 becomes 330 and 725 becomes 5. Total3DStep 5000 is cut to 3000, while a value
// below 2 is kept and later draws no 3-D copies. A NaN distance becomes 0, and 1000 mm becomes
// 300.
Held HoldValues(const WordArtSettings& s) {
  Held h;
  h.Angle = NormalizeDegrees(s.Angle);
  h.RotateAngle = NormalizeDegrees(s.RotateAngle);
  h.ShadowAngle = NormalizeDegrees(s.ShadowAngle);
  h.Steps = std::min(s.Total3DStep, kMaxWordArtSteps);
  h.Distance = std::isnan(s.ShadowDistance)
                   ? 0
                   : std::clamp<Extended>(s.ShadowDistance, -kMaxShadowDistance, kMaxShadowDistance);
  return h;
}

class ShadowPainter {
 public:
  ShadowPainter(WordArtOutput& out, const WordArtDrawing& d, const Held& held)
      : out_(out), d_(d), held_(held) {}

  // The shadow copies of text drawn at p, in direction thetaS (tenths of a
  // degree, counter-clockwise).
  void Draw(const QString& text, QPoint p, std::int64_t thetaS, int escapement) {
    const WordArtSettings& s = d_.Settings;
    if (!s.ShowShadow) return;
    const WordArtDirection dir = WordArtDirectionOf(thetaS);
    if (!s.Shadow3D) {
      out_.TextOut(text, p + Offset(d_.Length(held_.Distance), dir), escapement, s.ShadowColor);
      return;
    }
    const std::int32_t n = held_.Steps;
    if (n < 2) return;
    // Copies run from the farthest (k = n - 1, full distance, ShadowColor) to the nearest (k = 1,
    // Shadow3DColor), so nearer copies cover farther ones. For example, n = 4 with 3 mm puts
    // copies at 3, 2 and 1 mm. The step divides by n - 1, hence the check for at least two steps.
    for (std::int32_t k = n - 1; k >= 1; --k) {
      const QPoint at = p + Offset(d_.Length(held_.Distance / (n - 1) * k), dir);
      // At small distances several steps round to the same pixel; a copy at the point just drawn,
      // even one left by the previous character, is skipped.
      if (at == last_) continue;
      out_.TextOut(text, at, escapement, WordArtColourStep(s.Shadow3DColor, s.ShadowColor, n - 1, k));
      last_ = at;
    }
  }

 private:
  // The sine is negated because angles run counter-clockwise while y grows downwards.
  static QPoint Offset(int d, const WordArtDirection& dir) {
    return {static_cast<int>(Round64(d * dir.Cos)), -static_cast<int>(Round64(d * dir.Sin))};
  }

  WordArtOutput& out_;
  const WordArtDrawing& d_;
  const Held& held_;
  QPoint last_{0, 0};  // the last 3-D copy's point, kept across characters
};

void DrawLineForm(WordArtOutput& out, const WordArtDrawing& d, const Held& held) {
  if (TrimBlanks(d.Text).isEmpty()) return;
  const QSize extent = out.TextExtent(d.Text);
  const Extended w = extent.width(), h = extent.height();
  const WordArtDirection dir = WordArtDirectionOf(std::int64_t{held.Angle} * 10);
  // Places the cell's top-left corner so that the centre of the turned w x h box meets the
  // rectangle's centre. At 0 degrees this gives ((W - w)/2, (H - h)/2). At 90 degrees the text
  // runs upwards from ((W - h)/2, (H + w)/2).
  const int x0 = Trunc((d.Size.width() - w * dir.Cos - h * dir.Sin) / 2);
  const int y0 = Trunc((d.Size.height() - h * dir.Cos + w * dir.Sin) / 2);
  const int escapement = held.Angle * 10;
  ShadowPainter shadows(out, d, held);
  // The shadow angle is counted from the text's baseline, and the shadow goes first so the text
  // lies over it.
  shadows.Draw(d.Text, {x0, y0}, (std::int64_t{held.Angle} + held.ShadowAngle) * 10, escapement);
  out.TextOut(d.Text, {x0, y0}, escapement, d.TextColor);
}

void DrawGuide(WordArtOutput& out, const WordArtDrawing& d, const Held& held) {
  // The outer circle fills the largest square, and the inner one sits one font height inside it
  // when that fits; the two diameters cross at right angles, turned by RotateAngle.
  const int dd = std::min(d.Size.width(), d.Size.height()) / 2;
  const int m = out.TextExtent(QStringLiteral("M")).height();
  out.GuideCircle(QRect(0, 0, 2 * dd, 2 * dd));
  if (m < dd) out.GuideCircle(QRect(m, m, 2 * dd - 2 * m, 2 * dd - 2 * m));
  const auto point = [dd](std::int64_t degrees) {
    const WordArtDirection dir = WordArtDirectionOf(degrees * 10);
    return QPoint(dd + static_cast<int>(Round64(dd * dir.Cos)), dd - static_cast<int>(Round64(dd * dir.Sin)));
  };
  const std::int64_t r = held.RotateAngle;
  out.GuideDiameter(point(r), point(r + 180));
  out.GuideDiameter(point(r + 90), point(r + 270));
}

void DrawArcForm(WordArtOutput& out, const WordArtDrawing& d, const Held& held) {
  if (d.ShowGuide) DrawGuide(out, d, held);
  if (TrimBlanks(d.Text).isEmpty()) return;
  const QSize extent = out.TextExtent(d.Text);
  const Extended w = extent.width(), h = extent.height();
  const int r = std::min(d.Size.width(), d.Size.height()) / 2;
  // The circumference at the middle of the text band converts widths to angles: width w spans w *
  // 3600 / c tenths of a degree.
  const Extended c = 2 * std::numbers::pi_v<long double> * (r - h / 2);
  // A font taller than the circle leaves no ring to set the text on.
  if (!(c > 0)) return;
  // Centres the text on the top of the circle (900) turned by RotateAngle. Example: a text a
  // quarter of c wide spans 900 tenths, so at RotateAngle 0 it runs from 1350 down to 450.
  std::int64_t a = std::int64_t{held.RotateAngle} * 10 + Round64(w * 3600 / c * 0.5L) + 900;
  const std::int64_t shadowTenths = std::int64_t{held.ShadowAngle} * 10;
  ShadowPainter shadows(out, d, held);
  const auto place = [&](const QString& ch, std::int64_t e, Extended radius) {
    const WordArtDirection dir = WordArtDirectionOf(a);
    const int x = static_cast<int>(Round64(dir.Cos * radius));
    const int y = static_cast<int>(Round64(dir.Sin * radius));
    const QPoint at(r + x, r - y);
    // Only the escapement is reduced to one turn; WordArtDirectionOf reduces the shadow direction
    // itself, which is again relative to the character's baseline.
    shadows.Draw(ch, at, e + shadowTenths, Escapement(e));
    out.TextOut(ch, at, Escapement(e), d.TextColor);
  };
  const std::vector<QString> chars = WordArtCharacters(d.Text);
  // Clockwise (any value but adCCW): the cell corner sits on the outer circle at a, and the
  // baseline is tangent at the character's middle angle with the top outwards; a then moves on by
  // the character's span.
  if (static_cast<TArcDirection>(d.Settings.ArcDirection) != adCCW) {
    for (const QString& ch : chars) {
      const int cw = out.TextExtent(ch).width();
      place(ch, a - Round64(cw * 1800 / c) - 900, r);
      a -= Round64(cw * 3600 / c);
    }
  } else {
    // Counter-clockwise: the characters are taken last first over the same span, each with its
    // corner on the inner circle r - h and turned half a turn from the clockwise case. The text
    // then reads counter-clockwise with its tops towards the centre.
    for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
      const int cw = out.TextExtent(*it).width();
      a -= Round64(cw * 3600 / c);
      place(*it, a + Round64(cw * 1800 / c) - 2700, r - h);
    }
  }
}

}  // namespace

// The remainder keeps the dividend's sign, so -900 must become 2700 first. The quarter turns
// return exact values, which cos and sin would miss by a rounding error.
WordArtDirection WordArtDirectionOf(std::int64_t tenths) {
  std::int64_t t = tenths % 3600;
  if (t < 0) t += 3600;
  switch (t) {
    case 0: return {1, 0};
    case 900: return {0, 1};
    case 1800: return {-1, 0};
    case 2700: return {0, -1};
    default: break;
  }
  const Extended rad = static_cast<Extended>(t) * std::numbers::pi_v<long double> / 1800;
  return {std::cos(rad), std::sin(rad)};
}

std::int32_t NormalizeDegrees(std::int64_t degrees) {
  std::int64_t v = degrees % 360;
  if (v < 0) v += 360;
  return static_cast<std::int32_t>(v);
}

QString TrimBlanks(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text.at(first).unicode() <= 0x20) ++first;
  while (last > first && text.at(last - 1).unicode() <= 0x20) --last;
  return text.mid(first, last - first);
}

std::vector<QString> WordArtCharacters(const QString& text) {
  std::vector<QString> out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      out.push_back(text.mid(i, 2));
      ++i;
    } else {
      out.push_back(QString(text.at(i)));
    }
  }
  return out;
}

// Example: a channel going from 0 to 200 with n = 4 gives 100 at k = 2. System colours are
// resolved to RGB first so that their channels can be read.
TColor WordArtColourStep(TColor c1, TColor c2, int n, int k) {
  if (n <= 1 || k <= 1) return c1;
  if (k >= n) return c2;
  const TColor a = ResolveColor(c1), b = ResolveColor(c2);
  const auto channel = [&](int from, int to) { return from + MulDiv(k, to - from, n); };
  return RGBColor(channel(RedOf(a), RedOf(b)), channel(GreenOf(a), GreenOf(b)), channel(BlueOf(a), BlueOf(b)));
}

void DrawWordArt(WordArtOutput& out, const WordArtDrawing& drawing) {
  const Held held = HoldValues(drawing.Settings);
  if (static_cast<TWordArtType>(drawing.Settings.WordartType) == wtArc)
    DrawArcForm(out, drawing, held);
  else
    DrawLineForm(out, drawing, held);
}

// --- painter output --------------------------------------------------------

PainterWordArtOutput::PainterWordArtOutput(QPainter& painter, const QRect& rect, bool clipToRect)
    : painter_(painter),
      rect_(rect),
      clip_(clipToRect),
      base_(painter.worldTransform()),
      ascent_(painter.fontMetrics().ascent()) {}

QSize PainterWordArtOutput::TextExtent(const QString& text) const {
  const QFontMetrics fm = painter_.fontMetrics();
  return {fm.horizontalAdvance(text), fm.height()};
}

void PainterWordArtOutput::TextOut(const QString& text, QPoint at, int escapement, TColor color) {
  if (!clip_) {
    // On a page the painter's state is the caller's to restore: each copy
    // only places itself and changes the pen when its colour differs, so a
    // recording or PDF device receives no clip or font again for each of a
    // stepped shadow's copies.
    const QPen pen(ToQColor(color));
    if (painter_.pen() != pen) painter_.setPen(pen);
    if (painter_.brush().style() != Qt::NoBrush) painter_.setBrush(Qt::NoBrush);
    // The transform is rebuilt from base_ for each copy rather than added to the last one, so
    // offsets do not accumulate. The baseline lies one cached ascent below the cell's corner.
    QTransform t = base_;
    t.translate(rect_.left() + at.x(), rect_.top() + at.y());
    // Qt turns clockwise on a y-down device, so the escapement is negated and converted from
    // tenths to degrees.
    t.rotate(-escapement / 10.0);
    painter_.setWorldTransform(t);
    painter_.drawText(QPoint(0, ascent_), text);
    return;
  }
  // On the surface each output restores the painter, so clip, pen and transform never leak into
  // the next piece.
  painter_.save();
  if (clip_) painter_.setClipRect(rect_, Qt::IntersectClip);
  painter_.setPen(ToQColor(color));
  painter_.setBrush(Qt::NoBrush);
  painter_.translate(rect_.topLeft() + at);
  painter_.rotate(-escapement / 10.0);
  painter_.drawText(QPoint(0, painter_.fontMetrics().ascent()), text);
  painter_.restore();
}

void PainterWordArtOutput::GuideCircle(const QRect& box) {
  painter_.save();
  if (clip_) painter_.setClipRect(rect_, Qt::IntersectClip);
  painter_.setPen(QPen(ToQColor(clSilver), 1, Qt::DotLine));
  painter_.setBrush(Qt::NoBrush);
  // The circle covers box's pixels: left..right-1, top..bottom-1.
  painter_.drawEllipse(box.translated(rect_.topLeft()).adjusted(0, 0, -1, -1));
  painter_.restore();
}

void PainterWordArtOutput::GuideDiameter(QPoint from, QPoint to) {
  painter_.save();
  if (clip_) painter_.setClipRect(rect_, Qt::IntersectClip);
  painter_.setPen(QPen(ToQColor(clSilver), 1, Qt::DashDotLine));
  painter_.drawLine(rect_.topLeft() + from, rect_.topLeft() + to);
  painter_.restore();
}

// --- printed pages ---------------------------------------------------------

namespace {

// A printed page object has no clip and no guide, takes its text colour from the painter's current
// pen, and converts millimetres with the request's Length.
void RenderWordArtPage(const WordArtDrawRequest& request) {
  if (!request.Painter) return;
  QPainter& painter = *request.Painter;
  PainterWordArtOutput out(painter, request.Rect, false);
  WordArtDrawing d;
  d.Text = request.Text;
  d.Settings = request.Settings;
  d.ShowGuide = false;
  d.TextColor = FromQColor(painter.pen().color());
  d.Size = request.Rect.size();
  d.Length = [&request](Extended mm) { return request.Length(mm); };
  DrawWordArt(out, d);
}

}  // namespace

void InstallWordArtPageRenderer() {
  // Installing only when a different renderer is set makes repeated calls harmless.
  if (InstalledWordArtRenderer() != &RenderWordArtPage) InstallWordArtRenderer(&RenderWordArtPage);
}

}  // namespace ornis
