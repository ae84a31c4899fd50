#pragma once
// The sheet picture: one sheet product drawn to scale with its shadow and
// labels, the labels before the start label in silver, and the start label
// chosen by a click. This is the model and its painting onto any QPainter;
// the widget in src/ui/sheets shows it and forwards clicks and its size.
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "sheets/SheetInfo.h"

class QPainter;

namespace ornis {

class TdzPvSheet : public QObject {
  Q_OBJECT

 public:
  static constexpr int kDefaultWidth = 213;
  static constexpr int kDefaultHeight = 300;
  static constexpr TColor kUsedLabelColor = 0x00C0C0C0;  // silver

  explicit TdzPvSheet(QObject* parent = nullptr);

  // The control's client size in pixels; the view keeps it current.
  QSize ClientSize() const { return clientSize_; }
  void SetClientSize(const QSize& size) { clientSize_ = size; }

  // The whole record, read and written as one value (the start label too).
  const TdzSheetInfo& SheetInfo() const { return info_; }
  void SetSheetInfo(const TdzSheetInfo& info);

  // Texts and clipping tolerances are stored without repainting.
  const QString& LabelName() const { return info_.LabelName; }
  void SetLabelName(const QString& v) { info_.LabelName = v; }
  const QString& LabelDescription() const { return info_.LabelDescription; }
  void SetLabelDescription(const QString& v) { info_.LabelDescription = v; }
  const QString& LabelGubun() const { return info_.LabelGubun; }
  void SetLabelGubun(const QString& v) { info_.LabelGubun = v; }
  const QString& SheetCode() const { return info_.SheetCode; }
  void SetSheetCode(const QString& v) { info_.SheetCode = v; }
  const QString& ImagePath() const { return info_.ImagePath; }
  void SetImagePath(const QString& v) { info_.ImagePath = v; }
  const QString& ProtectCode() const { return info_.ProtectCode; }
  void SetProtectCode(const QString& v) { info_.ProtectCode = v; }
  Extended ClipAdjustX() const { return info_.ClipAdjustX; }
  void SetClipAdjustX(Extended v) { info_.ClipAdjustX = v; }
  Extended ClipAdjustY() const { return info_.ClipAdjustY; }
  void SetClipAdjustY(Extended v) { info_.ClipAdjustY = v; }

  // Every other property stores a changed value and repaints (AutoRepaint).
  TdzSheetStyle LabelStyle() const { return info_.LabelStyle; }
  void SetLabelStyle(TdzSheetStyle v) { Store(info_.LabelStyle, v); }
  Extended SheetWidth() const { return info_.SheetWidth; }
  void SetSheetWidth(Extended v) { Store(info_.SheetWidth, v); }
  Extended SheetHeight() const { return info_.SheetHeight; }
  void SetSheetHeight(Extended v) { Store(info_.SheetHeight, v); }
  Extended RoundWidth() const { return info_.RoundWidth; }
  void SetRoundWidth(Extended v) { Store(info_.RoundWidth, v); }
  Extended RoundHeight() const { return info_.RoundHeight; }
  void SetRoundHeight(Extended v) { Store(info_.RoundHeight, v); }
  TColor SheetColor() const { return info_.SheetColor; }
  void SetSheetColor(TColor v) { Store(info_.SheetColor, v); }
  TColor LabelColor() const { return info_.LabelColor; }
  void SetLabelColor(TColor v) { Store(info_.LabelColor, v); }
  TColor ShadowColor() const { return info_.ShadowColor; }
  void SetShadowColor(TColor v) { Store(info_.ShadowColor, v); }
  std::int32_t LabelRows() const { return info_.LabelRows; }
  void SetLabelRows(std::int32_t v) { Store(info_.LabelRows, v); }
  std::int32_t LabelCols() const { return info_.LabelCols; }
  void SetLabelCols(std::int32_t v) { Store(info_.LabelCols, v); }
  Extended LeftMargin() const { return info_.LeftMargin; }
  void SetLeftMargin(Extended v) { Store(info_.LeftMargin, v); }
  Extended TopMargin() const { return info_.TopMargin; }
  void SetTopMargin(Extended v) { Store(info_.TopMargin, v); }
  Extended RightMargin() const { return info_.RightMargin; }
  void SetRightMargin(Extended v) { Store(info_.RightMargin, v); }
  Extended BottomMargin() const { return info_.BottomMargin; }
  void SetBottomMargin(Extended v) { Store(info_.BottomMargin, v); }
  Extended DistRows() const { return info_.DistRows; }
  void SetDistRows(Extended v) { Store(info_.DistRows, v); }
  Extended DistCols() const { return info_.DistCols; }
  void SetDistCols(Extended v) { Store(info_.DistCols, v); }
  TdzHoleStyle HoleStyle() const { return info_.HoleStyle; }
  void SetHoleStyle(TdzHoleStyle v) { Store(info_.HoleStyle, v); }
  Extended HoleLeft() const { return info_.HoleLeft; }
  void SetHoleLeft(Extended v) { Store(info_.HoleLeft, v); }
  Extended HoleTop() const { return info_.HoleTop; }
  void SetHoleTop(Extended v) { Store(info_.HoleTop, v); }
  Extended HoleWidth() const { return info_.HoleWidth; }
  void SetHoleWidth(Extended v) { Store(info_.HoleWidth, v); }
  Extended HoleHeight() const { return info_.HoleHeight; }
  void SetHoleHeight(Extended v) { Store(info_.HoleHeight, v); }
  Extended HoleRoundWidth() const { return info_.HoleRoundWidth; }
  void SetHoleRoundWidth(Extended v) { Store(info_.HoleRoundWidth, v); }
  Extended HoleRoundHeight() const { return info_.HoleRoundHeight; }
  void SetHoleRoundHeight(Extended v) { Store(info_.HoleRoundHeight, v); }

  // The label picture of stImage products; setting it copies it.
  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& picture);
  void ClearPicture() { SetPicture(QImage()); }

  Extended LabelWidth() const { return info_.LabelWidth(); }
  Extended LabelHeight() const { return info_.LabelHeight(); }

  // While true a click picks the start label (the view shows a hand cursor).
  bool AcceptFirstLabelPos() const { return acceptFirstLabelPos_; }
  void SetAcceptFirstLabelPos(bool v);

  bool AutoRepaint() const { return autoRepaint_; }
  // No effect when unchanged; turning it on repaints once.
  void SetAutoRepaint(bool v);

  // Turns repainting off for its lifetime and back to what it was after.
  class RepaintSuspender {
   public:
    explicit RepaintSuspender(TdzPvSheet& sheet) : sheet_(sheet), was_(sheet.AutoRepaint()) {
      sheet_.SetAutoRepaint(false);
    }
    ~RepaintSuspender() { sheet_.SetAutoRepaint(was_); }
    RepaintSuspender(const RepaintSuspender&) = delete;
    RepaintSuspender& operator=(const RepaintSuspender&) = delete;

   private:
    TdzPvSheet& sheet_;
    bool was_;
  };

  // A blank A4 sheet without labels; holes, image path, picture and kind
  // of stock stay as they are.
  void ResetSheet();
  // Copies the whole record and the picture of another sheet picture.
  void Assign(const TdzPvSheet& source);

  // The start label: x the column, y the row.
  QPoint PrintPosition() const { return info_.PrintPosition; }
  void SetPrintPosition(const QPoint& position);

  // Where the sheet lies in the control (the fit that keeps 3 pixels for the
  // shadow) and its scale in pixels per millimetre. Not valid when the sheet
  // has no positive size or the control is smaller than 4 pixels.
  struct Fit {
    bool valid = false;
    int x0 = 0, y0 = 0, pw = 0, ph = 0;
    Extended scale = 0;
  };
  Fit SheetFit() const;
  // The pixel rectangle of a label: left/top are its first pixels,
  // right/bottom the scaled far edges (as a GDI rectangle).
  struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  };
  PixelRect LabelPixelRect(const Fit& fit, int column, int row) const;
  // The label at a client pixel, edges included, earliest in label order
  // first: (column, row), or (-1, -1) when there is none.
  QPoint LabelAt(int x, int y) const;

  // A press of any mouse button at a client pixel.
  void MouseDown(int x, int y);

  // Paints the whole control; background is the control's own colour.
  void Paint(QPainter& painter, const QColor& background) const;

 signals:
  // The start label changed: row is its row index, col its column index.
  void AfterPrintPositionChange(ornis::TdzPvSheet* sender, int row, int col);
  // The picture must be painted again.
  void RepaintRequested();
  void AcceptFirstLabelPosChanged(bool accept);

 private:
  template <class T>
  void Store(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
  void Changed();
  int Px(Extended mm, const Fit& fit) const;

  TdzSheetInfo info_;
  QImage picture_;
  QSize clientSize_{kDefaultWidth, kDefaultHeight};
  bool acceptFirstLabelPos_ = false;
  bool autoRepaint_ = true;
};

}  // namespace ornis
