#pragma once
// The dialog "设置剪帖画路径": where the clip-art tool takes its pictures
// from (a disc or removable medium, the program's own folder, or a folder
// of the user's choice). On OK it writes "ClipArtDirGubun" and "ClipArtDir"
// and tells the new clip-art folder.
#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ornis {

struct AppSettings;
struct Folders;
class SettingsStore;

class TfmClipArtDir : public QDialog {
  Q_OBJECT

 public:
  // mountPoints: the media offered for the disc choice (in place of drive
  // letters). settings are updated on OK; store receives them (may be null:
  // OK then reports that nothing could be written).
  TfmClipArtDir(SettingsStore* store, AppSettings& settings, const Folders& folders, const QStringList& mountPoints,
                QWidget* parent = nullptr);

  // Presets the dialog from the current kind: 0 or 1 the disc (1 also its
  // mount point), 2 the program folder, 3 the chosen folder.
  void Preset(int kind, const QString& clipArtDir);

  // Told the new clip-art folder after OK wrote it.
  std::function<void(const QString&)> AfterClipArtFolderChange;

  QRadioButton* DiscRadio() const { return rbDisc_; }
  QRadioButton* HardDiskRadio() const { return rbHardDisk_; }
  QRadioButton* DirectRadio() const { return rbDirect_; }
  QComboBox* DriveList() const { return cbDrive_; }
  QLineEdit* FolderEdit() const { return edFolder_; }
  QPushButton* OkButton() const { return btOK_; }
  QPushButton* CancelButton() const { return btCancel_; }

  void accept() override;

 private:
  void UpdateEnabling();
  int Kind() const;

  SettingsStore* store_;
  AppSettings& settings_;
  const Folders& folders_;
  QRadioButton* rbDisc_ = nullptr;
  QRadioButton* rbHardDisk_ = nullptr;
  QRadioButton* rbDirect_ = nullptr;
  QComboBox* cbDrive_ = nullptr;
  QLineEdit* edFolder_ = nullptr;
  QToolButton* btBrowse_ = nullptr;
  QPushButton* btOK_ = nullptr;
  QPushButton* btCancel_ = nullptr;
};

}  // namespace ornis
