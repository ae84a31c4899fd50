#include "ui/QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace ornis {

QWidget* QtPrompts::Owner() const {
  if (QWidget* w = QApplication::activeWindow()) return w;
  return owner_;
}

void QtPrompts::ShowInfo(const QString& text) { QMessageBox::information(Owner(), kTitleInfo, text); }

bool QtPrompts::AskYesNo(const QString& text) {
  return QMessageBox::question(Owner(), kTitleAsk, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void QtPrompts::ShowWarning(const QString& text) { QMessageBox::warning(Owner(), kTitleWarning, text); }

void QtPrompts::ShowError(const QString& text) { QMessageBox::critical(Owner(), kTitleError, text); }

YesNoCancel QtPrompts::AskYesNoCancel(const QString& text) {
  const auto r = QMessageBox::question(Owner(), kTitleAsk, text,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (r == QMessageBox::Yes) return YesNoCancel::Yes;
  if (r == QMessageBox::No) return YesNoCancel::No;
  return YesNoCancel::Cancel;
}

QString QtPrompts::ToQtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    if (!name.contains(QLatin1Char('('))) name += QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    out << name.replace(QLatin1Char(';'), QLatin1Char(' '));
  }
  return out.join(QStringLiteral(";;"));
}

QString QtPrompts::ChooseOpenFile(const QString& title, const QString& filter, const QString& folder) {
  return QFileDialog::getOpenFileName(Owner(), title, folder, ToQtFilter(filter));
}

QString QtPrompts::ChooseSaveFile(const QString& title, const QString& filter, const QString& folder,
                                  const QString& defaultExt) {
  QFileDialog dialog(Owner(), title, folder, ToQtFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(defaultExt);
  // The program asks its own replace question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace ornis
