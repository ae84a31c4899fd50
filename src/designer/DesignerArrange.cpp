// Stacking order, lock, object alignment, size to label and centre on label
// of the selection. Each records its undo step before the change.
#include <algorithm>
#include <set>

#include "designer/Designer.h"

namespace ornis {

namespace {

// The test that puts an object in the first part of the stacking order:
// the others first when the chosen ones go to the front, the chosen first
// when they go to the back.
auto FirstPart(const std::set<const TDZGraphic*>& chosen, bool front) {
  return [&chosen, front](const std::unique_ptr<TDZGraphic>& o) { return (chosen.count(o.get()) != 0) != front; };
}

}  // namespace

// The chosen objects go to one end of the stacking order; the chosen ones
// and the others each keep their relative order.
bool TdzDesigner::BringSelectionToFront() {
  if (selection_.empty()) return false;
  const std::vector<TDZGraphic*> expanded = ExpandSelection();
  const std::set<const TDZGraphic*> chosen(expanded.begin(), expanded.end());
  const auto first = FirstPart(chosen, true);
  if (std::is_partitioned(objects_.begin(), objects_.end(), first)) return false;
  RecordOrder();
  std::stable_partition(objects_.begin(), objects_.end(), first);
  emit RepaintRequested(QRect());
  SetModified(true);
  return true;
}

bool TdzDesigner::SendSelectionToBack() {
  if (selection_.empty()) return false;
  const std::vector<TDZGraphic*> expanded = ExpandSelection();
  const std::set<const TDZGraphic*> chosen(expanded.begin(), expanded.end());
  const auto first = FirstPart(chosen, false);
  if (std::is_partitioned(objects_.begin(), objects_.end(), first)) return false;
  RecordOrder();
  std::stable_partition(objects_.begin(), objects_.end(), first);
  emit RepaintRequested(QRect());
  SetModified(true);
  return true;
}

bool TdzDesigner::LockSelection(bool value) {
  if (selection_.empty()) return false;
  const std::vector<TDZGraphic*> objects = ExpandSelection();
  RecordLock(objects);
  for (TDZGraphic* o : objects) o->SetLocked(value);
  SetModified(true);
  return true;
}

bool TdzDesigner::AlignSelection(int code) {
  const bool spacing = code == 14 || code == 24;
  const bool horizontal = code >= 11 && code <= 14;
  if (!horizontal && !(code >= 21 && code <= 24)) return false;
  const std::vector<TDZGraphic*> list = ExpandSelection();
  const size_t n = list.size();
  if (n < (spacing ? 3u : 2u)) return false;
  std::vector<ObjectId> ids;
  for (const TDZGraphic* o : list) ids.push_back(o->Id());
  RecordGeometry(ids);
  // On the stored millimetres: (position, extent) along the axis.
  const auto pos = [&](const TDZGraphic* o) { return horizontal ? o->LeftMM() : o->TopMM(); };
  const auto extent = [&](const TDZGraphic* o) { return horizontal ? o->WidthMM() : o->HeightMM(); };
  const auto place = [&](TDZGraphic* o, Extended p) {
    if (horizontal)
      o->SetObjectBounds(p, o->TopMM(), o->WidthMM(), o->HeightMM());
    else
      o->SetObjectBounds(o->LeftMM(), p, o->WidthMM(), o->HeightMM());
  };
  const TDZGraphic* ref = list.front();
  const Extended rp = pos(ref), re = extent(ref);
  if (spacing) {
    const Extended first = pos(list.front()), last = pos(list.back());
    for (size_t i = 1; i + 1 < n; ++i)
      place(list[i], first + (last - first) / static_cast<Extended>(n - 1) * static_cast<Extended>(i));
  } else {
    for (size_t i = 1; i < n; ++i) {
      TDZGraphic* o = list[i];
      switch (code % 10) {
        case 1: place(o, rp); break;
        case 2: place(o, pos(o) + ((rp + re / 2) - (pos(o) + extent(o) / 2))); break;
        case 3: place(o, pos(o) + ((rp + re) - (pos(o) + extent(o)))); break;
        default: break;
      }
    }
  }
  UpdateAllHandles();
  SetModified(true);
  emit GeometryChanged();
  return true;
}

bool TdzDesigner::FitSelectionToLabel() {
  if (selection_.empty()) return false;
  RecordGeometry(ExpandSelectionIds());
  for (TDZGraphic* o : ExpandSelection()) o->FitToLabel();
  UpdateAllHandles();
  SetModified(true);
  emit GeometryChanged();
  return true;
}

bool TdzDesigner::CenterSelectionOnLabel() {
  if (selection_.empty()) return false;
  RecordGeometry(ExpandSelectionIds());
  for (TDZGraphic* o : ExpandSelection()) o->CenterOnLabel();
  UpdateAllHandles();
  SetModified(true);
  emit GeometryChanged();
  return true;
}

}  // namespace ornis
