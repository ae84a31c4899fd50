// Mouse and keyboard editing of the design surface: drawing with a tool,
// selecting by click, Shift-click and rubber band, moving and resizing with
// the mouse, the grab handles or the arrow keys, Esc, Delete, double click
// and the two popup menus.
#include <algorithm>

#include "designer/Designer.h"
#include "objects/CustomLabel.h"

namespace ornis {

namespace {

// The rectangle between two points, as the band and the drawn frame use it:
// left/top the smaller coordinates, right/bottom (exclusive) the larger.
QRect BandRect(const QPoint& a, const QPoint& b) {
  // Width and height are absolute differences, so a drag in any direction gives the same
  // rectangle: from (10,5) to (4,9) gives left 4, top 5, width 6, height 4.
  return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()),
               std::abs(b.y() - a.y()));
}

}  // namespace

// Returns (width, height) in millimetres for a tool that is clicked rather than dragged; MouseUp
// converts both with px() to size the new object's rectangle. Kinds without an entry get {0, 0}.
std::pair<Extended, Extended> TdzDesigner::DefaultSizeMM(TObjectType kind) {
  switch (kind) {
    case otLabel:
    case otData: return {30, 3.5L};
    case otMemo: return {30, 20};
    case otLine:
    case otArrow:
    case otRect:
    case otEllipse:
    case otRoundRect: return {20, 20};
    case otBarcode: return {30, 20};
    case otZipBarcode: return {69.1L, 4.3L};
    case otImage: return {50, 50};
    case otWordArt: return {50, 40};
    case otFxLabel: return {40, 3.5L};
    case otClipArt: return {30, 20};
    case otGradRect: return {50, 30};
    default: return {0, 0};
  }
}

// Maps a grab handle position to its resize cursor. Positions that share a cursor are paired as
// 1/8, 3/6, 2/7 and 4/5; any other value, such as 0 for no handle, gives the default cursor.
TCursorKind TdzDesigner::HandleCursor(int position) {
  switch (position) {
    case 1:
    case 8: return crSizeNWSE;
    case 3:
    case 6: return crSizeNESW;
    case 2:
    case 7: return crSizeNS;
    case 4:
    case 5: return crSizeWE;
    default: return crDefault;
  }
}

// Takes effect at the next left press. MouseUp sets it back to otNone after one object when single
// draw mode is on.
void TdzDesigner::SetDrawObjectType(TObjectType kind) { drawObjectType_ = kind; }

// Looks the edited label up by its stored id rather than keeping a pointer. The result is null
// when no editing is running, when the id no longer resolves, or when the object is not a
// TDZLabel.
TDZLabel* TdzDesigner::EditingLabel() const {
  return editingId_ != 0 ? dynamic_cast<TDZLabel*>(ObjectById(editingId_)) : nullptr;
}

// An installed factory takes precedence; without one, each label gets a plain text editor.
std::unique_ptr<TdzTextEditor> TdzDesigner::CreateTextEditor(TDZLabel& owner) {
  if (editorFactory_) return editorFactory_(owner);
  return std::make_unique<TdzPlainTextEditor>(owner);
}

// Hides the handles of the whole selection item that holds the object, which may be a group. While
// textEditing_ is set, copy, cut, paste, Delete and the property dialog refuse.
void TdzDesigner::TextEditingStarted(TDZGraphic* object) {
  textEditing_ = true;
  editingId_ = object->Id();
  const TSelItem item = ItemOf(object);
  for (TGrabHandles& h : handles_)
    if (h.item == item) h.Visible = false;
  emit RepaintRequested(QRect());
}

// Shows the handles again and repositions them, since editing may have changed the object's
// bounds.
void TdzDesigner::TextEditingEnded(TDZGraphic* object) {
  textEditing_ = false;
  editingId_ = 0;
  const TSelItem item = ItemOf(object);
  for (TGrabHandles& h : handles_)
    if (h.item == item) h.Visible = true;
  UpdateHandles(object);
}

// Drops editing and drag state that refers to ids which no longer resolve to objects, so neither
// the editor id nor a stale drag entry outlives a deleted object.
void TdzDesigner::ForgetFreedEditor() {
  if (editingId_ != 0 && !ObjectById(editingId_)) {
    editingId_ = 0;
    textEditing_ = false;
  }
  std::erase_if(dragList_, [this](ObjectId id) { return !ObjectById(id); });
}

// The order of precedence is any object under the point, then the visible sheet inside the paint
// box, then the designer itself.
TObjectType TdzDesigner::KindAt(int x, int y) const {
  if (const TDZGraphic* o = FindObjectAt(x, y)) return o->ObjectType();
  if (sheet_.Visible() && PaintBoxRect().contains(x, y)) return otSheet;
  return otDesigner;
}

std::vector<ObjectId> TdzDesigner::ExpandSelectionIds() const {
  std::vector<ObjectId> ids;
  for (const TDZGraphic* o : ExpandSelection()) ids.push_back(o->Id());
  return ids;
}

// Builds the id index once per call. The result keeps the order of dragList_ and silently skips
// ids that have no object.
std::vector<TDZGraphic*> TdzDesigner::DraggedObjects() const {
  std::vector<TDZGraphic*> out;
  const std::unordered_map<ObjectId, TDZGraphic*> index = IdIndex();
  for (ObjectId id : dragList_)
    if (auto it = index.find(id); it != index.end()) out.push_back(it->second);
  return out;
}

void TdzDesigner::FocusKeyTarget() {
  emit FocusKeyTargetRequested();
  // The key target has the focus now, so an open editor has lost it (a view
  // whose window is inactive sends no focus events; headless there is none).
  if (TDZLabel* label = EditingLabel()) label->EndInPlaceEditing();
}

// Emits CursorChanged only when the kind actually changes, so repeated mouse moves send no
// duplicate signals.
void TdzDesigner::SetCursorKind(TCursorKind cursor) {
  if (cursor_ == cursor) return;
  cursor_ = cursor;
  emit CursorChanged(cursor);
}

// The order of precedence is a drawing tool (cross), then a held Ctrl (default), then an object
// under the point (no-entry if locked, else move). Last is a point inside a single selected item:
// a group counts as locked only if it has members and all of them are locked.
void TdzDesigner::UpdateCursor(Qt::KeyboardModifiers shift, int x, int y) {
  TCursorKind cursor = crDefault;
  if (drawObjectType_ != otNone) {
    cursor = crCross;
  } else if (!(shift & Qt::ControlModifier)) {
    if (const TDZGraphic* o = FindObjectAt(x, y)) {
      cursor = o->Locked() ? crNo : crSizeAll;
    } else if (selection_.size() == 1 && PointInSelection(x, y)) {
      const TSelItem& item = selection_.front();
      bool locked = false;
      if (item.IsGroup()) {
        const std::vector<TDZGraphic*> members = GroupMembers(item.groupId);
        locked = !members.empty() &&
                 std::all_of(members.begin(), members.end(), [](const TDZGraphic* m) { return m->Locked(); });
      } else if (const TDZGraphic* only = ObjectById(item.objectId)) {
        locked = only->Locked();
      }
      cursor = locked ? crNo : crSizeAll;
    }
  }
  SetCursorKind(cursor);
}

void TdzDesigner::ShowRulerPosition(int x, int y) {
  // Adds the scroll offsets so the rulers show surface millimetres, not view millimetres.
  emit SetRulerPosition(PixelsToMillimetres(x + scrollX_), PixelsToMillimetres(y + scrollY_));
}

void TdzDesigner::SetToolOutline(const std::optional<TToolOutline>& outline) {
  // Repaints the old area and then the new one, each 2 pixels larger, so that no trace of the
  // previous outline's pen stays on screen.
  if (toolOutline_) emit RepaintRequested(BandRect(toolOutline_->From, toolOutline_->To).adjusted(-2, -2, 2, 2));
  toolOutline_ = outline;
  if (toolOutline_) emit RepaintRequested(BandRect(toolOutline_->From, toolOutline_->To).adjusted(-2, -2, 2, 2));
}

void TdzDesigner::SetRubberBand(const std::optional<QRect>& band) {
  if (rubberBand_) emit RepaintRequested(rubberBand_->adjusted(-2, -2, 2, 2));
  rubberBand_ = band;
  if (rubberBand_) emit RepaintRequested(rubberBand_->adjusted(-2, -2, 2, 2));
}

void TdzDesigner::MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y, TObjectType kind) {
  pointer_ = QPoint(x, y);
  if (ignoreNextPress_) {  // the press that comes with a double click
    ignoreNextPress_ = false;
    return;
  }
  // A press inside the label being edited belongs to its editor. Nothing else happens, not even a
  // focus change or a new start point.
  if (kind == otLabel)
    if (const TDZLabel* label = EditingLabel(); label && label->GetBoundsRect().contains(x, y)) return;
  FocusKeyTarget();
  // Start and last point become equal, so a release without any move in between counts as a click
  // in MouseUp.
  startPoint_ = lastPoint_ = QPoint(x, y);
  const bool ctrl = shift & Qt::ControlModifier;
  if (button == mbLeft) {
    buttonState_ = bsLeftDown;
    // With a drawing tool, the press only records the start point; MouseUp creates the object.
    if (drawObjectType_ != otNone) return;
    TDZGraphic* hit = FindObjectAt(x, y);
    if (hit || PointInSelection(x, y)) {
      if (hit) {
        // Shift toggles the hit object. Without Shift, a click on an already selected object keeps
        // the whole selection, so all of it is dragged together.
        if (shift & Qt::ShiftModifier) {
          if (IsSelected(hit))
            Unselect(hit);
          else
            Select(hit);
        } else if (!IsSelected(hit)) {
          ClearSelection();
          Select(hit);
        }
      }
      // A Ctrl press never starts a move. dragList_ holds ids, not pointers, and each dragged
      // object is told the press point.
      if (!ctrl && !selection_.empty()) {
        moving_ = true;
        dragList_ = ExpandSelectionIds();
        for (TDZGraphic* o : DraggedObjects()) o->BeginMove(x, y);
      }
    } else if (!ctrl) {
      ClearSelection();
    }
  } else if (button == mbRight) {
    buttonState_ = bsRightDown;
    TDZGraphic* hit = FindObjectAt(x, y);
    const bool inSelection = PointInSelection(x, y);
    if (hit || inSelection) {
      // Here hit cannot be null. A right click on an unselected object replaces the selection
      // before the object menu (true) is requested.
      if (!inSelection) {
        ClearSelection();
        Select(hit);
      }
      emit PopupRequested(true, QPoint(x, y));
    } else {
      emit PopupRequested(false, QPoint(x, y));
    }
  }
}

void TdzDesigner::MouseMove(Qt::KeyboardModifiers shift, int x, int y, TObjectType) {
  pointer_ = QPoint(x, y);
  ShowRulerPosition(x, y);
  UpdateCursor(shift, x, y);
  if (buttonState_ != bsLeftDown) return;
  const QPoint p(x, y);
  // While the left button is down, the move does one of three things: draws the tool outline,
  // moves the dragged objects, or stretches the rubber band.
  if (drawObjectType_ != otNone) {
    TToolOutline outline;
    outline.From = startPoint_;
    outline.To = p;
    switch (drawObjectType_) {
      case otLine:
      case otArrow: outline.Shape = TToolOutlineShape::Line; break;
      case otEllipse: outline.Shape = TToolOutlineShape::Ellipse; break;
      case otRoundRect:
        outline.Shape = TToolOutlineShape::RoundRect;
        // The outline is painted with corner radius CornerSize / 2 (PaintEditingOutlines).
        outline.CornerSize = px(4);
        break;
      default: outline.Shape = TToolOutlineShape::Rectangle; break;
    }
    SetToolOutline(outline);
  } else if (moving_) {
    for (TDZGraphic* o : DraggedObjects()) o->DragMove(x, y);
  } else {
    SetRubberBand(BandRect(startPoint_, p));
  }
  lastPoint_ = p;
}

void TdzDesigner::FinishDrawing(TObjectType kind, const QRect& rect, bool clicked) {
  // A click makes a label or data field that sizes to its text (set before
  // the field dialog, which may change it); a drag keeps the rectangle.
  const bool autoSize = clicked && (kind == otLabel || kind == otData);
  TDZGraphic* object = CreateObjectInRect(kind, rect, autoSize);
  if (!object) return;  // the object refused (Edit (1))
  // The object is found again by its id before Edit(3), so that call runs only if the id still
  // resolves.
  const ObjectId id = object->Id();
  // For a click, an auto-sized label's handles follow its text-fitted size, and an Fx label gets
  // centred text.
  if (clicked) {
    if (auto* label = dynamic_cast<TDZCustomLabel*>(object)) {
      if (autoSize)
        UpdateHandles(label);
      else if (kind == otFxLabel)
        label->SetAlignment(taCenter);
    }
  }
  // A new plain label opens its text for editing right away, just as DblClick does.
  if (kind == otLabel)
    if (TDZGraphic* o = ObjectById(id)) o->Edit(3);
}

void TdzDesigner::MouseUp(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y, TObjectType) {
  pointer_ = QPoint(x, y);
  if (button != mbLeft || buttonState_ != bsLeftDown) {
    // Only a left press on the surface is finished here (not one swallowed
    // after a double click, nor one whose drag Esc cancelled).
    if (button == mbRight && buttonState_ == bsRightDown) buttonState_ = bsNoButton;
    return;
  }
  const TObjectType tool = drawObjectType_;
  // Click or drag is decided by equality of the start and last points. For example, a click at
  // (40,30) with the memo tool creates a rectangle at (40,30) of px(30) by px(20).
  if (lastPoint_ == startPoint_) {
    // A drag that came back to its start pixel moved nothing, but it may
    // have shown outlines: they go with the press that started them.
    if (moving_)
      for (TDZGraphic* o : DraggedObjects()) o->CancelMove();
    SetRubberBand(std::nullopt);
    SetToolOutline(std::nullopt);
    if (tool != otNone) {
      const auto [w, h] = DefaultSizeMM(tool);
      FinishDrawing(tool, QRect(startPoint_.x(), startPoint_.y(), px(w), px(h)), true);
    }
  } else if (tool == otNone) {
    if (moving_) {
      // The undo step is recorded before EndMove places the objects at the release point.
      RecordGeometry(dragList_);
      for (TDZGraphic* o : DraggedObjects()) o->EndMove(x, y);
      UpdateAllHandles();
      SetModified(true);
      emit GeometryChanged();
    } else {
      SetRubberBand(std::nullopt);
      SelectInRect(BandRect(startPoint_, lastPoint_), shift & Qt::ControlModifier);
    }
  } else {
    SetToolOutline(std::nullopt);
    // The drawn rectangle runs from the start to the last move point, not to the release point.
    FinishDrawing(tool,
                  QRect(startPoint_.x(), startPoint_.y(), lastPoint_.x() - startPoint_.x(),
                        lastPoint_.y() - startPoint_.y()),
                  false);
  }
  // Every finished left press ends with this reset, whatever the mode was.
  buttonState_ = bsNoButton;
  moving_ = false;
  resizing_ = false;
  dragList_.clear();
  if (singleDrawMode_ && tool != otNone) {
    drawObjectType_ = otNone;
    emit AfterDrawObjectTypeChange(otNone);
  }
  UpdateCursor(shift, x, y);
  if (!textEditing_) FocusKeyTarget();
}

// Sets ignoreNextPress_ so that MouseDown swallows the press that comes with this double click.
// The object is taken at the last recorded pointer position: a plain label edits its text, and any
// other object opens its property dialog.
void TdzDesigner::DblClick(TObjectType) {
  ignoreNextPress_ = true;
  TDZGraphic* object = FindObjectAt(pointer_.x(), pointer_.y());
  if (!object) return;
  if (object->ObjectType() == otLabel)
    object->Edit(3);
  else
    EditObjectProperties(object);
}

// Returns the selection item and a non-zero handle position, or an empty hit when no handle is
// under the point.
THandleHit TdzDesigner::HandleAt(const QPoint& p) const {
  // Handles made later lie on top.
  for (auto it = handles_.rbegin(); it != handles_.rend(); ++it)
    if (const int position = it->HandleAt(p)) return THandleHit{it->item, position};
  return THandleHit{};
}

// Both buttons start a resize. A grouped object first gets the bounds of its outermost group,
// which are set before BeginResize.
void TdzDesigner::HandleDown(const THandleHit& handle, TMouseButton button, int x, int y) {
  if (!handle || (button != mbLeft && button != mbRight)) return;
  pointer_ = QPoint(x, y);
  resizing_ = true;
  dragList_ = ExpandSelectionIds();
  for (TDZGraphic* o : DraggedObjects()) {
    if (o->GroupId() != 0) o->GroupBounds = GroupBoundsRect(OutermostGroup(o->GroupId()));
    o->BeginResize(x, y, handle.position);
  }
  SetCursorKind(HandleCursor(handle.position));
}

// During a resize the drag goes to every dragged object; otherwise only the cursor follows any
// handle under the pointer.
void TdzDesigner::HandleMove(int x, int y) {
  pointer_ = QPoint(x, y);
  ShowRulerPosition(x, y);
  if (resizing_) {
    for (TDZGraphic* o : DraggedObjects()) o->DragResize(x, y);
    return;
  }
  if (const THandleHit hit = HandleAt(QPoint(x, y))) SetCursorKind(HandleCursor(hit.position));
}

void TdzDesigner::HandleUp(int x, int y) {
  pointer_ = QPoint(x, y);
  if (!resizing_) return;
  resizing_ = false;
  // The geometry is recorded before EndResize applies the final size, following the
  // record-before-change rule.
  RecordGeometry(dragList_);
  for (TDZGraphic* o : DraggedObjects()) o->EndResize(x, y);
  dragList_.clear();
  UpdateAllHandles();
  SetModified(true);
  emit GeometryChanged();
}

// KeyDown passes steps of 1 or, with Ctrl, 5.
void TdzDesigner::MoveSelectionBy(int dx, int dy) {
  if (selection_.empty()) return;
  RecordGeometry(ExpandSelectionIds(), true);
  const std::vector<TDZGraphic*> objects = ExpandSelection();
  for (TDZGraphic* o : objects) o->MoveBy(dx, dy);
  UpdateAllHandles();  // once for all: a selection may hold many objects
  if (!objects.empty()) SetModified(true);
}

void TdzDesigner::ResizeSelectionBy(int dx, int dy) {
  if (selection_.empty()) return;
  RecordGeometry(ExpandSelectionIds(), true);
  bool resized = false;
  // The call comes before `||`, so every object is resized. If no object reports a change, the
  // handles and the modified flag stay as they are.
  for (TDZGraphic* o : ExpandSelection()) resized = o->ResizeBy(dx, dy) || resized;
  if (!resized) return;
  UpdateAllHandles();
  SetModified(true);
}

// Esc cancels a move, then a resize, and only with neither running does it clear the selection.
// Resetting buttonState_ after a move makes MouseUp ignore the release that follows.
void TdzDesigner::CancelDrag() {
  if (moving_) {
    for (TDZGraphic* o : DraggedObjects()) o->CancelMove();
    buttonState_ = bsNoButton;
    moving_ = false;
    dragList_.clear();
  } else if (resizing_) {
    for (TDZGraphic* o : DraggedObjects()) o->CancelResize();
    resizing_ = false;
    dragList_.clear();
  } else {
    ClearSelection();
  }
  SetCursorKind(crDefault);
}

// Every key is emitted first, including those the switch ignores. Arrows move the selection, or
// resize it with Shift. For example, Ctrl+Shift+Right gives ResizeSelectionBy(5, 0).
void TdzDesigner::KeyDown(int key, Qt::KeyboardModifiers shift) {
  emit OnKeyDown(key, shift);
  const bool ctrl = shift & Qt::ControlModifier;
  const bool resize = shift & Qt::ShiftModifier;
  const int step = ctrl ? 5 : 1;
  int dx = 0, dy = 0;
  switch (key) {
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Down: dy = step; break;
    case Qt::Key_Escape: CancelDrag(); return;
    case Qt::Key_Delete:
      if (!textEditing_) DeleteSelection();
      return;
    case Qt::Key_A:
      if (ctrl) SelectAll();
      return;
    // The editing letters; each refuses while a text is edited in place.
    case Qt::Key_C:
      if (ctrl && !resize) CopySelection();
      return;
    case Qt::Key_X:
      if (ctrl && !resize) Cut();
      return;
    case Qt::Key_V:
      if (ctrl && !resize) PasteObjects(true);
      return;
    case Qt::Key_Z:
      // Ctrl+Shift+Z redoes, Ctrl+Z undoes, and Ctrl+Y also redoes.
      if (ctrl && resize)
        Redo();
      else if (ctrl)
        Undo();
      return;
    case Qt::Key_Y:
      if (ctrl && !resize) Redo();
      return;
    default: return;
  }
  if (resize)
    ResizeSelectionBy(dx, dy);
  else
    MoveSelectionBy(dx, dy);
}

void TdzDesigner::PaintEditingOutlines(QPainter& painter) const {
  // The painter is saved and restored, so the pen and brush set here do not leak into other
  // painting. The tool outline is solid and the band is dotted.
  painter.save();
  painter.setBrush(Qt::NoBrush);
  if (toolOutline_) {
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    const TToolOutline& t = *toolOutline_;
    const QRect r = BandRect(t.From, t.To);
    switch (t.Shape) {
      case TToolOutlineShape::Line: painter.drawLine(t.From, t.To); break;
      case TToolOutlineShape::Ellipse: painter.drawEllipse(r); break;
      case TToolOutlineShape::RoundRect:
        painter.drawRoundedRect(r, t.CornerSize / 2.0, t.CornerSize / 2.0);
        break;
      case TToolOutlineShape::Rectangle: painter.drawRect(r); break;
    }
  }
  if (rubberBand_) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(*rubberBand_);
  }
  painter.restore();
}

}  // namespace ornis
