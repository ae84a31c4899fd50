/*
 * Bookkeeping for the undo and redo lists. Free functions inspect a TUndoStep variant for its
 * kind, the objects it names, an estimated byte size and whether it holds anything. TUndoList
 * keeps two deques of steps, oldest first, with running byte totals. Record is the entry point for
 * a fresh edit and drops the redo list. TakeUndo and TakeRedo pop the newest step, and the caller
 * pushes the inverse it builds onto the opposite list with PushRedo or PushUndo. Every push trims
 * from the front, and the totals are kept by calling BytesOf on each add and each removal.
 */
#include "designer/UndoList.h"

#include <algorithm>
#include <type_traits>

namespace ornis {

namespace {

// Merges several lambdas into one visitor for std::visit. Each lambda handles one alternative of
// TUndoStep, so a new alternative needs a matching lambda in every visit or the code does not
// compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

// Estimated size of a list of groups: each group's struct plus one TSelItem per member, ignoring
// vector capacity.
std::size_t GroupBytes(const std::vector<TGroupInfo>& groups) {
  std::size_t n = 0;
  for (const TGroupInfo& g : groups) n += sizeof(TGroupInfo) + g.Members.size() * sizeof(TSelItem);
  return n;
}

}  // namespace

// Relies on the variant's alternatives being declared in the same order as TUndoKind's values,
// index 0 being an insert step and 7 a lock step.
TUndoKind KindOf(const TUndoStep& step) { return static_cast<TUndoKind>(step.index()); }

// Returns a fresh vector in the step's own order, keeping duplicates as stored. For an order step
// this is the whole stacking order, not just the objects that moved.
std::vector<ObjectId> IdsOf(const TUndoStep& step) {
  return std::visit(
      Overloaded{
          [](const TInsertStep& s) { return s.Ids; },
          [](const TDeleteStep& s) { return s.Ids; },
          [](const TGeometryStep& s) {
            std::vector<ObjectId> ids;
            for (const TGeometryEntry& e : s.Entries) ids.push_back(e.Id);
            return ids;
          },
          [](const TAttributeStep& s) {
            std::vector<ObjectId> ids;
            for (const TAttributeEntry& e : s.Entries) ids.push_back(e.Id);
            return ids;
          },
          [](const TObjectStateStep& s) {
            std::vector<ObjectId> ids;
            for (const TObjectStateEntry& e : s.Entries) ids.push_back(e.Id);
            return ids;
          },
          [](const TOrderStep& s) { return s.Order; },
          [](const TGroupStep& s) {
            std::vector<ObjectId> ids;
            for (const auto& [id, group] : s.ObjectGroups) ids.push_back(id);
            return ids;
          },
          [](const TLockStep& s) {
            std::vector<ObjectId> ids;
            for (const auto& [id, locked] : s.Entries) ids.push_back(id);
            return ids;
          },
      },
      step);
}

// Each alternative adds its payload to the fixed sizeof(TUndoStep), so an empty step still counts
// the variant's size. Example: an insert step with 3 ids adds 3 * sizeof(ObjectId).
std::size_t BytesOf(const TUndoStep& step) {
  return sizeof(TUndoStep) +
         std::visit(Overloaded{
                        [](const TInsertStep& s) { return s.Ids.size() * sizeof(ObjectId); },
                        [](const TDeleteStep& s) {
                          // Stream bytes, plus an id and an int per id (the int for Positions),
                          // plus the groups and the selection.
                          return static_cast<std::size_t>(s.Stream.size()) +
                                 s.Ids.size() * (sizeof(ObjectId) + sizeof(int)) + GroupBytes(s.Groups) +
                                 s.Selection.size() * sizeof(TSelItem);
                        },
                        [](const TGeometryStep& s) { return s.Entries.size() * sizeof(TGeometryEntry); },
                        [](const TAttributeStep& s) {
                          // Font names are counted at two bytes per QString character.
                          std::size_t n = s.Entries.size() * sizeof(TAttributeEntry);
                          for (const TAttributeEntry& e : s.Entries)
                            n += static_cast<std::size_t>(e.Font.Name.size()) * 2;
                          return n;
                        },
                        [](const TObjectStateStep& s) {
                          std::size_t n = s.Entries.size() * sizeof(TObjectStateEntry);
                          for (const TObjectStateEntry& e : s.Entries) n += static_cast<std::size_t>(e.Record.size());
                          return n;
                        },
                        [](const TOrderStep& s) { return s.Order.size() * sizeof(ObjectId); },
                        [](const TGroupStep& s) {
                          return GroupBytes(s.Groups) + s.ObjectGroups.size() * sizeof(std::pair<ObjectId, int>) +
                                 s.Selection.size() * sizeof(TSelItem);
                        },
                        [](const TLockStep& s) { return s.Entries.size() * sizeof(std::pair<ObjectId, bool>); },
                    },
                    step);
}

// A group step is never reported empty, even with no groups or objects listed.
bool IsEmptyStep(const TUndoStep& step) {
  return std::visit(Overloaded{
                        [](const TInsertStep& s) { return s.Ids.empty(); },
                        [](const TDeleteStep& s) { return s.Ids.empty(); },
                        [](const TGeometryStep& s) { return s.Entries.empty(); },
                        [](const TAttributeStep& s) { return s.Entries.empty(); },
                        [](const TObjectStateStep& s) { return s.Entries.empty(); },
                        [](const TOrderStep& s) { return s.Order.empty(); },
                        [](const TGroupStep&) { return false; },
                        [](const TLockStep& s) { return s.Entries.empty(); },
                    },
                    step);
}

// Only arrow-key geometry steps that name the same ids in the same order merge. Nothing is copied
// into previous, so undo returns to the bounds before the first key press of the run. Example:
// three presses moving objects 4 and 7 leave one step that holds their bounds from before the
// first press.
bool MergeInto(const TUndoStep& step, TUndoStep& previous) {
  const auto* now = std::get_if<TGeometryStep>(&step);
  auto* before = std::get_if<TGeometryStep>(&previous);
  if (!now || !before || !now->FromKeys || !before->FromKeys) return false;
  if (now->Entries.size() != before->Entries.size()) return false;
  for (size_t i = 0; i < now->Entries.size(); ++i)
    if (now->Entries[i].Id != before->Entries[i].Id) return false;
  return true;  // the older "before" values are the ones to go back to
}

bool TUndoList::Record(TUndoStep step) {
  // A new edit makes the redo history obsolete, and it is dropped even when the step then merges.
  redo_.clear();
  redoBytes_ = 0;
  // A merged step is discarded, so the byte total stays as it was.
  if (mergeKeySteps_ && !undo_.empty() && MergeInto(step, undo_.back())) return true;
  undoBytes_ += BytesOf(step);
  undo_.push_back(std::move(step));
  Trim();
  return false;
}

std::optional<TUndoStep> TUndoList::TakeUndo() {
  if (undo_.empty()) return std::nullopt;
  TUndoStep step = std::move(undo_.back());
  undo_.pop_back();
  // std::min keeps the unsigned total from wrapping below zero if the estimate now exceeds what
  // was added.
  undoBytes_ -= std::min(undoBytes_, BytesOf(step));
  return step;
}

std::optional<TUndoStep> TUndoList::TakeRedo() {
  if (redo_.empty()) return std::nullopt;
  TUndoStep step = std::move(redo_.back());
  redo_.pop_back();
  redoBytes_ -= std::min(redoBytes_, BytesOf(step));
  return step;
}

// Used for inverses while undoing or redoing. Unlike Record, it leaves the redo list alone and
// never merges.
void TUndoList::PushUndo(TUndoStep step) {
  undoBytes_ += BytesOf(step);
  undo_.push_back(std::move(step));
  Trim();
}

void TUndoList::PushRedo(TUndoStep step) {
  redoBytes_ += BytesOf(step);
  redo_.push_back(std::move(step));
  // The redo list obeys the same bounds; its oldest entry is the one redone last.
  while (redo_.size() > 1 && (static_cast<int>(redo_.size()) > maxLevel_ || redoBytes_ > byteBudget_)) {
    redoBytes_ -= std::min(redoBytes_, BytesOf(redo_.front()));
    redo_.pop_front();
  }
}

void TUndoList::SetMaxLevel(int n) {
  maxLevel_ = std::clamp(n, kMinLevel, kMaxLevel);
  Trim();
  // Only the count bound is applied to the redo list here. Its byte bound is checked on the next
  // PushRedo.
  while (static_cast<int>(redo_.size()) > maxLevel_) {
    redoBytes_ -= std::min(redoBytes_, BytesOf(redo_.front()));
    redo_.pop_front();
  }
}

// Only the undo list is trimmed here. An oversized redo list shrinks on its next push.
void TUndoList::SetByteBudget(std::size_t bytes) {
  byteBudget_ = bytes;
  Trim();
}

void TUndoList::Clear() {
  undo_.clear();
  redo_.clear();
  undoBytes_ = redoBytes_ = 0;
}

// Drops the oldest steps first. maxLevel_ is at least 1, so the count bound never empties the
// list, and the byte bound stops at one step: a single step larger than the whole budget is kept.
// Example: with a level of 3, recording a fourth step drops the first.
void TUndoList::Trim() {
  while (!undo_.empty() && (static_cast<int>(undo_.size()) > maxLevel_ ||
                            (undo_.size() > 1 && undoBytes_ > byteBudget_))) {
    undoBytes_ -= std::min(undoBytes_, BytesOf(undo_.front()));
    undo_.pop_front();
  }
}

}  // namespace ornis
