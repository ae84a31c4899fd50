// The sheet picture: defaults, repaint rules, the start label, clicks and
// the painted picture, checked pixel by pixel on a rendered image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include "core/Color.h"
#include "sheets/PvSheet.h"

using namespace ornis;

namespace {

// Differs from the magenta fill and from the sheet colours, so pixels that Paint filled as
// background can be recognised.
const QColor kBackground(10, 20, 30);

QImage Render(const TdzPvSheet& sheet) {
  // The image has the control's size; magenta marks any pixel that Paint leaves untouched.
  QImage image(sheet.ClientSize(), QImage::Format_ARGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  sheet.Paint(painter, kBackground);
  return image;
}

QRgb Rgb(TColor c) { return ToQColor(c).rgb(); }

// The centre pixel of a label of the default 213 x 300 picture (1 pixel per mm).
QPoint Centre(const TdzPvSheet& sheet, int column, int row) {
  // Integer midpoint of the label's pixel rectangle, e.g. (5 + 104) / 2 = 54.
  const TdzPvSheet::PixelRect r = sheet.LabelPixelRect(sheet.SheetFit(), column, row);
  return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Inclusive of right() and bottom(), which QRect places one pixel inside its width and height.
int CountPixels(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == colour) ++n;
  return n;
}

QRect Inside(const TdzPvSheet& sheet, int column, int row) {
  const TdzPvSheet::PixelRect r = sheet.LabelPixelRect(sheet.SheetFit(), column, row);
  // Shrinks the label by 2 pixels at the top and left and by 3 at the bottom and right, keeping
  // samples off its edge pixels.
  return QRect(QPoint(r.left + 2, r.top + 2), QPoint(r.right - 3, r.bottom - 3));
}

}  // namespace

// 213 x 300 holds A4 at one pixel per mm plus 3 pixels for the shadow. The label size fits (210 -
// 5 - 5 - 2.5) / 2 = 98.75 across, with DistRows as the gap across, and (297 - 14 - 10) / 8 =
// 34.125 down with DistCols 0.
TEST(PvSheet, DefaultsAreTheA4TwoByEightProduct) {
  const TdzPvSheet s;
  EXPECT_EQ(s.ClientSize(), QSize(213, 300));
  EXPECT_EQ(s.SheetCode(), "A4");
  EXPECT_EQ(s.SheetWidth(), 210.0L);
  EXPECT_EQ(s.SheetHeight(), 297.0L);
  EXPECT_EQ(s.RoundWidth(), 2.5L);
  EXPECT_EQ(s.RoundHeight(), 2.5L);
  EXPECT_EQ(s.LabelStyle(), stRectangle);
  EXPECT_EQ(s.LabelGubun(), "Labels");
  EXPECT_EQ(s.SheetColor(), clInfoBk);
  EXPECT_EQ(s.LabelColor(), clWhite);
  EXPECT_EQ(s.LabelRows(), 2);
  EXPECT_EQ(s.LabelCols(), 8);
  EXPECT_EQ(s.LeftMargin(), 5.0L);
  EXPECT_EQ(s.TopMargin(), 14.0L);
  EXPECT_EQ(s.RightMargin(), 5.0L);
  EXPECT_EQ(s.BottomMargin(), 10.0L);
  EXPECT_EQ(s.DistRows(), 2.5L);
  EXPECT_EQ(s.DistCols(), 0.0L);
  EXPECT_EQ(s.ShadowColor(), clBlack);
  EXPECT_EQ(s.PrintPosition(), QPoint(0, 0));
  EXPECT_EQ(s.HoleStyle(), hsNone);
  EXPECT_EQ(s.HoleWidth(), 0.0L);
  EXPECT_EQ(s.ProtectCode(), "0000000000");
  EXPECT_TRUE(s.ImagePath().isEmpty());
  EXPECT_FALSE(s.AcceptFirstLabelPos());
  EXPECT_TRUE(s.AutoRepaint());
  EXPECT_EQ(s.LabelWidth(), 98.75L);
  EXPECT_EQ(s.LabelHeight(), 34.125L);
}

TEST(PvSheet, RepaintFollowsTheSetterKindAndAutoRepaint) {
  TdzPvSheet s;
  QSignalSpy repaints(&s, &TdzPvSheet::RepaintRequested);
  s.SetLabelName(QStringLiteral("X-1"));
  s.SetClipAdjustX(1.5L);
  s.SetSheetCode(QStringLiteral("A5"));
  // Setters for text and clip tolerances store only; geometry setters repaint when the value
  // changes.
  EXPECT_EQ(repaints.count(), 0);  // texts and clipping tolerances only store
  s.SetDistCols(1);
  EXPECT_EQ(repaints.count(), 1);
  s.SetDistCols(1);  // unchanged: nothing
  // White is already the label colour, so no repaint.
  s.SetLabelColor(clWhite);
  EXPECT_EQ(repaints.count(), 1);
  s.SetAutoRepaint(false);
  s.SetDistCols(2);
  s.SetHoleStyle(hsEllipse);
  // While AutoRepaint is off, values are stored without repainting.
  EXPECT_EQ(repaints.count(), 1);
  EXPECT_EQ(s.DistCols(), 2.0L);
  s.SetAutoRepaint(false);  // unchanged: no effect
  s.SetAutoRepaint(true);   // on again: one repaint
  EXPECT_EQ(repaints.count(), 2);
  QImage picture(4, 4, QImage::Format_ARGB32);
  picture.fill(Qt::blue);
  s.SetPicture(picture);
  // The same picture set a second time does not repaint.
  s.SetPicture(picture);
  EXPECT_EQ(repaints.count(), 3);
}

// A start label that changes fires AfterPrintPositionChange with the sheet, then the row, then the
// column, although the QPoint holds column then row.
TEST(PvSheet, StartLabelChangeFiresRowAndColumn) {
  TdzPvSheet s;
  QSignalSpy changes(&s, &TdzPvSheet::AfterPrintPositionChange);
  QSignalSpy repaints(&s, &TdzPvSheet::RepaintRequested);
  s.SetPrintPosition(QPoint(0, 0));  // the same: nothing
  EXPECT_EQ(changes.count(), 0);
  s.SetPrintPosition(QPoint(1, 3));  // column 1, row 3
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes[0][0].value<TdzPvSheet*>(), &s);
  EXPECT_EQ(changes[0][1].toInt(), 3);  // Row
  EXPECT_EQ(changes[0][2].toInt(), 1);  // Col
  EXPECT_EQ(repaints.count(), 1);
  s.SetAutoRepaint(false);
  // Suspended repainting still fires the change signal.
  s.SetPrintPosition(QPoint(0, 1));
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(repaints.count(), 1);
  EXPECT_EQ(s.SheetInfo().PrintPosition, QPoint(0, 1));
}

// ResetSheet blanks geometry, colours, clip tolerance and protect code, keeps hole, image path,
// kind and picture, and repaints once.
TEST(PvSheet, ResetSheetBlanksTheSheetAndKeepsHoleImageAndKind) {
  TdzPvSheet s;
  s.SetHoleStyle(hsEllipse);
  s.SetHoleWidth(20);
  s.SetImagePath(QStringLiteral("/img/tag.png"));
  s.SetLabelGubun(QStringLiteral("Cards"));
  s.SetClipAdjustY(3);
  s.SetProtectCode(QStringLiteral("1234567890"));
  QImage picture(4, 4, QImage::Format_ARGB32);
  picture.fill(Qt::blue);
  s.SetPicture(picture);
  QSignalSpy repaints(&s, &TdzPvSheet::RepaintRequested);
  s.ResetSheet();
  EXPECT_EQ(repaints.count(), 1);
  EXPECT_TRUE(s.AutoRepaint());
  EXPECT_EQ(s.SheetCode(), "A4");
  EXPECT_EQ(s.SheetWidth(), 210.0L);
  EXPECT_EQ(s.SheetHeight(), 297.0L);
  EXPECT_EQ(s.SheetColor(), clWhite);
  EXPECT_EQ(s.LabelRows(), 0);
  EXPECT_EQ(s.LabelCols(), 0);
  EXPECT_EQ(s.LeftMargin() + s.TopMargin() + s.RightMargin() + s.BottomMargin(), 0.0L);
  EXPECT_EQ(s.DistRows() + s.DistCols() + s.RoundWidth() + s.RoundHeight(), 0.0L);
  EXPECT_EQ(s.ClipAdjustY(), 0.0L);
  EXPECT_EQ(s.ProtectCode(), "0000000000");
  EXPECT_EQ(s.HoleStyle(), hsEllipse);
  EXPECT_EQ(s.HoleWidth(), 20.0L);
  EXPECT_EQ(s.ImagePath(), "/img/tag.png");
  EXPECT_EQ(s.LabelGubun(), "Cards");
  EXPECT_FALSE(s.Picture().isNull());

  // A caller that suspended repainting keeps it suspended.
  s.SetAutoRepaint(false);
  // With repainting suspended, ResetSheet neither repaints nor turns repainting back on.
  s.ResetSheet();
  EXPECT_FALSE(s.AutoRepaint());
  EXPECT_EQ(repaints.count(), 1);
}

// Assign copies the record, including the start label, and the picture, with one repaint and no
// position-change signal.
TEST(PvSheet, AssignCopiesRecordAndPictureWithOneRepaint) {
  TdzPvSheet source;
  source.SetLabelRows(3);
  source.SetHoleStyle(hsRectangle);
  source.SetLabelName(QStringLiteral("P-3"));
  source.SetPrintPosition(QPoint(2, 1));
  QImage picture(4, 4, QImage::Format_ARGB32);
  picture.fill(Qt::green);
  source.SetPicture(picture);
  TdzPvSheet target;
  QSignalSpy repaints(&target, &TdzPvSheet::RepaintRequested);
  QSignalSpy changes(&target, &TdzPvSheet::AfterPrintPositionChange);
  target.Assign(source);
  EXPECT_EQ(repaints.count(), 1);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(target.LabelRows(), 3);
  EXPECT_EQ(target.HoleStyle(), hsRectangle);
  EXPECT_EQ(target.LabelName(), "P-3");
  EXPECT_EQ(target.PrintPosition(), QPoint(2, 1));
  EXPECT_EQ(target.Picture(), picture);
}

// The sheet is scaled into the control minus 3 pixels for the shadow and centred along the slack
// side.
TEST(PvSheet, FitKeepsThreePixelsForTheShadow) {
  TdzPvSheet s;
  TdzPvSheet::Fit f = s.SheetFit();  // 213 x 300 holds A4 at one pixel per mm
  EXPECT_TRUE(f.valid);
  EXPECT_EQ(QRect(f.x0, f.y0, f.pw, f.ph), QRect(0, 0, 210, 297));
  EXPECT_EQ(f.scale, 1.0L);
  s.SetClientSize(QSize(400, 300));  // height limits: centred across
  f = s.SheetFit();
  // (400 - 3 - 210) / 2 = 93.5, truncated to 93.
  EXPECT_EQ(QRect(f.x0, f.y0, f.pw, f.ph), QRect(93, 0, 210, 297));
  s.SetClientSize(QSize(213, 500));  // width limits: centred down
  f = s.SheetFit();
  // (500 - 3 - 297) / 2 = 100.
  EXPECT_EQ(QRect(f.x0, f.y0, f.pw, f.ph), QRect(0, 100, 210, 297));
}

// Labels before the start label are drawn silver: rows 0 and 1 give 4, plus column 0 of row 2, so
// 5 silver and 11 white.
TEST(PvSheet, StartLabelAtRowTwoColumnOneShowsFiveSilverLabels) {
  TdzPvSheet s;
  s.SetPrintPosition(QPoint(1, 2));  // column 1 of row 2
  const QImage image = Render(s);
  int silver = 0, white = 0;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 2; ++column) {
      const QRgb pixel = image.pixel(Centre(s, column, row));
      const bool before = row < 2 || (row == 2 && column == 0);
      EXPECT_EQ(pixel, before ? qRgb(192, 192, 192) : Rgb(clWhite)) << column << "," << row;
      silver += pixel == qRgb(192, 192, 192);
      white += pixel == Rgb(clWhite);
    }
  }
  EXPECT_EQ(silver, 5);
  EXPECT_EQ(white, 11);
  // The sheet in its colour, the black shadow 3 pixels down and right, the
  // control's background beside the shadow's top.
  EXPECT_EQ(image.pixel(1, 1), Rgb(clInfoBk));
  // The sheet covers 0..209 x 0..296; the shadow, offset by 3, covers 3..212 x 3..299, so (211, 1)
  // lies above it.
  EXPECT_EQ(image.pixel(211, 299), Rgb(clBlack));
  EXPECT_EQ(image.pixel(211, 1), kBackground.rgb());
  EXPECT_EQ(image.pixel(212, 299), Rgb(clBlack));
  // The gap between the two columns shows the sheet.
  EXPECT_EQ(image.pixel(105, 100), Rgb(clInfoBk));
}

TEST(PvSheet, ShapesAndHoles) {
  struct Case {
    const char* what;
    TdzSheetStyle style;
    TdzHoleStyle hole;
    bool cornerIsLabel;  // the pixel just inside the label's corner
    bool holeOutline;    // black pixels around the hole's left edge
  };
  const Case cases[] = {
      {"rectangle", stRectangle, hsNone, true, false},
      {"ellipse", stEllipse, hsNone, false, false},
      {"rectangle hole", stRectangle, hsRectangle, true, true},
      {"ellipse hole", stEllipse, hsEllipse, false, true},
  };
  for (const Case& c : cases) {
    TdzPvSheet s;
    // Zero radii make a rectangle's corners square, so the corner pixel tells a rectangle from an
    // ellipse.
    s.SetRoundWidth(0);
    s.SetRoundHeight(0);
    s.SetLabelColor(RGBColor(255, 255, 0));
    s.SetLabelStyle(c.style);
    s.SetHoleStyle(c.hole);
    s.SetHoleLeft(30);
    s.SetHoleTop(10);
    s.SetHoleWidth(40);
    s.SetHoleHeight(14);
    const QImage image = Render(s);
    const TdzPvSheet::PixelRect r = s.LabelPixelRect(s.SheetFit(), 0, 3);
    EXPECT_EQ(image.pixel(r.left + 1, r.top + 1) == qRgb(255, 255, 0), c.cornerIsLabel) << c.what;
    // The hole is hollow: the label's colour shows inside it.
    EXPECT_EQ(image.pixel(r.left + 50, r.top + 17), qRgb(255, 255, 0)) << c.what;
    const int holeLeft = r.left + 30, holeMiddle = r.top + 17;
    int black = 0;
    // Checks one pixel on either side of the hole's left edge, to allow for rounding.
    for (int x = holeLeft - 1; x <= holeLeft + 1; ++x) black += image.pixel(x, holeMiddle) == qRgb(0, 0, 0);
    EXPECT_EQ(black > 0, c.holeOutline) << c.what;
  }
}

// A picture label with no picture draws nothing on the sheet; with a picture, each label shows it,
// and each label before the start label gets a red cross.
TEST(PvSheet, PictureLabelsAndTheRedCross) {
  TdzPvSheet s;
  s.SetLabelStyle(stImage);
  s.SetHoleStyle(hsRectangle);
  s.SetHoleLeft(10);
  s.SetHoleTop(5);
  s.SetHoleWidth(20);
  s.SetHoleHeight(10);
  s.SetPrintPosition(QPoint(1, 0));
  // Without a picture: the sheet alone, no labels and no holes.
  QImage image = Render(s);
  // Every pixel of the sheet area is the sheet colour: no labels and no holes.
  EXPECT_EQ(CountPixels(image, QRect(0, 0, 210, 297), Rgb(clInfoBk)), 210 * 297);

  QImage picture(8, 8, QImage::Format_ARGB32);
  picture.fill(QColor(0, 0, 255));
  s.SetPicture(picture);
  image = Render(s);
  const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
  EXPECT_EQ(image.pixel(Centre(s, 1, 1)), blue);
  EXPECT_GT(CountPixels(image, Inside(s, 0, 0), red), 100);  // before the start label
  EXPECT_EQ(CountPixels(image, Inside(s, 1, 0), red), 0);
  EXPECT_EQ(CountPixels(image, Inside(s, 0, 1), red), 0);
}

// A click picks the first label whose pixel rectangle contains it, with edges inclusive, so the
// shared edge at y = 48 goes to row 0.
TEST(PvSheet, ClicksPickTheFirstLabelWhosePixelsContainThePoint) {
  // 2 x 8 at one pixel per mm: columns 5..104 and 106..205, rows from
  // y = 14 in steps of 34.125 (shared edges at 48, 82, 116 ...).
  struct Case {
    const char* what;
    QPoint click;
    QPoint expected;  // (-1, -1): no change
  };
  const Case cases[] = {
      {"shared edge of rows 0 and 1", {50, 48}, {0, 0}},
      {"right edge included", {104, 30}, {0, 0}},
      {"left edge of the second column", {106, 30}, {1, 0}},
      {"inside row 5, column 1", {150, 200}, {1, 5}},
      {"gap between the columns", {105, 100}, {-1, -1}},
      {"left margin", {2, 100}, {-1, -1}},
      {"top margin", {50, 10}, {-1, -1}},
      {"shadow, outside the sheet", {211, 100}, {-1, -1}},
  };
  for (const Case& c : cases) {
    TdzPvSheet s;
    // The start is the last label, so every hit below is a change.
    s.SetPrintPosition(QPoint(1, 7));
    s.SetAcceptFirstLabelPos(true);
    EXPECT_EQ(s.LabelAt(c.click.x(), c.click.y()), c.expected) << c.what;
    QSignalSpy changes(&s, &TdzPvSheet::AfterPrintPositionChange);
    s.MouseDown(c.click.x(), c.click.y());
    // An expected x of -1 marks a miss: no signal, and the start label stays.
    const bool hit = c.expected.x() >= 0;
    EXPECT_EQ(changes.count(), hit ? 1 : 0) << c.what;
    EXPECT_EQ(s.PrintPosition(), hit ? c.expected : QPoint(1, 7)) << c.what;
  }

  TdzPvSheet s;
  QSignalSpy changes(&s, &TdzPvSheet::AfterPrintPositionChange);
  // Ignored, because clicks are not accepted yet.
  s.MouseDown(150, 200);  // not accepting clicks
  s.SetAcceptFirstLabelPos(true);
  // Clicking the current start label changes nothing and fires nothing.
  s.MouseDown(50, 30);  // the current start label
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(s.PrintPosition(), QPoint(0, 0));
}

TEST(PvSheet, SheetWithoutSizeOrTinyControlDrawsNothingAndFailsNothing) {
  struct Case {
    const char* what;
    Extended width, height;
    QSize control;
  };
  const Case cases[] = {
      {"zero width", 0, 297, {213, 300}},
      {"negative height", 210, -5, {213, 300}},
      {"control 3 pixels wide", 210, 297, {3, 300}},
      {"control 3 pixels high", 210, 297, {300, 3}},
      {"empty control", 210, 297, {0, 0}},
  };
  for (const Case& c : cases) {
    TdzPvSheet s;
    s.SetSheetWidth(c.width);
    s.SetSheetHeight(c.height);
    s.SetClientSize(c.control);
    s.SetAcceptFirstLabelPos(true);
    // A sheet without a positive size, or a control with no room left beside the 3-pixel shadow,
    // gives no valid fit.
    EXPECT_FALSE(s.SheetFit().valid) << c.what;
    // An empty control has no image to check.
    if (!c.control.isEmpty()) {
      const QImage image = Render(s);
      // Paint still fills the whole control with the background, so no magenta remains.
      EXPECT_EQ(CountPixels(image, image.rect(), kBackground.rgb()), image.width() * image.height()) << c.what;
    }
    EXPECT_EQ(s.LabelAt(1, 1), QPoint(-1, -1)) << c.what;
    QSignalSpy changes(&s, &TdzPvSheet::AfterPrintPositionChange);
    s.MouseDown(50, 100);
    EXPECT_EQ(changes.count(), 0) << c.what;
  }
  // A ten-pixel control holds a small sheet.
  TdzPvSheet s;
  s.SetClientSize(QSize(10, 10));
  const TdzPvSheet::Fit f = s.SheetFit();
  EXPECT_TRUE(f.valid);
  // 7 x 7 pixels remain; the scale is 7/297, so the width is 210 × 7/297 = 4.95, truncated to 4,
  // and x0 = (7 - 4) / 2 = 1.
  EXPECT_EQ(QRect(f.x0, f.y0, f.pw, f.ph), QRect(1, 0, 4, 7));
  EXPECT_NE(Render(s).pixel(2, 2), kBackground.rgb());
}

// Without labels, only the sheet in its colour and the shadow are drawn.
TEST(PvSheet, NoLabelsDrawsSheetAndShadowOnly) {
  TdzPvSheet s;
  s.SetLabelCols(0);
  const QImage image = Render(s);
  EXPECT_EQ(CountPixels(image, QRect(0, 0, 210, 297), Rgb(clInfoBk)), 210 * 297);
  EXPECT_EQ(image.pixel(212, 299), Rgb(clBlack));
}
