/*
 * Model of the design surface: it owns the objects, the group tree, the selection and its grab
 * handles, and the sheet with its clipping region, and maps millimetres to pixels through zoom and
 * scroll. It reports changes by signal: RepaintRequested with the area to redraw (a null rect
 * after changes to the whole view), GeometryChanged when sizes or scrolling change, and
 * AfterSelectedChange with the selection count. Selection works on items: a grouped object is
 * selected as its outermost group, and walks up the group tree are capped at the number of groups.
 */
#include "designer/Designer.h"

#include <QFileInfo>
#include <QPainterPath>
#include <algorithm>

#include "objects/CustomLabel.h"
#include "objects/Factory.h"

namespace ornis {

// Handles 1 to 3 run along the top, 4 and 5 on the middle of the sides, 6 to 8 along the bottom;
// bounds (10,20,100,50) put handle 5 at (110,45). Any other number gives the top left.
QPoint TGrabHandles::Centre(int handle) const {
  const int l = bounds.x(), t = bounds.y(), w = bounds.width(), h = bounds.height();
  switch (handle) {
    case 1: return {l, t};
    case 2: return {l + w / 2, t};
    case 3: return {l + w, t};
    case 4: return {l, t + h / 2};
    case 5: return {l + w, t + h / 2};
    case 6: return {l, t + h};
    case 7: return {l + w / 2, t + h};
    case 8: return {l + w, t + h};
    default: return {l, t};
  }
}

QRect TGrabHandles::HandleRect(int handle) const {
  const QPoint c = Centre(handle);
  // A 7 by 7 square centred on the handle's point.
  return QRect(c.x() - 3, c.y() - 3, 7, 7);
}

int TGrabHandles::HandleAt(const QPoint& p) const {
  // Inactive or invisible handles cannot be grabbed; 0 means no handle.
  if (!Visible || ShowMode == smInActive || ShowMode == smInvisible) return 0;
  for (int h = 1; h <= 8; ++h)
    if (HandleRect(h).contains(p)) return h;
  return 0;
}

TdzDesigner::TdzDesigner(QObject* parent) : QObject(parent) {
  // A change to the sheet repaints only the label's box.
  sheet_.OnChange = [this] { InvalidateRect(PaintBoxRect()); };
  WatchSystemClipboard();
}

TdzDesigner::~TdzDesigner() = default;

void TdzDesigner::SetModified(bool value) {
  modified_ = value;
  // The mark count rises on every call with true, even when the design was already modified.
  if (value) ++modifiedMarks_;
  emit ChangeModified();
}

int TdzDesigner::px(Extended mm) const { return SurfaceMMToPixels(mm, zoom_); }

Extended TdzDesigner::PixelsToMillimetres(int p) const { return PixelsToMM(p, zoom_); }

void TdzDesigner::InvalidateRect(const QRect& rect) { emit RepaintRequested(rect); }

void TdzDesigner::ToggleFeedback(TDZGraphic* object, const QRect& rect) {
  // A second call with the same object and rect removes the outline again; id 0 is used when there
  // is no object.
  const ObjectId id = object ? object->Id() : 0;
  auto it = std::find_if(feedback_.begin(), feedback_.end(),
                         [&](const Feedback& f) { return f.objectId == id && f.rect == rect; });
  if (it != feedback_.end())
    feedback_.erase(it);
  else
    feedback_.push_back({id, rect});
  // 2 pixels wider on each side to cover the outline's pen.
  emit RepaintRequested(rect.adjusted(-2, -2, 2, 2));
}

void TdzDesigner::SetZoom(int value) {
  if (value == zoom_) return;
  zoom_ = value;
  // The label region first, then each object's zoom, then the handles from the new bounds.
  UpdateSheetBounds();
  for (auto& o : objects_) o->SetZoom(zoom_);
  UpdateAllHandles();
  emit GeometryChanged();
  emit RepaintRequested(QRect());
}

void TdzDesigner::SetRulerUnit(TRulerUnit unit) {
  rulerUnit_ = unit;
  sheet_.Unit = unit;
  emit RepaintRequested(QRect());
}

void TdzDesigner::SetShowRuler(bool value) {
  showRuler_ = value;
  emit GeometryChanged();
  emit RepaintRequested(QRect());
}

void TdzDesigner::SetShowSheet(bool value) {
  showSheet_ = value;
  UpdateLabelRegion();
}

void TdzDesigner::SetOrientation(bool landscape) {
  landscape_ = landscape;
  const QString picturePath = sheetInfo_.ImagePath.trimmed();
  QString landscapePath;
  const bool pictureExists = !picturePath.isEmpty() && QFileInfo(picturePath).isFile();
  if (pictureExists && picturePath.size() >= 4) {
    // The landscape picture adds "_" before the last four characters: "label.bmp" gives
    // "label_.bmp". It is looked for only when the portrait picture exists.
    const QString variant = picturePath.left(picturePath.size() - 4) + QLatin1Char('_') +
                            picturePath.right(4);
    if (QFileInfo(variant).isFile()) landscapePath = variant;
  }
  const TdzSheetInfo& p = sheetInfo_;
  if (!landscape) {
    sheet_.SetSizeMM(LabelWidth(), LabelHeight());
    sheet_.SetRoundMM(p.RoundWidth, p.RoundHeight);
    sheet_.HoleLeft = p.HoleLeft;
    sheet_.HoleTop = p.HoleTop;
    sheet_.HoleWidth = p.HoleWidth;
    sheet_.HoleHeight = p.HoleHeight;
    sheet_.HoleRoundWidth = p.HoleRoundWidth;
    sheet_.HoleRoundHeight = p.HoleRoundHeight;
  } else {
    // Landscape turns the label: a 50 by 30 label becomes a 30 by 50 sheet, and a hole at left 5,
    // top 10, 8 wide and 6 high moves to left 10, top 50 − 5 − 8 = 37, 6 wide and 8 high.
    sheet_.SetSizeMM(LabelHeight(), LabelWidth());
    sheet_.SetRoundMM(p.RoundHeight, p.RoundWidth);
    sheet_.HoleLeft = p.HoleTop;
    sheet_.HoleTop = sheet_.HeightMM() - p.HoleLeft - p.HoleWidth;
    sheet_.HoleWidth = p.HoleHeight;
    sheet_.HoleHeight = p.HoleWidth;
    sheet_.HoleRoundWidth = p.HoleRoundHeight;
    sheet_.HoleRoundHeight = p.HoleRoundWidth;
  }
  // Landscape takes the variant picture if found, else the portrait one, else none; in portrait
  // with no picture file the sheet's current picture is left as it is.
  if (sheet_.Style() != stImage) {
    sheet_.ClearPicture();
  } else if (landscape) {
    if (!landscapePath.isEmpty())
      sheet_.SetPicture(QImage(landscapePath));
    else if (pictureExists)
      sheet_.SetPicture(QImage(picturePath));
    else
      sheet_.ClearPicture();
  } else if (pictureExists) {
    sheet_.SetPicture(QImage(picturePath));
  }
  UpdateSheetBounds();
  emit GeometryChanged();
}

void TdzDesigner::ApplyProduct(const TdzSheetInfo& product, bool landscape, const QString& company,
                               const QString& type) {
  sheetInfo_ = product;
  // The print start position resets with each product.
  sheetInfo_.PrintPosition = QPoint(0, 0);
  PrintSettings.StartRow = 0;
  PrintSettings.StartCol = 0;
  sheet_.SetStyle(product.LabelStyle);
  sheet_.SetBrushColor(product.LabelColor);
  sheet_.SetVisible(true);
  // After SetStyle, so the picture step sees the new style.
  SetOrientation(landscape);
  sheet_.CompanyName = company;
  sheet_.TypeName = type;
  sheet_.LabelName = product.LabelName;
  UpdateSheetBounds();
}

void TdzDesigner::ClearProduct() {
  sheet_.SetVisible(false);
  sheet_.CompanyName.clear();
  sheet_.TypeName.clear();
  sheet_.LabelName.clear();
  UpdateLabelRegion();
}

QRect TdzDesigner::PaintBoxRect() const {
  // The 3 extra pixels hold the shadow that PaintSheet draws offset by 3.
  return QRect(-scrollX_, -scrollY_, px(sheet_.WidthMM()) + 3, px(sheet_.HeightMM()) + 3);
}

void TdzDesigner::UpdateSheetBounds() {
  UpdateLabelRegion();
  emit RepaintRequested(QRect());
}

namespace {
QRegion RoundRectRegion(const QRect& r, int ellipseWidth, int ellipseHeight) {
  if (r.isEmpty()) return QRegion();
  if (ellipseWidth <= 0 || ellipseHeight <= 0) return QRegion(r);
  QPainterPath path;
  // The ellipse sizes are full widths and heights, while addRoundedRect takes radii, hence the
  // halving.
  path.addRoundedRect(QRectF(r), ellipseWidth / 2.0, ellipseHeight / 2.0);
  return QRegion(path.toFillPolygon().toPolygon());
}
}  // namespace

void TdzDesigner::UpdateLabelRegion() {
  if (!sheet_.Visible()) {
    labelRegion_ = QRegion();
    return;
  }
  const int a = scrollX_, b = scrollY_;
  // The region is in view coordinates, shifted by the scroll position.
  const QRect r(-a, -b, px(sheet_.WidthMM()), px(sheet_.HeightMM()));
  switch (sheet_.Style()) {
    case stRectangle:
      // Doubled here and halved in RoundRectRegion, so the stored round sizes act as radii.
      labelRegion_ = RoundRectRegion(r, px(2 * sheet_.RoundWidthMM()), px(2 * sheet_.RoundHeightMM()));
      break;
    case stEllipse: labelRegion_ = r.isEmpty() ? QRegion() : QRegion(r, QRegion::Ellipse); break;
    case stImage: labelRegion_ = QRegion(r); break;
  }
  if (sheetInfo_.HoleStyle == hsNone) return;
  // Width and height are differences of rounded edge positions, so each edge lands on the pixel
  // its own position rounds to.
  const QRect hole(px(sheet_.HoleLeft) - a, px(sheet_.HoleTop) - b,
                   px(sheet_.HoleLeft + sheet_.HoleWidth) - px(sheet_.HoleLeft),
                   px(sheet_.HoleTop + sheet_.HoleHeight) - px(sheet_.HoleTop));
  QRegion holeRegion;
  if (sheetInfo_.HoleStyle == hsRectangle)
    holeRegion = RoundRectRegion(hole, px(2 * sheet_.HoleRoundWidth), px(2 * sheet_.HoleRoundHeight));
  else if (!hole.isEmpty())
    holeRegion = QRegion(hole, QRegion::Ellipse);
  labelRegion_ -= holeRegion;
}

void TdzDesigner::SetViewportSize(const QSize& size) {
  viewport_ = size;
  // Re-clamps the scroll position to the new viewport.
  SetScrollPos(scrollX_, scrollY_);
}

QSize TdzDesigner::ContentSize() const {
  int w = 0, h = 0;
  if (sheet_.Visible()) {
    w = px(sheet_.WidthMM()) + 3;
    h = px(sheet_.HeightMM()) + 3;
  }
  for (const auto& o : objects_) {
    // Object bounds are scrolled; adding the scroll back gives content coordinates.
    const QRect b = o->GetBoundsRect().translated(scrollX_, scrollY_);
    w = std::max(w, b.x() + b.width());
    h = std::max(h, b.y() + b.height());
  }
  return QSize(w, h);
}

void TdzDesigner::SetScrollPos(int x, int y) {
  const QSize content = ContentSize();
  // With content 800 wide and a 600 wide viewport, x stays within 0 to 200; a viewport wider than
  // the content holds x at 0.
  x = std::clamp(x, 0, std::max(0, content.width() - viewport_.width()));
  y = std::clamp(y, 0, std::max(0, content.height() - viewport_.height()));
  if (x == scrollX_ && y == scrollY_) return;
  scrollX_ = x;
  scrollY_ = y;
  RefreshAllBounds();
  emit GeometryChanged();
}

// Each notch moves kWheelStep pixels; a negative count scrolls up.
void TdzDesigner::WheelScroll(int notchesDown) { SetScrollPos(scrollX_, scrollY_ + kWheelStep * notchesDown); }

void TdzDesigner::RefreshAllBounds() {
  UpdateLabelRegion();
  for (auto& o : objects_) o->UpdateBounds();
  UpdateAllHandles();
  emit RepaintRequested(QRect());
}

TDZGraphic* TdzDesigner::ObjectById(ObjectId id) const {
  for (const auto& o : objects_)
    if (o->Id() == id) return o.get();
  return nullptr;
}

TDZGraphic* TdzDesigner::CreateObject(TObjectType kind) {
  auto object = CreateObjectOfKind(kind, this);
  if (!object) return nullptr;
  return AdoptObject(std::move(object));
}

TDZGraphic* TdzDesigner::AdoptObject(std::unique_ptr<TDZGraphic> object) {
  object->SetZoom(zoom_);
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

TDZGraphic* TdzDesigner::CreateObjectInRect(TObjectType kind, const QRect& rect, bool autoSize) {
  if (!DesignOpen()) return nullptr;  // there is no label to put it on
  TDZGraphic* object = CreateObject(kind);
  if (!object) return nullptr;
  // The size mode first, so that the field and UDF dialogs show it and the
  // user's choice there is the one kept.
  auto* text = kind == otLabel || kind == otData || kind == otFxLabel ? dynamic_cast<TDZCustomLabel*>(object) : nullptr;
  if (text) {
    text->SetAutoSize(autoSize);
    text->SetWordWrap(!autoSize);
  }
  // A cancelled edit removes the object just made, which CreateObject put at the back.
  if (!object->Edit(1)) {
    objects_.pop_back();
    return nullptr;
  }
  object->SetBoundsRect(rect);
  if (text && text->AutoSize()) text->SetAutoSize(true);  // sized to its text from the drawn place
  object->SetVisible(true);
  ClearSelection();
  Select(object);
  SetModified(true);
  // The insert step is recorded only after the object is placed and selected.
  RecordInsert({object->Id()});
  emit GeometryChanged();
  return object;
}

void TdzDesigner::CloseDesign() {
  sheet_.SetVisible(false);
  DeleteAllObjects();
  UpdateLabelRegion();
  emit GeometryChanged();
}

void TdzDesigner::DeleteAllObjects() {
  while (!objects_.empty()) objects_.pop_back();
  ForgetFreedEditor();
  groups_.clear();
  feedback_.clear();
  selection_.clear();
  handles_.clear();
  groupCounter_ = 0;
  // Group ids may be handed out again from now on: no step may name them.
  ClearUndo();
  emit AfterSelectedChange(0);
  SetModified(false);
  emit RepaintRequested(QRect());
}

void TdzDesigner::DeleteSelection() {
  if (selection_.empty()) return;
  // Both the objects to free and the undo step are taken before anything is removed.
  const std::vector<TDZGraphic*> doomed = ExpandSelection();
  RecordDelete(ExpandSelectionIds());
  std::vector<int> doomedGroups;
  for (const TSelItem& item : selection_)
    if (item.IsGroup())
      for (const TGroupInfo& g : groups_)
        if (GroupIsWithin(g.Id, item.groupId)) doomedGroups.push_back(g.Id);
  std::erase_if(groups_, [&](const TGroupInfo& g) {
    return std::find(doomedGroups.begin(), doomedGroups.end(), g.Id) != doomedGroups.end();
  });
  std::erase_if(objects_, [&](const std::unique_ptr<TDZGraphic>& o) {
    return std::find(doomed.begin(), doomed.end(), o.get()) != doomed.end();
  });
  ForgetFreedEditor();
  NormalizeGroups();
  selection_.clear();
  handles_.clear();
  feedback_.clear();
  emit AfterSelectedChange(0);
  SetModified(true);
  emit RepaintRequested(QRect());
  emit GeometryChanged();
}

TDZGraphic* TdzDesigner::FindObjectAt(int x, int y) const {
  // From the back, so the object drawn last, on top, is found first.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if ((*it)->Visible() && (*it)->HitTest(x, y)) return it->get();
  return nullptr;
}

int TdzDesigner::OutermostGroup(int groupId) const {
  int current = groupId;
  // At most one step more than there are groups, so a parent cycle still ends. Example: group 3 in
  // 2 in top-level 1 gives 1; an id with no group gives itself.
  for (size_t guard = 0; current != 0 && guard <= groups_.size(); ++guard) {
    auto it = std::find_if(groups_.begin(), groups_.end(), [&](const TGroupInfo& g) { return g.Id == current; });
    if (it == groups_.end() || it->ParentId == 0) return current;
    current = it->ParentId;
  }
  return current;
}

bool TdzDesigner::GroupIsWithin(int groupId, int ancestor) const {
  int g = groupId;
  // The guard ends the walk even if the parent links form a cycle.
  for (size_t guard = 0; g != 0 && guard <= groups_.size(); ++guard) {
    if (g == ancestor) return true;
    auto it = std::find_if(groups_.begin(), groups_.end(), [&](const TGroupInfo& x) { return x.Id == g; });
    // A parent with no group record ends the walk as if at the top.
    g = it == groups_.end() ? 0 : it->ParentId;
  }
  return false;
}

std::vector<TDZGraphic*> TdzDesigner::GroupMembers(int groupId) const {
  std::vector<TDZGraphic*> out;
  // Id 0 means ungrouped and has no members.
  if (groupId == 0) return out;
  for (const auto& o : objects_)
    if (GroupIsWithin(o->GroupId(), groupId)) out.push_back(o.get());
  return out;
}

QRect TdzDesigner::GroupBoundsRect(int groupId) const {
  QRect r;
  for (TDZGraphic* o : GroupMembers(groupId)) {
    const QRect b = o->GetBoundsRect();
    // The first member's bounds start the union.
    r = r.isNull() ? b : r.united(b);
  }
  return r;
}

TSelItem TdzDesigner::ItemOf(const TDZGraphic* object) const {
  if (object->GroupId() != 0) return TSelItem{0, OutermostGroup(object->GroupId())};
  return TSelItem{object->Id(), 0};
}

QRect TdzDesigner::ItemBounds(const TSelItem& item) const {
  if (item.IsGroup()) return GroupBoundsRect(item.groupId);
  const TDZGraphic* o = ObjectById(item.objectId);
  return o ? o->GetBoundsRect() : QRect();
}

bool TdzDesigner::IsSelected(const TDZGraphic* object) const {
  return std::find(selection_.begin(), selection_.end(), ItemOf(object)) != selection_.end();
}

bool TdzDesigner::PointInSelection(int x, int y) const {
  for (const TSelItem& item : selection_) {
    const QRect b = ItemBounds(item);
    // Right and bottom edges are outside the item.
    if (x >= b.x() && x < b.x() + b.width() && y >= b.y() && y < b.y() + b.height()) return true;
  }
  return false;
}

void TdzDesigner::Select(TDZGraphic* object) {
  if (object) Select(ItemOf(object));
}

void TdzDesigner::Select(const TSelItem& item) {
  // Selecting an item twice changes nothing and adds no second set of handles.
  if (std::find(selection_.begin(), selection_.end(), item) != selection_.end()) return;
  selection_.push_back(item);
  handles_.push_back(MakeHandles(item));
  // 4 pixels wider to cover the handles, which reach 3 pixels past the bounds.
  emit RepaintRequested(ItemBounds(item).adjusted(-4, -4, 4, 4));
  emit AfterSelectedChange(SelectionCount());
}

TGrabHandles TdzDesigner::MakeHandles(const TSelItem& item) const {
  TGrabHandles h{item, ItemBounds(item), smActive};
  // The item holding the label under edit gets its handles hidden.
  if (const TDZLabel* editing = EditingLabel()) h.Visible = !(ItemOf(editing) == item);
  return h;
}

void TdzDesigner::Unselect(TDZGraphic* object) {
  if (object) Unselect(ItemOf(object));
}

void TdzDesigner::RemoveHandlesOf(const TSelItem& item) {
  std::erase_if(handles_, [&](const TGrabHandles& h) { return h.item == item; });
}

void TdzDesigner::Unselect(const TSelItem& item) {
  auto it = std::find(selection_.begin(), selection_.end(), item);
  if (it == selection_.end()) return;
  selection_.erase(it);
  RemoveHandlesOf(item);
  emit RepaintRequested(ItemBounds(item).adjusted(-4, -4, 4, 4));
  emit AfterSelectedChange(SelectionCount());
}

void TdzDesigner::ClearSelection() {
  selection_.clear();
  handles_.clear();
  emit RepaintRequested(QRect());
  emit AfterSelectedChange(0);
}

void TdzDesigner::SelectAll() {
  selection_.clear();
  handles_.clear();
  for (const auto& o : objects_) {
    const TSelItem item = ItemOf(o.get());
    // Several objects of one outermost group give a single item.
    if (std::find(selection_.begin(), selection_.end(), item) != selection_.end()) continue;
    selection_.push_back(item);
    handles_.push_back(MakeHandles(item));
  }
  emit RepaintRequested(QRect());
  emit AfterSelectedChange(SelectionCount());
}

void TdzDesigner::SelectInRect(const QRect& rect, bool partial) {
  const QRect r = rect.normalized();
  for (const auto& o : objects_)
    if (o->Visible() && o->InRect(r, partial)) Select(o.get());
}

std::unordered_map<ObjectId, TDZGraphic*> TdzDesigner::IdIndex() const {
  std::unordered_map<ObjectId, TDZGraphic*> index;
  index.reserve(objects_.size());
  for (const auto& o : objects_) index.emplace(o->Id(), o.get());
  return index;
}

// Each object appears once, in selection order, with groups expanded to all nested members.
std::vector<TDZGraphic*> TdzDesigner::ExpandSelection() const {
  std::vector<TDZGraphic*> out;
  std::unordered_set<const TDZGraphic*> seen;
  const auto add = [&](TDZGraphic* o) {
    if (seen.insert(o).second) out.push_back(o);
  };
  const std::unordered_map<ObjectId, TDZGraphic*> index = IdIndex();
  for (const TSelItem& item : selection_) {
    if (item.IsGroup()) {
      for (TDZGraphic* o : GroupMembers(item.groupId)) add(o);
    } else if (auto it = index.find(item.objectId); it != index.end()) {
      add(it->second);
    }
  }
  return out;
}

void TdzDesigner::UpdateHandles(TDZGraphic* object) {
  if (!object) return;
  // A grouped object changes its group's bounds and perhaps those of groups above it, so all
  // handles are refreshed.
  if (object->GroupId() != 0) {
    UpdateAllHandles();
    return;
  }
  const TSelItem item = ItemOf(object);
  for (TGrabHandles& h : handles_)
    if (h.item == item) {
      // Both the old and the new handle areas are repainted.
      emit RepaintRequested(h.bounds.adjusted(-4, -4, 4, 4));
      h.bounds = ItemBounds(item);
      emit RepaintRequested(h.bounds.adjusted(-4, -4, 4, 4));
    }
}

void TdzDesigner::UpdateAllHandles() {
  const std::unordered_map<ObjectId, TDZGraphic*> index = IdIndex();
  for (TGrabHandles& h : handles_) {
    if (h.item.IsGroup()) {
      h.bounds = GroupBoundsRect(h.item.groupId);
    } else {
      auto it = index.find(h.item.objectId);
      h.bounds = it == index.end() ? QRect() : it->second->GetBoundsRect();
    }
  }
  emit RepaintRequested(QRect());
}

void TdzDesigner::PaintSheet(QPainter& painter) const {
  if (!sheet_.Visible()) return;
  const QRect box = PaintBoxRect();
  painter.save();
  switch (sheet_.Style()) {
    case stRectangle:
    case stEllipse:
      // The region moved by 3 pixels is filled with the shadow colour first, then the label is
      // filled over it.
      painter.setClipRegion(labelRegion_.translated(3, 3));
      painter.fillRect(box, ToQColor(sheet_.ShadowColor()));
      painter.setClipRegion(labelRegion_);
      painter.fillRect(box, ToQColor(sheet_.Brush().Color));
      break;
    case stImage:
      painter.setClipRegion(labelRegion_);
      // The picture is scaled smoothly to the zoomed label, not blown up
      // pixel by pixel.
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      if (!sheet_.Picture().isNull())
        painter.drawImage(box, sheet_.Picture());
      else
        painter.fillRect(box, ToQColor(sheet_.Brush().Color));
      break;
  }
  painter.restore();
}

void TdzDesigner::Paint(QPainter& painter, const QRect& dirty) const {
  painter.fillRect(dirty, ToQColor(kBackgroundColor));
  PaintSheet(painter);
  for (const auto& o : objects_)
    if (o->Visible() && o->GetBoundsRect().adjusted(-4, -4, 4, 4).intersects(dirty)) o->Paint(painter);
  painter.save();
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  for (const Feedback& f : feedback_) {
    if (const TDZGraphic* o = ObjectById(f.objectId))
      o->PaintFeedback(painter, f.rect);
    else
      painter.drawRect(f.rect);
  }
  PaintEditingOutlines(painter);
  painter.restore();
  painter.save();
  // Handles are drawn last so they lie over objects and outlines; grayed handles are filled only,
  // other handles get a black outline, white when active and gray otherwise.
  for (const TGrabHandles& h : handles_) {
    if (!h.Visible || h.ShowMode == smInvisible) continue;
    for (int i = 1; i <= 8; ++i) {
      const QRect r = h.HandleRect(i);
      if (h.ShowMode == smGrayed) {
        painter.fillRect(r, Qt::gray);
        continue;
      }
      painter.fillRect(r, h.ShowMode == smActive ? Qt::white : Qt::gray);
      painter.setPen(Qt::black);
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }
  painter.restore();
}

}  // namespace ornis
