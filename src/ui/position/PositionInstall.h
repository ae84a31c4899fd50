#pragma once
// The main window's position window: created with the window, fed from the
// surface's selection and Modified changes, shown or closed by the View
// command "ShowPositionWindowCmd" (tag 7), floating or docked at the main
// window's right side, and its place kept in the settings.
#include <QObject>
#include <QPointer>

class QAction;
class QDockWidget;

namespace ornis {

struct AppSettings;
class TdzDesigner;
class TfmMain;
class TfmPosition;

class TPositionWindowHost : public QObject {
  Q_OBJECT

 public:
  explicit TPositionWindowHost(TfmMain& main);

  TfmPosition* Window() const { return window_; }
  QDockWidget* Dock() const { return dock_; }
  QAction* ViewAction() const;

  // The selection's count and, for one selected object, its values (in its
  // ruler unit); otherwise zeros and the fields off.
  void Refresh();
  // The View command's new state: show (placed back on screen when needed) or close.
  void SetShown(bool shown);
  bool Shown() const;
  // Docked in the main window's right dock area, or a floating tool window.
  // The choice is a setting of its own ("PositionWindowDocked").
  void SetDocked(bool docked);
  bool Docked() const { return docked_; }
  // "ShowPositionWindow" from the View command, the place of the floating window.
  void StoreSettings(AppSettings& settings) const;
  // At the main window's first show: move to the remembered place and run
  // the View command once (it shows or closes the window by the setting).
  void FirstShow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TfmMain& main_;
  TdzDesigner* designer_;
  TfmPosition* window_;
  QDockWidget* dock_ = nullptr;
  bool docked_ = false;
  bool firstShowDone_ = false;
};

// Builds the host for the main window (its settings, surface and View command).
TPositionWindowHost* InstallPositionWindow(TfmMain& main);

}  // namespace ornis
