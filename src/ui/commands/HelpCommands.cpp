// The help commands of the main window.
#include <QAction>
#include <QDesktopServices>
#include <QUrl>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include <QApplication>

#include "ui/MainWindow.h"
#include "ui/help/HtmHelp.h"
#include "ui/help/ProgramHelp.h"

namespace ornis {

namespace {
// The maker's home page, a setting ("HomePage") with this default.
const QString kDefaultHomePage = QStringLiteral("https://www.pavorin.com/");
}  // namespace

void TfmMain::CreateHelpActions() {
  // The help pages: without them installed the help items are disabled.
  THtmHelp* help = ProgramHelp(*this);
  AddAction(QStringLiteral("HelpContentsCmd"), tr("目录和索引"), [help] { help->ShowContents(); })
      ->setEnabled(help->Available());
  QAction* index = AddAction(QStringLiteral("HelpIndexCmd"), tr("索引"), [help] { help->ShowIndex(); });
  index->setEnabled(help->Available());
  index->setVisible(false);
  AddAction(QStringLiteral("AboutCmd"), tr("关于 Pavorin Ornis Flex 6..."), [this] { ShowAboutBox(*this); });
  AddAction(QStringLiteral("AboutQtCmd"), tr("关于 Qt..."), [] { QApplication::aboutQt(); });
  AddAction(QStringLiteral("HomePageCmd"), QStringLiteral("Pavorin Home Page"), [this] {
    const QString address = store_ ? store_->ReadString(QStringLiteral("HomePage"), kDefaultHomePage) : kDefaultHomePage;
    const QUrl url(address);
    // Only a web address is handed to the desktop.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        !QDesktopServices::openUrl(url))
      UserPrompts().ShowError(address);
  });
}

}  // namespace ornis
