#include "ui/Application.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "core/Fonts.h"
#include "core/SettingsStore.h"
#include "core/Units.h"
#include "data/DataModule.h"
#include "ui/DialogPlacement.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompts.h"
#include "ui/Splash.h"
#include "ui/Translations.h"
#include "ui/start/StartScreenCommands.h"

namespace ornis {

namespace {

// The prompts of a start-up check: nothing may be asked or reported.
class StartupCheckPrompts : public Prompts {
 public:
  void ShowInfo(const QString& text) override { Fail(kTitleInfo, text); }
  bool AskYesNo(const QString& text) override { return Fail(kTitleAsk, text), false; }
  void ShowWarning(const QString& text) override { Fail(kTitleWarning, text); }
  void ShowError(const QString& text) override { Fail(kTitleError, text); }
  YesNoCancel AskYesNoCancel(const QString& text) override {
    Fail(kTitleAsk, text);
    return YesNoCancel::Cancel;
  }
  QString ChooseOpenFile(const QString& title, const QString&, const QString&) override {
    Fail(title, QStringLiteral("(file choice)"));
    return {};
  }
  QString ChooseSaveFile(const QString& title, const QString&, const QString&, const QString&) override {
    Fail(title, QStringLiteral("(file choice)"));
    return {};
  }
  bool Failed() const { return failed_; }

 private:
  void Fail(const QString& title, const QString& text) {
    failed_ = true;
    std::fprintf(stderr, "startup check: %s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
  }
  bool failed_ = false;
};

}  // namespace

void ConfigureApplicationIdentity() {
  QApplication::setOrganizationName(QStringLiteral("Pavorin"));
  QApplication::setApplicationName(QStringLiteral("Ornis Flex"));
  QApplication::setApplicationVersion(QStringLiteral(ORNIS_VERSION_STRING));
  // The desktop finds the program's name and icon through its desktop file;
  // window titles are exactly the program's own.
  QGuiApplication::setDesktopFileName(QStringLiteral("ornisflex"));
  // Every window shows the program's icon.
  QApplication::setWindowIcon(ApplicationIcon());
}

int RunApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  ConfigureApplicationIdentity();
  // The interface speaks the language chosen in the options (the desktop's
  // when none is chosen); Qt's own dialogs and buttons speak it too.
  const Folders folders = Folders::Compute();
  const QString translations = folders.HomeFolder + QStringLiteral("translations");
  QString choice;
  {
    SettingsStore store;
    choice = StoredLanguageChoice(store);
  }
  const QString language = InterfaceLanguage(translations, QLocale(), choice);
  InstallTranslations(app, language, translations);
  // Dates and numbers in Qt's controls follow the same language.
  QLocale::setDefault(QLocale(language));
  QStringList args = QApplication::arguments();
  const bool startupCheck = args.removeAll(QStringLiteral("--startup-check")) > 0;

  auto* splash = new TfmSplash(QStringLiteral(ORNIS_VERSION_STRING));
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  InstallFontSubstitutions();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    SetScreenPPI(static_cast<int>(screen->logicalDotsPerInch() + 0.5));

  QtPrompts prompts;
  StartupCheckPrompts checkPrompts;
  if (startupCheck)
    InstallPrompts(&checkPrompts);
  else
    InstallPrompts(&prompts);
  // The data module first: without its catalogue the program ends.
  TfmDM dm(folders);
  if (!dm.DataModuleCreate()) {
    delete splash;
    InstallPrompts(nullptr);
    return startupCheck ? 2 : 1;
  }
  TfmMain main(args.size() > 1 ? args.at(1) : QString());
  prompts.SetOwner(&main);
  // Every dialog opens over the main window, on its screen.
  new TDialogPlacement(&main);
  main.AttachCatalogue(&dm.connPavorin);
  main.AttachDataModule(&dm);

  splash->hide();
  delete splash;
  main.showMaximized();
  // The start screen follows the main window, unless a design was named on
  // the command line; a start-up check never waits on it.
  if (!startupCheck && args.size() <= 1 && main.ShowWizardAtStart)
    QTimer::singleShot(0, &main, [&main] { ShowStartScreen(main); });
  if (startupCheck) {
    QTimer::singleShot(0, &app, [&] {
      const bool shown = main.isVisible();
      std::fprintf(stderr, "startup check: main window %s, title \"%s\"\n", shown ? "shown" : "not shown",
                   (main.windowHandle() ? main.windowHandle()->title() : main.windowTitle()).toUtf8().constData());
      QApplication::exit(shown && !checkPrompts.Failed() ? 0 : 2);
    });
  }
  const int rc = app.exec();
  InstallPrompts(nullptr);
  return rc;
}

}  // namespace ornis
