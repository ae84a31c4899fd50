#pragma once
// The help window: a page browser with the contents tree and the keyword
// index beside it.
#include <QWidget>
#include <vector>

#include "ui/help/HtmHelp.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QUrl;

namespace ornis {

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  THelpWindow(const QString& helpFolder, const std::vector<THelpContentsEntry>& contents,
              const std::vector<THelpKeyword>& keywords, QWidget* parent = nullptr);

  // Shows a page of the help folder ("page.html" or "page.html#anchor").
  void ShowPage(const QString& page);
  void ShowContentsTab();
  void ShowIndexTab();

  QTextBrowser* Browser() const { return browser_; }
  QTreeWidget* ContentsTree() const { return contents_; }
  QListWidget* IndexList() const { return index_; }
  QLineEdit* IndexFilter() const { return filter_; }
  QTabWidget* Tabs() const { return tabs_; }

 private:
  void LinkClicked(const QUrl& url);
  void FilterIndex(const QString& text);
  QString folder_;
  QTabWidget* tabs_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QListWidget* index_ = nullptr;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace ornis
