/*
 * Creates the position tool window for the main window and keeps it in step with the designer and
 * the View command. The host builds the TfmPosition, hands it the designer view's viewport as its
 * snapping target and home, and calls Refresh whenever the designer's selection or Modified state
 * changes. Visibility follows the View action. The constructor sets that action to the opposite of
 * the stored setting, and the single trigger in FirstShow, scheduled from the main window's first
 * Show event, flips it back to the setting. Docking moves the window's body into a QDockWidget
 * made on first use and back again, and the choice is written to its own setting at once.
 */
#include "ui/position/PositionInstall.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QTimer>

#include "core/AppSettings.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "ui/DesignerView.h"
#include "ui/MainWindow.h"
#include "ui/position/PositionWindow.h"

namespace ornis {

namespace {

const QString kDockedSetting = QStringLiteral("PositionWindowDocked");

}  // namespace

TPositionWindowHost::TPositionWindowHost(TfmMain& main)
    : QObject(&main), main_(main), designer_(main.Designer()) {
  window_ = new TfmPosition(designer_, &main);
  // The rectangle is worked out on each call, so snapping and the home place follow the viewport's
  // current place and size on screen.
  window_->SurfaceRect = [&main] {
    const QWidget* port = main.DesignerView()->viewport();
    return QRect(port->mapToGlobal(QPoint(0, 0)), port->size());
  };
  const AppSettings& s = main.Settings();
  // The saved place is applied before any show; ShowPlaced later moves the window only when too
  // little of it is on the screens.
  window_->move(s.positionWindowLeft, s.positionWindowTop);
  // The first execution of the command, at the first show, brings it to the setting.
  if (QAction* a = ViewAction()) a->setChecked(!s.showPositionWindow);
  connect(window_, &TfmPosition::Closed, this, [this] {
    if (QAction* a = ViewAction()) a->setChecked(false);
  });
  connect(window_, &TfmPosition::DockRequested, this, &TPositionWindowHost::SetDocked);
  // Both designer signals lead to Refresh, so the fields and the button states follow selection
  // changes and edits to the selected object.
  connect(designer_, &TdzDesigner::AfterSelectedChange, this, &TPositionWindowHost::Refresh);
  connect(designer_, &TdzDesigner::ChangeModified, this, &TPositionWindowHost::Refresh);
  // Watching the main window catches its first Show, which schedules FirstShow.
  main.installEventFilter(this);
  SettingsStore store;
  // Docking this early leaves the dock hidden, because SetDocked shows it only once firstShowDone_
  // is set.
  if (store.ReadBool(kDockedSetting, false)) SetDocked(true);
  Refresh();
}

QAction* TPositionWindowHost::ViewAction() const { return main_.Action(QStringLiteral("ShowPositionWindowCmd")); }

void TPositionWindowHost::Refresh() {
  const int count = designer_->SelectionCount();
  window_->EnableAlignment(count);
  const TDZGraphic* single = nullptr;
  // A group counts as one selected item but gives no single object, and a missing object gives
  // null; both show zeros with the fields off.
  if (count == 1 && !designer_->Selection().front().IsGroup())
    single = designer_->ObjectById(designer_->Selection().front().objectId);
  if (single) {
    window_->ShowValues(single->ObjectLeft(), single->ObjectTop(), single->ObjectWidth(), single->ObjectHeight());
    window_->EnableValues(true);
    window_->SetValuesReadOnly(single->Locked());
  } else {
    window_->ShowValues(0, 0, 0, 0);
    window_->EnableValues(false);
  }
}

// Reports whichever container holds the body at the moment.
bool TPositionWindowHost::Shown() const { return docked_ ? dock_->isVisible() : window_->isVisible(); }

void TPositionWindowHost::SetShown(bool shown) {
  if (docked_) {
    dock_->setVisible(shown);
    return;
  }
  if (shown)
    window_->ShowPlaced();
  else
    window_->hide();
}

void TPositionWindowHost::SetDocked(bool docked) {
  // Repeated requests do nothing, so dock_ exists whenever docked_ is true and the undock branch
  // can use it.
  if (docked == docked_) return;
  const QAction* a = ViewAction();
  // The View action's checked state is the wanted visibility. It is read before switching, so the
  // body reappears in its new container only if it was meant to be shown and the first show has
  // run.
  const bool wanted = a && a->isChecked();
  docked_ = docked;
  if (docked) {
    if (!dock_) {
      dock_ = new QDockWidget(window_->windowTitle(), &main_);
      dock_->setObjectName(QStringLiteral("PositionDock"));
      dock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
      dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
      dock_->installEventFilter(this);
    }
    // The floating window is hidden first, so it never shows empty once its body is gone.
    window_->hide();
    window_->ReleaseBody();
    dock_->setWidget(window_->Body());
    // setParent leaves the body hidden, so it is shown again inside the dock.
    window_->Body()->show();
    main_.addDockWidget(Qt::RightDockWidgetArea, dock_);
    dock_->setVisible(wanted && firstShowDone_);
  } else {
    dock_->hide();
    // TakeBackBody puts the body back under the caption and shows it; the dock is hidden first, so
    // it doesn't show empty.
    window_->TakeBackBody();
    main_.removeDockWidget(dock_);
    if (wanted && firstShowDone_) window_->ShowPlaced();
  }
  // Written and synced right away, so this setting does not wait for StoreSettings.
  SettingsStore store;
  store.WriteBool(kDockedSetting, docked);
  store.Sync();
}

void TPositionWindowHost::StoreSettings(AppSettings& settings) const {
  if (const QAction* a = ViewAction()) settings.showPositionWindow = a->isChecked();
  // Only the floating window's position is recorded here; nothing records the dock's area.
  settings.positionWindowLeft = window_->x();
  settings.positionWindowTop = window_->y();
}

void TPositionWindowHost::FirstShow() {
  if (firstShowDone_) return;
  firstShowDone_ = true;
  // Remembered so the focus can be handed back if showing the palette took activation.
  QWidget* active = QApplication::activeWindow();
  // Triggered only when the action is visible. The toggle lands the action on the stored setting
  // and runs the View command.
  if (QAction* a = ViewAction(); a && a->isVisible()) a->trigger();
  // The main window keeps the keyboard.
  if (active && QApplication::activeWindow() != active) active->activateWindow();
}

bool TPositionWindowHost::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &main_ && event->type() == QEvent::Show && !firstShowDone_) {
    // After the main window's own first show has run.
    QTimer::singleShot(0, this, &TPositionWindowHost::FirstShow);
  } else if (watched == dock_ && event->type() == QEvent::Close) {
    // The dock's close button unchecks the View command, just as the floating window's Closed
    // signal does.
    if (QAction* a = ViewAction()) a->setChecked(false);
  }
  return QObject::eventFilter(watched, event);
}

// The host's QObject parent is the main window, which therefore deletes it.
TPositionWindowHost* InstallPositionWindow(TfmMain& main) { return new TPositionWindowHost(main); }

}  // namespace ornis
