#pragma once
// What a design object needs from the design surface it lives on. The
// surface (TdzDesigner) implements it; objects never see the surface's class.
#include <QRect>
#include <QRegion>

#include "core/Units.h"
#include "sheets/Sheet.h"
#include "sheets/SheetInfo.h"

namespace ornis {

class TDZGraphic;

class TDZSurface {
 public:
  virtual ~TDZSurface() = default;

  virtual int Zoom() const = 0;
  virtual TRulerUnit RulerUnit() const = 0;
  virtual int HorzScrollPos() const = 0;
  virtual int VertScrollPos() const = 0;
  virtual const TDZSheet& Sheet() const = 0;
  virtual const TdzSheetInfo& SheetInfo() const = 0;
  // The label shape in surface client pixels minus the hole (empty when no
  // design is open); objects paint clipped to it.
  virtual QRegion LabelRegion() const = 0;

  // True while objects are being read from a stream (auto size is held back).
  virtual bool IsReadingObjects() const = 0;
  virtual void SetModified(bool value) = 0;
  // Repositions the grab handles of the object (or of the selection, when
  // the object is grouped).
  virtual void UpdateHandles(TDZGraphic* object) = 0;
  // The area of the surface that must be painted again.
  virtual void InvalidateRect(const QRect& rect) = 0;
  // Drag outlines: drawing the same outline twice erases it. The surface
  // keeps the outlines that are shown and the view paints them as an overlay.
  virtual void ToggleFeedback(TDZGraphic* object, const QRect& rect) = 0;
};

}  // namespace ornis
