// Groups of the design surface: binding, releasing, the ordered member
// lists and keeping them sound. GroupId of an object and ParentId of a group
// are the truth (they are what design files store); the member lists keep
// the order in which members joined.
#include <algorithm>

#include "designer/Designer.h"

namespace ornis {

namespace {

// Linear search by id. The pointer points into the vector, so any insertion into or erase from the
// group list invalidates it.
const TGroupInfo* FindGroup(const std::vector<TGroupInfo>& groups, int id) {
  auto it = std::find_if(groups.begin(), groups.end(), [&](const TGroupInfo& g) { return g.Id == id; });
  return it == groups.end() ? nullptr : &*it;
}

// Compares with TSelItem's operator==. Callers use it to keep the member list from naming an item
// twice.
bool Contains(const std::vector<TSelItem>& items, const TSelItem& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// Returns 0 for a null or ungrouped object; otherwise OutermostGroup's answer for the object's own
// group id.
int TdzDesigner::GroupOf(const TDZGraphic* object) const {
  if (!object || object->GroupId() == 0) return 0;
  return OutermostGroup(object->GroupId());
}

// Builds the list in three passes. The stored Members come first, in order, but only those whose
// GroupId or ParentId still names this group. Then come objects, then groups, that name it but
// were not listed, in surface order. Example: stored [A, B], B's GroupId since cleared, C's
// GroupId now this group, gives [A, C].
std::vector<TSelItem> TdzDesigner::MembersOf(int groupId) const {
  std::vector<TSelItem> out;
  const TGroupInfo* group = FindGroup(groups_, groupId);
  if (!group) return out;
  for (const TSelItem& m : group->Members) {
    bool valid = false;
    if (m.IsGroup()) {
      const TGroupInfo* sub = FindGroup(groups_, m.groupId);
      valid = sub && sub->ParentId == groupId;
    } else {
      const TDZGraphic* o = ObjectById(m.objectId);
      valid = o && o->GroupId() == groupId;
    }
    // The Contains check also drops duplicate entries of the stored list.
    if (valid && !Contains(out, m)) out.push_back(m);
  }
  for (const auto& o : objects_) {
    const TSelItem item{o->Id(), 0};
    if (o->GroupId() == groupId && !Contains(out, item)) out.push_back(item);
  }
  for (const TGroupInfo& g : groups_) {
    const TSelItem item{0, g.Id};
    // The id check keeps a group that names itself as parent out of its own list.
    if (g.ParentId == groupId && g.Id != groupId && !Contains(out, item)) out.push_back(item);
  }
  return out;
}

std::vector<TDZGraphic*> TdzDesigner::GroupObjects(int groupId) const {
  std::vector<TDZGraphic*> out;
  // Members from the last to the first; a nested group is expanded where it
  // stands. The depth bound ends the walk should parents ever form a circle.
  const auto walk = [&](const auto& self, int id, size_t depth) -> void {
    // Each level adds one to depth. A depth above the number of groups can only be reached through
    // a cycle of parents.
    if (depth > groups_.size()) return;
    const std::vector<TSelItem> members = MembersOf(id);
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
      if (it->IsGroup())
        self(self, it->groupId, depth + 1);
      else if (TDZGraphic* o = ObjectById(it->objectId))
        out.push_back(o);
    }
  };
  walk(walk, groupId, 0);
  return out;
}

// Replaces every group's stored list with what MembersOf derives, which drops stale entries and
// appends missing ones.
void TdzDesigner::SyncGroupMembers() {
  std::vector<std::vector<TSelItem>> members;
  members.reserve(groups_.size());
  for (const TGroupInfo& g : groups_) members.push_back(MembersOf(g.Id));
  for (size_t i = 0; i < groups_.size(); ++i) groups_[i].Members = std::move(members[i]);
}

// The parent links are fixed first and the objects' group ids next. Only then does MembersOf
// decide which groups are empty.
void TdzDesigner::NormalizeGroups() {
  for (TGroupInfo& g : groups_)
    if (g.ParentId != 0 && (g.ParentId == g.Id || !FindGroup(groups_, g.ParentId))) g.ParentId = 0;
  for (const auto& o : objects_)
    if (o->GroupId() != 0 && !FindGroup(groups_, o->GroupId())) o->SetGroupId(0);
  // A group left without members goes; its parent may then be empty too.
  for (bool dropped = true; dropped;) {
    dropped = false;
    // The scan restarts after each erase because the iterator is then invalid. Removing an empty
    // child can empty its parent, which a later pass finds.
    for (auto it = groups_.begin(); it != groups_.end(); ++it) {
      if (!MembersOf(it->Id).empty()) continue;
      groups_.erase(it);
      dropped = true;
      break;
    }
  }
  SyncGroupMembers();
  // A selected group that is gone leaves the selection.
  const auto gone = [&](const TSelItem& item) {
    if (item.IsGroup()) {
      const TGroupInfo* g = FindGroup(groups_, item.groupId);
      // The selection holds only top-level items. A group that is gone or now nested counts as
      // gone, and so does a removed object or one that has since joined a group.
      return !g || g->ParentId != 0;
    }
    const TDZGraphic* o = ObjectById(item.objectId);
    return !o || o->GroupId() != 0;
  };
  // Selection, handles and the signal change only when some item is actually gone.
  if (std::any_of(selection_.begin(), selection_.end(), gone)) {
    std::erase_if(selection_, gone);
    std::erase_if(handles_, [&](const TGrabHandles& h) { return gone(h.item); });
    emit AfterSelectedChange(SelectionCount());
  }
}

// Needs two or more selected items and no text edit or drag. The selection is copied first because
// it is cleared below. The group state of every expanded object is recorded before anything
// changes.
bool TdzDesigner::BindGroup() {
  if (selection_.size() < 2 || textEditing_ || DragRunning()) return false;
  const std::vector<TSelItem> items = selection_;
  RecordGroups(ExpandSelectionIds());
  TGroupInfo group;
  group.Id = NewGroupId();
  for (const TSelItem& item : items) {
    if (item.IsGroup()) {
      for (TGroupInfo& g : groups_)
        if (g.Id == item.groupId) g.ParentId = group.Id;
    } else if (TDZGraphic* o = ObjectById(item.objectId)) {
      o->SetGroupId(group.Id);
    }
    // Members keep the selection's order. A selected group joins by its ParentId and an object by
    // its GroupId.
    group.Members.push_back(item);
  }
  groups_.push_back(std::move(group));
  selection_.clear();
  handles_.clear();
  // The new group becomes the only selected item.
  Select(TSelItem{0, groups_.back().Id});
  SetModified(true);
  return true;
}

bool TdzDesigner::ReleaseGroup() {
  // Works only when exactly one item is selected and it is a group.
  if (selection_.size() != 1 || !selection_.front().IsGroup() || textEditing_ || DragRunning()) return false;
  const int id = selection_.front().groupId;
  // The members are read before the group is erased. Every object under the group, nested ones
  // included, is recorded for undo.
  const std::vector<TSelItem> members = MembersOf(id);
  std::vector<ObjectId> ids;
  for (const TDZGraphic* o : GroupMembers(id)) ids.push_back(o->Id());
  RecordGroups(ids);
  // Only direct members become top-level; groups inside them keep their own members.
  for (const TSelItem& m : members) {
    if (m.IsGroup()) {
      for (TGroupInfo& g : groups_)
        if (g.Id == m.groupId) g.ParentId = 0;
    } else if (TDZGraphic* o = ObjectById(m.objectId)) {
      o->SetGroupId(0);
    }
  }
  std::erase_if(groups_, [&](const TGroupInfo& g) { return g.Id == id; });
  selection_.clear();
  handles_.clear();
  emit RepaintRequested(QRect());
  // The former direct members become the selection, in member order.
  for (const TSelItem& m : members) {
    if (m.IsGroup())
      Select(m);
    else
      Select(ObjectById(m.objectId));
  }
  // If no member could be selected, listeners still learn that the selection is empty.
  if (selection_.empty()) emit AfterSelectedChange(0);
  SetModified(true);
  return true;
}

}  // namespace ornis
