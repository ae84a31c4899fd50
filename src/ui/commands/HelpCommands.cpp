// The help commands of the main window.
#include <QAction>
#include <QDesktopServices>
#include <QUrl>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "ui/MainWindow.h"

namespace ornis {

namespace {
// The maker's home page, a setting ("HomePage") with this default.
const QString kDefaultHomePage = QStringLiteral("https://www.pavorin.com/");
}  // namespace

void TfmMain::CreateHelpActions() {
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
