// The word-art dialog: what it shows, the page of each style, the spin boxes
// and sliders kept equal, the shadow enabling rules, what OK gives back, and
// a word art edited through the application's dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

#include "designer/Designer.h"
#include "objects/ObjectDialogs.h"
#include "objects/WordArt.h"
#include "sheets/DefaultProduct.h"
#include "ui/QtObjectDialogs.h"
#include "ui/dialogs/WordArtInfoDialog.h"

namespace ornis {
namespace {

// Sample sets every field the dialog shows. Style 1 opens the arc page, and the flags used are
// counter-clockwise, no guide, shadow on and 3-D on, so each control can be checked against a
// known value.
TWordArtDialogValues Sample() {
  TWordArtDialogValues v;
  v.Caption = QStringLiteral("光盘标题");
  v.Style = 1;
  v.Alignment = 2;
  v.Angle = 45;
  v.RotateAngle = 180;
  v.Clockwise = false;
  v.ShowGuide = false;
  v.ShowShadow = true;
  v.ShadowColor = clRed;
  v.ShadowAngle = 200;
  v.ShadowDistance = 2.5L;
  v.Shadow3D = true;
  v.Shadow3DColor = clBlue;
  v.Total3DStep = 40;
  return v;
}

// A light grey 0xC0 base in the widget's palette is how the dialog marks a disabled spin box, as
// the enabling test checks.
bool SilverBase(const QWidget* w) { return w->palette().color(QPalette::Base) == QColor(0xC0, 0xC0, 0xC0); }

TEST(WordArtDialog, ShowsTheValuesAndGivesThemBack) {
  TfmWordArtInfo d;
  const TWordArtDialogValues v = Sample();
  d.Fill(QStringLiteral("艺术字 属性"), v);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("艺术字 属性"));
  EXPECT_EQ(d.CaptionEdit()->text(), v.Caption);
  EXPECT_EQ(d.StyleList()->currentText(), QStringLiteral("圆(CD标签)"));
  EXPECT_EQ(d.Pages()->currentWidget(), d.ArcPage());
  EXPECT_EQ(d.RotateSpin()->value(), 180);
  EXPECT_EQ(d.RotateSlider()->value(), 180);
  // Clockwise false is shown by the counter-clockwise radio button being checked.
  EXPECT_TRUE(d.CounterClockwiseButton()->isChecked());
  EXPECT_FALSE(d.GuideBox()->isChecked());
  EXPECT_EQ(d.DistanceSpin()->value(), 2.5);
  EXPECT_EQ(d.StepsSpin()->value(), 40);
  EXPECT_EQ(d.AlignmentGroup()->checkedId(), 2);
  // Values read back right after Fill equal the input, so a round trip keeps every field.
  EXPECT_EQ(d.Values(), v);

  d.ChooseFont(TFont{QStringLiteral("Arial"), 20, clBlack, fsBold});
  d.SetShadowColour(clGreen);
  d.Set3DColour(clYellow);
  d.CaptionEdit()->setText(QStringLiteral("New"));
  // Style index 0 switches the stacked pages to the line page.
  d.StyleList()->setCurrentIndex(0);
  EXPECT_EQ(d.Pages()->currentWidget(), d.LinePage());
  d.AngleSlider()->setValue(300);  // a slider sets its spin box
  EXPECT_EQ(d.AngleSpin()->value(), 300);
  d.AngleSpin()->setValue(12);  // and the other way round
  EXPECT_EQ(d.AngleSlider()->value(), 12);
  // The radio buttons are exclusive, so checking clockwise unchecks counter-clockwise.
  d.ClockwiseButton()->setChecked(true);
  const TWordArtDialogValues back = d.Values();
  EXPECT_EQ(back.Caption, QStringLiteral("New"));
  EXPECT_EQ(back.Style, 0);
  EXPECT_EQ(back.Angle, 12);
  EXPECT_TRUE(back.Clockwise);
  // The size comes from the font given to ChooseFont.
  EXPECT_EQ(back.Font.Size, 20);
  EXPECT_EQ(back.ShadowColor, clGreen);
  EXPECT_EQ(back.Shadow3DColor, clYellow);
}

// The spin boxes clamp what Fill gives them. Here 2 steps rises to the minimum 3, and a distance
// of 500 falls to the maximum 300.
TEST(WordArtDialog, RangesOfTheSpinBoxes) {
  TfmWordArtInfo d;
  TWordArtDialogValues v = Sample();
  v.Total3DStep = 2;
  v.ShadowDistance = 500;
  d.Fill(QStringLiteral("t"), v);
  EXPECT_EQ(d.StepsSpin()->value(), 3);
  EXPECT_EQ(d.DistanceSpin()->value(), 300);
  EXPECT_EQ(d.StepsSpin()->maximum(), 3000);
  EXPECT_EQ(d.DistanceSpin()->minimum(), 0.1);
  EXPECT_EQ(d.DistanceSpin()->singleStep(), 0.1);
  EXPECT_EQ(d.DistanceSpin()->decimals(), 1);
  EXPECT_EQ(d.ShadowAngleSpin()->maximum(), 359);
  EXPECT_EQ(d.AngleSlider()->maximum(), 359);
}

// "阴影" enables the shadow controls and the 3-D box; the 3-D colour and
// steps follow the 3-D box only while it is enabled and ticked.
TEST(WordArtDialog, ShadowEnablingRules) {
  // Each row gives the two ticks and the expected enabled states. The second row shows that a
  // ticked 3-D box still leaves the steps disabled while the shadow is off, because the 3-D box
  // itself is then disabled.
  const struct {
    bool shadow, shadow3D;
    bool shadowControls, steps;
  } rows[] = {
      {false, false, false, false},
      {false, true, false, false},
      {true, false, true, false},
      {true, true, true, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.shadow << r.shadow3D);
    TfmWordArtInfo d;
    TWordArtDialogValues v = Sample();
    v.ShowShadow = r.shadow;
    v.Shadow3D = r.shadow3D;
    d.Fill(QStringLiteral("t"), v);
    EXPECT_EQ(d.ShadowColourButton()->isEnabled(), r.shadowControls);
    EXPECT_EQ(d.ShadowAngleSpin()->isEnabled(), r.shadowControls);
    EXPECT_EQ(d.DistanceSpin()->isEnabled(), r.shadowControls);
    EXPECT_EQ(d.Shadow3DBox()->isEnabled(), r.shadowControls);
    // Every disabled distance or steps spin box also carries the grey base.
    EXPECT_EQ(SilverBase(d.DistanceSpin()), !r.shadowControls);
    EXPECT_EQ(d.Shadow3DColourButton()->isEnabled(), r.steps);
    EXPECT_EQ(d.StepsSpin()->isEnabled(), r.steps);
    EXPECT_EQ(SilverBase(d.StepsSpin()), !r.steps);
  }
  // Ticking and unticking while the dialog is open.
  TfmWordArtInfo d;
  TWordArtDialogValues v = Sample();
  v.ShowShadow = false;
  v.Shadow3D = true;
  d.Fill(QStringLiteral("t"), v);
  // Ticking the shadow enables the already ticked 3-D box, so the steps become enabled without
  // touching the 3-D box.
  d.ShadowBox()->setChecked(true);
  EXPECT_TRUE(d.StepsSpin()->isEnabled());
  d.Shadow3DBox()->setChecked(false);
  // Unticking 3-D disables only the 3-D controls, and the shadow distance stays enabled.
  EXPECT_FALSE(d.StepsSpin()->isEnabled());
  EXPECT_TRUE(d.DistanceSpin()->isEnabled());
}

// This runs the whole path: the designer gets the application's dialog set, and the word art's
// Edit opens the modal dialog.
TEST(WordArtDialog, EditsAWordArtThroughTheWindow) {
  TdzDesigner d;
  d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  TQtObjectDialogs dialogs(nullptr, [] { return QString(); });  // the application's
  d.SetObjectDialogs(&dialogs);
  ASSERT_EQ(WordArtDialogsOf(&d), static_cast<TWordArtDialogs*>(&dialogs));
  auto* o = dynamic_cast<TDZWordArt*>(d.CreateObject(otWordArt));
  ASSERT_NE(o, nullptr);
  QString title;
  // Edit blocks in the dialog's own event loop, and the zero-delay timer fires inside that loop.
  // It fills in and accepts the open dialog.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfmWordArtInfo*>(QApplication::activeModalWidget());
    // A fatal assertion here returns only from the lambda. The title then stays empty and the
    // checks after Edit fail.
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    dialog->CaptionEdit()->setText(QStringLiteral("CD TITLE"));
    // Style index 1 comes back as wtArc.
    dialog->StyleList()->setCurrentIndex(1);
    dialog->RotateSlider()->setValue(90);
    dialog->ShadowBox()->setChecked(true);
    dialog->accept();
  });
  EXPECT_FALSE(o->Edit(2));
  EXPECT_EQ(title, QStringLiteral("艺术字 属性"));
  EXPECT_EQ(o->Caption(), QStringLiteral("CD TITLE"));
  EXPECT_EQ(o->WordartType(), wtArc);
  EXPECT_EQ(o->RotateAngle(), 90);
  EXPECT_TRUE(o->ShowShadow());
  EXPECT_EQ(o->Angle(), 30);  // the line page's angle came back unchanged
  // The dialog set is detached because it is declared after the designer and is destroyed first,
  // which would otherwise leave the designer pointing at it.
  d.SetObjectDialogs(nullptr);
}

}  // namespace
}  // namespace ornis
