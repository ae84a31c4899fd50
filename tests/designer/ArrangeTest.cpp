// Groups, stacking order, lock and object alignment of the selection, with
// the numbers of the design documents.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "SurfaceTestSupport.h"

using namespace ornis;
using namespace ornis::test;

namespace {

struct Arrange : ::testing::Test {
  TdzDesigner d;
  void SetUp() override { OpenDesign(d); }
  void Pick(std::initializer_list<TDZGraphic*> objects) {
    d.ClearSelection();
    for (TDZGraphic* o : objects) d.Select(o);
  }
};

}  // namespace

TEST_F(Arrange, AlignmentTableOnStoredMillimetres) {
  // A(10, w 20), B(50, w 10), C(30, w 40) selected A, B, C; shown in inches,
  // computed on millimetres. The vertical codes mirror the horizontal ones.
  d.SetRulerUnit(ruInch);
  const struct {
    int code;
    Extended b, c;  // B's and C's new left (or top)
  } rows[] = {
      {11, 10, 10}, {12, 15, 0}, {13, 20, -10},  // left edges, centres, right edges
      {21, 10, 10}, {22, 15, 0}, {23, 20, -10},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.code);
    d.DeleteAllObjects();
    const bool vertical = r.code > 20;
    const auto at = [&](Extended pos, Extended extent) {
      return vertical ? Place(d, otRect, 3, pos, 5, extent) : Place(d, otRect, pos, 3, extent, 5);
    };
    TDZGraphic* a = at(10, 20);
    TDZGraphic* b = at(50, 10);
    TDZGraphic* c = at(30, 40);
    ASSERT_EQ(a->RulerUnit(), ruInch);
    Pick({a, b, c});
    d.SetModified(false);
    ASSERT_TRUE(d.AlignSelection(r.code));
    const auto pos = [&](const TDZGraphic* o) { return vertical ? o->TopMM() : o->LeftMM(); };
    const auto across = [&](const TDZGraphic* o) { return vertical ? o->LeftMM() : o->TopMM(); };
    EXPECT_EQ(pos(a), 10);
    EXPECT_EQ(pos(b), r.b);
    EXPECT_EQ(pos(c), r.c);
    EXPECT_EQ(across(b), 3);  // the other axis stays
    EXPECT_EQ(vertical ? b->HeightMM() : b->WidthMM(), 10);
    EXPECT_TRUE(d.Modified());
    EXPECT_EQ(d.UndoCount(), 1);
    d.Undo();
    EXPECT_EQ(pos(b), 50);
    EXPECT_EQ(pos(c), 30);
  }
}

TEST_F(Arrange, EqualSpacingFollowsTheSelectionOrder) {
  for (const int code : {14, 24}) {
    SCOPED_TRACE(code);
    d.DeleteAllObjects();
    const bool vertical = code == 24;
    const auto at = [&](Extended pos) {
      return vertical ? Place(d, otRect, 1, pos, 4, 4) : Place(d, otRect, pos, 1, 4, 4);
    };
    const auto pos = [&](const TDZGraphic* o) { return vertical ? o->TopMM() : o->LeftMM(); };
    // Four objects from 0 to 30: the middle two go to 10 and 20.
    TDZGraphic* f = at(0);
    TDZGraphic* m1 = at(27);
    TDZGraphic* m2 = at(2);
    TDZGraphic* e = at(30);
    Pick({f, m1, m2, e});
    ASSERT_TRUE(d.AlignSelection(code));
    EXPECT_EQ(pos(f), 0);
    EXPECT_EQ(pos(m1), 10);
    EXPECT_EQ(pos(m2), 20);
    EXPECT_EQ(pos(e), 30);
    // Three selected A, C, B: B (selected last) stays, C goes halfway.
    Pick({f, e, m1});
    ASSERT_TRUE(d.AlignSelection(code));
    EXPECT_EQ(pos(e), 5);
    EXPECT_EQ(pos(m1), 10);
  }
}

TEST_F(Arrange, TooFewObjectsAlignNothingAndRecordNothing) {
  TDZGraphic* a = Place(d, otRect, 10, 1, 4, 4);
  TDZGraphic* b = Place(d, otRect, 20, 1, 4, 4);
  const struct {
    int code;
    std::vector<TDZGraphic*> picked;
  } rows[] = {{11, {}}, {11, {a}}, {23, {b}}, {14, {a, b}}, {24, {a, b}}, {15, {a, b}}, {0, {a, b}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.code);
    d.ClearSelection();
    for (TDZGraphic* o : r.picked) d.Select(o);
    d.SetModified(false);
    EXPECT_FALSE(d.AlignSelection(r.code));
    EXPECT_EQ(d.UndoCount(), 0);
    EXPECT_FALSE(d.Modified());
    EXPECT_EQ(a->LeftMM(), 10);
    EXPECT_EQ(b->LeftMM(), 20);
  }
}

TEST_F(Arrange, FrontAndBackKeepRelativeOrderAndSetModified) {
  TDZGraphic* a = Place(d, otRect, 1, 1, 4, 4);
  TDZGraphic* b = Place(d, otRect, 2, 1, 4, 4);
  TDZGraphic* c = Place(d, otRect, 3, 1, 4, 4);
  TDZGraphic* e = Place(d, otRect, 4, 1, 4, 4);  // D
  const std::vector<ObjectId> abcd{a->Id(), b->Id(), c->Id(), e->Id()};
  Pick({c, a});
  d.SetModified(false);
  ASSERT_TRUE(d.BringSelectionToFront());
  EXPECT_EQ(Order(d), (std::vector<ObjectId>{b->Id(), e->Id(), a->Id(), c->Id()}));
  EXPECT_TRUE(d.Modified());
  EXPECT_FALSE(d.BringSelectionToFront());  // already in front: no step
  EXPECT_EQ(d.UndoCount(), 1);
  d.Undo();
  EXPECT_EQ(Order(d), abcd);
  Pick({e, b});
  ASSERT_TRUE(d.SendSelectionToBack());
  EXPECT_EQ(Order(d), (std::vector<ObjectId>{b->Id(), e->Id(), a->Id(), c->Id()}));
  d.ClearSelection();
  EXPECT_FALSE(d.SendSelectionToBack());
}

TEST_F(Arrange, BindAndReleaseIdsAndMemberOrder) {
  TDZGraphic* a = Place(d, otRect, 1, 1, 4, 4);
  TDZGraphic* b = Place(d, otRect, 10, 1, 4, 4);
  TDZGraphic* c = Place(d, otRect, 20, 1, 4, 4);
  TDZGraphic* loose = Place(d, otRect, 30, 1, 4, 4);
  Pick({a});
  EXPECT_FALSE(d.BindGroup());  // one item
  Pick({b, a});
  d.SetModified(false);
  ASSERT_TRUE(d.BindGroup());
  EXPECT_TRUE(d.Modified());
  ASSERT_EQ(d.SelectionCount(), 1);
  EXPECT_EQ(d.Selection()[0], (TSelItem{0, 1}));
  EXPECT_EQ(d.MembersOf(1), (std::vector<TSelItem>{{b->Id(), 0}, {a->Id(), 0}}));  // selection order
  d.Select(c);
  ASSERT_TRUE(d.BindGroup());
  EXPECT_EQ(d.Selection()[0], (TSelItem{0, 2}));
  EXPECT_EQ(d.GroupOf(a), 2);
  EXPECT_EQ(d.GroupOf(c), 2);
  EXPECT_EQ(d.GroupBounds(2), a->GetBoundsRect().united(c->GetBoundsRect()));
  // Members from the last to the first, the inner group expanded in place.
  EXPECT_EQ(d.GroupObjects(2), (std::vector<TDZGraphic*>{c, a, b}));
  EXPECT_TRUE(d.GroupBounds(99).isEmpty());
  EXPECT_TRUE(d.GroupObjects(99).empty());

  d.ClearSelection();
  d.Select(a);  // selects the outermost group
  d.Select(loose);
  EXPECT_FALSE(d.ReleaseGroup());  // exactly one group is needed
  Pick({a});
  ASSERT_TRUE(d.ReleaseGroup());
  EXPECT_EQ(d.Selection(), (std::vector<TSelItem>{{0, 1}, {c->Id(), 0}}));  // the inner group stays
  EXPECT_EQ(d.GroupOf(a), 1);
  EXPECT_EQ(c->GroupId(), 0);
  ASSERT_TRUE(d.BindGroup());
  EXPECT_EQ(d.Selection()[0].groupId, 3);  // ids are not reused
  Pick({loose});
  EXPECT_FALSE(d.ReleaseGroup());  // an object is not a group
}

TEST_F(Arrange, LockSetsEverySelectedObjectWithAStep) {
  TDZGraphic* a = Place(d, otRect, 1, 1, 4, 4);
  TDZGraphic* b = Place(d, otRect, 10, 1, 4, 4);
  TDZGraphic* c = Place(d, otRect, 20, 1, 4, 4);
  EXPECT_FALSE(d.LockSelection(true));
  Pick({a, b});
  ASSERT_TRUE(d.BindGroup());
  d.Select(c);
  d.SetModified(false);
  ASSERT_TRUE(d.LockSelection(true));
  EXPECT_TRUE(a->Locked() && b->Locked() && c->Locked());
  EXPECT_TRUE(d.Modified());
  d.KeyDown(Qt::Key_Right, Qt::NoModifier);
  EXPECT_EQ(c->LeftMM(), 20);  // locked objects do not move
  d.Undo();                     // the (empty) move
  d.Undo();                     // the lock
  EXPECT_FALSE(a->Locked() || b->Locked() || c->Locked());
}
