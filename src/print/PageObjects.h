#pragma once
// Page objects: the device-independent drawing records of a printed page, in
// hundredths of a millimetre. Each is made by one recording operation of
// TdzCanvas, owned by its page and never changed afterwards; Draw puts it on
// any device at any dpi.
//
// Coordinates: a page coordinate v becomes the device coordinate
// R(v / 2540 * dpi) - offset, where offset is the device's unprintable
// margin (0, 0 for screen pictures). Rectangles cover left..right-1 and
// top..bottom-1 on the device, as the platform's shape calls do.
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

#include "core/Color.h"
#include "core/Extended.h"
#include "print/ClipDescriptor.h"
#include "print/PagePicture.h"
#include "print/PageStyle.h"
#include "print/TdzValue.h"
#include "print/WordArtHook.h"

namespace ornis {

class TdzPreview;

// The kinds of page object (ObjectKind).
enum TdzObjectKind : std::int32_t {
  okText = 1,
  okLine = 2,
  okEllipse = 3,
  okRectangle = 4,
  okRoundRect = 5,
  okTextBox = 6,
  okPicture = 9,
  okZipBarcode = 21,
  okArrow = 22,
  okWordArt = 23,
  okGradRect = 24,
};

// Horizontal alignment of text boxes and of header and footer.
enum TdzTextAlignment : std::int32_t { taLeft = 0, taRight = 1, taCentre = 2 };
// Vertical layout of text boxes (the values of the design objects' layout).
enum TdzTextLayout : std::int32_t { vlTop = 0, vlCentre = 1, vlBottom = 2 };

class TdzBaseObject {
 public:
  explicit TdzBaseObject(std::int32_t kind) : ObjectKind(kind) {}
  virtual ~TdzBaseObject() = default;
  TdzBaseObject(const TdzBaseObject&) = delete;
  TdzBaseObject& operator=(const TdzBaseObject&) = delete;

  // Draws the object on a device canvas of dpi dots per inch. preview
  // resolves page tokens and tells whether it is printing (it may be null:
  // texts are then drawn as recorded). The caller sets the clip region.
  virtual void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const = 0;

  const std::int32_t ObjectKind;
  std::int32_t Left = 0;  // 0.01 mm; the start point of lines
  std::int32_t Top = 0;
  std::int32_t PageNumber = 0;  // the page the object was recorded on
  std::int32_t LayoutFlag = 0;  // 1: label-layout drawing (outlines, label pictures)
  ClipDescriptor OuterClip;
  ClipDescriptor InnerClip;
};

class TdzTextObject : public TdzBaseObject {
 public:
  TdzTextObject() : TdzBaseObject(okText) {}
  void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const override;

  TdzBrush Brush;
  TdzFont Font;
  QString Text;
  // A value taken from a record (a data field): printed exactly as it is,
  // with no page tokens resolved in it.
  bool Literal = false;

 protected:
  explicit TdzTextObject(std::int32_t kind) : TdzBaseObject(kind) {}
  // The text with its page tokens resolved for the page it was recorded on
  // (a literal text as it is).
  QString ResolvedText(const TdzPreview* preview) const;
};

class TdzTextBoxObject : public TdzTextObject {
 public:
  TdzTextBoxObject() : TdzTextObject(okTextBox) {}
  void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const override;

  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  std::int32_t Alignment = taLeft;
  std::int32_t VerticalLayout = vlTop;
  TdzPen Pen;
  bool WordWrap = false;
};

// Draws through the renderer that the word-art code installs
// (InstallWordArtRenderer); nothing until one is installed.
class TdzWordArtObject : public TdzTextObject {
 public:
  TdzWordArtObject() : TdzTextObject(okWordArt) {}
  void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const override;

  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  TdzPen Pen;
  WordArtSettings Settings;
};

class TdzLineObject : public TdzBaseObject {
 public:
  TdzLineObject() : TdzBaseObject(okLine) {}
  void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const override;

  TdzPen Pen;
  std::int32_t X2 = 0;
  std::int32_t Y2 = 0;
  Extended PenWidthMM = 0;

 protected:
  explicit TdzLineObject(std::int32_t kind) : TdzBaseObject(kind) {}
  void DrawLine(QPainter& canvas, int dpi, QPoint offset) const;
};

// The end marks of an arrow (styles of TArrowStyle) and the line's direction
// on its design box (kept for the record; drawing uses the two end points).
struct ArrowMarks {
  std::uint8_t StartStyle = 0;
  Extended StartSizeMM = 1.0L;
  std::uint8_t EndStyle = 0;
  Extended EndSizeMM = 1.0L;
  std::uint8_t LineDirection = 4;
};

class TdzArrowObject : public TdzLineObject {
 public:
  TdzArrowObject() : TdzLineObject(okArrow) {}
  void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const override;

  std::uint8_t StartStyle = 0;
  TdzValue StartSize;  // 0.01 mm
  std::uint8_t EndStyle = 0;
  TdzValue EndSize;
  std::uint8_t LineDirection = 4;
};

class TdzSimpleShape : public TdzBaseObject {
 public:
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  TdzBrush Brush;
  TdzPen Pen;
  Extended PenWidthMM = 0;

  // The device rectangle, normalised: left..right-1, top..bottom-1.
  QRect DeviceRect(int dpi, QPoint offset) const;

 protected:
  explicit TdzSimpleShape(std::int32_t kind) : TdzBaseObject(kind) {}
  // Pen (with the pen-width rule) and brush as recorded.
  void SetShapeStyle(QPainter& canvas, int dpi) const;
};

class TdzRectangleShape : public TdzSimpleShape {
 public:
  TdzRectangleShape() : TdzSimpleShape(okRectangle) {}
  void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const override;
};

class TdzEllipseShape : public TdzSimpleShape {
 public:
  TdzEllipseShape() : TdzSimpleShape(okEllipse) {}
  void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const override;
};

class TdzRoundRectShape : public TdzSimpleShape {
 public:
  TdzRoundRectShape() : TdzSimpleShape(okRoundRect) {}
  void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const override;

  std::int32_t CornerWidth = 0;  // corner ellipse, 0.01 mm
  std::int32_t CornerHeight = 0;
};

struct GradientSpec {
  TColor StartColor = clBlack;
  TColor EndColor = clWhite;
  std::uint8_t Direction = 0;  // TGradDirection
  std::int32_t Bands = 100;
  bool Border = false;
};

class TdzGradRectShape : public TdzSimpleShape {
 public:
  TdzGradRectShape() : TdzSimpleShape(okGradRect) {}
  void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const override;

  TColor StartColor = clBlack;
  TColor EndColor = clWhite;
  std::uint8_t Direction = 0;
  std::int32_t Bands = 100;
  bool Border = false;
};

class TdzZipBarcode : public TdzSimpleShape {
 public:
  TdzZipBarcode() : TdzSimpleShape(okZipBarcode) {}
  void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const override;

  // The bars' device rectangles in drawing order.
  std::vector<QRect> DeviceBars(int dpi, QPoint offset) const;

  QString Digits;  // the code string as stored by the postal barcode object
  TColor BarColor = clBlack;
  TColor BackColor = clWhite;
  bool Transparent = false;
};

class TdzGraphicObject : public TdzBaseObject {
 public:
  TdzGraphicObject() : TdzBaseObject(okPicture) {}
  void Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const override;

  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  TdzPicture Picture;  // a bitmap or a vector picture, owned (see OwnedPageCopy)
};

}  // namespace ornis
