/*
 * Gives the main window one help object for its installed help pages and shows the about box with
 * the home page read from the settings.
 */
#include "ui/help/ProgramHelp.h"

#include "core/SettingsStore.h"
#include "ui/MainWindow.h"
#include "ui/about/About.h"
#include "ui/help/HtmHelp.h"

namespace ornis {

THtmHelp* ProgramHelp(TfmMain& main) {
  if (auto* help = main.findChild<THtmHelp*>(QStringLiteral("HtmHelp"), Qt::FindDirectChildrenOnly)) return help;
  auto* help = new THtmHelp(&main);
  help->SetHelpFile(main.ProgramFolders().HelpFolder + QStringLiteral("index.html"));
  help->InstallAsApplicationHelp();
  return help;
}

void ShowAboutBox(TfmMain& main) {
  QString home;
  // Without a settings store the home page stays empty.
  if (SettingsStore* store = main.Store()) home = store->ReadString(QStringLiteral("HomePage"), TfmAbout::kHomePage);
  TfmAbout about(home, &main);
  about.exec();
}

}  // namespace ornis
