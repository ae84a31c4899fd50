// Undo and redo of the design surface. Recording happens inside the
// surface's own operations; undoing a step applies it and yields the step
// that takes it back again, which goes onto the redo list (and the other
// way round for redo).
#include <algorithm>
#include <map>
#include <set>

#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "designfile/DesignCodec.h"
#include "objects/Barcode.h"
#include "objects/CustomLabel.h"
#include "objects/Image.h"
#include "objects/Line.h"
#include "objects/WordArt.h"

namespace ornis {

namespace {

// The usual overload-set helper. It inherits each lambda's call operator, so one object can visit
// every step alternative.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

// A text object here is any object derived from TDZCustomLabel.
bool IsText(const TDZGraphic& o) { return dynamic_cast<const TDZCustomLabel*>(&o) != nullptr; }

}  // namespace

// --- the lists -----------------------------------------------------------

void TdzDesigner::FireUndoInfo() {
  // Both list lengths are sent after every change, so listeners can enable undo and redo
  // independently.
  emit AfterUndoInfoChange(undo_.Count());
  emit AfterRedoInfoChange(undo_.RedoCount());
}

void TdzDesigner::SetMaxUndoLevel(int n) {
  undo_.SetMaxLevel(n);
  FireUndoInfo();
}

void TdzDesigner::SetUndoByteBudget(std::size_t bytes) {
  undo_.SetByteBudget(bytes);
  FireUndoInfo();
}

void TdzDesigner::ClearUndo() {
  undo_.Clear();
  FireUndoInfo();
}

void TdzDesigner::RecordStep(TUndoStep step) {
  undo_.Record(std::move(step));
  FireUndoInfo();
}

// A drag counts as running while moving, resizing, or while the left button is held down.
bool TdzDesigner::DragRunning() const { return moving_ || resizing_ || buttonState_ == bsLeftDown; }

bool TdzDesigner::CanUndo() const { return undo_.Count() > 0 && !textEditing_ && !DragRunning(); }

bool TdzDesigner::CanRedo() const { return undo_.RedoCount() > 0 && !textEditing_ && !DragRunning(); }

// Refused during text editing or a drag. Apply returns the inverse step, and that inverse goes
// onto the redo list.
bool TdzDesigner::Undo() {
  if (textEditing_ || DragRunning()) return false;
  std::optional<TUndoStep> step = undo_.TakeUndo();
  if (!step) return false;
  // An empty step is taken off the list but leaves nothing to redo.
  if (!IsEmptyStep(*step)) undo_.PushRedo(Apply(std::move(*step)));
  SetModified(true);
  FireUndoInfo();
  emit GeometryChanged();
  return true;
}

// The mirror of Undo: the inverse of a redone step goes back onto the undo list.
bool TdzDesigner::Redo() {
  if (textEditing_ || DragRunning()) return false;
  std::optional<TUndoStep> step = undo_.TakeRedo();
  if (!step) return false;
  if (!IsEmptyStep(*step)) undo_.PushUndo(Apply(std::move(*step)));
  SetModified(true);
  FireUndoInfo();
  emit GeometryChanged();
  return true;
}

// --- recording -----------------------------------------------------------

int TdzDesigner::IndexOf(ObjectId id) const {
  // Linear scan of the surface order; returns -1 when no object has the id.
  for (size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i]->Id() == id) return static_cast<int>(i);
  return -1;
}

// Stores ids only. Undoing serializes the objects as they are at that moment, so the redo step
// holds their current content.
void TdzDesigner::RecordInsert(const std::vector<ObjectId>& ids) { RecordStep(TInsertStep{ids}); }

// An empty id list means the expanded selection. The group list and the selection are copied
// whole.
void TdzDesigner::RecordDelete(const std::vector<ObjectId>& given) {
  const std::vector<ObjectId> ids = given.empty() ? ExpandSelectionIds() : given;
  const std::set<ObjectId> wanted(ids.begin(), ids.end());
  TDeleteStep step;
  std::vector<const TDZGraphic*> objects;
  // Walking objects_, rather than the ids, keeps Ids, Positions and Stream in surface order with
  // positions rising, and reinsertion in that order lands each object back in place. Example:
  // deleting b and d (positions 1 and 3) from [a,b,c,d] leaves [a,c]; inserting b at 1 gives
  // [a,b,c], then d at 3 gives [a,b,c,d].
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (!wanted.count(objects_[i]->Id())) continue;
    objects.push_back(objects_[i].get());
    step.Ids.push_back(objects_[i]->Id());
    step.Positions.push_back(static_cast<int>(i));
  }
  step.Stream = DesignFile::ObjectsToBytes(objects);
  step.Groups = groups_;
  step.Selection = selection_;
  RecordStep(std::move(step));
}

// Captures the bounds in millimetres, plus the field for the object's type. SetGeometry applies
// those type fields only when they are non-negative.
TGeometryEntry TdzDesigner::GeometryOf(const TDZGraphic& o) {
  TGeometryEntry e;
  e.Id = o.Id();
  e.Left = o.LeftMM();
  e.Top = o.TopMM();
  e.Width = o.WidthMM();
  e.Height = o.HeightMM();
  if (const auto* line = dynamic_cast<const TDZLine*>(&o)) e.LineDirection = static_cast<std::int8_t>(line->LineDirection());
  if (const auto* text = dynamic_cast<const TDZCustomLabel*>(&o)) e.AutoSize = text->AutoSize() ? 1 : 0;
  if (const auto* image = dynamic_cast<const TDZImage*>(&o)) e.ImageSizeMode = static_cast<std::int8_t>(image->SizeMode());
  return e;
}

// Builds the id index once, so long id lists stay linear. Ids with no object are skipped.
void TdzDesigner::RecordGeometry(const std::vector<ObjectId>& ids, bool fromKeys) {
  TGeometryStep step;
  step.FromKeys = fromKeys;
  step.Entries.reserve(ids.size());
  const std::unordered_map<ObjectId, TDZGraphic*> index = IdIndex();
  for (ObjectId id : ids)
    if (auto it = index.find(id); it != index.end()) step.Entries.push_back(GeometryOf(*it->second));
  RecordStep(std::move(step));
}

// Captures every field any attribute code may restore, geometry included, so one entry serves
// every code.
TAttributeEntry TdzDesigner::AttributesOf(const TDZGraphic& o) const {
  TAttributeEntry e;
  e.Id = o.Id();
  e.BrushColor = o.Brush().Color;
  e.BrushStyle = o.Brush().Style;
  e.PenColor = o.Pen().Color;
  e.Geometry = GeometryOf(o);
  if (const auto* text = dynamic_cast<const TDZCustomLabel*>(&o)) {
    e.Font = text->Font();
    e.FontColor = text->Font().Color;
    e.Transparent = text->Transparent();
    e.Color = text->Color();
    e.Alignment = text->Alignment();
    e.Layout = text->Layout();
  } else if (const auto* barcode = dynamic_cast<const TDZBarcode*>(&o)) {
    e.Font = barcode->Font();
  }
  return e;
}

// An empty list means the expanded selection. Only objects the code applies to get an entry; an
// unknown code gives a step with no entries, and it is still recorded.
void TdzDesigner::RecordAttribute(const std::vector<TDZGraphic*>& given, int code) {
  const std::vector<TDZGraphic*> objects = given.empty() ? ExpandSelection() : given;
  TAttributeStep step;
  step.Code = code;
  for (const TDZGraphic* o : objects) {
    const bool text = IsText(*o);
    bool applies = false;
    switch (code) {
      case acFont: applies = text || dynamic_cast<const TDZBarcode*>(o); break;  // a barcode's caption font too
      case acAlignment:
      case acLayout:
      case acFontColor: applies = text; break;
      case acBackground:
      case acBrushPenColor: applies = true; break;
      default: break;
    }
    if (applies) step.Entries.push_back(AttributesOf(*o));
  }
  RecordStep(std::move(step));
}

// Each object is serialized alone, so ApplyObjectState can replace it in place.
void TdzDesigner::RecordObjectState(const std::vector<TDZGraphic*>& objects) {
  TObjectStateStep step;
  for (const TDZGraphic* o : objects)
    step.Entries.push_back({o->Id(), DesignFile::ObjectsToBytes({o})});
  RecordStep(std::move(step));
}

// Records the whole surface order by id.
void TdzDesigner::RecordOrder() {
  TOrderStep step;
  step.Order.reserve(objects_.size());
  for (const auto& o : objects_) step.Order.push_back(o->Id());
  RecordStep(std::move(step));
}

// Snapshots all groups and the selection, plus the current group id of each listed object that
// exists.
void TdzDesigner::RecordGroups(const std::vector<ObjectId>& ids) {
  TGroupStep step;
  step.Groups = groups_;
  for (ObjectId id : ids)
    if (const TDZGraphic* o = ObjectById(id)) step.ObjectGroups.emplace_back(id, o->GroupId());
  step.Selection = selection_;
  RecordStep(std::move(step));
}

// Each entry pairs an object id with its lock state.
void TdzDesigner::RecordLock(const std::vector<TDZGraphic*>& objects) {
  TLockStep step;
  for (const TDZGraphic* o : objects) step.Entries.emplace_back(o->Id(), o->Locked());
  RecordStep(std::move(step));
}

// --- applying --------------------------------------------------------------

TUndoStep TdzDesigner::Apply(TUndoStep step) {
  // Each apply function changes the surface and returns the step that reverses it.
  return std::visit(Overloaded{
                        [this](const TInsertStep& s) { return ApplyInsert(s); },
                        [this](const TDeleteStep& s) { return ApplyDelete(s); },
                        [this](const TGeometryStep& s) { return ApplyGeometry(s); },
                        [this](const TAttributeStep& s) { return ApplyAttribute(s); },
                        [this](const TObjectStateStep& s) { return ApplyObjectState(s); },
                        [this](const TOrderStep& s) { return ApplyOrder(s); },
                        [this](const TGroupStep& s) { return ApplyGroups(s); },
                        [this](const TLockStep& s) { return ApplyLock(s); },
                    },
                    step);
}

void TdzDesigner::RemoveObjects(const std::vector<ObjectId>& ids) {
  const std::set<ObjectId> doomed(ids.begin(), ids.end());
  // The set makes the erase one pass over objects_, whatever the number of ids.
  std::erase_if(objects_, [&](const std::unique_ptr<TDZGraphic>& o) { return doomed.count(o->Id()) != 0; });
  ForgetFreedEditor();
  feedback_.clear();
  // An object that was grouped since leaves its group; groups left empty go.
  NormalizeGroups();
}

// Undoing an insert deletes the objects. The inverse is captured the way RecordDelete does it, so
// redo can put back the same objects, ids and places. Inserted ids that are already gone are
// skipped.
TUndoStep TdzDesigner::ApplyInsert(const TInsertStep& s) {
  std::vector<ObjectId> present;
  for (ObjectId id : s.Ids)
    if (ObjectById(id)) present.push_back(id);
  TDeleteStep inverse;
  {
    std::vector<const TDZGraphic*> objects;
    const std::set<ObjectId> wanted(present.begin(), present.end());
    for (size_t i = 0; i < objects_.size(); ++i) {
      if (!wanted.count(objects_[i]->Id())) continue;
      objects.push_back(objects_[i].get());
      inverse.Ids.push_back(objects_[i]->Id());
      inverse.Positions.push_back(static_cast<int>(i));
    }
    // With nothing present the stream stays empty and Ids does too, so ApplyDelete does not decode
    // it.
    if (!objects.empty()) inverse.Stream = DesignFile::ObjectsToBytes(objects);
    inverse.Groups = groups_;
    inverse.Selection = selection_;
  }
  // The selection is cleared before the removal, so no selected item names a freed object.
  ClearSelection();
  RemoveObjects(present);
  emit RepaintRequested(QRect());
  return inverse;
}

// Restores the deleted objects from the stream. If decoding fails, or the counts disagree, nothing
// is restored and an insert step with no ids comes back.
TUndoStep TdzDesigner::ApplyDelete(const TDeleteStep& s) {
  std::vector<std::unique_ptr<TDZGraphic>> made;
  if (!s.Ids.empty()) {
    try {
      made = DesignFile::ObjectsFromBytes(*this, s.Stream);
    } catch (const FormatError&) {
      made.clear();  // our own bytes: cannot happen; nothing is restored
    }
  }
  TInsertStep inverse;
  // The decoded objects, ids and positions pair up by index, so all three counts must match.
  if (made.size() != s.Ids.size() || made.size() != s.Positions.size()) return inverse;
  ClearSelection();
  for (size_t i = 0; i < made.size(); ++i) {
    if (ObjectById(s.Ids[i])) continue;  // never the case: ids are not handed out twice
    // The original id is restored, so later steps that name it find the object again.
    made[i]->RestoreId(s.Ids[i]);
    made[i]->SetZoom(zoom_);
    made[i]->UpdateBounds();
    // The clamp keeps the index within the current list when fewer objects exist now than when the
    // step was recorded.
    const int at = std::clamp(s.Positions[i], 0, ObjectCount());
    TDZGraphic* o = objects_.insert(objects_.begin() + at, std::move(made[i]))->get();
    o->SetVisible(true);
    inverse.Ids.push_back(o->Id());
  }
  // The group list saved at delete time replaces the current one. Normalizing then drops any link
  // to a group or object that does not exist.
  groups_ = s.Groups;
  NormalizeGroups();
  // Only top-level groups and objects that exist are selected again.
  for (const TSelItem& item : s.Selection) {
    if (item.IsGroup()) {
      if (std::any_of(groups_.begin(), groups_.end(), [&](const TGroupInfo& g) { return g.Id == item.groupId && g.ParentId == 0; }))
        Select(item);
    } else if (TDZGraphic* o = ObjectById(item.objectId)) {
      Select(o);
    }
  }
  emit RepaintRequested(QRect());
  return inverse;
}

// A negative field means the value was not recorded for this object type. Auto size is set only
// when it differs.
void TdzDesigner::SetGeometry(TDZGraphic& o, const TGeometryEntry& e) {
  if (e.LineDirection >= 0)
    if (auto* line = dynamic_cast<TDZLine*>(&o)) line->SetLineDirection(static_cast<TLineDirection>(e.LineDirection));
  if (e.AutoSize >= 0)
    if (auto* text = dynamic_cast<TDZCustomLabel*>(&o); text && text->AutoSize() != (e.AutoSize != 0))
      text->SetAutoSize(e.AutoSize != 0);
  if (e.ImageSizeMode >= 0)
    if (auto* image = dynamic_cast<TDZImage*>(&o)) image->SetSizeMode(e.ImageSizeMode);
  // The bounds last, so that auto size does not change what was recorded.
  o.SetObjectBounds(e.Left, e.Top, e.Width, e.Height);
}

// Entries are applied last-first, and the inverse is reversed afterwards, so it lists the ids in
// the step's own order.
TUndoStep TdzDesigner::ApplyGeometry(const TGeometryStep& s) {
  TGeometryStep inverse;
  inverse.FromKeys = s.FromKeys;
  // Objects looked up once: a step over many objects stays linear.
  const std::unordered_map<ObjectId, TDZGraphic*> byId = IdIndex();
  for (auto it = s.Entries.rbegin(); it != s.Entries.rend(); ++it) {
    auto found = byId.find(it->Id);
    if (found == byId.end()) continue;
    inverse.Entries.push_back(GeometryOf(*found->second));
    SetGeometry(*found->second, *it);
  }
  std::reverse(inverse.Entries.begin(), inverse.Entries.end());
  UpdateAllHandles();
  return inverse;
}

// The inverse captures the full attribute entry before any change, but only the fields that belong
// to Code are applied.
TUndoStep TdzDesigner::ApplyAttribute(const TAttributeStep& s) {
  TAttributeStep inverse;
  inverse.Code = s.Code;
  for (auto it = s.Entries.rbegin(); it != s.Entries.rend(); ++it) {
    TDZGraphic* o = ObjectById(it->Id);
    if (!o) continue;
    inverse.Entries.push_back(AttributesOf(*o));
    auto* text = dynamic_cast<TDZCustomLabel*>(o);
    // The brush is copied from the object, so brush fields other than Color and Style stay as they
    // are.
    const auto brushAndPen = [&] {
      TBrush brush = o->Brush();
      brush.Color = it->BrushColor;
      brush.Style = static_cast<TBrushStyle>(it->BrushStyle);
      o->SetBrush(brush);
      o->SetPenColor(it->PenColor);
    };
    switch (s.Code) {
      case acFont:
        if (text)
          text->SetFont(it->Font);
        else if (auto* barcode = dynamic_cast<TDZBarcode*>(o))
          barcode->SetFont(it->Font);
        break;
      case acAlignment:
        if (text) text->SetAlignment(it->Alignment);
        break;
      case acLayout:
        if (text) text->SetLayout(it->Layout);
        break;
      case acFontColor:
        if (text) {
          TFont f = text->Font();
          f.Color = it->FontColor;
          text->SetFont(f);
        }
        break;
      // Background means fill colour and transparency for text, and brush and pen for every other
      // object.
      case acBackground:
        if (text) {
          text->SetColor(it->Color);
          text->SetTransparent(it->Transparent);
        } else {
          brushAndPen();
        }
        break;
      case acBrushPenColor: brushAndPen(); break;
      default: break;
    }
    // Geometry is set after the attribute, so the recorded bounds replace any size the attribute
    // change produced.
    SetGeometry(*o, it->Geometry);
    UpdateHandles(o);
  }
  std::reverse(inverse.Entries.begin(), inverse.Entries.end());
  return inverse;
}

// Swaps each named object for one decoded from its record, at the same index. The inverse holds
// the replaced object's bytes.
TUndoStep TdzDesigner::ApplyObjectState(const TObjectStateStep& s) {
  TObjectStateStep inverse;
  for (auto it = s.Entries.rbegin(); it != s.Entries.rend(); ++it) {
    const int at = IndexOf(it->Id);
    if (at < 0) continue;
    std::vector<std::unique_ptr<TDZGraphic>> made;
    try {
      made = DesignFile::ObjectsFromBytes(*this, it->Record);
    } catch (const FormatError&) {
      // A record that does not decode is skipped and leaves no inverse entry.
      continue;
    }
    if (made.size() != 1) continue;
    TDZGraphic* old = objects_[at].get();
    inverse.Entries.push_back({it->Id, DesignFile::ObjectsToBytes({old})});
    made[0]->RestoreId(it->Id);
    // The group id comes from the current object, not the record, so membership stays as the group
    // list says.
    made[0]->SetGroupId(old->GroupId());
    made[0]->SetZoom(zoom_);
    made[0]->UpdateBounds();
    made[0]->SetVisible(old->Visible());
    old->SetVisible(false);
    objects_[at] = std::move(made[0]);
    UpdateHandles(objects_[at].get());
  }
  std::reverse(inverse.Entries.begin(), inverse.Entries.end());
  ForgetFreedEditor();
  UpdateAllHandles();
  return inverse;
}

TUndoStep TdzDesigner::ApplyOrder(const TOrderStep& s) {
  TOrderStep inverse;
  for (const auto& o : objects_) inverse.Order.push_back(o->Id());
  std::map<ObjectId, size_t> rank;
  // emplace keeps the first rank when an id appears twice in the order.
  for (size_t i = 0; i < s.Order.size(); ++i) rank.emplace(s.Order[i], i);
  // Objects the step does not name keep their place after those it names.
  std::stable_sort(objects_.begin(), objects_.end(), [&](const auto& a, const auto& b) {
    auto ra = rank.find(a->Id()), rb = rank.find(b->Id());
    // An unnamed object gets rank Order.size(), after every named one, and the stable sort keeps
    // their relative order. Example: step [b,a] over [a,c,b] gives ranks b=0, a=1, c=2, so
    // [b,a,c].
    const size_t ia = ra == rank.end() ? s.Order.size() : ra->second;
    const size_t ib = rb == rank.end() ? s.Order.size() : rb->second;
    return ia < ib;
  });
  emit RepaintRequested(QRect());
  return inverse;
}

// The inverse captures the current groups, the selection and the old group id of each listed
// object that exists. Only listed objects get a new id; normalizing then clears any id that names
// a missing group.
TUndoStep TdzDesigner::ApplyGroups(const TGroupStep& s) {
  TGroupStep inverse;
  inverse.Groups = groups_;
  inverse.Selection = selection_;
  for (const auto& [id, group] : s.ObjectGroups) {
    TDZGraphic* o = ObjectById(id);
    if (!o) continue;
    inverse.ObjectGroups.emplace_back(id, o->GroupId());
    o->SetGroupId(group);
  }
  groups_ = s.Groups;
  NormalizeGroups();
  selection_.clear();
  handles_.clear();
  emit RepaintRequested(QRect());
  // Only top-level groups and existing objects from the saved selection are selected again.
  for (const TSelItem& item : s.Selection) {
    if (item.IsGroup()) {
      if (std::any_of(groups_.begin(), groups_.end(), [&](const TGroupInfo& g) { return g.Id == item.groupId && g.ParentId == 0; }))
        Select(item);
    } else if (TDZGraphic* o = ObjectById(item.objectId)) {
      Select(o);
    }
  }
  // Listeners learn of an empty selection even if no saved item was selected again.
  if (selection_.empty()) emit AfterSelectedChange(0);
  return inverse;
}

// Each entry restores one object's lock flag; ids with no object are skipped.
TUndoStep TdzDesigner::ApplyLock(const TLockStep& s) {
  TLockStep inverse;
  for (auto it = s.Entries.rbegin(); it != s.Entries.rend(); ++it) {
    TDZGraphic* o = ObjectById(it->first);
    if (!o) continue;
    inverse.Entries.emplace_back(it->first, o->Locked());
    o->SetLocked(it->second);
  }
  std::reverse(inverse.Entries.begin(), inverse.Entries.end());
  return inverse;
}

}  // namespace ornis
