#pragma once
// The property dialogs of the line and shape objects. The objects reach them
// through the surface's object dialogs (TDZSurface::ObjectDialogs): the
// user interface's implementation also derives from TShapeDialogs. Without
// one, Edit (2) changes nothing.
#include <QString>

#include "core/Extended.h"
#include "core/PenBrush.h"

namespace ornis {

// What the shape dialog shows and gives back. The dialog picks its pages by
// the title: a line ("直线…", "箭头…") gets the arrow page and no fill, an
// ellipse ("圆 …") only colours and line, any other shape the corner page.
struct TShapeDialogValues {
  TBrush Brush;
  TPen Pen;
  Extended PenWidth = 0.2L;  // millimetres
  bool MatchBrushColor = false;
  // The corner page (rectangles).
  bool CornersEnabled = false;
  Extended RoundWidth = 0;
  Extended RoundHeight = 0;
  // The arrow page (lines).
  bool ArrowsEnabled = false;
  int StartArrowStyle = 0;
  Extended StartArrowSize = 1;
  int EndArrowStyle = 0;
  Extended EndArrowSize = 1;
};

// What the gradient dialog shows and gives back.
struct TGradientDialogValues {
  TColor StartColor = clBlack;
  TColor EndColor = clWhite;
  int Direction = 0;  // TGradDirection
  int Precision = 100;
  bool ShowFrame = false;
  TColor FrameColor = clBlack;  // the pen colour
  Extended PenWidth = 0.2L;     // millimetres
};

class TShapeDialogs {
 public:
  virtual ~TShapeDialogs() = default;
  // True when closed with OK (values then hold what the user chose).
  virtual bool EditShape(const QString& title, TShapeDialogValues& values) = 0;
  virtual bool EditGradient(const QString& title, TGradientDialogValues& values) = 0;
};

class TDZSurface;
// The surface's shape dialogs, or null.
TShapeDialogs* ShapeDialogsOf(const TDZSurface* surface);

}  // namespace ornis
