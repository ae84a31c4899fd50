// The label wizard over the shipped samples: the samples of a type in their
// order, a sample applied to the wizard's own surface, an edit undone, and OK
// giving the main window the sample's sheet and objects only when the main
// design was saved or given up; the close box asks like Cancel; sample
// names that leave the template folder, or name a missing file, are not
// opened and are named to the user.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "WizardTestSupport.h"
#include "designer/DesignFile.h"
#include "ui/DesignerView.h"
#include "ui/wizard/ImageListBox.h"
#include "ui/wizard/LabelWizard.h"
#include "ui/wizard/WizardSamples.h"

using namespace ornis;
using namespace ornis::test;

namespace {

struct Wizard : MainWindowWithSamples {
  // Chooses a row of the list and presses ">".
  static void Apply(TfmLabelWizard& wizard, int row) {
    wizard.dzImageListBox1()->setCurrentRow(row);
    QTest::mouseClick(wizard.sbAddSample(), Qt::LeftButton);
  }
};

// Type 501 has two samples. Item text is the picture's path relative to the template folder, while
// SampleFiles holds full paths under home's Template folder.
TEST_F(Wizard, ListsTheSamplesOfOneTypeOrOfAllInTheirOrder) {
  TfmLabelWizard products(*w, 501);
  ASSERT_EQ(products.dzImageListBox1()->count(), 2);
  EXPECT_EQ(products.dzImageListBox1()->item(0)->text(), QStringLiteral("Wizard/501_1.png"));
  EXPECT_EQ(QDir::cleanPath(products.SampleFiles[1]),
            QDir::cleanPath(home.filePath(QStringLiteral("Template/Wizard/501_2.dgn"))));
  EXPECT_TRUE(products.SampleDescriptions[0].contains(QStringLiteral("EAN-13")));
  EXPECT_EQ(products.dzImageListBox1()->ItemHeight(), 100);

  TfmLabelWizard all(*w, -1);
  // A type of -1 lists every sample, and the first and last items check the order across types.
  ASSERT_EQ(all.dzImageListBox1()->count(), 25);
  EXPECT_EQ(all.dzImageListBox1()->item(0)->text(), QStringLiteral("Wizard/101_1.png"));
  EXPECT_EQ(all.dzImageListBox1()->item(24)->text(), QStringLiteral("Wizard/502_2.png"));

  // Nothing is chosen at first: ">" and OK are off; a click shows the description.
  all.show();
  EXPECT_FALSE(all.sbAddSample()->isEnabled());
  EXPECT_FALSE(all.btOK()->isEnabled());
  // Choosing a row enables ">" and shows that row's description. OK stays off until a sample is
  // actually applied.
  all.dzImageListBox1()->setCurrentRow(3);
  EXPECT_TRUE(all.sbAddSample()->isEnabled());
  EXPECT_EQ(all.StatusBar()->currentMessage(), all.SampleDescriptions[3]);
}

TEST_F(Wizard, AppliesASampleUndoesAnEditAndHandsTheDesignToTheMainWindow) {
  OpenMainDesign(false);
  TfmLabelWizard wizard(*w, 501);
  wizard.show();
  // Applying a sample opens it unmodified and leaves nothing to undo.
  Apply(wizard, 0);
  TdzDesigner& d = *wizard.Designer();
  ASSERT_TRUE(d.DesignOpen());
  ASSERT_EQ(d.ObjectCount(), 4);
  EXPECT_EQ(d.Sheet().LabelName, QStringLiteral("HV-3721"));
  EXPECT_FALSE(d.Modified());
  EXPECT_TRUE(wizard.btOK()->isEnabled());
  EXPECT_FALSE(wizard.Command(QStringLiteral("Undo"))->isEnabled());

  // "<" deletes the chosen object; undo puts it back.
  const ObjectId first = d.Objects().front()->Id();
  d.Select(d.Objects().front().get());
  ASSERT_TRUE(wizard.sbRemoveObject()->isEnabled());
  QTest::mouseClick(wizard.sbRemoveObject(), Qt::LeftButton);
  EXPECT_EQ(d.ObjectCount(), 3);
  ASSERT_TRUE(wizard.Command(QStringLiteral("Undo"))->isEnabled());
  wizard.Command(QStringLiteral("Undo"))->trigger();
  ASSERT_EQ(d.ObjectCount(), 4);
  EXPECT_NE(d.ObjectById(first), nullptr);

  // Another sample over the edited one asks first; No keeps the edit.
  prompts.yesNoAnswers = {false};
  Apply(wizard, 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("标签设计已更改.\r\n是否要忽略更改的设计并应用样例?"));
  EXPECT_EQ(d.Sheet().LabelName, QStringLiteral("HV-3721"));

  // The main design was opened unmodified, so OK replaces it without a save question. It takes the
  // sample's sheet, layout and objects and is marked modified under a new file name.
  QTest::mouseClick(wizard.btOK(), Qt::LeftButton);
  EXPECT_EQ(wizard.result(), QDialog::Accepted);
  EXPECT_EQ(saves, 0);  // the main design was not modified: nothing asked
  TdzDesigner& m = *w->Designer();
  EXPECT_EQ(m.Sheet().LabelName, QStringLiteral("HV-3721"));
  EXPECT_EQ(m.Sheet().CompanyName, QStringLiteral("Halvik"));
  EXPECT_EQ(m.Sheet().TypeName, QStringLiteral("Office Labels"));
  EXPECT_EQ(m.SheetInfo().LabelRows, d.SheetInfo().LabelRows);
  EXPECT_EQ(m.SheetInfo().LabelCols, d.SheetInfo().LabelCols);
  // The print start row goes back to the first row.
  EXPECT_EQ(m.PrintSettings.StartRow, 0);
  EXPECT_EQ(m.Sheet().WidthMM(), d.Sheet().WidthMM());
  ASSERT_EQ(m.ObjectCount(), d.ObjectCount());
  for (int i = 0; i < m.ObjectCount(); ++i) {
    SCOPED_TRACE(i);
    const TDZGraphic& a = *m.Objects()[std::size_t(i)];
    const TDZGraphic& b = *d.Objects()[std::size_t(i)];
    EXPECT_EQ(a.ObjectType(), b.ObjectType());
    EXPECT_EQ(a.LeftMM(), b.LeftMM());
    EXPECT_EQ(a.TopMM(), b.TopMM());
    EXPECT_EQ(a.WidthMM(), b.WidthMM());
    EXPECT_FALSE(m.IsSelected(&a));
  }
  EXPECT_TRUE(m.Modified());
  EXPECT_EQ(QFileInfo(w->CurrentFileName).fileName(), QStringLiteral("新设计.dgn"));
  EXPECT_EQ(m.UndoCount(), 1);  // the paste; the old design's steps are gone
}

// Same rows as the field placement test, but against a wizard sample of type 402, whose first
// sample is HV-3824.
TEST_F(Wizard, OkReplacesAModifiedMainDesignOnlyOnceItIsSavedOrGivenUp) {
  struct Row {
    const char* name;
    YesNoCancel answer;
    bool saveSucceeds;
    bool replaced;
  };
  const Row rows[] = {
      {"cancel keeps both designs and the wizard", YesNoCancel::Cancel, true, false},
      {"a failed save keeps both designs and the wizard", YesNoCancel::Yes, false, false},
      {"a save replaces", YesNoCancel::Yes, true, true},
      {"no replaces without saving", YesNoCancel::No, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    w->Designer()->CloseDesign();
    OpenMainDesign(true);
    saves = 0;
    saveSucceeds = r.saveSucceeds;
    prompts.Clear();
    prompts.yesNoCancelAnswers = {r.answer};
    // The main design's label name before OK, to show that a kept design still has it.
    const QString mainProduct = w->Designer()->Sheet().LabelName;
    TfmLabelWizard wizard(*w, 402);
    wizard.show();
    Apply(wizard, 0);
    QTest::mouseClick(wizard.btOK(), Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("设计文件已更改. 是否要保存它?"));
    EXPECT_EQ(saves, r.answer == YesNoCancel::Yes ? 1 : 0);
    EXPECT_EQ(wizard.isVisible(), !r.replaced);
    EXPECT_EQ(w->Designer()->Sheet().LabelName, r.replaced ? QStringLiteral("HV-3824") : mainProduct);
    // A kept main design still has its single object; a replaced one has the wizard's objects.
    EXPECT_EQ(w->Designer()->ObjectCount(), r.replaced ? wizard.Designer()->ObjectCount() : 1);
    if (!r.replaced) {
      EXPECT_TRUE(w->Designer()->Modified());
      EXPECT_EQ(wizard.Designer()->ObjectCount(), 4);
    }
  }
}

TEST_F(Wizard, TheCloseBoxAsksLikeCancelWhileTheWizardsDesignIsChanged) {
  TfmLabelWizard wizard(*w, 101);
  wizard.show();
  // Applying a sample leaves the wizard's design unmodified, so the first close asks nothing.
  Apply(wizard, 0);
  // Unchanged: the close box closes without asking.
  wizard.close();
  EXPECT_FALSE(wizard.isVisible());
  EXPECT_TRUE(prompts.messages.empty());

  wizard.show();
  wizard.Designer()->SetModified(true);
  // The first close gets No and the wizard stays open; the second gets Yes and the wizard closes
  // as Rejected.
  prompts.yesNoAnswers = {false, true};
  wizard.close();
  EXPECT_TRUE(wizard.isVisible());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("标签设计已更改..\r\n是否要忽略更改的设计并退出?"));
  wizard.close();
  EXPECT_FALSE(wizard.isVisible());
  EXPECT_EQ(wizard.result(), QDialog::Rejected);
  EXPECT_FALSE(wizard.ReturnToStart);
  // The fixture never opened a main design, and closing the wizard does not open one.
  EXPECT_FALSE(w->Designer()->DesignOpen());  // the main window's design is touched only by OK
}

// A Yes to Back's question hides the wizard and sets ReturnToStart.
TEST_F(Wizard, BackAsksAndAsksTheStartScreenToShowAgain) {
  TfmLabelWizard wizard(*w, 301);
  wizard.show();
  Apply(wizard, 0);
  wizard.Designer()->SetModified(true);
  prompts.yesNoAnswers = {true};
  QTest::mouseClick(wizard.btBack(), Qt::LeftButton);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("标签设计已更改.\r\n是否要忽略更改的设计并转到'向导'屏幕?"));
  EXPECT_TRUE(wizard.ReturnToStart);
  EXPECT_FALSE(wizard.isVisible());
}

TEST_F(Wizard, TheStartScreensHookRunsTheWizardOfTheChosenType) {
  ASSERT_TRUE(w->RunLabelWizard);
  w->WizardTypeCode = 202;
  int listed = -1;
  // The timer fires inside the wizard's modal loop. It finds the visible wizard, records how many
  // samples type 202 lists and leaves with Back, so RunLabelWizard returns.
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* wizard = qobject_cast<TfmLabelWizard*>(top);
      if (!wizard || !wizard->isVisible()) continue;
      listed = wizard->dzImageListBox1()->count();
      QTest::mouseClick(wizard->btBack(), Qt::LeftButton);
    }
  });
  EXPECT_TRUE(w->RunLabelWizard());
  EXPECT_EQ(listed, 2);
}

TEST_F(Wizard, ZoomStepsAndTheirLimits) {
  TfmLabelWizard wizard(*w, 101);
  EXPECT_EQ(wizard.Designer()->Zoom(), 100);
  // Each step out takes 30 off: 100, 70, 40. At 40 the out button is disabled.
  wizard.ZoomOut();
  EXPECT_EQ(wizard.Designer()->Zoom(), 70);
  wizard.ZoomOut();
  EXPECT_EQ(wizard.Designer()->Zoom(), 40);
  EXPECT_FALSE(wizard.ZoomOutButton()->isEnabled());
  wizard.ZoomReal();
  EXPECT_TRUE(wizard.ZoomOutButton()->isEnabled());
  // Ten steps in stop at 400, which disables the in button.
  for (int i = 0; i < 10; ++i) wizard.ZoomIn();
  EXPECT_EQ(wizard.Designer()->Zoom(), 400);
  EXPECT_FALSE(wizard.ZoomInButton()->isEnabled());
}

// Backslashes count as separators and ".." is resolved while the result stays inside the folder. A
// name that leaves the folder, an absolute path, a drive path or an empty name gives an empty
// path.
TEST(WizardSamplePaths, OnlyNamesInsideTheTemplateFolderArePaths) {
  const QString folder = QStringLiteral("/opt/ornis/Template/");
  struct Row {
    const char* name;
    const char* path;  // "" when refused
  };
  const Row rows[] = {
      {"Wizard/101_1.dgn", "/opt/ornis/Template/Wizard/101_1.dgn"},
      {"Wizard\\101_1.dgn", "/opt/ornis/Template/Wizard/101_1.dgn"},
      {"a/../b.dgn", "/opt/ornis/Template/b.dgn"},
      {"../Template2/x.dgn", ""},
      {"a/../../x.dgn", ""},
      {"/etc/passwd", ""},
      {"C:\\x.dgn", ""},
      {"", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(TemplateFilePath(folder, QString::fromUtf8(r.name)), QString::fromUtf8(r.path));
  }
}

struct WizardBadRows : Wizard {
  // Adds two catalogue rows of type 999: one whose file leaves the template folder and one whose
  // file does not exist.
  void AddCatalogueRows() override {
    for (const auto& [order, file] : {std::pair{1, "../../outside.dgn"}, std::pair{2, "Wizard/none.dgn"}})
      catalogue.conn.InsertRow(QStringLiteral("TA330"), {{QStringLiteral("TYPE_CODE"), 999},
                                                         {QStringLiteral("SORT_ORDR"), order},
                                                         {QStringLiteral("TMPL_IMGX"), QStringLiteral("none.png")},
                                                         {QStringLiteral("TMPL_FILE"), QString::fromLatin1(file)},
                                                         {QStringLiteral("TMPL_DESC"), QStringLiteral("bad")}});
  }
};

TEST_F(WizardBadRows, ASampleOutsideTheTemplateFolderOrMissingIsNamedAndNotOpened) {
  TfmLabelWizard wizard(*w, 999);
  wizard.show();
  ASSERT_EQ(wizard.dzImageListBox1()->count(), 2);
  // The refused name gets no path at all.
  EXPECT_TRUE(wizard.SampleFiles[0].isEmpty());
  Apply(wizard, 0);
  Apply(wizard, 1);
  // Applying each row shows a warning ending with the stored name. No design opens, so OK stays
  // off.
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].title, kTitleWarning);
  EXPECT_TRUE(prompts.messages[0].text.endsWith(QStringLiteral("../../outside.dgn")));
  EXPECT_TRUE(prompts.messages[1].text.endsWith(QStringLiteral("Wizard/none.dgn")));
  EXPECT_FALSE(wizard.Designer()->DesignOpen());
  EXPECT_FALSE(wizard.btOK()->isEnabled());
}

// With ORNIS_WIZARD_SHOT naming a PNG file, a picture of the wizard with a
// sample applied is written there (for a look under a real X server).
TEST_F(Wizard, Screenshot) {
  const QString shot = qEnvironmentVariable("ORNIS_WIZARD_SHOT");
  if (shot.isEmpty()) GTEST_SKIP() << "ORNIS_WIZARD_SHOT not set";
  TfmLabelWizard wizard(*w, 501);
  wizard.resize(900, 620);
  wizard.show();
  Apply(wizard, 0);
  // Selects the last object so that the picture also shows a selection.
  wizard.Designer()->Select(wizard.Designer()->Objects().back().get());
  // Lets the window paint before it is grabbed.
  QTest::qWait(300);
  ASSERT_TRUE(wizard.grab().save(shot));
}

}  // namespace
