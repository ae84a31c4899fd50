// The preview keeps each page's screen picture as a recording of what its
// page objects draw. Played back, the recording must show exactly what the
// objects draw directly, and objects that fill a sheet by the thousand must
// record compactly: a barcode's digits as text, not as glyph outlines.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <functional>
#include <memory>

#include "objects/Barcode.h"
#include "objects/ZipBarcode.h"
#include "print/Gradient.h"
#include "print/PageObjects.h"

namespace ornis {
namespace {

constexpr int kDpi = 96;
const QSize kPaper(400, 160);

QImage White() {
  QImage image(kPaper, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QImage Direct(const TdzBaseObject& object) {
  QImage image = White();
  QPainter painter(&image);
  object.Draw(painter, kDpi, nullptr, QPoint(0, 0));
  return image;
}

QPicture Recorded(const TdzBaseObject& object) {
  QPicture picture;
  QPainter painter(&picture);
  object.Draw(painter, kDpi, nullptr, QPoint(0, 0));
  return picture;
}

QImage Played(const QPicture& picture) {
  QImage image = White();
  QPainter painter(&image);
  painter.drawPicture(0, 0, picture);
  return image;
}

// A barcode page object as a printed barcode object records it: its symbol
// as a vector picture over the box (hundredths of a millimetre).
std::unique_ptr<TdzGraphicObject> BarcodeObject(TTypBarCode type, const QString& text, bool labels) {
  TBarcodeEngineValues values;
  values.TypBarCode = type;
  values.BarCode = text;
  values.ShowLabels = labels;
  auto object = std::make_unique<TdzGraphicObject>();
  object->Left = 200;
  object->Top = 300;
  object->Right = 6200;
  object->Bottom = 2800;
  object->Picture = TdzPicture::FromVector(RenderBarcodeSymbol(values));
  return object;
}

std::unique_ptr<TdzZipBarcode> PostalObject() {
  auto object = std::make_unique<TdzZipBarcode>();
  object->Left = 500;
  object->Top = 3200;
  object->Right = 500 + 6922;
  object->Bottom = 3200 + 420;
  object->Digits = ZipInternalCode(QStringLiteral("518057"));
  return object;
}

std::unique_ptr<TdzGradRectShape> GradientObject(std::uint8_t direction) {
  auto object = std::make_unique<TdzGradRectShape>();
  object->Left = 300;
  object->Top = 200;
  object->Right = 9300;
  object->Bottom = 3100;
  object->StartColor = 0x00804000;
  object->EndColor = clWhite;
  object->Direction = direction;
  object->Border = true;
  object->Pen = {clRed, psSolid, 1};
  object->PenWidthMM = 0.3L;
  return object;
}

// Turned text is left out: a recording replays it a fraction of a pixel
// apart from drawing it directly, however it was drawn.
TEST(PageRecording, PlaysBackExactlyAsTheObjectsDraw) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TdzBaseObject>()> make;
  };
  const Case cases[] = {
      {"Code 128 with digits", [] { return BarcodeObject(bcCode128, QStringLiteral("SN100123"), true); }},
      {"EAN-13", [] { return BarcodeObject(bcEan13, QStringLiteral("9771210107001"), true); }},
      {"postal barcode", [] { return PostalObject(); }},
      {"gradient left to right", [] { return GradientObject(gdLeftToRight); }},
      {"gradient bottom to top", [] { return GradientObject(gdBottomToTop); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<TdzBaseObject> object = c.make();
    const QImage direct = Direct(*object);
    ASSERT_NE(direct, White());  // the object draws something
    EXPECT_EQ(Played(Recorded(*object)), direct);
  }
}

// Glyph outlines of eight digits take kilobytes; as text they take a few
// hundred bytes.
TEST(PageRecording, BarcodeDigitsAreRecordedAsText) {
  const auto withDigits = BarcodeObject(bcCode128, QStringLiteral("SN100123"), true);
  const auto without = BarcodeObject(bcCode128, QStringLiteral("SN100123"), false);
  EXPECT_LT(Recorded(*withDigits).size() - Recorded(*without).size(), 1024);
}

// The gradient fill draws its bands without an outline, and leaves the pen
// and brush as it found them, as a rectangle fill does.
TEST(PageRecording, GradientFillKeepsThePainterStyle) {
  QImage image = White();
  QPainter painter(&image);
  const QPen pen(Qt::green, 3, Qt::DashLine);
  const QBrush brush(Qt::yellow, Qt::Dense4Pattern);
  painter.setPen(pen);
  painter.setBrush(brush);
  FillGradient(painter, QRect(10, 10, 50, 20), clBlack, clWhite, 100, gdTopToBottom);
  EXPECT_EQ(painter.pen(), pen);
  EXPECT_EQ(painter.brush(), brush);
  painter.end();
  // No outline: the pixel just outside the rectangle stays white.
  EXPECT_EQ(image.pixel(60, 20), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(59, 10), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace ornis
