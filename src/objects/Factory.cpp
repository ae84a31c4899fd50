/*
 * Maps an object kind to a newly built design object. Each listed kind gets its own class. The
 * arrow and the round rectangle come from factory functions of the line and rectangle classes, and
 * clip art is an image built with a second argument of true. Any built object is given the
 * surface's zoom, so its pixel bounds match the surface.
 */
#include "objects/Factory.h"

#include "objects/Barcode.h"
#include "objects/DataField.h"
#include "objects/Ellipse.h"
#include "objects/FxLabel.h"
#include "objects/GradRect.h"
#include "objects/Image.h"
#include "objects/Label.h"
#include "objects/Line.h"
#include "objects/Rect.h"
#include "objects/WordArt.h"
#include "objects/ZipBarcode.h"
#include "objects/Surface.h"

namespace ornis {

namespace {

// An object of a kind that has only the common behaviour: geometry, moving,
// resizing, selection and a frame on screen.
class TDZBasicObject : public TDZGraphic {
 public:
  TDZBasicObject(TDZSurface* surface, TObjectType kind) : TDZGraphic(surface) {
    SetObjectType(kind);
    SetKindCaption(KindCaptionOf(kind));
  }
  void Paint(QPainter& painter) const override {
    painter.save();
    painter.setPen(ToQPen(Pen()));
    painter.setBrush(ToQBrush(Brush()));
    painter.drawRect(GetBoundsRect().adjusted(0, 0, -1, -1));
    painter.restore();
  }
};

}  // namespace

std::unique_ptr<TDZGraphic> CreateObjectOfKind(TObjectType kind, TDZSurface* surface) {
  std::unique_ptr<TDZGraphic> object;
  // One line per kind: each object class replaces its TDZBasicObject line.
  switch (kind) {
    case otLabel: object = std::make_unique<TDZLabel>(surface); break;
    case otMemo: object = std::make_unique<TDZMemo>(surface); break;
    case otLine: object = std::make_unique<TDZLine>(surface); break;
    case otArrow: object = TDZLine::CreateArrow(surface); break;
    case otRect: object = std::make_unique<TDZRect>(surface); break;
    case otRoundRect: object = TDZRect::CreateRoundRect(surface); break;
    case otEllipse: object = std::make_unique<TDZEllipse>(surface); break;
    case otGradRect: object = std::make_unique<TDZGradRect>(surface); break;
    case otData: object = std::make_unique<TDZData>(surface); break;
    case otFxLabel: object = std::make_unique<TDZFxLabel>(surface); break;
    case otBarcode: object = std::make_unique<TDZBarcode>(surface); break;
    case otZipBarcode: object = std::make_unique<TDZZipBarcode>(surface); break;
    case otImage: object = std::make_unique<TDZImage>(surface); break;
    case otClipArt: object = std::make_unique<TDZImage>(surface, true); break;
    case otWordArt: object = std::make_unique<TDZWordArt>(surface); break;
    // A kind outside the list returns null before any zoom is applied.
    default: return nullptr;
  }
  // SetZoom runs UpdateBounds, which recomputes the pixel bounds and pen width at that zoom.
  // Without a surface the object keeps zoom 100.
  if (surface) object->SetZoom(surface->Zoom());
  return object;
}

}  // namespace ornis
