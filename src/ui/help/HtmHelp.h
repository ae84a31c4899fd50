#pragma once
// The help of the program: HTML pages installed in the help folder, shown
// in a help window with contents and index. HelpFile is the first page
// (HelpFolder + "index.html"); without it every help call does nothing.
//
// The help folder holds, beside the pages and their pictures:
//   contents.txt  one line per contents entry: level (1, 2...), a tab, the
//                 page (with an optional "#anchor"), a tab, the title
//   keywords.txt  one line per index entry: the keyword, a tab, the page
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace ornis {

class THelpWindow;

struct THelpContentsEntry {
  int Level = 1;
  QString Page;
  QString Title;
};

struct THelpKeyword {
  QString Keyword;
  QString Page;
};

class THtmHelp : public QObject {
  Q_OBJECT

 public:
  explicit THtmHelp(QObject* parent = nullptr);
  // Closes every help window.
  ~THtmHelp() override;

  void SetHelpFile(const QString& file);
  const QString& HelpFile() const { return helpFile_; }
  // True when the help file exists.
  bool Available() const;
  QString HelpFolder() const;

  std::vector<THelpContentsEntry> Contents() const;
  std::vector<THelpKeyword> Keywords() const;

  void ShowContents();
  void ShowIndex();
  // Shows the page of a help context: a page of the help folder (with an
  // optional anchor) or a window's class name known to the help; always
  // reports the call as handled.
  bool HelpHandler(const QString& context);
  // The page of a window: its "helpContext" property, else its class name
  // looked up in the table of windows; index.html when none is known.
  static QString PageForWidget(const QWidget* widget);

  // F1 anywhere in the application opens the page of the focused window.
  void InstallAsApplicationHelp();

  THelpWindow* Window() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  THelpWindow* EnsureWindow();
  QString helpFile_;
  QPointer<THelpWindow> window_;
};

}  // namespace ornis
