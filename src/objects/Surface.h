#pragma once
// What a design object needs from the design surface it lives on. The
// surface (TdzDesigner) implements it; objects never see the surface's class.
#include <QRect>
#include <QRegion>
#include <memory>

#include "core/Units.h"
#include "objects/TextEditor.h"
#include "sheets/Sheet.h"
#include "sheets/SheetInfo.h"

namespace ornis {

class TDZGraphic;
class TDZLabel;
class TObjectDialogs;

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

  // In-place text editing of a label: the surface makes the editor (one
  // without a window unless a view supplies its own), and keeps its
  // TextEditing flag and the label's grab handles in step: hidden from
  // TextEditingStarted to TextEditingEnded.
  virtual std::unique_ptr<TdzTextEditor> CreateTextEditor(TDZLabel& owner) {
    return std::make_unique<TdzPlainTextEditor>(owner);
  }
  virtual void TextEditingStarted(TDZGraphic* /*object*/) {}
  virtual void TextEditingEnded(TDZGraphic* /*object*/) {}
  // The property dialogs of Edit (2); none means Edit (2) changes nothing.
  virtual TObjectDialogs* ObjectDialogs() const { return nullptr; }
};

}  // namespace ornis
