/*
 * Keeps a picture object's stored picture and size mode, and turns them into its box, its
 * painting, its dialog edit and its print record. Every rectangle given to SetBoundsRect passes
 * through SizedRect, so a drag, an edit or a fit all meet the same size rule. ResizeBy applies the
 * rule to step resizes, and BeginResize, DragResize and EndResize apply it to handle drags. Those
 * three share resizing_, resizeStartSize_ and the base class's drag start and handle, and
 * BeginResize must run first because it decides whether the other two act. Edit (1) imports a file
 * and then continues as Edit (3), the property dialog.
 */
#include "objects/Image.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>

#include "core/Prompts.h"
#include "core/Rounding.h"
#include "objects/ObjectDialogs.h"
#include "objects/PictureImport.h"
#include "objects/Surface.h"
#include "print/picture/PictureRecording.h"

namespace ornis {

TDZImage::TDZImage(TDZSurface* surface, bool clipArt) : TDZGraphic(surface) {
  SetObjectType(otImage);
  SetClipArt(clipArt);
  TBrush b = Brush();
  b.Style = bsClear;
  SetBrush(b);
}

void TDZImage::SetPicture(const StoredPicture& picture) {
  picture_ = picture;
  Invalidate();
}

// Out-of-range modes are pinned to the nearest end: 5 becomes 2 (object area) and -1 becomes 0
// (own size).
void TDZImage::SetSizeMode(int mode) { sizeMode_ = std::clamp(mode, 0, 2); }

void TDZImage::SetClipArt(bool value) {
  clipArt_ = value;
  SetKindCaption(KindCaptionOf(value ? otClipArt : otImage));
}

TImageDialogs* TDZImage::Dialogs() const {
  return Surface() ? dynamic_cast<TImageDialogs*>(Surface()->ObjectDialogs()) : nullptr;
}

void TDZImage::Paint(QPainter& painter) const {
  if (!HasPicture()) return;
  // The clip change below is undone by the matching restore, so it does not leak into later
  // objects' painting.
  painter.save();
  // Intersecting with the label region keeps the picture from drawing outside the label.
  if (Surface()) painter.setClipRegion(Surface()->LabelRegion(), Qt::IntersectClip);
  const QRect b = GetBoundsRect();
  const int p = Pen().Width;
  // With a pen, the picture is inset by half the pen width, and e adds one pixel back on the far
  // side. For a box (10, 20, 100, 50) with pen 3: top-left (11, 21) and bottom-right (108, 68).
  const int e = p != 0 ? 1 : 0;
  const QPoint topLeft(b.x() + p / 2, b.y() + p / 2);
  const QPoint bottomRight(b.x() + b.width() - p + e, b.y() + b.height() - p + e);
  picture_.Draw(painter, QRectF(topLeft, bottomRight));
  painter.restore();
}

QRect TDZImage::SizedRect(const QRect& rect) const {
  // rect runs from the press point (its x and y) by a width and a height
  // that are negative when dragged to the left or upwards. The rule works on
  // the normalised rectangle; the result keeps the press point's corner.
  const int ax = rect.x(), ay = rect.y();
  const bool leftwards = rect.width() < 0, upwards = rect.height() < 0;
  // 64-bit values keep products such as pw * rh from overflowing int.
  const std::int64_t rw = std::abs(static_cast<std::int64_t>(rect.width()));
  const std::int64_t rh = std::abs(static_cast<std::int64_t>(rect.height()));
  std::int64_t w = rw, h = rh;
  const std::int64_t pw = HasPicture() ? picture_.Width() : 0, ph = HasPicture() ? picture_.Height() : 0;
  // Without a picture, or with a zero dimension, the dragged size is kept unchanged.
  if (pw > 0 && ph > 0) {
    if (sizeMode_ == smOwnSize) {
      // Own size ignores the dragged size and scales the picture by the zoom percentage, rounding
      // half to even. For example, 101 px at zoom 150 gives 151.5, which becomes 152.
      w = RoundHalfEven(static_cast<Extended>(pw) * Zoom() / 100);
      h = RoundHalfEven(static_cast<Extended>(ph) * Zoom() / 100);
    } else if (sizeMode_ == smOwnProportions) {
      // The box is first fitted to the dragged height; if that is wider than the drag, it is
      // fitted to the width instead. For a 200x100 picture and a 150x120 drag: w = 240, which is
      // too wide, so w = 150 and h = 75. Integer division truncates.
      w = pw * rh / ph;
      h = rh;
      if (rw < w) {
        w = rw;
        h = ph * rw / pw;
      }
    }
  }
  // A leftward or upward drag puts the far edge at the press point. For a press at x = 300 and w =
  // 150, l = 150.
  const std::int64_t l = leftwards ? ax - w : ax, t = upwards ? ay - h : ay;
  return QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(w), static_cast<int>(h));
}

void TDZImage::SetBoundsRect(const QRect& rect) { TDZGraphic::SetBoundsRect(SizedRect(rect)); }

bool TDZImage::ResizeBy(int dx, int dy) {
  if (Locked() || sizeMode_ == smOwnSize) return false;
  // Object-area mode, and a step on both axes in own-proportions mode, resize freely through the
  // base class.
  if (sizeMode_ != smOwnProportions || (dx != 0 && dy != 0)) return TDZGraphic::ResizeBy(dx, dy);
  if (dx == 0 && dy == 0) return false;
  const QRect b = GetBoundsRect();
  const Extended pw = HasPicture() ? picture_.Width() : 0, ph = HasPicture() ? picture_.Height() : 0;
  int w = 0, h = 0;
  if (dx != 0) {
    w = b.width() + dx;
    // A width of 10 px or less, or a missing picture, refuses the step. Box 100x50, picture
    // 400x200, dx = 20: w = 120, h = round(120 * 200 / 400) = 60.
    if (pw < 1 || w <= 10) return false;
    h = RoundHalfEven(w * ph / pw);
  } else {
    h = b.height() + dy;
    if (ph < 1 || h <= 10) return false;
    w = RoundHalfEven(h * pw / ph);
  }
  // Invalidating before and after the change repaints both the old area and the new one.
  Invalidate();
  bounds_.setSize(QSize(w, h));
  StoreMM(LeftMM(), TopMM(), Mm(w), Mm(h));
  Invalidate();
  return true;
}

void TDZImage::BeginResize(int x, int y, int handle) {
  resizing_ = false;
  if (sizeMode_ == smOwnSize) return;
  // In own-proportions mode only handles 1, 3, 6 and 8 are followed; with any other handle,
  // resizing_ stays false and the base class is never told.
  if (sizeMode_ == smOwnProportions && handle != 1 && handle != 3 && handle != 6 && handle != 8) return;
  // A locked object still starts the base resize, but resizing_ stays false, so DragResize and
  // EndResize do nothing.
  resizing_ = !Locked();
  resizeStartSize_ = GetBoundsRect().size();
  TDZGraphic::BeginResize(x, y, handle);
}

QPoint TDZImage::ProportionalPoint(int x, int y) const {
  const int w = resizeStartSize_.width(), h = resizeStartSize_.height();
  // Only the pointer's x counts. Its distance from the drag start, as a fraction of the start
  // width, moves y by the same fraction of the start height. With a start size of 200x100, a drag
  // start of (50, 50) and x = 90: f = 0.2 and dy = 20, so handle 1 gives (90, 70) and handle 3
  // gives (90, 30). A zero start width leaves the point at the drag start.
  const Extended f = w != 0 ? static_cast<Extended>(x - dragStart_.x()) / w : 0;
  const int px = dragStart_.x() + static_cast<int>(std::trunc(f * w));
  const int dy = static_cast<int>(std::trunc(f * h));
  const int py = (dragHandle_ == 1 || dragHandle_ == 8) ? dragStart_.y() + dy : dragStart_.y() - dy;
  return QPoint(px, py);
}

void TDZImage::DragResize(int x, int y) {
  if (!resizing_) return;
  if (sizeMode_ == smOwnProportions) {
    const QPoint p = ProportionalPoint(x, y);
    TDZGraphic::DragResize(p.x(), p.y());
  } else {
    TDZGraphic::DragResize(x, y);
  }
}

void TDZImage::EndResize(int x, int y) {
  if (!resizing_) return;
  resizing_ = false;
  if (sizeMode_ == smOwnProportions) {
    const QPoint p = ProportionalPoint(x, y);
    TDZGraphic::EndResize(p.x(), p.y());
  } else {
    TDZGraphic::EndResize(x, y);
  }
}

void TDZImage::FitToLabel() {
  // Object-area mode makes SizedRect keep any rectangle exactly as given.
  sizeMode_ = smObjectArea;
  TDZGraphic::FitToLabel();
}

bool TDZImage::Edit(int mode) {
  TImageDialogs* dialogs = Dialogs();
  if (mode == 1) {
    // The open dialog starts in the clip-art folder only for clip art that has dialogs; an empty
    // file name means the user cancelled.
    const QString folder = clipArt_ && dialogs ? dialogs->ClipArtFolder() : QString();
    const QString file = UserPrompts().ChooseOpenFile(OpenPictureTitle(), ImportPictureFilter(), folder);
    if (file.isEmpty()) return false;
    try {
      SetPicture(ImportPictureFile(file));
    } catch (const PictureError& e) {
      UserPrompts().ShowError(e.Message());
      return false;
    }
    // A newly chosen picture goes straight on to the property dialog.
    return Edit(3);
  }
  TImageDialogValues values;
  values.Picture = picture_;
  values.SizeMode = sizeMode_;
  if (picture_.IsJpeg()) values.Jpeg = picture_.JpegOptions();
  values.ClipArt = clipArt_;
  if (dialogs) {
    // Cancelling returns true only for a property edit (mode 2); for a new image it returns false.
    if (!dialogs->EditImage(KindCaption() + QCoreApplication::translate("ObjectType", " 属性"), values)) return mode == 2;
  } else if (mode == 2) {
    return true;  // no dialogs: a property edit changes nothing
  }
  // OK (or a new image without dialogs, which keeps what it was given).
  MarkModified();
  StoredPicture picture = values.Picture;
  if (picture.IsJpeg()) {
    try {
      // When the JPEG options cannot be applied, the error is shown and the picture is still set,
      // without the new options.
      picture.SetJpegOptions(values.Jpeg);
    } catch (const PictureError& e) {
      UserPrompts().ShowError(e.Message());
    }
  }
  SetPicture(picture);
  sizeMode_ = std::clamp(values.SizeMode, 0, 2);
  // Re-applying the current box runs it through the newly chosen size mode.
  SetBoundsRect(GetBoundsRect());
  if (Surface()) Surface()->UpdateHandles(this);
  return true;
}

void TDZImage::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  // With no picture, nothing is printed, not even the base class's part.
  if (!HasPicture()) return;
  TDZGraphic::PrintTo(preview, left, top, clipX, clipY);
  const PrintClips clips = Surface() ? BuildPrintClips(*Surface(), left, top, clipX, clipY) : PrintClips{};
  // The picture is stretched over the object's millimetre box, shifted by the page offsets;
  // without a surface the clips are empty.
  RecordPicture(preview, picture_, left + LeftMM(), top + TopMM(), left + LeftMM() + WidthMM(),
                top + TopMM() + HeightMM(), clips.Outer, clips.Inner);
}

}  // namespace ornis
