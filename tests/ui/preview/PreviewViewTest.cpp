// The preview widget: the page with its edge, margins and shadow on screen,
// scroll bars that follow the model, and mouse input reaching the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>

#include "print/TdzPreview.h"
#include "ui/preview/TdzPreviewView.h"

using namespace ornis;

namespace {

// A page of 2 x 3 labels with their outlines, a text, a gradient and a
// rectangle on each.
void RecordSamplePage(TdzPreview& preview) {
  TdzCanvas& canvas = preview.Canvas();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 2; ++col) {
      const Extended x = 20 + col * 90.0L;
      const Extended y = 40 + row * 70.0L;
      canvas.Brush = {clWhite, bsSolid};
      canvas.Pen = {clBlack, psSolid, 1};
      canvas.PenWidthMM = 0.3L;
      canvas.GradRect(ucMillimetres, x + 5, y + 5, x + 80, y + 20, GradientSpec{0x00FF8000, clWhite, 0, 64, true},
                      ClipDescriptor{}, ClipDescriptor{});
      canvas.Brush = {clRed, bsSolid};
      canvas.Rectangle(ucMillimetres, x + 5, y + 40, x + 25, y + 55);
      canvas.Brush.Style = bsClear;
      canvas.Font = {clBlack, QStringLiteral("Arial"), 14, fsBold};
      canvas.TextOut(QStringLiteral("Label %1").arg(row * 2 + col + 1), ucMillimetres, x + 30, y + 42);
      canvas.Pen = {clSilver, psSolid, 1};
      canvas.PenWidthMM = 0.1L;
      canvas.RoundRect(ucMillimetres, 1, x, y, x + 85, y + 65, 6, 6);
    }
  }
  preview.Header().SetCaption(QStringLiteral("Sample sheet"));
  preview.Header().SetAlignment(2);
  preview.Footer().SetCaption(QStringLiteral("Page {PAGE} of {NUMPAGES}"));
}

}  // namespace

TEST(PreviewView, ShowsThePageWithShadowAndMargins) {
  TdzPreview preview;
  preview.MaxZoom = 400;
  RecordSamplePage(preview);
  TdzPreviewView view(preview);
  view.resize(800, 900);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  preview.ZoomToFit();
  QApplication::processEvents();

  const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString file = QDir(QStringLiteral(ORNIS_BINARY_DIR)).filePath(QStringLiteral("preview-view.png"));
  ASSERT_TRUE(shot.save(file));

  const QPoint origin = view.viewport()->mapTo(&view, QPoint()) + preview.PageControlRect().topLeft() -
                        preview.ScrollPosition();
  const QRect page = preview.PageRectOnControl().translated(origin);
  // Black edge, white paper, black shadow bands to the right and below.
  EXPECT_EQ(shot.pixel(page.left(), page.center().y()), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(page.left() + 3, page.top() + 3), qRgb(255, 255, 255));
  EXPECT_EQ(shot.pixel(page.right() + 2, page.center().y()), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(page.center().x(), page.bottom() + 2), qRgb(0, 0, 0));
  // The shadow leaves the top-right corner's first pixels alone.
  EXPECT_NE(shot.pixel(page.right() + 2, page.top() + 1), qRgb(0, 0, 0));
  // Dotted silver margin lines: some silver pixels along the left margin.
  const QRect margins = preview.MarginRectOnControl().translated(origin);
  int silver = 0;
  for (int y = margins.top(); y < margins.bottom(); ++y)
    if (shot.pixel(margins.left(), y) == qRgb(0xC0, 0xC0, 0xC0)) ++silver;
  EXPECT_GT(silver, margins.height() / 4);
  EXPECT_LT(silver, margins.height());
  // The page content is drawn: red rectangles somewhere on the sheet.
  int red = 0;
  for (int y = page.top(); y < page.bottom(); ++y)
    for (int x = page.left(); x < page.right(); ++x)
      if (shot.pixel(x, y) == qRgb(255, 0, 0)) ++red;
  EXPECT_GT(red, 50);
}

TEST(PreviewView, ScrollBarsAndMouseDriveTheModel) {
  TdzPreview preview;
  preview.MaxZoom = 400;
  TdzPreviewView view(preview);
  view.resize(500, 400);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  preview.SetZoom(100);
  QApplication::processEvents();
  EXPECT_EQ(view.verticalScrollBar()->maximum(), preview.MaxScrollPosition().y());
  EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
  view.verticalScrollBar()->setValue(120);
  EXPECT_EQ(preview.ScrollPosition().y(), 120);

  // A click on the page zooms in by the increment.
  const QPoint onPage = preview.PageControlRect().topLeft() - preview.ScrollPosition() + QPoint(200, 200);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onPage);
  EXPECT_EQ(preview.Zoom(), 110);
  // Ctrl-drag zooms to the dragged rectangle; a tiny drag does nothing.
  const QPoint from = preview.PageControlRect().topLeft() - preview.ScrollPosition() + QPoint(100, 100);
  QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::ControlModifier, from);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::ControlModifier, from + QPoint(1, 1));
  EXPECT_EQ(preview.Zoom(), 110);
}
