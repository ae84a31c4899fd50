/*
 * Lets the user pick where clip art comes from with three radio buttons: a mounted medium from a
 * list, the program's folder, or a typed or browsed folder. The constructor builds the controls
 * and presets them from the settings. Each radio click reruns UpdateEnabling so only the matching
 * controls stay editable. accept validates the choice, writes it, confirms the write, then updates
 * the in-memory settings and reports the resolved folder before closing.
 */
#include "ui/clipart/ClipArtDir.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/AppSettings.h"
#include "core/Folders.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "ui/clipart/ClipArtFolders.h"

namespace ornis {

namespace {

QLabel* Explanation(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  // The indent sets each explanation in under its radio button.
  label->setIndent(20);
  return label;
}

// Disabled controls take the button face, enabled ones the window colour.
void SetControlEnabled(QWidget* w, bool enabled) {
  w->setEnabled(enabled);
  QPalette p = w->palette();
  // Only the Base colour changes, copied from the Active group's Base or Button colour, so a
  // disabled field looks like part of the dialog face.
  p.setColor(QPalette::Base, w->palette().color(QPalette::Active, enabled ? QPalette::Base : QPalette::Button));
  w->setPalette(p);
}

}  // namespace

TfmClipArtDir::TfmClipArtDir(SettingsStore* store, AppSettings& settings, const Folders& folders,
                             const QStringList& mountPoints, QWidget* parent)
    : QDialog(parent), store_(store), settings_(settings), folders_(folders) {
  setObjectName(QStringLiteral("fmClipArtDir"));
  setWindowTitle(tr("设置剪帖画路径"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  rbDisc_ = new QRadioButton(tr("Pavorin OrnisFlex 6 安装光盘 (CD-ROM)"));
  rbDisc_->setObjectName(QStringLiteral("rbDisc"));
  rbHardDisk_ = new QRadioButton(tr("安装程序的驱动器 (Hard Disk)"));
  rbHardDisk_->setObjectName(QStringLiteral("rbHardDisk"));
  rbDirect_ = new QRadioButton(tr("直接选择"));
  rbDirect_->setObjectName(QStringLiteral("rbDirect"));
  auto* radios = new QButtonGroup(this);
  for (QRadioButton* r : {rbDisc_, rbHardDisk_, rbDirect_}) {
    radios->addButton(r);
    connect(r, &QRadioButton::clicked, this, &TfmClipArtDir::UpdateEnabling);
  }

  cbDrive_ = new QComboBox;
  cbDrive_->setObjectName(QStringLiteral("cbDrive"));
  cbDrive_->addItems(mountPoints);
  // No medium chosen: the first.
  if (cbDrive_->count() > 0 && cbDrive_->currentIndex() < 0) cbDrive_->setCurrentIndex(0);
  edFolder_ = new QLineEdit;
  edFolder_->setObjectName(QStringLiteral("edFolder"));
  btBrowse_ = new QToolButton;
  btBrowse_->setText(QStringLiteral("..."));
  connect(btBrowse_, &QToolButton::clicked, this, [this] {
    // Browsing starts from the typed folder. Cancelling returns an empty string and leaves the
    // field unchanged.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("剪帖画路径:"), edFolder_->text().trimmed());
    if (!folder.isEmpty()) edFolder_->setText(folder);
  });

  auto* group = new QGroupBox(tr("区分剪贴画路径"));
  auto* g = new QVBoxLayout(group);
  g->addWidget(rbHardDisk_);
  g->addWidget(Explanation(tr("完全安装或用户定义安装时, Clipart 已复制到硬盘.")));
  g->addWidget(rbDisc_);
  g->addWidget(Explanation(tr("基本安装时, 将安装光盘放入光驱后使用.")));
  auto* driveRow = new QHBoxLayout;
  driveRow->addSpacing(20);
  driveRow->addWidget(new QLabel(tr("CD-ROM 驱动器:")));
  driveRow->addWidget(cbDrive_, 1);
  g->addLayout(driveRow);
  g->addWidget(rbDirect_);
  g->addWidget(Explanation(tr("用户可选择 Clipart 目录.")));
  auto* folderRow = new QHBoxLayout;
  folderRow->addSpacing(20);
  folderRow->addWidget(new QLabel(tr("路径:")));
  folderRow->addWidget(edFolder_, 1);
  folderRow->addWidget(btBrowse_);
  g->addLayout(folderRow);

  btOK_ = new QPushButton(tr("确定"));
  btOK_->setObjectName(QStringLiteral("btOK"));
  btOK_->setDefault(true);
  btCancel_ = new QPushButton(tr("取消"));
  btCancel_->setObjectName(QStringLiteral("btCancel"));
  connect(btOK_, &QPushButton::clicked, this, &TfmClipArtDir::accept);
  connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btOK_);
  buttons->addWidget(btCancel_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);
  resize(440, sizeHint().height());

  // Presetting comes last because it touches the list, the edit field and the enabling, all of
  // which must exist by then.
  Preset(settings_.clipArtDirGubun, settings_.clipArtDir);
}

// Kind 0 and any unknown value fall to the default branch: the disc button is checked, and no
// mount point is selected from the settings.
void TfmClipArtDir::Preset(int kind, const QString& clipArtDir) {
  switch (kind) {
    case 2:
      rbHardDisk_->setChecked(true);
      break;
    case 3:
      rbDirect_->setChecked(true);
      edFolder_->setText(clipArtDir);
      break;
    default:
      rbDisc_->setChecked(true);
      if (kind == 1 && !clipArtDir.isEmpty()) {
        // A stored mount point that is no longer mounted is appended, so the earlier choice still
        // shows and stays selected.
        if (cbDrive_->findText(clipArtDir) < 0) cbDrive_->addItem(clipArtDir);
        cbDrive_->setCurrentIndex(cbDrive_->findText(clipArtDir));
      }
      break;
  }
  UpdateEnabling();
}

int TfmClipArtDir::Kind() const {
  if (rbDisc_->isChecked()) return 1;
  if (rbHardDisk_->isChecked()) return 2;
  if (rbDirect_->isChecked()) return 3;
  // Returns 0 when no radio is checked, which accept treats as nothing to do.
  return 0;
}

void TfmClipArtDir::UpdateEnabling() {
  SetControlEnabled(cbDrive_, rbDisc_->isChecked());
  SetControlEnabled(edFolder_, rbDirect_->isChecked());
  btBrowse_->setEnabled(rbDirect_->isChecked());
}

void TfmClipArtDir::accept() {
  const int kind = Kind();
  // With no choice the dialog simply stays open, without any message.
  if (kind == 0) return;
  QString stored;
  if (kind == 1) {
    stored = cbDrive_->currentText();
    // The medium must hold a ClipArt folder in any letter case. What gets stored is the mount
    // point itself, not that subfolder.
    if (stored.isEmpty() || FindFolderAnyCase(stored, QStringLiteral("ClipArt")).isEmpty()) {
      UserPrompts().ShowInfo(tr("光驱路径无效或光驱中无 Pavorin 光盘."));
      return;
    }
  } else if (kind == 3) {
    stored = edFolder_->text().trimmed();
    if (stored.isEmpty()) {
      UserPrompts().ShowInfo(tr("未选择 Clipart 路径."));
      return;
    }
    // A relative folder would depend on wherever the program was started.
    if (!QDir::isAbsolutePath(stored) || !QFileInfo(stored).isDir()) {
      UserPrompts().ShowInfo(tr("指定默认路径. 检查后再执行一次."));
      return;
    }
  }
  // The store is checked before anything is written, so nothing is written partially. A null store
  // is reported like an unwritable one.
  if (!store_ || !store_->IsWritable()) {
    UserPrompts().ShowError(tr("无法保存设置. 请检查设置文件是否可写: ") + (store_ ? store_->Raw().fileName() : SettingsFilePath()));
    return;
  }
  store_->WriteInt(QStringLiteral("ClipArtDirGubun"), kind);
  store_->WriteString(QStringLiteral("ClipArtDir"), stored);
  store_->Sync();
  // Syncing and then checking the status catches failures that IsWritable did not foresee. The
  // in-memory settings stay untouched when it fails.
  if (store_->Raw().status() != QSettings::NoError) {
    UserPrompts().ShowError(tr("无法保存设置. 请检查设置文件是否可写: ") + (store_ ? store_->Raw().fileName() : SettingsFilePath()));
    return;
  }
  // Kind 2 stores an empty path. The settings are updated only after a successful write, so memory
  // and file agree.
  settings_.clipArtDirGubun = kind;
  settings_.clipArtDir = stored;
  // The callback gets the resolved folder, not the stored value. For kind 1 with "/media/disc",
  // that is the ClipArt folder found inside it.
  if (AfterClipArtFolderChange) AfterClipArtFolderChange(EffectiveClipArtFolder(settings_, folders_));
  QDialog::accept();
}

}  // namespace ornis
