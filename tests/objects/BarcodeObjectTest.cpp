// The barcode object: serial texts, the shared engine's settings, painting
// with the pen rule, the dialog's round trip, style copying and the user's
// clipboard left alone.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include "BarcodeTestSupport.h"
#include "barcode/ModuleString.h"

using namespace ornis;
using namespace ornis::test;

namespace {

using BarcodeObject = BarcodeSurface;

// Serial numbers are exact far beyond double precision and are written
// without decimals when whole.
TEST(BarcodeSerialText, NumberTexts) {
  struct Case {
    Extended value;
    bool zeroFill;
    int width;
    const char* text;
  };
  const Case cases[] = {
      {9, true, 1, "9"},
      {10, true, 1, "1"},  // cut to its first character
      {11, true, 1, "1"},
      {7, true, 3, "007"},
      {12, true, 1, "1"},
      {12, false, 1, "12"},  // no cut without zero fill
      {1, false, 8, "1"},    // no padding either
      {1e18L, false, 1, "1000000000000000000"},
      {999999999999999999.0L, false, 1, "999999999999999999"},
      {123456789012345678.0L, true, 8, "12345678"},
      {0, true, 4, "0000"},
      {-3, false, 1, "-3"},
      {1.5L, false, 1, "1.5"},
      {0.1L, false, 1, "0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SerialText(c.value, c.zeroFill, c.width), QString::fromLatin1(c.text));
  }
}

// Start 9, step 1, zero fill, width 1: the labels print 9, 1 (of 10), 1 (of 11).
TEST_F(BarcodeObject, SerialNineOneOneWithWidthOne) {
  TDZBarcode* b = MakeBarcode();
  b->SetTypBarCode(bcCode128);
  b->SetDataGubun(dgSerial);
  b->SetStartNo(9);
  b->SetStepNo(1);
  b->SetZeroFill(true);
  b->SetNumberWidth(1);
  b->BeginPrint();
  TdzPreview preview;
  QStringList texts;
  for (int i = 0; i < 3; ++i) {
    b->PrintTo(preview, 0, 0, 0, 0);
    texts << b->BarCode();
  }
  EXPECT_EQ(texts, QStringList({"9", "1", "1"}));
  EXPECT_EQ(BarcodeTextsOnPage(preview, 1), QStringList({"9", "1", "1"}));
  EXPECT_EQ(b->CurrentNo(), 12);
}

// A serial close to 10^18 counts exactly, with prefix and suffix.
TEST_F(BarcodeObject, SerialCountsExactlyNearTenToTheEighteen) {
  TDZBarcode* b = MakeBarcode();
  b->SetTypBarCode(bcCode128);
  b->SetDataGubun(dgSerial);
  b->SetStartNo(999999999999999998.0L);
  b->SetStepNo(1);
  b->SetPrefix(QStringLiteral("N"));
  b->SetSuffix(QStringLiteral("-"));
  b->BeginPrint();
  TdzPreview preview;
  QStringList texts;
  for (int i = 0; i < 3; ++i) {
    b->PrintTo(preview, 0, 0, 0, 0);
    texts << b->BarCode();
  }
  EXPECT_EQ(texts, QStringList({"N999999999999999998-", "N999999999999999999-", "N1000000000000000000-"}));
  // Not advancing on print keeps the value for the engine to move on.
  b->BeginPrint();
  b->SetAdvanceOnPrint(false);
  b->PrintTo(preview, 0, 0, 0, 0);
  b->PrintTo(preview, 0, 0, 0, 0);
  EXPECT_EQ(b->CurrentNo(), 999999999999999998.0L);
  b->AdvanceSerial();
  EXPECT_EQ(b->CurrentNo(), 999999999999999999.0L);
}

TEST_F(BarcodeObject, NumberWidthIsClampedToOneToEight) {
  TDZBarcode* b = MakeBarcode();
  for (const auto& [given, kept] : {std::pair{0, 1}, {-5, 1}, {1, 1}, {8, 8}, {9, 8}, {1000, 8}}) {
    b->SetNumberWidth(given);
    EXPECT_EQ(b->NumberWidth(), kept) << given;
  }
}

// The engine control of the dialog: 264 x 125 pixels, one whole number of
// pixels per module, left-aligned, long guards, the digit font as given.
TEST_F(BarcodeObject, RendersWithTheSharedEngineSettings) {
  TDZBarcode* b = MakeBarcode();
  EXPECT_EQ(b->TypBarCode(), bcEan13);
  EXPECT_EQ(b->BarCode(), QStringLiteral("9771210107001"));
  const TBarcodePicture& pic = b->Picture()->Picture();
  EXPECT_EQ(pic.Size(), QSize(264, 125));
  // EAN-13 with digits: 8 blank modules + 95, so 2 pixels per module.
  const TBarcodeModules modules = BuildModules(bcEan13, QStringLiteral("9771210107001"), {});
  ASSERT_EQ(modules.Count(), 103);
  std::vector<QRect> bars;
  for (const TBarcodeItem& item : pic.Items())
    if (item.kind == TBarcodeItem::ikFill && item.color == clBlack) bars.push_back(item.rect);
  std::vector<std::pair<int, int>> expected;  // bar runs in pixels
  for (int i = 0; i < modules.Count(); ++i) {
    const char m = modules.modules[static_cast<std::size_t>(i)];
    if (m != '1' && m != '2') continue;
    if (!expected.empty() && expected.back().second == 2 * i) expected.back().second += 2;
    else expected.emplace_back(2 * i, 2 * i + 2);
  }
  ASSERT_EQ(bars.size(), expected.size());
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].left(), expected[i].first) << i;
    EXPECT_EQ(bars[i].left() + bars[i].width(), expected[i].second) << i;
  }
  EXPECT_GT(bars.front().height(), bars[3].height());  // the guard is drawn long
  // The digit font: "Arial" 16 points is 21 pixels, not scaled to the symbol.
  for (const TBarcodeItem& item : pic.Items())
    if (item.kind == TBarcodeItem::ikText) EXPECT_EQ(item.font.pixelHeight, 21) << item.text.toStdString();
  EXPECT_EQ(PictureText(*b), QStringLiteral("9771210107001"));

  // A symbol with more modules than 264 pixels widens the control.
  b->SetTypBarCode(bcCode128);
  b->SetBarCode(QStringLiteral("THIS TEXT IS MUCH TOO LONG FOR 264 PIXELS"));
  EXPECT_GT(b->Picture()->Picture().Size().width(), 264);
  EXPECT_FALSE(HasHatch(b->Picture()->Picture()));
}

// Painting: clipped to the label, stretched from (h, h) to
// (W - pw + e, H - pw + e) with pw the pen's pixel width.
TEST_F(BarcodeObject, PaintsStretchedByThePenRule) {
  TDZBarcode* b = MakeBarcode(2, 2, 30, 15);
  b->SetBackgroundColor(clYellow);
  struct Case {
    Extended penMM;
    int pw;
  };
  for (const Case& c : {Case{0.2L, 1}, Case{1.0L, 4}, Case{0, 0}}) {
    SCOPED_TRACE(c.pw);
    b->SetPenWidthMM(c.penMM);
    ASSERT_EQ(b->Pen().Width, c.pw);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      b->Paint(p);
    }
    QRect yellow;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == qRgb(255, 255, 0)) yellow |= QRect(x, y, 1, 1);
    const QRect bounds = b->GetBoundsRect();
    const int h = c.pw / 2, e = c.pw > 0 ? 1 : 0;
    EXPECT_EQ(yellow, QRect(QPoint(bounds.x() + h, bounds.y() + h),
                            QPoint(bounds.x() + bounds.width() - c.pw + e - 1, bounds.y() + bounds.height() - c.pw + e - 1)));
  }
  // Outside the label nothing is painted.
  b->SetObjectBounds(d.Sheet().WidthMM() - 5, 2, 30, 15);
  QImage image(800, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    b->Paint(p);
  }
  const int labelRight = d.LabelRegion().boundingRect().right();
  for (int y = 0; y < image.height(); ++y)
    for (int x = labelRight + 1; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x;
}

// Rendering never passes through the system clipboard.
TEST_F(BarcodeObject, LeavesTheClipboardAlone) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("what the user copied"));
  TDZBarcode* b = MakeBarcode();
  b->SetBarCode(QStringLiteral("123456789012"));
  dialogs.onBarcode = [](TBarcodeDialogValues& v) { v.Engine.TypBarCode = bcCode39Standard; };
  EXPECT_TRUE(b->Edit(2));
  TdzPreview preview;
  b->PrintTo(preview, 0, 0, 0, 0);
  EXPECT_EQ(clipboard->text(), QStringLiteral("what the user copied"));
}

// A new barcode: the engine keeps its settings and only gets the sample
// text; OK gives the object the engine's settings and text.
TEST_F(BarcodeObject, NewBarcodeTakesTheEngineOnOk) {
  dialogs.onBarcode = [](TBarcodeDialogValues& v) {
    v.Engine.TypBarCode = bcCode128;
    v.Engine.BarCode = QStringLiteral("ABC-42");
    v.Engine.ShowLabels = false;
    v.Engine.Transparent = true;
    v.Engine.BackgroundColor = clYellow;
    v.Engine.LinesColor = clBlue;
    v.Engine.Font = TFont{QStringLiteral("Arial"), 9, clRed, fsBold};
  };
  const int before = d.ObjectCount();
  auto* b = dynamic_cast<TDZBarcode*>(d.CreateObjectInRect(otBarcode, QRect(10, 10, 150, 80)));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(d.ObjectCount(), before + 1);
  ASSERT_EQ(dialogs.pushed.size(), 1u);
  EXPECT_FALSE(dialogs.pushed[0]);
  EXPECT_EQ(dialogs.given[0].Engine.BarCode, QStringLiteral("9771210107001"));
  EXPECT_EQ(b->TypBarCode(), bcCode128);
  EXPECT_EQ(b->BarCode(), QStringLiteral("ABC-42"));
  EXPECT_FALSE(b->ShowLabels());
  EXPECT_TRUE(b->Transparent());
  EXPECT_EQ(b->BackgroundColor(), clYellow);
  EXPECT_EQ(b->LinesColor(), clBlue);
  EXPECT_EQ(b->Font(), (TFont{QStringLiteral("Arial"), 9, clRed, fsBold}));
  EXPECT_EQ(b->DataGubun(), dgFixed);
  EXPECT_TRUE(d.Modified());
  // The picture is the new symbol: no digits shown, no background, blue bars.
  EXPECT_TRUE(PictureText(*b).isEmpty());
  bool blueBars = false;
  for (const TBarcodeItem& item : b->Picture()->Picture().Items()) {
    EXPECT_NE(item.color, clYellow);
    blueBars |= item.kind == TBarcodeItem::ikFill && item.color == clBlue;
  }
  EXPECT_TRUE(blueBars);
}

// Cancelling the dialog of a newly drawn barcode removes it; cancelling a
// property edit changes nothing.
TEST_F(BarcodeObject, CancelledDialogOfANewBarcodeRemovesIt) {
  dialogs.ok = false;
  const int before = d.ObjectCount();
  EXPECT_EQ(d.CreateObjectInRect(otBarcode, QRect(10, 10, 150, 80)), nullptr);
  EXPECT_EQ(d.ObjectCount(), before);
  EXPECT_FALSE(d.Modified());

  TDZBarcode* b = MakeBarcode();
  b->SetTypBarCode(bcCode39Standard);
  b->SetBarCode(QStringLiteral("KEEP"));
  d.SetModified(false);
  dialogs.onBarcode = [](TBarcodeDialogValues& v) { v.Engine.BarCode = QStringLiteral("LOST"); };
  EXPECT_FALSE(b->Edit(2));
  EXPECT_EQ(b->BarCode(), QStringLiteral("KEEP"));
  EXPECT_FALSE(d.Modified());
  // The property edit pushed the object's engine settings.
  EXPECT_TRUE(dialogs.pushed.back());
  EXPECT_EQ(dialogs.given.back().Engine.TypBarCode, bcCode39Standard);
  EXPECT_EQ(dialogs.given.back().Engine.BarCode, QStringLiteral("KEEP"));
}

// The serial source takes the settings (width rounded and clamped) and the
// engine's text, which the dialog made from the start number.
TEST_F(BarcodeObject, SerialSourceFromTheDialog) {
  TDZBarcode* b = MakeBarcode();
  dialogs.onBarcode = [](TBarcodeDialogValues& v) {
    v.DataGubun = dgSerial;
    v.Prefix = QStringLiteral("A-");
    v.Suffix = QStringLiteral("/Z");
    v.StartNo = 7;
    v.EndNo = 20;
    v.StepNo = 3;
    v.ZeroFill = true;
    v.NumberWidth = 12;  // beyond the dialog's range
    v.Engine.TypBarCode = bcCode128;
    v.Engine.BarCode = QStringLiteral("A-007/Z");
  };
  ASSERT_TRUE(b->Edit(2));
  EXPECT_EQ(b->DataGubun(), dgSerial);
  EXPECT_EQ(b->BarCode(), QStringLiteral("A-007/Z"));
  EXPECT_EQ(b->Prefix(), QStringLiteral("A-"));
  EXPECT_EQ(b->Suffix(), QStringLiteral("/Z"));
  EXPECT_EQ(b->StartNo(), 7);
  EXPECT_EQ(b->EndNo(), 20);
  EXPECT_EQ(b->StepNo(), 3);
  EXPECT_TRUE(b->ZeroFill());
  EXPECT_EQ(b->NumberWidth(), 8);
  b->BeginPrint();
  TdzPreview preview;
  b->PrintTo(preview, 0, 0, 0, 0);
  b->PrintTo(preview, 0, 0, 0, 0);
  EXPECT_EQ(BarcodeTextsOnPage(preview, 1), QStringList({"A-00000007/Z", "A-00000010/Z"}));
}

TEST_F(BarcodeObject, CopyStyleCopiesTheFontPartsOfBarcodesOnly) {
  TDZBarcode* source = MakeBarcode();
  source->SetFont(TFont{QStringLiteral("Courier"), 20, clRed, fsItalic});
  struct Case {
    int flags;
    TFont expected;
  };
  const TFont start{QStringLiteral("Arial"), 9, clBlue, fsBold};
  const Case cases[] = {
      {1, {QStringLiteral("Courier"), 9, clBlue, fsBold}},
      {2, {QStringLiteral("Arial"), 20, clBlue, fsBold}},
      {4, {QStringLiteral("Arial"), 9, clBlue, fsItalic}},
      {7, {QStringLiteral("Courier"), 20, clBlue, fsItalic}},
      {8, start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    TDZBarcode* target = MakeBarcode();
    target->SetFont(start);
    EXPECT_TRUE(target->CopyStyle(*source, c.flags));
    EXPECT_EQ(target->Font(), c.expected);
  }
  TDZBarcode* target = MakeBarcode();
  target->SetFont(start);
  TDZZipBarcode* zip = MakeZip();
  EXPECT_FALSE(target->CopyStyle(*zip, 7));
  EXPECT_EQ(target->Font(), start);
}

// The page object: a picture over the object's box on the page, with the
// label's clip descriptors, drawn as a vector picture.
TEST_F(BarcodeObject, PrintsAPictureOverItsBox) {
  d.SetRulerUnit(ruInch);  // the stored millimetres print whatever the unit
  TDZBarcode* b = MakeBarcode(4, 3, 40, 20);
  TdzPreview preview;
  b->PrintTo(preview, 10, 20, 0.5L, 0.25L);
  const auto pictures = PicturesOnPage(preview, 1);
  ASSERT_EQ(pictures.size(), 1u);
  const TdzGraphicObject* g = pictures[0];
  EXPECT_EQ(g->Left, 1400);
  EXPECT_EQ(g->Top, 2300);
  EXPECT_EQ(g->Right, 5400);
  EXPECT_EQ(g->Bottom, 4300);
  EXPECT_TRUE(g->Picture.IsVector());
  const PrintClips clips = BuildPrintClips(d, 10, 20, 0.5L, 0.25L);
  EXPECT_EQ(g->OuterClip, clips.Outer);
  EXPECT_EQ(g->InnerClip, clips.Inner);
  EXPECT_EQ(g->Picture.Vector->Frame(), QRectF(0, 0, 264, 125));
}

}  // namespace
