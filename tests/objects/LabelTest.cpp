// Text labels on the design surface: painting at a zoom, auto size, the
// property dialog's values and the credit text.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "designer/Designer.h"
#include "objects/Label.h"
#include "objects/ObjectDialogs.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;

namespace {

// A dialog that shows what it was given and answers as scripted.
class ScriptedDialogs : public TObjectDialogs {
 public:
  // Records the caption and a copy of the values shown; on cancel returns false and leaves the
  // values as they came, otherwise overwrites them with the scripted answer.
  bool EditLabel(const QString& caption, TLabelDialogValues& values) override {
    captions.push_back(caption);
    shown = values;
    if (!accept) return false;
    values = answer;
    return true;
  }
  bool accept = true;
  TLabelDialogValues shown;
  TLabelDialogValues answer;
  std::vector<QString> captions;
};

struct Labels : ::testing::Test {
  TdzDesigner d;  // label face 373 x 129 pixels at 100 %
  // Runs before each test, so every label is created on the default product's face.
  void SetUp() override { d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString()); }
  TDZLabel* Make(const QString& text) {
    auto* label = static_cast<TDZLabel*>(d.CreateObject(otLabel));
    label->SetCaption(text);
    label->SetVisible(true);
    return label;
  }
  QImage Render() const {
    QImage image(500, 300, QImage::Format_RGB32);
    QPainter p(&image);
    d.Paint(p, image.rect());
    return image;
  }
};

// The rows and columns holding dark (text) pixels inside a rectangle.
QRect InkBounds(const QImage& image, const QRect& area) {
  // A null QRect united with a 1 x 1 rectangle becomes that rectangle, so the result stays empty
  // only when no pixel is darker than grey 100.
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100) ink = ink.united(QRect(x, y, 1, 1));
  return ink;
}

}  // namespace

TEST_F(Labels, NewLabelsAndMemosStartWithTheInitialText) {
  TDZLabel* label = Make(QString());
  auto* fresh = static_cast<TDZLabel*>(d.CreateObject(otLabel));
  EXPECT_EQ(fresh->Caption(), QStringLiteral("输入内容"));
  EXPECT_EQ(fresh->KindCaption(), QStringLiteral("文字列"));
  auto* memo = static_cast<TDZCustomLabel*>(d.CreateObject(otMemo));
  EXPECT_EQ(memo->Caption(), QStringLiteral("输入内容"));
  EXPECT_EQ(memo->KindCaption(), QStringLiteral("备忘录"));
  // Edit(3) on a label opens its inline editor, as the credits test uses it.
  EXPECT_TRUE(memo->Edit(3));  // the base Edit: nothing opens
  EXPECT_FALSE(d.TextEditing());
  // An empty text is measured as one blank: one line high, not empty.
  const int oneLine = QFontMetrics(label->ZoomedQFont()).height();
  // Measured with the zoomed font, so the empty label is exactly one line of that font high.
  EXPECT_EQ(label->GetBoundsRect().height(), oneLine);
  EXPECT_GT(label->GetBoundsRect().width(), 0);
}

TEST_F(Labels, RightAlignedAutoSizeKeepsTheRightEdge) {
  TDZLabel* label = Make(QStringLiteral("abc"));
  label->SetAlignment(taRightJustify);
  label->SetBoundsRect(QRect(100, 20, 50, 10));
  label->SetCaption(QStringLiteral("abcdef"));  // auto size re-measures
  const QRect r = label->GetBoundsRect();
  // The right edge 100 + 50 = 150 stays put while the width grows to the measured text.
  EXPECT_EQ(r.x() + r.width(), 150);
  EXPECT_EQ(r.size(), label->MeasureText(0));
  EXPECT_NEAR(double(label->LeftMM()), double(PixelsToMM(r.x(), 100)), 1e-12);
  label->SetCaption(QStringLiteral("a"));
  // QRect::right() is x + width - 1, hence the + 1 to compare with 150.
  EXPECT_EQ(label->GetBoundsRect().right() + 1, 150);
}

TEST_F(Labels, PaintsTheZoomedTextClippedWithSilverCornerMarks) {
  TDZLabel* label = Make(QStringLiteral("HHHH"));
  label->SetObjectBounds(10, 10, 30, 8);
  const QRect at100 = label->GetBoundsRect();
  const QImage image100 = Render();
  const QRect ink100 = InkBounds(image100, at100.adjusted(1, 1, -1, -1));
  ASSERT_FALSE(ink100.isEmpty());
  // Silver marks: three pixels along each edge at every corner, nothing between.
  const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
  const int l = at100.left(), t = at100.top(), r = at100.right(), b = at100.bottom();
  for (const QPoint p : {QPoint(l, t), QPoint(l + 2, t), QPoint(l, t + 2), QPoint(r, t), QPoint(r - 2, t),
                         QPoint(l, b), QPoint(r, b), QPoint(r, b - 2)})
    EXPECT_EQ(image100.pixel(p) & 0xFFFFFF, silver & 0xFFFFFF) << p.x() << "," << p.y();
  // The marks are three pixels long, l..l+2, so l+3 is already past them.
  EXPECT_NE(image100.pixel(l + 3, t) & 0xFFFFFF, silver & 0xFFFFFF);

  d.SetZoom(200);  // 20-point text: about twice as tall
  const QRect at200 = label->GetBoundsRect();
  // 10 mm at 96 PPI doubled is 75.6 pixels, rounded to 76.
  EXPECT_EQ(at200.topLeft(), QPoint(76, 76));
  const QRect ink200 = InkBounds(Render(), at200.adjusted(1, 1, -1, -1));
  // A few pixels of slack allow for hinting at the larger size.
  EXPECT_NEAR(ink200.height(), 2 * ink100.height(), 2);
  EXPECT_NEAR(ink200.width(), 2 * ink100.width(), 3);

  // Text beyond the label's right edge (373 pixels at 100 %) is not drawn.
  d.SetZoom(100);
  // 95 mm is about 359 pixels, so a 30 mm label runs past the face's right edge at 373.
  label->SetObjectBounds(95, 10, 30, 8);
  const QImage clipped = Render();
  EXPECT_FALSE(InkBounds(clipped, QRect(label->GetBoundsRect().x(), 38, 373 - label->GetBoundsRect().x(), 20)).isEmpty());
  EXPECT_TRUE(InkBounds(clipped, QRect(373 + 3, 30, 50, 30)).isEmpty());
}

TEST_F(Labels, PropertyDialogShowsAndTakesBackTheLabel) {
  ScriptedDialogs dialogs;
  d.SetObjectDialogs(&dialogs);
  TDZLabel* label = Make(QStringLiteral("text"));
  label->SetAlignment(taCenter);
  label->SetLayout(tlBottom);
  label->SetTransparent(false);
  label->SetColor(0x00123456);
  dialogs.accept = false;
  d.SetModified(false);
  EXPECT_FALSE(label->Edit(2));
  ASSERT_EQ(dialogs.captions.size(), 1u);
  EXPECT_EQ(dialogs.captions[0], QStringLiteral("文字列 属性"));
  // The dialog numbers alignment 0 left, 1 centre, 2 right, unlike the stored order used when
  // printing (1 right, 2 centre); layout 2 is bottom.
  EXPECT_EQ(dialogs.shown.Alignment, 1);
  EXPECT_EQ(dialogs.shown.Layout, 2);
  EXPECT_FALSE(dialogs.shown.Transparent);
  EXPECT_TRUE(dialogs.shown.AutoSize);
  EXPECT_EQ(dialogs.shown.Color, 0x00123456u);
  EXPECT_EQ(dialogs.shown.Font, label->Font());
  EXPECT_FALSE(d.Modified());  // Cancel changes nothing
  EXPECT_EQ(label->Alignment(), taCenter);

  const struct {
    int alignment, layout;
    bool autoSize;
    TAlignment takenAlignment;
    TTextLayout takenLayout;
  } rows[] = {
      {2, 0, false, taRightJustify, tlTop},  // auto size off: word wrap on
      {0, 1, true, taLeftJustify, tlCenter},
      {1, 2, false, taCenter, tlBottom},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.alignment);
    dialogs.accept = true;
    // Starting from the shown values keeps the font name and other fields, so only the fields set
    // here change.
    dialogs.answer = dialogs.shown;
    dialogs.answer.Alignment = r.alignment;
    dialogs.answer.Layout = r.layout;
    dialogs.answer.AutoSize = r.autoSize;
    dialogs.answer.Transparent = true;
    dialogs.answer.Color = 0x00ABCDEF;
    dialogs.answer.Font.Size = 20;
    d.SetModified(false);
    // Edit returns false even when the dialog is accepted; the change shows in Modified instead.
    EXPECT_FALSE(label->Edit(2));
    EXPECT_TRUE(d.Modified());
    EXPECT_EQ(label->Alignment(), r.takenAlignment);
    EXPECT_EQ(label->Layout(), r.takenLayout);
    EXPECT_EQ(label->AutoSize(), r.autoSize);
    // Word wrap is always the inverse of auto size after the dialog.
    EXPECT_EQ(label->WordWrap(), !r.autoSize);
    EXPECT_TRUE(label->Transparent());
    EXPECT_EQ(label->Color(), 0x00ABCDEFu);
    EXPECT_EQ(label->Font().Size, 20);
  }
  // With auto size back on, the label takes the size of its 20-point text.
  EXPECT_FALSE(label->AutoSize());
  dialogs.answer.AutoSize = true;
  dialogs.answer.Alignment = 0;
  label->Edit(2);
  EXPECT_EQ(label->GetBoundsRect().size(), label->MeasureText(0));
}

TEST_F(Labels, TheDeveloperKeywordInAnyCaseShowsTheCredits) {
  const struct {
    QString typed;
    bool credits;
  } rows[] = {
      {QStringLiteral("{DEVELOPER}"), true},
      {QStringLiteral("{developer}"), true},
      {QStringLiteral("{DeVeLoPeR}"), true},
      {QStringLiteral("{DEVELOPER} "), false},
      {QStringLiteral("DEVELOPER"), false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed.toStdString());
    TDZLabel* label = Make(QStringLiteral("x"));
    // Auto size is switched off first so the credits turning it on can be seen.
    label->SetAutoSize(false);
    label->Edit(3);
    auto* editor = dynamic_cast<TdzPlainTextEditor*>(label->Editor());
    ASSERT_NE(editor, nullptr);
    editor->SelectAll();
    editor->Type(r.typed);
    // Losing focus commits the typed text to the caption.
    editor->LoseFocus();
    EXPECT_EQ(label->Caption(), r.credits ? TDZLabel::CreditText() : r.typed);
    // Matching ignores case but not extra characters: a trailing blank or missing braces leave the
    // typed text and auto size off.
    EXPECT_EQ(label->AutoSize(), r.credits);
  }
  // Two line breaks: the credit text is three lines.
  EXPECT_EQ(TDZLabel::CreditText().count(QLatin1Char('\n')), 2);
}
