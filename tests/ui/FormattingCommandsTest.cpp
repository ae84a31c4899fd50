// The formatting commands of the main window over the selection: the font
// toolbar's boxes, the colour buttons, the enabling by the first selected
// item, and saving an image object's picture in its own format.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "objects/CustomLabel.h"
#include "objects/Image.h"
#include "objects/Label.h"
#include "sheets/DefaultProduct.h"
#include "ui/MainWindow.h"

using namespace ornis;

namespace {

// Each test gets a fresh main window whose designer holds the default sheet product, with every
// prompt answered from the scripted queues in prompts instead of being shown.
struct Formatting : ::testing::Test {
  QTemporaryDir home;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  std::unique_ptr<TfmMain> w;
  TdzDesigner* d = nullptr;
  void SetUp() override {
    // Removing the settings file first keeps window state saved by an earlier test from changing
    // what this one sees.
    QFile::remove(SettingsFilePath());
    // Installed before the window is built, so prompts raised while it starts are scripted too;
    // members are destroyed in reverse order, so w goes before scope and scope before prompts.
    scope = std::make_unique<ScopedPrompts>(&prompts);
    w = std::make_unique<TfmMain>(QString(), home.path());
    d = w->Designer();
    d->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4"));
    w->CurrentFileName = home.filePath(QStringLiteral("a.dgn"));
    // Refreshes every action's enabled and checked state before the test starts selecting
    // anything.
    w->UpdateCommands();
  }
  TDZLabel* Label(const QString& caption) {
    auto* l = static_cast<TDZLabel*>(d->CreateObject(otLabel));
    l->SetCaption(caption);
    // The vertical position grows with the object count, so successive labels are stacked 12 units
    // apart instead of overlapping.
    l->SetObjectBounds(5, 5 + d->ObjectCount() * 12, 40, 10);
    return l;
  }
  void TypeSize(const QString& text) {
    QLineEdit* edit = w->FontSizeBox()->lineEdit();
    // Selecting all first makes the typed text replace the current size, and Return commits it the
    // way the toolbar box does.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
};

}  // namespace

// "abc" and "12.5" are not whole numbers, while "0", "-3" and "300" fall outside 1 to 255; each
// one must leave both labels alone, add no undo step and raise exactly one message.
TEST_F(Formatting, TypedSizesOutsideOneTo255ChangeNothingAndRecordNoStep) {
  TDZLabel* a = Label(QStringLiteral("A"));
  TDZLabel* b = Label(QStringLiteral("B"));
  d->Select(a);
  d->Select(b);
  ASSERT_TRUE(w->FontSizeBox()->isEnabled());
  const int size = a->Font().Size;
  const int steps = d->UndoCount();
  for (const char* typed : {"abc", "12.5", "0", "-3", "300"}) {
    SCOPED_TRACE(typed);
    // Cleared for each entry so the message count checks that entry alone.
    prompts.Clear();
    TypeSize(QString::fromLatin1(typed));
    EXPECT_EQ(a->Font().Size, size);
    EXPECT_EQ(b->Font().Size, size);
    EXPECT_EQ(d->UndoCount(), steps);
    EXPECT_EQ(prompts.messages.size(), 1u);
  }
  TypeSize(QStringLiteral("24"));
  EXPECT_EQ(a->Font().Size, 24);
  EXPECT_EQ(b->Font().Size, 24);  // copied to the other selected label
  // One undo step covers both labels, so the single Undo below restores both sizes.
  EXPECT_EQ(d->UndoCount(), steps + 1);
  d->Undo();
  EXPECT_EQ(a->Font().Size, size);
  EXPECT_EQ(b->Font().Size, size);
}

TEST_F(Formatting, TheToolbarFollowsTheFirstSelectedItem) {
  TDZLabel* a = Label(QStringLiteral("A"));
  TFont f = a->Font();
  f.Name = QStringLiteral("Liberation Serif");
  f.Size = 18;
  f.Style = fsBold;
  a->SetFont(f);
  a->SetAlignment(taRightJustify);
  d->Select(a);
  // The toolbar reads its state from the first selected item: size 18, bold without italic, and
  // right alignment.
  EXPECT_EQ(w->FontSizeBox()->currentText(), QStringLiteral("18"));
  EXPECT_TRUE(w->Action(QStringLiteral("FontBoldCmd"))->isChecked());
  EXPECT_FALSE(w->Action(QStringLiteral("FontItalicCmd"))->isChecked());
  EXPECT_TRUE(w->Action(QStringLiteral("AlignmentRightCmd"))->isChecked());
  EXPECT_TRUE(w->Action(QStringLiteral("AutoSizeCmd"))->isEnabled());

  // A rectangle first: no font, a fill and a line colour.
  d->ClearSelection();
  TDZGraphic* rect = d->CreateObject(otRect);
  rect->SetObjectBounds(60, 5, 20, 20);
  d->Select(rect);
  EXPECT_FALSE(w->FontNameBox()->isEnabled());
  EXPECT_FALSE(w->Action(QStringLiteral("FontColorCmd"))->isEnabled());
  EXPECT_TRUE(w->Action(QStringLiteral("BrushColorCmd"))->isEnabled());
  EXPECT_TRUE(w->Action(QStringLiteral("PenColorCmd"))->isEnabled());
  // ChooseColor is called instead of a colour dialog; the QColor it returns is stored on the
  // object as the matching RGBColor.
  w->ChooseColor = [](const QColor&) { return QColor(0x10, 0x20, 0x30); };
  w->Action(QStringLiteral("BrushColorCmd"))->trigger();
  EXPECT_EQ(rect->Brush().Color, RGBColor(0x10, 0x20, 0x30));
  // An invalid QColor means the choice was cancelled, which must leave the undo count unchanged.
  w->ChooseColor = [](const QColor&) { return QColor(); };  // cancelled
  const int steps = d->UndoCount();
  w->Action(QStringLiteral("PenColorCmd"))->trigger();
  EXPECT_EQ(d->UndoCount(), steps);
  // The fill button's drop-down offers no fill.
  QAction* noFill = w->Action(QStringLiteral("NoFillCmd"));
  ASSERT_NE(w->Action(QStringLiteral("BrushColorCmd"))->menu(), nullptr);
  EXPECT_TRUE(w->Action(QStringLiteral("BrushColorCmd"))->menu()->actions().contains(noFill));
  ASSERT_TRUE(noFill->isEnabled());
  noFill->trigger();
  // No fill sets the brush style to bsClear as one undoable step.
  EXPECT_EQ(rect->Brush().Style, bsClear);
  EXPECT_EQ(d->UndoCount(), steps + 1);

  // A group first disables the font, alignment, auto-size and colour commands.
  d->Select(a);
  // The rectangle is still selected, so selecting a as well and binding makes a group of both,
  // which the checks below treat as the first selected item.
  ASSERT_TRUE(d->BindGroup());
  for (const char* n : {"FontCmd", "FontBoldCmd", "AlignmentLeftCmd", "AlignTopCmd", "AutoSizeCmd", "FontColorCmd",
                        "BrushColorCmd", "PenColorCmd"})
    EXPECT_FALSE(w->Action(QString::fromLatin1(n))->isEnabled()) << n;
  EXPECT_FALSE(w->FontNameBox()->isEnabled());
}

TEST_F(Formatting, AnImageSavesItsStoredBytesAndNoToReplaceWritesNothing) {
  // A 1 x 1 GIF.
  const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAAAAAAALAAAAAABAAEAAAICRAEAOw==");
  auto* image = static_cast<TDZImage*>(d->CreateObject(otImage));
  image->SetPicture(StoredPicture::FromBytes(pkGif, gif));
  image->SetObjectBounds(5, 5, 20, 20);
  d->Select(image);
  ASSERT_TRUE(w->Action(QStringLiteral("ImageSaveCmd"))->isEnabled());
  const QString path = home.filePath(QStringLiteral("picture.gif"));
  // The next file dialog returns this path.
  prompts.fileAnswers = {path};
  w->Action(QStringLiteral("ImageSaveCmd"))->trigger();
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The saved file must hold the stored GIF bytes exactly, not a re-encoded picture.
  EXPECT_EQ(saved.readAll(), gif);
  saved.close();

  // An existing file and No: nothing is written.
  QFile other(path);
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("keep");
  other.close();
  prompts.Clear();
  prompts.fileAnswers = {path};
  // The file now exists, so saving asks whether to replace it; answering No must keep the four
  // bytes written above.
  prompts.yesNoAnswers = {false};
  w->Action(QStringLiteral("ImageSaveCmd"))->trigger();
  // saved was closed after its first read, so it is opened again to read the current contents.
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("keep"));

  // A GIF picture is not edited.
  prompts.Clear();
  w->Action(QStringLiteral("ImageEditCmd"))->trigger();
  // Editing a GIF is refused with exactly one message.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("不支持将 GIF 图像编辑功能用于证件出版物."));
}
