// The start screen: the lists of the shipped catalogue, the empty cases of a
// small catalogue of its own, the tip, the two ways out and the check box
// that is written only when it changed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/SettingsStore.h"
#include "data/DataConnection.h"
#include "ui/start/SelectWork.h"
#include "ui/start/TipPanel.h"
#include "ui/start/WorkCatalogue.h"

namespace ornis {
namespace {

// The catalogue file comes from the build under ORNIS_BINARY_DIR, so these tests need a built
// tree, and SetUp stops at once if it is missing.
QString BuiltCatalogue() { return QStringLiteral(ORNIS_BINARY_DIR "/src/share/ornisflex/Pavorin.sqlite"); }

// Reads column 0 of every row and expects each row to have an item there.
QStringList GridTexts(QTableWidget* grid) {
  QStringList out;
  for (int i = 0; i < grid->rowCount(); ++i) out << grid->item(i, 0)->text();
  return out;
}

class StartScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::exists(BuiltCatalogue()));
    catalogue.Open(BuiltCatalogue(), true);
  }
  DataConnection catalogue{QStringLiteral("start-screen-catalogue")};
  // typeCode starts at -1; the screen receives its address, and the tests read it to see which
  // type code was chosen.
  int typeCode = -1;
};

// Page 0 lists the design categories and page 1 the data categories, each in catalogue order, and
// selecting a category row refills the type grid of the same page.
TEST_F(StartScreenTest, CategoriesOfBothPagesInTheirOrder) {
  TfmSelectWork screen(&catalogue, QString(), &typeCode, nullptr);
  EXPECT_EQ(screen.windowTitle(), QStringLiteral("向导"));
  EXPECT_EQ(screen.Pages()->tabText(0), QStringLiteral("设计向导"));
  EXPECT_EQ(screen.Pages()->tabText(1), QStringLiteral("数据向导"));
  EXPECT_EQ(GridTexts(screen.CategoryGrid(0)),
            QStringList({"地址标签", "名片与卡片", "CD/DVD 标签", "办公与文件标签", "商品与价格标签"}));
  EXPECT_EQ(GridTexts(screen.CategoryGrid(1)), QStringList({"地址簿", "一般数据"}));
  // The second data category lists its own types in order.
  screen.CategoryGrid(1)->setCurrentCell(1, 0);
  EXPECT_EQ(GridTexts(screen.TypeGrid(1)), QStringList({"商品目录", "资产管理", "图书管理"}));
}

// With no click the first category and its first type are expected to be selected, so the tip
// shows that type's text, and clicking row 1 replaces it.
TEST_F(StartScreenTest, FirstCategoryTypesAndTip) {
  TfmSelectWork screen(&catalogue, QString(), &typeCode, nullptr);
  EXPECT_EQ(GridTexts(screen.TypeGrid(0)), QStringList({"邮寄地址标签", "回信地址标签", "邮政编码条形码标签"}));
  // Every line of the tip is followed by a line break.
  EXPECT_EQ(screen.TipPanel(0)->Text(),
            QStringLiteral("收件人的姓名与地址.\n可与地址簿连接, 每条记录打印一张标签.\n"));
  // The click goes to the viewport at the centre of the item's rectangle, because a table receives
  // its mouse events through its viewport.
  QTest::mouseClick(screen.TypeGrid(0)->viewport(), Qt::LeftButton, {},
                    screen.TypeGrid(0)->visualItemRect(screen.TypeGrid(0)->item(1, 0)).center());
  EXPECT_EQ(screen.TipPanel(0)->Text(), QStringLiteral("小尺寸的寄件人地址标签.\n一张纸上打印多份相同的标签.\n"));
  EXPECT_TRUE(screen.NextButton(0)->isEnabled());
}

// A null connection and a connection never opened must each leave every grid empty, no tip, and
// Next disabled on both pages.
TEST(StartScreenEmpty, NoCatalogueListsNothingAndOffersNoNext) {
  int code = -1;
  DataConnection closed(QStringLiteral("start-screen-closed"));
  for (DataConnection* connection : {static_cast<DataConnection*>(nullptr), &closed}) {
    TfmSelectWork screen(connection, QString(), &code, nullptr);
    for (int page : {0, 1}) {
      SCOPED_TRACE(page);
      EXPECT_EQ(screen.CategoryGrid(page)->rowCount(), 0);
      EXPECT_EQ(screen.TypeGrid(page)->rowCount(), 0);
      EXPECT_TRUE(screen.TipPanel(page)->Text().isEmpty());
      EXPECT_FALSE(screen.NextButton(page)->isEnabled());
    }
    // Opening a data file needs no type.
    screen.OpenDataFileRadio()->click();
    EXPECT_TRUE(screen.NextButton(1)->isEnabled());
  }
}

// A small catalogue: a category without types, a type whose picture is
// missing, one with a corrupt picture, one pointing out of the image folder
// and one without a type code.
class SmallCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // imageFolder ends with a separator and is the folder the screen resolves tip pictures
    // against.
    imageFolder = dir.filePath(QStringLiteral("Image/"));
    QDir().mkpath(imageFolder);
    QImage good(8, 8, QImage::Format_RGB32);
    good.fill(Qt::red);
    ASSERT_TRUE(good.save(imageFolder + QStringLiteral("good.png")));
    QFile corrupt(imageFolder + QStringLiteral("corrupt.png"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    // The bytes written make a file named like a PNG that cannot be loaded as a picture.
    corrupt.write("\x89PNG\r\n\x1a\n garbage");
    corrupt.close();
    // A readable picture outside the image folder, reached by "../" and by a link.
    ASSERT_TRUE(good.save(dir.filePath(QStringLiteral("outside.png"))));
    // link.png sits inside the image folder as a symbolic link whose target lies outside it.
    QFile::link(dir.filePath(QStringLiteral("outside.png")), imageFolder + QStringLiteral("link.png"));

    const QString path = dir.filePath(QStringLiteral("small.sqlite"));
    {
      // The build connection lives only inside this block, so no QSqlDatabase handle to it is
      // still alive when removeDatabase runs after the block.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("small-start"));
      db.setDatabaseName(path);
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      // wizd_gubn 1 puts categories 7 and 8 on page 0 and wizd_gubn 2 puts 9 on page 1, and
      // SORT_ORDR orders the rows within each; type 81's text holds CR LF between a and b, and the
      // "No code" row has a NULL TYPE_CODE.
      for (const char* sql : {
               "CREATE TABLE TA310 (POOM_NOXX INTEGER PRIMARY KEY, POOM_NAME VARCHAR(40), wizd_gubn INTEGER,"
               " SORT_ORDR INTEGER)",
               "CREATE TABLE TA320 (POOM_NOXX INTEGER, TYPE_CODE INTEGER, TYPE_NAME VARCHAR(40),"
               " TIPX_IMGX VARCHAR(255), TIPX_TEXT LONGTEXT, SORT_ORDR INTEGER)",
               "INSERT INTO TA310 VALUES (7, 'Empty', 1, 1), (8, 'Pictures', 1, 2), (9, 'Data', 2, 1)",
               "INSERT INTO TA320 VALUES (8, 81, 'Good', 'good.png', 'a' || char(13) || char(10) || 'b', 1),"
               " (8, 82, 'Missing', 'missing.png', 'still here', 2), (8, 83, 'Corrupt', 'corrupt.png', 'c', 3),"
               " (8, 84, 'Outside', '../outside.png', 'd', 4), (8, 85, 'Link', 'link.png', 'e', 5),"
               " (8, NULL, 'No code', '', 'f', 6), (9, 91, 'Data type', '', 'g', 1)"})
        ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("small-start"));
    // The file is reopened through DataConnection only after the build connection has been
    // removed.
    catalogue.Open(path, true);
  }
  QTemporaryDir dir;
  QString imageFolder;
  DataConnection catalogue{QStringLiteral("small-start-catalogue")};
  int typeCode = -1;
};

// Selecting "Pictures" first loads good.png as the picture; switching to "Empty" must then clear
// the type grid, the picture and the text instead of keeping the previous tip.
TEST_F(SmallCatalogueTest, CategoryWithoutTypesShowsEmptyTypesAndNoTip) {
  TfmSelectWork screen(&catalogue, imageFolder, &typeCode, nullptr);
  ASSERT_EQ(GridTexts(screen.CategoryGrid(0)), QStringList({"Empty", "Pictures"}));
  screen.CategoryGrid(0)->setCurrentCell(1, 0);
  EXPECT_TRUE(screen.TipPanel(0)->Picture().isNull() == false);
  screen.CategoryGrid(0)->setCurrentCell(0, 0);
  EXPECT_EQ(screen.TypeGrid(0)->rowCount(), 0);
  EXPECT_TRUE(screen.TipPanel(0)->Picture().isNull());
  EXPECT_TRUE(screen.TipPanel(0)->Text().isEmpty());
  EXPECT_FALSE(screen.NextButton(0)->isEnabled());
}

// Row 1 of page 0 is the "Pictures" category, and each of its type rows is selected in turn and
// checked for a picture, its text and Next.
TEST_F(SmallCatalogueTest, TipPictureOnlyFromInsideTheImageFolder) {
  TfmSelectWork screen(&catalogue, imageFolder, &typeCode, nullptr);
  screen.CategoryGrid(0)->setCurrentCell(1, 0);
  struct Row {
    int row;
    bool picture;
    const char* text;
    bool next;
  };
  // Every text gains a final line break, and Next depends only on the type code, so a missing or
  // refused picture still lets the user go on.
  const Row rows[] = {
      {0, true, "a\nb\n", true},          // CR LF lines become line breaks
      {1, false, "still here\n", true},   // missing picture: the text stays
      {2, false, "c\n", true},            // corrupt picture: no picture, no error
      {3, false, "d\n", true},            // "../" leaves the image folder
      {4, false, "e\n", true},            // so does a link inside it
      {5, false, "f\n", false},           // no type code: nothing to go on with
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    screen.TypeGrid(0)->setCurrentCell(r.row, 0);
    EXPECT_EQ(!screen.TipPanel(0)->Picture().isNull(), r.picture);
    EXPECT_EQ(screen.TipPanel(0)->Text(), QString::fromUtf8(r.text));
    EXPECT_EQ(screen.NextButton(0)->isEnabled(), r.next);
  }
}

// TipPicturePath must return an empty string for any name that would resolve outside the folder
// and a path starting with the folder otherwise; backslashes count as separators, so
// "sub\\tip.png" stays inside while "..\\..\\x.png", "C:\\tip.bmp", an empty name, an absolute
// path and a ".." that climbs past the folder are refused.
TEST(TipPicturePath, StaysInsideTheImageFolder) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/Image/");
  QDir().mkpath(folder);
  struct Row {
    const char* name;
    bool inside;
  };
  const Row rows[] = {{"tip.png", true},      {"sub/tip.png", true},   {"sub\\tip.png", true},
                      {"", false},            {"/etc/passwd", false},  {"../tip.png", false},
                      {"sub/../../x", false}, {"C:\\tip.bmp", false}, {"..\\..\\x.png", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = TipPicturePath(folder, QString::fromUtf8(r.name));
    EXPECT_EQ(!path.isEmpty(), r.inside);
    if (r.inside) {
      EXPECT_TRUE(path.startsWith(folder));
    }
  }
}

// Adds a settings file in its own temporary directory to the shipped-catalogue fixture, for the
// tests that run the screen and store ShowWizard.
class StartScreenRunTest : public StartScreenTest {
 protected:
  void SetUp() override {
    StartScreenTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
  }
  QTemporaryDir dir;
  std::unique_ptr<SettingsStore> store;
};

// From either state of the check box, closing without touching it must write and report nothing,
// while one click must store the inverse as 0 or 1 and report the new value exactly once.
TEST_F(StartScreenRunTest, ShowWizardIsWrittenOnlyWhenChanged) {
  struct Row {
    bool before;
    bool click;
  };
  for (const Row r : {Row{true, false}, Row{true, true}, Row{false, true}, Row{false, false}}) {
    SCOPED_TRACE(testing::Message() << r.before << " " << r.click);
    // The key is removed first so that Contains shows whether this run wrote it; SetShowAtStart on
    // its own must not count as a change.
    store->Raw().remove(QStringLiteral("ShowWizard"));
    TfmSelectWork screen(&catalogue, QString(), &typeCode, store.get());
    screen.SetShowAtStart(r.before);
    std::vector<bool> told;
    screen.AfterShowAtStartChange = [&](bool show) { told.push_back(show); };
    // Execute runs the screen until it closes, so the clicks are queued on a zero timer to run
    // inside its event loop.
    QTimer::singleShot(0, &screen, [&] {
      if (r.click) QTest::mouseClick(screen.ShowAtStartBox(), Qt::LeftButton);
      QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
    });
    screen.Execute();
    if (r.click) {
      ASSERT_TRUE(store->Contains(QStringLiteral("ShowWizard")));
      EXPECT_EQ(store->Raw().value(QStringLiteral("ShowWizard")).toInt(), r.before ? 0 : 1);
      EXPECT_EQ(told, std::vector<bool>{!r.before});
    } else {
      EXPECT_FALSE(store->Contains(QStringLiteral("ShowWizard")));
      EXPECT_TRUE(told.empty());
    }
  }
}

// The first RunLabelWizard call sees code 101 and returns true to come back, so the screen must
// show again with typeCode reset to -1; the queued clicks then choose category 1, type 2 and press
// Next, giving 203, and returning false ends Execute.
TEST_F(StartScreenRunTest, TypeCodeDuringAndAfterTheWizard) {
  TfmSelectWork screen(&catalogue, QString(), &typeCode, store.get());
  std::vector<int> seen;
  int runs = 0;
  screen.RunLabelWizard = [&] {
    seen.push_back(typeCode);
    // The start screen must stay hidden while the wizard runs.
    EXPECT_FALSE(screen.isVisible());
    // The first run asks to go back: the start screen shows again.
    if (++runs == 1) {
      QTimer::singleShot(0, &screen, [&] {
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(typeCode, -1);
        screen.CategoryGrid(0)->setCurrentCell(1, 0);
        screen.TypeGrid(0)->setCurrentCell(2, 0);
        QTest::mouseClick(screen.NextButton(0), Qt::LeftButton);
      });
      return true;
    }
    return false;
  };
  // Unchecking before the trip to the wizard still counts when closing.
  QTimer::singleShot(0, &screen, [&] {
    QTest::mouseClick(screen.ShowAtStartBox(), Qt::LeftButton);
    QTest::mouseClick(screen.NextButton(0), Qt::LeftButton);
  });
  screen.Execute();
  EXPECT_EQ(seen, (std::vector<int>{101, 203}));
  // Once the wizard returns false, typeCode must be back at -1.
  EXPECT_EQ(typeCode, -1);
  EXPECT_FALSE(screen.isVisible());
  EXPECT_EQ(store->Raw().value(QStringLiteral("ShowWizard")).toInt(), 0);
}

// The create-database radio is the default; choosing to open a data file disables both data grids
// and paints the category grid in the button colour, and choosing create enables them again.
TEST_F(StartScreenRunTest, DataPageRadiosAndTheirRequests) {
  TfmSelectWork screen(&catalogue, QString(), &typeCode, store.get());
  EXPECT_TRUE(screen.CreateDatabaseRadio()->isChecked());
  EXPECT_EQ(screen.CreateDatabaseRadio()->text(), QStringLiteral("创建数据库"));
  EXPECT_EQ(screen.OpenDataFileRadio()->text(), QStringLiteral("打开数据文件 (*.MDB,*.DBF,*.XLS)"));
  EXPECT_TRUE(screen.CategoryGrid(1)->isEnabled());
  EXPECT_TRUE(screen.TypeGrid(1)->isEnabled());
  screen.OpenDataFileRadio()->click();
  EXPECT_FALSE(screen.CategoryGrid(1)->isEnabled());
  EXPECT_FALSE(screen.TypeGrid(1)->isEnabled());
  EXPECT_EQ(screen.CategoryGrid(1)->palette().color(QPalette::Base),
            screen.palette().color(QPalette::Active, QPalette::Button));
  screen.CreateDatabaseRadio()->click();
  EXPECT_TRUE(screen.CategoryGrid(1)->isEnabled());

  struct Row {
    bool create;
    int category, type, code;
  };
  // Creating with category 1 and type 2 must give code 4 and one NewDataFileRequested, and opening
  // a file must give code 1 and one OpenDataFileRequested, with no signal of the other kind.
  for (const Row r : {Row{true, 1, 2, 4}, Row{false, 0, 0, 1}}) {
    SCOPED_TRACE(r.create);
    QSignalSpy newFile(&screen, &TfmSelectWork::NewDataFileRequested);
    QSignalSpy openFile(&screen, &TfmSelectWork::OpenDataFileRequested);
    // -2 marks that the queued lambda has not run, which keeps it apart from the -1 the screen may
    // leave.
    int codeAtNext = -2;
    QTimer::singleShot(0, &screen, [&] {
      screen.Pages()->setCurrentIndex(1);
      (r.create ? screen.CreateDatabaseRadio() : screen.CreateDatabaseRadio())->click();
      screen.CategoryGrid(1)->setCurrentCell(r.category, 0);
      screen.TypeGrid(1)->setCurrentCell(r.type, 0);
      if (!r.create) screen.OpenDataFileRadio()->click();
      QTest::mouseClick(screen.NextButton(1), Qt::LeftButton);
      // typeCode is read right after Next, inside the event loop, before Execute returns.
      codeAtNext = typeCode;
    });
    screen.Execute();
    EXPECT_EQ(codeAtNext, r.code);
    EXPECT_EQ(newFile.count(), r.create ? 1 : 0);
    EXPECT_EQ(openFile.count(), r.create ? 0 : 1);
    // Reset so that the second row starts from -1 as the first one did.
    typeCode = -1;
  }
}

}  // namespace
}  // namespace ornis
