#include "ui/Application.h"

#include <QApplication>
#include <QMainWindow>

#include "core/Fonts.h"

namespace ornis {

int RunApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("Ornis Flex 6"));
  w.show();
  return app.exec();
}

}  // namespace ornis
