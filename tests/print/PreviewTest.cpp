// The preview model: pages, paper, zoom, tokens, view geometry and mouse.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QPrinterInfo>
#include <QSignalSpy>
#include <QTime>

#include "PageDrawSupport.h"
#include "core/Prompts.h"
#include "core/Rounding.h"
#include "print/TdzPreview.h"

using namespace ornis;

namespace {
const QString kPageError = QStringLiteral("TdzPreview Error...\n\nPage is out of range.");
}

TEST(Preview, StartsIdleWithOneEmptyA4PortraitPage) {
  TdzPreview preview;
  EXPECT_EQ(preview.PreviewState(), dzIdle);
  EXPECT_EQ(preview.PageCount(), 1);
  EXPECT_EQ(preview.PageNumber(), 1);
  EXPECT_EQ(preview.PaperSize(), TdzPaperSize::A4);
  EXPECT_EQ(preview.Orientation(), dzPortrait);
  EXPECT_EQ(preview.PageWidth().Value(), 21000);
  EXPECT_EQ(preview.PageHeight().Value(), 29700);
  EXPECT_EQ(preview.Zoom(), 20);
  EXPECT_EQ(std::tuple(preview.MinZoom, preview.MaxZoom, preview.ZoomIncrement), std::tuple(10, 100, 10));
  EXPECT_EQ(preview.ControlSize(), QSize(297, 210));
  EXPECT_EQ(preview.Margins().Left, 15);
  EXPECT_EQ(preview.Margins().Bottom, 25);
  EXPECT_EQ(preview.Margins().Pen.Style, psDot);
  EXPECT_EQ(preview.Shadow().Width, 3);
  EXPECT_EQ(preview.PrintCopies, 1);
  EXPECT_TRUE(preview.ClippingEnabled);
  EXPECT_FALSE(preview.ClippingOuter || preview.ClippingInner || preview.PrintLabelLayout);
  EXPECT_EQ(preview.Header().Font().Size, 12);
  EXPECT_TRUE(preview.Footer().ShowLine());
}

TEST(Preview, PaperSizesAndOrientation) {
  const struct {
    TdzPaperSize size;
    TdzOrientation orientation;
    std::int32_t width, height;
  } rows[] = {
      {TdzPaperSize::A5, dzLandscape, 21000, 14800}, {TdzPaperSize::A3, dzPortrait, 42000, 59400},
      {TdzPaperSize::B5, dzLandscape, 25000, 17600}, {TdzPaperSize::Legal, dzPortrait, 21590, 35560},
      {TdzPaperSize::Letter, dzLandscape, 27940, 21590}, {TdzPaperSize::C5, dzPortrait, 16300, 22900},
  };
  for (const auto& r : rows) {
    TdzPreview preview;
    preview.SetPaperSize(r.size);
    preview.SetOrientation(r.orientation);
    EXPECT_EQ(preview.PageWidth().Value(), r.width) << int(r.size);
    EXPECT_EQ(preview.PageHeight().Value(), r.height) << int(r.size);
    EXPECT_EQ(preview.PaperSize(), r.size);
  }
  // A size chosen while landscape is set in that orientation.
  TdzPreview preview;
  preview.SetOrientation(dzLandscape);
  preview.SetPaperSize(TdzPaperSize::A4);
  EXPECT_EQ(std::tuple(preview.PageWidth().Value(), preview.PageHeight().Value()), std::tuple(29700, 21000));
  // A custom size is swapped for landscape and reported.
  QSignalSpy sized(&preview, &TdzPreview::OnPageSizeChange);
  preview.SetPageSize(ucCentimetres, 10, 15);
  EXPECT_EQ(std::tuple(preview.PageWidth().Value(), preview.PageHeight().Value()), std::tuple(15000, 10000));
  EXPECT_EQ(preview.PaperSize(), TdzPaperSize::Custom);
  EXPECT_EQ(sized.count(), 1);
}

TEST(Preview, PagesAndNavigation) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(&prompts);
  TdzPreview preview;
  QSignalSpy changes(&preview, &TdzPreview::OnPageChange);
  QSignalSpy added(&preview, &TdzPreview::OnNewPage);
  preview.Canvas().TextOut(QStringLiteral("one"), ucMillimetres, 10, 10);
  preview.NewPage();
  preview.Canvas().TextOut(QStringLiteral("two"), ucMillimetres, 10, 10);
  preview.NewPage();
  EXPECT_EQ(preview.PageCount(), 3);
  EXPECT_EQ(preview.PageNumber(), 3);
  EXPECT_EQ(added.count(), 2);
  EXPECT_EQ(preview.Page(2).Objects.size(), 1u);
  EXPECT_EQ(preview.Page(2).Objects.front()->PageNumber, 2);

  // Going past the last page reports and changes nothing.
  changes.clear();
  EXPECT_FALSE(preview.GoToPage(4));
  EXPECT_FALSE(preview.GoToPage(0));
  EXPECT_EQ(preview.PageNumber(), 3);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(prompts.Texts(), QStringList({kPageError, kPageError}));

  preview.FirstPage();
  EXPECT_EQ(preview.PageNumber(), 1);
  preview.PriorPage();  // nothing before page 1
  preview.FirstPage();
  EXPECT_EQ(preview.PageNumber(), 1);
  preview.NextPage();
  EXPECT_EQ(preview.PageNumber(), 2);
  preview.LastPage();
  EXPECT_EQ(preview.PageNumber(), 3);
  preview.NextPage();
  EXPECT_EQ(preview.PageNumber(), 3);
  EXPECT_EQ(changes.count(), 3);
  EXPECT_EQ(changes.at(0).at(0).toInt(), 1);

  QSignalSpy cleared(&preview, &TdzPreview::OnClear);
  preview.Clear();
  EXPECT_EQ(preview.PageCount(), 1);
  EXPECT_EQ(preview.PageNumber(), 1);
  EXPECT_TRUE(preview.Page(1).Objects.empty());
  EXPECT_EQ(preview.Canvas().LastObject(), nullptr);
  EXPECT_EQ(cleared.count(), 1);
}

TEST(Preview, TokensResolveForTheirPage) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(&prompts);
  TdzPreview preview;
  for (int i = 0; i < 4; ++i) preview.NewPage();
  EXPECT_EQ(preview.ResolveTokens(QStringLiteral("Page {PAGE} of {NUMPAGES}, {PAGE}"), 2),
            QStringLiteral("Page 2 of 5, 2"));
  const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat);
  const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm"));
  EXPECT_EQ(preview.ResolveTokens(QStringLiteral("{DATE} {TIME}"), 1), date + ' ' + time);
  // A page that does not exist: reported, then the current page (5).
  EXPECT_EQ(preview.ResolveTokens(QStringLiteral("{PAGE}"), 9), QStringLiteral("5"));
  EXPECT_EQ(prompts.Texts(), QStringList({kPageError}));
}

TEST(Preview, ZoomLimitsAndSteps) {
  TdzPreview preview;
  QSignalSpy zooms(&preview, &TdzPreview::OnZoom);
  int zoomSeenInEvent = -1;
  QObject::connect(&preview, &TdzPreview::OnZoom, [&](int, int) { zoomSeenInEvent = preview.Zoom(); });
  preview.SetZoom(5);
  EXPECT_EQ(preview.Zoom(), 10);
  EXPECT_EQ(zoomSeenInEvent, 20);  // fired before the zoom changes
  preview.MaxZoom = 400;
  preview.SetZoom(500);
  EXPECT_EQ(preview.Zoom(), 400);
  preview.ZoomOut();
  EXPECT_EQ(preview.Zoom(), 390);
  preview.ZoomIn();
  preview.ZoomIn();
  EXPECT_EQ(preview.Zoom(), 400);
  EXPECT_EQ(zooms.count(), 4);  // the last ZoomIn changed nothing
  EXPECT_EQ(zooms.at(0).at(0).toInt(), 20);
  EXPECT_EQ(zooms.at(0).at(1).toInt(), 10);
}

TEST(Preview, ZoomToWidthAndToFit) {
  TdzPreview preview;
  preview.SetControlSize(QSize(800, 600));
  // trunc(760 / (8.2677 * 96) * 100) - 5 = 95 - 5
  preview.ZoomToWidth();
  EXPECT_EQ(preview.Zoom(), 90);
  // trunc(560 / (11.6929 * 96) * 100) = 49
  preview.ZoomToFit();
  EXPECT_EQ(preview.Zoom(), 49);
}

TEST(Preview, PageControlGeometry) {
  TdzPreview preview;
  preview.SetControlSize(QSize(1000, 700));
  preview.SetZoom(50);
  // R(8.2677 * 96 * 0.5 + 40) + 3 = 440, R(11.6929 * 96 * 0.5 + 40) + 3 = 604
  EXPECT_EQ(preview.PageControlRect().size(), QSize(440, 604));
  // Centred in a preview that is larger: R((1000 - 440 - 4) / 2) = 278.
  EXPECT_EQ(preview.PageControlRect().topLeft(), QPoint(278, 46));
  EXPECT_EQ(preview.ScrollRange(), QSize(0, 0));
  EXPECT_EQ(preview.PageRectOnControl(), QRect(QPoint(20, 20), QPoint(416, 580)));
  // Margins 15 mm at 50 %: R(28.35) = 28 pixels from the page's edge.
  EXPECT_EQ(preview.MarginRectOnControl().topLeft(), QPoint(48, 58));  // top 20 mm: 38

  // Higher than the preview: a vertical scroll bar; still centred across
  // (837 wide: R((1000 - 837 - 4) / 2) = R(79.5) = 80).
  preview.SetZoom(100);
  EXPECT_EQ(preview.PageControlRect().topLeft(), QPoint(80, 0));
  EXPECT_EQ(preview.ScrollRange(), QSize(0, 1166));
  preview.SetScrollPosition(QPoint(0, 5000));
  EXPECT_EQ(preview.ScrollPosition(), QPoint(0, 1166 - 696));
  // Zooming out keeps the relative place while the bar stays.
  preview.SetZoom(90);
  const int expected = RoundHalfEven((1053 - 696) / 100.0L * (470.0L / (1166 - (696 + 0.1L)) * 100));
  EXPECT_EQ(preview.ScrollPosition().y(), expected);
}

TEST(Preview, MouseModes) {
  TdzPreview preview;
  const auto mode = [&](Qt::MouseButtons b, Qt::KeyboardModifiers m) { return preview.MouseModeFor(b, m); };
  EXPECT_EQ(mode(Qt::RightButton, Qt::ControlModifier), PreviewMouseMode::Panning);
  EXPECT_EQ(mode(Qt::LeftButton, Qt::ControlModifier), PreviewMouseMode::DragZoom);
  EXPECT_EQ(mode(Qt::LeftButton, Qt::ShiftModifier), PreviewMouseMode::ZoomOut);
  EXPECT_EQ(mode(Qt::NoButton, Qt::NoModifier), PreviewMouseMode::ZoomIn);
  preview.Options.AllowPanning = false;
  EXPECT_EQ(mode(Qt::RightButton, Qt::NoModifier), PreviewMouseMode::ZoomIn);
  preview.Options.AllowMouseZoom = false;
  EXPECT_EQ(mode(Qt::LeftButton, Qt::ShiftModifier), PreviewMouseMode::None);
  EXPECT_EQ(mode(Qt::LeftButton, Qt::ControlModifier), PreviewMouseMode::DragZoom);
}

TEST(Preview, MouseZoomPanAndDragZoom) {
  TdzPreview preview;
  preview.MaxZoom = 400;
  preview.SetControlSize(QSize(600, 400));
  preview.SetZoom(50);
  QSignalSpy pageDowns(&preview, &TdzPreview::OnPageMouseDown);
  QSignalSpy downs(&preview, &TdzPreview::OnMouseDown);

  // A click zooms in by the increment; Shift zooms out.
  const auto click = [&](QPoint at, Qt::KeyboardModifiers mods) {
    preview.PageMouseDown({at, Qt::LeftButton, Qt::LeftButton, mods});
    preview.PageMouseUp({at, Qt::LeftButton, Qt::NoButton, mods});
  };
  click(QPoint(100, 100), Qt::NoModifier);
  EXPECT_EQ(preview.Zoom(), 60);
  click(QPoint(100, 100), Qt::ShiftModifier);
  EXPECT_EQ(preview.Zoom(), 50);
  // Outside the page (inside the 20-pixel border) nothing happens.
  click(QPoint(5, 5), Qt::NoModifier);
  EXPECT_EQ(preview.Zoom(), 50);
  ASSERT_EQ(downs.count(), 2);
  EXPECT_EQ(downs.at(0).at(2).toInt(), 80);  // page-control pixels less 20

  // Page positions: at 50 %, 96 pixels past the border are 2 inches.
  ASSERT_EQ(pageDowns.count(), 2);
  EXPECT_EQ(preview.PixelToUnits(20 + 96).Value, 5080);

  // Panning with the right button moves against the mouse.
  preview.SetZoom(100);
  preview.SetScrollPosition(QPoint(100, 100));
  preview.PageMouseDown({QPoint(300, 300), Qt::RightButton, Qt::RightButton, Qt::NoModifier});
  preview.PageMouseMove({QPoint(330, 290), Qt::NoButton, Qt::RightButton, Qt::NoModifier});
  EXPECT_EQ(preview.ScrollPosition(), QPoint(70, 110));
  // The page control moved with the scroll: the same screen point is now 30
  // pixels further left on it.
  preview.PageMouseMove({QPoint(300, 300), Qt::NoButton, Qt::RightButton, Qt::NoModifier});
  EXPECT_EQ(preview.ScrollPosition(), QPoint(70, 110));
  preview.PageMouseUp({QPoint(300, 300), Qt::RightButton, Qt::NoButton, Qt::NoModifier});

  // A drag zoom with hardly any area is ignored (no division by zero).
  preview.SetZoom(50);
  const auto drag = [&](QPoint from, QPoint to) {
    preview.PageMouseDown({from, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier});
    preview.PageMouseMove({to, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier});
    EXPECT_EQ(preview.DragRect(), QRect(from, QSize(to.x() - from.x(), to.y() - from.y())));
    preview.PageMouseUp({to, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier});
  };
  drag(QPoint(100, 100), QPoint(100, 100));
  drag(QPoint(100, 100), QPoint(300, 102));
  EXPECT_EQ(preview.Zoom(), 50);
  EXPECT_FALSE(preview.DragZooming());
  // A real rectangle: ratio min(396 / 100, 596 / 200) = 2.98 -> 149 %.
  drag(QPoint(100, 100), QPoint(300, 200));
  EXPECT_EQ(preview.Zoom(), 149);
}

TEST(Preview, ScreenRenderingDrawsEveryObjectAndLayoutOutlines) {
  TdzPreview preview;
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  preview.Canvas().Brush = {clRed, bsSolid};
  preview.Canvas().Pen = {clRed, psSolid, 1};
  preview.Canvas().Rectangle(ucMillimetres, 10, 10, 20, 20);
  preview.Canvas().Brush = {clBlack, bsClear};
  preview.Canvas().Pen = {clBlue, psSolid, 1};
  preview.Canvas().RoundRect(ucMillimetres, 1, 5, 5, 100, 50, 4, 4);  // label layout
  // 96 ppi: the page picture is R(8.2677 * 96) x R(11.6929 * 96).
  EXPECT_EQ(preview.PaperPixels(96), QSize(794, 1123));
  const QImage screen = preview.RenderPageImage(1, 254);
  EXPECT_EQ(screen.pixel(150, 150), qRgb(255, 0, 0));
  EXPECT_EQ(screen.pixel(500, 50), qRgb(0, 0, 255));  // the outline shows on screen

  // For the printer the outline is left out unless PrintLabelLayout.
  for (bool layout : {false, true}) {
    preview.PrintLabelLayout = layout;
    QImage printed = ornis::test::WhiteImage(1100, 600);
    QPainter p(&printed);
    preview.DrawPage(p, 1, 254, QPoint(), true);
    p.end();
    EXPECT_EQ(printed.pixel(150, 150), qRgb(255, 0, 0));
    EXPECT_EQ(printed.pixel(500, 50) == qRgb(0, 0, 255), layout);
  }
}

TEST(Preview, HeaderAndFooterSitOnTheMargins) {
  TdzPreview preview;
  TdzFont font;
  font.Size = 20;
  preview.Header().SetFont(font);
  preview.Header().SetCaption(QStringLiteral("HHHH"));
  preview.Header().SetAlignment(1);  // right
  preview.Footer().SetFont(font);
  preview.Footer().SetCaption(QStringLiteral("HH"));
  preview.Footer().SetAlignment(0);
  preview.Footer().SetShowLine(false);
  const QImage image = preview.RenderPageImage(1, 254);
  const QFontMetrics fm(ToQFont(font, 254));
  // Header: text at the top margin (200 px), right-aligned at 210 - 15 mm,
  // the rule one line below the text's top, from margin to margin.
  const QRect top = ornis::test::InkBox(image.copy(0, 0, 2100, 600));
  // The rule is 3 pixels wide (1 pixel scaled by 254 / 96) with round ends.
  EXPECT_NEAR(top.left(), 150, 2);
  EXPECT_NEAR(top.right(), 1950, 2);
  EXPECT_NEAR(top.bottom(), 200 + fm.height(), 2);
  EXPECT_GE(ornis::test::InkBox(image.copy(1000, 0, 1100, 600)).top(), 200);
  // Footer: its text ends at the bottom margin, left-aligned.
  const QRect bottom = ornis::test::InkBox(image.copy(0, 2400, 2100, 570));
  EXPECT_NEAR(bottom.left(), 150, 6);
  EXPECT_LE(bottom.bottom() + 2400, 2970 - 250);
  EXPECT_GE(bottom.top() + 2400, 2970 - 250 - fm.height());
  EXPECT_LT(bottom.right(), 1000);
}

TEST(Preview, PrinterListComesFromTheSystem) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(&prompts);
  TdzPreview preview;
  EXPECT_EQ(preview.PrinterNames(), QPrinterInfo::availablePrinterNames());
  const int before = preview.PrinterIndex();
  QSignalSpy changed(&preview, &TdzPreview::OnChangePrinter);
  EXPECT_FALSE(preview.SelectPrinter(static_cast<int>(preview.PrinterNames().size())));
  EXPECT_FALSE(preview.SelectPrinter(-1));
  EXPECT_EQ(preview.PrinterIndex(), before);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(prompts.Texts().value(0), QStringLiteral("TdzPreview Error...\n\nPrinter index is out of range."));
}
