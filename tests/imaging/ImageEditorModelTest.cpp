// The editor model: undo ring, region pattern, zoom, lifted selection, status.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryFile>

#include "imaging/ImageEditorModel.h"
#include "imaging/ImageOps.h"

namespace ornis {
namespace {

// A picture of size w by h in a single colour, stored as RGB32.
QImage Filled(int w, int h, QRgb c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

TEST(ImageUndo, UndoMaxThreeOverFiveOperations) {
  // The model is built with 3, the undo maximum named in the test.
  TImageEditorModel m(3);
  m.Load(Filled(4, 4, qRgb(0, 0, 0)), QStringLiteral("BMP"), 24);
  // Five brightness steps of 51: each state holds the grey level before it.
  TOpParams p;
  // Brightness 200 raises each step by 51, so the grey level goes 0, 51, 102, 153, 204, 255, and
  // each saved state holds the level from before its step.
  p.values[0] = 200;
  for (int i = 0; i < 5; ++i) ASSERT_EQ(m.Apply(TImageOp::Brightness, p), TImageEditorModel::Outcome::Done);
  EXPECT_EQ(qRed(m.Image().pixel(0, 0)), 255);
  // With three states kept, the newest three of five steps survive; their numbers are reused,
  // giving the order 3, 1, 2.
  EXPECT_EQ(m.Undo().StateNumbers(), (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(m.Undo().UndoWrapped());
  // Three undos restore the picture before the third operation (level 102).
  for (int i = 0; i < 3; ++i) ASSERT_EQ(m.UndoLast(), TImageUndoRing::Result::Restored);
  // The three kept states hold 102, 153 and 204, so undoing all three goes back to 102.
  EXPECT_EQ(qRed(m.Image().pixel(0, 0)), 102);
  EXPECT_FALSE(m.CanUndo());
  EXPECT_EQ(m.UndoLast(), TImageUndoRing::Result::Empty);
  EXPECT_GE(m.Undo().UndoCounter(), 0);
  // Changes remain (the counter wrapped), so closing must ask.
  EXPECT_TRUE(m.HasChanges());
  // The next state gets a number not in use.
  ASSERT_EQ(m.Apply(TImageOp::Invert, {}), TImageEditorModel::Outcome::Done);
  // After every undo the ring is empty, so the new operation is its only state.
  EXPECT_EQ(m.Undo().Count(), 1);
  // Each saved state is a file on disk, found by its number through StateFile.
  EXPECT_TRUE(QFile::exists(m.Undo().StateFile(m.Undo().StateNumbers().back())));
}

TEST(ImageUndo, RedoTakesBackWhatUndoTook) {
  TImageEditorModel m(5);
  m.Load(Filled(2, 2, qRgb(16, 32, 48)), QStringLiteral("BMP"), 24);
  // Inverting (16,32,48) gives 255 minus each channel, (239,223,207), which the redo below must
  // bring back.
  m.Apply(TImageOp::Invert, {});
  ASSERT_EQ(m.UndoLast(), TImageUndoRing::Result::Restored);
  EXPECT_EQ(m.Image().pixel(0, 0), qRgb(16, 32, 48));
  ASSERT_TRUE(m.CanRedo());
  ASSERT_EQ(m.RedoLast(), TImageUndoRing::Result::Restored);
  EXPECT_EQ(m.Image().pixel(0, 0), qRgb(239, 223, 207));
  EXPECT_TRUE(m.CanUndo());
  // A new operation drops the redo states.
  m.UndoLast();
  // Applying after an undo drops the state that redo would have used.
  m.Apply(TImageOp::FlipVertical, {});
  EXPECT_FALSE(m.CanRedo());
}

TEST(ImageUndo, AMissingStateIsReportedAndTheCounterStaysAtZeroOrAbove) {
  TImageEditorModel m(2);
  m.Load(Filled(2, 2, qRgb(1, 2, 3)), QStringLiteral("JPG"), 24);
  m.Apply(TImageOp::Invert, {});
  const QImage edited = m.Image();
  // Deleting the file behind the newest state lets the undo find nothing to restore.
  QFile::remove(m.Undo().StateFile(m.Undo().StateNumbers().back()));
  EXPECT_EQ(m.UndoLast(), TImageUndoRing::Result::Missing);
  EXPECT_EQ(m.Image(), edited);  // left as it was
  EXPECT_FALSE(m.CanUndo());
  EXPECT_EQ(m.Undo().UndoCounter(), 0);
}

TEST(ImageUndo, ARefusedOperationLeavesNoState) {
  TImageEditorModel m(5);
  // 4000 x 3000 fits the editor's limits; the resize below does not.
  m.Load(Filled(4000, 3000, qRgb(1, 2, 3)), QStringLiteral("BMP"), 24);
  TOpParams p;
  // 16384 x 16384 is over the pixel count the editor allows, so the operation is refused before it
  // changes anything.
  p.values = {16384, 16384, 0, 0};
  QString message;
  EXPECT_EQ(m.Apply(TImageOp::Resize, p, &message), TImageEditorModel::Outcome::Refused);
  EXPECT_TRUE(message.contains(QStringLiteral("16384")));
  EXPECT_FALSE(m.CanUndo());
  EXPECT_EQ(m.Image().size(), QSize(4000, 3000));
}

TEST(ImageUndo, AChangeWhoseStateCouldNotBeSavedStillCounts) {
  // A folder below a plain file cannot be made.
  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  // The undo folder is placed under a plain file, so it can never be created.
  TImageEditorModel m(3, file.fileName() + QStringLiteral("/undo"));
  m.Load(Filled(2, 2, qRgb(1, 2, 3)), QStringLiteral("BMP"), 24);
  ASSERT_EQ(m.Apply(TImageOp::Invert, {}), TImageEditorModel::Outcome::Done);  // the operation still runs
  EXPECT_FALSE(m.LastUndoSaved());
  EXPECT_FALSE(m.CanUndo());
  EXPECT_EQ(m.Undo().UndoCounter(), 0);
  EXPECT_TRUE(m.HasChanges());  // closing still asks
}

TEST(ImageRegion, InvertInsideARectangleOnly) {
  TImageEditorModel m;
  m.Load(Filled(6, 6, 0x102030), QStringLiteral("BMP"), 24);
  QPainterPath r;
  // The rectangle covers x 2 to 4 and y 1 to 2; the loop's inside test uses the same half-open
  // bounds.
  r.addRect(QRectF(2, 1, 3, 2));
  m.SetRegion(r);
  ASSERT_EQ(m.Apply(TImageOp::Invert, {}), TImageEditorModel::Outcome::Done);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      SCOPED_TRACE(QStringLiteral("%1,%2").arg(x).arg(y).toStdString());
      const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
      // Alpha is masked off; inverting 0x102030 gives 0xEFDFCF.
      EXPECT_EQ(m.Image().pixel(x, y) & 0xFFFFFF, inside ? 0xEFDFCFu : 0x102030u);
    }
  EXPECT_TRUE(m.HasRegion());  // the region stays selected
  // The region's right and bottom are shown exclusive: 2 + 3 = 5 and 1 + 2 = 3.
  EXPECT_EQ(m.StatusRegion(), QStringLiteral("(2,1)-(5,3)"));
}

TEST(ImageRegion, AnEllipseRegionLeavesTheCornersOfItsRectangle) {
  TImageEditorModel m;
  m.Load(Filled(20, 20, qRgb(0, 0, 0)), QStringLiteral("BMP"), 24);
  // The ellipse is drawn inside the 20 x 20 rectangle, so its centre (10,10) is inside and the
  // corners (0,0) and (19,19) are outside.
  m.SetRegion(TImageEditorModel::RegionShape(rkEllipse, QPoint(0, 0), QPoint(20, 20)));
  m.Apply(TImageOp::Invert, {});
  EXPECT_EQ(m.Image().pixel(10, 10), qRgb(255, 255, 255));
  EXPECT_EQ(m.Image().pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(m.Image().pixel(19, 19), qRgb(0, 0, 0));
}

TEST(ImageRegion, GrayScaleWithARegionTurnsTheWholePictureToEightBits) {
  TImageEditorModel m;
  m.Load(Filled(6, 6, qRgb(255, 0, 0)), QStringLiteral("BMP"), 24);
  QPainterPath r;
  r.addRect(QRectF(1, 1, 2, 2));
  m.SetRegion(r);
  ASSERT_EQ(m.Apply(TImageOp::GrayScale, {}), TImageEditorModel::Outcome::Done);
  EXPECT_EQ(m.BitsPerPixel(), 8);
  EXPECT_EQ(m.StatusBits(), QStringLiteral("8 BPP"));
  // Pure red gives grey 76 (0.299 x 255); the pixel at (5,5), outside the region, is grey as well.
  EXPECT_EQ(m.Image().pixel(5, 5), qRgb(76, 76, 76));
  EXPECT_EQ(m.Image().pixel(1, 1), qRgb(76, 76, 76));
}

TEST(ImageRegion, CropToRegionAndSizeChangingOperations) {
  TImageEditorModel m;
  m.Load(Filled(10, 8, qRgb(9, 9, 9)), QStringLiteral("BMP"), 24);
  // Without a region there is nothing to crop to, so the crop is refused.
  EXPECT_EQ(m.Apply(TImageOp::CropToRegion, {}), TImageEditorModel::Outcome::Refused);
  QPainterPath r;
  r.addRect(QRectF(2, 2, 4, 3));
  m.SetRegion(r);
  // With a region, a quarter turn turns only its content: the picture stays 10 x 8, and the 4 x 3
  // region becomes 3 x 4.
  ASSERT_EQ(m.Apply(TImageOp::Rotate90, {}), TImageEditorModel::Outcome::Done);
  EXPECT_EQ(m.Image().size(), QSize(10, 8));
  EXPECT_EQ(m.RegionBounds(), QRect(2, 2, 3, 4));  // the rotated copy's rectangle
  ASSERT_EQ(m.Apply(TImageOp::CropToRegion, {}), TImageEditorModel::Outcome::Done);
  EXPECT_EQ(m.Image().size(), QSize(3, 4));
  EXPECT_FALSE(m.HasRegion());
}

TEST(ImageRegion, LiftingMovesTheContentAndTheRegion) {
  TImageEditorModel m(5);
  QImage img = Filled(10, 10, qRgb(255, 255, 255));
  img.setPixel(1, 1, qRgb(0, 0, 0));
  m.Load(img, QStringLiteral("BMP"), 24);
  QPainterPath r;
  r.addRect(QRectF(0, 0, 3, 3));
  m.SetRegion(r);
  EXPECT_FALSE(m.BeginLift(QPoint(5, 5)));  // outside the region
  ASSERT_TRUE(m.BeginLift(QPoint(1, 1)));
  // Dragging from (1,1) to (6,5) moves by (5,4), so the black pixel lands at (6,5) and the
  // region's corner moves from (0,0) to (5,4).
  m.MoveLift(QPoint(6, 5));
  m.EndLift();
  EXPECT_EQ(m.Image().pixel(6, 5), qRgb(0, 0, 0));
  EXPECT_EQ(m.RegionBounds(), QRect(5, 4, 3, 3));
  // The whole lift is saved as one undo state.
  EXPECT_EQ(m.Undo().Count(), 1);
  m.UndoLast();
  EXPECT_EQ(m.Image().pixel(6, 5), qRgb(255, 255, 255));
}

TEST(ImageZoom, StepsFromFitAndFromHundred) {
  // From fit: out goes to 100, then 70, 40, 10 where zooming out stops.
  std::vector<int> seen;
  // Zoom 0 means fit to the window; zooming out from fit goes to 100 first.
  int z = 0;
  for (int i = 0; i < 5; ++i) {
    z = TImageEditorModel::ZoomedOut(z);
    seen.push_back(z);
  }
  EXPECT_EQ(seen, (std::vector<int>{100, 70, 40, 10, 10}));
  EXPECT_FALSE(TImageEditorModel::CanZoomOut(10));
  EXPECT_TRUE(TImageEditorModel::CanZoomOut(0));
  EXPECT_EQ(TImageEditorModel::ZoomedIn(0), 100);
  // From 100 in: 130 ... 790, then 800 where zooming in stops.
  z = 100;
  int steps = 0;
  while (TImageEditorModel::CanZoomIn(z)) z = TImageEditorModel::ZoomedIn(z), ++steps;
  EXPECT_EQ(z, 800);
  EXPECT_EQ(steps, 24);
  TImageEditorModel m;
  m.Load(Filled(200, 100, 0), QStringLiteral("BMP"), 24);
  m.SetZoomPercent(130);
  // 130 percent of 200 x 100 is 260 x 130; at a fixed zoom the window size given is empty.
  EXPECT_EQ(m.DisplaySize({}), QSize(260, 130));
  m.SetZoomPercent(0);
  // At fit, 200 x 100 goes into a 100 x 100 window keeping its shape, which gives 100 x 50.
  EXPECT_EQ(m.DisplaySize(QSize(100, 100)), QSize(100, 50));
}

TEST(ImageStatus, Panels) {
  TImageEditorModel m;
  m.Load(Filled(10, 3, 0), QStringLiteral("BMP"), 4);
  EXPECT_EQ(m.StatusSize(), QStringLiteral("10 X 3"));
  EXPECT_EQ(m.StatusBits(), QStringLiteral("4 BPP"));
  // A row of 10 pixels at 4 bits is 5 bytes, stored as 8, and 3 rows make 24.
  EXPECT_EQ(m.StatusMemory(), QStringLiteral("24 bytes,MEMORY"));  // 8-byte rows
  EXPECT_EQ(m.StatusRegion(), QStringLiteral("NO REGION"));
  m.Load(QImage(), QStringLiteral("BMP"), 24);
  // A null picture shows no memory size, only the message.
  EXPECT_EQ(m.StatusMemory(), QStringLiteral("File Not Saved"));
}

}  // namespace
}  // namespace ornis
