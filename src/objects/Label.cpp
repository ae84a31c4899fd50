/*
 * Implements the text label's edit modes, its in-place editing and its printing, and sets up the
 * memo. In-place editing hides the label, takes a text editor from the surface and copies each
 * text change back into the caption. Ending it shows the label again, tells the surface and frees
 * the editor, in that order. Both start and end check inPlaceEditing_, so a repeated call does
 * nothing. The property path fills dialog values from the label and applies them only when the
 * dialog returns OK.
 */
#include "objects/Label.h"

#include <QCoreApplication>

#include "objects/DataText.h"
#include "objects/ObjectDialogs.h"
#include "objects/Surface.h"
#include "print/TdzPreview.h"

namespace ornis {

// The text is built once, on the first call, and shared afterwards.
const QString& TDZLabel::CreditText() {
  static const QString text = QStringLiteral(
      "Pavorin Ornis Flex 6\n"
      "Label design, printing and mail merge\n"
      "made by the Ornis Flex team at Pavorin");
  return text;
}

TDZLabel::TDZLabel(TDZSurface* surface) : TDZCustomLabel(surface) {
  SetObjectType(otLabel);
  SetKindCaption(KindCaptionOf(otLabel));
  InitCaption(kInitialCaption);
}

// The editor (if open) goes with the label; the surface forgets an edit of
// an object it has freed.
TDZLabel::~TDZLabel() = default;

bool TDZLabel::Edit(int mode) {
  switch (mode) {
    case 1: return true;
    case 2: EditProperties(); return false;
    case 3: StartInPlaceEditing(); return false;
    default: return true;
  }
}

void TDZLabel::StartInPlaceEditing() {
  // Without a surface there is nowhere to put an editor, so nothing starts.
  if (inPlaceEditing_ || !Surface()) return;
  SetVisible(false);
  Surface()->TextEditingStarted(this);
  editor_ = Surface()->CreateTextEditor(*this);
  editor_->SetEditorFont(Font(), ZoomedFontSize());
  editor_->SetEditorBounds(GetBoundsRect());
  editor_->SetLines(Caption().split(QLatin1Char('\n')));
  if (Caption() == kInitialCaption) editor_->SelectAll();
  inPlaceEditing_ = true;
  editor_->ShowAndFocus();
}

void TDZLabel::EditorTextChanged() {
  if (!inPlaceEditing_ || !editor_) return;
  SetCaption(editor_->Text());
  // The editor's bounds follow the label's box again after the caption changes.
  editor_->SetEditorBounds(GetBoundsRect());
}

void TDZLabel::EndInPlaceEditing() {
  if (!inPlaceEditing_) return;
  // Clearing the flag first makes a nested call during the steps below, such as a focus loss,
  // return at once.
  inPlaceEditing_ = false;
  // Keep the editor alive until the end of this call: it may be the caller.
  std::unique_ptr<TdzTextEditor> editor = std::move(editor_);
  SetVisible(true);
  if (Surface()) Surface()->TextEditingEnded(this);
  editor.reset();
  // The caption is upper-cased before the comparison, so the keyword matches in any letter case.
  if (Caption().toUpper() == kCreditKeyword) {
    SetAutoSize(true);
    SetCaption(CreditText());
    if (Surface()) Surface()->UpdateHandles(this);
  }
}

void TDZLabel::EditProperties() {
  TObjectDialogs* dialogs = Surface() ? Surface()->ObjectDialogs() : nullptr;
  if (!dialogs) return;
  TLabelDialogValues v;
  v.Font = Font();
  v.Color = Color();
  v.Alignment = AlignmentIndex(Alignment());
  v.Layout = LayoutIndex(Layout());
  v.Transparent = Transparent();
  v.AutoSize = AutoSize();
  // On cancel, the label is neither changed nor marked modified.
  if (!dialogs->EditLabel(KindCaption() + QCoreApplication::translate("ObjectType", " 属性"), v)) return;
  MarkModified();
  ApplyTextDialogSettings(*this, {v.Alignment, v.Layout, v.Transparent, v.AutoSize, v.Color, v.Font});
}

void TDZLabel::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  TDZCustomLabel::PrintTo(preview, left, top, clipX, clipY);
  RecordTextBox(*this, preview, GetLabelText(), left, top, clipX, clipY);
}

TDZMemo::TDZMemo(TDZSurface* surface) : TDZCustomLabel(surface) {
  SetObjectType(otMemo);
  SetKindCaption(KindCaptionOf(otMemo));
  InitCaption(TDZLabel::kInitialCaption);
}

}  // namespace ornis
