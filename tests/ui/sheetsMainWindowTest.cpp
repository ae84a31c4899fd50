// The main window's sheet commands: a new design on a product chosen in the
// selector, changing the sheet of an open design, the default sheet at
// start, and the selector following an opened design.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "support/TestSupport.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "sheets/CatalogCopy.h"
#include "ui/MainWindow.h"
#include "ui/sheets/SelectSheet.h"

using namespace ornis;
using ornis::test::CatalogCopy;

namespace {

// Each test gets a temporary home folder for the window, its own catalogue copy and scripted
// prompts; the prompt scope is made in SetUp, after the settings and recent-files files are
// removed, and stays in force until the fixture is destroyed.
struct SheetCommandsTest : ::testing::Test {
  QTemporaryDir home;
  CatalogCopy c;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;

  void SetUp() override {
    // Without a settings file no default sheet is stored, so a window starts with no design open
    // unless a test writes the three default-sheet names itself.
    QFile::remove(SettingsFilePath());
    QFile::remove(RecentFilesFilePath());
    scope = std::make_unique<ScopedPrompts>(&prompts);
  }
  // The window is returned unshown; a default sheet is only checked after the test calls show.
  std::unique_ptr<TfmMain> Make() {
    auto w = std::make_unique<TfmMain>(QString(), home.path());
    w->AttachCatalogue(&c.conn);
    return w;
  }
  // Answers the selector once it is shown: positions it on a product and
  // presses OK, or presses Cancel when no product is given.
  void AnswerSelector(TfmMain& w, const QString& maker = {}, const QString& type = {}, const QString& code = {},
                      bool landscape = false) {
    // A zero-delay timer runs the answer once the event loop turns, which happens inside the modal
    // selector that FileNew or ChangeSheet opens, so this must be called before that command. The
    // window is captured by reference and must outlive the timer; the strings are copied. An
    // ASSERT failing in here returns only from the lambda.
    QTimer::singleShot(0, &w, [&w, maker, type, code, landscape] {
      TfmSelectSheet* s = w.SheetSelector();
      ASSERT_TRUE(s->isVisible());
      if (maker.isEmpty()) {
        s->btnCancel()->click();
        return;
      }
      EXPECT_TRUE(s->LocateProduct(maker, type, code));
      // The orientation box is set before OK so the chosen orientation is handed over together
      // with the product.
      s->cbLandScape()->setChecked(landscape);
      s->btnOK()->click();
    });
  }
};

}  // namespace

TEST_F(SheetCommandsTest, NewDesignOpensOnTheChosenProduct) {
  auto w = Make();
  w->show();
  EXPECT_FALSE(w->Designer()->DesignOpen());  // no default sheet set
  EXPECT_FALSE(w->Action("ChangeSheetCmd")->isEnabled());

  // Cancel in the selector must leave no design and no file name, because nothing was chosen.
  AnswerSelector(*w);  // Cancel: nothing happens
  w->FileNew();
  EXPECT_FALSE(w->Designer()->DesignOpen());
  EXPECT_TRUE(w->CurrentFileName.isEmpty());

  AnswerSelector(*w, "Feronde", "Address Labels", "FR-1030");
  w->Action("FileNewCmd")->trigger();
  TdzDesigner& d = *w->Designer();
  ASSERT_TRUE(d.DesignOpen());
  // The design surface takes the size of one label of FR-1030, 66.675 by 25.4 mm, not the size of
  // its paper.
  EXPECT_NEAR(static_cast<double>(d.Sheet().WidthMM()), 66.675, 1e-9);
  EXPECT_NEAR(static_cast<double>(d.Sheet().HeightMM()), 25.4, 1e-9);
  EXPECT_EQ(d.Sheet().CompanyName, "Feronde");
  EXPECT_EQ(d.Sheet().TypeName, "Address Labels");
  EXPECT_EQ(d.Sheet().LabelName, "FR-1030");
  EXPECT_FALSE(d.Modified());
  EXPECT_TRUE(w->CurrentFileName.endsWith(QStringLiteral("/新设计.dgn")));
  EXPECT_EQ(test::ShownTitle(w.get()), QStringLiteral("Pavorin Ornis Flex 6 [新设计.dgn]"));
  EXPECT_TRUE(w->Action("ChangeSheetCmd")->isEnabled());

  // A modified design is offered for saving after the choice; Cancel keeps it.
  d.SetModified(true);
  // The selector is answered first and the save question comes after it; answering Cancel there
  // keeps the open design on FR-1030, and the save question is the last message.
  prompts.yesNoCancelAnswers = {YesNoCancel::Cancel};
  AnswerSelector(*w, "Pavorin", "A4 Labels", "A4 3 x 7");
  w->FileNew();
  EXPECT_EQ(d.Sheet().LabelName, "FR-1030");
  EXPECT_EQ(prompts.messages.back().text, QStringLiteral("是否保存此设计？"));
}

TEST_F(SheetCommandsTest, ChangeSheetKeepsTheObjectsAndMarksTheDesign) {
  auto w = Make();
  w->show();
  AnswerSelector(*w, "Pavorin", "A4 Labels", "A4 2 x 8");
  w->FileNew();
  TdzDesigner& d = *w->Designer();
  ASSERT_TRUE(d.DesignOpen());
  // One object is added so the test can show that changing the sheet keeps the objects.
  d.CreateObject(otRect);
  const int objects = d.ObjectCount();
  d.SetModified(false);

  // A cancelled change must neither mark the design nor touch its sheet.
  AnswerSelector(*w);  // Cancel
  w->ChangeSheet();
  EXPECT_FALSE(d.Modified());
  EXPECT_EQ(d.Sheet().LabelName, "A4 2 x 8");

  // Halvik's round product in landscape must give an elliptic outline, a landscape design and a
  // modified mark, with the same number of objects.
  AnswerSelector(*w, "Halvik", "Round Labels", "HV-R51", true);
  w->Action("ChangeSheetCmd")->trigger();
  EXPECT_EQ(d.Sheet().LabelName, "HV-R51");
  EXPECT_EQ(d.Sheet().Style(), stEllipse);
  EXPECT_TRUE(d.Landscape());
  EXPECT_TRUE(d.Modified());
  EXPECT_EQ(d.ObjectCount(), objects);
}

TEST_F(SheetCommandsTest, DefaultSheetAtStartNeedsAllThreeNames) {
  struct Case {
    const char* what;
    const char* maker;
    const char* type;
    const char* code;
    bool opens;
  };
  // Only the first case names a product that exists with all three names filled; an empty code or
  // an unknown code must open nothing and leave the file name empty.
  const Case cases[] = {
      {"all three", "Ostrea Print", "Letter", "OS-LT-30", true},
      {"code empty", "Ostrea Print", "Letter", "", false},
      {"product unknown", "Ostrea Print", "Letter", "OS-LT-99", false},
  };
  for (const Case& k : cases) {
    {
      // The settings object lives in its own block, so it is destroyed, and its values written to
      // the file, before the window is built and reads them.
      QSettings raw(SettingsFilePath(), QSettings::IniFormat);
      raw.setValue("DefaultSheetComp", k.maker);
      raw.setValue("DefaultSheetType", k.type);
      raw.setValue("DefaultSheetCode", k.code);
    }
    auto w = Make();
    w->show();
    EXPECT_EQ(w->Designer()->DesignOpen(), k.opens) << k.what;
    if (k.opens) {
      EXPECT_EQ(w->Designer()->Sheet().LabelName, k.code) << k.what;
      EXPECT_TRUE(w->CurrentFileName.endsWith(QStringLiteral("/新设计.dgn"))) << k.what;
      EXPECT_FALSE(w->Designer()->Modified()) << k.what;
    } else {
      EXPECT_TRUE(w->CurrentFileName.isEmpty()) << k.what;
    }
    // The file is removed after each case, so no case's values are left behind in the file once
    // the loop ends.
    QFile::remove(SettingsFilePath());
  }
}

TEST_F(SheetCommandsTest, OpeningADesignPositionsTheSelectorOnItsProduct) {
  auto w = Make();
  // LoadDesign is replaced, so round.dgn never has to exist; the lambda puts a product on the
  // design surface under the names Feronde and Round Labels, and the selector is then expected to
  // stand on that product.
  w->LoadDesign = [](TdzDesigner& d, const QString&) {
    TdzSheetInfo info;
    info.LabelName = "FR-6012";
    info.SheetWidth = 215.9L;
    info.SheetHeight = 279.4L;
    info.LabelRows = 3;
    info.LabelCols = 4;
    d.ApplyProduct(info, true, "Feronde", "Round Labels");
    return true;
  };
  ASSERT_TRUE(w->OpenDesignFile(home.filePath("round.dgn")));
  TfmSelectSheet* s = w->SheetSelector();
  EXPECT_EQ(s->Catalog().CompanyName(), "Feronde");
  EXPECT_EQ(s->Catalog().TypeName(), "Round Labels");
  EXPECT_EQ(s->Catalog().LabelName(), "FR-6012");
  EXPECT_TRUE(s->cbLandScape()->isChecked());
}
