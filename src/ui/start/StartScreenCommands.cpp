/*
 * Runs the start screen once over the main window. It lends the screen the window's catalogue
 * connection, image folder, WizardTypeCode field and settings store, and presets the check box
 * from ShowWizardAtStart. A changed check box is copied into both the window's flag and its
 * settings. The data signals trigger the window's own actions by name.
 */
#include "ui/start/StartScreenCommands.h"

#include <QAction>

#include "data/DataModule.h"
#include "ui/MainWindow.h"
#include "ui/start/SelectWork.h"

namespace ornis {

void ShowStartScreen(TfmMain& main) {
  DataConnection* catalogue = &main.DataModule().connPavorin;
  TfmSelectWork screen(catalogue, main.ProgramFolders().ImageFolder, &main.WizardTypeCode, main.Store(), &main);
  screen.SetShowAtStart(main.ShowWizardAtStart);
  if (main.RunLabelWizard)
    screen.RunLabelWizard = main.RunLabelWizard;
  else
    screen.RunLabelWizard = [&main] {
      main.FileNew();
      return false;
    };
  screen.AfterShowAtStartChange = [&main](bool show) {
    main.ShowWizardAtStart = show;
    main.MutableSettings().showWizard = show;
  };
  // The data commands run after the start screen has closed; the type code
  // is given back when they end.
  QObject::connect(
      &screen, &TfmSelectWork::NewDataFileRequested, &main,
      [&main] {
        // A missing action is skipped. The type code is reset either way, once the command has
        // run.
        if (QAction* a = main.Action(QStringLiteral("DataFileNewCmd"))) a->trigger();
        main.WizardTypeCode = -1;
      },
      Qt::QueuedConnection);
  QObject::connect(
      &screen, &TfmSelectWork::OpenDataFileRequested, &main,
      [&main] {
        if (QAction* a = main.Action(QStringLiteral("DataFileOpenCmd"))) a->trigger();
        main.WizardTypeCode = -1;
      },
      Qt::QueuedConnection);
  screen.Execute();
}

}  // namespace ornis
