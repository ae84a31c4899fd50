#pragma once
// TDZImage: a picture on the label (an image, or clip art from the clip-art
// folder). Three size modes decide how the object's box follows the
// picture; printing stretches the picture over the box whatever the mode.
#include <QCoreApplication>

#include "objects/Graphic.h"
#include "objects/ImageDialogs.h"
#include "print/picture/StoredPicture.h"

namespace ornis {

enum TImageSizeMode : int { smOwnSize = 0, smOwnProportions = 1, smObjectArea = 2 };

class TDZImage : public TDZGraphic {
 public:
  explicit TDZImage(TDZSurface* surface, bool clipArt = false);

  const StoredPicture& Picture() const { return picture_; }
  // Setting the picture shares the given picture's bytes and decoded form.
  void SetPicture(const StoredPicture& picture);
  bool HasPicture() const { return !picture_.IsEmpty() && picture_.Width() > 0 && picture_.Height() > 0; }

  int SizeMode() const { return sizeMode_; }
  void SetSizeMode(int mode);
  bool ClipArt() const { return clipArt_; }
  // Also sets the kind caption: "剪贴画" for clip art, else "图像".
  void SetClipArt(bool value);

  void Paint(QPainter& painter) const override;
  void SetBoundsRect(const QRect& rect) override;
  bool Edit(int mode) override;
  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override;
  void BeginResize(int x, int y, int handle) override;
  void DragResize(int x, int y) override;
  void EndResize(int x, int y) override;
  bool ResizeBy(int dx, int dy) override;
  void FitToLabel() override;

  // The title of the open-picture dialog of Edit (1).
  static QString OpenPictureTitle() { return QCoreApplication::translate("ObjectType", "打开"); }

 private:
  // The rectangle the size rule makes of rect (surface pixels, from the
  // press point by a signed width and height), normalised.
  QRect SizedRect(const QRect& rect) const;
  // The point a corner handle actually uses in the own-proportions mode.
  QPoint ProportionalPoint(int x, int y) const;
  TImageDialogs* Dialogs() const;

  StoredPicture picture_;
  int sizeMode_ = smOwnProportions;
  bool clipArt_ = false;
  bool resizing_ = false;  // a handle resize that this object follows
  QSize resizeStartSize_;
};

}  // namespace ornis
