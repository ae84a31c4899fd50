/*
 * Turns a design surface into records and bytes and back, for whole designs, clip files, the
 * selection and undo snapshots. Every read has two stages: the bytes are parsed into records and
 * MakeObjects builds all objects off the surface, so a FormatError at either stage leaves the
 * surface unchanged. Only then does Commit hand the objects over, giving the stream's group ids
 * fresh ids and repairing its group tree. Writing collects a record per object and, for top-level
 * or selected groups, a record of nested id and parent pairs that Commit reads back.
 */
#include "designer/DesignFile.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <map>

#include "core/ByteStream.h"
#include "core/CodePage.h"
#include "core/FileInput.h"
#include "core/FileOutput.h"
#include "core/TranslatedText.h"
#include "designer/Designer.h"
#include "designfile/DesignCodec.h"
#include "designfile/ObjectConversion.h"
#include "objects/Factory.h"

namespace ornis {

// True picks the file header's text, whose line breaks are a bare \r; false picks the object
// stream's, with \r\n.
QString NewerVersionQuestionText(bool designFileHeader) {
  // The file header's question ends "是否继续 ?", the object stream's "是否继续?".
  return designFileHeader
             ? QCoreApplication::translate("DesignFile", "此设计文件是用更新的版本制作的.\r如果继续, 可能会发生无法预知的致命错误.\r是否继续 ?")
             : QCoreApplication::translate("DesignFile", "此设计文件是用更新的版本制作的.\r\n如果继续, 可能会发生无法预知的致命错误.\r\n是否继续?");
}

namespace {

constexpr qint64 kMaxDesignFileSize = kMaxDesignFileBytes;

// The objects of a stream, made but not yet on the surface.
struct PendingObjects {
  std::vector<std::unique_ptr<TDZGraphic>> objects;
  // Each object's stored GroupId, index for index with objects; Commit maps these rather than the
  // ids ObjectFrom set.
  std::vector<std::int32_t> storedGroupIds;
  // Not owned: the stream must outlive the pending objects until Commit has read its groups.
  const ObjectStream* stream = nullptr;
};

// Sets the designer's reading flag for the guard's lifetime and restores the previous value even
// when ObjectFrom throws, so a nested read leaves the outer read's flag in place.
class ReadingGuard {
 public:
  explicit ReadingGuard(TdzDesigner& d) : d_(d), was_(d.IsReadingObjects()) { d_.SetReadingObjects(true); }
  ~ReadingGuard() { d_.SetReadingObjects(was_); }

 private:
  TdzDesigner& d_;
  bool was_;
};

// Makes every object of the stream; throws FormatError, leaving the surface as it was.
PendingObjects MakeObjects(TdzDesigner& designer, const ObjectStream& stream) {
  PendingObjects pending;
  pending.stream = &stream;
  ReadingGuard guard(designer);
  // A throw part way through frees the objects made so far along with pending; nothing has been
  // adopted yet.
  for (const ObjectRecord& rec : stream.Objects) {
    pending.objects.push_back(DesignFile::ObjectFrom(rec, designer));
    pending.storedGroupIds.push_back(rec.Common.GroupId);
  }
  return pending;
}

// Puts made objects and the stream's groups on the surface, with new group ids.
std::vector<TDZGraphic*> Commit(TdzDesigner& designer, PendingObjects& pending) {
  // The stream's groups as id and parent, the first definition of an id
  // kept. A parent that names no group, or one that would close a circle of
  // parents, makes the group a top-level group: every group is then reached
  // from the top and written again when the design is saved.
  std::map<std::int32_t, std::int32_t> parentOf;
  // Each group id once, in the order it was first defined; groups are added to the designer in
  // this order.
  std::vector<std::int32_t> order;
  for (const GroupRecord& g : pending.stream->Groups)
    for (const auto& [id, parent] : g.Pairs)
      if (id != 0 && parentOf.emplace(id, parent).second) order.push_back(id);
  for (const std::int32_t id : order)
    if (!parentOf.count(parentOf[id])) parentOf[id] = 0;
  std::map<std::int32_t, int> state;  // 1 on the walk now, 2 walked
  for (const std::int32_t id : order) {
    std::vector<std::int32_t> walk;
    std::int32_t at = id;
    // Walks up the parents until the top, a group already walked, or one on this walk; operator[]
    // reads an unseen id as state 0.
    for (; at != 0 && state[at] == 0; at = parentOf[at]) {
      state[at] = 1;
      walk.push_back(at);
    }
    // Example: 3→4 and 4→3. The walk from 3 marks 3 and 4, then meets 3 again; walk.back() is 4,
    // so 4 becomes top-level and 3 stays under it.
    if (at != 0 && state[at] == 1) parentOf[walk.back()] = 0;  // the last step closed a circle
    for (const std::int32_t w : walk) state[w] = 2;
  }
  std::map<std::int32_t, int> idMap;
  // Stored id 0 stays 0; each other stored id gets one new designer id on first use and the same
  // id on every later use.
  const auto mapId = [&](std::int32_t old) -> int {
    if (old == 0) return 0;
    auto it = idMap.find(old);
    if (it != idMap.end()) return it->second;
    const int id = designer.NewGroupId();
    idMap[old] = id;
    return id;
  };
  std::vector<TDZGraphic*> added;
  for (size_t i = 0; i < pending.objects.size(); ++i) {
    const std::int32_t stored = pending.storedGroupIds[i];
    // An object naming a group the stream does not define is ungrouped.
    pending.objects[i]->SetGroupId(parentOf.count(stored) ? mapId(stored) : 0);
    // AdoptObject takes ownership and applies the current zoom; the objects stay unshown until
    // every group is in place.
    added.push_back(designer.AdoptObject(std::move(pending.objects[i])));
  }
  // A defined group that no object names still gets a new id and is added.
  for (const std::int32_t id : order) designer.AddGroup(TGroupInfo{mapId(id), mapId(parentOf[id])});
  for (TDZGraphic* o : added) o->SetVisible(true);
  return added;
}

// Copies the sheet info, the catalog names held by the sheet, the orientation as 1 or 0, and the
// data link into one record.
SheetRecord SheetRecordOf(const TdzDesigner& d, const DesignDataLink& link) {
  const TdzSheetInfo& i = d.SheetInfo();
  const TDZSheet& s = d.Sheet();
  SheetRecord r;
  r.CatalogCompany = s.CompanyName;
  r.CatalogType = s.TypeName;
  r.CatalogLabel = s.LabelName;
  r.LabelDescription = i.LabelDescription;
  r.LabelStyle = i.LabelStyle;
  r.LabelGubun = i.LabelGubun;
  r.SheetCode = i.SheetCode;
  r.SheetWidth = i.SheetWidth;
  r.SheetHeight = i.SheetHeight;
  r.RoundWidth = i.RoundWidth;
  r.RoundHeight = i.RoundHeight;
  r.SheetColor = i.SheetColor;
  r.LabelColor = i.LabelColor;
  r.LabelRows = i.LabelRows;
  r.LabelCols = i.LabelCols;
  r.LeftMargin = i.LeftMargin;
  r.TopMargin = i.TopMargin;
  r.RightMargin = i.RightMargin;
  r.BottomMargin = i.BottomMargin;
  r.DistRows = i.DistRows;
  r.DistCols = i.DistCols;
  r.ImagePath = i.ImagePath;
  r.HoleStyle = i.HoleStyle;
  r.HoleLeft = i.HoleLeft;
  r.HoleTop = i.HoleTop;
  r.HoleWidth = i.HoleWidth;
  r.HoleHeight = i.HoleHeight;
  r.HoleRoundWidth = i.HoleRoundWidth;
  r.HoleRoundHeight = i.HoleRoundHeight;
  r.ClipAdjustX = i.ClipAdjustX;
  r.ClipAdjustY = i.ClipAdjustY;
  r.ProtectCode = i.ProtectCode;
  r.Landscape = d.Landscape() ? 1 : 0;
  r.DataKind = link.DataKind;
  r.DataFileName = link.DataFileName;
  r.DataFilter = link.DataFilter;
  r.DataGroupNo = link.DataGroupNo;
  r.DataIndexFields = link.DataIndexFields;
  return r;
}

// The catalog company, type and orientation are not part of the sheet info; LoadFromBytes passes
// them to ApplyProduct on their own.
TdzSheetInfo SheetInfoOf(const SheetRecord& r) {
  TdzSheetInfo i;
  i.LabelName = r.CatalogLabel;
  i.LabelDescription = r.LabelDescription;
  i.LabelStyle = static_cast<TdzSheetStyle>(r.LabelStyle);
  i.LabelGubun = r.LabelGubun;
  i.SheetCode = r.SheetCode;
  i.SheetWidth = r.SheetWidth;
  i.SheetHeight = r.SheetHeight;
  i.RoundWidth = r.RoundWidth;
  i.RoundHeight = r.RoundHeight;
  i.SheetColor = r.SheetColor;
  i.LabelColor = r.LabelColor;
  i.LabelRows = r.LabelRows;
  i.LabelCols = r.LabelCols;
  i.LeftMargin = r.LeftMargin;
  i.TopMargin = r.TopMargin;
  i.RightMargin = r.RightMargin;
  i.BottomMargin = r.BottomMargin;
  i.DistRows = r.DistRows;
  i.DistCols = r.DistCols;
  i.ImagePath = r.ImagePath;
  i.HoleStyle = static_cast<TdzHoleStyle>(r.HoleStyle);
  i.HoleLeft = r.HoleLeft;
  i.HoleTop = r.HoleTop;
  i.HoleWidth = r.HoleWidth;
  i.HoleHeight = r.HoleHeight;
  i.HoleRoundWidth = r.HoleRoundWidth;
  i.HoleRoundHeight = r.HoleRoundHeight;
  i.ClipAdjustX = r.ClipAdjustX;
  i.ClipAdjustY = r.ClipAdjustY;
  i.ProtectCode = r.ProtectCode;
  return i;
}

// The groups nested in a group, depth first, children before their parents,
// members taken from the last to the first.
void CollectNested(const TdzDesigner& d, int groupId, std::vector<std::pair<std::int32_t, std::int32_t>>& out) {
  const auto& groups = d.Groups();
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    if (it->ParentId != groupId) continue;
    CollectNested(d, it->Id, out);
    out.emplace_back(it->Id, it->ParentId);
  }
}

// Example: group 1 holds group 2, which holds group 3; the pairs come out (3,2), (2,1), then
// (1,0), and Commit reads each pair as a group and its parent.
GroupRecord GroupRecordOf(const TdzDesigner& d, const TGroupInfo& g) {
  GroupRecord r;
  CollectNested(d, g.Id, r.Pairs);
  r.Pairs.emplace_back(g.Id, 0);
  return r;
}

NewerVersionQuestion Question(const DesignFile::Ask& ask, bool header) {
  // An empty ask counts as No, so a newer file is declined without a question.
  return [ask, header] { return ask && ask(NewerVersionQuestionText(header)); };
}

}  // namespace

ObjectRecord DesignFile::RecordOf(const TDZGraphic& o) {
  ObjectRecord r;
  r.Type = StoredTypeOf(o);
  CommonRecord& c = r.Common;
  c.ObjectLeft = o.LeftMM();
  c.ObjectTop = o.TopMM();
  c.ObjectWidth = o.WidthMM();
  c.ObjectHeight = o.HeightMM();
  c.BrushColor = o.Brush().Color;
  c.BrushStyle = o.Brush().Style;
  c.PenColor = o.Pen().Color;
  c.PenStyle = o.Pen().Style;
  c.PenWidth = o.PenWidthMM();
  c.MatchBrushColor = o.MatchBrushColor();
  c.GroupId = o.GroupId();
  c.Locked = o.Locked();
  r.Body = BodyOf(o);
  return r;
}

std::unique_ptr<TDZGraphic> DesignFile::ObjectFrom(const ObjectRecord& rec, TdzDesigner& designer) {
  // A record whose kind the factory cannot make throws, which fails the whole read.
  std::unique_ptr<TDZGraphic> o = CreateObjectOfKind(KindOfRecord(rec), &designer);
  if (!o) throw FormatError(QStringLiteral("an object of type %1 cannot be made").arg(rec.Type));
  const CommonRecord& c = rec.Common;
  TBrush brush;
  brush.Color = c.BrushColor;
  brush.Style = static_cast<TBrushStyle>(c.BrushStyle);
  o->SetBrush(brush);
  // The pen starts from the object's own pen, so pen fields the record does not carry keep their
  // defaults; the brush is built fresh.
  TPen pen = o->Pen();
  pen.Color = c.PenColor;
  pen.Style = static_cast<TPenStyle>(c.PenStyle);
  o->SetPen(pen);
  o->SetPenWidthMM(c.PenWidth);
  o->SetMatchBrushColor(c.MatchBrushColor);
  o->SetLocked(c.Locked);
  // For streams read through MakeObjects, Commit later replaces this stored id.
  o->SetGroupId(c.GroupId);
  ApplyBody(*o, rec.Body);
  // The bounds come last, so that auto size does not change what was stored.
  o->SetObjectBounds(c.ObjectLeft, c.ObjectTop, c.ObjectWidth, c.ObjectHeight);
  return o;
}

DesignRecord DesignFile::ToRecord(const TdzDesigner& designer, const DesignDataLink& link) {
  DesignRecord d;
  d.Sheet = SheetRecordOf(designer, link);
  d.Stream.Objects.reserve(designer.Objects().size());
  for (const auto& o : designer.Objects()) d.Stream.Objects.push_back(RecordOf(*o));
  // Only top-level groups get records; each record carries its whole nested tree through
  // GroupRecordOf.
  for (const TGroupInfo& g : designer.Groups())
    if (g.ParentId == 0) d.Stream.Groups.push_back(GroupRecordOf(designer, g));
  return d;
}

QByteArray DesignFile::ToBytes(const TdzDesigner& designer, const DesignDataLink& link) {
  return WriteDesignBytes(ToRecord(designer, link), DefaultCodePage());
}

bool DesignFile::SaveToFile(TdzDesigner& designer, const QString& fileName, const DesignDataLink& link,
                            QString* error) {
  FileOutput file(fileName);
  // A failure to open, write or commit gives the file's error string and leaves the Modified flag
  // as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(ToBytes(designer, link)) < 0 || !file.Commit()) {
    if (error) *error = QCoreApplication::translate("DesignFile", "无法保存文件 %1: %2").arg(fileName, file.errorString());
    return false;
  }
  designer.SetModified(false);
  return true;
}

LoadResult DesignFile::LoadFromFile(TdzDesigner& designer, const QString& fileName, const Ask& ask) {
  QByteArray bytes;
  QString reason;
  bool tooLarge = false;
  // Reading stops at kMaxDesignFileSize; tooLarge tells an oversized file apart from one that
  // could not be opened.
  if (!ReadWholeFile(fileName, kMaxDesignFileSize, &bytes, &reason, {}, &tooLarge)) {
    LoadResult r;
    r.message = tooLarge ? QCoreApplication::translate("DesignFile", "文件 %1 太大, 不是设计文件.").arg(fileName)
                         : QCoreApplication::translate("DesignFile", "无法打开文件 %1: %2").arg(fileName, reason);
    return r;
  }
  return LoadFromBytes(designer, bytes, ask);
}

LoadResult DesignFile::LoadFromBytes(TdzDesigner& designer, const QByteArray& bytes, const Ask& ask) {
  LoadResult result;
  // Foreign and legacy files are refused from their header alone, before any parsing.
  switch (ClassifyHeader(bytes)) {
    case HeaderKind::NotADesign:
      result.status = LoadStatus::NotADesign;
      result.message = Translated("DesignFile", kNotADesignMessage);
      return result;
    case HeaderKind::Legacy:
      result.status = LoadStatus::Legacy;
      result.message = Translated("DesignFile", kLegacyDesignMessage);
      return result;
    case HeaderKind::Current: break;
  }
  ReadOutcome outcome;
  PendingObjects pending;
  try {
    outcome = ReadDesignBytes(bytes, DefaultCodePage(), Question(ask, true), Question(ask, false));
    if (outcome.declinedNewerFile) {
      // Declining is a cancel: the open design stays as it was.
      result.status = LoadStatus::Declined;
      return result;
    }
    // Inside the try so that a FormatError from ObjectFrom is reported like a damaged file, with
    // nothing on the surface changed.
    pending = MakeObjects(designer, outcome.design.Stream);
  } catch (const FormatError& e) {
    result.status = LoadStatus::Failed;
    // The reason follows in parentheses.
    result.message = QCoreApplication::translate("DesignFile", "设计文件已损坏, 无法读取. (%1)").arg(e.Message());
    return result;
  }
  // Everything was read: now the surface changes.
  const SheetRecord& s = outcome.design.Sheet;
  // CloseDesign frees the objects and groups and resets the group counter before the new sheet is
  // applied and the read objects are committed.
  designer.CloseDesign();
  designer.ApplyProduct(SheetInfoOf(s), s.Landscape != 0, s.CatalogCompany, s.CatalogType);
  Commit(designer, pending);
  designer.SyncGroupMembers();  // member lists in reading order
  designer.SetModified(false);
  emit designer.AfterLoadFromFile();
  result.status = LoadStatus::Loaded;
  // Handed back so the main window can open the design's data again.
  result.link = DesignDataLink{s.DataKind, s.DataFileName, s.DataFilter, s.DataGroupNo, s.DataIndexFields};
  return result;
}

ObjectStream DesignFile::SelectionToStream(const TdzDesigner& designer) {
  ObjectStream stream;
  // Objects are written in the surface's drawing order, not the order in which they were selected.
  const std::vector<TDZGraphic*> chosen = designer.ExpandSelection();
  for (const auto& o : designer.Objects())
    if (std::find(chosen.begin(), chosen.end(), o.get()) != chosen.end())
      stream.Objects.push_back(RecordOf(*o));
  // Only groups selected as items get records, each with its nested groups; an object selected on
  // its own is not part of any group.
  for (const TSelItem& item : designer.Selection()) {
    if (!item.IsGroup()) continue;
    for (const TGroupInfo& g : designer.Groups())
      if (g.Id == item.groupId) stream.Groups.push_back(GroupRecordOf(designer, g));
  }
  return stream;
}

ObjectStream DesignFile::AllObjectsToStream(const TdzDesigner& designer) {
  ObjectStream stream;
  // No group records are written, so on reading every stored group id names no defined group and
  // Commit makes each object ungrouped.
  for (const auto& o : designer.Objects()) stream.Objects.push_back(RecordOf(*o));
  return stream;
}

QByteArray DesignFile::WriteSelection(const TdzDesigner& designer, bool utf8) {
  return WriteObjectStreamBytes(SelectionToStream(designer), DefaultCodePage(), utf8);
}

QByteArray DesignFile::WriteAllObjects(const TdzDesigner& designer, bool utf8) {
  return WriteObjectStreamBytes(AllObjectsToStream(designer), DefaultCodePage(), utf8);
}

bool DesignFile::ReadObjects(TdzDesigner& designer, const QByteArray& bytes, bool select, const Ask& ask,
                             QString* error, std::vector<ObjectId>* addedIds) {
  // Checked before parsing, so nothing is read when there is no design to add to.
  if (!designer.DesignOpen()) {
    if (error) *error = QCoreApplication::translate("DesignFile", "没有打开的设计.");
    return false;
  }
  ObjectStream stream;
  PendingObjects pending;
  try {
    bool declined = false;
    stream = ReadObjectStreamBytes(bytes, DefaultCodePage(), Question(ask, false), &declined);
    // Declining returns false without setting an error text.
    if (declined) return false;
    pending = MakeObjects(designer, stream);
  } catch (const FormatError& e) {
    if (error) *error = e.Message();
    return false;
  }
  const std::vector<TDZGraphic*> added = Commit(designer, pending);
  designer.SyncGroupMembers();  // member lists in reading order
  if (addedIds)
    for (const TDZGraphic* o : added) addedIds->push_back(o->Id());
  if (select) {
    designer.ClearSelection();
    for (TDZGraphic* o : added) designer.Select(o);
  }
  // Adding objects always marks the design modified, unlike loading a design.
  designer.SetModified(true);
  emit designer.GeometryChanged();
  return true;
}

bool DesignFile::SaveClipFile(const TdzDesigner& designer, const QString& fileName, QString* error) {
  FileOutput file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(WriteSelection(designer)) < 0 || !file.Commit()) {
    if (error) *error = QCoreApplication::translate("DesignFile", "无法保存文件 %1: %2").arg(fileName, file.errorString());
    return false;
  }
  return true;
}

bool DesignFile::LoadClipFile(TdzDesigner& designer, const QString& fileName, bool select, const Ask& ask,
                              QString* error, std::vector<ObjectId>* added) {
  QByteArray bytes;
  QString reason;
  // Clip files have the same size limit as design files.
  if (!ReadWholeFile(fileName, kMaxDesignFileSize, &bytes, &reason)) {
    if (error) *error = QCoreApplication::translate("DesignFile", "无法打开文件 %1").arg(fileName);
    return false;
  }
  return ReadObjects(designer, bytes, select, ask, error, added);
}

QByteArray DesignFile::ObjectsToBytes(const std::vector<const TDZGraphic*>& objects) {
  ObjectStream stream;
  stream.Objects.reserve(objects.size());
  for (const TDZGraphic* o : objects) stream.Objects.push_back(RecordOf(*o));
  return WriteObjectStreamBytes(stream, DefaultCodePage(), true);
}

std::vector<std::unique_ptr<TDZGraphic>> DesignFile::ObjectsFromBytes(TdzDesigner& designer, const QByteArray& bytes) {
  // The newer-version question is answered yes without asking; the objects keep their stored group
  // ids, since Commit does not run.
  const ObjectStream stream = ReadObjectStreamBytes(bytes, DefaultCodePage(), [] { return true; });
  PendingObjects pending = MakeObjects(designer, stream);
  return std::move(pending.objects);
}

}  // namespace ornis
