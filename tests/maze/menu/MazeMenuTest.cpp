// The main window's hidden help entry opens the maze window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "ui/MainWindow.h"
#include "ui/maze/MazeMaker.h"

namespace ornis {
namespace {

TEST(MazeMenuTest, HiddenHelpEntryOpensTheMazeWindow) {
  QTemporaryDir home;
  // The settings file is removed first so saved state does not affect the window built below.
  QFile::remove(SettingsFilePath());
  ScriptedPrompts prompts;
  ScopedPrompts scope(&prompts);
  TfmMain main(QString(), home.path());
  // The action exists but is hidden. It must appear once in the Help menu, directly after
  // HomePageCmd.
  QAction* action = main.findChild<QAction*>(QStringLiteral("MazeCmd"));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("미로게임 만들기..."));
  EXPECT_FALSE(action->isVisible());
  QMenu* help = main.Menu(TMenuId::Help);
  ASSERT_NE(help, nullptr);
  const QList<QAction*> items = help->actions();
  const qsizetype at = items.indexOf(action);
  ASSERT_GE(at, 1);
  EXPECT_EQ(items[at - 1]->objectName(), QStringLiteral("HomePageCmd"));
  EXPECT_EQ(items.count(action), 1);

  QString caption;
  // The maze window runs modally, so trigger blocks until it closes. The zero-delay timer fires
  // inside that modal loop, records the active form's title and rejects the form so trigger can
  // return.
  QTimer::singleShot(0, [&caption] {
    if (auto* form = qobject_cast<TFormMazeMaker*>(QApplication::activeModalWidget())) {
      caption = form->windowTitle();
      form->reject();
    }
  });
  action->trigger();
  EXPECT_EQ(caption, QStringLiteral("미로게임"));
}

}  // namespace
}  // namespace ornis
