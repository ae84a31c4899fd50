/*
 * Builds the shape dialog's three pages and keeps a preview swatch in step with every control.
 * Fill loads the values into the controls with the spin boxes' signals blocked, then shows or
 * hides the corner and arrow pages by how the title starts. After that, each change handler edits
 * the swatch's brush and pen directly, with fillColour_ and lineColour_ holding the chosen
 * colours. Values starts from the copy Fill stored and overwrites it from the swatch and the
 * controls, so fields without a control pass through unchanged. The pen width is kept twice: in
 * millimetres in values_.PenWidth and as whole pixels in the swatch's pen.
 */
#include "ui/dialogs/ShapeInfoDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/Rounding.h"
#include "core/Units.h"
#include "objects/ObjectType.h"
#include "print/ArrowHead.h"
#include "ui/dialogs/ColourList.h"

namespace ornis {

namespace {

// Entry i names brush style i. The pattern list stores i as its data, and PatternIcon casts it to
// TBrushStyle, so this order must follow those style values.
const char* const kPatternNames[] = {
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "实心"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "透明"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "水平线"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "垂直线"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "右斜线"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "左斜线"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "十字线"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "斜十字线"),
};
// Entry i names pen style i. The style list stores i as its data, and LineIcon casts it to
// TPenStyle.
const char* const kStyleNames[] = {
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "实线"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "虚线"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "点线"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "点划线"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "双点划线"),
};
// The head styles offered, in the picker's order.
const int kHeadStyles[] = {asNone, asArrow, asSolidArrow, asEllipse};
// Parallel to kHeadStyles: entry i names style kHeadStyles[i].
const char* const kHeadNames[] = {
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "无"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "箭头"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "实心箭头"),
    QT_TRANSLATE_NOOP("ornis::TfmShapeInfo", "圆点"),
};

// Screen pixels per millimetre, from ScreenPPI over 25.4 mm per inch. At 96 ppi this is about
// 3.78, so a 1 mm pen becomes RoundHalfEven(3.78) = 4 pixels.
Extended PixelsPerMM() { return ScreenPPI() / 25.4L; }

// A 32 x 14 icon filled with the given brush style in the given colour, inside a black outline.
QIcon PatternIcon(int style, TColor colour) {
  QPixmap pm(32, 14);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setPen(Qt::black);
  p.setBrush(ToQBrush(TBrush{colour, static_cast<TBrushStyle>(style)}));
  p.drawRect(0, 0, 31, 13);
  return QIcon(pm);
}

// A 32 x 14 icon with one horizontal line across its middle, drawn with the given style, pixel
// width and colour.
QIcon LineIcon(int style, int width, TColor colour) {
  QPixmap pm(32, 14);
  pm.fill(Qt::white);
  QPainter p(&pm);
  QPen pen = ToQPen(TPen{colour, static_cast<TPenStyle>(style), width});
  p.setPen(pen);
  p.drawLine(2, 7, 29, 7);
  return QIcon(pm);
}

// A black shaft from x 4 to x 35 with a head of size 5. Start icons pass the shaft's ends to
// DrawArrowHead in the opposite order from end icons.
QIcon HeadIcon(int style, bool atStart) {
  QPixmap pm(40, 14);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setPen(Qt::black);
  p.setBrush(Qt::black);
  const QPoint a(4, 7), b(35, 7);
  p.drawLine(a, b);
  if (atStart)
    DrawArrowHead(p, style, a, b, 5);
  else
    DrawArrowHead(p, style, b, a, 5);
  return QIcon(pm);
}

// All double spin boxes in this dialog show one decimal, so values are rounded to 0.1 when they
// are set.
QDoubleSpinBox* MakeSpin(double min, double max, double step) {
  auto* s = new QDoubleSpinBox;
  s->setRange(min, max);
  s->setSingleStep(step);
  s->setDecimals(1);
  return s;
}

// When no item carries the value, findData returns -1, and setCurrentIndex(-1) leaves the box with
// no current item. Values relies on that for the arrow styles.
void SelectByData(QComboBox* box, int value) { box->setCurrentIndex(box->findData(value)); }

}  // namespace

// The swatch's size is fixed, matching its sizeHint.
TShapeSwatch::TShapeSwatch(QWidget* parent) : QWidget(parent) { setFixedSize(70, 24); }

// Draws the pen and brush as a box inset 4 pixels at the top-left and 5 at the bottom-right. A
// zero-width pen is drawn 1 pixel wide so the outline still shows. Rounded gives 5-pixel corners.
void TShapeSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  QPen pen = ToQPen(Pen);
  pen.setWidth(std::max(1, Pen.Width));
  p.setPen(pen);
  p.setBrush(ToQBrush(Brush));
  const QRect box = rect().adjusted(4, 4, -5, -5);
  if (Rounded)
    p.drawRoundedRect(box, 5, 5);
  else
    p.drawRect(box);
}

TfmShapeInfo::TfmShapeInfo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("图形属性"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget;
  layout->addWidget(pages_);

  // Colours and line.
  colourPage_ = new QWidget;
  auto* colourLayout = new QVBoxLayout(colourPage_);
  fillGroup_ = new QGroupBox(tr("填充"));
  auto* fillForm = new QFormLayout(fillGroup_);
  fillList_ = MakeColourList();
  fillPanel_ = new QPushButton;
  fillPanel_->setFixedSize(24, 20);
  transparent_ = new QCheckBox(tr("透明"));
  auto* fillRow = new QHBoxLayout;
  fillRow->addWidget(fillList_);
  fillRow->addWidget(fillPanel_);
  fillRow->addWidget(transparent_);
  fillForm->addRow(tr("颜色:"), fillRow);
  pattern_ = new QComboBox;
  // Each pattern item's data is its index, which is also its brush style value.
  for (int i = 0; i < 8; ++i) pattern_->addItem(tr(kPatternNames[i]), i);
  fillForm->addRow(tr("图案:"), pattern_);
  colourLayout->addWidget(fillGroup_);

  auto* lineGroup = new QGroupBox(tr("线条"));
  auto* lineForm = new QFormLayout(lineGroup);
  lineList_ = MakeColourList();
  linePanel_ = new QPushButton;
  linePanel_->setFixedSize(24, 20);
  match_ = new QCheckBox(tr("采用填充色"));
  auto* lineRow = new QHBoxLayout;
  lineRow->addWidget(lineList_);
  lineRow->addWidget(linePanel_);
  lineRow->addWidget(match_);
  lineForm->addRow(tr("线色:"), lineRow);
  style_ = new QComboBox;
  for (int i = 0; i < 5; ++i) style_->addItem(tr(kStyleNames[i]), i);
  lineForm->addRow(tr("线型:"), style_);
  width_ = new QComboBox;
  // The width list offers 1 to 8 pixels, and each item's data is its pixel count. A pixel width of
  // 0 or above 8 therefore matches no item.
  for (int n = 1; n <= 8; ++n) width_->addItem(QString::number(n), n);
  // Pen width in millimetres, 0 to 10 in steps of 0.1.
  widthMM_ = MakeSpin(0, 10, 0.1);
  auto* widthRow = new QHBoxLayout;
  widthRow->addWidget(width_);
  widthRow->addWidget(widthMM_);
  widthRow->addWidget(new QLabel(QStringLiteral("(mm)")));
  lineForm->addRow(tr("宽度:"), widthRow);
  colourLayout->addWidget(lineGroup);
  pages_->addTab(colourPage_, tr("颜色/线条"));

  // Corners.
  cornerPage_ = new QWidget;
  auto* cornerLayout = new QVBoxLayout(cornerPage_);
  auto* cornerGroup = new QGroupBox(tr("圆角矩形"));
  auto* cornerForm = new QFormLayout(cornerGroup);
  roundW_ = MakeSpin(0, 100, 0.1);
  roundH_ = MakeSpin(0, 100, 0.1);
  cornerForm->addRow(tr("宽度:"), roundW_);
  cornerForm->addRow(tr("高度:"), roundH_);
  cornerLayout->addWidget(cornerGroup);
  cornerLayout->addStretch();
  pages_->addTab(cornerPage_, tr("矩形"));

  // Arrow heads.
  arrowPage_ = new QWidget;
  auto* arrowForm = new QFormLayout(arrowPage_);
  startStyle_ = new QComboBox;
  endStyle_ = new QComboBox;
  // Here the item data is the head style value from kHeadStyles, not the index, so SelectByData
  // and Values deal in style values.
  for (int i = 0; i < 4; ++i) {
    startStyle_->addItem(HeadIcon(kHeadStyles[i], true), tr(kHeadNames[i]), kHeadStyles[i]);
    endStyle_->addItem(HeadIcon(kHeadStyles[i], false), tr(kHeadNames[i]), kHeadStyles[i]);
  }
  startSize_ = MakeSpin(1, 5, 0.5);
  endSize_ = MakeSpin(1, 5, 0.5);
  arrowForm->addRow(tr("始端样式:"), startStyle_);
  arrowForm->addRow(tr("始端大小:"), startSize_);
  arrowForm->addRow(tr("末端样式:"), endStyle_);
  arrowForm->addRow(tr("末端大小:"), endSize_);
  pages_->addTab(arrowPage_, tr("箭头"));

  auto* bottom = new QHBoxLayout;
  auto* swatchBox = new QVBoxLayout;
  swatchBox->addWidget(new QLabel(tr("预览")));
  swatch_ = new TShapeSwatch;
  swatchBox->addWidget(swatch_);
  bottom->addLayout(swatchBox);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
  bottom->addWidget(buttons);
  layout->addLayout(bottom);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // activated fires only on a user's choice, never on setCurrentIndex. That is why Fill's
  // SelectColour and SelectByData calls run none of these handlers.
  connect(fillList_, &QComboBox::activated, this,
          [this](int i) { ChooseFillColour(fillList_->itemData(i).toUInt()); });
  // A cancelled colour dialog returns an invalid colour and changes nothing. Choosing the current
  // fill colour is also ignored, because ChooseFillColour would otherwise turn a clear pattern
  // back to solid.
  connect(fillPanel_, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(ToQColor(fillColour_), this);
    if (c.isValid() && FromQColor(c) != fillColour_) ChooseFillColour(FromQColor(c));
  });
  connect(lineList_, &QComboBox::activated, this,
          [this](int i) { ChooseLineColour(lineList_->itemData(i).toUInt()); });
  connect(linePanel_, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(ToQColor(lineColour_), this);
    if (c.isValid()) ChooseLineColour(FromQColor(c));
  });
  connect(pattern_, &QComboBox::activated, this, &TfmShapeInfo::PatternChosen);
  connect(transparent_, &QCheckBox::clicked, this, &TfmShapeInfo::TransparentClicked);
  connect(style_, &QComboBox::activated, this, &TfmShapeInfo::LineStyleChosen);
  connect(match_, &QCheckBox::clicked, this, &TfmShapeInfo::MatchClicked);
  connect(width_, &QComboBox::activated, this, &TfmShapeInfo::WidthPicked);
  // valueChanged also fires on setValue from code. That is why Fill and WidthPicked block widthMM_
  // before setting it.
  connect(widthMM_, &QDoubleSpinBox::valueChanged, this, &TfmShapeInfo::WidthSpinChanged);
  connect(roundW_, &QDoubleSpinBox::valueChanged, this, &TfmShapeInfo::CornerChanged);
  connect(roundH_, &QDoubleSpinBox::valueChanged, this, &TfmShapeInfo::CornerChanged);
}

void TfmShapeInfo::Fill(const QString& title, const TShapeDialogValues& values) {
  // Blocking these three spin boxes keeps WidthSpinChanged and CornerChanged from running while
  // Fill sets them, so only Fill sets the swatch and values_. The blockers release when Fill
  // returns.
  const QSignalBlocker blockers[] = {QSignalBlocker(widthMM_), QSignalBlocker(roundW_), QSignalBlocker(roundH_)};
  values_ = values;
  setWindowTitle(title);
  swatch_->Brush = values.Brush;
  swatch_->Pen = values.Pen;
  fillColour_ = values.Brush.Color;
  lineColour_ = values.Pen.Color;
  SelectColour(fillList_, fillColour_);
  SelectColour(lineList_, lineColour_);
  SetPanel(fillPanel_, fillColour_);
  SetPanel(linePanel_, lineColour_);
  // The box is checked for every style other than solid, hatch patterns included, not only for
  // clear.
  transparent_->setChecked(values.Brush.Style != bsSolid);
  SelectByData(pattern_, values.Brush.Style);
  SelectByData(style_, values.Pen.Style);
  widthMM_->setValue(static_cast<double>(values.PenWidth));
  // The pixel width comes from the millimetres. At about 3.78 pixels per mm, 0.5 mm gives
  // RoundHalfEven(1.89) = 2, which selects "2" in the width list.
  swatch_->Pen.Width = RoundHalfEven(PixelsPerMM() * values.PenWidth);
  SelectByData(width_, swatch_->Pen.Width);
  // Filling copies no colour.
  match_->setChecked(values.MatchBrushColor);
  roundW_->setValue(static_cast<double>(values.RoundWidth));
  roundH_->setValue(static_cast<double>(values.RoundHeight));
  roundW_->setEnabled(values.CornersEnabled);
  roundH_->setEnabled(values.CornersEnabled);
  // The preview shows rounded corners only when both corner sizes are above zero.
  swatch_->Rounded = values.RoundWidth > 0 && values.RoundHeight > 0;
  SelectByData(startStyle_, values.StartArrowStyle);
  SelectByData(endStyle_, values.EndArrowStyle);
  startSize_->setValue(static_cast<double>(values.StartArrowSize));
  endSize_->setValue(static_cast<double>(values.EndArrowSize));
  for (QWidget* w : {static_cast<QWidget*>(startStyle_), static_cast<QWidget*>(endStyle_),
                     static_cast<QWidget*>(startSize_), static_cast<QWidget*>(endSize_)})
    w->setEnabled(values.ArrowsEnabled);

  // The pages follow the title, which starts with the kind's caption in the
  // interface language (an arrow's title names the arrow).
  const QString arrow = QCoreApplication::translate("ObjectType", "箭头 属性").section(QLatin1Char(' '), 0, 0);
  // A title counts as a line's when it starts with the line kind's caption or with the first word
  // of the translated arrow caption. An ellipse's title must start with its caption followed by a
  // space. Lines get the arrow page; lines and ellipses both lose the corner page; and lines
  // disable the fill group and the match box.
  const bool line = title.startsWith(KindCaptionOf(otLine)) || title.startsWith(arrow);
  const bool ellipse = title.startsWith(KindCaptionOf(otEllipse) + QLatin1Char(' '));
  pages_->setTabVisible(pages_->indexOf(cornerPage_), !line && !ellipse);
  pages_->setTabVisible(pages_->indexOf(arrowPage_), line);
  fillGroup_->setEnabled(!line);
  match_->setEnabled(!line);
  pages_->setCurrentWidget(colourPage_);
  // The same rule as AfterWidthChange: the pen style can be edited only below 2 pixels.
  style_->setEnabled(swatch_->Pen.Width < 2);
  // Redraws the icons in the loaded colours, since the constructor drew none.
  ShowColours();
}

// PenWidth is not read from a control here. It arrives through values_, which the two width
// handlers keep current.
TShapeDialogValues TfmShapeInfo::Values() const {
  TShapeDialogValues v = values_;
  v.Brush = swatch_->Brush;
  v.Pen = swatch_->Pen;
  v.MatchBrushColor = match_->isChecked();
  v.RoundWidth = roundW_->value();
  v.RoundHeight = roundH_->value();
  // A style the picker does not offer stays as it was.
  if (startStyle_->currentIndex() >= 0) v.StartArrowStyle = startStyle_->currentData().toInt();
  if (endStyle_->currentIndex() >= 0) v.EndArrowStyle = endStyle_->currentData().toInt();
  v.StartArrowSize = startSize_->value();
  v.EndArrowSize = endSize_->value();
  return v;
}

TColor TfmShapeInfo::FillColour() const { return fillColour_; }

// Colours the button through a style sheet, using the colour's #rrggbb name.
void TfmShapeInfo::SetPanel(QPushButton* panel, TColor c) {
  panel->setStyleSheet(QStringLiteral("background-color: %1").arg(ToQColor(c).name()));
}

void TfmShapeInfo::ShowColours() {
  // Pattern icons use the fill colour and style icons a 1-pixel line. Width icon i is i + 1
  // pixels, matching the width list's data 1 to 8.
  for (int i = 0; i < pattern_->count(); ++i) pattern_->setItemIcon(i, PatternIcon(i, fillColour_));
  for (int i = 0; i < style_->count(); ++i) style_->setItemIcon(i, LineIcon(i, 1, lineColour_));
  for (int i = 0; i < width_->count(); ++i) width_->setItemIcon(i, LineIcon(psSolid, i + 1, lineColour_));
  swatch_->update();
}

// A new fill colour on a clear pattern switches the pattern to solid and unchecks the transparent
// box; hatch patterns keep their style. When the match box is checked, the line colour follows the
// fill.
void TfmShapeInfo::ChooseFillColour(TColor c) {
  fillColour_ = c;
  SelectColour(fillList_, c);
  SetPanel(fillPanel_, c);
  swatch_->Brush.Color = c;
  if (pattern_->currentData().toInt() == bsClear) {
    SelectByData(pattern_, bsSolid);
    transparent_->setChecked(false);
    swatch_->Brush.Style = bsSolid;
  }
  ShowColours();
  if (match_->isChecked()) MatchClicked();
}

void TfmShapeInfo::ChooseLineColour(TColor c) {
  lineColour_ = c;
  SelectColour(lineList_, c);
  SetPanel(linePanel_, c);
  swatch_->Pen.Color = c;
  ShowColours();
}

// Replaces the whole brush with the fill colour and the chosen style. The transparent box then
// mirrors whether that style is not solid.
void TfmShapeInfo::PatternChosen() {
  const int style = pattern_->currentData().toInt();
  swatch_->Brush = TBrush{fillColour_, static_cast<TBrushStyle>(style)};
  transparent_->setChecked(style != bsSolid);
  swatch_->update();
}

// Checking the box on a solid fill switches it to clear, while checking it on a hatch pattern
// leaves the pattern. Unchecking always returns a solid brush in the fill colour.
void TfmShapeInfo::TransparentClicked() {
  const int style = pattern_->currentData().toInt();
  if (transparent_->isChecked()) {
    if (style == bsSolid) {
      SelectByData(pattern_, bsClear);
      swatch_->Brush.Style = bsClear;
    }
  } else {
    SelectByData(pattern_, bsSolid);
    swatch_->Brush = TBrush{fillColour_, bsSolid};
  }
  swatch_->update();
}

void TfmShapeInfo::LineStyleChosen() {
  swatch_->Pen.Style = static_cast<TPenStyle>(style_->currentData().toInt());
  swatch_->update();
}

// Only checking copies the colour. Unchecking keeps whatever line colour is current.
void TfmShapeInfo::MatchClicked() {
  if (match_->isChecked()) ChooseLineColour(fillColour_);
}

// Turns the picked pixel count into millimetres truncated to 0.1. At 3.78 pixels per mm, 3 pixels
// is 0.79 mm, shown as 0.7.
void TfmShapeInfo::WidthPicked() {
  const int n = width_->currentData().toInt();
  {
    // Blocked so WidthSpinChanged does not recompute the pixels from the truncated millimetres.
    // The swatch keeps exactly the count that was picked.
    const QSignalBlocker block(widthMM_);
    widthMM_->setValue(std::trunc(n / static_cast<double>(PixelsPerMM()) * 10) / 10);
  }
  swatch_->Pen.Width = n;
  // values_ keeps the truncated millimetres shown, and Values later returns them.
  values_.PenWidth = widthMM_->value();
  AfterWidthChange();
}

void TfmShapeInfo::WidthSpinChanged() {
  const double v = widthMM_->value();
  // Millimetres to pixels, rounded half to even. At 3.78 pixels per mm, 2.3 mm gives 9 pixels,
  // which leaves the width list with no selection.
  swatch_->Pen.Width = RoundHalfEven(v * PixelsPerMM());
  values_.PenWidth = v;
  SelectByData(width_, swatch_->Pen.Width);
  AfterWidthChange();
}

void TfmShapeInfo::AfterWidthChange() {
  // Pens of 2 pixels or more are forced solid, and the style list is greyed until the width drops
  // below 2.
  if (swatch_->Pen.Width >= 2) {
    SelectByData(style_, psSolid);
    swatch_->Pen.Style = psSolid;
    style_->setEnabled(false);
  } else {
    style_->setEnabled(true);
  }
  swatch_->update();
}

void TfmShapeInfo::CornerChanged() {
  // Same test as Fill: both corner sizes must be above zero.
  swatch_->Rounded = roundW_->value() > 0 && roundH_->value() > 0;
  swatch_->update();
}

}  // namespace ornis
