#pragma once
// The base of every design object: geometry in millimetres (the truth),
// pixel bounds derived at the surface's zoom and scroll, pen and brush,
// moving and resizing by mouse and keyboard, and recording onto a page.
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdint>

#include "core/Extended.h"
#include "core/PenBrush.h"
#include "core/Units.h"
#include "objects/ObjectType.h"
#include "print/ClipDescriptor.h"

namespace ornis {

class TdzPreview;
class TDZSurface;

using ObjectId = std::uint64_t;

// The two clip descriptors of every page object an object records.
struct PrintClips {
  ClipDescriptor Outer;
  ClipDescriptor Inner;
};

// Fills the clip descriptors for a label placed at (left, top) on the page,
// widened (outer) and narrowed (inner) by the tolerances clipX and clipY.
PrintClips BuildPrintClips(const TDZSurface& surface, Extended left, Extended top, Extended clipX,
                           Extended clipY);

class TDZGraphic {
 public:
  explicit TDZGraphic(TDZSurface* surface);
  virtual ~TDZGraphic();
  TDZGraphic(const TDZGraphic&) = delete;
  TDZGraphic& operator=(const TDZGraphic&) = delete;

  ObjectId Id() const { return id_; }
  // An object put back by undo or redo takes the id of the one it stands for
  // (that id is not in use: ids are never handed out twice).
  void RestoreId(ObjectId id) { id_ = id; }
  TObjectType ObjectType() const { return objectType_; }
  const QString& KindCaption() const { return kindCaption_; }
  void SetKindCaption(const QString& caption) { kindCaption_ = caption; }
  TDZSurface* Surface() const { return surface_; }
  static constexpr int Tag = 10001;

  // Measures presented in the object's ruler unit (millimetres or inches).
  Extended ObjectLeft() const { return MMToUnit(left_, rulerUnit_); }
  Extended ObjectTop() const { return MMToUnit(top_, rulerUnit_); }
  Extended ObjectWidth() const { return MMToUnit(width_, rulerUnit_); }
  Extended ObjectHeight() const { return MMToUnit(height_, rulerUnit_); }
  Extended PenWidth() const { return MMToUnit(penWidth_, rulerUnit_); }
  void SetObjectLeft(Extended v);
  void SetObjectTop(Extended v);
  void SetObjectWidth(Extended v);
  void SetObjectHeight(Extended v);
  void SetPenWidth(Extended v);

  // The stored millimetres.
  Extended LeftMM() const { return left_; }
  Extended TopMM() const { return top_; }
  Extended WidthMM() const { return width_; }
  Extended HeightMM() const { return height_; }
  Extended PenWidthMM() const { return penWidth_; }
  void SetPenWidthMM(Extended mm);

  TRulerUnit RulerUnit() const { return rulerUnit_; }
  void SetRulerUnit(TRulerUnit unit) { rulerUnit_ = unit; }
  int Zoom() const { return zoom_; }
  void SetZoom(int zoom);

  const TPen& Pen() const { return pen_; }
  const TBrush& Brush() const { return brush_; }
  void SetPen(const TPen& pen);
  void SetBrush(const TBrush& brush);
  void SetPenColor(TColor c);
  void SetBrushColor(TColor c);

  bool MatchBrushColor() const { return matchBrushColor_; }
  void SetMatchBrushColor(bool v) { matchBrushColor_ = v; }
  bool Locked() const { return locked_; }
  void SetLocked(bool v) { locked_ = v; }
  int GroupId() const { return groupId_; }
  void SetGroupId(int id) { groupId_ = id; }
  QRect GroupBounds;  // pixels: the outermost selected group, set when a handle resize starts
  bool Visible() const { return visible_; }
  void SetVisible(bool v);

  // Virtual operations, in their fixed order.
  virtual bool HitTest(int x, int y) const;
  virtual void UpdateBounds();
  virtual void SetBoundsRect(const QRect& rect);
  virtual void SetObjectBounds(Extended left, Extended top, Extended width, Extended height);
  virtual bool Edit(int mode);
  virtual bool CopyStyle(const TDZGraphic& source, int flags);
  virtual void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX,
                       Extended clipY);
  virtual QRect GetBoundsRect() const;
  virtual void DrawFeedback(const QRect& rect);
  virtual void BeginMove(int x, int y);
  virtual void DragMove(int x, int y);
  virtual void EndMove(int x, int y);
  virtual void CancelMove();
  virtual void BeginResize(int x, int y, int handle);
  virtual void DragResize(int x, int y);
  virtual void EndResize(int x, int y);
  virtual void CancelResize();
  virtual bool InRect(const QRect& rect, bool partial) const;
  virtual bool ResizeBy(int dx, int dy);
  virtual void MoveBy(int dx, int dy);
  virtual void BeginPrint();
  virtual void FitToLabel();
  virtual void CenterOnLabel();

  // Paints the object; the painter's origin is the surface client origin.
  virtual void Paint(QPainter& painter) const;
  // The outline drawn while dragging, for the given pixel rectangle.
  virtual void PaintFeedback(QPainter& painter, const QRect& rect) const;

  // Pixel conversions at the object's zoom (halves to even; no clamping).
  int Px(Extended mm) const { return MMToPixels(mm, zoom_); }
  Extended Mm(Extended px) const { return PixelsToMM(px, zoom_); }

 protected:
  void SetObjectType(TObjectType t) { objectType_ = t; }
  // Stores millimetres without recomputing bounds (for subclasses and readers).
  void StoreMM(Extended left, Extended top, Extended width, Extended height);
  void Invalidate() const;
  void MarkModified() const;
  int ScrollX() const;
  int ScrollY() const;
  Extended LabelWidthMM() const;
  Extended LabelHeightMM() const;
  // Copies the object's brush and pen into the preview canvas's drawing
  // state, with the pen's pixel width at screen PPI and the canvas's PenWidthMM.
  void ApplyCanvasState(TdzPreview& preview) const;

  // The rectangle being dragged and the drag state.
  QRect bounds_;
  QPoint dragStart_, dragLast_;
  bool noOutlineYet_ = true;
  bool outlineShown_ = false;
  QRect outline_;
  int dragHandle_ = 0;
  Extended fL_ = 1, fT_ = 1, fR_ = 0, fB_ = 0;
  QRect ResizedBounds(int x, int y) const;
  void ShowOutline(const QRect& rect);
  void HideOutline();

 private:
  static ObjectId NextId();
  TDZSurface* surface_;
  ObjectId id_;
  TObjectType objectType_ = otNone;
  QString kindCaption_;
  Extended left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Extended penWidth_ = 0.2L;
  TRulerUnit rulerUnit_ = ruMM;
  int zoom_ = 100;
  TPen pen_;
  TBrush brush_;
  bool matchBrushColor_ = false;
  bool locked_ = false;
  int groupId_ = 0;
  bool visible_ = false;
};

}  // namespace ornis
