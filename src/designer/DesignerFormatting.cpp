// The formatting commands of the selection: font, text alignment and
// layout, auto size, the three colours and the property dialog. Each changes
// the first selected object, copies the change to those other selected
// objects whose kind has the attribute (text settings only to texts, caption
// fonts only to barcodes, a whole style only to objects of the first one's
// class; selected groups are left alone), and records its undo step first, so
// that every caller (menu, toolbar, popup, key) records the same.
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "objects/Barcode.h"
#include "objects/CustomLabel.h"
#include "objects/WordArt.h"

#include <typeinfo>

namespace ornis {

namespace {

bool IsWordArt(const TDZGraphic* o) { return dynamic_cast<const TDZWordArt*>(o) != nullptr; }
TDZCustomLabel* AsText(TDZGraphic* o) { return dynamic_cast<TDZCustomLabel*>(o); }
// Labels, memos, data fields and UDF texts: the text objects without word art.
TDZCustomLabel* AsPlainText(TDZGraphic* o) { return IsWordArt(o) ? nullptr : AsText(o); }

bool IsBarcode(const TDZGraphic* o) { return dynamic_cast<const TDZBarcode*>(o) != nullptr; }
bool IsSameClass(const TDZGraphic* a, const TDZGraphic* b) { return typeid(*a) == typeid(*b); }

// CopyStyle's flags mean different attributes in each class, so a change is
// copied only to the objects that `accepts` names as having it (AsText,
// AsPlainText, IsBarcode, ...).
template <typename Accepts>
void CopyToOthers(const std::vector<TDZGraphic*>& targets, int flags, Accepts accepts) {
  for (size_t i = 1; i < targets.size(); ++i)
    if (accepts(targets[i])) targets[i]->CopyStyle(*targets.front(), flags);
}

// The objects whose kind has an attribute (HasFill, HasLine).
std::vector<TDZGraphic*> OfKinds(std::vector<TDZGraphic*> objects, bool (*has)(TObjectType)) {
  std::erase_if(objects, [has](const TDZGraphic* o) { return !has(o->ObjectType()); });
  return objects;
}

// An object whose pen follows its brush gets the pen colour of its brush.
void MatchPen(TDZGraphic* o) {
  if (o->MatchBrushColor()) o->SetPenColor(o->Brush().Color);
}

}  // namespace

std::vector<TDZGraphic*> TdzDesigner::FormattingTargets() const {
  std::vector<TDZGraphic*> out;
  if (selection_.empty() || selection_.front().IsGroup()) return out;
  for (const TSelItem& item : selection_)
    if (!item.IsGroup())
      if (TDZGraphic* o = ObjectById(item.objectId)) out.push_back(o);
  return out;
}

void TdzDesigner::AfterFormatting(const std::vector<TDZGraphic*>& targets) {
  for (TDZGraphic* o : targets) UpdateHandles(o);
  SetModified(true);
  emit AfterSelectedChange(SelectionCount());
  emit GeometryChanged();
}

bool TdzDesigner::ApplyFont(const TFontChange& change) {
  const std::vector<TDZGraphic*> targets = FormattingTargets();
  if (targets.empty()) return false;
  TDZGraphic* first = targets.front();
  TDZCustomLabel* text = AsText(first);
  auto* barcode = dynamic_cast<TDZBarcode*>(first);
  if (!text && !barcode) return false;
  RecordAttribute(targets, acFont);
  TFont font = text ? text->Font() : barcode->Font();
  int textFlags = 0, barcodeFlags = 0;
  if (change.Name) {
    font.Name = *change.Name;
    textFlags |= 2;
    barcodeFlags |= 1;
  }
  if (change.Size) {
    font.Size = *change.Size;
    textFlags |= 4;
    barcodeFlags |= 2;
  }
  if (change.Style) {
    font.Style = *change.Style;
    textFlags |= 8;
    barcodeFlags |= 4;
  }
  if (text) {
    text->SetFont(font);
    CopyToOthers(targets, textFlags, AsText);
  } else {
    barcode->SetFont(font);
    CopyToOthers(targets, barcodeFlags, IsBarcode);
  }
  AfterFormatting(targets);
  return true;
}

bool TdzDesigner::ApplyWholeFont(const TFont& font) {
  const std::vector<TDZGraphic*> targets = FormattingTargets();
  if (targets.empty()) return false;
  TDZCustomLabel* text = AsText(targets.front());
  auto* barcode = dynamic_cast<TDZBarcode*>(targets.front());
  if (!text && !barcode) return false;
  RecordAttribute(targets, acFont);
  if (text) {
    text->SetFont(font);
    CopyToOthers(targets, 2 | 4 | 8 | 16, AsText);
  } else {
    TFont f = barcode->Font();
    f.Name = font.Name;
    f.Size = font.Size;
    f.Style = font.Style;
    barcode->SetFont(f);
    CopyToOthers(targets, 1 | 2 | 4, IsBarcode);
  }
  AfterFormatting(targets);
  return true;
}

bool TdzDesigner::ApplyTextAlignment(TAlignment alignment) {
  const std::vector<TDZGraphic*> targets = FormattingTargets();
  if (targets.empty()) return false;
  RecordAttribute(targets, acAlignment);
  if (TDZCustomLabel* text = AsText(targets.front())) {
    text->SetAlignment(alignment);
    CopyToOthers(targets, 32, AsText);
  }
  AfterFormatting(targets);
  return true;
}

bool TdzDesigner::ApplyTextLayout(TTextLayout layout) {
  const std::vector<TDZGraphic*> targets = FormattingTargets();
  if (targets.empty()) return false;
  RecordAttribute(targets, acLayout);
  if (TDZCustomLabel* text = AsPlainText(targets.front())) {
    text->SetLayout(layout);
    CopyToOthers(targets, 64, AsPlainText);
  }
  AfterFormatting(targets);
  return true;
}

bool TdzDesigner::ApplyAutoSize(bool on) {
  const std::vector<TDZGraphic*> targets = FormattingTargets();
  if (targets.empty()) return false;
  TDZCustomLabel* text = AsPlainText(targets.front());
  if (!text) return false;
  // Auto size changes the bounds and word wrap too: the whole objects are kept.
  RecordObjectState(targets);
  text->SetAutoSize(on);
  text->SetWordWrap(!on);
  CopyToOthers(targets, 256 | 512, AsText);
  AfterFormatting(targets);
  return true;
}

bool TdzDesigner::ApplyFontColor(TColor color) {
  const std::vector<TDZGraphic*> targets = FormattingTargets();
  if (targets.empty()) return false;
  RecordAttribute(targets, acFontColor);
  if (TDZCustomLabel* text = AsText(targets.front())) {
    TFont f = text->Font();
    f.Color = color;
    text->SetFont(f);
    CopyToOthers(targets, 16, AsText);
  }
  AfterFormatting(targets);
  return true;
}

bool TdzDesigner::ApplyFillColor(TColor color) {
  const std::vector<TDZGraphic*> targets = OfKinds(FormattingTargets(), HasFill);
  if (targets.empty()) return false;
  RecordAttribute(targets, acBackground);
  // Each object takes the colour by its own kind's rule: a text its
  // background, a shape its brush (and its pen where the pen follows it).
  for (TDZGraphic* o : targets) {
    if (TDZCustomLabel* text = AsText(o)) {
      text->SetTransparent(false);
      text->SetColor(color);
    } else {
      o->SetBrush(TBrush{color, bsSolid});
      MatchPen(o);
    }
  }
  AfterFormatting(targets);
  return true;
}

bool TdzDesigner::ApplyNoFill() {
  const std::vector<TDZGraphic*> targets = OfKinds(FormattingTargets(), HasFill);
  if (targets.empty()) return false;
  RecordAttribute(targets, acBackground);
  for (TDZGraphic* o : targets) {
    if (TDZCustomLabel* text = AsText(o))
      text->SetTransparent(true);
    else
      o->SetBrush(TBrush{o->Brush().Color, bsClear});
  }
  AfterFormatting(targets);
  return true;
}

bool TdzDesigner::ApplyLineColor(TColor color) {
  const std::vector<TDZGraphic*> targets = OfKinds(FormattingTargets(), HasLine);
  if (targets.empty()) return false;
  RecordAttribute(targets, acBrushPenColor);
  for (TDZGraphic* o : targets) {
    o->SetPenColor(color);
    if (o->MatchBrushColor()) o->SetBrushColor(color);
  }
  AfterFormatting(targets);
  return true;
}

bool TdzDesigner::EditSelectedProperties() {
  const std::vector<TDZGraphic*> targets = FormattingTargets();
  if (targets.empty() || textEditing_ || DragRunning()) return false;
  std::vector<QByteArray> before;
  for (const TDZGraphic* o : targets) before.push_back(DesignFile::ObjectsToBytes({o}));
  // A property dialog changes only its own object, and marks the design
  // modified exactly when it ends with OK: only then do the other selected
  // objects of the same class take its whole style.
  const std::uint64_t marks = modifiedMarks_;
  targets.front()->Edit(2);
  if (modifiedMarks_ != marks)
    CopyToOthers(targets, 0xFFFF, [&](const TDZGraphic* o) { return IsSameClass(o, targets.front()); });
  TObjectStateStep step;
  for (size_t i = 0; i < targets.size(); ++i)
    if (DesignFile::ObjectsToBytes({targets[i]}) != before[i]) step.Entries.push_back({targets[i]->Id(), before[i]});
  if (!step.Entries.empty()) RecordStep(std::move(step));
  AfterFormatting(targets);
  return true;
}

bool TdzDesigner::EditObjectProperties(TDZGraphic* object) {
  if (!object || textEditing_) return false;
  const ObjectId id = object->Id();
  const QByteArray before = DesignFile::ObjectsToBytes({object});
  const bool accepted = object->Edit(2);
  TDZGraphic* o = ObjectById(id);
  if (o && DesignFile::ObjectsToBytes({o}) != before) {
    TObjectStateStep step;
    step.Entries.push_back({id, before});
    RecordStep(std::move(step));
    UpdateHandles(o);
  }
  return accepted;
}

}  // namespace ornis
