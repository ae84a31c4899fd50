// The help: available only with its pages installed; every page of the
// manual opens, every link leads to a page (and anchor) that exists, every
// picture it shows exists; F1 finds the page of the focused window.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include "ui/help/HelpWindow.h"
#include "ui/help/HtmHelp.h"

namespace ornis {
namespace {

// ORNIS_SOURCE_DIR is a compile-time macro, so the manual is read from the source tree and not
// from an installed copy.
QString ManualFolder() { return QStringLiteral(ORNIS_SOURCE_DIR "/docs/help"); }

// Returns an empty string when the file cannot be opened, so a missing page yields no links or
// anchors instead of an error.
QString ReadText(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// Collects every id="..." and name="..." value, which are the targets a "#fragment" link can point
// to.
QSet<QString> Anchors(const QString& html) {
  QSet<QString> out;
  static const QRegularExpression re(QStringLiteral("\\b(?:id|name)=\"([^\"]+)\""));
  for (auto it = re.globalMatch(html); it.hasNext();) out.insert(it.next().captured(1));
  return out;
}

// Help must report unavailable both with no file set and with a path to a file that does not
// exist, and report available once that file is written; while unavailable the show calls must
// open no window.
TEST(HelpAvailability, NoPagesNoHelp) {
  QTemporaryDir dir;
  THtmHelp help;
  EXPECT_FALSE(help.Available());
  help.SetHelpFile(dir.filePath(QStringLiteral("index.html")));
  EXPECT_FALSE(help.Available());
  // The help calls do nothing, and the help event still reports handled.
  help.ShowContents();
  help.ShowIndex();
  // HelpHandler takes a class name and still returns true with no pages, so the help request
  // counts as handled.
  EXPECT_TRUE(help.HelpHandler(QStringLiteral("ornis::TfmMain")));
  EXPECT_EQ(help.Window(), nullptr);
  QFile page(dir.filePath(QStringLiteral("index.html")));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><body>x</body></html>");
  page.close();
  EXPECT_TRUE(help.Available());
}

// Breadth-first walk over the manual from index.html, every contents entry and every keyword: each
// target file must exist, each anchor must be defined in its page, and each page is scanned for
// links once.
TEST(HelpManual, EveryLinkAndPictureExists) {
  const QDir folder(ManualFolder());
  ASSERT_TRUE(folder.exists(QStringLiteral("index.html")));
  THtmHelp help;
  help.SetHelpFile(folder.filePath(QStringLiteral("index.html")));
  // Start from the first page, the contents and the index; walk every link.
  QStringList queue = {QStringLiteral("index.html")};
  for (const THelpContentsEntry& e : help.Contents()) queue << e.Page;
  for (const THelpKeyword& k : help.Keywords()) queue << k.Page;
  ASSERT_GT(help.Contents().size(), 10u);
  ASSERT_GT(help.Keywords().size(), 20u);
  QSet<QString> visited;
  int pictures = 0;
  static const QRegularExpression links(QStringLiteral("\\b(href|src)=\"([^\"]*)\""));
  while (!queue.isEmpty()) {
    const QString target = queue.takeFirst();
    // "page.html#frag" splits into the file "page.html" and the anchor "frag"; a target with no
    // '#' gives an empty anchor, so the anchor check is skipped for it.
    const QString file = target.section(QLatin1Char('#'), 0, 0);
    const QString anchor = target.section(QLatin1Char('#'), 1);
    SCOPED_TRACE(target.toStdString());
    ASSERT_TRUE(QFile::exists(folder.filePath(file))) << "missing page";
    const QString html = ReadText(folder.filePath(file));
    if (!anchor.isEmpty()) {
      EXPECT_TRUE(Anchors(html).contains(anchor)) << "missing anchor";
    }
    // Anchors are checked on every visit, but links are scanned only on the first visit to a file,
    // and that is what lets the queue run dry.
    if (visited.contains(file)) continue;
    visited.insert(file);
    for (auto it = links.globalMatch(html); it.hasNext();) {
      const auto m = it.next();
      const QString kind = m.captured(1), link = m.captured(2);
      SCOPED_TRACE(link.toStdString());
      ASSERT_FALSE(link.isEmpty());
      // Only https and mailto links may leave the manual; any other link that holds a colon,
      // starts with a slash or contains ".." is flagged.
      if (link.startsWith(QLatin1String("https://")) || link.startsWith(QLatin1String("mailto:"))) continue;
      EXPECT_FALSE(link.contains(QLatin1String(":"))) << "only pages of the manual";
      EXPECT_FALSE(link.startsWith(QLatin1Char('/')) || link.contains(QLatin1String("..")));
      if (kind == QLatin1String("src")) {
        EXPECT_TRUE(QFile::exists(folder.filePath(link))) << "missing picture";
        EXPECT_LT(QFileInfo(folder.filePath(link)).size(), 120 * 1024) << "picture too large";
        ++pictures;
      } else if (link.startsWith(QLatin1Char('#'))) {
        queue << file + link;
      } else {
        queue << link;
      }
    }
  }
  // Every page of the folder belongs to the manual.
  for (const QString& page : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    SCOPED_TRACE(page.toStdString());
    EXPECT_TRUE(visited.contains(page)) << "page not linked";
  }
  EXPECT_GE(visited.size(), 10);
  EXPECT_GE(pictures, 3);
}

// ShowContents opens the window at index.html, typing in the index filter must select a matching
// keyword, and HelpHandler with a class name jumps to that window's page.
TEST(HelpManual, WindowShowsContentsIndexAndTheTopicOfAWindow) {
  THtmHelp help;
  help.SetHelpFile(QDir(ManualFolder()).filePath(QStringLiteral("index.html")));
  help.ShowContents();
  THelpWindow* w = help.Window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Browser()->source().toLocalFile().endsWith(QStringLiteral("/index.html")));
  EXPECT_GT(w->ContentsTree()->topLevelItemCount(), 5);
  EXPECT_FALSE(w->Browser()->toPlainText().isEmpty());
  help.ShowIndex();
  w->IndexFilter()->setText(QStringLiteral("条形码"));
  EXPECT_TRUE(w->IndexList()->currentItem() && w->IndexList()->currentItem()->text().contains(QStringLiteral("条形码")));
  EXPECT_TRUE(help.HelpHandler(QStringLiteral("ornis::TfmSelectSheet")));
  EXPECT_TRUE(w->Browser()->source().toLocalFile().endsWith(QStringLiteral("/sheets.html")));
  // A link inside a page opens its target in the same window.
  emit w->Browser()->anchorClicked(QUrl(QStringLiteral("printing.html#margins")));
  EXPECT_TRUE(w->Browser()->source().toLocalFile().endsWith(QStringLiteral("/printing.html")));
  EXPECT_EQ(w->Browser()->source().fragment(), QStringLiteral("margins"));
  // Links out of the folder are not followed.
  emit w->Browser()->anchorClicked(QUrl(QStringLiteral("../../etc/passwd")));
  EXPECT_TRUE(w->Browser()->source().toLocalFile().endsWith(QStringLiteral("/printing.html")));
}

// After InstallAsApplicationHelp, pressing F1 in a child widget must find the "helpContext"
// property set on its dialog and open that page at its fragment.
TEST(HelpManual, F1OpensThePageOfTheFocusedWindow) {
  THtmHelp help;
  help.SetHelpFile(QDir(ManualFolder()).filePath(QStringLiteral("index.html")));
  help.InstallAsApplicationHelp();
  QDialog dialog;
  dialog.setProperty("helpContext", QStringLiteral("mail-merge.html#groups"));
  auto* edit = new QLineEdit(&dialog);
  dialog.show();
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_F1);
  ASSERT_NE(help.Window(), nullptr);
  EXPECT_TRUE(help.Window()->Browser()->source().toLocalFile().endsWith(QStringLiteral("/mail-merge.html")));
  EXPECT_EQ(help.Window()->Browser()->source().fragment(), QStringLiteral("groups"));
  // Windows without a page of their own open the first page.
  QWidget plain;
  // A widget with no helpContext property maps to index.html.
  EXPECT_EQ(THtmHelp::PageForWidget(&plain), QStringLiteral("index.html"));
}

}  // namespace
}  // namespace ornis
