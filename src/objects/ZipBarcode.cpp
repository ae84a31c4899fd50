/*
 * Implements the fixed-size postal barcode object. Any text, typed or taken from a bound field, is
 * normalised by ZipInternalCode into a seven-character reversed form. Paint and PrintTo both draw
 * from that form. The field link calls back into Rebind and FollowRecord, and those two methods
 * set the code only while the source is dgField. Resizing is refused, and SetBoundsRect moves the
 * object without changing its size.
 */
#include "objects/ZipBarcode.h"

#include <algorithm>

#include "objects/Surface.h"
#include "print/PostalBarcode.h"
#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"

namespace ornis {

namespace {

QString Reversed(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (auto it = s.crbegin(); it != s.crend(); ++it) out += *it;
  return out;
}

}  // namespace

// Example: "123-45" keeps "12345", is padded to "123450", and has a digit sum of 15, giving check
// digit 5. The forward form "5123450" is stored as "0543215". Only ASCII digits count.
QString ZipInternalCode(const QString& text) {
  QString digits;
  for (const QChar c : text)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
  digits.truncate(6);
  while (digits.size() < 6) digits += QLatin1Char('0');
  int sum = 0;
  for (const QChar c : digits) sum += c.unicode() - '0';
  const QString forward = QString::number((10 - sum % 10) % 10) + digits;
  return Reversed(forward);
}

// Drops the check digit without verifying it: "0543215" gives "123450".
QString ZipCodeOfInternal(const QString& internal) {
  return Reversed(internal).mid(1);
}

TDZZipBarcode::TDZZipBarcode(TDZSurface* surface)
    : TDZGraphic(surface),
      link_(surface, {[this] { Rebind(); }, [this] { FollowRecord(); }}),
      code_(ZipInternalCode(QStringLiteral("000000"))) {
  SetObjectType(otZipBarcode);
  SetKindCaption(KindCaptionOf(otZipBarcode));
}

void TDZZipBarcode::SetDataGubun(TdzDataGubun value) {
  dataGubun_ = value == dgField ? dgField : dgFixed;
  if (dataGubun_ != dgField) link_.Unbind();
}

void TDZZipBarcode::SetDataField(const QString& name) {
  dataField_ = name;
  Rebind();
}

void TDZZipBarcode::Rebind() {
  if (dataGubun_ != dgField) {
    link_.Unbind();
    return;
  }
  // With an open data set the code changes only if the field bound; an unknown field name leaves
  // the previous code showing.
  if (link_.DataSetActive()) {
    link_.Bind(dataField_);
    if (link_.FieldBound()) SetZipCode(link_.DisplayText());
  } else {
    link_.Unbind();
    SetZipCode(ClosedDataCode());
  }
}

void TDZZipBarcode::FollowRecord() {
  if (dataGubun_ == dgField && link_.FieldBound()) SetZipCode(link_.DisplayText());
}

void TDZZipBarcode::SetZipCode(const QString& text) {
  const QString code = ZipInternalCode(text);
  // Texts that normalise to the same code cause no repaint.
  if (code == code_) return;
  code_ = code;
  Invalidate();
}

void TDZZipBarcode::SetBarColor(TColor c) {
  barColor_ = c;
  Invalidate();
}

void TDZZipBarcode::SetBackColor(TColor c) {
  backColor_ = c;
  Invalidate();
}

void TDZZipBarcode::SetTransparent(bool v) {
  transparent_ = v;
  Invalidate();
}

void TDZZipBarcode::Paint(QPainter& painter) const {
  const QRect b = GetBoundsRect();
  painter.save();
  if (!transparent_) painter.fillRect(b, ToQColor(backColor_));
  const QColor bar = ToQColor(barColor_);
  const int width = Px(kPostalBarWidthMM);
  const int bottom = Px(kPostalBarHeightMM) + 1;
  for (int c = 0; c < code_.size(); ++c) {
    const int pattern = PostalDigitPattern(code_[c]);
    // A character that is not a digit draws nothing but still takes its place, because positions
    // come from c.
    if (pattern < 0) continue;
    for (int i = 0; i < kPostalPositionsPerDigit; ++i) {
      if (!(pattern & (32 >> i))) continue;
      // Each digit occupies a fixed number of positions at a fixed pitch. Bars start one pixel
      // inside the top-left corner and keep the fixed bar height whatever the object's height.
      const int left = Px(kPostalBarPitchMM * kPostalPositionsPerDigit * c + i * kPostalBarPitchMM) + 1;
      painter.fillRect(QRect(b.x() + left, b.y() + 1, width, bottom - 1), bar);
    }
  }
  painter.restore();
}

void TDZZipBarcode::SetBoundsRect(const QRect& rect) {
  const int l = std::min(rect.x(), rect.x() + rect.width());
  const int t = std::min(rect.y(), rect.y() + rect.height());
  // Takes the smaller corner, so a rectangle with negative width or height still anchors
  // correctly. Scroll offsets turn surface pixels into document millimetres.
  StoreMM(Mm(l + ScrollX()), Mm(t + ScrollY()), kPostalObjectWidthMM, kPostalObjectHeightMM);
  UpdateBounds();
}

void TDZZipBarcode::BeginResize(int, int, int) {}
void TDZZipBarcode::DragResize(int, int) {}
void TDZZipBarcode::EndResize(int, int) {}
void TDZZipBarcode::CancelResize() {}
bool TDZZipBarcode::ResizeBy(int, int) { return false; }

void TDZZipBarcode::FitToLabel() { CenterOnLabel(); }

bool TDZZipBarcode::Edit(int mode) {
  TBarcodeDialogs* dialogs = BarcodeDialogsOf(Surface());
  // Without dialogs nothing changes, and only mode 2 reports false.
  if (!dialogs) return mode != 2;
  TZipBarcodeDialogValues v;
  v.ZipCode = ZipCode();
  v.BarColor = barColor_;
  v.BackColor = backColor_;
  v.Transparent = transparent_;
  v.DataSet.Present = link_.HasDataSet();
  v.DataSet.Open = link_.DataSetActive();
  v.DataSet.FieldNames = link_.FieldNames();
  v.DataField = dataField_;
  v.DataGubun = dataGubun_;
  if (!dialogs->EditZipBarcode(v)) return false;
  MarkModified();
  barColor_ = v.BarColor;
  backColor_ = v.BackColor;
  transparent_ = v.Transparent;
  // The source must be dgField before SetDataField, because Rebind unbinds any other source.
  if (v.DataGubun == dgField) {
    dataGubun_ = dgField;
    SetDataField(v.DataField);
  } else {
    SetDataGubun(dgFixed);
    SetZipCode(v.ZipCode);
  }
  // Colours may have changed even when the code did not, so the object repaints unconditionally.
  Invalidate();
  return true;
}

void TDZZipBarcode::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  TDZGraphic::PrintTo(preview, left, top, clipX, clipY);
  const PrintClips clips = Surface() ? BuildPrintClips(*Surface(), left, top, clipX, clipY) : PrintClips{};
  preview.Canvas().ZipBarcode(code_, barColor_, transparent_, backColor_, ucMillimetres, left + LeftMM(),
                              top + TopMM(), left + LeftMM() + WidthMM(), top + TopMM() + HeightMM(),
                              clips.Outer, clips.Inner);
}

}  // namespace ornis
