/*
 * Models the sheet preview without being a widget: a sheet record, an optional label picture and a
 * client size. Setters end in Changed, which asks for a repaint only while autoRepaint_ is on, and
 * RepaintSuspender groups changes such as ResetSheet and Assign. SheetFit is recomputed for every
 * Paint and every hit test, so a new client size takes effect at once. Labels are addressed as
 * (column, row): the column runs across LabelRows and the row down LabelCols. Labels before
 * PrintPosition are painted as already used.
 */
#include "sheets/PvSheet.h"

#include <QPainter>
#include <cmath>
#include <limits>

#include "core/Rounding.h"
#include "sheets/DefaultProduct.h"

namespace ornis {

namespace {

// Truncation toward zero, kept inside the int range.
int TruncToInt(Extended v) {
  // Non-finite values give 0, and out-of-range values clamp to the int limits. Otherwise 3.9 gives
  // 3 and −3.9 gives −3.
  if (!std::isfinite(static_cast<double>(v))) return 0;
  constexpr Extended kMax = std::numeric_limits<int>::max();
  constexpr Extended kMin = std::numeric_limits<int>::min();
  if (v >= kMax) return std::numeric_limits<int>::max();
  if (v <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(std::trunc(v));
}

// A GDI-style shape over the pixels left..right-1 and top..bottom-1: the
// outline pen runs along the inside of that area.
QRect ShapeRect(int left, int top, int right, int bottom) {
  // Left 10 and right 20 give a width of 9, so the outline covers pixels 10 through 19.
  return QRect(left, top, right - left - 1, bottom - top - 1);
}

}  // namespace

// Starts from the default product, not from an empty record.
TdzPvSheet::TdzPvSheet(QObject* parent) : QObject(parent), info_(DefaultSheetProduct()) {}

void TdzPvSheet::Changed() {
  if (autoRepaint_) emit RepaintRequested();
}

void TdzPvSheet::SetSheetInfo(const TdzSheetInfo& info) {
  info_ = info;
  Changed();
}

// Two null images, or two equal images, are no change and ask for no repaint.
void TdzPvSheet::SetPicture(const QImage& picture) {
  if (picture_.isNull() && picture.isNull()) return;
  if (!picture_.isNull() && !picture.isNull() && picture_ == picture) return;
  picture_ = picture;
  Changed();
}

// Emits only when the value actually changes.
void TdzPvSheet::SetAcceptFirstLabelPos(bool v) {
  if (acceptFirstLabelPos_ == v) return;
  acceptFirstLabelPos_ = v;
  emit AcceptFirstLabelPosChanged(v);
}

// Turning repaint back on asks for one repaint to catch up on the changes made while it was off.
// Turning it off emits nothing.
void TdzPvSheet::SetAutoRepaint(bool v) {
  if (autoRepaint_ == v) return;
  autoRepaint_ = v;
  if (v) emit RepaintRequested();
}

// Zero rows and columns make Paint draw no labels. The picture, image path, hole, shadow colour
// and print position are not reset here.
void TdzPvSheet::ResetSheet() {
  {
    RepaintSuspender suspend(*this);
    SetSheetCode(QStringLiteral("A4"));
    SetSheetWidth(210);
    SetSheetHeight(297);
    SetSheetColor(clWhite);
    SetLabelStyle(stRectangle);
    SetLabelColor(clWhite);
    SetLabelRows(0);
    SetLabelCols(0);
    SetLeftMargin(0);
    SetTopMargin(0);
    SetRightMargin(0);
    SetBottomMargin(0);
    SetDistRows(0);
    SetDistCols(0);
    SetRoundWidth(0);
    SetRoundHeight(0);
    SetClipAdjustX(0);
    SetClipAdjustY(0);
    SetProtectCode(QStringLiteral("0000000000"));
  }
  // Repainting comes back with the suspender (when it was on).
}

// The guard stops self-assignment. The record and picture are copied wholesale, not through
// setters, so AfterPrintPositionChange is not emitted.
void TdzPvSheet::Assign(const TdzPvSheet& source) {
  if (&source == this) return;
  RepaintSuspender suspend(*this);
  info_ = source.info_;
  picture_ = source.picture_;
}

void TdzPvSheet::SetPrintPosition(const QPoint& position) {
  if (position == info_.PrintPosition) return;
  info_.PrintPosition = position;
  // The signal passes the row (y) before the column (x), and it comes before the repaint request.
  emit AfterPrintPositionChange(this, position.y(), position.x());
  Changed();
}

// Three pixels are kept free for the shadow. The width that fits the height is tried first; if it
// is too wide, the width is fitted instead. For a 400 × 300 client and a 210 × 297 sheet: w 397, h
// 297, pw = 210, ph = 297, x0 = (400 − 210 − 3) / 2 = 93, y0 = 0, scale 1 pixel per mm.
TdzPvSheet::Fit TdzPvSheet::SheetFit() const {
  Fit f;
  const int cw = clientSize_.width();
  const int ch = clientSize_.height();
  const Extended sw = info_.SheetWidth;
  const Extended sh = info_.SheetHeight;
  // A sheet without a positive size or a control too small for a sheet
  // and its shadow has no picture.
  if (!(sw > 0) || !(sh > 0) || cw < 4 || ch < 4) return f;
  const int w = cw - 3;
  const int h = ch - 3;
  int pw = TruncToInt(h * sw / sh);
  int ph = 0;
  if (w < pw) {
    pw = w;
    ph = TruncToInt(w * sh / sw);
    f.x0 = 0;
    f.y0 = ph < ch - 3 ? (ch - ph - 3) / 2 : 0;
  } else {
    ph = h;
    f.x0 = pw < cw - 3 ? (cw - pw - 3) / 2 : 0;
    f.y0 = 0;
  }
  // A very thin sheet can truncate one side to 0 pixels; then the result stays invalid.
  if (pw <= 0 || ph <= 0) return f;
  f.pw = pw;
  f.ph = ph;
  f.scale = static_cast<Extended>(pw) / sw;
  f.valid = true;
  return f;
}

// Rounds mm × scale with RoundHalfEven; the offsets x0 and y0 are added by the callers.
int TdzPvSheet::Px(Extended mm, const Fit& fit) const { return RoundHalfEven(mm * fit.scale); }

// Each edge is converted separately, so neighbouring labels that share an edge in millimetres
// share it in pixels too.
TdzPvSheet::PixelRect TdzPvSheet::LabelPixelRect(const Fit& fit, int column, int row) const {
  const MMRect r = info_.LabelRect(column, row);
  return PixelRect{Px(r.Left, fit) + fit.x0, Px(r.Top, fit) + fit.y0, Px(r.Right, fit) + fit.x0,
                   Px(r.Bottom, fit) + fit.y0};
}

QPoint TdzPvSheet::LabelAt(int x, int y) const {
  const Fit fit = SheetFit();
  if (!fit.valid) return QPoint(-1, -1);
  // Scans row by row, then column by column; the first label that contains the point wins.
  for (int row = 0; row < info_.LabelCols; ++row)
    for (int column = 0; column < info_.LabelRows; ++column)
      if (LabelPixelRect(fit, column, row).Contains(x, y)) return QPoint(column, row);
  return QPoint(-1, -1);
}

// Clicks are ignored while first-label picking is off and when they miss every label.
void TdzPvSheet::MouseDown(int x, int y) {
  if (!acceptFirstLabelPos_) return;
  const QPoint hit = LabelAt(x, y);
  if (hit.x() < 0) return;
  SetPrintPosition(hit);
}

void TdzPvSheet::Paint(QPainter& painter, const QColor& background) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The whole client area is cleared first, so a sheet that does not fit still leaves a clean
  // background.
  painter.fillRect(QRect(QPoint(0, 0), clientSize_), background);
  const Fit fit = SheetFit();
  if (!fit.valid) {
    painter.restore();
    return;
  }
  // Shadow, then the sheet (pen and brush of one colour: a filled area).
  painter.fillRect(QRect(fit.x0 + 3, fit.y0 + 3, fit.pw, fit.ph), ToQColor(info_.ShadowColor));
  painter.fillRect(QRect(fit.x0, fit.y0, fit.pw, fit.ph), ToQColor(info_.SheetColor));

  // A picture-style sheet without a loaded picture draws no labels at all.
  if (info_.LabelRows > 0 && info_.LabelCols > 0 &&
      (info_.LabelStyle != stImage || !picture_.isNull())) {
    // Width 0 makes a cosmetic one-pixel pen.
    const QPen black(Qt::black, 0);
    const QPen red(QColor(255, 0, 0), 0);
    const QColor face = ToQColor(info_.LabelColor);
    const QColor used = ToQColor(kUsedLabelColor);
    // The rounding values are doubled to diameters before pixel rounding, then halved back to
    // radii when drawn.
    const double cornerW = Px(info_.RoundWidth * 2, fit);
    const double cornerH = Px(info_.RoundHeight * 2, fit);
    const double holeCornerW = Px(info_.HoleRoundWidth * 2, fit);
    const double holeCornerH = Px(info_.HoleRoundHeight * 2, fit);
    // Labels in reading order before PrintPosition use kUsedLabelColor, and from it on LabelColor.
    // A position outside the grid leaves every label used.
    bool reached = false;
    for (int row = 0; row < info_.LabelCols; ++row) {
      for (int column = 0; column < info_.LabelRows; ++column) {
        if (!reached && info_.PrintPosition == QPoint(column, row)) reached = true;
        const PixelRect r = LabelPixelRect(fit, column, row);
        painter.setPen(black);
        painter.setBrush(reached ? face : used);
        switch (info_.LabelStyle) {
          case stRectangle:
            painter.drawRoundedRect(ShapeRect(r.left, r.top, r.right, r.bottom), cornerW / 2, cornerH / 2,
                                    Qt::AbsoluteSize);
            break;
          case stEllipse:
            painter.drawEllipse(ShapeRect(r.left, r.top, r.right, r.bottom));
            break;
          case stImage:
            // The picture fills the whole label area, without ShapeRect's one-pixel shrink. Used
            // picture labels are crossed out in red from corner to corner.
            painter.drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), picture_);
            if (!reached) {
              painter.setPen(red);
              painter.drawLine(r.left, r.top, r.right, r.bottom);
              painter.drawLine(r.right, r.top, r.left, r.bottom);
            }
            break;
        }
        // Each hole is an outline only, with no brush, drawn over its own label.
        if (info_.HoleStyle == hsNone) continue;
        const MMRect h = info_.HoleRect(column, row);
        const int hl = Px(h.Left, fit) + fit.x0, ht = Px(h.Top, fit) + fit.y0;
        const int hr = Px(h.Right, fit) + fit.x0, hb = Px(h.Bottom, fit) + fit.y0;
        painter.setPen(black);
        painter.setBrush(Qt::NoBrush);
        if (info_.HoleStyle == hsRectangle)
          painter.drawRoundedRect(ShapeRect(hl, ht, hr, hb), holeCornerW / 2, holeCornerH / 2, Qt::AbsoluteSize);
        else
          painter.drawEllipse(ShapeRect(hl, ht, hr, hb));
      }
    }
  }
  painter.restore();
}

}  // namespace ornis
