#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <set>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "support/TestSupport.h"

using namespace ornis;

namespace {

// Entries a desktop program shows without a picture: the toggles of the
// View menu and the ruler unit choices (their check mark is the picture),
// and the entries of lists whose text is their content (recent files, zoom
// percentages); the submenus holding those lists have pictures.
const std::set<QString> kWithoutPicture = {
    "ShowBasicToolbarCmd", "ShowFontToolbarCmd", "ShowDrawingToolbarCmd", "ShowStatuslineCmd",
    "ShowRulerCmd",        "ShowDataWindowCmd",  "ShowPositionWindowCmd", "RulerMMCmd",
    "RulerInchCmd"};
const std::set<QString> kListMenus = {"RecentDesignsMenu", "RecentAddressMenu", "RecentDataMenu", "ZoomMenu"};

struct ActionIconsTest : ::testing::Test {
  QTemporaryDir home;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  void SetUp() override {
    QFile::remove(SettingsFilePath());
    QFile::remove(RecentFilesFilePath());
    scope = std::make_unique<ScopedPrompts>(&prompts);
  }
  std::unique_ptr<TfmMain> Make() { return std::make_unique<TfmMain>(QString(), home.path()); }
};

QString Describe(const QAction* a) { return a->objectName() + QLatin1Char(' ') + a->text(); }

void CollectMenu(const QMenu* menu, QStringList& missing) {
  if (kListMenus.count(menu->objectName())) return;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    if (a->menu()) {
      if (a->icon().isNull()) missing << QStringLiteral("submenu ") + Describe(a);
      CollectMenu(a->menu(), missing);
    } else if (!kWithoutPicture.count(a->objectName()) && a->icon().isNull()) {
      missing << Describe(a);
    }
  }
}

}  // namespace

TEST_F(ActionIconsTest, EveryCommandInTheMenusAndToolbarsHasAPicture) {
  auto w = Make();
  QStringList missing;
  for (QAction* top : w->menuBar()->actions())
    if (top->menu()) CollectMenu(top->menu(), missing);
  for (QToolBar* bar : w->findChildren<QToolBar*>()) {
    for (QAction* a : bar->actions()) {
      // Separators and the font boxes are no buttons.
      if (a->isSeparator() || !qobject_cast<QToolButton*>(bar->widgetForAction(a))) continue;
      if (a->icon().isNull()) missing << bar->objectName() + QLatin1Char(' ') + Describe(a);
      // A button shows its picture; its text stays the tool tip.
      EXPECT_EQ(qobject_cast<QToolButton*>(bar->widgetForAction(a))->toolButtonStyle(), Qt::ToolButtonIconOnly)
          << Describe(a).toStdString();
      EXPECT_FALSE(a->toolTip().isEmpty()) << Describe(a).toStdString();
    }
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
  // Pictures never replace the commands' texts.
  EXPECT_EQ(w->Action("DZLabelCmd")->text(), QStringLiteral("文字列"));
  EXPECT_EQ(w->Action("DZLabelCmd")->toolTip(), QStringLiteral("文字列"));
}

TEST_F(ActionIconsTest, DrawingsLoadAndStaySharpAtTwiceThePixelRatio) {
  const QStringList drawings = ProjectIconResources();
  ASSERT_TRUE(drawings.contains(QStringLiteral(":/icons/ornisflex.svg")));
  ASSERT_TRUE(drawings.contains(QStringLiteral(":/icons/tool-barcode.svg")));
  for (const QString& path : drawings) {
    SCOPED_TRACE(path.toStdString());
    QSvgRenderer renderer(path);
    EXPECT_TRUE(renderer.isValid());
    if (!path.endsWith(QLatin1String("/ornisflex.svg"))) {
      EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 24, 24));
    }
    // Drawn for the device pixels (the vector icon engine), not a 24-pixel
    // picture scaled up.
    const QPixmap pixmap = QIcon(path).pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(pixmap.size(), QSize(48, 48));
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 2.0);
    const QImage image = pixmap.toImage();
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_GT(painted, 48 * 48 / 20);
  }
}

TEST_F(ActionIconsTest, StandardCommandsTakeTheDesktopThemesPicture) {
  // A desktop theme with a save picture only.
  QTemporaryDir themes;
  QDir(themes.path()).mkpath(QStringLiteral("desk/24x24/actions"));
  {
    QFile index(themes.filePath(QStringLiteral("desk/index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=desk\nDirectories=24x24/actions\n\n[24x24/actions]\nSize=24\nType=Fixed\n");
  }
  QImage save(24, 24, QImage::Format_ARGB32);
  save.fill(Qt::red);
  ASSERT_TRUE(save.save(themes.filePath(QStringLiteral("desk/24x24/actions/document-save.png"))));
  const QStringList oldPaths = QIcon::themeSearchPaths();
  const QString oldTheme = QIcon::themeName();
  QIcon::setThemeSearchPaths({themes.path()});
  QIcon::setThemeName(QStringLiteral("desk"));

  auto w = Make();
  const QColor saveColour = w->Action("FileSaveCmd")->icon().pixmap(24, 24).toImage().pixelColor(12, 12);
  const QColor openColour = w->Action("FileOpenCmd")->icon().pixmap(24, 24).toImage().pixelColor(12, 12);
  QIcon::setThemeName(oldTheme);
  QIcon::setThemeSearchPaths(oldPaths);
  // The theme's save picture; the program's own open picture where the
  // theme has none; the program's own tools never from the theme.
  EXPECT_EQ(saveColour, QColor(Qt::red));
  EXPECT_NE(openColour, QColor(Qt::red));
  EXPECT_FALSE(w->Action("FileOpenCmd")->icon().isNull());
}

TEST(ApplicationIconTest, EveryDesktopSizeIsThereAndTheProgramCarriesItsDrawing) {
  EXPECT_FALSE(ApplicationIcon().isNull());
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage image(QStringLiteral(ORNIS_SOURCE_DIR "/data/icons/hicolor/%1x%1/apps/ornisflex.png").arg(size));
    EXPECT_EQ(image.size(), QSize(size, size));
  }
  EXPECT_TRUE(QSvgRenderer(QStringLiteral(ORNIS_SOURCE_DIR "/data/icons/hicolor/scalable/apps/ornisflex.svg")).isValid());
}
