#include "objects/Factory.h"

#include "objects/Label.h"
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
  switch (kind) {
    case otLabel: object = std::make_unique<TDZLabel>(surface); break;
    case otMemo: object = std::make_unique<TDZMemo>(surface); break;
    case otArrow: object = std::make_unique<TDZBasicObject>(surface, otLine); break;
    case otClipArt:
      object = std::make_unique<TDZBasicObject>(surface, otImage);
      object->SetKindCaption(KindCaptionOf(otClipArt));
      break;
    case otRoundRect: object = std::make_unique<TDZBasicObject>(surface, otRect); break;
    default:
      if (!IsCreatableKind(kind)) return nullptr;
      object = std::make_unique<TDZBasicObject>(surface, kind);
      break;
  }
  if (surface) object->SetZoom(surface->Zoom());
  return object;
}

}  // namespace ornis
