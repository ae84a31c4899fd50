#pragma once
// What the line and shape objects share: painting set-up, the shape dialog's
// common values, and the place and clip descriptors of their page objects.
#include <QPainter>

#include "objects/Graphic.h"
#include "objects/ShapeDialogs.h"

namespace ornis {

// Saves the painter, clips it to the surface's label region and sets the
// object's screen pen and brush. Pair with painter.restore().
void BeginShapePaint(QPainter& painter, const TDZGraphic& object);

// The dialog values of brush, pen, pen width and MatchBrushColor.
TShapeDialogValues CommonShapeValues(const TDZGraphic& object);
// Takes them back after OK.
void ApplyCommonShapeValues(TDZGraphic& object, const TShapeDialogValues& values);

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
