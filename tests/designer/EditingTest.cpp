// The editing logic of the design surface driven by plain mouse and key
// events, with exact pixel and millimetre results at 96 PPI.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "designer/Designer.h"
#include "objects/Label.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;

namespace {

// The kind and the objects of the i-th recorded undo step.
TUndoKind StepKind(const TdzDesigner& d, int i) { return KindOf(d.UndoList().Steps().at(i)); }
// Returns the object ids recorded in the i-th undo step, for comparing with the ids of the objects
// just edited.
std::vector<ObjectId> StepIds(const TdzDesigner& d, int i) { return IdsOf(d.UndoList().Steps().at(i)); }

// Short names for the modifier sets the mouse and key helpers pass on.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// Millimetres of a pixel count at 96 PPI and 100 %.
constexpr long double Mm(long double px) { return px * 25.4L / 96; }

struct Editing : ::testing::Test {
  TdzDesigner d;  // label 98.75 x 34.125 mm: 373 x 129 pixels

  // Each test starts with the default product open, so creation and editing are allowed.
  void SetUp() override { d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString()); }

  // Gradient rectangles are hit anywhere within their bounds.
  TDZGraphic* Make(const QRect& pixels) {
    // Gradient rectangles keep the tool kind when stored, so the fixture's objects always report
    // otGradRect.
    TDZGraphic* o = d.CreateObject(otGradRect);
    o->SetBrush(TBrush{clWhite, bsSolid});  // filled: hit anywhere inside, not only on its outline
    o->SetBoundsRect(pixels);
    o->SetVisible(true);
    return o;
  }
  // Passes the kind under the point from KindAt as the hit kind, the way a view forwarding real
  // mouse events would.
  void Down(QPoint p, Qt::KeyboardModifiers m = kNone, TMouseButton b = mbLeft) {
    d.MouseDown(b, m, p.x(), p.y(), d.KindAt(p.x(), p.y()));
  }
  void Move(QPoint p, Qt::KeyboardModifiers m = kNone) { d.MouseMove(m, p.x(), p.y(), d.KindAt(p.x(), p.y())); }
  void Up(QPoint p, Qt::KeyboardModifiers m = kNone, TMouseButton b = mbLeft) {
    d.MouseUp(b, m, p.x(), p.y(), d.KindAt(p.x(), p.y()));
  }
  void Click(QPoint p, Qt::KeyboardModifiers m = kNone) {
    Down(p, m);
    Up(p, m);
  }
  // Passes through the midpoint so the designer sees more than one move before the release, as in
  // a real drag.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = kNone) {
    Down(from, m);
    Move((from + to) / 2, m);
    Move(to, m);
    Up(to, m);
  }
  // Uses the separate HandleDown/HandleMove/HandleUp path that grab handles receive, failing the
  // test early if no handle is under the start point.
  void DragHandle(QPoint from, QPoint to) {
    const THandleHit hit = d.HandleAt(from);
    ASSERT_TRUE(hit) << from.x() << "," << from.y();
    d.HandleDown(hit, mbLeft, from.x(), from.y());
    d.HandleMove((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    d.HandleMove(to.x(), to.y());
    d.HandleUp(to.x(), to.y());
  }
  // Returns null when the newest object is not a label, which the tests assert against.
  TDZLabel* OnlyLabel() { return dynamic_cast<TDZLabel*>(d.Objects().back().get()); }
};

}  // namespace

// Each row clears the surface and sets its own zoom, so the rows do not affect one another.
TEST_F(Editing, ClickWithAToolCreatesTheDefaultSizeAtTheClickPoint) {
  const struct {
    TObjectType tool;
    int zoom;
    QPoint at;
    QRect pixels;  // expected bounds
  } rows[] = {
      {otRect, 100, {38, 19}, {38, 19, 76, 76}},       // 20 x 20 mm: round(75.59) = 76
      {otEllipse, 200, {10, 10}, {10, 10, 151, 151}},  // at 200 %: round(151.18) = 151
      {otGradRect, 100, {0, 0}, {0, 0, 189, 113}},     // 50 x 30 mm
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(int(r.tool));
    d.DeleteAllObjects();
    d.SetZoom(r.zoom);
    d.SetDrawObjectType(r.tool);
    Click(r.at);
    ASSERT_EQ(d.ObjectCount(), 1);
    const TDZGraphic* o = d.Objects().front().get();
    EXPECT_EQ(o->GetBoundsRect(), r.pixels);
    // The millimetres are derived back from the rounded pixel bounds, so 38 pixels becomes 38 /
    // 3.7795 ≈ 10.05 mm rather than a nominal value.
    const long double scale = 96 / 25.4L * r.zoom / 100;
    EXPECT_NEAR(double(o->LeftMM()), double(r.pixels.x() / scale), 1e-12);
    EXPECT_NEAR(double(o->WidthMM()), double(r.pixels.width() / scale), 1e-12);
    EXPECT_NEAR(double(o->HeightMM()), double(r.pixels.height() / scale), 1e-12);
    EXPECT_TRUE(d.IsSelected(o));
    EXPECT_EQ(d.DrawObjectType(), otNone);  // single drawing mode
  }
}

TEST_F(Editing, ClickWithTheLabelToolMakesAnAutoSizedLabelAndOpensItsEditor) {
  QSignalSpy toolChanged(&d, &TdzDesigner::AfterDrawObjectTypeChange);
  d.SetDrawObjectType(otLabel);
  Click({40, 20});
  TDZLabel* label = OnlyLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->AutoSize());
  EXPECT_FALSE(label->WordWrap());
  const QSize text = label->MeasureText(0);
  // An auto-sized label is created at the click point with the measured size of its text.
  EXPECT_EQ(label->GetBoundsRect(), QRect(QPoint(40, 20), text));  // shrunk from 113 x 13 to the text
  EXPECT_NEAR(double(label->LeftMM()), double(Mm(40)), 1e-12);
  EXPECT_NEAR(double(label->WidthMM()), double(Mm(text.width())), 1e-12);

  EXPECT_TRUE(label->InPlaceEditing());
  EXPECT_TRUE(d.TextEditing());
  // The label is hidden while its in-place editor covers it, and the editor starts focused with
  // the whole initial caption selected.
  EXPECT_FALSE(label->Visible());
  auto* editor = dynamic_cast<TdzPlainTextEditor*>(label->Editor());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->Focused());
  EXPECT_EQ(editor->SelectedText(), QStringLiteral("输入内容"));
  EXPECT_EQ(editor->Bounds(), label->GetBoundsRect());
  ASSERT_EQ(d.Handles().size(), 1u);
  EXPECT_FALSE(d.Handles()[0].Visible);
  // Position 0 means no handle hit; while the single handle set is hidden, even its centre is not
  // hit.
  EXPECT_EQ(d.HandleAt(d.Handles()[0].Centre(8)).position, 0);  // hidden handles take no press

  // Single drawing mode resets the tool once, and the emitted value is otNone.
  ASSERT_EQ(toolChanged.count(), 1);
  EXPECT_EQ(toolChanged[0][0].value<TObjectType>(), otNone);
  // Creation records exactly one insertion step holding the new label's id.
  ASSERT_EQ(d.UndoCount(), 1);
  EXPECT_EQ(StepKind(d, 0), ukInsertion);
  EXPECT_EQ(StepIds(d, 0), std::vector<ObjectId>{label->Id()});
}

// A dragged label keeps the dragged size, so it is not auto-sized and wraps words instead.
TEST_F(Editing, DragWithAToolCreatesOnTheDraggedRectangleInEitherDirection) {
  d.SetDrawObjectType(otLabel);
  Drag({10, 10}, {110, 40});
  TDZLabel* label = OnlyLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetBoundsRect(), QRect(10, 10, 100, 30));
  EXPECT_FALSE(label->AutoSize());
  EXPECT_TRUE(label->WordWrap());
  // 10, 100 and 30 pixels at 96 PPI give 2.6458, 26.458 and 7.9375 mm.
  EXPECT_NEAR(double(label->LeftMM()), 2.64583333333333, 1e-12);
  EXPECT_NEAR(double(label->WidthMM()), 26.4583333333333, 1e-12);
  EXPECT_NEAR(double(label->HeightMM()), 7.9375, 1e-12);
  EXPECT_TRUE(label->InPlaceEditing());
  EXPECT_TRUE(d.ToolOutline() == std::nullopt);

  // Continuous drawing keeps the tool; right-to-left gives the same rectangle.
  d.SetSingleDrawMode(false);
  d.SetDrawObjectType(otRect);
  Down({200, 90});
  Move({150, 60});
  ASSERT_TRUE(d.ToolOutline().has_value());
  EXPECT_EQ(d.ToolOutline()->Shape, TToolOutlineShape::Rectangle);
  EXPECT_EQ(d.Cursor(), crCross);
  Move({100, 50});
  Up({100, 50});
  EXPECT_FALSE(label->InPlaceEditing());  // the press moved the focus away
  EXPECT_EQ(d.Objects().back()->GetBoundsRect(), QRect(100, 50, 100, 40));
  EXPECT_EQ(d.DrawObjectType(), otRect);
  d.SetDrawObjectType(otLine);
  Down({5, 5});
  Move({30, 60});
  EXPECT_EQ(d.ToolOutline()->Shape, TToolOutlineShape::Line);
  EXPECT_EQ(d.ToolOutline()->From, QPoint(5, 5));
  EXPECT_EQ(d.ToolOutline()->To, QPoint(30, 60));
  // Changing the tool mid-drag reshapes the outline at once; the rounded-rectangle outline uses a
  // 4 mm corner, round(15.12) = 15 pixels.
  d.SetDrawObjectType(otRoundRect);
  Move({40, 60});
  EXPECT_EQ(d.ToolOutline()->CornerSize, 15);  // px(4)
}

// Handles are numbered 1 to 8 row by row around the bounds; middle handles sit at left + W div 2
// and top + H div 2, and each handle is a 7 x 7 square centred on its point.
TEST_F(Editing, GrabHandlesSitOnTheBoundsWithTheirCursors) {
  TDZGraphic* o = Make(QRect(38, 38, 75, 38));
  d.Select(o);
  const TGrabHandles& h = d.Handles().at(0);
  const struct {
    int position;
    QPoint centre;
    TCursorKind cursor;
  } rows[] = {
      {1, {38, 38}, crSizeNWSE}, {2, {75, 38}, crSizeNS},  {3, {113, 38}, crSizeNESW},
      {4, {38, 57}, crSizeWE},   {5, {113, 57}, crSizeWE}, {6, {38, 76}, crSizeNESW},
      {7, {75, 76}, crSizeNS},   {8, {113, 76}, crSizeNWSE},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.position);
    EXPECT_EQ(h.Centre(r.position), r.centre);  // W div 2 = 37
    EXPECT_EQ(h.HandleRect(r.position), QRect(r.centre - QPoint(3, 3), QSize(7, 7)));
    EXPECT_EQ(d.HandleAt(r.centre + QPoint(3, -3)).position, r.position);
    // A HandleMove with no button pressed only updates the cursor for the handle under the point.
    d.HandleMove(r.centre.x(), r.centre.y());
    EXPECT_EQ(d.Cursor(), r.cursor);
  }
  // Four pixels from a centre falls outside the 3-pixel half-width of the square.
  EXPECT_FALSE(d.HandleAt(QPoint(38 + 4, 38)));
}

// The object runs from (38, 38) to (114, 76), so handle 8 sits at its bottom-right corner.
TEST_F(Editing, HandleResizesAloneAndWithinAGroup) {
  TDZGraphic* o = Make(QRect(38, 38, 76, 38));
  Click({60, 50});
  ASSERT_TRUE(d.IsSelected(o));
  d.ClearUndo();
  QSignalSpy modified(&d, &TdzDesigner::ChangeModified);
  DragHandle({114, 76}, {124, 86});  // handle 8
  EXPECT_EQ(o->GetBoundsRect(), QRect(38, 38, 86, 48));
  EXPECT_NEAR(double(o->WidthMM()), double(Mm(86)), 1e-12);
  EXPECT_EQ(d.Handles()[0].bounds, o->GetBoundsRect());
  // One resize emits the modified signal once and records one geometry undo step.
  EXPECT_EQ(modified.count(), 1);
  ASSERT_EQ(d.UndoCount(), 1);
  EXPECT_EQ(StepKind(d, 0), ukGeometry);
  // Handle 1 moved by (−10, +10) shifts the top-left corner: x 28, y 48, width 86 + 10 = 96,
  // height 48 − 10 = 38.
  DragHandle({38, 38}, {28, 48});  // handle 1
  EXPECT_EQ(o->GetBoundsRect(), QRect(28, 48, 96, 38));
  EXPECT_TRUE(d.FeedbackOutlines().empty());
  EXPECT_FALSE(d.Resizing());

  // Two members of a group 200 pixels wide scale inside the group's bounds.
  d.DeleteAllObjects();
  TDZGraphic* a = Make(QRect(0, 0, 100, 50));
  TDZGraphic* b = Make(QRect(100, 0, 100, 50));
  const int g = d.NewGroupId();
  d.AddGroup({g, 0});
  a->SetGroupId(g);
  b->SetGroupId(g);
  Click({50, 25});
  ASSERT_EQ(d.SelectionCount(), 1);
  EXPECT_TRUE(d.Selection()[0].IsGroup());
  DragHandle({200, 50}, {300, 60});  // handle 8 of the group
  EXPECT_EQ(a->GetBoundsRect(), QRect(0, 0, 150, 60));
  EXPECT_EQ(b->GetBoundsRect(), QRect(150, 0, 150, 60));
  // Moving the left edge from 0 to 150 leaves a 150-pixel group, a factor of 0.5, so the members
  // become 75 wide at x = 150 and 225.
  DragHandle({0, 0}, {150, 0});  // handle 1: the left edge halves the group
  EXPECT_EQ(a->GetBoundsRect(), QRect(150, 0, 75, 60));
  EXPECT_EQ(b->GetBoundsRect(), QRect(225, 0, 75, 60));
  EXPECT_EQ(d.Handles()[0].bounds, QRect(150, 0, 150, 60));
}

// The handle's delta (+10, −5) is added to the size of every selected object, not only the one
// whose handle was dragged: a goes from 40 x 20 to 50 x 15.
TEST_F(Editing, OneHandleResizesEverySelectedObject) {
  TDZGraphic* a = Make(QRect(10, 10, 40, 20));
  TDZGraphic* b = Make(QRect(100, 50, 30, 30));
  Click({20, 20});
  Click({110, 60}, kShift);
  ASSERT_EQ(d.SelectionCount(), 2);
  DragHandle({130, 80}, {140, 75});  // b's handle 8
  EXPECT_EQ(a->GetBoundsRect(), QRect(10, 10, 50, 15));
  EXPECT_EQ(b->GetBoundsRect(), QRect(100, 50, 40, 25));
}

// Plain arrows move by 1 pixel and Ctrl+arrows by 5; Shift resizes by 1 and Ctrl+Shift by 5.
// Positions are kept in millimetres, so each step is converted.
TEST_F(Editing, ArrowKeysMoveAndResizeByPixelsThroughMillimetres) {
  TDZGraphic* o = Make(QRect(38, 38, 76, 38));
  d.KeyDown(Qt::Key_Right, kNone);  // nothing selected: nothing happens
  EXPECT_EQ(o->GetBoundsRect().x(), 38);
  EXPECT_EQ(d.UndoCount(), 0);
  d.Select(o);
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    QRect after;
  } rows[] = {
      {Qt::Key_Right, kNone, {39, 38, 76, 38}},         {Qt::Key_Up, kNone, {39, 37, 76, 38}},
      {Qt::Key_Left, kCtrl, {34, 37, 76, 38}},          {Qt::Key_Down, kCtrl, {34, 42, 76, 38}},
      {Qt::Key_Right, kShift, {34, 42, 77, 38}},        {Qt::Key_Down, kShift, {34, 42, 77, 39}},
      {Qt::Key_Left, kCtrl | kShift, {34, 42, 72, 39}}, {Qt::Key_Up, kCtrl | kShift, {34, 42, 72, 34}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    d.KeyDown(r.key, r.mods);
    EXPECT_EQ(o->GetBoundsRect(), r.after);
    EXPECT_EQ(d.Handles()[0].bounds, r.after);
  }
  // 34, 42 and 72 pixels give 8.9958, 11.1125 and 19.05 mm.
  EXPECT_NEAR(double(o->LeftMM()), 8.99583333333333, 1e-12);  // 34 pixels
  EXPECT_NEAR(double(o->TopMM()), 11.1125, 1e-12);            // 42 pixels
  EXPECT_NEAR(double(o->WidthMM()), 19.05, 1e-12);            // 72 pixels
  // Each key press records its own undo step, giving eight for eight rows.
  EXPECT_EQ(d.UndoCount(), 8);
  // Pixels and millimetres round-trip at any zoom.
  d.SetZoom(200);
  EXPECT_EQ(o->GetBoundsRect(), QRect(68, 84, 144, 68));

  // An auto-sized label refuses Shift+arrow and nothing is marked modified.
  auto* label = static_cast<TDZCustomLabel*>(d.CreateObject(otLabel));
  label->SetVisible(true);
  d.ClearSelection();
  d.Select(label);
  d.SetModified(false);
  const QRect before = label->GetBoundsRect();
  d.KeyDown(Qt::Key_Right, kShift);
  EXPECT_EQ(label->GetBoundsRect(), before);
  EXPECT_FALSE(d.Modified());
}

// A locked object can still be selected, but every move path (drag, handle, and arrow keys with or
// without modifiers) leaves its bounds unchanged.
TEST_F(Editing, LockedObjectIgnoresEveryMoveAndResize) {
  TDZGraphic* o = Make(QRect(38, 38, 76, 38));
  o->SetLocked(true);
  const QRect before = o->GetBoundsRect();
  Move({50, 50});
  // Hovering a locked object shows the no-entry cursor; holding Ctrl shows the default cursor
  // instead.
  EXPECT_EQ(d.Cursor(), crNo);
  Drag({50, 50}, {90, 70});  // selects and tries to move
  ASSERT_TRUE(d.IsSelected(o));
  DragHandle({114, 76}, {150, 100});
  for (int key : {Qt::Key_Left, Qt::Key_Down}) {
    d.KeyDown(key, kNone);
    d.KeyDown(key, kShift);
    d.KeyDown(key, kCtrl | kShift);
  }
  EXPECT_EQ(o->GetBoundsRect(), before);
  EXPECT_TRUE(d.FeedbackOutlines().empty());
  Move({50, 50}, kCtrl);
  EXPECT_EQ(d.Cursor(), crDefault);
}

// Hovering an unlocked object shows the move cursor, and the empty surface shows the default one.
TEST_F(Editing, ClickShiftClickAndMovingTheSelection) {
  TDZGraphic* a = Make(QRect(10, 10, 40, 20));
  TDZGraphic* b = Make(QRect(100, 10, 40, 20));
  Move({20, 20});
  EXPECT_EQ(d.Cursor(), crSizeAll);
  Move({200, 100});
  EXPECT_EQ(d.Cursor(), crDefault);
  Click({20, 20});
  EXPECT_TRUE(d.IsSelected(a));
  Click({110, 20}, kShift);
  EXPECT_EQ(d.SelectionCount(), 2);
  // Pressing a selected object without Shift keeps the selection and moves it all.
  d.ClearUndo();
  // A press on an already selected object starts a move of the whole selection; the drag list
  // holds the ids in creation order.
  Down({20, 20});
  EXPECT_TRUE(d.Moving());
  EXPECT_EQ(d.DragList(), (std::vector<ObjectId>{a->Id(), b->Id()}));
  // While moving there is one feedback outline per dragged object; the release applies the (10, 5)
  // offset to both and records a single undo step with both ids.
  Move({30, 25});
  EXPECT_EQ(d.FeedbackOutlines().size(), 2u);
  Up({30, 25});
  EXPECT_EQ(a->GetBoundsRect(), QRect(20, 15, 40, 20));
  EXPECT_EQ(b->GetBoundsRect(), QRect(110, 15, 40, 20));
  EXPECT_TRUE(d.FeedbackOutlines().empty());
  ASSERT_EQ(d.UndoCount(), 1);
  EXPECT_EQ(StepIds(d, 0).size(), 2u);
  EXPECT_TRUE(d.Modified());
  // Shift-click removes; Ctrl-press selects without moving; empty surface clears.
  Click({120, 20}, kShift);
  EXPECT_EQ(d.SelectionCount(), 1);
  Down({120, 20}, kCtrl);
  EXPECT_TRUE(d.IsSelected(b));
  EXPECT_FALSE(d.IsSelected(a));
  EXPECT_FALSE(d.Moving());
  Up({120, 20}, kCtrl);
  Click({300, 120});
  EXPECT_EQ(d.SelectionCount(), 0);
}

// The rubber band is normalised whichever way it is dragged; without Ctrl an object must lie
// inside the band, with Ctrl touching it is enough. The far object is never reached.
TEST_F(Editing, RubberBandSelectsEnclosedObjectsOrWithCtrlTouchedOnes) {
  TDZGraphic* inside = Make(QRect(20, 20, 30, 20));
  TDZGraphic* across = Make(QRect(80, 20, 60, 20));
  Make(QRect(200, 90, 20, 20));
  const struct {
    QPoint from, to;
    Qt::KeyboardModifiers mods;
    QRect band;
    std::vector<TDZGraphic*> selected;
  } rows[] = {
      {{10, 10}, {100, 60}, kNone, {10, 10, 90, 50}, {inside}},
      {{100, 60}, {10, 10}, kNone, {10, 10, 90, 50}, {inside}},  // dragged up to the left
      {{10, 10}, {100, 60}, kCtrl, {10, 10, 90, 50}, {inside, across}},
      {{10, 10}, {51, 41}, kNone, {10, 10, 41, 31}, {inside}},  // the object's rectangle is one pixel wider
      {{10, 10}, {50, 40}, kNone, {10, 10, 40, 30}, {}},
  };
  // The band's size is end minus start, with no extra pixel, so a band to (51, 41) is 41 x 31.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.to.x());
    d.ClearSelection();
    Down(r.from, r.mods);
    Move(r.to, r.mods);
    ASSERT_TRUE(d.RubberBand().has_value());
    EXPECT_EQ(*d.RubberBand(), r.band);
    Up(r.to, r.mods);
    EXPECT_FALSE(d.RubberBand().has_value());
    ASSERT_EQ(d.SelectionCount(), int(r.selected.size()));
    for (TDZGraphic* o : r.selected) EXPECT_TRUE(d.IsSelected(o));
  }
}

// Escape must drop the move's feedback and button state, so the later move and release are treated
// as buttonless and do not move the object or mark the design modified.
TEST_F(Editing, EscCancelsAMoveAndTheLaterMouseUpChangesNothing) {
  TDZGraphic* o = Make(QRect(38, 38, 76, 38));
  const QRect before = o->GetBoundsRect();
  Down({50, 50});
  Move({80, 60});
  ASSERT_EQ(d.FeedbackOutlines().size(), 1u);
  d.KeyDown(Qt::Key_Escape, kNone);
  EXPECT_TRUE(d.FeedbackOutlines().empty());
  EXPECT_FALSE(d.Moving());
  EXPECT_EQ(d.ButtonState(), bsNoButton);
  EXPECT_TRUE(d.IsSelected(o));  // Esc during a move keeps the selection
  d.SetModified(false);
  Move({90, 70});
  Up({90, 70});
  EXPECT_EQ(o->GetBoundsRect(), before);
  EXPECT_FALSE(d.Modified());
  // Esc during a handle resize; Esc when idle clears the selection.
  d.HandleDown(d.HandleAt({114, 76}), mbLeft, 114, 76);
  d.HandleMove(130, 90);
  d.KeyDown(Qt::Key_Escape, kNone);
  d.HandleUp(130, 90);
  EXPECT_EQ(o->GetBoundsRect(), before);
  EXPECT_TRUE(d.FeedbackOutlines().empty());
  d.KeyDown(Qt::Key_Escape, kNone);
  EXPECT_EQ(d.SelectionCount(), 0);
}

// Deleting the object being moved records one deletion step and removes its drag entry, so the
// later release finds nothing to move and leaves the other object where it was.
TEST_F(Editing, DeleteDuringAMoveLeavesNoDanglingDragEntry) {
  TDZGraphic* a = Make(QRect(10, 10, 40, 20));
  Make(QRect(100, 10, 40, 20));
  Down({20, 20});
  Move({30, 30});
  const ObjectId id = a->Id();
  d.ClearUndo();
  d.KeyDown(Qt::Key_Delete, kNone);
  ASSERT_EQ(d.UndoCount(), 1);
  EXPECT_EQ(StepKind(d, 0), ukDeletion);
  EXPECT_EQ(StepIds(d, 0), std::vector<ObjectId>{id});
  EXPECT_EQ(d.ObjectById(id), nullptr);
  EXPECT_TRUE(d.DragList().empty());
  Move({40, 40});
  Up({40, 40});  // nothing to end: the moved object is gone
  EXPECT_EQ(d.ObjectCount(), 1);
  EXPECT_EQ(d.Objects()[0]->GetBoundsRect(), QRect(100, 10, 40, 20));
}

// At 200 % the label spans (20, 20) to (180, 52), so (30, 30) hits it.
TEST_F(Editing, DoubleClickEditsAndTheNextPressIsIgnoredOnce) {
  TDZGraphic* rect = Make(QRect(200, 10, 40, 20));
  auto* label = static_cast<TDZLabel*>(d.CreateObject(otLabel));
  label->SetBoundsRect(QRect(10, 10, 80, 16));
  label->SetVisible(true);
  d.SetZoom(200);  // the label is now at (20, 20)
  Click({30, 30});
  d.DblClick(otLabel);
  EXPECT_TRUE(d.IgnoreNextPress());
  ASSERT_TRUE(label->InPlaceEditing());
  auto* editor = dynamic_cast<TdzPlainTextEditor*>(label->Editor());
  // The editor's point size scales with zoom: 10 points become 20 at 200 % and 15 at 150 %.
  EXPECT_EQ(editor->Points(), 20);  // 10 points at 200 %
  // The press that arrives with a double click consumes the ignore flag without ending the edit,
  // and its release finishes nothing.
  Down({30, 30});                   // the press that came with the double click
  EXPECT_FALSE(d.IgnoreNextPress());
  EXPECT_TRUE(label->InPlaceEditing());
  Up({30, 30});  // its release finishes nothing
  EXPECT_TRUE(label->InPlaceEditing());
  Click({300, 200});  // a real press elsewhere ends editing
  EXPECT_FALSE(label->InPlaceEditing());
  EXPECT_FALSE(d.TextEditing());

  d.SetZoom(150);
  Click({20, 20});
  d.DblClick(otLabel);
  ASSERT_TRUE(label->InPlaceEditing());
  EXPECT_EQ(dynamic_cast<TdzPlainTextEditor*>(label->Editor())->Points(), 15);
  // The ignore flag swallows this press even though its hit kind is the designer surface rather
  // than the label.
  d.MouseDown(mbLeft, kNone, 0, 0, otDesigner);  // swallowed
  Click({400, 200});
  // Other objects get their property dialog: the base Edit (2) changes nothing.
  const QRect r = rect->GetBoundsRect();
  // Moving over the rectangle first makes it the object under the pointer for the double click;
  // the press after it is still ignored, and no text editing starts.
  Move(r.center());
  d.DblClick(rect->ObjectType());
  EXPECT_TRUE(d.IgnoreNextPress());
  EXPECT_FALSE(d.TextEditing());
  EXPECT_EQ(rect->GetBoundsRect(), r);
}

// While the label is edited in place, each typed change resizes it to its measured text and the
// editor follows the new bounds, growing taller with a second line.
TEST_F(Editing, InPlaceEditingFollowsTheTextAndEndsOnFocusLoss) {
  d.SetDrawObjectType(otLabel);
  Click({40, 20});
  TDZLabel* label = OnlyLabel();
  auto* editor = dynamic_cast<TdzPlainTextEditor*>(label->Editor());
  const int oneLine = label->GetBoundsRect().height();
  editor->Type(QStringLiteral("Hello world, a longer text"));
  EXPECT_EQ(label->Caption(), QStringLiteral("Hello world, a longer text"));
  EXPECT_EQ(editor->Bounds(), label->GetBoundsRect());
  EXPECT_EQ(label->GetBoundsRect().size(), label->MeasureText(0));
  editor->Type(QStringLiteral("\nline 2"));
  EXPECT_EQ(label->Caption(), QStringLiteral("Hello world, a longer text\nline 2"));
  EXPECT_GT(label->GetBoundsRect().height(), oneLine);
  EXPECT_EQ(editor->Bounds(), label->GetBoundsRect());

  // While editing, a press on the label itself and Delete change nothing.
  d.MouseDown(mbLeft, kNone, 45, 25, otLabel);
  EXPECT_TRUE(label->InPlaceEditing());
  d.KeyDown(Qt::Key_Delete, kNone);
  EXPECT_EQ(d.ObjectCount(), 1);

  // On focus loss the label is shown again and its handles become visible around its current
  // bounds.
  editor->LoseFocus();  // frees the editor
  EXPECT_FALSE(label->InPlaceEditing());
  EXPECT_EQ(label->Editor(), nullptr);
  EXPECT_TRUE(label->Visible());
  EXPECT_FALSE(d.TextEditing());
  ASSERT_EQ(d.Handles().size(), 1u);
  EXPECT_TRUE(d.Handles()[0].Visible);
  EXPECT_EQ(d.Handles()[0].bounds, label->GetBoundsRect());

  // Re-editing a text that is not the initial one selects nothing.
  label->Edit(3);
  editor = dynamic_cast<TdzPlainTextEditor*>(label->Editor());
  EXPECT_TRUE(editor->SelectedText().isEmpty());
  // Closing the design frees the label and its editor.
  d.CloseDesign();
  EXPECT_FALSE(d.TextEditing());
  EXPECT_EQ(d.EditingLabel(), nullptr);
}

// A right press outside the selection selects that object alone; one inside keeps the selection;
// one on the empty surface keeps it too. Every right press asks for a popup, with a flag saying
// whether an object was hit.
TEST_F(Editing, RightButtonShowsTheObjectOrTheDesignerPopup) {
  TDZGraphic* a = Make(QRect(10, 10, 40, 20));
  TDZGraphic* b = Make(QRect(100, 10, 40, 20));
  QSignalSpy popup(&d, &TdzDesigner::PopupRequested);
  d.Select(a);
  Down({110, 20}, kNone, mbRight);  // not in the selection: selects b alone
  EXPECT_TRUE(d.IsSelected(b));
  EXPECT_FALSE(d.IsSelected(a));
  Up({110, 20}, kNone, mbRight);
  Click({20, 20}, kShift);
  Down({20, 20}, kNone, mbRight);  // inside the selection: it stays
  EXPECT_EQ(d.SelectionCount(), 2);
  Down({300, 100}, kNone, mbRight);
  ASSERT_EQ(popup.count(), 3);
  EXPECT_TRUE(popup[0][0].toBool());
  EXPECT_TRUE(popup[1][0].toBool());
  EXPECT_FALSE(popup[2][0].toBool());
  // The designer popup carries the press point in viewport pixels.
  EXPECT_EQ(popup[2][1].toPoint(), QPoint(300, 100));
  EXPECT_EQ(d.SelectionCount(), 2);
}

// Ctrl+A selects all objects, while plain A does nothing.
TEST_F(Editing, CtrlAAndTheRulerPosition) {
  Make(QRect(10, 10, 40, 20));
  Make(QRect(100, 10, 40, 20));
  d.KeyDown(Qt::Key_A, kCtrl);
  EXPECT_EQ(d.SelectionCount(), 2);
  d.ClearSelection();
  d.KeyDown(Qt::Key_A, kNone);
  EXPECT_EQ(d.SelectionCount(), 0);
  // With scroll (10, 20), the pointer at (86, 76) is 96 pixels from the origin on both axes,
  // reported as 25.4 mm.
  QSignalSpy ruler(&d, &TdzDesigner::SetRulerPosition);
  d.SetViewportSize(QSize(100, 50));
  d.SetScrollPos(10, 20);
  Move({86, 76});
  ASSERT_EQ(ruler.count(), 1);
  EXPECT_NEAR(double(ruler[0][0].value<Extended>()), 25.4, 1e-12);  // 96 pixels
  EXPECT_NEAR(double(ruler[0][1].value<Extended>()), 25.4, 1e-12);
}

// Each row starts a different drag kind, goes away and back to the start pixel, and releases;
// every kind of feedback must be gone, even after repaints at other zooms.
TEST_F(Editing, EveryMouseUpEndsTheFeedbackItStartedEvenBackAtTheStartPixel) {
  TDZGraphic* o = Make(QRect(38, 38, 76, 38));
  const QRect before = o->GetBoundsRect();
  const struct {
    const char* what;
    TObjectType tool;
    QPoint start;
  } rows[] = {
      {"move", otNone, {50, 50}},
      {"rubber band", otNone, {200, 100}},
      {"drawing tool", otRect, {250, 20}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    d.SetDrawObjectType(r.tool);
    d.ClearUndo();
    const int objects = d.ObjectCount();
    Down(r.start);
    Move(r.start + QPoint(30, 20));
    EXPECT_TRUE(!d.FeedbackOutlines().empty() || d.RubberBand() || d.ToolOutline());
    Move(r.start);  // back to the exact start pixel
    Up(r.start);
    EXPECT_TRUE(d.FeedbackOutlines().empty());
    EXPECT_FALSE(d.RubberBand().has_value());
    EXPECT_FALSE(d.ToolOutline().has_value());
    d.SetZoom(150);  // a repaint at another zoom brings nothing back
    d.SetZoom(100);
    EXPECT_TRUE(d.FeedbackOutlines().empty());
    EXPECT_FALSE(d.Moving());
    EXPECT_EQ(o->GetBoundsRect(), before);
    // A move that came back records nothing; the tool still draws its click size.
    EXPECT_EQ(d.UndoCount(), r.tool == otNone ? 0 : 1);
    EXPECT_EQ(d.ObjectCount(), objects + (r.tool == otNone ? 0 : 1));
  }
}

// With no design open, both explicit creation and a click with a tool create nothing and record no
// undo step.
TEST_F(Editing, CreatingRefusesWhileNoDesignIsOpen) {
  d.CloseDesign();
  EXPECT_EQ(d.CreateObjectInRect(otRect, QRect(10, 10, 50, 50)), nullptr);
  d.SetDrawObjectType(otRect);
  Click({20, 20});
  EXPECT_EQ(d.ObjectCount(), 0);
  EXPECT_EQ(d.UndoCount(), 0);
}
