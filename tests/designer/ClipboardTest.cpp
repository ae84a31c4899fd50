// Copy, cut and paste through the memory clipboard (shared between surfaces)
// and through the system clipboard between two programs, clip files, and
// the refusals while a text is edited or no design is open.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/Prompts.h"
#include "SurfaceTestSupport.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// Each test starts with an open design holding a rectangle and an ellipse bound into one group
// plus a loose label, with the group and the label selected; the system clipboard is cleared
// before and after each test so no test sees another's data.
struct Clipboard : ::testing::Test {
  TdzDesigner d;
  TDZGraphic *a = nullptr, *b = nullptr, *c = nullptr;
  void SetUp() override {
    QGuiApplication::clipboard()->clear();
    OpenDesign(d);
    // Fractional millimetres such as 10.25 and 3.125 let the later byte comparison show that copy
    // and paste keep stored values exactly.
    a = Place(d, otRect, 10.25L, 3, 8, 4);
    b = Place(d, otEllipse, 30, 3.125L, 6, 6);
    c = PlaceLabel(d, QStringLiteral("地址 Ünïcode"), 50, 10);
    d.Select(a);
    d.Select(b);
    // BindGroup leaves the new group as the only selected item, so selecting the label afterwards
    // gives a selection of two.
    d.BindGroup();
    d.Select(c);
    // Undo history is emptied so that UndoCount in each test counts only the steps that test
    // performs.
    d.ClearUndo();
  }
  void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

}  // namespace

TEST_F(Clipboard, CopyDeletePasteRestoresTheObjectsAtTheirMillimetres) {
  QSignalSpy changed(&d, &TdzDesigner::ChangeClipboard);
  const QByteArray before = ObjectBytes(d);
  ASSERT_TRUE(d.CopySelection());
  EXPECT_GE(changed.count(), 1);
  EXPECT_TRUE(d.CanPaste());
  d.DeleteSelection();
  EXPECT_EQ(d.ObjectCount(), 0);
  d.SetModified(false);
  ASSERT_TRUE(d.PasteObjects(true));
  EXPECT_TRUE(d.Modified());
  EXPECT_EQ(d.ObjectCount(), 3);
  EXPECT_EQ(d.SelectionCount(), 2);  // the group and the label
  // Same millimetres and texts; the group under a fresh id.
  const int fresh = d.Objects()[0]->GroupId();
  EXPECT_NE(fresh, 0);
  EXPECT_NE(fresh, 1);
  // The fresh group id is set back to 1 for the byte comparison and restored afterwards, so that
  // Ctrl+Z removes the pasted group itself.
  for (const auto& o : d.Objects())
    if (o->GroupId() != 0) o->SetGroupId(1);
  EXPECT_EQ(ObjectBytes(d), before);
  for (const auto& o : d.Objects())
    if (o->GroupId() != 0) o->SetGroupId(fresh);
  // Ctrl+Z removes the paste again, groups and all.
  d.KeyDown(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(d.ObjectCount(), 0);
  EXPECT_TRUE(d.Groups().empty());
}

TEST_F(Clipboard, PastingTwiceGivesTwoIndependentCopiesWithDistinctGroups) {
  d.KeyDown(Qt::Key_C, Qt::ControlModifier);
  d.KeyDown(Qt::Key_V, Qt::ControlModifier);
  d.KeyDown(Qt::Key_V, Qt::ControlModifier);
  // Three originals plus two pastes of three objects gives 9; indexes 3 and 6 are the grouped
  // rectangle of each paste.
  ASSERT_EQ(d.ObjectCount(), 9);
  const int g1 = d.Objects()[3]->GroupId(), g2 = d.Objects()[6]->GroupId();
  EXPECT_NE(g1, 0);
  EXPECT_NE(g2, 0);
  EXPECT_NE(g1, g2);
  EXPECT_NE(g1, d.Objects()[0]->GroupId());
  EXPECT_EQ(d.Objects()[6]->LeftMM(), a->LeftMM());  // no paste offset
  // Copying records no step and each paste records one, so there are two steps.
  EXPECT_EQ(d.UndoCount(), 2);
  d.Undo();
  EXPECT_EQ(d.ObjectCount(), 6);
  // One undo removes the second paste, which leaves the original group and the first paste's
  // group.
  EXPECT_EQ(d.Groups().size(), 2u);
}

TEST_F(Clipboard, CutCopiesThenDeletesWithOneStep) {
  ASSERT_TRUE(d.Cut());
  EXPECT_EQ(d.ObjectCount(), 0);
  EXPECT_EQ(d.UndoCount(), 1);
  d.Undo();
  EXPECT_EQ(d.ObjectCount(), 3);
  d.ClearSelection();
  EXPECT_FALSE(d.Cut());
  EXPECT_FALSE(d.CopySelection());
}

TEST_F(Clipboard, ASecondProgramPastesThroughTheSystemClipboard) {
  // This designer holds a separate memory stream, so it can receive d's copy only through the
  // system clipboard.
  TdzDesigner other;  // its own memory clipboard, as in another process
  OpenDesign(other);
  EXPECT_FALSE(other.CanPaste());
  QSignalSpy otherHeard(&other, &TdzDesigner::ChangeClipboard);
  ASSERT_TRUE(d.CopySelection());
  EXPECT_TRUE(other.ClipboardStream()->isEmpty());
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  ASSERT_TRUE(mime->hasFormat(TdzDesigner::kClipboardMimeType));
  EXPECT_EQ(mime->data(TdzDesigner::kClipboardMimeType), *d.ClipboardStream());
  EXPECT_GE(otherHeard.count(), 1);  // the other program may enable paste
  EXPECT_TRUE(other.CanPaste());
  ASSERT_TRUE(other.PasteObjects(true));
  EXPECT_EQ(other.ObjectCount(), 3);
  EXPECT_EQ(other.Objects()[2]->LeftMM(), 50);
  EXPECT_EQ(static_cast<TDZLabel*>(other.Objects()[2].get())->Caption(), QStringLiteral("地址 Ünïcode"));
  EXPECT_EQ(other.Groups().size(), 1u);

  // Another program's text on the clipboard: the memory clipboard still pastes.
  QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
  // The other designer has nothing in memory and the system clipboard lacks the private format, so
  // its paste fails, while d still pastes from its own stream.
  EXPECT_FALSE(other.PasteObjects(true));
  EXPECT_TRUE(d.PasteObjects(true));
  EXPECT_EQ(d.ObjectCount(), 6);
  // Damaged bytes under the private format change nothing.
  auto* bad = new QMimeData;
  // A short damaged payload under the private format must be rejected without adding any object.
  bad->setData(TdzDesigner::kClipboardMimeType, QByteArray("\x05\x00\x00\x00junk", 8));
  QGuiApplication::clipboard()->setMimeData(bad);
  EXPECT_FALSE(other.PasteObjects(true));
  EXPECT_EQ(other.ObjectCount(), 3);
}

TEST_F(Clipboard, SurfacesHandedOneStreamShareTheMemoryClipboard) {
  TdzDesigner other;
  OpenDesign(other);
  d.SetUseSystemClipboard(false);
  other.SetUseSystemClipboard(false);
  // Both designers now use d's stream, and the system clipboard is off, so a copy reaches other
  // only through memory and leaves the private format off the system clipboard.
  other.SetClipboardStream(d.ClipboardStream());
  ASSERT_TRUE(d.CopySelection());
  const QMimeData* system = QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(!system || !system->hasFormat(TdzDesigner::kClipboardMimeType));
  ASSERT_TRUE(other.PasteObjects(true));
  EXPECT_EQ(other.ObjectCount(), 3);
  // The memory clipboard survives closing and opening designs.
  d.CloseDesign();
  OpenDesign(d);
  EXPECT_TRUE(d.PasteObjects(true));
  EXPECT_EQ(d.ObjectCount(), 3);
}

TEST_F(Clipboard, RefusedWhileATextIsEditedOrNoDesignIsOpen) {
  QTemporaryDir dir;
  const QString clip = dir.filePath(QStringLiteral("sel.clp"));
  ASSERT_TRUE(d.SaveClipFile(clip));
  ASSERT_TRUE(d.CopySelection());
  // Editing the label's text blocks copy, cut, paste and clip loading, and the Ctrl+V and Ctrl+X
  // shortcuts leave the object count at 3.
  static_cast<TDZLabel*>(c)->Edit(3);
  ASSERT_TRUE(d.TextEditing());
  EXPECT_FALSE(d.CopySelection());
  EXPECT_FALSE(d.Cut());
  EXPECT_FALSE(d.PasteObjects(true));
  EXPECT_FALSE(d.LoadClipFile(clip));
  d.KeyDown(Qt::Key_V, Qt::ControlModifier);
  d.KeyDown(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(d.ObjectCount(), 3);

  // Closing the design removes its objects and undo steps, and paste and load then fail.
  d.CloseDesign();
  EXPECT_FALSE(d.PasteObjects(true));
  EXPECT_FALSE(d.LoadClipFile(clip));
  EXPECT_EQ(d.ObjectCount(), 0);
  EXPECT_EQ(d.UndoCount(), 0);
  OpenDesign(d);
  // Loading the clip file selects the group and the label and records one undo step.
  ASSERT_TRUE(d.LoadClipFile(clip, true));
  EXPECT_EQ(d.ObjectCount(), 3);
  EXPECT_EQ(d.SelectionCount(), 2);
  EXPECT_EQ(d.UndoCount(), 1);
  d.ClearSelection();
  // Saving a clip file with nothing selected fails.
  EXPECT_FALSE(d.SaveClipFile(dir.filePath(QStringLiteral("none.clp"))));
}
