// The shape and gradient dialogs: pages by title, the rules of the colour,
// pattern and width controls, and what OK gives back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "print/ArrowHead.h"
#include "ui/dialogs/GradRectInfoDialog.h"
#include "ui/dialogs/ShapeInfoDialog.h"

namespace ornis {
namespace {

// setCurrentIndex alone never emits activated, which Qt sends only for a user's pick. Emitting it
// by hand runs whatever listens for user picks. If no entry carries data, findData gives -1 and
// the box is left with no current entry.
void Pick(QComboBox* box, int data) {
  box->setCurrentIndex(box->findData(data));
  emit box->activated(box->currentIndex());
}

// Looks the page up by index in the tab widget. A page the widget does not hold gives index -1.
bool TabShown(const TfmShapeInfo& d, QWidget* page) { return d.Pages()->isTabVisible(d.Pages()->indexOf(page)); }

// The dialog is given only a title and default values, so the pages shown and the fill controls
// enabled can depend on the title text alone.
TEST(ShapeDialog, PagesFollowTheTitle) {
  const struct {
    const char16_t* title;
    bool corner, arrow, fill;
  } rows[] = {
      {u"矩形 属性", true, false, true},
      {u"圆角矩形 属性", true, false, true},
      {u"圆 属性", false, false, true},
      {u"直线 属性", false, true, false},
      {u"箭头 属性", false, true, false},
  };
  for (const auto& r : rows) {
    TfmShapeInfo d;
    d.Fill(QString::fromUtf16(r.title), TShapeDialogValues{});
    EXPECT_EQ(d.windowTitle(), QString::fromUtf16(r.title));
    // The colour page stays visible whatever the title.
    EXPECT_TRUE(TabShown(d, d.ColourPage()));
    EXPECT_EQ(TabShown(d, d.CornerPage()), r.corner) << QString::fromUtf16(r.title);
    EXPECT_EQ(TabShown(d, d.ArrowPage()), r.arrow) << QString::fromUtf16(r.title);
    EXPECT_EQ(d.FillColourList()->isEnabled(), r.fill);
    EXPECT_EQ(d.TransparentBox()->isEnabled(), r.fill);
    EXPECT_EQ(d.PatternList()->isEnabled(), r.fill);
    EXPECT_EQ(d.MatchBox()->isEnabled(), r.fill);
  }
}

TEST(ShapeDialog, WidthsInPixelsAndMillimetres) {
  TfmShapeInfo d;
  TShapeDialogValues v;
  // A dotted pen lets the test see the style list being locked and then freed again.
  v.Pen.Style = psDot;
  d.Fill(QStringLiteral("矩形 属性"), v);
  EXPECT_EQ(d.Swatch()->Pen.Width, 1);  // round(0.2 x 96 / 25.4)
  EXPECT_EQ(d.WidthList()->currentData().toInt(), 1);
  EXPECT_TRUE(d.StyleList()->isEnabled());

  // 0.5 mm is 2 pixels: the style becomes solid and cannot be changed.
  d.WidthSpin()->setValue(0.5);
  // 0.5 x 96 / 25.4 = 1.89, which rounds to 2 px.
  EXPECT_EQ(d.Swatch()->Pen.Width, 2);
  EXPECT_EQ(d.Swatch()->Pen.Style, psSolid);
  EXPECT_FALSE(d.StyleList()->isEnabled());
  // Going back to 0.2 mm (1 px) frees the style list again.
  d.WidthSpin()->setValue(0.2);
  EXPECT_EQ(d.Swatch()->Pen.Width, 1);
  EXPECT_TRUE(d.StyleList()->isEnabled());

  // Picking 3 pixels shows 0.79375 mm cut to 0.7, and 0.7 mm is kept.
  Pick(d.WidthList(), 3);
  EXPECT_DOUBLE_EQ(d.WidthSpin()->value(), 0.7);
  EXPECT_EQ(d.Swatch()->Pen.Width, 3);
  // PenWidth keeps the shown 0.7 mm while Pen.Width keeps the picked 3 px. The two agree, since
  // round(0.7 x 96 / 25.4) = round(2.65) = 3.
  EXPECT_EQ(d.Values().PenWidth, Extended(0.7));
  EXPECT_EQ(d.Values().Pen.Width, 3);
}

TEST(ShapeDialog, FillColourPatternAndTransparency) {
  TfmShapeInfo d;
  TShapeDialogValues v;
  // A clear brush opens with the transparent box ticked.
  v.Brush = TBrush{clWhite, bsClear};
  d.Fill(QStringLiteral("矩形 属性"), v);
  EXPECT_TRUE(d.TransparentBox()->isChecked());

  // A colour chosen for a clear brush makes it solid.
  d.MatchBox()->setChecked(true);
  // setChecked does not emit clicked, so it is emitted by hand to run the dialog's reaction to a
  // real click.
  emit d.MatchBox()->clicked(true);
  d.ChooseFillColour(clRed);
  EXPECT_EQ(d.Values().Brush, (TBrush{clRed, bsSolid}));
  EXPECT_FALSE(d.TransparentBox()->isChecked());
  EXPECT_EQ(d.FillColourList()->currentData().toUInt(), clRed);
  // "采用填充色" keeps the line in the fill colour.
  EXPECT_EQ(d.Values().Pen.Color, clRed);
  EXPECT_TRUE(d.Values().MatchBrushColor);

  // A hatch ticks "透明"; ticking it again leaves the hatch.
  Pick(d.PatternList(), bsCross);
  // The cross hatch is picked through Pick, so the activated signal reaches the dialog.
  EXPECT_TRUE(d.TransparentBox()->isChecked());
  d.TransparentBox()->setChecked(true);
  emit d.TransparentBox()->clicked(true);
  EXPECT_EQ(d.Values().Brush.Style, bsCross);
  // Unticked: solid in the panel colour.
  d.TransparentBox()->setChecked(false);
  emit d.TransparentBox()->clicked(false);
  EXPECT_EQ(d.Values().Brush, (TBrush{clRed, bsSolid}));
  // Ticked on a solid brush: clear.
  d.TransparentBox()->setChecked(true);
  emit d.TransparentBox()->clicked(true);
  EXPECT_EQ(d.Values().Brush.Style, bsClear);

  // A colour outside the basic ones gets its own entry.
  d.ChooseLineColour(0x00123456);
  // The new entry's item data is the colour value itself, so currentData gives it back unchanged.
  EXPECT_EQ(d.LineColourList()->currentData().toUInt(), 0x00123456u);
  EXPECT_EQ(d.Values().Pen.Color, 0x00123456u);
}

// The first half uses an arrow title with arrows enabled. The second half uses a rectangle title
// with corners enabled, so each checks that the other kind's controls are off.
TEST(ShapeDialog, CornersAndArrowHeadsComeBack) {
  TfmShapeInfo d;
  TShapeDialogValues v;
  v.ArrowsEnabled = true;
  v.EndArrowStyle = asSolidArrow;
  v.StartArrowStyle = asSolidArrow2;  // not offered: kept unless changed
  d.Fill(QStringLiteral("箭头 属性"), v);
  EXPECT_TRUE(d.EndStyleList()->isEnabled());
  // On the arrow title the corner radius controls stay disabled.
  EXPECT_FALSE(d.RoundWidthSpin()->isEnabled());
  EXPECT_EQ(d.Values().StartArrowStyle, asSolidArrow2);
  Pick(d.EndStyleList(), asEllipse);
  d.EndSizeSpin()->setValue(3.5);
  EXPECT_EQ(d.Values().EndArrowStyle, asEllipse);
  EXPECT_EQ(d.Values().EndArrowSize, Extended(3.5));
  // The start list holds 4 entries, and asSolidArrow2 was still given back unchanged above.
  EXPECT_EQ(d.StartStyleList()->count(), 4);

  TfmShapeInfo r;
  TShapeDialogValues rv;
  rv.CornersEnabled = true;
  r.Fill(QStringLiteral("矩形 属性"), rv);
  EXPECT_FALSE(r.Swatch()->Rounded);
  r.RoundWidthSpin()->setValue(2);
  // With only the width set and the height still at its default, the swatch stays square. It turns
  // rounded once the height is set as well.
  EXPECT_FALSE(r.Swatch()->Rounded);
  r.RoundHeightSpin()->setValue(1.5);
  EXPECT_TRUE(r.Swatch()->Rounded);
  EXPECT_EQ(r.Values().RoundWidth, Extended(2));
  EXPECT_EQ(r.Values().RoundHeight, Extended(1.5));
  // On a rectangle the arrow style lists are disabled.
  EXPECT_FALSE(r.StartStyleList()->isEnabled());
}

TEST(GradientDialog, FrameControlsFollowTheFrameBox) {
  TfmGradRectInfo d;
  TGradientDialogValues v;
  // Direction 2 selects the third entry of the direction list.
  v.Direction = 2;
  v.Precision = 40;
  d.Fill(QStringLiteral("渐变色 属性"), v);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("渐变色 属性"));
  EXPECT_EQ(d.DirectionList()->currentText(), QStringLiteral("从上到下"));
  EXPECT_FALSE(d.WidthSpin()->isEnabled());
  EXPECT_FALSE(d.FrameColourButton()->isEnabled());
  // setChecked alone, with no clicked emitted, is enough to enable the frame width and colour.
  d.FrameBox()->setChecked(true);
  EXPECT_TRUE(d.WidthSpin()->isEnabled());
  EXPECT_TRUE(d.FrameColourButton()->isEnabled());

  d.SetStartColour(clRed);
  d.SetFrameColour(clBlue);
  d.DirectionList()->setCurrentIndex(1);
  d.PrecisionSpin()->setValue(3000);
  d.WidthSpin()->setValue(1.5);
  const TGradientDialogValues out = d.Values();
  EXPECT_EQ(out.StartColor, clRed);
  // The end colour, never set here, comes back as clWhite.
  EXPECT_EQ(out.EndColor, clWhite);
  EXPECT_EQ(out.FrameColor, clBlue);
  EXPECT_EQ(out.Direction, 1);
  EXPECT_EQ(out.Precision, 3000);
  EXPECT_TRUE(out.ShowFrame);
  EXPECT_EQ(out.PenWidth, Extended(1.5));
  // The precision spin stops at 2 at its low end, while 3000 was accepted above.
  EXPECT_EQ(d.PrecisionSpin()->minimum(), 2);
}

}  // namespace
}  // namespace ornis
