#pragma once
// A design surface with a label for the line and shape tests.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "designer/Designer.h"
#include "objects/Ellipse.h"
#include "objects/GradRect.h"
#include "objects/Line.h"
#include "objects/Rect.h"
#include "print/PageDrawSupport.h"  // InkBox
#include "sheets/DefaultProduct.h"

namespace ornis::test {

struct ShapeSurface : ::testing::Test {
  TdzDesigner d;
  void SetUp() override { d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString()); }

  template <class T>
  T* Make(TObjectType kind) {
    T* o = dynamic_cast<T*>(d.CreateObject(kind));
    EXPECT_NE(o, nullptr) << int(kind);
    if (o) o->SetVisible(true);
    return o;
  }
  // A line whose box is (l, t, w, h) millimetres, margins included.
  TDZLine* MakeLine(TLineDirection dir, Extended l, Extended t, Extended w, Extended h) {
    TDZLine* line = Make<TDZLine>(otLine);
    line->SetObjectBounds(l, t, w, h);
    line->SetLineDirection(dir);
    return line;
  }
  // A line drawn from one pixel to another, as the drawing tool does.
  TDZLine* DrawLine(QPoint from, QPoint to) {
    TDZLine* line = Make<TDZLine>(otLine);
    line->SetBoundsRect(QRect(from, QSize(to.x() - from.x(), to.y() - from.y())));
    return line;
  }

  // The object painted alone on a white surface image.
  QImage PaintAlone(const TDZGraphic& o, QSize size = QSize(400, 250)) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    o.Paint(p);
    return image;
  }
};

}  // namespace ornis::test
