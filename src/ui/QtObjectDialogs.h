#pragma once
// The property dialogs the objects open from Edit (2), as real windows over
// the design view: one object that offers every kind's dialog interface, so
// that each object finds its own through the design surface.
#include <QString>
#include <QWidget>
#include <functional>

#include "objects/ObjectDialogs.h"
#include "ui/dialogs/BarcodeQtDialogs.h"
#include "ui/dialogs/DataQtDialogs.h"
#include "ui/dialogs/ImageInfoDialog.h"
#include "ui/dialogs/QtShapeDialogs.h"
#include "ui/dialogs/WordArtInfoDialog.h"

namespace ornis {

class TQtObjectDialogs : public TObjectDialogs,
                         public TQtShapeDialogs,
                         public TQtImageDialogs,
                         public TQtBarcodeDialogs,
                         public TQtDataDialogs,
                         public TQtWordArtDialogs {
 public:
  // clipArtFolder gives the surface's clip-art folder when the image dialog
  // asks. Every dialog belongs to the window that holds parent (the main
  // window for its design view) and opens centred over it.
  TQtObjectDialogs(QWidget* parent, std::function<QString()> clipArtFolder)
      : TQtShapeDialogs(Owner(parent)),
        TQtImageDialogs(Owner(parent), std::move(clipArtFolder)),
        TQtBarcodeDialogs(Owner(parent)),
        TQtDataDialogs(Owner(parent)),
        TQtWordArtDialogs(Owner(parent)),
        parent_(Owner(parent)) {}

  static QWidget* Owner(QWidget* parent) { return parent ? parent->window() : nullptr; }

  bool EditLabel(const QString& caption, TLabelDialogValues& values) override;

 private:
  QWidget* parent_;
};

}  // namespace ornis
