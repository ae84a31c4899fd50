#pragma once
// The word-art property dialog as the word art sees it. The user
// interface's object dialogs (TDZSurface::ObjectDialogs) also derive from
// TWordArtDialogs; without them Edit (2) changes nothing.
#include <QString>

#include "core/Extended.h"
#include "core/PenBrush.h"

namespace ornis {

// What the dialog shows and gives back. The spin boxes' values are kept as
// the dialog holds them; the word art truncates the whole-degree ones.
struct TWordArtDialogValues {
  QString Caption;
  int Style = 0;  // the style list's index: the WordartType
  TFont Font;
  int Alignment = 0;  // radio index: 0 left, 1 centre, 2 right
  Extended Angle = 30;
  Extended RotateAngle = 0;
  bool Clockwise = true;
  bool ShowGuide = true;
  bool ShowShadow = false;
  TColor ShadowColor = clSilver;
  Extended ShadowAngle = 315;
  Extended ShadowDistance = 1.0L;
  bool Shadow3D = false;
  TColor Shadow3DColor = clBlack;
  Extended Total3DStep = 100;

  bool operator==(const TWordArtDialogValues&) const = default;
};

class TWordArtDialogs {
 public:
  virtual ~TWordArtDialogs() = default;
  // True when closed with OK (values then hold what the user chose).
  virtual bool EditWordArt(const QString& title, TWordArtDialogValues& values) = 0;
};

class TDZSurface;
// The surface's word-art dialog, or null.
TWordArtDialogs* WordArtDialogsOf(const TDZSurface* surface);

}  // namespace ornis
