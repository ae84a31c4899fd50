/*
 * Gives the main window its design load and save hooks, which turn each outcome into a user
 * message, and adds a recent-files submenu to the File menu. The submenu is rebuilt from the main
 * window's two recent lists each time it is about to show and whenever RecentFilesChanged fires.
 * Choosing an entry either opens the file through the main window or, when the file is gone, drops
 * it from both lists and fires RecentFilesChanged so the menu is rebuilt.
 */
#include "ui/DesignFileCommands.h"

#include <QCoreApplication>
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "core/Prompts.h"
#include "core/RecentList.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "ui/MainWindow.h"

namespace ornis {

namespace {

bool LoadWithMessages(TfmMain& main, TdzDesigner& designer, const QString& fileName) {
  // The lambda passes any yes/no question raised during loading on to the user, so a question the
  // user declines ends as LoadStatus::Declined with no further message.
  const LoadResult r = DesignFile::LoadFromFile(designer, fileName,
                                                [](const QString& q) { return UserPrompts().AskYesNo(q); });
  switch (r.status) {
    // Only a successful load hands the loaded data link over to the main window; every other
    // status leaves the current link as it is.
    case LoadStatus::Loaded: main.TakeOverDataLink(r.link); return true;
    case LoadStatus::NotADesign: UserPrompts().ShowInfo(r.message); return false;
    case LoadStatus::Legacy: UserPrompts().ShowWarning(r.message); return false;
    case LoadStatus::Declined: return false;
    case LoadStatus::Failed: UserPrompts().ShowError(r.message); return false;
  }
  // Reached only if the status holds a value outside the listed cases; it counts as a failed load.
  return false;
}

bool SaveWithMessages(const TfmMain& main, TdzDesigner& designer, const QString& fileName) {
  QString error;
  // The main window's current data link is written into the file along with the design.
  if (DesignFile::SaveToFile(designer, fileName, main.DataLinkForSave(), &error)) return true;
  UserPrompts().ShowError(error);
  return false;
}

// A recent design that no longer exists leaves its list.
void OpenRecentDesign(TfmMain& main, const QString& file) {
  if (!QFileInfo::exists(file)) {
    UserPrompts().ShowInfo(QCoreApplication::translate("DesignFileCommands", "无法找到设计文件."));
    // The same file name is removed from the template list too, since either list can hold it.
    main.Recent().designFiles.Remove(file);
    main.Recent().templateFiles.Remove(file);
    emit main.RecentFilesChanged();
    return;
  }
  main.OpenDesignFile(file);
}

// The recent designs, then the recent templates numbered on from 10.
void RebuildRecentMenu(TfmMain& main, QMenu* menu) {
  menu->clear();
  int n = 1;
  // Designs are numbered from 1; templates then continue from 10, or from the next free number
  // once there are more than nine designs. For example, 3 designs take 1 to 3 and templates start
  // at 10, while 12 designs take 1 to 12 and templates start at 13.
  for (const RecentList* list : {&main.Recent().designFiles, &main.Recent().templateFiles}) {
    if (list == &main.Recent().templateFiles) n = std::max(n, 10);
    for (const RecentList::Entry& e : list->Entries()) {
      const QString file = e.fileName;
      // The file name is copied into the lambda, because the entry it comes from belongs to a list
      // that may change before the action fires.
      menu->addAction(QStringLiteral("&%1 %2").arg(n++).arg(RecentList::MenuText(file)), &main,
                      [&main, file] { OpenRecentDesign(main, file); });
    }
  }
  // With both lists empty the submenu is greyed out instead of opening empty.
  menu->setEnabled(!menu->isEmpty());
}

}  // namespace

void InstallDesignFileCommands(TfmMain& main) {
  main.LoadDesign = [&main](TdzDesigner& d, const QString& f) { return LoadWithMessages(main, d, f); };
  main.SaveDesign = [&main](TdzDesigner& d, const QString& f) { return SaveWithMessages(main, d, f); };
  QMenu* file = main.Menu(TMenuId::File);
  // Without a File menu only the load and save hooks are installed.
  if (!file) return;
  auto* recent = new QMenu(QCoreApplication::translate("DesignFileCommands", "最近打开文件(&J)"), file);
  recent->setObjectName(QStringLiteral("RecentDesignsMenu"));
  QAction* before = main.Action(QStringLiteral("FileCloseCmd"));
  // The submenu goes just above the Close command.
  file->insertMenu(before, recent);
  QObject::connect(recent, &QMenu::aboutToShow, &main, [&main, recent] { RebuildRecentMenu(main, recent); });
  // A design opened or saved appears at once, not only from the next start.
  QObject::connect(&main, &TfmMain::RecentFilesChanged, recent, [&main, recent] { RebuildRecentMenu(main, recent); });
  // The first build sets the submenu's enabled state right away, before it is ever opened.
  RebuildRecentMenu(main, recent);
}

}  // namespace ornis
