/*
 * Provides help for the whole program from a folder of HTML pages beside the help file.
 * contents.txt and keywords.txt are tab-separated tables, read whenever the help window is built.
 * One parentless THelpWindow is built on demand and kept in window_. InstallAsApplicationHelp
 * makes F1 anywhere go through eventFilter; PageForWidget picks the page and HelpHandler shows it.
 * When no help file is set, or the file does not exist, the help entry points return without
 * showing anything.
 */
#include "ui/help/HtmHelp.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextStream>
#include <QWidget>
#include <map>

#include "ui/help/HelpWindow.h"

namespace ornis {

namespace {

// The help page of each window of the program.
const std::map<QString, QString>& WindowPages() {
  // Keys are meta-object class names including the namespace, so they must match className
  // exactly. Several dialogs share one page.
  static const std::map<QString, QString> pages = {
      {QStringLiteral("ornis::TfmMain"), QStringLiteral("designing.html")},
      {QStringLiteral("ornis::TfmPosition"), QStringLiteral("designing.html#position")},
      {QStringLiteral("ornis::TfmSelectWork"), QStringLiteral("getting-started.html#start-screen")},
      {QStringLiteral("ornis::TfmLabelWizard"), QStringLiteral("getting-started.html#wizard")},
      {QStringLiteral("ornis::TfmAbout"), QStringLiteral("index.html")},
      {QStringLiteral("ornis::TfmSelectSheet"), QStringLiteral("sheets.html")},
      {QStringLiteral("ornis::TfmModifyList"), QStringLiteral("sheets.html#user-sheets")},
      {QStringLiteral("ornis::TfmModifyTA110"), QStringLiteral("sheets.html#user-sheets")},
      {QStringLiteral("ornis::TfmModifyTA120"), QStringLiteral("sheets.html#user-sheets")},
      {QStringLiteral("ornis::TfmModifyTA130"), QStringLiteral("sheets.html#user-sheets")},
      {QStringLiteral("ornis::TfmLabelInfo"), QStringLiteral("sheets.html#label-info")},
      {QStringLiteral("ornis::TfmFxLabelInfo"), QStringLiteral("objects.html#text")},
      {QStringLiteral("ornis::TfmFieldInfo"), QStringLiteral("objects.html#data-field")},
      {QStringLiteral("ornis::TfmBarCode"), QStringLiteral("objects.html#barcode")},
      {QStringLiteral("ornis::TfmZipBarCode"), QStringLiteral("objects.html#postal-barcode")},
      {QStringLiteral("ornis::TfmShapeInfo"), QStringLiteral("objects.html#shapes")},
      {QStringLiteral("ornis::TfmGradRectInfo"), QStringLiteral("objects.html#shapes")},
      {QStringLiteral("ornis::TfmWordArtInfo"), QStringLiteral("objects.html#word-art")},
      {QStringLiteral("ornis::TfmImageInfo"), QStringLiteral("objects.html#image")},
      {QStringLiteral("ornis::TfmImage"), QStringLiteral("objects.html#image-editor")},
      {QStringLiteral("ornis::TfmClipArtDir"), QStringLiteral("settings.html#clip-art")},
      {QStringLiteral("ornis::TfmConfig"), QStringLiteral("settings.html")},
      {QStringLiteral("ornis::TfmPrintRange"), QStringLiteral("printing.html")},
      {QStringLiteral("ornis::TfmSetMargin"), QStringLiteral("printing.html#margins")},
      {QStringLiteral("ornis::TfmPrintProg"), QStringLiteral("printing.html")},
      {QStringLiteral("ornis::TfmPrintDataRange"), QStringLiteral("reports.html")},
      {QStringLiteral("ornis::TfmDataPreview"), QStringLiteral("reports.html")},
      {QStringLiteral("ornis::TfmDataPrintProg"), QStringLiteral("reports.html")},
      {QStringLiteral("ornis::TfmInputData"), QStringLiteral("mail-merge.html#data-window")},
      {QStringLiteral("ornis::TfmAddMember"), QStringLiteral("mail-merge.html#records")},
      {QStringLiteral("ornis::TfmAddMember2"), QStringLiteral("mail-merge.html#records")},
      {QStringLiteral("ornis::TfmAddGroup"), QStringLiteral("mail-merge.html#groups")},
      {QStringLiteral("ornis::TfmGroupMerge"), QStringLiteral("mail-merge.html#groups")},
      {QStringLiteral("ornis::TfmDataRange"), QStringLiteral("mail-merge.html#range")},
      {QStringLiteral("ornis::TfmFindSelect"), QStringLiteral("mail-merge.html#range")},
      {QStringLiteral("ornis::TfmZipCode"), QStringLiteral("mail-merge.html#postal")},
      {QStringLiteral("ornis::TfmCreateDB"), QStringLiteral("mail-merge.html#new-data-file")},
      {QStringLiteral("ornis::TfmModifyDB"), QStringLiteral("mail-merge.html#maintenance")},
      {QStringLiteral("ornis::TfmModifyFieldName"), QStringLiteral("mail-merge.html#maintenance")},
      {QStringLiteral("ornis::TfmCompactDB"), QStringLiteral("mail-merge.html#maintenance")},
      {QStringLiteral("ornis::TfmDataSearch"), QStringLiteral("mail-merge.html#data-window")},
  };
  return pages;
}

// Lines of a UTF-8 text file of the help folder, split at tabs.
std::vector<QStringList> ReadTable(const QString& path) {
  std::vector<QStringList> rows;
  QFile file(path);
  // A file that cannot be opened or is over 1 MiB gives no rows. Blank lines and lines starting
  // with '#' are skipped. Every other line becomes its tab-separated cells, still untrimmed.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > 1024 * 1024) return rows;
  QTextStream in(&file);
  in.setEncoding(QStringConverter::Utf8);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    rows.push_back(line.split(QLatin1Char('\t')));
  }
  return rows;
}

}  // namespace

THtmHelp::THtmHelp(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("HtmHelp")); }

THtmHelp::~THtmHelp() {
  // The window is built without a parent, so nothing else deletes it.
  if (qApp) qApp->removeEventFilter(this);
  delete window_.data();
}

THelpWindow* THtmHelp::Window() const { return window_.data(); }

void THtmHelp::SetHelpFile(const QString& file) { helpFile_ = file; }

// Needs both a set name and an existing regular file.
bool THtmHelp::Available() const { return !helpFile_.isEmpty() && QFileInfo(helpFile_).isFile(); }

QString THtmHelp::HelpFolder() const { return QFileInfo(helpFile_).absolutePath(); }

std::vector<THelpContentsEntry> THtmHelp::Contents() const {
  std::vector<THelpContentsEntry> out;
  if (!Available()) return out;
  // A row needs three cells and a whole-number level of 1 or more; "2\tPrinting\tprinting.html"
  // gives level 2. Any other row is skipped.
  for (const QStringList& row : ReadTable(HelpFolder() + QStringLiteral("/contents.txt"))) {
    if (row.size() < 3) continue;
    bool ok = false;
    const int level = row.at(0).trimmed().toInt(&ok);
    if (!ok || level < 1) continue;
    out.push_back({level, row.at(1).trimmed(), row.at(2).trimmed()});
  }
  return out;
}

std::vector<THelpKeyword> THtmHelp::Keywords() const {
  std::vector<THelpKeyword> out;
  if (!Available()) return out;
  for (const QStringList& row : ReadTable(HelpFolder() + QStringLiteral("/keywords.txt")))
    if (row.size() >= 2) out.push_back({row.at(0).trimmed(), row.at(1).trimmed()});
  return out;
}

// Builds the window only when window_ is empty, reading both tables then. WA_DeleteOnClose frees
// the window when the user closes it.
THelpWindow* THtmHelp::EnsureWindow() {
  if (!window_) {
    window_ = new THelpWindow(HelpFolder(), Contents(), Keywords());
    window_->setAttribute(Qt::WA_DeleteOnClose);
  }
  return window_;
}

void THtmHelp::ShowContents() {
  if (!Available()) return;
  THelpWindow* w = EnsureWindow();
  // Always goes back to the help file's own page. ShowIndex loads that page only when nothing is
  // shown yet.
  w->ShowPage(QFileInfo(helpFile_).fileName());
  w->ShowContentsTab();
  w->show();
  w->raise();
  w->activateWindow();
}

void THtmHelp::ShowIndex() {
  if (!Available()) return;
  THelpWindow* w = EnsureWindow();
  if (w->Browser()->source().isEmpty()) w->ShowPage(QFileInfo(helpFile_).fileName());
  w->ShowIndexTab();
  w->show();
  w->raise();
  w->activateWindow();
}

// context is a class name from the map or a page itself; an unknown string is used as the page as
// it is. Empty falls back to the help file's own page. Gives true even when no help is available.
bool THtmHelp::HelpHandler(const QString& context) {
  if (!Available()) return true;
  QString page = context;
  const auto known = WindowPages().find(context);
  if (known != WindowPages().end()) page = known->second;
  if (page.isEmpty()) page = QFileInfo(helpFile_).fileName();
  THelpWindow* w = EnsureWindow();
  w->ShowPage(page);
  w->show();
  w->raise();
  w->activateWindow();
  return true;
}

// Walks from the widget up to its window. At each widget a non-empty "helpContext" property wins,
// then its class or a base class in the map. A spin box inside TfmConfig has no entry of its own,
// so its parent gives "settings.html".
QString THtmHelp::PageForWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant own = w->property("helpContext");
    if (own.isValid() && !own.toString().isEmpty()) return own.toString();
    // A window's class or the first class above it that has a page.
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
      const auto it = WindowPages().find(QString::fromLatin1(m->className()));
      if (it != WindowPages().end()) return it->second;
    }
  }
  return QStringLiteral("index.html");
}

void THtmHelp::InstallAsApplicationHelp() {
  // Filtering on qApp makes every object's events pass through eventFilter before they are
  // delivered.
  if (qApp) qApp->installEventFilter(this);
}

bool THtmHelp::eventFilter(QObject* watched, QEvent* event) {
  // Only F1 key presses on widgets are taken; every other event goes on unchanged.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
      watched->isWidgetType()) {
    // The key goes to the focused widget first. The help window itself
    // shows its own pages.
    auto* focus = static_cast<QWidget*>(watched);
    // Returning false passes the key on unhandled.
    if (window_ && (focus == window_ || window_->isAncestorOf(focus))) return false;
    HelpHandler(PageForWidget(focus));
    // Consuming the key keeps it from reaching the widget or being passed up to its parents.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ornis
