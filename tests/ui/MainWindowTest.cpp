/*
 * Drives the main window through its public commands and checks what reaches the settings file,
 * the designer and the scripted prompts. Each test removes the settings and recent-files files, so
 * the window sees a first start. ScriptedPrompts is installed for the test's length, so questions
 * and file dialogs take queued answers. SaveDesign and LoadDesign are replaceable members, which
 * lets tests count saves or force failures; the last test uses the real ones to save, reopen and
 * reject files.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "sheets/DefaultProduct.h"
#include "ui/ConfigDialog.h"
#include "ui/MainWindow.h"
#include "objects/ObjectType.h"
#include "support/TestSupport.h"

using namespace ornis;

namespace {

struct MainWindowTest : ::testing::Test {
  QTemporaryDir home;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  void SetUp() override {
    QFile::remove(SettingsFilePath());
    QFile::remove(RecentFilesFilePath());
    scope = std::make_unique<ScopedPrompts>(&prompts);
  }
  // file stands for a design named on the command line; the empty default means none.
  std::unique_ptr<TfmMain> Make(const QString& file = QString()) {
    return std::make_unique<TfmMain>(file, home.path());
  }
  // A design open on the default A4 2 x 8 product.
  static void OpenDesign(TfmMain& w) {
    w.Designer()->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"));
  }
};

}  // namespace

TEST_F(MainWindowTest, FirstStartWritesSettingsAndOpensNoDesignWithoutADefaultSheet) {
  auto w = Make();
  QSettings raw(SettingsFilePath(), QSettings::IniFormat);
  EXPECT_EQ(raw.value("PositionWindowLeft").toInt(), -999);
  // The stored home path is absolute and ends in a slash.
  EXPECT_EQ(raw.value("HomePath").toString(), QDir(home.path()).absolutePath() + "/");
  EXPECT_EQ(test::ShownTitle(w.get()), QStringLiteral("Pavorin Ornis Flex 6"));
  // Toolbars follow the stored values after the one toggle at start.
  EXPECT_TRUE(w->Action("ShowRulerCmd")->isChecked());
  EXPECT_FALSE(w->Action("DZMemoCmd")->isVisible());
  w->show();
  // Fresh settings name no default sheet, so showing the window opens no design.
  EXPECT_FALSE(w->Designer()->DesignOpen());
  EXPECT_TRUE(w->CurrentFileName.isEmpty());
  EXPECT_EQ(test::ShownTitle(w.get()), QStringLiteral("Pavorin Ornis Flex 6"));
  EXPECT_TRUE(QDir(w->ProgramFolders().DesignFolder).exists());
  EXPECT_TRUE(QDir(w->ProgramFolders().DesignFolder).absolutePath().endsWith(QStringLiteral("Pavorin/Design")));
}

TEST_F(MainWindowTest, CloseQueryKeepsTheWindowOpenUnlessSavedOrDiscarded) {
  auto w = Make();
  w->show();
  OpenDesign(*w);
  w->Designer()->SetModified(true);
  int saves = 0;
  bool saveResult = false;
  w->SaveDesign = [&](TdzDesigner&, const QString&) {
    ++saves;
    return saveResult;
  };
  prompts.fileAnswers = {home.filePath("a.dgn")};
  // One answer is used per close. Cancel comes first. Then Yes sends the unnamed design to the
  // save-as dialog, which takes a.dgn before the save fails. Then Yes again, with no file answer
  // left. Then No.
  prompts.yesNoCancelAnswers = {YesNoCancel::Cancel, YesNoCancel::Yes, YesNoCancel::Yes,
                                YesNoCancel::No};
  EXPECT_FALSE(w->close());  // Cancel
  EXPECT_FALSE(w->close());  // Yes, but the save fails
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(w->close());  // Yes, the save-as dialog is cancelled
  // front is the first question, asked by the Cancel close.
  EXPECT_EQ(prompts.messages.front().text, QStringLiteral("是否保存此设计?"));
  EXPECT_EQ(prompts.messages.front().title, QStringLiteral("咨询"));
  EXPECT_TRUE(w->close());   // No
}

TEST_F(MainWindowTest, YesSavesAndCloses) {
  auto w = Make();
  w->show();
  OpenDesign(*w);
  w->Designer()->SetModified(true);
  QString savedTo;
  w->SaveDesign = [&](TdzDesigner&, const QString& name) {
    savedTo = name;
    return true;
  };
  prompts.yesNoCancelAnswers = {YesNoCancel::Yes};
  prompts.fileAnswers = {home.filePath("label.dgn")};
  EXPECT_TRUE(w->close());
  EXPECT_EQ(savedTo, home.filePath("label.dgn"));
  // A successful save puts the file at the front of the recent list.
  EXPECT_EQ(w->Recent().designFiles.FileNames().first(), home.filePath("label.dgn"));
}

TEST_F(MainWindowTest, CommandLineFileThatCannotBeLoadedLeavesNoDesignOpen) {
  auto w = Make(home.filePath("missing.dgn"));
  EXPECT_TRUE(w->OpenAtStart);
  // LoadDesign is replaced before show because the command-line file is loaded when the window is
  // shown. The failed load leaves no design and no name, and clears OpenAtStart.
  w->LoadDesign = [](TdzDesigner&, const QString&) { return false; };
  w->show();
  EXPECT_FALSE(w->Designer()->DesignOpen());
  EXPECT_TRUE(w->CurrentFileName.isEmpty());
  EXPECT_FALSE(w->OpenAtStart);
}

TEST_F(MainWindowTest, ZoomStepsStopAt400And40) {
  auto w = Make();
  for (int i = 0; i < 10; ++i) w->ZoomIn();
  EXPECT_EQ(w->Designer()->Zoom(), 400);
  EXPECT_FALSE(w->Action("ZoomPlusCmd")->isEnabled());
  // From 100, two ZoomOut steps reach the lower limit, 40, which also re-enables ZoomPlus.
  w->SetZoomEntry(100);
  w->ZoomOut();
  w->ZoomOut();
  EXPECT_EQ(w->Designer()->Zoom(), 40);
  EXPECT_FALSE(w->Action("ZoomMinusCmd")->isEnabled());
  EXPECT_TRUE(w->Action("ZoomPlusCmd")->isEnabled());
}

TEST_F(MainWindowTest, OptionsAreWrittenAndApplied) {
  auto w = Make();
  w->show();
  TfmConfig dialog(w->Settings(), QStringLiteral("Pavorin"), QStringLiteral("Address"), QStringLiteral("L-1"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("环境设置"));
  EXPECT_EQ(dialog.Pages()->count(), 3);
  EXPECT_EQ(dialog.DefaultSheetLabel()->text(), QStringLiteral("未指定"));
  dialog.ClippingBox()->setChecked(false);
  EXPECT_FALSE(dialog.InnerBox()->isEnabled());
  dialog.UndoSpin()->setValue(250);
  dialog.AssignSheetButton()->click();
  EXPECT_EQ(dialog.DefaultSheetLabel()->text(), QStringLiteral("Address (L-1)"));
  dialog.DesignPathEdit()->setText(home.filePath("designs"));
  // ApplyOptions applies the values to the designer and folders, and writes them to the settings
  // file, where the unchecked box is stored as 0.
  w->ApplyOptions(dialog.Values());
  EXPECT_EQ(w->Designer()->MaxUndoLevel, 250);
  EXPECT_EQ(w->ProgramFolders().DesignFolder, home.filePath("designs") + "/");
  QSettings raw(SettingsFilePath(), QSettings::IniFormat);
  EXPECT_EQ(raw.value("ClippingEnabled").toInt(), 0);
  EXPECT_EQ(raw.value("MaxUndoLevel").toInt(), 250);
  EXPECT_EQ(raw.value("DefaultSheetCode").toString(), QStringLiteral("L-1"));

  // With no sheet names or code, the assign button is disabled; the defaults button fills in a
  // fixed, backslash-separated design path.
  TfmConfig noSheet(w->Settings(), QString(), QString(), QString());
  EXPECT_FALSE(noSheet.AssignSheetButton()->isEnabled());
  noSheet.DefaultPathsButton()->click();
  EXPECT_EQ(noSheet.DesignPathEdit()->text(), QStringLiteral("我的文档\\Pavorin\\Design"));
}

TEST_F(MainWindowTest, SavesOpensAndRemembersRealDesignFiles) {
  auto w = Make();
  w->show();
  OpenDesign(*w);
  w->Designer()->CreateObject(otLabel)->SetVisible(true);
  w->Designer()->SetModified(true);
  const QString path = home.filePath("real.dgn");
  prompts.fileAnswers = {path};
  // The design has no name yet, so FileSave uses the queued path through the save-as choice.
  ASSERT_TRUE(w->FileSave());  // a new design saves through the save-as choice
  EXPECT_FALSE(w->Designer()->Modified());
  EXPECT_EQ(w->CurrentFileName, path);

  // A second window, with the real loader, reads the file back: one object, a title without the
  // asterisk, and the path first in its recent list.
  auto again = Make();
  again->show();
  ASSERT_TRUE(again->OpenDesignFile(path));
  EXPECT_EQ(again->Designer()->ObjectCount(), 1);
  EXPECT_EQ(test::ShownTitle(again.get()), QStringLiteral("Pavorin Ornis Flex 6 [real.dgn]"));
  EXPECT_EQ(again->Recent().designFiles.FileNames().first(), path);

  prompts.Clear();
  // A file that is not a design is refused with a message, and the open design and its name stay
  // as they were.
  EXPECT_FALSE(again->OpenDesignFile(test::SharedFixture("dgn/files/not-a-design.dgn")));
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages.back().text, QStringLiteral("此文件不是 Pavorin 设计文件."));
  EXPECT_EQ(again->Designer()->ObjectCount(), 1);  // unchanged
  EXPECT_EQ(again->CurrentFileName, path);
}
