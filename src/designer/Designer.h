#pragma once
// The design surface model: one label laid out at a zoom. It owns the
// design objects, their groups, the selection and grab handles, the sheet
// (label outline) and the Modified flag, converts millimetres to pixels at
// its zoom and scroll position, and reports back through signals. The
// widget TdzDesignerView paints it and forwards input to it.
#include <QObject>
#include <QPainter>
#include <QRegion>
#include <QByteArray>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "designer/EditingTypes.h"
#include "designer/PrintEngine.h"
#include "designer/PrintSettings.h"
#include "designer/UndoList.h"

#include "objects/Graphic.h"
#include "objects/Label.h"
#include "objects/Surface.h"
#include "sheets/Sheet.h"
#include "sheets/SheetInfo.h"

namespace ornis {

enum TCHShowMode : std::uint8_t { smActive, smInActive, smGrayed, smInvisible };

// The eight grab handles of one selected item.
struct TGrabHandles {
  TSelItem item;
  QRect bounds;  // the item's pixel bounds (a group's: the union of its members)
  TCHShowMode ShowMode = smActive;
  // The handle windows are hidden while the item's label is edited in place.
  bool Visible = true;
  // Centre of handle 1..8: 1 top-left, 2 top, 3 top-right, 4 left, 5 right,
  // 6 bottom-left, 7 bottom, 8 bottom-right.
  QPoint Centre(int handle) const;
  // The 7 x 7 pixel square of a handle.
  QRect HandleRect(int handle) const;
  // The handle under a point, 0 for none.
  int HandleAt(const QPoint& p) const;
};

// A grab handle hit by the pointer: the item it belongs to and its position
// number (0: none).
struct THandleHit {
  TSelItem item;
  int position = 0;
  explicit operator bool() const { return position != 0; }
};

class TdzDesigner : public QObject, public TDZSurface {
  Q_OBJECT

 public:
  static constexpr TColor kBackgroundColor = 0x00999999;
  static constexpr int kWheelStep = 20;

  explicit TdzDesigner(QObject* parent = nullptr);
  ~TdzDesigner() override;

  // TDZSurface
  int Zoom() const override { return zoom_; }
  TRulerUnit RulerUnit() const override { return rulerUnit_; }
  int HorzScrollPos() const override { return scrollX_; }
  int VertScrollPos() const override { return scrollY_; }
  const TDZSheet& Sheet() const override { return sheet_; }
  const TdzSheetInfo& SheetInfo() const override { return sheetInfo_; }
  QRegion LabelRegion() const override { return labelRegion_; }
  bool IsReadingObjects() const override { return readingObjects_; }
  void SetModified(bool value) override;
  void UpdateHandles(TDZGraphic* object) override;
  void InvalidateRect(const QRect& rect) override;
  void ToggleFeedback(TDZGraphic* object, const QRect& rect) override;
  std::unique_ptr<TdzTextEditor> CreateTextEditor(TDZLabel& owner) override;
  void TextEditingStarted(TDZGraphic* object) override;
  void TextEditingEnded(TDZGraphic* object) override;
  TObjectDialogs* ObjectDialogs() const override { return dialogs_; }

  // The view supplies its in-place editor and the property dialogs.
  using TextEditorFactory = std::function<std::unique_ptr<TdzTextEditor>(TDZLabel&)>;
  void SetTextEditorFactory(TextEditorFactory factory) { editorFactory_ = std::move(factory); }
  void SetObjectDialogs(TObjectDialogs* dialogs) { dialogs_ = dialogs; }
  // The label being edited in place, or null.
  TDZLabel* EditingLabel() const;

  TDZSheet& Sheet() { return sheet_; }
  TdzSheetInfo& MutableSheetInfo() { return sheetInfo_; }
  void SetSheetInfo(const TdzSheetInfo& info) { sheetInfo_ = info; }

  // Properties.
  void SetZoom(int value);
  void SetRulerUnit(TRulerUnit unit);
  bool ShowRuler() const { return showRuler_; }
  void SetShowRuler(bool value);
  bool ShowSheet() const { return showSheet_; }
  void SetShowSheet(bool value);
  // Stored only: the surface draws no grid and does not snap.
  int GridStepX = 2, GridStepY = 2;
  bool ShowGrid = true, SnapToGrid = true;
  TObjectType DrawObjectType() const { return drawObjectType_; }
  void SetDrawObjectType(TObjectType kind);
  bool SingleDrawMode() const { return singleDrawMode_; }
  void SetSingleDrawMode(bool v) { singleDrawMode_ = v; }
  bool Modified() const { return modified_; }
  bool Landscape() const { return landscape_; }
  bool TextEditing() const { return textEditing_; }
  void SetReadingObjects(bool v) { readingObjects_ = v; }

  // Settings given by the main window.
  Extended LabelOutlineWidth = 0.1L;
  TColor LabelOutlineColor = 12632256;
  Extended PrinterLeftMargin = 0, PrinterTopMargin = 0;

  // What a label print run prints, and the data table and progress window
  // it is connected to.
  TdzPrintSettings PrintSettings;
  // Label printing (PrintEngine.cpp): records the run in the preview; see
  // RunPrintToPreview and RecordLabelLayout.
  TPrintRunResult PrintToPreview(TdzPreview& preview, bool drawOutlines, bool singlePage,
                                 bool applyPrinterMargins);
  void DrawLabelLayout(TdzPreview& preview, Extended ox, Extended oy) const;
  // MaxUndoLevel reads and sets the undo depth like a field (setting it
  // trims at once, as SetMaxUndoLevel does).
  class TMaxUndoLevel {
   public:
    explicit TMaxUndoLevel(TdzDesigner& owner) : owner_(owner) {}
    TMaxUndoLevel(const TMaxUndoLevel&) = delete;
    TMaxUndoLevel& operator=(const TMaxUndoLevel&) = delete;
    TMaxUndoLevel& operator=(int n);
    operator int() const;

   private:
    TdzDesigner& owner_;
  };
  TMaxUndoLevel MaxUndoLevel{*this};
  QString ClipArtFolder, TempFolder;

  // A design is open exactly while the sheet is visible.
  bool DesignOpen() const { return sheet_.Visible(); }

  // Label size from the product description, millimetres.
  Extended LabelWidth() const { return sheetInfo_.LabelWidth(); }
  Extended LabelHeight() const { return sheetInfo_.LabelHeight(); }
  void SetOrientation(bool landscape);
  // Loads a product: copies its description, resets the start label, sets
  // the label's shape and colour, shows it and orients it.
  void ApplyProduct(const TdzSheetInfo& product, bool landscape, const QString& company,
                    const QString& type);
  // A product that cannot be found: hides the sheet and clears the names.
  void ClearProduct();

  // Surface conversion: 0 for a length not greater than 0.
  int px(Extended mm) const;
  Extended PixelsToMillimetres(int px) const;
  // The label face: (-hscroll, -vscroll, px(W) + 3, px(H) + 3).
  QRect PaintBoxRect() const;
  void UpdateSheetBounds();
  void UpdateLabelRegion();

  // Scrolling. The view reports its viewport size; the range covers the
  // label and every object.
  void SetViewportSize(const QSize& size);
  QSize ViewportSize() const { return viewport_; }
  QSize ContentSize() const;
  void SetScrollPos(int x, int y);
  // The mouse wheel: 20 pixels a notch, down increases the position.
  void WheelScroll(int notchesDown);

  // Objects, in child (stacking) order: the last is in front.
  const std::vector<std::unique_ptr<TDZGraphic>>& Objects() const { return objects_; }
  int ObjectCount() const { return static_cast<int>(objects_.size()); }
  TDZGraphic* ObjectById(ObjectId id) const;
  TDZGraphic* CreateObject(TObjectType kind);
  // A text object (label, data field, UDF text) gets its size mode before
  // its dialog opens: autoSize on sizes it to its text, off keeps the drawn
  // rectangle with word wrap; what the dialog then sets is kept.
  TDZGraphic* CreateObjectInRect(TObjectType kind, const QRect& rect, bool autoSize = false);
  // Takes ownership of an object made elsewhere (the file reader).
  TDZGraphic* AdoptObject(std::unique_ptr<TDZGraphic> object);
  void CloseDesign();
  void DeleteAllObjects();
  void DeleteSelection();
  TDZGraphic* FindObjectAt(int x, int y) const;

  // Groups (DesignerGroups.cpp).
  const std::vector<TGroupInfo>& Groups() const { return groups_; }
  int GroupCounter() const { return groupCounter_; }
  int NewGroupId() { return ++groupCounter_; }
  void AddGroup(const TGroupInfo& g) { groups_.push_back(g); }
  int OutermostGroup(int groupId) const;
  // True when the group is the ancestor or nested in it at any depth.
  bool GroupIsWithin(int groupId, int ancestor) const;
  QRect GroupBoundsRect(int groupId) const;
  // The objects of a group and of its nested groups, in stacking order.
  std::vector<TDZGraphic*> GroupMembers(int groupId) const;
  // Binds the selected items (two or more) into a new group, members in
  // selection order, and selects it. False when fewer than two are selected.
  bool BindGroup();
  // Releases the one selected item, which must be a group, and selects its
  // former members in member order.
  bool ReleaseGroup();
  // The outermost group holding the object, 0 when it is ungrouped.
  int GroupOf(const TDZGraphic* object) const;
  // The union of the pixel bounds of every object in the group (empty for an empty group).
  QRect GroupBounds(int groupId) const { return GroupBoundsRect(groupId); }
  // Every object in the group at any depth: members from the last to the
  // first, nested groups expanded in place.
  std::vector<TDZGraphic*> GroupObjects(int groupId) const;
  // The ordered members of a group: its member list, without members that no
  // longer name it, followed by objects and groups that name it but are not
  // listed yet (objects in stacking order, then groups in creation order).
  std::vector<TSelItem> MembersOf(int groupId) const;
  // Brings every member list in line with GroupId and ParentId.
  void SyncGroupMembers();
  // The same, and also ungroups
  // objects naming a missing group and drops groups left empty, walking up
  // the parents.
  void NormalizeGroups();

  // Selection.
  const std::vector<TSelItem>& Selection() const { return selection_; }
  const std::vector<TGrabHandles>& Handles() const { return handles_; }
  int SelectionCount() const { return static_cast<int>(selection_.size()); }
  TSelItem ItemOf(const TDZGraphic* object) const;
  QRect ItemBounds(const TSelItem& item) const;
  bool IsSelected(const TDZGraphic* object) const;
  bool PointInSelection(int x, int y) const;
  void Select(TDZGraphic* object);
  void Select(const TSelItem& item);
  void Unselect(TDZGraphic* object);
  void Unselect(const TSelItem& item);
  void ClearSelection();
  void SelectAll();
  void SelectInRect(const QRect& rect, bool partial);
  std::vector<TDZGraphic*> ExpandSelection() const;
  void UpdateAllHandles();

  // --- Undo and redo (DesignerUndo.cpp) ---------------------------------
  // Undo refuses while a text is edited in place or a drag is running.
  bool Undo();
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  int UndoCount() const { return undo_.Count(); }
  int RedoCount() const { return undo_.RedoCount(); }
  const TUndoList& UndoList() const { return undo_; }
  // Clamped to 1..10000; trims the oldest steps at once.
  void SetMaxUndoLevel(int n);
  // The memory the undo list may hold (the newest step always stays).
  void SetUndoByteBudget(std::size_t bytes);
  // Off by default: consecutive arrow-key moves or resizes of the same
  // objects are each their own step. On: they fold into one step.
  void SetMergeKeySteps(bool on) { undo_.SetMergeKeySteps(on); }
  void ClearUndo();
  // Recording (each fires AfterUndoInfoChange and empties the redo list).
  void RecordInsert(const std::vector<ObjectId>& ids);
  // The objects about to be deleted (the expanded selection when empty).
  void RecordDelete(const std::vector<ObjectId>& ids = {});
  void RecordGeometry(const std::vector<ObjectId>& ids, bool fromKeys = false);
  void RecordAttribute(const std::vector<TDZGraphic*>& objects, int code);
  void RecordObjectState(const std::vector<TDZGraphic*>& objects);
  void RecordOrder();
  void RecordGroups(const std::vector<ObjectId>& ids);
  void RecordLock(const std::vector<TDZGraphic*>& objects);
  // The geometric state of an object as a geometry entry.
  static TGeometryEntry GeometryOf(const TDZGraphic& object);

  // --- Clipboard and clip files (DesignerClipboard.cpp) -----------------
  // The private format on the system clipboard: the UTF-8 object stream.
  static const QString kClipboardMimeType;
  // The memory clipboard, shared by the surfaces that are handed the same one.
  std::shared_ptr<QByteArray> ClipboardStream() const { return clipboard_; }
  void SetClipboardStream(std::shared_ptr<QByteArray> stream);
  // Also offer copies on the system clipboard and paste from it (on by default).
  void SetUseSystemClipboard(bool on) { useSystemClipboard_ = on; }
  // True when a paste would find objects.
  bool CanPaste() const;
  // These refuse while a text is edited in place; paste and clip files also
  // while no design is open.
  bool CopySelection();
  // Every object (without group records) into the clipboard, as CopySelection.
  bool CopyAll();
  bool Cut();
  bool PasteObjects(bool select = true);
  bool SaveClipFile(const QString& fileName, QString* error = nullptr) const;
  bool LoadClipFile(const QString& fileName, bool select = true, QString* error = nullptr);

  // --- Order, lock, alignment (DesignerArrange.cpp) ---------------------
  bool BringSelectionToFront();
  bool SendSelectionToBack();
  // Sets Locked of every selected object; false when nothing is selected.
  bool LockSelection(bool value);
  // 11-14 horizontal (left, centre, right, equal spacing), 21-24 vertical.
  bool AlignSelection(int code);
  bool FitSelectionToLabel();
  bool CenterSelectionOnLabel();

  // --- Formatting commands (DesignerFormatting.cpp) ---------------------
  // Each changes the first selected object, copies to the other selected
  // objects with CopyStyle, records its undo step and sets Modified; false
  // when the first selected item is not an object or nothing applies.
  struct TFontChange {
    std::optional<QString> Name;
    std::optional<int> Size;
    std::optional<std::uint8_t> Style;
  };
  bool ApplyFont(const TFontChange& change);
  // The font dialog's result: the whole font (name, size, style and colour).
  bool ApplyWholeFont(const TFont& font);
  bool ApplyTextAlignment(TAlignment alignment);
  bool ApplyTextLayout(TTextLayout layout);
  bool ApplyAutoSize(bool on);
  bool ApplyFontColor(TColor color);
  bool ApplyFillColor(TColor color);
  bool ApplyLineColor(TColor color);
  // Clears the background of texts and the brush of shapes (transparent).
  bool ApplyNoFill();
  // The property dialog of the first selected object, its whole style then
  // copied to the others; one undo step when something changed.
  bool EditSelectedProperties();
  // Edit (2) of one object with an undo step when it changed something.
  bool EditObjectProperties(TDZGraphic* object);

  // Drag outlines shown now (object, rectangle), painted as an overlay.
  struct Feedback {
    ObjectId objectId;
    QRect rect;
  };
  const std::vector<Feedback>& FeedbackOutlines() const { return feedback_; }

  // --- Mouse and keyboard editing (DesignerEditing.cpp) ----------------
  // Every entry point takes surface client pixels and the kind of control
  // that saw the event (an object's type, otSheet, otDesigner).
  void MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y, TObjectType kind);
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y, TObjectType kind);
  void MouseUp(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y, TObjectType kind);
  void DblClick(TObjectType kind);
  // Grab handles: a press (left or right button), moves and the release.
  THandleHit HandleAt(const QPoint& p) const;
  void HandleDown(const THandleHit& handle, TMouseButton button, int x, int y);
  void HandleMove(int x, int y);
  void HandleUp(int x, int y);
  // Keys reaching the key target (Qt::Key codes).
  void KeyDown(int key, Qt::KeyboardModifiers shift);

  // The kind of control under a point: the topmost object's type, otSheet
  // on the label face, otDesigner elsewhere.
  TObjectType KindAt(int x, int y) const;
  // Width x height in millimetres of an object drawn by a click.
  static std::pair<Extended, Extended> DefaultSizeMM(TObjectType kind);
  static TCursorKind HandleCursor(int position);

  TCursorKind Cursor() const { return cursor_; }
  TButtonState ButtonState() const { return buttonState_; }
  bool Moving() const { return moving_; }
  bool Resizing() const { return resizing_; }
  bool IgnoreNextPress() const { return ignoreNextPress_; }
  QPoint StartPoint() const { return startPoint_; }
  QPoint LastPoint() const { return lastPoint_; }
  // The objects being dragged, by id.
  const std::vector<ObjectId>& DragList() const { return dragList_; }
  const std::optional<TToolOutline>& ToolOutline() const { return toolOutline_; }
  const std::optional<QRect>& RubberBand() const { return rubberBand_; }

  // Painting in surface client pixels (background, label, objects, outlines, handles).
  void Paint(QPainter& painter, const QRect& dirty) const;
  void PaintSheet(QPainter& painter) const;

 signals:
  void AfterDrawObjectTypeChange(ornis::TObjectType kind);
  void AfterLoadFromFile();
  void AfterFirstPagePrint();
  void AfterLastPagePrint();
  void AfterSelectedChange(int count);
  void AfterUndoInfoChange(int count);
  void AfterRedoInfoChange(int count);
  void ChangeClipboard();
  void ChangeModified();
  void OnKeyDown(int key, Qt::KeyboardModifiers shift);
  void SetRulerPosition(ornis::Extended x, ornis::Extended y);
  // For the view: the cursor to show, the keyboard focus to go to the key
  // target (the view itself), and a popup menu to show at a client point
  // (onObject: PopupObject, else PopupDesigner).
  void CursorChanged(ornis::TCursorKind cursor);
  void FocusKeyTargetRequested();
  void PopupRequested(bool onObject, QPoint clientPos);
  // For the view: an area to paint again, and a change of the content size.
  void RepaintRequested(const QRect& rect);
  void GeometryChanged();

 private:
  // Undo helpers (DesignerUndo.cpp).
  void RecordStep(TUndoStep step);
  void FireUndoInfo();
  bool DragRunning() const;
  TUndoStep Apply(TUndoStep step);
  TUndoStep ApplyInsert(const TInsertStep& s);
  TUndoStep ApplyDelete(const TDeleteStep& s);
  TUndoStep ApplyGeometry(const TGeometryStep& s);
  TUndoStep ApplyAttribute(const TAttributeStep& s);
  TUndoStep ApplyObjectState(const TObjectStateStep& s);
  TUndoStep ApplyOrder(const TOrderStep& s);
  TUndoStep ApplyGroups(const TGroupStep& s);
  TUndoStep ApplyLock(const TLockStep& s);
  void SetGeometry(TDZGraphic& object, const TGeometryEntry& e);
  TAttributeEntry AttributesOf(const TDZGraphic& object) const;
  // Every object by id, for work over many objects at once.
  std::unordered_map<ObjectId, TDZGraphic*> IdIndex() const;
  // Index of an object in the stacking order, -1 when it is not on the surface.
  int IndexOf(ObjectId id) const;
  // Takes objects off the surface (no step), keeping groups sound.
  void RemoveObjects(const std::vector<ObjectId>& ids);
  // The first selected object, then the other selected objects (groups are left out).
  std::vector<TDZGraphic*> FormattingTargets() const;
  void AfterFormatting(const std::vector<TDZGraphic*>& targets);
  void WatchSystemClipboard();
  void PutOnSystemClipboard(const QByteArray& bytes) const;
  QByteArray SystemClipboardBytes() const;
  bool InsertStream(const QByteArray& bytes, bool select, QString* error);

 private:
  void RefreshAllBounds();
  // Editing helpers (DesignerEditing.cpp).
  void FocusKeyTarget();
  void SetCursorKind(TCursorKind cursor);
  void UpdateCursor(Qt::KeyboardModifiers shift, int x, int y);
  void ShowRulerPosition(int x, int y);
  std::vector<TDZGraphic*> DraggedObjects() const;
  std::vector<ObjectId> ExpandSelectionIds() const;
  void SetToolOutline(const std::optional<TToolOutline>& outline);
  void SetRubberBand(const std::optional<QRect>& band);
  void FinishDrawing(TObjectType kind, const QRect& rect, bool clicked);
  void MoveSelectionBy(int dx, int dy);
  void ResizeSelectionBy(int dx, int dy);
  void CancelDrag();
  // Forgets an in-place edit whose label was freed.
  void ForgetFreedEditor();
  void RemoveHandlesOf(const TSelItem& item);
  TGrabHandles MakeHandles(const TSelItem& item) const;
  // The drawing tool's outline and the rubber band.
  void PaintEditingOutlines(QPainter& painter) const;

  std::vector<std::unique_ptr<TDZGraphic>> objects_;
  std::vector<TGroupInfo> groups_;
  int groupCounter_ = 0;
  std::vector<TSelItem> selection_;
  std::vector<TGrabHandles> handles_;
  std::vector<Feedback> feedback_;

  int zoom_ = 100;
  TRulerUnit rulerUnit_ = ruMM;
  bool showRuler_ = true;
  bool showSheet_ = false;
  TObjectType drawObjectType_ = otNone;
  bool singleDrawMode_ = true;
  bool modified_ = false;
  std::uint64_t modifiedMarks_ = 0;  // times the design was marked modified: a dialog ended with OK
  bool landscape_ = false;
  bool textEditing_ = false;
  bool readingObjects_ = false;
  TDZSheet sheet_;
  TdzSheetInfo sheetInfo_;
  QRegion labelRegion_;
  int scrollX_ = 0, scrollY_ = 0;
  QSize viewport_{400, 250};

  // Editing state.
  QPoint startPoint_{0, 0};
  QPoint lastPoint_{-999, -999};
  QPoint pointer_{0, 0};  // the last pointer position seen
  TButtonState buttonState_ = bsNoButton;
  bool moving_ = false;
  bool resizing_ = false;
  bool ignoreNextPress_ = false;
  std::vector<ObjectId> dragList_;
  std::optional<TToolOutline> toolOutline_;
  std::optional<QRect> rubberBand_;
  TCursorKind cursor_ = crDefault;
  ObjectId editingId_ = 0;
  TextEditorFactory editorFactory_;
  TObjectDialogs* dialogs_ = nullptr;

  TUndoList undo_;
  std::shared_ptr<QByteArray> clipboard_ = std::make_shared<QByteArray>();
  bool useSystemClipboard_ = true;
};

inline TdzDesigner::TMaxUndoLevel& TdzDesigner::TMaxUndoLevel::operator=(int n) {
  owner_.SetMaxUndoLevel(n);
  return *this;
}
inline TdzDesigner::TMaxUndoLevel::operator int() const { return owner_.UndoList().MaxLevel(); }

}  // namespace ornis
