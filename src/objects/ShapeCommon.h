#pragma once
// What the line and shape objects share: painting set-up, the shape dialog's
// common values, and the place and clip descriptors of their page objects.
#include <QPainter>
#include <functional>

#include "objects/Graphic.h"
#include "objects/ShapeDialogs.h"

namespace ornis {

// Saves the painter, clips it to the surface's label region and sets the
// object's screen pen and brush. Pair with painter.restore().
void BeginShapePaint(QPainter& painter, const TDZGraphic& object);

// The shape dialog of Edit (2): shows the object's brush, pen, pen width and
// MatchBrushColor with what fill adds (its own page); on OK takes what take
// reads from its page, then those common values (which repaints), and sets
// the surface's Modified flag. Nothing happens without dialogs or on Cancel.
void EditShapeProperties(TDZGraphic& object, const QString& title,
                         const std::function<void(TShapeDialogValues&)>& fill,
                         const std::function<void(const TShapeDialogValues&)>& take);

// Corners of a box on the page, millimetres.
struct PageBox {
  Extended Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The two clip descriptors of the label at (left, top) on the page (none
// without a surface).
PrintClips ShapePrintClips(const TDZGraphic& object, Extended left, Extended top, Extended clipX,
                           Extended clipY);
// The object's box on the page: (left + ObjectLeft, top + ObjectTop) to
// (left + ObjectLeft + ObjectWidth, top + ObjectTop + ObjectHeight).
PageBox ShapePageBox(const TDZGraphic& object, Extended left, Extended top);

}  // namespace ornis
