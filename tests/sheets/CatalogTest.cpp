// The sheet catalogue: its content (every product's labels fit its sheet),
// the mapping of a product row onto the sheet record, locating a product,
// the summary line and the lists following one another.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSignalSpy>
#include <cmath>
#include <vector>

#include "data/DataCursor.h"
#include "sheets/Catalog.h"
#include "sheets/CatalogCopy.h"
#include "sheets/PvSheet.h"

using namespace ornis;
using ornis::test::CatalogCopy;
using ornis::test::StagedImageFolder;

namespace {

// One product of the walk: the maker and type names as the lists show them, the record LoadProduct
// filled in, and the display unit of its paper code.
struct Product {
  QString maker, type;
  TdzSheetInfo info;
  QString unit;
};

// Every product reached through makers, types and products, in list order.
std::vector<Product> WalkCatalogue(TdzSheetCatalog& catalog) {
  // One preview is reused for every product; SheetInfo() is copied into the vector before the next
  // LoadProduct overwrites it.
  std::vector<Product> all;
  TdzPvSheet preview;
  // The nesting relies on each inner list following the current row of the outer one, so First()
  // on an inner list restarts it for the new outer row; the row count checked below proves no
  // product is skipped.
  for (catalog.qrTA110().First(); !catalog.qrTA110().Eof(); catalog.qrTA110().Next())
    for (catalog.qrTA120().First(); !catalog.qrTA120().Eof(); catalog.qrTA120().Next())
      for (catalog.qrTA130().First(); !catalog.qrTA130().Eof(); catalog.qrTA130().Next()) {
        catalog.LoadProduct(preview);
        all.push_back({catalog.CompanyName(), catalog.TypeName(), preview.SheetInfo(),
                       catalog.DisplayUnit(preview.SheetCode())});
      }
  return all;
}

// Compares in double with a default tolerance of 1e-4, so a size stored as 66.675 and computed as
// 66.67499999 still counts as equal.
bool Near(Extended a, Extended b, Extended tolerance = 1e-4L) { return std::fabs(static_cast<double>(a - b)) <= tolerance; }

}  // namespace

// Walks every product the linked lists reach and checks each one's geometry. It also checks the
// record against its own row and against the paper table.
TEST(SheetCatalog, EveryProductsLabelsFitItsSheet) {
  CatalogCopy c;
  TdzSheetCatalog catalog(&c.conn, StagedImageFolder());
  catalog.Open();
  const std::vector<Product> all = WalkCatalogue(catalog);
  // No product is out of reach of the lists.
  EXPECT_EQ(static_cast<qint64>(all.size()), c.conn.CountRows(QStringLiteral("TA130")));
  // A floor of 60 products catches a copy that opened but holds few or no rows, which the count
  // check above would still pass.
  EXPECT_GE(all.size(), 60u);

  // Two plain cursors read the tables directly, apart from the catalogue's linked lists, so the
  // values below are checked against the raw rows.
  DataCursor papers(&c.conn);
  papers.SetTableName(QStringLiteral("TA100"));
  papers.Open();
  DataCursor rows(&c.conn);
  rows.SetTableName(QStringLiteral("TA130"));
  rows.Open();
  for (const Product& p : all) {
    const TdzSheetInfo& s = p.info;
    const std::string what = (p.maker + " / " + p.type + " / " + s.LabelName).toStdString();
    // ASSERT rather than EXPECT, because LabelRect(LabelRows - 1, LabelCols - 1) below would ask
    // for index -1 on a zero count.
    ASSERT_GT(s.LabelRows, 0) << what;
    ASSERT_GT(s.LabelCols, 0) << what;
    EXPECT_GT(s.LabelWidth(), 0) << what;
    EXPECT_GT(s.LabelHeight(), 0) << what;
    // Margins and gaps may be zero but never negative; -1e-9 lets a zero that comes back as a tiny
    // negative pass.
    for (Extended v : {s.LeftMargin, s.TopMargin, s.RightMargin, s.BottomMargin, s.DistRows, s.DistCols})
      EXPECT_GE(v, -1e-9L) << what;
    // With no negative margin or gap, the last label across and down ends farthest right and
    // lowest, so its rectangle alone bounds all the others.
    const MMRect last = s.LabelRect(s.LabelRows - 1, s.LabelCols - 1);
    EXPECT_LE(last.Right, s.SheetWidth + 1e-6L) << what;
    EXPECT_LE(last.Bottom, s.SheetHeight + 1e-6L) << what;
    // Twice the corner radius fits within the label, so the roundings of opposite corners cannot
    // overlap.
    EXPECT_LE(s.RoundWidth * 2, s.LabelWidth()) << what;
    EXPECT_LE(s.RoundHeight * 2, s.LabelHeight()) << what;
    if (s.HoleStyle != hsNone) {
      EXPECT_GT(s.HoleWidth, 0) << what;
      // The hole, offset from the label's own corner, ends inside the label.
      EXPECT_LE(s.HoleLeft + s.HoleWidth, s.LabelWidth()) << what;
      EXPECT_LE(s.HoleTop + s.HoleHeight, s.LabelHeight()) << what;
    }
    if (s.LabelStyle == stImage) {
      EXPECT_TRUE(QFileInfo(s.ImagePath).isFile()) << what;
      // The landscape file puts "_" before the last four characters, e.g. "Tag.png" gives
      // "Tag_.png"; this assumes a three-letter extension with its dot.
      const QString landscape = s.ImagePath.left(s.ImagePath.size() - 4) + "_" + s.ImagePath.right(4);
      EXPECT_TRUE(QFileInfo(landscape).isFile()) << what;
    }
    // The same length as the preview's default code "0000000000".
    EXPECT_EQ(s.ProtectCode.size(), 10) << what;
    // The reference size and count written beside the product agree.
    ASSERT_TRUE(rows.Locate(QStringLiteral("LABL_NAME"), s.LabelName)) << what;
    // The product's row is found by its name, and its stored width, height and count must agree
    // with what the record computes from margins, gaps and counts.
    EXPECT_TRUE(Near(rows.FieldByName("LABL_WIDT").Value().toDouble(), s.LabelWidth())) << what;
    EXPECT_TRUE(Near(rows.FieldByName("LABL_HIGT").Value().toDouble(), s.LabelHeight())) << what;
    EXPECT_EQ(rows.FieldByName("LABL_NUMS").Value().toInt(), s.LabelCount()) << what;
    // Every paper size is in the paper table; named sizes match it.
    ASSERT_TRUE(papers.Locate(QStringLiteral("SHET_CODE"), s.SheetCode)) << what;
    // Every paper code except this one must match its paper row's width and height; products with
    // this code are only required to have a paper row.
    if (s.SheetCode != QStringLiteral("用户定义")) {
      EXPECT_TRUE(Near(papers.FieldByName("SHET_WIDT").Value().toDouble(), s.SheetWidth)) << what;
      EXPECT_TRUE(Near(papers.FieldByName("SHET_HIGT").Value().toDouble(), s.SheetHeight)) << what;
    }
    // In the shipped catalogue only Letter and Legal display in inches; DisplayUnit follows the
    // paper row, as SummaryInMillimetresAndInches shows.
    const bool inchPaper = s.SheetCode == "Letter" || s.SheetCode == "Legal";
    EXPECT_EQ(p.unit, inchPaper ? "Inch" : "mm") << what;
  }
}

// Checks that the catalogue holds the makers, papers, layouts, shapes and holes a user expects,
// not only that each product fits.
TEST(SheetCatalog, HoldsTheCommonLayouts) {
  CatalogCopy c;
  TdzSheetCatalog catalog(&c.conn, StagedImageFolder());
  catalog.Open();
  const std::vector<Product> all = WalkCatalogue(catalog);
  // Counts the walked products that pass a test; the results are compared with floors rather than
  // exact counts, so added products do not break the test.
  const auto count = [&](const std::function<bool(const Product&)>& test) {
    return std::count_if(all.begin(), all.end(), test);
  };
  // LabelRows holds the count across and LabelCols the count down, so "A4 2 x 8" has LabelRows 2
  // and LabelCols 8.
  const auto layout = [&](const char* paper, int across, int down) {
    return count([=](const Product& p) {
      return p.info.SheetCode == paper && p.info.LabelRows == across && p.info.LabelCols == down;
    });
  };
  QSet<QString> makers, papers;
  for (const Product& p : all) {
    makers << p.maker;
    papers << p.info.SheetCode;
  }
  EXPECT_GE(makers.size(), 4);
  EXPECT_TRUE(makers.contains(QStringLiteral("Pavorin")));
  for (const char* paper : {"A4", "A5", "Letter", "Legal", "用户定义"}) EXPECT_TRUE(papers.contains(paper)) << paper;
  // The default product of the sheet picture.
  EXPECT_EQ(count([](const Product& p) {
              return p.maker == "Pavorin" && p.info.LabelRows == 2 && p.info.LabelCols == 8 &&
                     p.info.LabelWidth() == 98.75L && p.info.LabelHeight() == 34.125L;
            }),
            1);
  // The usual A4 layouts, written across x down.
  for (auto [across, down] : {std::pair{2, 7}, {3, 7}, {3, 8}, {4, 10}, {5, 13}})
    EXPECT_GE(layout("A4", across, down), 1) << across << " x " << down;
  // 66.675 x 25.4 mm is 2-5/8 x 1 inch; these are not exact binary fractions, so Near is used.
  EXPECT_GE(count([](const Product& p) {
              return p.info.SheetCode == "Letter" && p.info.LabelRows == 3 && p.info.LabelCols == 10 &&
                     Near(p.info.LabelWidth(), 66.675L) && Near(p.info.LabelHeight(), 25.4L);
            }),
            1);
  EXPECT_GE(layout("Letter", 2, 10), 1);
  EXPECT_GE(layout("Letter", 4, 20), 1);
  // Business cards are told apart by LabelGubun, not by shape.
  EXPECT_GE(count([](const Product& p) {
              return p.info.SheetCode == "Letter" && p.info.LabelRows == 2 && p.info.LabelCols == 5 &&
                     p.info.LabelGubun == "Cards";
            }),
            1);
  // Ellipses with and without holes, rectangular holes and picture labels are all present.
  EXPECT_GE(count([](const Product& p) { return p.info.LabelStyle == stEllipse && p.info.HoleStyle == hsNone; }), 3);
  EXPECT_GE(count([](const Product& p) { return p.info.LabelStyle == stEllipse && p.info.HoleStyle == hsEllipse; }), 2);
  EXPECT_GE(count([](const Product& p) { return p.info.HoleStyle == hsRectangle; }), 1);
  EXPECT_GE(count([](const Product& p) { return p.info.LabelStyle == stImage; }), 1);
}

// The catalogue opens on the maker named "Pavorin" even when it sorts last; failing that, on a
// name that shares its first four letters; failing that, on the first maker in sort order.
TEST(SheetCatalog, OpensOnTheOwnMakerElseOnANameStartingLikeIt) {
  struct Case {
    const char* what;
    const char* renameTo;  // the new name of "Pavorin", or null
    const char* expected;
  };
  const Case cases[] = {
      {"the own maker, though not first in order", nullptr, "Pavorin"},
      {"a name that begins with its first four letters", "Pavorin Labels", "Pavorin Labels"},
      {"no such name: the first maker", "Ardent", "Ardent"},
  };
  for (const Case& k : cases) {
    CatalogCopy c;
    // Sort order 10 moves the own maker toward the end, so a catalogue that simply opened on its
    // first row would fail the first case.
    c.Update("TA110", "SORT_ORDR", 10, "COMP_NAME", "Pavorin");  // last in order
    if (k.renameTo) {
      c.Update("TA110", "COMP_NAME", k.renameTo, "COMP_NAME", "Pavorin");
      // With no name left that starts like the own one, "Ardent" is given sort order 0 so that the
      // expected first maker is known.
      if (QString(k.renameTo) == "Ardent") c.Update("TA110", "SORT_ORDR", 0, "COMP_NAME", "Ardent");
    }
    TdzSheetCatalog catalog(&c.conn, StagedImageFolder());
    catalog.Open();
    EXPECT_EQ(catalog.CompanyName(), k.expected) << k.what;
    // The product list was filled as well, i.e. the lists followed the chosen maker.
    EXPECT_FALSE(catalog.ProductListEmpty()) << k.what;
  }
}

// A null connection and a connection that was never opened behave alike: nothing opens and every
// query answers empty or false.
TEST(SheetCatalog, WithoutConnectionNothingIsOpened) {
  DataConnection closed(QStringLiteral("closed"));
  for (DataConnection* conn : {static_cast<DataConnection*>(nullptr), &closed}) {
    TdzSheetCatalog catalog(conn, StagedImageFolder());
    catalog.Open();
    EXPECT_FALSE(catalog.Active());
    EXPECT_TRUE(catalog.ProductListEmpty());
    EXPECT_FALSE(catalog.LocateProduct("Pavorin", "A4 Labels", "A4 2 x 8"));
    TdzPvSheet preview;
    EXPECT_TRUE(catalog.LoadProduct(preview).empty);
    // The preview's default has 2 across, so 0 shows that LoadProduct reset it even without a
    // product.
    EXPECT_EQ(preview.LabelRows(), 0);
    EXPECT_TRUE(catalog.StatusText(preview.SheetInfo()).isEmpty());
  }
}

// A product with a distinct value in every column is read back through LoadProduct; the distinct
// values (margins 1.5, 2.5, 3.5, 4.5) catch any two columns swapped.
TEST(SheetCatalog, LoadProductMapsEveryColumn) {
  CatalogCopy c;
  // Maker key 1 is the one located below under the name "Pavorin"; sort order 99 keeps the new
  // type after the shipped ones.
  const qint64 type = c.conn.InsertRow("TA120", {{"COMP_NOXX", 1}, {"TYPE_NAME", "Test"}, {"SORT_ORDR", 99}});
  c.conn.InsertRow("TA130", {{"TYPE_NOXX", type},     {"SORT_ORDR", 1},         {"LABL_NAME", "T-1"},
                             {"LABL_DESC", "Test product"}, {"LABL_CARD", 2},   {"SHET_CODE", "B5"},
                             {"SHET_WIDT", 182},      {"SHET_HIGT", 257},       {"SHET_COLR", 0x00112233},
                             {"LABL_TYPE", 2},        {"LABL_COLR", 0x00445566}, {"LABL_ROWS", 3},
                             {"LABL_COLS", 5},        {"MAGN_LEFT", 1.5},       {"MAGN_RIGT", 2.5},
                             {"MAGN_TOPX", 3.5},      {"MAGN_BOTM", 4.5},       {"DIST_ROWS", 1.25},
                             {"DIST_COLS", 0.75},     {"ROND_WIDT", 2},         {"ROND_HIGT", 3},
                             {"IMAG_GUBN", 1},        {"IMAG_PATH", "Tag.png"}, {"HOLE_TYPE", 1},
                             {"HOLE_LEFT", 5},        {"HOLE_TOPX", 6},         {"HOLE_WIDT", 7},
                             {"HOLE_HIGT", 8},        {"HORO_WIDT", 0.5},       {"HORO_HIGT", 0.25},
                             {"CLIP_ADJX", 0.1},      {"CLIP_ADJY", 0.2},       {"SYNC_CODE", "AB-1234567"}});
  TdzSheetCatalog catalog(&c.conn, StagedImageFolder());
  catalog.Open();
  ASSERT_TRUE(catalog.LocateProduct("Pavorin", "Test", "T-1"));
  TdzPvSheet preview;
  // A stale path is set so the test can see LoadProduct clear it for a product that is not a
  // picture.
  preview.SetImagePath("/stale/path.png");
  QSignalSpy repaints(&preview, &TdzPvSheet::RepaintRequested);
  const TdzSheetCatalog::LoadResult r = catalog.LoadProduct(preview);
  EXPECT_EQ(repaints.count(), 1);  // suspended while filling, one repaint after
  EXPECT_FALSE(r.empty);
  // LABL_TYPE 2 is an ellipse, so IMAG_GUBN 1 and IMAG_PATH are ignored and the picture is not
  // loaded.
  EXPECT_EQ(r.picture, TdzSheetCatalog::PictureResult::Untouched);  // not a picture product
  const TdzSheetInfo& s = preview.SheetInfo();
  EXPECT_EQ(s.LabelName, "T-1");
  EXPECT_EQ(s.LabelDescription, "Test product");
  // LABL_CARD 2 maps to the kind "Cards".
  EXPECT_EQ(s.LabelGubun, "Cards");
  EXPECT_EQ(s.SheetCode, "B5");
  EXPECT_EQ(s.SheetWidth, 182.0L);
  EXPECT_EQ(s.SheetHeight, 257.0L);
  EXPECT_EQ(s.SheetColor, 0x00112233u);
  EXPECT_EQ(s.LabelStyle, stEllipse);
  EXPECT_EQ(s.LabelColor, 0x00445566u);
  EXPECT_EQ(s.LabelRows, 3);
  EXPECT_EQ(s.LabelCols, 5);
  EXPECT_EQ(s.LeftMargin, 1.5L);
  EXPECT_EQ(s.RightMargin, 2.5L);
  EXPECT_EQ(s.TopMargin, 3.5L);
  EXPECT_EQ(s.BottomMargin, 4.5L);
  EXPECT_EQ(s.DistRows, 1.25L);
  EXPECT_EQ(s.DistCols, 0.75L);
  EXPECT_EQ(s.RoundWidth, 2.0L);
  EXPECT_EQ(s.RoundHeight, 3.0L);
  // HOLE_TYPE 1 maps to a rectangular hole.
  EXPECT_EQ(s.HoleStyle, hsRectangle);
  EXPECT_EQ(s.HoleLeft, 5.0L);
  EXPECT_EQ(s.HoleTop, 6.0L);
  EXPECT_EQ(s.HoleWidth, 7.0L);
  EXPECT_EQ(s.HoleHeight, 8.0L);
  EXPECT_EQ(s.HoleRoundWidth, 0.5L);
  EXPECT_EQ(s.HoleRoundHeight, 0.25L);
  // 0.1 is stored as a double, so it is compared with the double 0.1 widened to Extended, not with
  // 0.1L.
  EXPECT_EQ(s.ClipAdjustX, static_cast<Extended>(0.1));
  EXPECT_EQ(s.ClipAdjustY, static_cast<Extended>(0.2));
  EXPECT_EQ(s.ProtectCode, "AB-1234567");
  // Only picture products carry a picture path.
  EXPECT_TRUE(s.ImagePath.isEmpty());
}

// The coded columns as the cases show them: LABL_TYPE 1 and 5 give a rectangle, 2 an ellipse and 3
// a picture; LABL_CARD 2 gives "Cards"; HOLE_TYPE 0 and 3 give no hole, 1 a rectangle and 2 an
// ellipse; IMAG_GUBN 1 loads the file, while 2 leaves the picture alone.
TEST(SheetCatalog, CodedColumnsAndPictures) {
  struct Case {
    const char* what;
    int labelType, card, holeType, imageKind;
    const char* imagePath;
    TdzSheetStyle style;
    const char* gubun;
    TdzHoleStyle hole;
    TdzSheetCatalog::PictureResult picture;
  };
  using PR = TdzSheetCatalog::PictureResult;
  const Case cases[] = {
      {"type 5 is a rectangle, hole 0 none", 5, 1, 0, 2, nullptr, stRectangle, "Labels", hsNone, PR::Untouched},
      {"type 1, card 7, hole 2", 1, 7, 2, 2, nullptr, stRectangle, "Labels", hsEllipse, PR::Untouched},
      {"type 2, hole 3", 2, 2, 3, 2, nullptr, stEllipse, "Cards", hsNone, PR::Untouched},
      {"picture from a file", 3, 1, 0, 1, "Tag.png", stImage, "Labels", hsNone, PR::Loaded},
      {"picture file missing", 3, 1, 0, 1, "Gone.bmp", stImage, "Labels", hsNone, PR::Missing},
      {"picture without a file", 3, 1, 0, 2, "Tag.png", stImage, "Labels", hsNone, PR::Untouched},
  };
  CatalogCopy c;
  const qint64 type = c.conn.InsertRow("TA120", {{"COMP_NOXX", 1}, {"TYPE_NAME", "Coded"}, {"SORT_ORDR", 99}});
  // Each case gets its own sort order, so the products keep the order of the cases.
  int n = 0;
  for (const Case& k : cases)
    c.conn.InsertRow("TA130", {{"TYPE_NOXX", type}, {"SORT_ORDR", ++n}, {"LABL_NAME", k.what},
                               {"LABL_TYPE", k.labelType}, {"LABL_CARD", k.card}, {"HOLE_TYPE", k.holeType},
                               {"IMAG_GUBN", k.imageKind}, {"IMAG_PATH", k.imagePath ? QVariant(k.imagePath) : QVariant()},
                               {"SHET_WIDT", 210}, {"SHET_HIGT", 297}, {"LABL_ROWS", 1}, {"LABL_COLS", 1}});
  TdzSheetCatalog catalog(&c.conn, StagedImageFolder());
  catalog.Open();
  TdzPvSheet preview;
  // A red picture is put back before each case, so "Untouched" can be seen as the preview still
  // holding it.
  QImage earlier(2, 2, QImage::Format_ARGB32);
  earlier.fill(Qt::red);
  for (const Case& k : cases) {
    ASSERT_TRUE(catalog.LocateProduct("Pavorin", "Coded", k.what)) << k.what;
    preview.SetPicture(earlier);
    const TdzSheetCatalog::LoadResult r = catalog.LoadProduct(preview);
    EXPECT_EQ(preview.LabelStyle(), k.style) << k.what;
    EXPECT_EQ(preview.LabelGubun(), k.gubun) << k.what;
    EXPECT_EQ(preview.HoleStyle(), k.hole) << k.what;
    EXPECT_EQ(r.picture, k.picture) << k.what;
    switch (k.picture) {
      case PR::Loaded:
        // The staged Tag.png is 180 x 90 pixels; the path is joined onto the staged image folder.
        EXPECT_EQ(preview.Picture().size(), QSize(180, 90)) << k.what;
        EXPECT_EQ(preview.ImagePath(), StagedImageFolder() + "Tag.png");
        break;
      // A missing file clears the picture and reports the bare file name, while the path still
      // points where the file was looked for.
      case PR::Missing:
        EXPECT_TRUE(preview.Picture().isNull()) << k.what;
        EXPECT_EQ(r.missingFileName, "Gone.bmp");
        EXPECT_EQ(preview.ImagePath(), StagedImageFolder() + "Gone.bmp");
        break;
      // The earlier picture stays, but the path is cleared, as with any product that is not a
      // picture.
      case PR::Untouched:
        EXPECT_EQ(preview.Picture(), earlier) << k.what;
        EXPECT_TRUE(preview.ImagePath().isEmpty()) << k.what;
        break;
    }
  }
}

// The summary is the description, then the paper with its size to one decimal in the display unit,
// then the label size to two decimals, then the kind and the count (16 = 2 x 8).
TEST(SheetCatalog, SummaryInMillimetresAndInches) {
  CatalogCopy c;
  TdzSheetCatalog catalog(&c.conn, StagedImageFolder());
  catalog.Open();
  TdzPvSheet preview;
  ASSERT_TRUE(catalog.LocateProduct("Pavorin", "A4 Labels", "A4 2 x 8"));
  catalog.LoadProduct(preview);
  // An exact half shows rounded away from zero: 34.125 as 34.13.
  EXPECT_EQ(catalog.StatusText(preview.SheetInfo()),
            "Address labels 98.75 x 34.125 mm (A4 [210.0 x 297.0 mm], Size: 98.75 x 34.13 mm,  Labels: 16)");

  // A Letter paper in inches: 8.5 x 11.0 for the sheet and 3.50 x 2.00 for the card, with 10
  // cards.
  ASSERT_TRUE(catalog.LocateProduct("Feronde", "Business Cards", "FR-4010"));
  catalog.LoadProduct(preview);
  EXPECT_EQ(catalog.StatusText(preview.SheetInfo()),
            "Business cards 3-1/2 x 2 in (Letter [8.5 x 11.0 Inch], Size: 3.50 x 2.00 Inch,  Cards: 10)");

  // A paper code without a row is in millimetres.
  EXPECT_EQ(catalog.DisplayUnit("Z9"), "mm");

  // User text is never read as a pattern: placeholders in it stay as typed.
  TdzSheetInfo typed = preview.SheetInfo();
  // Each typed field holds placeholder-like text, so any substitution pass would show up as
  // changed text.
  typed.LabelDescription = "Tags %1 cotton %9";
  typed.SheetCode = "%2";
  typed.LabelGubun = "%1%";
  // SheetSummary takes the unit word directly; StatusText looks the unit up for the paper code.
  EXPECT_EQ(SheetSummary(typed, "Inch"),
            "Tags %1 cotton %9 (%2 [8.5 x 11.0 Inch], Size: 3.50 x 2.00 Inch,  %1%: 10)");

  // A4 shown in inches when its paper row says so; another unit word is
  // millimetres. (The lists are read once, when the catalogue opens.)
  c.Update("TA100", "DISP_UNIT", "INCH", "SHET_CODE", "A4");
  // "CM" is not a known unit word, so A5 stays in millimetres.
  c.Update("TA100", "DISP_UNIT", "CM", "SHET_CODE", "A5");
  TdzSheetCatalog reopened(&c.conn, StagedImageFolder());
  reopened.Open();
  ASSERT_TRUE(reopened.LocateProduct("Pavorin", "A4 Labels", "A4 2 x 8"));
  reopened.LoadProduct(preview);
  // A4 in inches: 210 / 25.4 = 8.27 → 8.3, 297 / 25.4 = 11.69 → 11.7, 98.75 / 25.4 = 3.888 → 3.89,
  // 34.125 / 25.4 = 1.343 → 1.34; the description keeps its own "mm".
  EXPECT_EQ(reopened.StatusText(preview.SheetInfo()),
            "Address labels 98.75 x 34.125 mm (A4 [8.3 x 11.7 Inch], Size: 3.89 x 1.34 Inch,  Labels: 16)");
  EXPECT_EQ(reopened.DisplayUnit("A5"), "mm");
  // Legal's paper row was not changed, so it still reads "Inch".
  EXPECT_EQ(reopened.DisplayUnit("Legal"), "Inch");
}

// LocateProduct moves each level it finds and leaves the levels below a failed one as they were.
TEST(SheetCatalog, LocateWithMissingLevelsStaysWhereItWas) {
  CatalogCopy c;
  TdzSheetCatalog catalog(&c.conn, StagedImageFolder());
  catalog.Open();
  ASSERT_TRUE(catalog.LocateProduct("Pavorin", "Round Labels", "A4 R37"));
  // A row past the first, so that staying put can be told apart from a reset to the first row.
  const int productRow = catalog.qrTA130().RecNo();
  ASSERT_GT(productRow, 1);

  // Maker and type found, product code missing: the product list stays.
  EXPECT_FALSE(catalog.LocateProduct("Pavorin", "Round Labels", "No Such Code"));
  EXPECT_EQ(catalog.CompanyName(), "Pavorin");
  EXPECT_EQ(catalog.TypeName(), "Round Labels");
  EXPECT_EQ(catalog.qrTA130().RecNo(), productRow);
  EXPECT_EQ(catalog.LabelName(), "A4 R37");

  // Names are compared exactly, letter case too.
  EXPECT_FALSE(catalog.LocateProduct("pavorin", "A4 Labels", "A4 2 x 8"));
  // A maker that is not found leaves all three lists where they were.
  EXPECT_EQ(catalog.TypeName(), "Round Labels");
  EXPECT_EQ(catalog.LabelName(), "A4 R37");
  // A type name that is only a prefix does not match.
  EXPECT_FALSE(catalog.LocateProduct("Pavorin", "Round", "A4 R37"));

  // A maker found, its type missing: the type list stays on its first row.
  EXPECT_FALSE(catalog.LocateProduct("Feronde", "Nothing", "FR-1030"));
  EXPECT_EQ(catalog.CompanyName(), "Feronde");
  // The maker moved, so the type list followed it to that maker's first type.
  EXPECT_EQ(catalog.TypeName(), "Address Labels");

  // After the failed lookups, a full lookup still succeeds.
  EXPECT_TRUE(catalog.LocateProduct("Halvik", "Office Labels", "HV-3133"));
  EXPECT_EQ(catalog.LabelName(), "HV-3133");
}

// Moving the maker list onto a maker without types empties both lower lists. Through
// ProductChanged, the preview is reset to the blank sheet.
TEST(SheetCatalog, MakerWithoutTypesEmptiesBothListsAndResetsThePicture) {
  CatalogCopy c;
  c.AddMaker("Empty Maker", 50);
  TdzSheetCatalog catalog(&c.conn, StagedImageFolder());
  catalog.Open();
  TdzPvSheet preview;
  QSignalSpy changes(&catalog, &TdzSheetCatalog::ProductChanged);
  // Reloads the preview on every ProductChanged, so moving the lists alone is enough to reach the
  // preview.
  QObject::connect(&catalog, &TdzSheetCatalog::ProductChanged, [&] { catalog.LoadProduct(preview); });
  // A product with 2 across is loaded first, so the reset to 0 below is visible.
  catalog.LoadProduct(preview);
  ASSERT_EQ(preview.LabelRows(), 2);
  // The cursor is moved directly instead of through LocateProduct; the lower lists still follow
  // and ProductChanged still fires.
  ASSERT_TRUE(catalog.qrTA110().Locate("COMP_NAME", "Empty Maker"));
  EXPECT_GT(changes.count(), 0);
  EXPECT_TRUE(catalog.qrTA120().IsEmpty());
  EXPECT_TRUE(catalog.qrTA130().IsEmpty());
  EXPECT_TRUE(catalog.ProductListEmpty());
  EXPECT_EQ(preview.LabelRows(), 0);
  EXPECT_EQ(preview.LabelCols(), 0);
  // The same blank state as TdzPvSheet::ResetSheet: A4 on white with no labels.
  EXPECT_EQ(preview.SheetCode(), "A4");
  EXPECT_EQ(preview.SheetColor(), clWhite);
  EXPECT_TRUE(catalog.StatusText(preview.SheetInfo()).isEmpty());
  EXPECT_TRUE(catalog.TypeName().isEmpty());
  EXPECT_TRUE(catalog.LabelName().isEmpty());
  // No type row is current, so the key is an invalid QVariant.
  EXPECT_FALSE(catalog.TypeKey().isValid());
}

// Checks the start screen tables: categories sorted by SORT_ORDR on wizard page 1 or 2, their
// types, and the sample tables of data wizard types.
TEST(SheetCatalog, StartScreenCategoriesAndTypes) {
  CatalogCopy c;
  DataCursor categories(&c.conn);
  categories.SetTableName("TA310");
  categories.SetIndexFieldNames("SORT_ORDR");
  categories.Open();
  DataCursor types(&c.conn);
  types.SetTableName("TA320");
  types.Open();
  DataCursor samples(&c.conn);
  samples.SetTableName("TA210");
  samples.Open();
  // Each page starts on category 1 of its lists.
  ASSERT_TRUE(categories.Locate("POOM_NOXX", 1));
  EXPECT_EQ(categories.FieldByName("wizd_gubn").Value().toInt(), 1);
  // Indexed by page number 1 or 2; slot 0 stays unused.
  int pages[3] = {0, 0, 0};
  for (categories.First(); !categories.Eof(); categories.Next()) {
    const QVariant number = categories.FieldByName("POOM_NOXX").Value();
    const int page = categories.FieldByName("wizd_gubn").Value().toInt();
    // ASSERT guards the index before ++pages[page].
    ASSERT_TRUE(page == 1 || page == 2) << number.toInt();
    ++pages[page];
    EXPECT_FALSE(categories.FieldByName("POOM_NAME").AsString().isEmpty());
    // Each category has at least one type.
    EXPECT_GT(c.conn.CountRows("TA320", {FilterTerm::Equal("POOM_NOXX", number)}), 0) << number.toInt();
  }
  EXPECT_GE(pages[1], 2);
  EXPECT_GE(pages[2], 1);
  for (types.First(); !types.Eof(); types.Next()) {
    const QVariant category = types.FieldByName("POOM_NOXX").Value();
    const QString name = types.FieldByName("TYPE_NAME").AsString();
    // Locate moves the category cursor to this type's category, so the wizd_gubn read below
    // belongs to this type.
    ASSERT_TRUE(categories.Locate("POOM_NOXX", category)) << name.toStdString();
    EXPECT_FALSE(types.FieldByName("TIPX_TEXT").AsString().trimmed().isEmpty()) << name.toStdString();
    // A data wizard type builds a new data file from the sample table of its code.
    if (categories.FieldByName("wizd_gubn").Value().toInt() == 2) {
      EXPECT_TRUE(samples.Locate("TYPE_CODE", types.FieldByName("TYPE_CODE").Value())) << name.toStdString();
    }
  }
}
