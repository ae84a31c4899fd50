// The sheet selector over a copy of the built catalogue: its lists, the
// picture and summary of the chosen product, handing the product to a
// design surface, and the sheet picture control.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "designer/Designer.h"
#include "sheets/CatalogCopy.h"
#include "ui/sheets/PvSheetView.h"
#include "ui/sheets/SelectSheet.h"

using namespace ornis;
using ornis::test::CatalogCopy;
using ornis::test::StagedImageFolder;

namespace {

// The selector is given the address of the fixture's designer; since the selector is owned by the
// test body, the designer outlives it.
struct SelectorTest : ::testing::Test {
  CatalogCopy c;
  ScriptedPrompts prompts;
  ScopedPrompts scope{&prompts};
  TdzDesigner designer;

  std::unique_ptr<TfmSelectSheet> Make() {
    return std::make_unique<TfmSelectSheet>(&c.conn, StagedImageFolder(), &designer);
  }
};

// Reads column 0 of each model row, in the model's order, so the expected lists also check the
// order of the rows.
QStringList Names(QTableView* grid) {
  QStringList out;
  for (int r = 0; r < grid->model()->rowCount(); ++r) out << grid->model()->index(r, 0).data().toString();
  return out;
}

// Gives the current row's text only when that whole row is selected; a current index with no row
// selected counts as no selection and gives an empty string.
QString Selected(QTableView* grid) {
  const QModelIndex i = grid->selectionModel()->currentIndex();
  return grid->selectionModel()->isRowSelected(i.row(), {}) ? i.data().toString() : QString();
}

// Clicks the centre of the row's cell through the viewport, as a user would; the row must be
// visible, or the click misses.
void ClickRow(QTableView* grid, int row) {
  const QRect r = grid->visualRect(grid->model()->index(row, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

TEST_F(SelectorTest, ShowsMakersTypesProductsAndThePicture) {
  auto w = Make();
  w->show();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("产品选择"));
  QComboBox* makers = w->DBLComp();
  // The catalogue copy has four makers, and the selector starts on Pavorin's first type and first
  // product.
  ASSERT_EQ(makers->count(), 4);
  EXPECT_EQ(makers->currentText(), "Pavorin");
  EXPECT_EQ(makers->itemText(1), "Feronde");
  EXPECT_EQ(w->dgTypeName()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("제품유형"));
  EXPECT_EQ(w->dgLablName()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("제품코드"));
  EXPECT_EQ(w->dgTypeName()->model()->columnCount(), 1);
  EXPECT_EQ(Names(w->dgTypeName()).first(), "A4 Labels");
  EXPECT_EQ(Names(w->dgTypeName()).size(), 8);
  EXPECT_EQ(Selected(w->dgTypeName()), "A4 Labels");
  EXPECT_EQ(Names(w->dgLablName()).first(), "A4 2 x 8");
  EXPECT_EQ(Selected(w->dgLablName()), "A4 2 x 8");
  EXPECT_EQ(w->dgLablName()->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(w->dgLablName()->selectionBehavior(), QAbstractItemView::SelectRows);
  const TdzPvSheet& picture = w->PreviewSheet()->Sheet();
  EXPECT_EQ(picture.LabelRows(), 2);
  EXPECT_EQ(picture.LabelCols(), 8);
  // 16 labels come from 2 rows times 8 columns; the description keeps 34.125 while the size part
  // rounds it to two decimals, 34.13.
  EXPECT_EQ(w->StatusBar()->currentMessage(),
            "Address labels 98.75 x 34.125 mm (A4 [210.0 x 297.0 mm], Size: 98.75 x 34.13 mm,  Labels: 16)");
  EXPECT_FALSE(w->btEdit()->isVisible());
  EXPECT_FALSE(w->lbNotFound()->isVisible());
  EXPECT_TRUE(w->btnOK()->isDefault());
  EXPECT_EQ(w->cbLandScape()->text(), QStringLiteral("横向"));
  // The screenshot is only written to the build folder, and nothing here checks it.
  w->grab().save(QStringLiteral(ORNIS_BINARY_DIR "/sheets-selector.png"));
}

TEST_F(SelectorTest, TheListsFollowTheUserAndTheSummaryFollowsTheProduct) {
  auto w = Make();
  w->show();
  // Changing the combo box alone moves the catalogue to Feronde and refills the type list.
  w->DBLComp()->setCurrentIndex(1);  // Feronde
  EXPECT_EQ(w->Catalog().CompanyName(), "Feronde");
  EXPECT_EQ(Names(w->dgTypeName()).first(), "Address Labels");
  const int business = Names(w->dgTypeName()).indexOf("Business Cards");
  ASSERT_GE(business, 0);
  ClickRow(w->dgTypeName(), business);
  EXPECT_EQ(w->Catalog().TypeName(), "Business Cards");
  // FR-4010 is listed before FR-4004, so the list does not follow the alphabetical order of the
  // codes.
  EXPECT_EQ(Names(w->dgLablName()), QStringList({"FR-4010", "FR-4004"}));
  ClickRow(w->dgLablName(), 1);
  EXPECT_EQ(w->Catalog().LabelName(), "FR-4004");
  EXPECT_EQ(w->PreviewSheet()->Sheet().LabelName(), "FR-4004");
  // This Letter product is summarised in inches: 4.25 by 5.50 per card, 4 cards.
  EXPECT_EQ(w->StatusBar()->currentMessage(),
            "Postcards 4-1/4 x 5-1/2 in (Letter [8.5 x 11.0 Inch], Size: 4.25 x 5.50 Inch,  Cards: 4)");

  // Positioning from outside moves the controls too.
  ASSERT_TRUE(w->LocateProduct("Halvik", "Round Labels", "HV-R25"));
  // LocateProduct from outside moves the maker box and selects the rows in both grids.
  EXPECT_EQ(w->DBLComp()->currentText(), "Halvik");
  EXPECT_EQ(Selected(w->dgTypeName()), "Round Labels");
  EXPECT_EQ(Selected(w->dgLablName()), "HV-R25");
  EXPECT_EQ(w->PreviewSheet()->Sheet().LabelStyle(), stEllipse);

  // A product code that does not exist leaves the product where it was.
  EXPECT_FALSE(w->LocateProduct("Halvik", "Round Labels", "HV-R99"));
  // The failed locate leaves both the selected row and the picture on HV-R25.
  EXPECT_EQ(Selected(w->dgLablName()), "HV-R25");
  EXPECT_EQ(w->PreviewSheet()->Sheet().LabelName(), "HV-R25");
}

TEST_F(SelectorTest, MakerWithoutTypesEmptiesBothGridsAndResetsThePicture) {
  // The new maker has no types, so both grids come out empty.
  c.AddMaker("Nothing Yet", 9);
  auto w = Make();
  w->show();
  w->DBLComp()->setCurrentIndex(w->DBLComp()->findText("Nothing Yet"));
  EXPECT_EQ(w->dgTypeName()->model()->rowCount(), 0);
  EXPECT_EQ(w->dgLablName()->model()->rowCount(), 0);
  const TdzPvSheet& picture = w->PreviewSheet()->Sheet();
  EXPECT_EQ(picture.LabelRows(), 0);
  // The reset picture has no labels, a width of 210 mm and a white sheet.
  EXPECT_EQ(picture.SheetWidth(), 210.0L);
  EXPECT_EQ(picture.SheetColor(), clWhite);
  EXPECT_TRUE(w->StatusBar()->currentMessage().isEmpty());
  // Nothing to hand over: the design surface's outline is hidden.
  designer.ApplyProduct(picture.SheetInfo(), false, "x", "y");
  // The designer was first given an outline under dummy names, so the failed hand-over can be seen
  // to hide it.
  w->ApplyToDesigner(designer);
  EXPECT_FALSE(designer.DesignOpen());
}

TEST_F(SelectorTest, MissingPictureFileShowsTheHints) {
  // The new type belongs to maker 1, so it is located below as a Pavorin type.
  const qint64 type = c.conn.InsertRow("TA120", {{"COMP_NOXX", 1}, {"TYPE_NAME", "Pictures"}, {"SORT_ORDR", 9}});
  // Both products use label type 3 and image kind 1, as the product editor stores a picture chosen
  // from a file; Tag.png is expected to be found, and Lost/Heart.bmp is not.
  for (const char* path : {"Tag.png", "Lost/Heart.bmp"})
    c.conn.InsertRow("TA130", {{"TYPE_NOXX", type}, {"LABL_NAME", path}, {"SORT_ORDR", 1}, {"LABL_TYPE", 3},
                               {"IMAG_GUBN", 1}, {"IMAG_PATH", path}, {"SHET_CODE", "A4"}, {"SHET_WIDT", 210},
                               {"SHET_HIGT", 297}, {"LABL_ROWS", 2}, {"LABL_COLS", 3}});
  auto w = Make();
  w->show();
  ASSERT_TRUE(w->LocateProduct("Pavorin", "Pictures", "Lost/Heart.bmp"));
  EXPECT_TRUE(w->lbNotFound()->isVisible());
  EXPECT_TRUE(w->lbImage()->isVisible());
  EXPECT_EQ(w->lbNotFound()->text(), QStringLiteral("图像文件"));
  // The hint shows only the file name, without the folder part of the stored path.
  EXPECT_EQ(w->lbImage()->text(), "Heart.bmp");
  EXPECT_TRUE(w->PreviewSheet()->Sheet().Picture().isNull());
  // The product can still be chosen.
  w->ApplyToDesigner(designer);
  // A product whose picture file is missing still opens a design.
  EXPECT_TRUE(designer.DesignOpen());
  ASSERT_TRUE(w->LocateProduct("Pavorin", "Pictures", "Tag.png"));
  EXPECT_FALSE(w->lbNotFound()->isVisible());
  EXPECT_FALSE(w->lbImage()->isVisible());
  EXPECT_FALSE(w->PreviewSheet()->Sheet().Picture().isNull());
}

TEST_F(SelectorTest, ApplyToDesignerHandsOverProductOrientationAndNames) {
  auto w = Make();
  ASSERT_TRUE(w->LocateProduct("Feronde", "Address Labels", "FR-1030"));
  // The start position set on the preview is not handed over; the design gets (0, 0).
  w->PreviewSheet()->Sheet().SetPrintPosition(QPoint(1, 1));
  w->cbLandScape()->setChecked(true);
  w->ApplyToDesigner(designer);
  EXPECT_TRUE(designer.DesignOpen());
  EXPECT_TRUE(designer.Landscape());
  EXPECT_EQ(designer.SheetInfo().LabelName, "FR-1030");
  EXPECT_EQ(designer.SheetInfo().PrintPosition, QPoint(0, 0));
  EXPECT_EQ(designer.SheetInfo().ProtectCode.size(), 10);
  // In landscape the width and height are swapped: 25.4 mm across and 66.675 mm down.
  EXPECT_NEAR(static_cast<double>(designer.Sheet().WidthMM()), 25.4, 1e-9);  // turned: height across
  EXPECT_NEAR(static_cast<double>(designer.Sheet().HeightMM()), 66.675, 1e-9);
  EXPECT_EQ(designer.Sheet().CompanyName, "Feronde");
  EXPECT_EQ(designer.Sheet().TypeName, "Address Labels");
  EXPECT_EQ(designer.Sheet().LabelName, "FR-1030");

  // Showing the window takes the orientation of the design surface.
  designer.SetOrientation(false);
  // Showing the dialog reads the orientation of the design surface, so the box is unchecked again.
  w->show();
  EXPECT_FALSE(w->cbLandScape()->isChecked());

  // The picture-shaped product loads its picture (the turned one in landscape).
  ASSERT_TRUE(w->SelectProduct(designer, "Pavorin", "Shapes", "A4 Tag 2 x 6"));
  // SelectProduct locates the product and hands it to the designer in one call; the image style
  // brings the product's picture with it.
  EXPECT_EQ(designer.Sheet().Style(), stImage);
  EXPECT_EQ(designer.Sheet().Picture().size(), QSize(180, 90));

  // A product that cannot be found clears the names and hides the outline.
  EXPECT_FALSE(w->SelectProduct(designer, "Pavorin", "Shapes", "Gone"));
  // A failed SelectProduct clears the maker, type and code names and closes the outline.
  EXPECT_FALSE(designer.DesignOpen());
  EXPECT_TRUE(designer.Sheet().CompanyName.isEmpty());
  EXPECT_TRUE(designer.Sheet().LabelName.isEmpty());
}

TEST_F(SelectorTest, EditButtonShowsOnDoubleClickAndListsAreReadAgain) {
  auto w = Make();
  w->show();
  // A double click on the dialog itself, away from the grids, shows the edit button; a second
  // double click hides it again.
  QTest::mouseDClick(w.get(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(w->btEdit()->isVisible());
  EXPECT_EQ(w->btEdit()->text(), QStringLiteral("라벨 편집"));
  w->DBLComp()->setCurrentIndex(2);  // Halvik
  int runs = 0;
  // The editor hook stands in for the product editor; it renames a maker and adds a type. After it
  // returns, the selector must read its lists again to show both changes.
  w->ProductEditor = [&](TfmSelectSheet& selector) {
    ++runs;
    EXPECT_EQ(&selector, w.get());
    c.Update("TA110", "COMP_NAME", "Halvik Labels", "COMP_NAME", "Halvik");
    c.conn.InsertRow("TA120", {{"COMP_NOXX", 3}, {"TYPE_NAME", "New Type"}, {"SORT_ORDR", 0}});
  };
  w->btEdit()->click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(w->DBLComp()->currentText(), "Halvik Labels");
  // The new type has sort order 0 and is listed first.
  EXPECT_EQ(Names(w->dgTypeName()).first(), "New Type");
  QTest::mouseDClick(w.get(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(w->btEdit()->isVisible());
}

TEST_F(SelectorTest, OkCancelAndDoubleClickOnAProduct) {
  auto w = Make();
  w->show();
  w->btnCancel()->click();
  EXPECT_EQ(w->result(), QDialog::Rejected);
  w->show();
  const QRect r = w->dgLablName()->visualRect(w->dgLablName()->model()->index(2, 0));
  QTest::mouseClick(w->dgLablName()->viewport(), Qt::LeftButton, {}, r.center());
  // The row is clicked before the double click, so the product is current when the double click
  // accepts the dialog.
  QTest::mouseDClick(w->dgLablName()->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(w->result(), QDialog::Accepted);
  EXPECT_EQ(w->Catalog().LabelName(), "A4 1 x 2");
}

TEST_F(SelectorTest, WithoutCatalogueEverythingIsEmpty) {
  // With a null connection the lists are empty, no product is found and nothing is handed to the
  // designer.
  TfmSelectSheet w(nullptr, StagedImageFolder(), &designer);
  EXPECT_EQ(w.DBLComp()->count(), 0);
  EXPECT_EQ(w.dgLablName()->model()->rowCount(), 0);
  EXPECT_EQ(w.PreviewSheet()->Sheet().LabelRows(), 0);
  EXPECT_FALSE(w.LocateProduct("Pavorin", "A4 Labels", "A4 2 x 8"));
  designer.ApplyProduct(w.PreviewSheet()->Sheet().SheetInfo(), false, "x", "y");
  w.ApplyToDesigner(designer);
  EXPECT_FALSE(designer.DesignOpen());
}

TEST(PvSheetView, ClicksChooseTheStartLabelWithAHandCursor) {
  TdzPvSheetView view;
  // The control starts at 213 by 300 pixels with an arrow cursor.
  EXPECT_EQ(view.size(), QSize(213, 300));
  EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
  view.show();
  // While the sheet does not accept a start position, a click leaves the print position at (0, 0).
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(150, 60));
  EXPECT_EQ(view.Sheet().PrintPosition(), QPoint(0, 0));  // not accepting clicks
  view.Sheet().SetAcceptFirstLabelPos(true);
  EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
  // Once clicks are accepted, any mouse button sets the position; the point (150, 60) falls on the
  // label at (1, 1).
  QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(150, 60));  // any button
  EXPECT_EQ(view.Sheet().PrintPosition(), QPoint(1, 1));
  view.Sheet().SetAcceptFirstLabelPos(false);
  EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
  // The picture follows the control's size.
  view.resize(426, 600);
  // After a resize, the sheet's client size follows the control, and the point (300, 100) of the
  // drawing is white.
  EXPECT_EQ(view.Sheet().ClientSize(), QSize(426, 600));
  EXPECT_EQ(view.grab().toImage().pixel(300, 100), ToQColor(clWhite).rgb());
}

TEST_F(SelectorTest, ImportsTemplateFilesAsTheUsersProducts) {
  QTemporaryDir dir;
  // The file is closed when it goes out of scope at the end of the lambda, so its text is on disk
  // before the import reads it; a failing ASSERT returns only from the lambda.
  auto write = [&](const char* name, const char* text) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  // The paper-size file is written beside the templates; the file prompt offers only
  // test-templates.xml.
  write("paper-sizes.xml", "<Glabels-paper-sizes><Paper-size id=\"A4\" width=\"210mm\" height=\"297mm\"/>"
                           "</Glabels-paper-sizes>");
  // Q-21 has one layout of 3 by 7 labels, each 70 by 42.3 mm. Q-22 has two layouts on one sheet,
  // so the report lists it under sheets with several layouts and counts it as not imported.
  write("test-templates.xml",
        "<Glabels-templates>"
        "<Template brand=\"Quillon\" part=\"Q-21\" size=\"A4\" _description=\"Address\">"
        "<Label-rectangle id=\"0\" width=\"70mm\" height=\"42.3mm\" round=\"0\"><Markup-margin size=\"1mm\"/>"
        "<Layout nx=\"3\" ny=\"7\" x0=\"0\" y0=\"0.75mm\" dx=\"70mm\" dy=\"42.3mm\"/></Label-rectangle></Template>"
        "<Template brand=\"Quillon\" part=\"Q-22\" size=\"A4\">"
        "<Label-rectangle id=\"0\" width=\"70mm\" height=\"42mm\">"
        "<Layout nx=\"1\" ny=\"1\" x0=\"0\" y0=\"0\"/><Layout nx=\"1\" ny=\"1\" x0=\"100mm\" y0=\"0\"/>"
        "</Label-rectangle></Template>"
        "</Glabels-templates>");
  auto w = Make();
  w->show();
  EXPECT_TRUE(w->btnImport()->isVisible());
  prompts.fileAnswers = {dir.filePath("test-templates.xml")};
  // The scripted No is the answer to whether to import more than the chosen file.
  prompts.yesNoAnswers = {false};  // only the chosen file
  w->btnImport()->click();
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages.back().title, kTitleInfo);
  const QString report = prompts.messages.back().text;
  EXPECT_TRUE(report.startsWith(QStringLiteral("从 1 个模板文件导入了 1 个产品 (新制造商 1 个)."))) << report.toStdString();
  // The second template, Q-22, is named in the report by brand and part.
  EXPECT_TRUE(report.contains(QStringLiteral("一张纸上有几种排列: 1 个 (Quillon Q-22)"))) << report.toStdString();
  ASSERT_TRUE(w->LocateProduct("Quillon", "A4 Labels", "Q-21"));
  EXPECT_EQ(w->DBLComp()->currentText(), "Quillon");
  const TdzSheetInfo& s = w->PreviewSheet()->Sheet().SheetInfo();
  // 21 labels come from nx 3 times ny 7 in the layout.
  EXPECT_EQ(s.LabelCount(), 21);
  EXPECT_NEAR(static_cast<double>(s.LabelWidth()), 70, 1e-9);
  EXPECT_NEAR(static_cast<double>(s.LabelHeight()), 42.3, 1e-9);
}
