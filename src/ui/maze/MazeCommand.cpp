/*
 * Adds a hidden maze command to the main window's help menu, reusing an action named MazeCmd when
 * the window has one. Each trigger opens the maze window modally.
 */
#include "ui/maze/MazeCommand.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "ui/MainWindow.h"
#include "ui/maze/MazeMaker.h"

namespace ornis {

void InstallMazeCommand(TfmMain& main) {
  const QString name = QStringLiteral("MazeCmd");
  QAction* action = main.Action(name);
  if (!action) {
    action = new QAction(QCoreApplication::translate("TfmMain", "미로게임 만들기..."), &main);
    action->setObjectName(name);
  }
  // The entry exists, but nothing in the interface shows it.
  action->setVisible(false);
  QObject::connect(action, &QAction::triggered, &main, [&main] {
    TFormMazeMaker form(&main);
    form.exec();
  });
  QMenu* help = main.Menu(TMenuId::Help);
  // Nothing is added when there is no help menu or the entry is already in it. Without a
  // HomePageCmd entry, the command goes last.
  if (!help || help->actions().contains(action)) return;
  const QList<QAction*> items = help->actions();
  for (qsizetype i = 0; i < items.size(); ++i)
    if (items[i]->objectName() == QLatin1String("HomePageCmd")) {
      help->insertAction(items.value(i + 1), action);  // nullptr: at the end
      return;
    }
  help->addAction(action);
}

}  // namespace ornis
