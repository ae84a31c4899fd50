// The main window's start screen, help, about and clip-art folder entries:
// where they are, the help items following the installed pages, and the
// clip-art tool falling back on the program's own clip art.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "sheets/DefaultProduct.h"
#include "ui/MainWindow.h"

using namespace ornis;

namespace {

// Each test gets its own empty temporary folder, passed to the window as its second argument. The
// settings and recent-files files are removed so nothing from an earlier run is read.
struct ShellCommandsTest : ::testing::Test {
  QTemporaryDir home;
  ScriptedPrompts prompts;
  // The scope is held by pointer so it is created in SetUp. Being declared after prompts, it is
  // destroyed before them.
  std::unique_ptr<ScopedPrompts> scope;
  void SetUp() override {
    QFile::remove(SettingsFilePath());
    QFile::remove(RecentFilesFilePath());
    scope = std::make_unique<ScopedPrompts>(&prompts);
  }
  std::unique_ptr<TfmMain> Make() { return std::make_unique<TfmMain>(QString(), home.path()); }
  // Actions with an empty object name are skipped, so only named commands are compared.
  static QStringList MenuNames(TfmMain& w, TMenuId id) {
    QStringList names;
    for (QAction* a : w.Menu(id)->actions())
      if (!a->objectName().isEmpty()) names << a->objectName();
    return names;
  }
};

}  // namespace

TEST_F(ShellCommandsTest, EntriesSitInTheirMenus) {
  auto w = Make();
  const QStringList file = MenuNames(*w, TMenuId::File);
  EXPECT_TRUE(file.contains(QStringLiteral("FileNewWorkCmd")));
  EXPECT_TRUE(file.contains(QStringLiteral("ClipArtDirCmd")));
  EXPECT_EQ(w->Action(QStringLiteral("FileNewWorkCmd"))->text(), QStringLiteral("向导(&W)..."));
  EXPECT_EQ(w->Action(QStringLiteral("ClipArtDirCmd"))->text(), QStringLiteral("更改剪辑库路径(&Z)..."));
  const QStringList help = MenuNames(*w, TMenuId::Help);
  for (const char* name : {"HelpContentsCmd", "HelpIndexCmd", "HomePageCmd", "AboutCmd", "AboutQtCmd"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(help.contains(QString::fromLatin1(name)));
  }
  EXPECT_EQ(w->Action(QStringLiteral("HelpContentsCmd"))->text(), QStringLiteral("目录和索引"));
  EXPECT_EQ(w->Action(QStringLiteral("AboutCmd"))->text(), QStringLiteral("关于 Pavorin Ornis Flex 6..."));
  // HelpIndexCmd is in the Help menu but hidden.
  EXPECT_FALSE(w->Action(QStringLiteral("HelpIndexCmd"))->isVisible());
}

// Both passes share one folder. The first removes Help/index.html and the second writes it. A new
// window is built on each pass, so each sees the folder as that pass left it.
TEST_F(ShellCommandsTest, HelpItemsFollowTheInstalledPages) {
  for (bool installed : {false, true}) {
    SCOPED_TRACE(installed);
    // mkpath also succeeds when the folder already exists, as on the second pass.
    QDir(home.path()).mkpath(QStringLiteral("Help"));
    const QString page = home.filePath(QStringLiteral("Help/index.html"));
    if (installed) {
      QFile f(page);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("<html><body>help</body></html>");
    } else {
      QFile::remove(page);
    }
    auto w = Make();
    EXPECT_EQ(w->Action(QStringLiteral("HelpContentsCmd"))->isEnabled(), installed);
  }
}

// The first pass leaves the ClipArt folder empty. The second puts a 4 x 4 red picture in it, and
// the clip-art tool then uses that folder.
TEST_F(ShellCommandsTest, ClipArtToolUsesTheProgramsClipArtWhileNoFolderWasChosen) {
  for (bool pictures : {false, true}) {
    SCOPED_TRACE(pictures);
    QDir(home.path()).mkpath(QStringLiteral("ClipArt"));
    const QString star = home.filePath(QStringLiteral("ClipArt/star.png"));
    if (pictures) {
      QImage image(4, 4, QImage::Format_ARGB32);
      image.fill(Qt::red);
      ASSERT_TRUE(image.save(star));
    }
    // Clearing the prompts makes Texts hold only this pass's messages.
    prompts.Clear();
    auto w = Make();
    w->Designer()->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"));
    w->UpdateCommands();
    w->Action(QStringLiteral("DZClipartCmd"))->trigger();
    if (pictures) {
      EXPECT_TRUE(prompts.Texts().isEmpty());
      // The folder is stored as an absolute path ending in "/ClipArt/".
      EXPECT_EQ(w->Designer()->ClipArtFolder, QDir(home.path()).absolutePath() + QStringLiteral("/ClipArt/"));
      EXPECT_EQ(w->Designer()->DrawObjectType(), otClipArt);
    } else {
      EXPECT_EQ(prompts.Texts(), QStringList{QStringLiteral("未选择 Clipart 路径.\n使用前应先选择 Clipart 路径.")});
      // Without pictures, the message is shown and the draw tool does not switch to clip art.
      EXPECT_NE(w->Designer()->DrawObjectType(), otClipArt);
    }
  }
}
