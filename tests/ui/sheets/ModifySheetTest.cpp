// The product editor over a copy of the built catalogue: lengths in inches
// at full precision, saving writes back exactly what was read, labels that do
// not fit are shown and refused, a paper code without a paper size is kept,
// pictures in the image folder are stored by name, and products of the user
// are copied and deleted under user keys.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/Prompts.h"
#include "data/CatalogueProducts.h"
#include "data/DataCursor.h"
#include "sheets/Catalog.h"
#include "sheets/CatalogCopy.h"
#include "sheets/PvSheet.h"
#include "ui/sheets/ModifySheet.h"

using namespace ornis;
using ornis::test::CatalogCopy;
using ornis::test::StagedImageFolder;

namespace {

using L = TfmModifySheet;

struct ModifySheetTest : ::testing::Test {
  CatalogCopy c;
  ScriptedPrompts prompts;
  ScopedPrompts scope{&prompts};

  void SetUp() override { QLocale::setDefault(QLocale::c()); }

  // The program's own A4 2 x 8 product (key 1).
  std::unique_ptr<TfmModifySheet> Make(TRulerUnit unit = ruMM, const QString& folder = StagedImageFolder()) {
    auto w = std::make_unique<TfmModifySheet>(&c.conn, folder, unit, "Pavorin", "A4 Labels", "A4 2 x 8");
    w->show();
    return w;
  }
  CatalogueProduct Row(qint64 key = 1) { return ReadCatalogueProduct(c.conn, key).value(); }
};

// Types a text into a spin box as the user does: everything selected, then keys.
void Type(QAbstractSpinBox* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

}  // namespace

TEST_F(ModifySheetTest, InchesShowFullPrecisionAndSavingWritesWhatWasRead) {
  c.Update("TA130", "HOLE_TYPE", 1, "LABL_NOXX", 1);
  c.Update("TA130", "HOLE_LEFT", 5, "LABL_NOXX", 1);
  const CatalogueProduct before = Row();
  auto w = Make(ruInch);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("라벨편집"));
  EXPECT_EQ(w->ProductKey(), 1);
  EXPECT_TRUE(w->rbInch()->isChecked());
  EXPECT_EQ(w->LengthBox(L::SheetWidth)->text(), "8.267717");
  EXPECT_EQ(w->LengthBox(L::HoleLeft)->text(), "0.1969");
  EXPECT_FALSE(w->btnSave()->isEnabled());
  // Paper A4 is a named size: its width and height are not editable.
  EXPECT_EQ(w->cbPaper()->currentText(), "A4");
  EXPECT_FALSE(w->LengthBox(L::SheetWidth)->isEnabled());

  // Switching units shows millimetres again and keeps "저장" as it was.
  w->rbMM()->click();
  EXPECT_EQ(w->LengthBox(L::SheetWidth)->text(), "210.000000");
  EXPECT_FALSE(w->btnSave()->isEnabled());
  w->rbInch()->click();

  // Saving without edits writes exactly what was read.
  ASSERT_TRUE(w->Save());
  CatalogueProduct after = Row();
  EXPECT_EQ(after.sheetWidth, 210.0);
  EXPECT_EQ(after.holeLeft, 5.0);
  for (auto [was, now] : {std::pair{before.sheetHeight, after.sheetHeight}, {before.marginLeft, after.marginLeft},
                          {before.marginTop, after.marginTop}, {before.distRows, after.distRows},
                          {before.roundWidth, after.roundWidth}, {before.labelWidth, after.labelWidth},
                          {before.labelHeight, after.labelHeight}})
    EXPECT_EQ(was, now);
  EXPECT_EQ(after.sheetCode, "A4");
  EXPECT_EQ(after.holeType, 1);

  // An edit of the description alone, saved with the button, leaves the lengths alone too.
  QTest::keyClicks(w->edDescription(), " new");
  EXPECT_TRUE(w->btnSave()->isEnabled());
  w->btnSave()->click();
  after = Row();
  EXPECT_EQ(after.description, before.description + " new");
  EXPECT_EQ(after.sheetWidth, 210.0);
  EXPECT_EQ(after.holeLeft, 5.0);
  EXPECT_EQ(after.marginBottom, before.marginBottom);

  // A length typed in inches is stored in millimetres.
  Type(w->LengthBox(L::LeftMargin), "0.5");
  EXPECT_NEAR(static_cast<double>(w->PreviewSheet().LeftMargin()), 12.7, 1e-9);
  w->btnSave()->click();
  EXPECT_NEAR(Row().marginLeft, 12.7, 1e-9);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ModifySheetTest, LabelsThatDoNotFitAreShownAndRefused) {
  const struct {
    L::Length box;
    const char* value;
    bool fits;
  } rows[] = {
      {L::LeftMargin, "202.5", false},  // (210 - 202.5 - 5 - 2.5) / 2 = 0
      {L::LeftMargin, "202.4", true},   // 0.05 mm labels still fit
      {L::TopMargin, "290", false},     // beyond the sheet's height
      {L::DistCols, "40", false},       // seven gaps of 40 mm down
      {L::DistRows, "195", true},       // (210 - 10 - 195) / 2 = 2.5
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.value));
    prompts.Clear();
    auto w = Make();
    const CatalogueProduct before = Row();
    Type(w->LengthBox(r.box), r.value);
    EXPECT_EQ(w->lbMisfit()->isVisible(), !r.fits);
    EXPECT_TRUE(w->btnSave()->isEnabled());
    w->btnSave()->click();
    if (r.fits) {
      EXPECT_TRUE(prompts.messages.empty());
      c.conn.UpdateRows("TA130", {Assignment::Set("MAGN_LEFT", 5), Assignment::Set("MAGN_TOPX", 14),
                                  Assignment::Set("DIST_ROWS", 2.5), Assignment::Set("DIST_COLS", 0)},
                        {FilterTerm::Equal("LABL_NOXX", 1)});
      continue;
    }
    EXPECT_TRUE(w->lbMisfit()->text().startsWith(QStringLiteral("标签放不下: ")));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, kTitleWarning);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("无法保存此产品: ") + w->lbMisfit()->text());
    const CatalogueProduct after = Row();
    EXPECT_EQ(after.marginLeft, before.marginLeft);
    EXPECT_EQ(after.marginTop, before.marginTop);
    EXPECT_EQ(after.distCols, before.distCols);
    // The edit stays to be corrected; closing asks, the refused save keeps the dialog open.
    EXPECT_TRUE(w->btnSave()->isEnabled());
    prompts.yesNoAnswers = {true};
    w->btnClose()->click();
    EXPECT_TRUE(w->isVisible());
    // Answering No lets it close without writing.
    prompts.yesNoAnswers = {false};
    w->btnClose()->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Row().marginLeft, before.marginLeft);
  }
}

TEST_F(ModifySheetTest, PaperCodeWithoutPaperSizeIsKeptUntilAnotherIsChosen) {
  c.Update("TA130", "SHET_CODE", "B5 JIS", "LABL_NOXX", 1);
  auto w = Make();
  EXPECT_EQ(w->cbPaper()->currentText(), "B5 JIS");
  EXPECT_TRUE(w->LengthBox(L::SheetWidth)->isEnabled());
  QTest::keyClicks(w->edDescription(), "x");
  w->btnSave()->click();
  EXPECT_EQ(Row().sheetCode, "B5 JIS");
  EXPECT_EQ(Row().sheetWidth, 210.0);

  // The user picks A5: its size, not editable, is saved with it.
  w->cbPaper()->setFocus();
  const int a5 = w->cbPaper()->findText("A5");
  ASSERT_GE(a5, 0);
  w->cbPaper()->setCurrentIndex(a5);
  emit w->cbPaper()->activated(a5);
  EXPECT_EQ(w->LengthBox(L::SheetWidth)->text(), "148.000000");
  EXPECT_EQ(w->LengthBox(L::SheetHeight)->text(), "210.000000");
  EXPECT_FALSE(w->LengthBox(L::SheetWidth)->isEnabled());
  // The labels take what the margins and gaps leave of the smaller sheet.
  EXPECT_FALSE(w->lbMisfit()->isVisible()) << w->lbMisfit()->text().toStdString();
  w->btnSave()->click();
  EXPECT_EQ(Row().sheetCode, "A5");
  EXPECT_EQ(Row().sheetWidth, 148.0);
  EXPECT_EQ(Row().labelWidth, 67.75);  // (148 - 5 - 5 - 2.5) / 2
}

TEST_F(ModifySheetTest, PictureInTheImageFolderIsStoredByNameAndFoundByTheSelector) {
  QTemporaryDir images;
  const QString folder = images.path() + "/";
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(folder + "Round.png"));
  QTemporaryDir elsewhere;
  ASSERT_TRUE(picture.save(elsewhere.filePath("Outside.png")));

  auto w = Make(ruMM, folder);
  w->rbShape(2)->click();
  EXPECT_TRUE(w->edImageFile()->isEnabled());
  prompts.fileAnswers = {folder + "Round.png"};
  w->btnImageFile()->click();
  EXPECT_EQ(w->edImageFile()->text(), "Round.png");
  EXPECT_FALSE(w->PreviewSheet().Picture().isNull());
  w->btnSave()->click();
  EXPECT_EQ(Row().imagePath, "Round.png");
  EXPECT_EQ(Row().labelType, 3);
  EXPECT_EQ(Row().imageKind, 1);  // a chosen file is an outside file

  TdzSheetCatalog catalog(&c.conn, folder);
  catalog.Open();
  ASSERT_TRUE(catalog.LocateProduct("Pavorin", "A4 Labels", "A4 2 x 8"));
  TdzPvSheet sheet;
  EXPECT_EQ(catalog.LoadProduct(sheet).picture, TdzSheetCatalog::PictureResult::Loaded);

  // A picture elsewhere keeps its full path, which the selector opens as it stands.
  prompts.fileAnswers = {elsewhere.filePath("Outside.png")};
  w->btnImageFile()->click();
  EXPECT_EQ(w->edImageFile()->text(), elsewhere.filePath("Outside.png"));
  w->btnSave()->click();
  catalog.qrTA130().Refresh();
  EXPECT_EQ(catalog.LoadProduct(sheet).picture, TdzSheetCatalog::PictureResult::Loaded);
  EXPECT_EQ(sheet.ImagePath(), elsewhere.filePath("Outside.png"));
}

TEST_F(ModifySheetTest, UserProductsAreCopiedAndDeletedUnderUserKeys) {
  auto w = Make();
  EXPECT_FALSE(w->btnDelete()->isEnabled());  // a product of the program
  QTest::keyClicks(w->edDescription(), "!");
  prompts.yesNoAnswers = {false};  // do not save the pending edit
  w->btnCopy()->click();
  ASSERT_EQ(prompts.messages.size(), 1u);  // whether to save the pending edit
  EXPECT_TRUE(IsUserCatalogueKey(w->ProductKey()));
  EXPECT_EQ(w->cbProduct()->currentText(), QStringLiteral("A4 2 x 8 복사"));
  const CatalogueProduct copy = Row(w->ProductKey());
  EXPECT_EQ(copy.sheetWidth, 210.0);
  EXPECT_EQ(copy.description, Row(1).description);  // the unsaved edit was dropped
  EXPECT_EQ(copy.typeKey, 1);
  EXPECT_TRUE(w->btnDelete()->isEnabled());

  w->btnNew()->click();
  EXPECT_EQ(w->cbProduct()->currentText(), QStringLiteral("새 라벨"));
  EXPECT_EQ(w->ProductKey(), copy.key + 1);

  prompts.yesNoAnswers = {true};
  w->btnDelete()->click();
  EXPECT_FALSE(ReadCatalogueProduct(c.conn, copy.key + 1).has_value());
  EXPECT_EQ(w->cbProduct()->findText(QStringLiteral("새 라벨")), -1);

  // Switching to another product with a pending edit asks first.
  Type(w->LengthBox(L::LeftMargin), "6");
  prompts.Clear();
  prompts.yesNoAnswers = {false};
  const int other = w->cbProduct()->findText(QStringLiteral("A4 2 x 8 복사"));
  w->cbProduct()->setCurrentIndex(other);
  emit w->cbProduct()->activated(other);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("现在可保存已更改的值. 是否要将其保存?"));
  EXPECT_EQ(w->ProductKey(), copy.key);

  if (qEnvironmentVariableIsSet("ORNIS_SHOT")) {
    w->resize(w->sizeHint());
    Type(w->LengthBox(L::TopMargin), "290");
    QTest::qWait(50);
    w->grab().save(qEnvironmentVariable("ORNIS_SHOT"));
  }
}

TEST_F(ModifySheetTest, EqualColoursFollowEachOther) {
  auto w = Make();
  const TColor blue = RGBColor(0, 0, 255);
  w->ChooseColor = [&](TColor) { return std::optional<TColor>(blue); };
  ASSERT_FALSE(w->cbSameColor()->isChecked());  // the A4 product's sheet and labels differ
  w->pnLabelColor()->click();
  EXPECT_EQ(w->PreviewSheet().LabelColor(), blue);
  EXPECT_NE(w->PreviewSheet().SheetColor(), blue);
  w->cbSameColor()->click();
  EXPECT_EQ(w->PreviewSheet().SheetColor(), blue);
  w->ChooseColor = [&](TColor) { return std::optional<TColor>(RGBColor(0, 128, 0)); };
  w->pnSheetColor()->click();
  EXPECT_EQ(w->PreviewSheet().LabelColor(), RGBColor(0, 128, 0));
  w->btnSave()->click();
  EXPECT_EQ(Row().labelColor, RGBColor(0, 128, 0));
  EXPECT_EQ(Row().sheetColor, RGBColor(0, 128, 0));
}
