// The undo and redo lists of the design surface: every step kind taken back
// and replayed byte for byte, depth and memory bounds, merging, refusal
// during editing, and the restored objects' places, groups and ids.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>

#include "objects/Line.h"
#include "support/TestSupport.h"
#include "SurfaceTestSupport.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// Fixture for most tests: a fresh designer on the default sheet with a label, a rectangle, a line,
// an ellipse and the bound pair g1 and g2, whose undo list is empty when the constructor returns.
struct Design {
  TdzDesigner d;
  TDZLabel* label = nullptr;
  TDZGraphic *rect = nullptr, *line = nullptr, *ellipse = nullptr, *g1 = nullptr, *g2 = nullptr;
  // Id of the group bound from g1 and g2, read from the single selection item that BindGroup
  // leaves.
  int group = 0;
  // Holds the clip file of the "load a clip file" row and is removed with the fixture.
  QTemporaryDir dir;

  Design() {
    OpenDesign(d);
    // The caption mixes Chinese and Latin characters, so the byte comparisons also cover how texts
    // are stored.
    label = PlaceLabel(d, QStringLiteral("收件人 Hello"), 5, 5);
    rect = Place(d, otRect, 30, 5, 20, 10);
    // Stacking order is placing order (label, rect, line, ellipse, g1, g2), so the line is third
    // of six, the middle object that one deletion row needs.
    line = Place(d, otLine, 10, 18, 20, 10);
    ellipse = Place(d, otEllipse, 60, 5, 10, 10);
    g1 = Place(d, otRect, 5, 25, 8, 4);
    g2 = Place(d, otEllipse, 20, 25, 8, 4);
    d.Select(g1);
    d.Select(g2);
    // After binding, the selection is one item for the whole group, and its groupId is the id used
    // below.
    d.BindGroup();
    group = d.Selection()[0].groupId;
    d.ClearSelection();
    // Placing and binding may have recorded steps; clearing here makes every test start at zero
    // undo and redo steps.
    d.ClearUndo();
  }
  // Replaces the selection with exactly the given objects, selected in the order given.
  void Pick(std::initializer_list<TDZGraphic*> objects) {
    d.ClearSelection();
    for (TDZGraphic* o : objects) d.Select(o);
  }
};

// One case of the step table: prepare runs before the undo list is cleared, so its own steps never
// count, and edit must then record exactly one step of kind.
struct Row {
  const char* name;
  TUndoKind kind;
  std::function<void(Design&)> prepare;
  std::function<void(Design&)> edit;
};

}  // namespace

TEST(Undo, EveryStepKindIsTakenBackAndReplayedByteForByte) {
  // Each row reaches the surface a different way (menu calls, keys, mouse, handles), yet each must
  // give one step that round-trips the whole design.
  const Row rows[] = {
      {"draw a rectangle", ukInsertion, [](Design&) {},
       [](Design& s) { s.d.CreateObjectInRect(otRect, QRect(200, 50, 40, 30)); }},
      {"delete an object from the middle", ukDeletion, [](Design& s) { s.Pick({s.line}); },
       [](Design& s) { s.d.DeleteSelection(); }},
      {"delete a group and a text", ukDeletion, [](Design& s) { s.Pick({s.g1, s.label}); },
       [](Design& s) { s.d.KeyDown(Qt::Key_Delete, Qt::NoModifier); }},
      {"cut", ukDeletion, [](Design& s) { s.Pick({s.rect, s.g2}); }, [](Design& s) { s.d.Cut(); }},
      {"paste", ukInsertion,
       [](Design& s) {
         // Copying fills the clipboard that PasteObjects reads in the edit.
         s.Pick({s.g1, s.ellipse});
         s.d.CopySelection();
       },
       [](Design& s) { s.d.PasteObjects(true); }},
      {"load a clip file", ukInsertion,
       [](Design& s) {
         s.Pick({s.g1, s.label});
         // ASSERT inside the lambda only returns from the lambda, but a failure still marks the
         // test failed.
         ASSERT_TRUE(s.d.SaveClipFile(s.dir.filePath(QStringLiteral("a.clp"))));
       },
       [](Design& s) { s.d.LoadClipFile(s.dir.filePath(QStringLiteral("a.clp")), true); }},
      {"arrow key move", ukGeometry, [](Design& s) { s.Pick({s.rect, s.g1}); },
       [](Design& s) { s.d.KeyDown(Qt::Key_Right, Qt::ControlModifier); }},
      {"arrow key resize", ukGeometry, [](Design& s) { s.Pick({s.rect}); },
       [](Design& s) { s.d.KeyDown(Qt::Key_Down, Qt::ShiftModifier); }},
      {"handle resize that flips a line", ukGeometry, [](Design& s) { s.Pick({s.line}); },
       [](Design& s) {
         // Drags the line's handle from Centre(8) to 30 pixels up and left of Centre(1), far
         // enough that the line turns over, as the row name says.
         const QPoint h = s.d.Handles()[0].Centre(8);
         const QPoint to = s.d.Handles()[0].Centre(1) - QPoint(30, 30);
         s.d.HandleDown(s.d.HandleAt(h), mbLeft, h.x(), h.y());
         s.d.HandleMove(to.x(), to.y());
         s.d.HandleUp(to.x(), to.y());
       }},
      {"mouse move", ukGeometry, [](Design& s) { s.Pick({s.ellipse}); },
       [](Design& s) {
         // The drag starts at the ellipse's pixel centre and ends 9 pixels right and 4 down.
         const QPoint c = s.ellipse->GetBoundsRect().center();
         s.d.MouseDown(mbLeft, Qt::NoModifier, c.x(), c.y(), otEllipse);
         s.d.MouseMove(Qt::NoModifier, c.x() + 9, c.y() + 4, otEllipse);
         s.d.MouseUp(mbLeft, Qt::NoModifier, c.x() + 9, c.y() + 4, otEllipse);
       }},
      {"size to label turns auto size off", ukGeometry, [](Design& s) { s.Pick({s.label, s.rect}); },
       [](Design& s) { s.d.FitSelectionToLabel(); }},
      {"centre on label", ukGeometry, [](Design& s) { s.Pick({s.g1, s.ellipse}); },
       [](Design& s) { s.d.CenterSelectionOnLabel(); }},
      {"align centres", ukGeometry, [](Design& s) { s.Pick({s.rect, s.ellipse, s.line}); },
       [](Design& s) { s.d.AlignSelection(12); }},
      {"font size", ukAttribute, [](Design& s) { s.Pick({s.label}); },
       [](Design& s) { s.d.ApplyFont({std::nullopt, 24, std::nullopt}); }},
      {"text alignment", ukAttribute, [](Design& s) { s.Pick({s.label}); },
       [](Design& s) { s.d.ApplyTextAlignment(taCenter); }},
      {"text layout", ukAttribute, [](Design& s) { s.Pick({s.label}); },
       [](Design& s) { s.d.ApplyTextLayout(tlBottom); }},
      {"font colour", ukAttribute, [](Design& s) { s.Pick({s.label}); },
       [](Design& s) { s.d.ApplyFontColor(0x0000FF); }},
      {"fill colour of a text", ukAttribute, [](Design& s) { s.Pick({s.label, s.rect}); },
       [](Design& s) { s.d.ApplyFillColor(0x00FF00); }},
      {"fill colour of shapes", ukAttribute,
       [](Design& s) {
         // Clearing only the ellipse's brush makes the two shapes differ before the fill, so the
         // step must bring each back to its own old brush.
         s.ellipse->SetBrush(TBrush{clWhite, bsClear});
         s.Pick({s.rect, s.ellipse});
       },
       [](Design& s) { s.d.ApplyFillColor(0x123456); }},
      {"line colour", ukAttribute, [](Design& s) { s.Pick({s.line, s.rect}); },
       [](Design& s) { s.d.ApplyLineColor(0x654321); }},
      {"auto size off", ukObjectState, [](Design& s) { s.Pick({s.label}); },
       [](Design& s) { s.d.ApplyAutoSize(false); }},
      {"bring to front", ukOrder, [](Design& s) { s.Pick({s.rect, s.label}); },
       [](Design& s) { s.d.BringSelectionToFront(); }},
      {"send to back", ukOrder, [](Design& s) { s.Pick({s.g2, s.ellipse}); },
       [](Design& s) { s.d.SendSelectionToBack(); }},
      {"bind", ukGroup, [](Design& s) { s.Pick({s.g1, s.rect}); }, [](Design& s) { s.d.BindGroup(); }},
      {"release", ukGroup, [](Design& s) { s.Pick({s.g1}); }, [](Design& s) { s.d.ReleaseGroup(); }},
      {"lock", ukLock, [](Design& s) { s.Pick({s.g1, s.line}); }, [](Design& s) { s.d.LockSelection(true); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A new fixture for each row, so no row sees another's changes.
    Design s;
    r.prepare(s);
    // Drops whatever prepare recorded, so the single step counted next is the edit's.
    s.d.ClearUndo();
    // Whole design and objects alone are compared separately, so a mismatch shows whether the
    // objects or the rest differ.
    const QByteArray before = DesignBytes(s.d);
    const QByteArray objectsBefore = ObjectBytes(s.d);
    r.edit(s);
    ASSERT_EQ(s.d.UndoCount(), 1);
    EXPECT_EQ(KindOf(s.d.UndoList().Steps().back()), r.kind);
    const QByteArray after = DesignBytes(s.d);
    const QByteArray objectsAfter = ObjectBytes(s.d);
    // An edit that changed no byte would make the round trip below prove nothing.
    EXPECT_NE(after, before);
    // With the flag cleared, the next check shows that Undo itself marks the design modified.
    s.d.SetModified(false);
    ASSERT_TRUE(s.d.Undo());
    EXPECT_TRUE(s.d.Modified());
    EXPECT_EQ(ObjectBytes(s.d), objectsBefore);
    EXPECT_EQ(DesignBytes(s.d), before);
    EXPECT_EQ(s.d.UndoCount(), 0);
    ASSERT_EQ(s.d.RedoCount(), 1);
    // Redo must rebuild the edited bytes exactly, and undoing again must still reach the start, so
    // steps survive being replayed.
    ASSERT_TRUE(s.d.Redo());
    EXPECT_EQ(ObjectBytes(s.d), objectsAfter);
    EXPECT_EQ(DesignBytes(s.d), after);
    ASSERT_TRUE(s.d.Undo());
    EXPECT_EQ(DesignBytes(s.d), before);
  }
}

TEST(Undo, AHandleResizeThatFlipsALineRecordsItsDirection) {
  Design s;
  // Only the line kind exposes LineDirection, hence the cast of the fixture's line.
  auto* line = static_cast<TDZLine*>(s.line);
  const TLineDirection before = line->LineDirection();
  s.Pick({s.line});
  const QPoint h = s.d.Handles()[0].Centre(8);
  const QPoint to = s.d.Handles()[0].Centre(1) - QPoint(30, 30);
  // Down and up at the target with no HandleMove between them; the step must still record the
  // flipped direction.
  s.d.HandleDown(s.d.HandleAt(h), mbLeft, h.x(), h.y());
  s.d.HandleUp(to.x(), to.y());
  ASSERT_NE(line->LineDirection(), before);
  s.d.Undo();
  EXPECT_EQ(line->LineDirection(), before);
}

TEST(Undo, DepthOneKeepsOnlyTheLastStepAndTheLevelIsClamped) {
  Design s;
  // The first argument of each AfterUndoInfoChange report is the undo count after the change.
  QSignalSpy info(&s.d, &TdzDesigner::AfterUndoInfoChange);
  s.Pick({s.rect});
  for (int i = 0; i < 3; ++i) s.d.KeyDown(Qt::Key_Right, Qt::NoModifier);
  EXPECT_EQ(s.d.UndoCount(), 3);
  // Assigning the field directly trims at once, and the last report carries the trimmed count of
  // 1.
  s.d.MaxUndoLevel = 1;  // trims at once
  EXPECT_EQ(s.d.UndoCount(), 1);
  EXPECT_EQ(info.last()[0].toInt(), 1);
  const Extended left = s.rect->LeftMM();
  // At depth 1 this fourth move pushes out the third, so one Undo returns to left, the place after
  // three moves, and a second Undo has nothing left.
  s.d.KeyDown(Qt::Key_Right, Qt::NoModifier);
  EXPECT_EQ(s.d.UndoCount(), 1);
  EXPECT_TRUE(s.d.Undo());
  EXPECT_EQ(s.rect->LeftMM(), left);  // only the last move came back
  EXPECT_FALSE(s.d.Undo());
  const struct {
    int set, got;
  } levels[] = {{0, 1}, {-5, 1}, {10000, 10000}, {10001, 10000}, {250, 250}};
  for (const auto& l : levels) {
    SCOPED_TRACE(l.set);
    s.d.SetMaxUndoLevel(l.set);
    EXPECT_EQ(int(s.d.MaxUndoLevel), l.got);
  }
}

TEST(Undo, TheByteBudgetDropsTheOldestStepsButKeepsTheNewest) {
  Design s;
  // At a budget of one byte every step is over it, yet the newest step is kept.
  s.d.SetUndoByteBudget(1);  // smaller than any step
  const ObjectId rect = s.rect->Id(), ellipse = s.ellipse->Id();
  s.Pick({s.rect});
  s.d.DeleteSelection();
  s.Pick({s.ellipse});
  s.d.DeleteSelection();
  // Only the ellipse's deletion survived: undoing it brings the ellipse back while the rectangle
  // stays gone.
  EXPECT_EQ(s.d.UndoCount(), 1);
  ASSERT_TRUE(s.d.Undo());
  EXPECT_NE(s.d.ObjectById(ellipse), nullptr);
  EXPECT_EQ(s.d.ObjectById(rect), nullptr);
  // At the default budget five small arrow steps on the label are all kept and together take under
  // 5000 bytes.
  s.d.SetUndoByteBudget(TUndoList::kDefaultByteBudget);
  for (int i = 0; i < 5; ++i) {
    s.Pick({s.label});
    s.d.KeyDown(Qt::Key_Down, Qt::NoModifier);
  }
  EXPECT_EQ(s.d.UndoCount(), 5);
  EXPECT_LT(s.d.UndoList().Bytes(), size_t(5000));
}

TEST(Undo, ADeletedGroupComesBackGroupedAtItsMillimetresAndStackingPlaces) {
  TdzDesigner d;
  OpenDesign(d);
  // Stacking order P A Q B C; A, B and C form one group.
  TDZGraphic* p = Place(d, otRect, 1, 1, 5, 5);
  // Fractional millimetres such as 10.125 and 7.75 would show in the byte comparison if restored
  // bounds drifted.
  TDZGraphic* a = Place(d, otRect, 10.125L, 2.5L, 7, 3);
  TDZGraphic* q = Place(d, otEllipse, 20, 1, 5, 5);
  TDZGraphic* b = Place(d, otEllipse, 30.3L, 4, 6, 6);
  TDZGraphic* c = Place(d, otRect, 41, 7.75L, 2, 9);
  d.Select(a);
  d.Select(b);
  d.Select(c);
  ASSERT_TRUE(d.BindGroup());
  const int group = d.Selection()[0].groupId;
  const std::vector<ObjectId> order = Order(d);
  const QByteArray before = DesignBytes(d);
  const ObjectId ids[] = {a->Id(), b->Id(), c->Id()};
  // An older step about A: it still finds A after the deletion is undone.
  d.ClearUndo();
  // Moves the still selected group, recording a step that names A, B and C by their ids.
  d.KeyDown(Qt::Key_Left, Qt::NoModifier);
  const QByteArray moved = DesignBytes(d);
  // Deleting the group leaves P and Q, and the emptied group goes with its members.
  d.DeleteSelection();
  ASSERT_EQ(d.ObjectCount(), 2);
  EXPECT_TRUE(d.Groups().empty());
  ASSERT_TRUE(d.Undo());
  // A, B and C return to positions 2, 4 and 5 of P A Q B C instead of being stacked on top.
  EXPECT_EQ(Order(d), order);  // A, B and C at their old places, not on top
  // The state after the undo is the moved one, since the move step is still on the list.
  EXPECT_EQ(DesignBytes(d), moved);
  for (ObjectId id : ids) {
    const TDZGraphic* o = d.ObjectById(id);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GroupId(), group);
  }
  // The restored group is selected as one item equal to {0, group}, the same form a bind leaves.
  ASSERT_EQ(d.SelectionCount(), 1);
  EXPECT_EQ(d.Selection()[0], (TSelItem{0, group}));
  // The older move step still applies, which holds only if the restored objects kept their ids.
  ASSERT_TRUE(d.Undo());  // the move, by the same ids
  EXPECT_EQ(DesignBytes(d), before);
  (void)p;
  (void)q;
}

TEST(Undo, UndoingAnInsertionLeavesNoEmptyOrBrokenGroup) {
  TdzDesigner d;
  OpenDesign(d);
  TDZGraphic* keep = Place(d, otRect, 50, 5, 5, 5);
  // The one recorded step is this insertion, which Undo must take back while keep stays.
  TDZGraphic* made = d.CreateObjectInRect(otRect, QRect(10, 10, 40, 30));
  ASSERT_NE(made, nullptr);
  // Grouped since, without a step: inner {made}, outer {inner}; other {made?, keep}.
  const int inner = d.NewGroupId(), outer = d.NewGroupId();
  d.AddGroup({inner, outer, {}});
  d.AddGroup({outer, 0, {}});
  made->SetGroupId(inner);
  d.SyncGroupMembers();
  // Outer's only member is the group inner, written as {0, inner}.
  ASSERT_EQ(d.MembersOf(outer), (std::vector<TSelItem>{{0, inner}}));
  ASSERT_TRUE(d.Undo());
  EXPECT_EQ(d.ObjectCount(), 1);
  EXPECT_TRUE(d.Groups().empty());  // both went, walking up
  // Keep was never put in a group and must stay ungrouped.
  EXPECT_EQ(keep->GroupId(), 0);
}

TEST(Undo, RefusedWhileATextIsEditedInPlaceOrADragRuns) {
  Design s;
  s.Pick({s.rect});
  s.d.KeyDown(Qt::Key_Right, Qt::NoModifier);
  const Extended moved = s.rect->LeftMM();
  // A drag is running.
  const QPoint c = s.rect->GetBoundsRect().center();
  // MouseDown on the rectangle starts a drag that stays open until MouseUp.
  s.d.MouseDown(mbLeft, Qt::NoModifier, c.x(), c.y(), otRect);
  EXPECT_FALSE(s.d.CanUndo());
  EXPECT_FALSE(s.d.Undo());
  // Ctrl+Z during the drag is refused too, so the rectangle stays at moved.
  s.d.KeyDown(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(s.rect->LeftMM(), moved);
  s.d.MouseUp(mbLeft, Qt::NoModifier, c.x(), c.y(), otRect);
  // A text is edited in place.
  s.label->Edit(3);
  ASSERT_TRUE(s.d.TextEditing());
  EXPECT_FALSE(s.d.Undo());
  EXPECT_EQ(s.rect->LeftMM(), moved);
  s.d.ClearSelection();
  // A click on the sheet at (370, 120), with nothing selected, ends the editing.
  s.d.MouseDown(mbLeft, Qt::NoModifier, 370, 120, otSheet);  // ends the editing
  s.d.MouseUp(mbLeft, Qt::NoModifier, 370, 120, otSheet);
  ASSERT_FALSE(s.d.TextEditing());
  EXPECT_TRUE(s.d.CanUndo());
  EXPECT_TRUE(s.d.Undo());
  // With editing over, Undo works again and takes back the arrow move.
  EXPECT_NE(s.rect->LeftMM(), moved);
}

TEST(Undo, KeysUndoAndRedoAndANewEditDropsTheRedoList) {
  Design s;
  s.Pick({s.rect});
  const Extended start = s.rect->LeftMM();
  s.d.KeyDown(Qt::Key_Right, Qt::NoModifier);
  const Extended one = s.rect->LeftMM();
  s.d.KeyDown(Qt::Key_Right, Qt::NoModifier);
  const Extended two = s.rect->LeftMM();
  // Spying starts after the two moves, so only reports caused by the key rows are counted.
  QSignalSpy redoInfo(&s.d, &TdzDesigner::AfterRedoInfoChange);
  // Each row presses one key and gives the rectangle's left edge and both counts afterwards:
  // Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, Shift+Z without Ctrl does nothing, and Ctrl+Z at
  // zero steps changes nothing.
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    Extended left;
    int undo, redo;
  } rows[] = {
      {Qt::Key_Z, Qt::ControlModifier, one, 1, 1},
      {Qt::Key_Z, Qt::ControlModifier, start, 0, 2},
      {Qt::Key_Z, Qt::ControlModifier, start, 0, 2},  // nothing left
      {Qt::Key_Y, Qt::ControlModifier, one, 1, 1},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, two, 2, 0},
      {Qt::Key_Z, Qt::ShiftModifier, two, 2, 0},  // without Ctrl: nothing
      {Qt::Key_Z, Qt::ControlModifier, one, 1, 1},
  };
  for (const auto& r : rows) {
    // The row's index in the table names the failing row.
    SCOPED_TRACE(int(&r - rows));
    s.d.KeyDown(r.key, r.mods);
    EXPECT_EQ(s.rect->LeftMM(), r.left);
    EXPECT_EQ(s.d.UndoCount(), r.undo);
    EXPECT_EQ(s.d.RedoCount(), r.redo);
  }
  EXPECT_GT(redoInfo.count(), 0);
  // Any new step empties the redo list, so Redo then has nothing to replay.
  s.d.KeyDown(Qt::Key_Up, Qt::NoModifier);  // a new edit
  EXPECT_EQ(s.d.RedoCount(), 0);
  EXPECT_FALSE(s.d.Redo());
}

TEST(Undo, ArrowKeyStepsMergeOnlyWhenMergingIsOn) {
  for (const bool merge : {false, true}) {
    SCOPED_TRACE(merge);
    Design s;
    // With merging off each arrow press is a step of its own, giving 5 and 6 below.
    s.d.SetMergeKeySteps(merge);
    s.Pick({s.rect});
    const Extended start = s.rect->LeftMM();
    for (int i = 0; i < 4; ++i) s.d.KeyDown(Qt::Key_Right, Qt::NoModifier);
    const Extended afterMoves = s.rect->LeftMM();
    // Shift+Right resizes the same rectangle; with merging on it joins the four moves, so all five
    // presses make one step.
    s.d.KeyDown(Qt::Key_Right, Qt::ShiftModifier);  // resizes: same objects, merges too
    EXPECT_EQ(s.d.UndoCount(), merge ? 1 : 5);
    s.Pick({s.rect, s.ellipse});
    // The selection differs, so this step never merges into the previous one.
    s.d.KeyDown(Qt::Key_Right, Qt::NoModifier);  // other objects: a step of its own
    EXPECT_EQ(s.d.UndoCount(), merge ? 2 : 6);
    // With merging, two undos take back all and leave zero steps; without, they take back only the
    // two-object move and the resize, leaving the rectangle at afterMoves.
    s.d.Undo();
    s.d.Undo();
    EXPECT_EQ(s.rect->LeftMM(), merge ? start : afterMoves);
    if (merge) EXPECT_EQ(s.d.UndoCount(), 0);
  }
}

TEST(Undo, EveryChangeOfTheListIsReportedAndClosingClearsIt) {
  Design s;
  QSignalSpy info(&s.d, &TdzDesigner::AfterUndoInfoChange);
  s.Pick({s.rect});
  s.d.KeyDown(Qt::Key_Right, Qt::NoModifier);  // record
  s.d.KeyDown(Qt::Key_Right, Qt::NoModifier);
  s.d.Undo();                                  // undo
  // Reported although nothing is trimmed.
  s.d.SetMaxUndoLevel(5);                      // trim (nothing to trim: still reported)
  s.d.ClearUndo();                             // clear
  s.d.KeyDown(Qt::Key_Right, Qt::NoModifier);
  s.d.CloseDesign();                           // closing clears
  std::vector<int> counts;
  for (const auto& args : info) counts.push_back(args[0].toInt());
  // Reports in order: 1 and 2 from the two records, 1 from the undo, 1 from the level change, 0
  // from clearing, 1 from the new record, 0 from closing.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 1, 0, 1, 0}));
  EXPECT_EQ(s.d.UndoCount(), 0);
  EXPECT_EQ(s.d.RedoCount(), 0);
}
