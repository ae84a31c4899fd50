// The view commands of the main window: toolbars, status line, rulers, the
// data grid, ruler units and zoom.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

#include "designer/Designer.h"
#include "ui/MainWindow.h"
#include "ui/dialogs/DataTableDock.h"
#include "ui/position/PositionInstall.h"

namespace ornis {

namespace {

struct ViewToggle {
  const char* action;
  int tag;
  const char* text;
};
const ViewToggle kViewToggles[] = {
    {"ShowBasicToolbarCmd", 1, QT_TRANSLATE_NOOP("ornis::TfmMain", "常用工具栏(&B)")},
    {"ShowFontToolbarCmd", 2, QT_TRANSLATE_NOOP("ornis::TfmMain", "字体工具栏(&F)")},
    {"ShowDrawingToolbarCmd", 3, QT_TRANSLATE_NOOP("ornis::TfmMain", "绘图工具栏(&D)")},
    {"ShowStatuslineCmd", 4, QT_TRANSLATE_NOOP("ornis::TfmMain", "状态行(&S)")},
    {"ShowRulerCmd", 5, QT_TRANSLATE_NOOP("ornis::TfmMain", "标尺(&R)")},
    {"ShowDataWindowCmd", 6, QT_TRANSLATE_NOOP("ornis::TfmMain", "数据窗口(&Y)")},
};

}  // namespace

const int TfmMain::kZoomEntries[13] = {400, 350, 300, 250, 200, 150, 120, 100, 80, 70, 60, 50, 40};

void TfmMain::CreateViewActions() {
  for (const ViewToggle& t : kViewToggles) {
    QAction* a = AddAction(QString::fromLatin1(t.action), tr(t.text), nullptr);
    a->setCheckable(true);
    a->setData(t.tag);
    connect(a, &QAction::triggered, this, [this, tag = t.tag] { ApplyViewToggle(tag); });
  }
  // The position window: its first execution comes with the window's first show.
  QAction* position = AddAction(QStringLiteral("ShowPositionWindowCmd"), tr("对象位置和对齐方式窗口"), nullptr);
  position->setCheckable(true);
  position->setData(7);
  connect(position, &QAction::triggered, this, [this] { ApplyViewToggle(7); });
  auto* units = new QActionGroup(this);
  QAction* mm = AddAction(QStringLiteral("RulerMMCmd"), tr("밀리미터(&MM)"),
                          [this] { designer_->SetRulerUnit(ruMM); });
  QAction* inch = AddAction(QStringLiteral("RulerInchCmd"), tr("인치(&Inch)"),
                            [this] { designer_->SetRulerUnit(ruInch); });
  for (QAction* a : {mm, inch}) {
    a->setCheckable(true);
    units->addAction(a);
  }
  mm->setData(1);
  inch->setData(2);
  AddAction(QStringLiteral("ZoomRealCmd"), tr("实际大小(100%)"), [this] { SetZoomEntry(100); });
  AddAction(QStringLiteral("ZoomPlusCmd"), tr("放大(+30%)"), [this] { ZoomIn(); }, QKeySequence(),
            TRule::ZoomIn);
  AddAction(QStringLiteral("ZoomMinusCmd"), tr("缩小(-30%)"), [this] { ZoomOut(); }, QKeySequence(),
            TRule::ZoomOut);
  // The zoom entries of PMZoom and the "%" submenu.
  zoomEntries_ = new QActionGroup(this);
  // A zoom between the entries checks none of them.
  zoomEntries_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (int z : kZoomEntries) {
    auto* a = new QAction(QStringLiteral("%1%").arg(z), zoomEntries_);
    a->setObjectName(QStringLiteral("Zoom%1Cmd").arg(z));
    a->setCheckable(true);
    a->setData(z);
    connect(a, &QAction::triggered, this, [this, z] { SetZoomEntry(z); });
    a->setChecked(z == designer_->Zoom());
  }
}

void TfmMain::ApplyStoredViewToggles() {
  // Each toggle was set to the inverse of the stored value; executing it
  // once brings it to the stored value.
  for (const ViewToggle& t : kViewToggles) Action(QString::fromLatin1(t.action))->trigger();
}

void TfmMain::ApplyViewToggle(int tag) {
  // Checkable actions toggle themselves; read the new state.
  switch (tag) {
    case 1: basicToolbar_->setVisible(Action(QStringLiteral("ShowBasicToolbarCmd"))->isChecked()); break;
    case 2: fontToolbar_->setVisible(Action(QStringLiteral("ShowFontToolbarCmd"))->isChecked()); break;
    case 3: drawingToolbar_->setVisible(Action(QStringLiteral("ShowDrawingToolbarCmd"))->isChecked()); break;
    case 4: statusBar()->setVisible(Action(QStringLiteral("ShowStatuslineCmd"))->isChecked()); break;
    case 5: designer_->SetShowRuler(Action(QStringLiteral("ShowRulerCmd"))->isChecked()); break;
    case 6: dataTable_->SetGridWanted(Action(QStringLiteral("ShowDataWindowCmd"))->isChecked()); break;
    case 7:
      if (positionWindow_) positionWindow_->SetShown(Action(QStringLiteral("ShowPositionWindowCmd"))->isChecked());
      break;
  }
}

void TfmMain::UpdateZoomCommands() {
  UpdateCommands();
  // The zoom entry of the current zoom is checked (none for a zoom between
  // the entries); the status line shows the zoom.
  for (QAction* a : zoomEntries_->actions()) a->setChecked(a->data().toInt() == designer_->Zoom());
  if (auto* pane = findChild<QLabel*>(QStringLiteral("StatusZoom")))
    pane->setText(QStringLiteral("%1%").arg(designer_->Zoom()));
}

void TfmMain::ZoomIn() {
  const int z = designer_->Zoom();
  designer_->SetZoom(z < 370 ? z + 30 : 400);
  UpdateZoomCommands();
}

void TfmMain::ZoomOut() {
  const int z = designer_->Zoom();
  designer_->SetZoom(z > 70 ? z - 30 : 40);
  UpdateZoomCommands();
}

void TfmMain::SetZoomEntry(int percent) {
  designer_->SetZoom(percent);
  UpdateZoomCommands();
}

}  // namespace ornis
