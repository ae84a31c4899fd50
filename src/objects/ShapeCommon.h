#pragma once
// What the line and shape objects share: painting set-up, the shape dialog's
// common values, and the clip descriptors of their page objects.
#include <QPainter>

#include "objects/Graphic.h"
#include "objects/ShapeDialogs.h"
#include "objects/ShapeRecording.h"

namespace ornis {

// Saves the painter, clips it to the surface's label region and sets the
// object's screen pen and brush. Pair with painter.restore().
void BeginShapePaint(QPainter& painter, const TDZGraphic& object);

// The dialog values of brush, pen, pen width and MatchBrushColor.
TShapeDialogValues CommonShapeValues(const TDZGraphic& object);
// Takes them back after OK.
void ApplyCommonShapeValues(TDZGraphic& object, const TShapeDialogValues& values);

// The two clip descriptors of the label at (left, top) on the page.
ShapeClips ShapePrintClips(const TDZGraphic& object, Extended left, Extended top, Extended clipX,
                           Extended clipY);
// The object's box on the page: (left + ObjectLeft, top + ObjectTop) to
// (left + ObjectLeft + ObjectWidth, top + ObjectTop + ObjectHeight).
PageBox ShapePageBox(const TDZGraphic& object, Extended left, Extended top);

}  // namespace ornis
