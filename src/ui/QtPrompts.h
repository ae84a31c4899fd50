#pragma once
// The message boxes and file choices of the application.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/Prompts.h"

class QFileDialog;

namespace ornis {

class QtPrompts : public Prompts {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }
  void ShowInfo(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  void ShowWarning(const QString& text) override;
  void ShowError(const QString& text) override;
  YesNoCancel AskYesNoCancel(const QString& text) override;
  QString ChooseOpenFile(const QString& title, const QString& filter, const QString& folder) override;
  QString ChooseSaveFile(const QString& title, const QString& filter, const QString& folder,
                         const QString& defaultExt) override;

  // "Name(*.a)|*.a|Other(*.b)|*.b" to Qt's "Name(*.a);;Other(*.b)". A name
  // that carries its patterns in brackets may stand alone ("Name(*.a)"); a
  // name without patterns, or with brackets that list other patterns than
  // its pattern part, gets the pattern part in brackets.
  static QString ToQtFilter(const QString& filter);
  // The file dialogs as they are shown: the title, the filters, the folder
  // and, when folder names a file, that file preselected.
  static std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* owner, const QString& title, const QString& filter,
                                                     const QString& folder);
  static std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* owner, const QString& title, const QString& filter,
                                                     const QString& folder, const QString& defaultExt);

 private:
  QWidget* Owner() const;
  QPointer<QWidget> owner_;
};

}  // namespace ornis
