/*
 * Implements the application's prompts with Qt message boxes and file dialogs, parenting each to
 * the active window or the owner set with SetOwner. File choices turn the pipe-separated filter
 * into Qt's form with ToQtFilter. PlaceDialog then opens the dialog in a folder or preselects a
 * file, and both choosers return an empty string when nothing was chosen.
 */
#include "ui/QtPrompts.h"
#include "core/TranslatedText.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace ornis {

// The active window comes first, so a box stacks over a modal dialog in front. If the owner was
// deleted or never set, the box has no parent.
QWidget* QtPrompts::Owner() const {
  if (QWidget* w = QApplication::activeWindow()) return w;
  return owner_;
}

void QtPrompts::ShowInfo(const QString& text) { QMessageBox::information(Owner(), Translated("Prompts", kTitleInfo), text); }

bool QtPrompts::AskYesNo(const QString& text) {
  return QMessageBox::question(Owner(), Translated("Prompts", kTitleAsk), text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void QtPrompts::ShowWarning(const QString& text) { QMessageBox::warning(Owner(), Translated("Prompts", kTitleWarning), text); }

void QtPrompts::ShowError(const QString& text) { QMessageBox::critical(Owner(), Translated("Prompts", kTitleError), text); }

YesNoCancel QtPrompts::AskYesNoCancel(const QString& text) {
  const auto r = QMessageBox::question(Owner(), Translated("Prompts", kTitleAsk), text,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // Any other result counts as Cancel, including closing the box with Escape.
  if (r == QMessageBox::Yes) return YesNoCancel::Yes;
  if (r == QMessageBox::No) return YesNoCancel::No;
  return YesNoCancel::Cancel;
}

QString QtPrompts::ToQtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  // The parts come in name/pattern pairs. With an odd count, the last name has no pattern part.
  for (int i = 0; i < parts.size(); i += 2) {
    QString name = parts[i].trimmed();
    const QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
    if (name.isEmpty()) continue;  // a trailing "|"
    // Qt filters by the patterns in the name's last brackets: they must be
    // the filter's own patterns, not an abridged list ("*.mdb;*.xls ...").
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    const auto spaced = [](QString s) { return s.replace(QLatin1Char(';'), QLatin1Char(' ')).simplified(); };
    // For example, "Text|*.txt" becomes "Text (*.txt)", and a lone "All" becomes "All (*)".
    if (open < 0) {
      // A name without its patterns: they follow in brackets (the name
      // alone stands for every file).
      name += QStringLiteral(" (") + (patterns.isEmpty() ? QStringLiteral("*") : patterns) + QLatin1Char(')');
    } else if (!patterns.isEmpty() && name.endsWith(QLatin1Char(')')) &&
               spaced(name.mid(open + 1, name.size() - open - 2)) != spaced(patterns)) {
      name = name.left(open).trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    // Qt separates the patterns inside the brackets with spaces. Every ';' in the name is
    // replaced, not just those inside the brackets.
    out << name.replace(QLatin1Char(';'), QLatin1Char(' '));
  }
  // Qt separates whole filters with ";;".
  return out.join(QStringLiteral(";;"));
}

namespace {

// The folder and the preselected file of a dialog: a folder as it is, a
// file path splits into its folder and its name.
void PlaceDialog(QFileDialog& dialog, const QString& folder) {
  // An empty folder leaves the dialog's default directory.
  if (folder.isEmpty()) return;
  const QFileInfo info(folder);
  // A trailing '/' counts as a folder even if it doesn't exist. Anything else is read as a file
  // path, and its name is preselected even when the file is missing.
  if (info.isDir() || folder.endsWith(QLatin1Char('/'))) {
    dialog.setDirectory(folder);
    return;
  }
  dialog.setDirectory(info.absolutePath());
  dialog.selectFile(info.fileName());
}

}  // namespace

std::unique_ptr<QFileDialog> QtPrompts::MakeOpenDialog(QWidget* owner, const QString& title, const QString& filter,
                                                       const QString& folder) {
  auto dialog = std::make_unique<QFileDialog>(owner, title, QString(), ToQtFilter(filter));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // The dialog accepts exactly one file that already exists.
  dialog->setFileMode(QFileDialog::ExistingFile);
  PlaceDialog(*dialog, folder);
  return dialog;
}

std::unique_ptr<QFileDialog> QtPrompts::MakeSaveDialog(QWidget* owner, const QString& title, const QString& filter,
                                                       const QString& folder, const QString& defaultExt) {
  auto dialog = std::make_unique<QFileDialog>(owner, title, QString(), ToQtFilter(filter));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  // The suffix is added when the user types a name without an extension.
  dialog->setDefaultSuffix(defaultExt);
  // The program asks its own replace question.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  PlaceDialog(*dialog, folder);
  return dialog;
}

QString QtPrompts::ChooseOpenFile(const QString& title, const QString& filter, const QString& folder) {
  const std::unique_ptr<QFileDialog> dialog = MakeOpenDialog(Owner(), title, filter, folder);
  // Only the first selected file is returned. On cancel, or when nothing is selected, the result
  // is empty.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  return dialog->selectedFiles().first();
}

QString QtPrompts::ChooseSaveFile(const QString& title, const QString& filter, const QString& folder,
                                  const QString& defaultExt) {
  const std::unique_ptr<QFileDialog> dialog = MakeSaveDialog(Owner(), title, filter, folder, defaultExt);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  return dialog->selectedFiles().first();
}

}  // namespace ornis
