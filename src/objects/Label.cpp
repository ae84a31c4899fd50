#include "objects/Label.h"

namespace ornis {

TDZLabel::TDZLabel(TDZSurface* surface) : TDZCustomLabel(surface) {
  SetObjectType(otLabel);
  SetKindCaption(KindCaptionOf(otLabel));
}

TDZMemo::TDZMemo(TDZSurface* surface) : TDZCustomLabel(surface) {
  SetObjectType(otMemo);
  SetKindCaption(KindCaptionOf(otMemo));
}

}  // namespace ornis
