/*
 * Shows help as a separate window: the contents tree and the keyword index sit on tabs on the
 * left, a QTextBrowser on the right. Clicking or activating an entry passes its stored page string
 * to ShowPage, which resolves it inside the help folder. The browser does not follow links itself.
 * LinkClicked opens http, https and mailto links outside the program and shows other targets only
 * when they stay inside the folder.
 */
#include "ui/help/HelpWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace ornis {

namespace {
// Role under which tree and list items keep their page string.
constexpr int kPageRole = Qt::UserRole + 1;
}

THelpWindow::THelpWindow(const QString& helpFolder, const std::vector<THelpContentsEntry>& contents,
                         const std::vector<THelpKeyword>& keywords, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(helpFolder) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Pavorin Ornis Flex 6 帮助"));
  resize(900, 640);

  contents_ = new QTreeWidget;
  contents_->setObjectName(QStringLiteral("HelpContents"));
  contents_->setHeaderHidden(true);
  // parents holds the chain of open items, one per level. Levels 1, 2, 2, 1 put both 2s under the
  // first 1; the second 2 pops its sibling, and the last 1 pops back to the top. A jump from 1 to
  // 3 nests only one step deeper.
  std::vector<QTreeWidgetItem*> parents;
  for (const THelpContentsEntry& e : contents) {
    const size_t level = static_cast<size_t>(e.Level);
    while (parents.size() >= level) parents.pop_back();
    auto* item = parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
    item->setText(0, e.Title);
    item->setData(0, kPageRole, e.Page);
    parents.push_back(item);
  }
  // Opens only the top-level entries.
  contents_->expandToDepth(0);
  connect(contents_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { ShowPage(item->data(0, kPageRole).toString()); });
  connect(contents_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { ShowPage(item->data(0, kPageRole).toString()); });

  auto* indexPage = new QWidget;
  filter_ = new QLineEdit;
  filter_->setObjectName(QStringLiteral("HelpIndexFilter"));
  filter_->setPlaceholderText(tr("键入要查找的关键字"));
  index_ = new QListWidget;
  index_->setObjectName(QStringLiteral("HelpIndex"));
  for (const THelpKeyword& k : keywords) {
    auto* item = new QListWidgetItem(k.Keyword, index_);
    item->setData(kPageRole, k.Page);
  }
  // Sorted by text, so the first match that FilterIndex selects is the first in this order.
  index_->sortItems();
  connect(filter_, &QLineEdit::textChanged, this, &THelpWindow::FilterIndex);
  connect(index_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ShowPage(item->data(kPageRole).toString()); });
  connect(index_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowPage(item->data(kPageRole).toString()); });
  auto* indexLayout = new QVBoxLayout(indexPage);
  indexLayout->setContentsMargins(0, 0, 0, 0);
  indexLayout->addWidget(filter_);
  indexLayout->addWidget(index_);

  tabs_ = new QTabWidget;
  tabs_->addTab(contents_, tr("目录"));
  tabs_->addTab(indexPage, tr("索引"));

  browser_ = new QTextBrowser;
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  // The search path lets relative images and pages resolve in the folder. Turning off link
  // following sends every click to LinkClicked.
  browser_->setSearchPaths({folder_});
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &THelpWindow::LinkClicked);

  auto* splitter = new QSplitter;
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({240, 660});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(splitter);
}

void THelpWindow::ShowPage(const QString& page) {
  if (page.isEmpty()) return;
  const QUrl relative(page);
  // Splits "page.html#anchor" into path and fragment, makes the path absolute in the help folder
  // and keeps the fragment, so the browser scrolls to the anchor.
  QUrl url = QUrl::fromLocalFile(QDir(folder_).absoluteFilePath(relative.path()));
  url.setFragment(relative.fragment());
  browser_->setSource(url);
}

void THelpWindow::ShowContentsTab() { tabs_->setCurrentIndex(0); }

void THelpWindow::ShowIndexTab() {
  tabs_->setCurrentIndex(1);
  filter_->setFocus();
}

void THelpWindow::LinkClicked(const QUrl& url) {
  const QString scheme = url.scheme();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
    QDesktopServices::openUrl(url);
    return;
  }
  // Resolved against the current page so that relative links work. Targets that are not local
  // files are dropped.
  const QUrl target = browser_->source().resolved(url);
  if (!target.isLocalFile()) return;
  // Pages outside the help folder are not shown.
  const QString path = QDir::cleanPath(target.toLocalFile());
  // The trailing slash stops a sibling folder that shares the prefix, such as "help2" beside
  // "help", from passing; cleanPath removes ".." first.
  if (!path.startsWith(QDir::cleanPath(folder_) + QLatin1Char('/'))) return;
  browser_->setSource(target);
}

// Case-insensitive substring match. Empty or blank text shows every keyword, and "PRINT" keeps
// "printing margins". The first visible item becomes current.
void THelpWindow::FilterIndex(const QString& text) {
  const QString key = text.trimmed();
  QListWidgetItem* first = nullptr;
  for (int i = 0; i < index_->count(); ++i) {
    QListWidgetItem* item = index_->item(i);
    const bool match = key.isEmpty() || item->text().contains(key, Qt::CaseInsensitive);
    item->setHidden(!match);
    if (match && !first) first = item;
  }
  if (first) index_->setCurrentItem(first);
}

}  // namespace ornis
