#pragma once
// The undo and redo lists of the design surface. Every step is a value that
// names objects and groups by id, never by pointer: an entry whose object is
// gone is skipped. Undoing a step yields its inverse, which goes onto the
// other list, so redo replays exactly what undo took back.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "core/Extended.h"
#include "core/PenBrush.h"
#include "objects/CustomLabel.h"
#include "objects/Graphic.h"

namespace ornis {

// A selected item or a group member: one object, or a group (groupId != 0).
struct TSelItem {
  ObjectId objectId = 0;
  int groupId = 0;
  bool IsGroup() const { return groupId != 0; }
  bool operator==(const TSelItem&) const = default;
};

// A group of the design; members name it through their GroupId, nested
// groups through ParentId. Members keeps their order (binding order, or
// reading order for groups read from a stream).
struct TGroupInfo {
  int Id = 0;
  int ParentId = 0;
  std::vector<TSelItem> Members;
  bool operator==(const TGroupInfo&) const = default;
};

// The step kinds of the undo list, in the order of their kind byte.
enum TUndoKind : std::uint8_t {
  ukInsertion = 0,
  ukDeletion = 1,
  ukGeometry = 2,
  ukAttribute = 3,
  ukObjectState = 4,  // a whole object before a property dialog, auto size ...
  ukOrder = 5,
  ukGroup = 6,
  ukLock = 7,
};

// Attribute codes of attribute steps.
enum TAttributeCode : int {
  acFont = 10,
  acAlignment = 20,
  acLayout = 30,
  acFontColor = 40,
  acBackground = 50,
  acBrushPenColor = 60,
};

// Objects put on the surface (drawn, pasted, read from a clip file): undoing
// it removes them.
struct TInsertStep {
  std::vector<ObjectId> Ids;
};

// Objects taken off the surface: their stream (UTF-8 object records, in
// stacking order), their ids and stacking positions, the groups and the
// selection before. Undoing it puts them back exactly.
struct TDeleteStep {
  QByteArray Stream;
  std::vector<ObjectId> Ids;
  std::vector<int> Positions;  // indices in the stacking order, ascending
  std::vector<TGroupInfo> Groups;
  std::vector<TSelItem> Selection;
};

// The whole geometric state of an object: bounds in millimetres, and the
// line direction and auto size where the object has them.
struct TGeometryEntry {
  ObjectId Id = 0;
  Extended Left = 0, Top = 0, Width = 0, Height = 0;
  std::int8_t LineDirection = -1;  // -1: not a line
  std::int8_t AutoSize = -1;       // -1: not a text object
  std::int8_t ImageSizeMode = -1;  // -1: not a picture
};
struct TGeometryStep {
  std::vector<TGeometryEntry> Entries;
  bool FromKeys = false;  // recorded by an arrow key (may merge when merging is on)
};

struct TAttributeEntry {
  ObjectId Id = 0;
  TFont Font;
  TColor FontColor = 0;
  bool Transparent = false;
  TColor Color = 0;
  TColor BrushColor = 0, PenColor = 0;
  int BrushStyle = 0;  // the fill command also makes the brush solid
  TAlignment Alignment = taLeftJustify;
  TTextLayout Layout = tlTop;
  // A font change resizes an auto-sized text: its bounds come back too.
  TGeometryEntry Geometry;
};
struct TAttributeStep {
  int Code = 0;
  std::vector<TAttributeEntry> Entries;
};

// Whole objects (each as a one-object UTF-8 stream), for changes that may
// touch any property.
struct TObjectStateEntry {
  ObjectId Id = 0;
  QByteArray Record;
};
struct TObjectStateStep {
  std::vector<TObjectStateEntry> Entries;
};

// The stacking order before (every object id, back to front).
struct TOrderStep {
  std::vector<ObjectId> Order;
};

// The groups, the group ids of the objects concerned and the selection before.
struct TGroupStep {
  std::vector<TGroupInfo> Groups;
  std::vector<std::pair<ObjectId, int>> ObjectGroups;
  std::vector<TSelItem> Selection;
};

struct TLockStep {
  std::vector<std::pair<ObjectId, bool>> Entries;
};

using TUndoStep = std::variant<TInsertStep, TDeleteStep, TGeometryStep, TAttributeStep, TObjectStateStep,
                               TOrderStep, TGroupStep, TLockStep>;

TUndoKind KindOf(const TUndoStep& step);
// The objects a step names.
std::vector<ObjectId> IdsOf(const TUndoStep& step);
// An estimate of the memory a step holds, bytes.
std::size_t BytesOf(const TUndoStep& step);
// True when the step holds nothing to restore.
bool IsEmptyStep(const TUndoStep& step);
// Folds a step into the newest one when both are arrow-key geometry steps
// over the same objects: the older "before" values stay. False when they
// cannot merge.
bool MergeInto(const TUndoStep& step, TUndoStep& previous);

// The two lists. Steps are kept oldest first; the undo list is bounded by a
// number of steps and by a byte budget (the newest step always stays).
class TUndoList {
 public:
  static constexpr int kMinLevel = 1;
  static constexpr int kMaxLevel = 10000;
  static constexpr std::size_t kDefaultByteBudget = 64u * 1024 * 1024;

  // Appends a new step and drops the redo list. True when the step was
  // merged into the newest one instead.
  bool Record(TUndoStep step);
  // Takes the newest undo or redo step off its list.
  std::optional<TUndoStep> TakeUndo();
  std::optional<TUndoStep> TakeRedo();
  // Puts an inverse onto the other list (the redo list survives).
  void PushUndo(TUndoStep step);
  void PushRedo(TUndoStep step);

  int MaxLevel() const { return maxLevel_; }
  // Clamps to 1..10000 and trims the oldest steps at once.
  void SetMaxLevel(int n);
  std::size_t ByteBudget() const { return byteBudget_; }
  void SetByteBudget(std::size_t bytes);
  bool MergeKeySteps() const { return mergeKeySteps_; }
  void SetMergeKeySteps(bool on) { mergeKeySteps_ = on; }

  void Clear();
  int Count() const { return static_cast<int>(undo_.size()); }
  int RedoCount() const { return static_cast<int>(redo_.size()); }
  std::size_t Bytes() const { return undoBytes_; }
  const std::deque<TUndoStep>& Steps() const { return undo_; }
  const std::deque<TUndoStep>& RedoSteps() const { return redo_; }

 private:
  void Trim();
  std::deque<TUndoStep> undo_;
  std::deque<TUndoStep> redo_;
  std::size_t undoBytes_ = 0;
  std::size_t redoBytes_ = 0;
  int maxLevel_ = 100;
  std::size_t byteBudget_ = kDefaultByteBudget;
  bool mergeKeySteps_ = false;
};

}  // namespace ornis
