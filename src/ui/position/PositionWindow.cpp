/*
 * Implements the floating tool window. It is a frameless Qt::Tool widget drawn with a panel
 * border, topped by a caption strip painted in highlight colours that also moves the window. Below
 * the caption sits a body of four numeric fields and eight alignment buttons, and that body can be
 * lifted into a dock. Editing a field only marks it typed; Enter applies all typed fields at once
 * through ApplyObjectPlacement, while Escape and Ctrl+Z put back the last shown values. Calls into
 * the designer are made only while the QPointer to it is still set. A drag records the pointer's
 * offset and the work area at the press, then snaps each move to that area and to the design
 * surface.
 */
#include "ui/position/PositionWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <qdrawutil.h>

#include "designer/Designer.h"
#include "designer/PositionEdit.h"
#include "designer/WindowPlacement.h"
#include "ui/position/AlignIcons.h"

namespace ornis {

namespace {

struct TAlignButtonDef {
  const char* name;
  int tag;
  const char* hint;
};
// The tens digit of a tag gives the axis (1 horizontal, 2 vertical) and the units digit the kind,
// with 4 meaning equal spacing; AlignIcon and EnableAlignment both decode tags this way.
const TAlignButtonDef kAlignButtons[8] = {
    {"tbHorzLeft", 11, QT_TRANSLATE_NOOP("ornis::TfmPosition", "水平左对齐")},
    {"tbHorzCenter", 12, QT_TRANSLATE_NOOP("ornis::TfmPosition", "水平居中")},
    {"tbHorzRight", 13, QT_TRANSLATE_NOOP("ornis::TfmPosition", "水平右对齐")},
    {"tbHorzEqual", 14, QT_TRANSLATE_NOOP("ornis::TfmPosition", "水平两端对齐")},
    {"tbVertTop", 21, QT_TRANSLATE_NOOP("ornis::TfmPosition", "垂直上对齐")},
    {"tbVertCenter", 22, QT_TRANSLATE_NOOP("ornis::TfmPosition", "垂直居中")},
    {"tbVertBottom", 23, QT_TRANSLATE_NOOP("ornis::TfmPosition", "垂直下对齐")},
    {"tbVertEqual", 24, QT_TRANSLATE_NOOP("ornis::TfmPosition", "垂直两端对齐")},
};

// Far enough to hold an object anywhere a design file may put it.
constexpr double kPlaceLimit = 100000.0;

// Matched on the platform plugin name's prefix, so names such as "wayland-egl" count too.
bool UnderWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The union of every screen's available geometry.
QRect ScreensArea() {
  // Uniting an empty QRect with a screen's area gives that area, so the loop can start from
  // nothing; with no screens the result stays empty.
  QRect all;
  for (const QScreen* s : QGuiApplication::screens()) all = all.united(s->availableGeometry());
  return all;
}

// The caption strip of the frameless window: the caption, the close box,
// and the drag that moves the window.
class TPositionCaption : public QWidget {
 public:
  explicit TPositionCaption(TfmPosition* window) : QWidget(window), window_(window) {
    setObjectName(QStringLiteral("CaptionStrip"));
    QFont f = font();
    f.setPointSize(8);
    f.setBold(true);
    setFont(f);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Active-group colours are used even while the window is inactive, so the caption keeps one
    // look.
    p.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    p.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    // 20 pixels on the right are kept for the close box. The title is elided to the width less 24
    // (the 4-pixel left margin plus those 20), e.g. 258 - 24 = 234 pixels.
    p.drawText(rect().adjusted(4, 0, -20, 0), Qt::AlignVCenter | Qt::AlignLeft,
               fontMetrics().elidedText(window_->windowTitle(), Qt::ElideRight, width() - 24));
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    if (UnderWayland()) {
      // The compositor moves the window; it cannot be snapped there.
      if (QWindow* w = window_->windowHandle()) w->startSystemMove();
      return;
    }
    // Elsewhere the window moves itself, snapped on each mouse move, until the button is released.
    window_->BeginDrag(e->globalPosition().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (window_->Dragging()) window_->DragTo(e->globalPosition().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) window_->EndDrag();
  }

 private:
  TfmPosition* window_;
};

}  // namespace

TfmPosition::TfmPosition(TdzDesigner* designer, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), designer_(designer), designerAlive_(designer) {
  setObjectName(QStringLiteral("fmPosition"));
  setWindowTitle(tr("对象位置和对齐方式窗口"));
  // Showing the palette leaves the keyboard with the main window.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Fixed at 258 + 2*3 = 264 wide and 105 + 18 + 2*3 = 129 high, so the border drawn by paintEvent
  // shows on every side.
  setFixedSize(kClientWidth + 2 * kBorder, kClientHeight + kCaptionHeight + 2 * kBorder);
  caption_ = new TPositionCaption(this);
  caption_->setGeometry(kBorder, kBorder, kClientWidth, kCaptionHeight);
  closeBox_ = new QToolButton(caption_);
  closeBox_->setObjectName(QStringLiteral("btnClose"));
  {
    // A cross in the caption's text colour.
    QPixmap cross(10, 10);
    cross.fill(Qt::transparent);
    QPainter p(&cross);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Active, QPalette::HighlightedText), 1.6));
    p.drawLine(QPointF(1.5, 1.5), QPointF(8.5, 8.5));
    p.drawLine(QPointF(8.5, 1.5), QPointF(1.5, 8.5));
    p.end();
    closeBox_->setIcon(QIcon(cross));
  }
  closeBox_->setIconSize(QSize(10, 10));
  closeBox_->setAutoRaise(true);
  closeBox_->setFocusPolicy(Qt::NoFocus);
  closeBox_->setToolTip(tr("关闭"));
  // A 16 by 16 box at x 240, one pixel from the top, which ends at 256 inside the 258-pixel strip.
  closeBox_->setGeometry(kClientWidth - kCaptionHeight, 1, kCaptionHeight - 2, kCaptionHeight - 2);
  connect(closeBox_, &QToolButton::clicked, this, [this] { close(); });
  BuildBody();
  // BuildBody makes the body a child; TakeBackBody then places it below the caption at (3, 21) and
  // shows it, the same step used when leaving the dock.
  TakeBackBody();
  // With nothing selected every alignment button starts disabled.
  EnableAlignment(0);
}

TfmPosition::~TfmPosition() = default;

void TfmPosition::BuildBody() {
  body_ = new QWidget(this);
  body_->setObjectName(QStringLiteral("PositionBody"));
  body_->setFixedSize(kClientWidth, kClientHeight);
  body_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu lives on the body, so it travels into the dock and can ask to float again.
  body_->installEventFilter(this);
  connect(body_, &QWidget::customContextMenuRequested, this, &TfmPosition::ShowBodyMenu);
  const char* const names[4] = {"seLeft", "seTop", "seWidth", "seHeight"};
  const char* const captions[4] = {QT_TR_NOOP("X:"), QT_TR_NOOP("Y:"), QT_TR_NOOP("W:"), QT_TR_NOOP("H:")};
  // The C locale without group separators makes every field read and show numbers such as 1234.5
  // whatever the system locale is.
  QLocale locale = QLocale::c();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  for (int i = 0; i < 4; ++i) {
    // Two columns at x 8 and 134 and two rows at y 8 and 38: X and Y on top, W and H below.
    const int x = i % 2 == 0 ? 8 : 134, y = i < 2 ? 8 : 38;
    auto* label = new QLabel(tr(captions[i]), body_);
    label->setGeometry(x, y, 18, 22);
    auto* field = new QDoubleSpinBox(body_);
    field->setObjectName(QString::fromLatin1(names[i]));
    field->setLocale(locale);
    field->setDecimals(3);
    // Positions may go negative and sizes may not; both stop at 100000.
    field->setRange(i < 2 ? -kPlaceLimit : 0.0, kPlaceLimit);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setGeometry(x + 18, y, 98, 22);
    field->installEventFilter(this);
    label->setBuddy(field);
    // Any change of value, typed or stepped, marks the field typed. ShowValues and RevertValues
    // block signals, so their own settings don't mark it.
    connect(field, &QDoubleSpinBox::valueChanged, this, [this, i] { typed_[i] = true; });
    fields_[i] = field;
  }
  for (int i = 0; i < 8; ++i) {
    const TAlignButtonDef& def = kAlignButtons[i];
    auto* b = new QToolButton(body_);
    b->setObjectName(QString::fromLatin1(def.name));
    b->setProperty("Tag", def.tag);
    b->setIcon(AlignIcon(def.tag));
    b->setIconSize(QSize(23, 23));
    b->setAutoRaise(true);
    b->setToolTip(tr(def.hint));
    // Horizontal buttons start at x 8 and vertical ones at 134, 29 pixels apart. The fourth of
    // each row ends at 8 + 87 + 27 = 122 and 134 + 87 + 27 = 248.
    b->setGeometry((i < 4 ? 8 : 134) + (i % 4) * 29, 70, 27, 27);
    b->installEventFilter(this);
    connect(b, &QToolButton::clicked, this, [this, tag = def.tag] {
      if (designerAlive_) designer_->AlignSelection(tag);
    });
    buttons_[i] = b;
  }
}

QToolButton* TfmPosition::AlignButton(int tag) const {
  for (QToolButton* b : buttons_)
    if (b->property("Tag").toInt() == tag) return b;
  return nullptr;
}

void TfmPosition::ShowValues(Extended left, Extended top, Extended width, Extended height) {
  const Extended values[4] = {left, top, width, height};
  for (int i = 0; i < 4; ++i) {
    // Kept at full Extended precision for RevertValues, and every typed flag is cleared, even
    // where the shown number does not change.
    shown_[i] = values[i];
    typed_[i] = false;
    const double v = static_cast<double>(values[i]);
    // A field already holding the number is left untouched.
    if (fields_[i]->value() == v) continue;
    // The blocker stops valueChanged from marking the field typed.
    const QSignalBlocker block(fields_[i]);
    fields_[i]->setValue(v);
  }
}

void TfmPosition::RevertValues() {
  for (int i = 0; i < 4; ++i) {
    const QSignalBlocker block(fields_[i]);
    fields_[i]->setValue(static_cast<double>(shown_[i]));
    typed_[i] = false;
  }
}

void TfmPosition::EnableValues(bool value) {
  for (QDoubleSpinBox* f : fields_)
    if (f->isEnabled() != value) f->setEnabled(value);
}

void TfmPosition::SetValuesReadOnly(bool value) {
  for (QDoubleSpinBox* f : fields_) f->setReadOnly(value);
}

void TfmPosition::EnableAlignment(int count) {
  for (QToolButton* b : buttons_) {
    const bool spacing = b->property("Tag").toInt() % 10 == 4;
    // Spacing needs three or more items and the others two or more. For example, two items enable
    // tags 11-13 and 21-23 but not 14 or 24.
    b->setEnabled(count >= (spacing ? 3 : 2));
  }
}

bool TfmPosition::ApplyEnteredValues() {
  // Only a single selected, non-group object that still exists can be placed; in every other case
  // nothing is applied and the typed values stay in the fields.
  if (!designerAlive_ || designer_->SelectionCount() != 1) return false;
  const TSelItem& item = designer_->Selection().front();
  if (item.IsGroup()) return false;
  const TDZGraphic* object = designer_->ObjectById(item.objectId);
  if (!object) return false;
  // interpretText commits half-typed text to value() before it is read, which also marks a changed
  // field typed through valueChanged.
  for (QDoubleSpinBox* f : fields_) f->interpretText();
  // What was not typed keeps its exact value, not the three decimals shown.
  TObjectPlacement v = PlacementOf(*object);
  Extended* target[4] = {&v.Left, &v.Top, &v.Width, &v.Height};
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    if (!typed_[i]) continue;
    *target[i] = static_cast<Extended>(fields_[i]->value());
    any = true;
  }
  // With no typed field nothing is applied and false is returned.
  if (!any) return false;
  const bool applied = ApplyObjectPlacement(*designer_, item.objectId, v);
  // The fields show what the object has now (also when nothing changed).
  if (const TDZGraphic* o = designer_->ObjectById(item.objectId))
    ShowValues(o->ObjectLeft(), o->ObjectTop(), o->ObjectWidth(), o->ObjectHeight());
  return applied;
}

bool TfmPosition::HandleKey(QKeyEvent* event) {
  // Ctrl and the letter Z: the design's undo (refused by the surface while
  // it is busy); what was typed in the fields goes with it.
  if (event->key() == Qt::Key_Z && (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier |
                                                          Qt::MetaModifier)) == Qt::ControlModifier) {
    // Reverting before the undo means values brought in by the undo afterwards are not overwritten
    // with the old shown ones.
    RevertValues();
    if (designerAlive_) designer_->Undo();
    return true;
  }
  return false;
}

bool TfmPosition::eventFilter(QObject* watched, QEvent* event) {
  // Null for the buttons and the body, which get only the Ctrl+Z handling.
  const auto* field = qobject_cast<QDoubleSpinBox*>(watched);
  if (event->type() == QEvent::ShortcutOverride) {
    // Ctrl+Z here is the design's undo, never a window shortcut or the
    // field's own text undo.
    auto* key = static_cast<QKeyEvent*>(event);
    // Accepting the override sends Ctrl+Z on as a KeyPress, where HandleKey takes it.
    if (key->key() == Qt::Key_Z && key->modifiers() == Qt::ControlModifier) {
      event->accept();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (HandleKey(key)) return true;
    // In a read-only field (a locked object) Enter and Escape are not taken here and go on to the
    // field.
    if (field && !field->isReadOnly()) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        ApplyEnteredValues();
        // Enter is consumed whether or not anything was applied.
        return true;
      }
      if (key->key() == Qt::Key_Escape) {
        RevertValues();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TfmPosition::ShowBodyMenu(QPoint pos) {
  QMenu menu(body_);
  QAction* dock = menu.addAction(tr("停靠在主窗口"));
  dock->setObjectName(QStringLiteral("DockPositionCmd"));
  dock->setCheckable(true);
  // Checked while the body has another parent, i.e. is docked. The toggled state is emitted, so
  // the item asks to float when docked and to dock when floating.
  dock->setChecked(body_->parentWidget() != this);
  QAction* chosen = menu.exec(body_->mapToGlobal(pos));
  if (chosen == dock) emit DockRequested(dock->isChecked());
}

void TfmPosition::ReleaseBody() {
  // setParent(nullptr) also hides the body; whoever takes it shows it again.
  if (body_->parentWidget() == this) body_->setParent(nullptr);
}

void TfmPosition::TakeBackBody() {
  if (body_->parentWidget() != this) body_->setParent(this);
  // Placed under the caption inside the border, at (3, 21).
  body_->move(kBorder, kBorder + kCaptionHeight);
  body_->show();
}

void TfmPosition::ShowPlaced() {
  // Without SurfaceRect the remembered place is kept even if it is off screen.
  if (SurfaceRect && PlaceIsOffScreen(QRect(pos(), size()), ScreensArea()))
    move(SurfaceTopRightPlace(SurfaceRect(), width()));
  show();
}

void TfmPosition::BeginDrag(QPoint globalMouse) {
  dragging_ = true;
  // The pointer's offset inside the window, so the grabbed point stays under the pointer while
  // moving.
  dragOffset_ = globalMouse - pos();
  // The screen under the pointer, else the window's own. With neither, the work area is an invalid
  // QRect and DragTo skips snapping to it.
  const QScreen* screen = QGuiApplication::screenAt(globalMouse);
  if (!screen) screen = this->screen();
  dragWorkArea_ = screen ? screen->availableGeometry() : QRect();
  dragSurface_ = SurfaceRect ? SnapTargetOfSurface(SurfaceRect()) : QRect();
}

void TfmPosition::DragTo(QPoint globalMouse) {
  if (!dragging_) return;
  const QRect proposed(globalMouse - dragOffset_, size());
  QRect r = proposed;
  // The work area is snapped first and the surface second, so the surface decides when both are
  // near.
  if (dragWorkArea_.isValid()) r = SnapRect(r, dragWorkArea_, globalMouse, dragOffset_);
  if (dragSurface_.isValid()) r = SnapRect(r, dragSurface_, globalMouse, dragOffset_);
  move(r.topLeft());
}

void TfmPosition::EndDrag() { dragging_ = false; }

void TfmPosition::paintEvent(QPaintEvent*) {
  QPainter p(this);
  qDrawWinPanel(&p, rect(), palette(), false, &palette().brush(QPalette::Window));
}

void TfmPosition::closeEvent(QCloseEvent* event) {
  // A close in the middle of a drag ends it, so a later mouse move cannot move the hidden window.
  dragging_ = false;
  event->accept();
  // Closing is always accepted; the host uses Closed to uncheck the View command.
  emit Closed();
}

}  // namespace ornis
