/*
 * Checks document folder settings and recent-file lists. ResolveDocumentFolder replaces a leading
 * documents token with the given documents folder and turns backslashes into slashes.
 * ResolveAndCreateDocumentFolder falls back to a default it can create and resets the setting to
 * match. RecentLists keeps capped, duplicate-free, newest-first lists that survive a save and load
 * through QSettings.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "core/AppSettings.h"
#include "core/Folders.h"
#include "core/RecentList.h"

using namespace ornis;

TEST(DocumentFolders, TokenResolvesBelowTheDocumentsFolder) {
  const QString docs = QStringLiteral("/home/u/Documents/");
  const struct {
    QString setting;
    QString resolved;
  } rows[] = {
      {QStringLiteral("我的文档\\Pavorin\\Design"), QStringLiteral("/home/u/Documents/Pavorin/Design")},
      {QStringLiteral("我的文档/Pavorin"), QStringLiteral("/home/u/Documents/Pavorin")},
      {QStringLiteral("我的文档"), QStringLiteral("/home/u/Documents/")},
      // The token must be followed by a separator or the end.
      {QStringLiteral("我的文档夹\\x"), QStringLiteral("我的文档夹/x")},
      {QStringLiteral("/srv/labels"), QStringLiteral("/srv/labels")},
  };
  // With the token not followed by a separator, the text is kept but its backslashes still become
  // slashes. An absolute path passes through unchanged.
  for (const auto& r : rows) EXPECT_EQ(ResolveDocumentFolder(r.setting, docs), r.resolved) << r.setting;
  // No length cap on what follows the token.
  const QString longTail = QString(300, QLatin1Char('a'));
  // 300 characters after the token come through whole.
  EXPECT_EQ(ResolveDocumentFolder(kDocumentsToken + "\\" + longTail, docs), docs + longTail);
}

TEST(DocumentFolders, UncreatableFolderFallsBackToTheDefault) {
  QTemporaryDir dir;
  const QString docs = dir.path() + "/";
  QFile blocker(dir.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QString setting = dir.filePath("file/sub");  // a folder below a plain file cannot exist
  const QString folder = ResolveAndCreateDocumentFolder(setting, kDefaultDesignPath, docs);
  // The caller's setting is reset to the default, not only the returned folder.
  EXPECT_EQ(setting, kDefaultDesignPath);
  // The default resolves below the documents folder, with a trailing slash.
  EXPECT_EQ(folder, docs + "Pavorin/Design/");
  EXPECT_TRUE(QDir(folder).exists());

  QString good = kDefaultAddressPath;
  EXPECT_EQ(ResolveAndCreateDocumentFolder(good, kDefaultAddressPath, docs), docs + "Pavorin/Address/");
}

TEST(RecentList, AddsOnTopKeepsCapacityAndSurvivesSaveLoad) {
  QTemporaryDir dir;
  RecentLists lists;
  // Twelve designs exceed the list's capacity, so the oldest are dropped.
  for (int i = 0; i < 12; ++i) lists.AddDesignOrTemplate(QStringLiteral("/d/f%1.dgn").arg(i));
  lists.AddDesignOrTemplate(QStringLiteral("/d/t.dgt"));
  // Routing goes by extension regardless of case: .DGN lands in the design list and .dgt in the
  // template list, and the name keeps the case given.
  lists.AddDesignOrTemplate(QStringLiteral("/d/f5.DGN"));
  lists.addressFiles.Add(QStringLiteral("/a/book.sqlite"), 3);
  // However many are added, the design list holds nine entries.
  EXPECT_EQ(lists.designFiles.Entries().size(), 9u);
  EXPECT_EQ(lists.designFiles.FileNames().first(), QStringLiteral("/d/f5.DGN"));
  EXPECT_EQ(lists.templateFiles.FileNames(), QStringList{QStringLiteral("/d/t.dgt")});
  lists.designFiles.Add(QStringLiteral("/d/f11.dgn"));  // moves to the top, no duplicate
  EXPECT_EQ(lists.designFiles.Entries().size(), 9u);
  EXPECT_EQ(lists.designFiles.FileNames().first(), QStringLiteral("/d/f11.dgn"));

  {
    QSettings s(dir.filePath("OrnisFlex.ini"), QSettings::IniFormat);
    s.setValue("DesignFiles/Item_20", "stale");  // erased by saving
    lists.Save(s);
  }
  QSettings s(dir.filePath("OrnisFlex.ini"), QSettings::IniFormat);
  EXPECT_FALSE(s.contains("DesignFiles/Item_20"));
  EXPECT_EQ(s.value("DesignFiles/Item_0").toString(), QStringLiteral("/d/f11.dgn"));
  EXPECT_EQ(s.value("AddressFiles/User_0").toInt(), 3);
  // Only the address entry was given a number, so only its group gets a User_ key.
  EXPECT_FALSE(s.contains("DesignFiles/User_0"));
  RecentLists loaded;
  loaded.Load(s);
  EXPECT_EQ(loaded.designFiles.FileNames(), lists.designFiles.FileNames());
  EXPECT_EQ(loaded.addressFiles.Entries().front().number, 3);
  // The menu shows only the file name, without its folders.
  EXPECT_EQ(RecentList::MenuText(QStringLiteral("/d/x/label.dgn")), QStringLiteral("label.dgn"));
}
