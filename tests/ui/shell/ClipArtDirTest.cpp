// The clip-art folder dialog: how it is preset, what OK checks and stores,
// and the folder the clip-art tool reads for each kind.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "core/AppSettings.h"
#include "core/Folders.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "ui/clipart/ClipArtDir.h"
#include "ui/clipart/ClipArtFolders.h"

namespace ornis {
namespace {

// Builds a temporary tree for the dialog: a home folder holding ClipArt, a disc medium holding a
// CLIPART folder in capitals, an empty medium, a plain folder named mine, and a settings file in
// the same temporary directory.
class ClipArtDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // HomeFolder ends with a separator, so later paths append "ClipArt" straight onto it.
    folders.HomeFolder = dir.filePath(QStringLiteral("home/"));
    disc = dir.filePath(QStringLiteral("media/disc"));
    empty = dir.filePath(QStringLiteral("media/empty"));
    QDir().mkpath(folders.HomeFolder + QStringLiteral("ClipArt"));
    QDir().mkpath(disc + QStringLiteral("/CLIPART"));
    QDir().mkpath(empty);
    QDir().mkpath(dir.filePath(QStringLiteral("mine")));
    store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
  }
  // Presses OK on a shown dialog: true when it closed.
  bool PressOk(TfmClipArtDir& dialog) {
    // The dialog is shown before the click because success is judged by the dialog being hidden
    // with an Accepted result; a refused OK leaves it visible and returns false.
    dialog.show();
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    return !dialog.isVisible() && dialog.result() == QDialog::Accepted;
  }
  QTemporaryDir dir;
  Folders folders;
  QString disc, empty;
  AppSettings settings;
  std::unique_ptr<SettingsStore> store;
  // The tests read prompts' Texts and messages to see what the dialog reported, and Clear empties
  // them between rows.
  ScriptedPrompts prompts;
  ScopedPrompts scoped{&prompts};
};

// For each stored kind from 0 to 3 the dialog must check the matching radio and enable only its
// field: kinds 0 and 1 check the disc radio with the drive list, kind 2 the hard-disk radio with
// neither field, and kind 3 the direct radio with the folder edit.
TEST_F(ClipArtDirTest, PresetFromTheCurrentKind) {
  struct Row {
    int kind;
    const char* stored;
    // This is a pointer to a const member function that returns a radio, called as
    // (dialog.*r.radio)(), so one table can name a different radio on each row.
    QRadioButton* (TfmClipArtDir::*radio)() const;
    bool driveEnabled, folderEnabled;
  };
  const Row rows[] = {
      {0, "", &TfmClipArtDir::DiscRadio, true, false},
      {1, "/run/media/user/CDROM", &TfmClipArtDir::DiscRadio, true, false},
      {2, "", &TfmClipArtDir::HardDiskRadio, false, false},
      {3, "/srv/clip/", &TfmClipArtDir::DirectRadio, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    settings.clipArtDirGubun = r.kind;
    settings.clipArtDir = QString::fromUtf8(r.stored);
    // The last argument lists the media on offer; with kind 0 the test expects the first of them,
    // disc, to be preselected.
    TfmClipArtDir dialog(store.get(), settings, folders, {disc, empty});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置剪帖画路径"));
    EXPECT_TRUE((dialog.*r.radio)()->isChecked());
    EXPECT_EQ(dialog.DriveList()->isEnabled(), r.driveEnabled);
    EXPECT_EQ(dialog.FolderEdit()->isEnabled(), r.folderEnabled);
    if (r.kind == 1) EXPECT_EQ(dialog.DriveList()->currentText(), QString::fromUtf8(r.stored));
    if (r.kind == 0) EXPECT_EQ(dialog.DriveList()->currentText(), disc);  // the first medium
    if (r.kind == 3) EXPECT_EQ(dialog.FolderEdit()->text(), QString::fromUtf8(r.stored));
    // Clicking the direct radio must move the enabled field from the drive list to the folder
    // edit, whatever the starting kind.
    dialog.DirectRadio()->click();
    EXPECT_FALSE(dialog.DriveList()->isEnabled());
    EXPECT_TRUE(dialog.FolderEdit()->isEnabled());
  }
}

// Each refused choice must keep the dialog open, show exactly one message, and leave both the
// store and settings.clipArtDirGubun untouched.
TEST_F(ClipArtDirTest, OkChecksTheChoiceAndStays) {
  struct Row {
    const char* name;
    int kind;       // 1 disc, 3 direct
    QString value;  // the medium or the folder typed
    const char* message;
  };
  // A medium without a CLIPART folder, a folder of only spaces, a folder that does not exist and a
  // relative path are each refused; the last two share one message.
  const Row rows[] = {
      {"medium without clip art", 1, empty, "光驱路径无效或光驱中无 Pavorin 光盘."},
      {"empty folder", 3, QStringLiteral("   "), "未选择 Clipart 路径."},
      {"missing folder", 3, dir.filePath(QStringLiteral("gone")), "指定默认路径. 检查后再执行一次."},
      {"relative folder", 3, QStringLiteral("mine"), "指定默认路径. 检查后再执行一次."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    prompts.Clear();
    TfmClipArtDir dialog(store.get(), settings, folders, {disc, empty});
    if (r.kind == 1) {
      dialog.DiscRadio()->click();
      dialog.DriveList()->setCurrentText(r.value);
    } else {
      dialog.DirectRadio()->click();
      dialog.FolderEdit()->setText(r.value);
    }
    EXPECT_FALSE(PressOk(dialog));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompts.Texts(), QStringList{QString::fromUtf8(r.message)});
    EXPECT_FALSE(store->Contains(QStringLiteral("ClipArtDirGubun")));
    EXPECT_EQ(settings.clipArtDirGubun, 0);
  }
}

// Each accepted choice must be written to the store and to settings, reported through
// AfterClipArtFolderChange, and agree with EffectiveClipArtFolder.
TEST_F(ClipArtDirTest, OkStoresTheChoiceAndTellsTheFolder) {
  const QString mine = dir.filePath(QStringLiteral("mine"));
  struct Row {
    const char* name;
    int kind;
    QString value;
    QString stored;
    QString folder;
  };
  // In the folder column the disc row gets "/CLIPART/" appended although only the medium is
  // stored, kind 2 stores nothing and uses HomeFolder + "ClipArt/", and a direct folder comes back
  // exactly as typed, with or without its trailing separator.
  const Row rows[] = {
      {"disc, folder in capitals", 1, disc, disc, disc + QStringLiteral("/CLIPART/")},
      {"program folder", 2, QString(), QString(), folders.HomeFolder + QStringLiteral("ClipArt/")},
      {"folder with separator", 3, mine + QStringLiteral("/"), mine + QStringLiteral("/"), mine + QStringLiteral("/")},
      {"folder without separator", 3, mine, mine, mine},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    prompts.Clear();
    // settings is reset on each row so that a kind left over from the row before cannot make a
    // check pass.
    settings = AppSettings();
    // This media list starts with the empty medium, so the disc row has to select disc itself
    // rather than rely on the first entry.
    TfmClipArtDir dialog(store.get(), settings, folders, {empty, disc});
    QString told;
    dialog.AfterClipArtFolderChange = [&](const QString& folder) { told = folder; };
    if (r.kind == 1) {
      dialog.DiscRadio()->click();
      dialog.DriveList()->setCurrentText(r.value);
    } else if (r.kind == 2) {
      dialog.HardDiskRadio()->click();
    } else {
      dialog.DirectRadio()->click();
      dialog.FolderEdit()->setText(r.value);
    }
    EXPECT_TRUE(PressOk(dialog));
    EXPECT_TRUE(prompts.Texts().isEmpty());
    EXPECT_EQ(store->Raw().value(QStringLiteral("ClipArtDirGubun")).toInt(), r.kind);
    EXPECT_EQ(store->Raw().value(QStringLiteral("ClipArtDir")).toString(), r.stored);
    EXPECT_EQ(settings.clipArtDirGubun, r.kind);
    EXPECT_EQ(settings.clipArtDir, r.stored);
    EXPECT_EQ(told, r.folder);
    EXPECT_EQ(EffectiveClipArtFolder(settings, folders), r.folder);
  }
  // Reopened after the program folder was chosen: that choice, both fields off.
  settings.clipArtDirGubun = 2;
  settings.clipArtDir.clear();
  TfmClipArtDir again(store.get(), settings, folders, {disc});
  EXPECT_TRUE(again.HardDiskRadio()->isChecked());
  EXPECT_FALSE(again.DriveList()->isEnabled());
  EXPECT_FALSE(again.FolderEdit()->isEnabled());
}

// A null store and, when not running as root, a store inside a read-only folder must each make OK
// fail with one message titled as an error, with settings and the callback left untouched.
TEST_F(ClipArtDirTest, SettingsThatCannotBeWrittenKeepTheDialogOpen) {
  std::vector<std::unique_ptr<SettingsStore>> stores;
  stores.push_back(nullptr);
  QTemporaryDir locked;
  // Root is not held back by owner permissions, so the read-only case would not fail and is
  // skipped for it.
  if (geteuid() != 0) {
    QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
    stores.push_back(std::make_unique<SettingsStore>(locked.filePath(QStringLiteral("settings.ini"))));
  }
  for (const auto& s : stores) {
    SCOPED_TRACE(s ? "read-only folder" : "no store");
    prompts.Clear();
    TfmClipArtDir dialog(s.get(), settings, folders, {disc});
    bool told = false;
    dialog.AfterClipArtFolderChange = [&](const QString&) { told = true; };
    dialog.HardDiskRadio()->click();
    EXPECT_FALSE(PressOk(dialog));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, kTitleError);
    EXPECT_EQ(settings.clipArtDirGubun, 0);
    EXPECT_FALSE(told);
  }
  // Write permission is given back so the temporary folder can be removed when the test ends.
  QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// With kind 0 the effective folder is empty until the program's own ClipArt folder holds a
// picture; saving a 4x4 PNG there makes that folder the answer.
TEST_F(ClipArtDirTest, WithoutAChoiceTheProgramsOwnClipArtServesWhenItHasPictures) {
  settings.clipArtDirGubun = 0;
  EXPECT_EQ(EffectiveClipArtFolder(settings, folders), QString());
  QImage picture(4, 4, QImage::Format_ARGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(folders.HomeFolder + QStringLiteral("ClipArt/star.png")));
  EXPECT_EQ(EffectiveClipArtFolder(settings, folders), folders.HomeFolder + QStringLiteral("ClipArt/"));
}

}  // namespace
}  // namespace ornis
