// The main window's command table: every action is named once, placed in a
// menu, toolbar or popup, enabled by its rule in each state of the window,
// and reaches its handler; the status line's texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWheelEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "data/DataConnection.h"
#include "data/DataFiles.h"
#include "designer/Designer.h"
#include "objects/Graphic.h"
#include "sheets/CatalogCopy.h"
#include "sheets/DefaultProduct.h"
#include "data/DataModule.h"
#include "ui/MainWindow.h"
#include "ui/DesignerView.h"
#include "ui/StatusLine.h"
#include "ui/commands/CommandRules.h"
#include "ui/sheets/SelectSheet.h"

using namespace ornis;
using ornis::test::CatalogCopy;

namespace {

// The window and the prompt scope are held in unique_ptrs and created in SetUp, after the stored
// files are removed. Reverse destruction order drops the window first, while the prompts are still
// installed.
struct Commands : ::testing::Test {
  QTemporaryDir home;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  std::unique_ptr<TfmMain> w;
  void SetUp() override {
    QFile::remove(SettingsFilePath());
    QFile::remove(RecentFilesFilePath());
    scope = std::make_unique<ScopedPrompts>(&prompts);
    w = std::make_unique<TfmMain>(QString(), home.path());
    // Linking a data file returns a fixed outcome instead of showing the data window: link to the
    // design, print range 3, group 0.
    w->LinkDataWindow = [] {
      DataWindowOutcome o;
      o.linkToDesign = true;
      o.printRange = 3;
      o.groupNo = 0;
      return o;
    };
  }
  // The design gets a file name, and the command rules are applied again at once, since nothing
  // else refreshes them here.
  void OpenDesign() {
    w->Designer()->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4"));
    w->CurrentFileName = home.filePath(QStringLiteral("a.dgn"));
    w->UpdateCommands();
  }
  // The data file has one group named "All" with three members, so the record counter reads "1 /
  // 3" after opening.
  QString MakeDataFile() {
    const QString path = home.filePath(QStringLiteral("people.sqlite"));
    CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [](DataConnection& c) {
      c.ExecuteSql(kCreateGroupTable);
      c.ExecuteSql(MemberTableStatement(QStringLiteral("[Name] VARCHAR(40)")));
      c.ExecuteSql(kCreateMemberIndex);
      const qint64 g = c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("All")}});
      for (const char* n : {"Alder", "Birch", "Cedar"})
        c.InsertRow(kMemberTable, {{QStringLiteral("Group_No"), g}, {QStringLiteral("Name"), QString::fromLatin1(n)}});
    });
    return path;
  }
  // This returns the names of enabled actions that are registered under their own name, which
  // leaves out unnamed and unregistered actions.
  QSet<QString> Enabled() const {
    QSet<QString> names;
    for (QAction* a : w->findChildren<QAction*>())
      if (!a->objectName().isEmpty() && a->isEnabled() && w->Action(a->objectName()) == a) names << a->objectName();
    return names;
  }
  // This looks up the action registered under the name and reports whether it is enabled.
  bool On(const char* name) const { return w->Action(QString::fromLatin1(name))->isEnabled(); }
};

}  // namespace

TEST(CommandRules, EachRuleFollowsItsState) {
  TCommandState none;
  TCommandState design;
  design.designOpen = true;
  // Each state copies the previous one and adds only its own fields, so a row's columns differ in
  // one step at a time.
  TCommandState table = design;
  table.tableOpen = true;
  table.canMoveOn = true;
  TCommandState group = design;
  group.selCount = 1;
  group.firstIsGroup = true;
  TCommandState two = design;
  two.selCount = 2;
  two.firstKind = otLabel;
  two.firstHasFont = true;
  TCommandState editing = two;
  editing.textEditing = true;
  editing.undoCount = 3;
  editing.clipboardFull = true;
  struct Row {
    TRule rule;
    bool none, design, table, group, two, editing;
  };
  // No state sets canMoveBack and none selects three objects, so CanMoveBack and ThreeOrMore
  // refuse everywhere. In the editing state, paste is refused even with a full clipboard.
  const Row rows[] = {
      {TRule::DesignOpen, false, true, true, true, true, true},
      {TRule::DesignAndTable, false, false, true, false, false, false},
      {TRule::CanMoveBack, false, false, false, false, false, false},
      {TRule::CanMoveOn, false, false, true, false, false, false},
      {TRule::HasSelection, false, false, false, true, true, true},
      {TRule::FirstIsObject, false, false, false, false, true, true},
      {TRule::TwoOrMore, false, false, false, false, true, true},
      {TRule::ThreeOrMore, false, false, false, false, false, false},
      {TRule::OneGroup, false, false, false, true, false, false},
      {TRule::FirstIsText, false, false, false, false, true, true},
      {TRule::CanUndo, false, false, false, false, false, false},  // editing in place blocks undo
      {TRule::CanPaste, false, false, false, false, false, false},
      {TRule::NotEditing, false, true, true, true, true, false},
  };
  for (const Row& r : rows) {
    // The trace shows the rule as its integer value.
    SCOPED_TRACE(static_cast<int>(r.rule));
    EXPECT_EQ(Allows(r.rule, none), r.none);
    EXPECT_EQ(Allows(r.rule, design), r.design);
    EXPECT_EQ(Allows(r.rule, table), r.table);
    EXPECT_EQ(Allows(r.rule, group), r.group);
    EXPECT_EQ(Allows(r.rule, two), r.two);
    EXPECT_EQ(Allows(r.rule, editing), r.editing);
  }
  // Outside editing, one undo step and a full clipboard are enough for undo and paste.
  TCommandState undo = design;
  undo.undoCount = 1;
  undo.clipboardFull = true;
  EXPECT_TRUE(Allows(TRule::CanUndo, undo));
  EXPECT_TRUE(Allows(TRule::CanPaste, undo));
  TCommandState zoom;
  // At 400, zoom in is refused. At 40, zoom out is refused. These are the two ends of the range.
  zoom.zoom = 400;
  EXPECT_FALSE(Allows(TRule::ZoomIn, zoom));
  EXPECT_TRUE(Allows(TRule::ZoomOut, zoom));
  zoom.zoom = 40;
  EXPECT_TRUE(Allows(TRule::ZoomIn, zoom));
  EXPECT_FALSE(Allows(TRule::ZoomOut, zoom));
}

TEST_F(Commands, EveryActionIsNamedOncePlacedAndHasADistinctShortcut) {
  QSet<QString> names;
  QSet<QString> shortcuts;
  QSet<QAction*> placed;
  // Actions are counted as placed when they appear in any menu or toolbar of the window.
  for (QMenu* m : w->findChildren<QMenu*>())
    for (QAction* a : m->actions()) placed << a;
  for (QToolBar* t : w->findChildren<QToolBar*>())
    for (QAction* a : t->actions()) placed << a;
  for (QAction* a : w->findChildren<QAction*>()) {
    const QString name = a->objectName();
    // Unnamed actions and actions that are not the one registered under their name are left out.
    if (name.isEmpty() || w->Action(name) != a) continue;
    SCOPED_TRACE(name.toStdString());
    EXPECT_FALSE(names.contains(name));
    names << name;
    // Hidden actions do not need a place.
    EXPECT_TRUE(placed.contains(a) || !a->isVisible());
    // Shortcuts are compared by their string form across all registered actions, so any repeat
    // fails.
    for (const QKeySequence& k : a->shortcuts()) {
      EXPECT_FALSE(shortcuts.contains(k.toString()));
      shortcuts << k.toString();
    }
  }
  // The Part's captions and keys of a few.
  EXPECT_EQ(w->Action(QStringLiteral("FileNewCmd"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(w->Action(QStringLiteral("FileExitCmd"))->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
  EXPECT_EQ(w->Action(QStringLiteral("AlignObjVertEqual"))->text(), QStringLiteral("垂直两端对齐(&Z)"));
  // The data value is an integer that the action carries alongside its caption.
  EXPECT_EQ(w->Action(QStringLiteral("AlignObjVertEqual"))->data().toInt(), 24);
  EXPECT_EQ(w->Action(QStringLiteral("DZGradRectCmd"))->data().toInt(), 115);
  EXPECT_FALSE(w->Action(QStringLiteral("DZZipBarcodeCmd"))->isVisible());

  // The menus in order, the Insert menu from data field to image.
  QStringList menus;
  for (QAction* a : w->menuBar()->actions())
    if (a->isVisible()) menus << a->text();
  // The first six visible menus are checked in order, and Help is checked as the last. Menus in
  // between are not checked.
  EXPECT_EQ(menus.mid(0, 6), QStringList({"文件(&F)", "编辑(&E)", "视图(&V)", "插入(&I)", "格式(&O)", "数据库(&D)"}));
  EXPECT_EQ(menus.last(), QStringLiteral("帮助(&H)"));
  QStringList insert;
  for (QAction* a : w->Menu(TMenuId::Insert)->actions()) insert << a->objectName();
  // The Insert menu holds exactly these four actions, in this order.
  EXPECT_EQ(insert, QStringList({"DZDataCmd", "DZWordartCmd", "DZClipartCmd", "DZImageCmd"}));
  for (const char* popup : {"PMZoom", "PMOption", "PMDesigner", "PMObject"})
    EXPECT_NE(w->findChild<QMenu*>(QString::fromLatin1(popup)), nullptr) << popup;
}

TEST_F(Commands, EnablingFollowsTheDesignTheTableAndTheSelection) {
  // No design: file, data, view and help commands; the selection tool.
  EXPECT_FALSE(On("FileSaveAsCmd"));
  EXPECT_FALSE(On("FilePrintCmd"));
  EXPECT_FALSE(On("FilePreviewCmd"));
  EXPECT_FALSE(On("DZLabelCmd"));
  EXPECT_FALSE(On("EditPasteCmd"));
  EXPECT_FALSE(On("LandscapeCmd"));
  EXPECT_TRUE(On("FileNewCmd"));
  EXPECT_TRUE(On("FileOpenCmd"));
  EXPECT_TRUE(On("DataFileOpenCmd"));
  EXPECT_TRUE(On("DZNoSelectCmd"));
  EXPECT_FALSE(On("DataCloseCmd"));

  OpenDesign();
  for (const char* n : {"FileSaveAsCmd", "FilePrintCmd", "FilePreviewCmd", "DZLabelCmd", "DZGradRectCmd",
                        "LandscapeCmd", "ChangeSheetCmd", "EditSelectAllCmd", "EditFileToClip", "ContinuousDrawCmd"})
    EXPECT_TRUE(On(n)) << n;
  // An opened design starts unmodified, so Save stays off until the flag is set.
  EXPECT_FALSE(On("FileSaveCmd"));  // not modified
  EXPECT_FALSE(On("DZDataCmd"));    // no table
  EXPECT_FALSE(On("EditCutCmd"));   // no selection
  EXPECT_FALSE(On("EditUndoCmd"));
  w->Designer()->SetModified(true);
  EXPECT_TRUE(On("FileSaveCmd"));

  // A selection of two: cut, copy, bind, six alignments; one group: release.
  TDZGraphic* a = w->Designer()->CreateObject(otRect);
  TDZGraphic* b = w->Designer()->CreateObject(otEllipse);
  a->SetObjectBounds(5, 5, 10, 10);
  b->SetObjectBounds(20, 5, 10, 10);
  w->Designer()->Select(a);
  w->Designer()->Select(b);
  for (const char* n : {"EditCutCmd", "EditCopyCmd", "EditDeleteCmd", "BindGroupCmd", "BringToFrontCmd",
                        "AlignObjHorzLeft", "AlignObjVertBottom", "EditClipToFile", "EditPropertyCmd"})
    EXPECT_TRUE(On(n)) << n;
  EXPECT_FALSE(On("AlignObjHorzEqual"));
  EXPECT_FALSE(On("ReleaseGroupCmd"));
  // Binding leaves one selected group in place of the two objects.
  w->Action(QStringLiteral("BindGroupCmd"))->trigger();
  EXPECT_EQ(w->Designer()->SelectionCount(), 1);
  EXPECT_TRUE(On("ReleaseGroupCmd"));
  EXPECT_FALSE(On("BindGroupCmd"));
  EXPECT_FALSE(On("EditPropertyCmd"));  // a group first
  EXPECT_TRUE(On("EditUndoCmd"));       // the bind is a step
  w->Action(QStringLiteral("EditCopyCmd"))->trigger();
  EXPECT_TRUE(On("EditPasteCmd"));
  const int before = w->Designer()->ObjectCount();
  w->Action(QStringLiteral("EditPasteCmd"))->trigger();
  // Pasting the copied group raises the object count by two, and one undo brings it back.
  EXPECT_EQ(w->Designer()->ObjectCount(), before + 2);
  w->Action(QStringLiteral("EditUndoCmd"))->trigger();
  EXPECT_EQ(w->Designer()->ObjectCount(), before);
  EXPECT_TRUE(On("EditRedoCmd"));

  // A table: the data field tool and the moves.
  w->OpenDataFile(MakeDataFile());
  ASSERT_NE(w->ActiveMemberTable(), nullptr);
  EXPECT_TRUE(On("DZDataCmd"));
  EXPECT_TRUE(On("DataCloseCmd"));
  EXPECT_TRUE(On("DataNextCmd"));
  EXPECT_FALSE(On("DataPrevCmd"));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("StatusPane2"))->text(), QStringLiteral("当前数据: 1 / 3"));
  // Moving to the last record turns Next off.
  w->Action(QStringLiteral("DataLastCmd"))->trigger();
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("StatusPane2"))->text(), QStringLiteral("当前数据: 3 / 3"));
  EXPECT_FALSE(On("DataNextCmd"));
  // Closing the table resets the counter to "0 / 0" and disables the data field tool.
  w->Action(QStringLiteral("DataCloseCmd"))->trigger();
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("StatusPane2"))->text(), QStringLiteral("当前数据: 0 / 0"));
  EXPECT_FALSE(On("DZDataCmd"));

  // Closing the design forces the selection tool.
  w->Action(QStringLiteral("DZRectCmd"))->trigger();
  EXPECT_EQ(w->Designer()->DrawObjectType(), otRect);
  // A scripted No answers the close prompt for the modified design, so it closes without saving.
  prompts.yesNoCancelAnswers = {YesNoCancel::No};
  w->Action(QStringLiteral("FileCloseCmd"))->trigger();
  EXPECT_EQ(w->Designer()->DrawObjectType(), otNone);
  EXPECT_TRUE(w->Action(QStringLiteral("DZNoSelectCmd"))->isChecked());
}

TEST_F(Commands, LandscapeZoomAndTheZoomEntries) {
  OpenDesign();
  // The flag is cleared first, so the next check proves that Landscape itself marks the design
  // modified.
  w->Designer()->SetModified(false);
  w->Action(QStringLiteral("LandscapeCmd"))->trigger();
  EXPECT_TRUE(w->Designer()->Landscape());
  EXPECT_TRUE(w->Designer()->Modified());
  // Emitting aboutToShow lets the File menu refresh the checked state of its entries.
  emit w->Menu(TMenuId::File)->aboutToShow();
  EXPECT_TRUE(w->Action(QStringLiteral("LandscapeCmd"))->isChecked());

  // The zoom entry is found by object name, not through the action registry.
  QAction* z40 = w->findChild<QAction*>(QStringLiteral("Zoom40Cmd"));
  ASSERT_NE(z40, nullptr);
  z40->trigger();
  EXPECT_EQ(w->Designer()->Zoom(), 40);
  EXPECT_TRUE(z40->isChecked());
  EXPECT_FALSE(On("ZoomMinusCmd"));
  EXPECT_TRUE(On("ZoomPlusCmd"));
  w->Action(QStringLiteral("ZoomPlusCmd"))->trigger();
  // Zoom plus from 40 gives 70, and the 40 entry loses its check.
  EXPECT_EQ(w->Designer()->Zoom(), 70);
  EXPECT_FALSE(z40->isChecked());
}

TEST_F(Commands, TheClipArtToolChecksItsFolder) {
  OpenDesign();
  // The stored settings were removed in SetUp, so no clip art folder is set.
  w->Action(QStringLiteral("DZClipartCmd"))->trigger();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("未选择 Clipart 路径.\n使用前应先选择 Clipart 路径."));
  // The refused tool falls back to selection, and its button is checked.
  EXPECT_EQ(w->Designer()->DrawObjectType(), otNone);
  EXPECT_TRUE(w->Action(QStringLiteral("DZNoSelectCmd"))->isChecked());
}

TEST(StatusLine, PaneTextsAreBuiltInOnePass) {
  CatalogCopy catalogue;
  QTemporaryDir home;
  ScriptedPrompts prompts;
  ScopedPrompts scope(&prompts);
  TfmMain w(QString(), home.path());
  w.AttachCatalogue(&catalogue.conn);
  struct Row {
    const char* maker;
    const char* type;
    const char* code;
    const char* expected;
  };
  const Row rows[] = {
      {"Pavorin", "User Defined", "Sheet 2 x 6",
       "Labels 76 x 35 mm on a 160 x 230 mm sheet: Sheet 2 x 6 (用户定义 [160.0 x 230.0 mm], Size: 76.00 x 35.00 mm,  "
       "Labels: 2 x 6 = 12 EA)"},
      {"Feronde", "Address Labels", "FR-1020",
       "Address labels 4 x 1 in: FR-1020 (Letter [8.5 x 11.0 Inch], Size: 4.00 x 1.00 Inch,  Labels: 2 x 10 = 20 EA)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    // Each product is chosen from the catalogue by maker, type and code, opening a design for it.
    w.SheetSelector()->SelectProduct(*w.Designer(), QString::fromUtf8(r.maker), QString::fromUtf8(r.type),
                                     QString::fromUtf8(r.code));
    ASSERT_TRUE(w.Designer()->DesignOpen());
    // The status panes are rebuilt when the commands are updated.
    w.UpdateCommands();
    // The pane reads the catalogue's description, the code, the paper name and size, the label
    // size, and the layout. In the second row, 2 x 10 gives 20 labels.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("StatusPane1"))->text(), QString::fromUtf8(r.expected));
  }
  TdzSheetInfo info = w.Designer()->SheetInfo();
  // The "%1" and "%2" in the description stay as written in the status line, so the description is
  // never used as a format string.
  info.LabelDescription = QStringLiteral("Tags %1 cotton %2");
  EXPECT_TRUE(SheetStatusLine(info, QStringLiteral("mm")).startsWith(QStringLiteral("Tags %1 cotton %2: FR-1020 (")));
  // Coordinates are shown with two decimals and group separators: 12.345 becomes 12.35, and 1234.5
  // becomes 1,234.50.
  EXPECT_EQ(PointerStatusLine(12.345L, 1234.5L), QStringLiteral("X: 12.35  Y: 1,234.50"));
  EXPECT_EQ(RecordStatusLine(0, 0), QStringLiteral("当前数据: 0 / 0"));
}

TEST_F(Commands, CtrlWheelZoomsAndADroppedDesignOpens) {
  OpenDesign();
  w->Designer()->CreateObject(otRect);
  const QString path = home.filePath(QStringLiteral("dropped.dgn"));
  // The design is saved, closed and its name cleared, so only the drop can open it and set the
  // name.
  ASSERT_TRUE(w->SaveDesign(*w->Designer(), path));
  w->Designer()->CloseDesign();
  w->CurrentFileName.clear();

  QMimeData data;
  // A text file is listed before the design. The drag is still accepted, and the drop opens the
  // design.
  data.setUrls({QUrl::fromLocalFile(home.filePath(QStringLiteral("notes.txt"))), QUrl::fromLocalFile(path)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.get(), &drop);
  ASSERT_TRUE(w->Designer()->DesignOpen());
  EXPECT_EQ(w->CurrentFileName, path);
  EXPECT_EQ(w->Designer()->ObjectCount(), 1);

  QWidget* port = w->DesignerView()->viewport();
  // With Ctrl held, one notch of 120 zooms in to 130.
  QWheelEvent up(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(port, &up);
  EXPECT_EQ(w->Designer()->Zoom(), 130);
  // A delta of -240 is two notches, which brings 130 down to 70.
  QWheelEvent down(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(port, &down);
  EXPECT_EQ(w->Designer()->Zoom(), 70);
}
