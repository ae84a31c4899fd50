/*
 * Implements the data field object and the helpers of its dialog. The object's field link calls
 * Rebind when the table opens or closes or the source changes, and FollowRecord when the record
 * moves; both end in ShowText, which sets the caption without marking the design modified. Edit
 * fills the dialog from the object and, on OK, stores the field and applies the text settings.
 * PrintTo moves to the current record's value before it records the text box.
 */
#include "objects/DataField.h"

#include "objects/DataDialogs.h"
#include "objects/DataText.h"
#include "objects/ObjectDialogs.h"
#include "objects/Surface.h"

namespace ornis {

TDataDialogs* DataDialogsOf(const TDZSurface* surface) {
  // Null when the surface has no dialogs or its dialogs do not derive from TDataDialogs.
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
  // A current field that is empty or not listed starts on the first entry: choices {A, B} with "C"
  // give 0.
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
  // Equal text returns early, so a notification that brings the same value costs no repaint.
  if (text == Caption()) return;
  Invalidate();
  // InitCaption instead of SetCaption, so the Modified flag is not touched.
  InitCaption(text);
  AdjustBounds();
  Invalidate();
  // The handles follow a size change from auto size, except while objects are being read.
  if (AutoSize() && Surface() && !Surface()->IsReadingObjects()) Surface()->UpdateHandles(this);
}

bool TDZData::Edit(int mode) {
  // The field tool needs an open data table.
  if (!link_.DataSetActive()) return false;
  TDataDialogs* dialogs = DataDialogsOf(Surface());
  if (!dialogs) return true;
  TFieldDialogValues v;
  v.FieldNames = link_.FieldNames();
  // Mode 1 starts with no field chosen, as for a new object.
  v.DataField = mode == 1 ? QString() : dataField_;
  v.Font = Font();
  v.Color = Color();
  v.Alignment = AlignmentIndex(Alignment());
  v.Transparent = Transparent();
  v.AutoSize = AutoSize();
  if (!dialogs->EditField(v)) return true;
  // Marked here because SetDataField itself does not mark the design modified.
  MarkModified();
  SetDataField(v.DataField);
  ApplyTextDialogSettings(*this, {v.Alignment, -1, v.Transparent, v.AutoSize, v.Color, v.Font});
  return true;
}

void TDZData::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  TDZCustomLabel::PrintTo(preview, left, top, clipX, clipY);
  // The record current now, even when the table's controls are held still.
  FollowRecord();
  // The background as the surface shows it; the record's value as it is.
  RecordTextBox(*this, preview, Caption(), left, top, clipX, clipY, true);
}

}  // namespace ornis
