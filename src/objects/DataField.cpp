#include "objects/DataField.h"

#include "objects/DataDialogs.h"
#include "objects/ObjectDialogs.h"
#include "objects/Surface.h"
#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"

namespace ornis {

TDataDialogs* DataDialogsOf(const TDZSurface* surface) {
  return surface ? dynamic_cast<TDataDialogs*>(surface->ObjectDialogs()) : nullptr;
}

QStringList FieldDialogChoices(const QStringList& fieldNames) {
  static const QStringList bookkeeping{QStringLiteral("Checked"), QStringLiteral("Group_No"),
                                       QStringLiteral("Member_No")};
  QStringList out;
  for (const QString& name : fieldNames)
    if (!bookkeeping.contains(name)) out << name;
  return out;
}

int FieldDialogStartIndex(const QStringList& choices, const QString& dataField) {
  if (choices.isEmpty()) return -1;
  const qsizetype at = choices.indexOf(dataField);
  return at >= 0 ? static_cast<int>(at) : 0;
}

TDZData::TDZData(TDZSurface* surface)
    : TDZCustomLabel(surface), link_(surface, {[this] { Rebind(); }, [this] { FollowRecord(); }}) {
  SetObjectType(otData);
  SetKindCaption(KindCaptionOf(otData));
}

void TDZData::SetDataField(const QString& name) {
  dataField_ = name;
  Rebind();
}

void TDZData::Rebind() {
  if (link_.DataSetActive()) {
    link_.Bind(dataField_);
    ShowText(link_.FieldBound() ? link_.DisplayText() : ErrorCaption(dataField_));
  } else {
    link_.Unbind();
    ShowText(ClosedCaption(dataField_));
  }
}

void TDZData::FollowRecord() {
  if (link_.FieldBound()) ShowText(link_.DisplayText());
}

void TDZData::ShowText(const QString& text) {
  if (text == Caption()) return;
  Invalidate();
  InitCaption(text);
  AdjustBounds();
  Invalidate();
  if (AutoSize() && Surface() && !Surface()->IsReadingObjects()) Surface()->UpdateHandles(this);
}

bool TDZData::Edit(int mode) {
  // The field tool needs an open data table.
  if (!link_.DataSetActive()) return false;
  TDataDialogs* dialogs = DataDialogsOf(Surface());
  if (!dialogs) return true;
  TFieldDialogValues v;
  v.FieldNames = link_.FieldNames();
  v.DataField = mode == 1 ? QString() : dataField_;
  v.Font = Font();
  v.Color = Color();
  v.Alignment = Alignment() == taCenter ? 1 : Alignment() == taRightJustify ? 2 : 0;
  v.Transparent = Transparent();
  v.AutoSize = AutoSize();
  if (!dialogs->EditField(v)) return true;
  MarkModified();
  SetDataField(v.DataField);
  SetAlignment(v.Alignment == 1 ? taCenter : v.Alignment == 2 ? taRightJustify : taLeftJustify);
  SetTransparent(v.Transparent);
  SetAutoSize(v.AutoSize);
  SetWordWrap(!v.AutoSize);
  SetColor(v.Color);
  SetFont(v.Font);
  AdjustBounds();
  Invalidate();
  if (Surface()) Surface()->UpdateHandles(this);
  return true;
}

void TDZData::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  TDZCustomLabel::PrintTo(preview, left, top, clipX, clipY);
  // The record current now, even when the table's controls are held still.
  FollowRecord();
  const PrintClips clips = Surface() ? BuildPrintClips(*Surface(), left, top, clipX, clipY) : PrintClips{};
  TdzCanvas& canvas = preview.Canvas();
  // The background as the surface shows it.
  canvas.Brush = TdzBrush{Color(), Transparent() ? bsClear : bsSolid};
  canvas.Font = TdzFont{Font().Color, Font().Name, Font().Size, Font().Style};
  canvas.TextRect(Caption(), Alignment(), Layout(), WordWrap(), ucMillimetres, left + LeftMM(), top + TopMM(),
                  left + LeftMM() + WidthMM(), top + TopMM() + HeightMM(), clips.Outer, clips.Inner);
}

}  // namespace ornis
