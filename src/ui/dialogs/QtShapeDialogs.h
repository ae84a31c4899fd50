#pragma once
// The shape and gradient dialogs as real windows over a parent. The
// application's object dialogs (given to the design surface) derive from
// this as well, so that lines and shapes find it.
#include <QWidget>

#include "objects/ShapeDialogs.h"

namespace ornis {

class TQtShapeDialogs : public TShapeDialogs {
 public:
  explicit TQtShapeDialogs(QWidget* parent) : shapeParent_(parent) {}
  bool EditShape(const QString& title, TShapeDialogValues& values) override;
  bool EditGradient(const QString& title, TGradientDialogValues& values) override;

 private:
  QWidget* shapeParent_;
};

}  // namespace ornis
