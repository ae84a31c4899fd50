#include "ui/Application.h"

#include <QApplication>
#include <QScreen>

#include "core/Fonts.h"
#include "core/Units.h"
#include "data/DataModule.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompts.h"
#include "ui/Splash.h"

namespace ornis {

int RunApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Pavorin"));
  QApplication::setApplicationName(QStringLiteral("Ornis Flex"));
  QApplication::setApplicationVersion(QStringLiteral(ORNIS_VERSION_STRING));

  auto* splash = new TfmSplash(QStringLiteral(ORNIS_VERSION_STRING));
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  QApplication::setApplicationDisplayName(QStringLiteral("Ornis Flex 6"));
  InstallFontSubstitutions();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    SetScreenPPI(static_cast<int>(screen->logicalDotsPerInch() + 0.5));

  QtPrompts prompts;
  InstallPrompts(&prompts);
  // The data module first: without its catalogue the program ends.
  TfmDM dm(Folders::Compute());
  if (!dm.DataModuleCreate()) {
    delete splash;
    InstallPrompts(nullptr);
    return 1;
  }
  const QStringList args = QApplication::arguments();
  TfmMain main(args.size() > 1 ? args.at(1) : QString());
  prompts.SetOwner(&main);
  main.AttachCatalogue(&dm.connPavorin);

  splash->hide();
  delete splash;
  main.showMaximized();
  const int rc = app.exec();
  InstallPrompts(nullptr);
  return rc;
}

}  // namespace ornis
