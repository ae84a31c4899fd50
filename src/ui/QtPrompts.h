#pragma once
// The message boxes and file choices of the application.
#include <QPointer>
#include <QWidget>

#include "core/Prompts.h"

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

  // "Name(*.a)|*.a|Other(*.b)|*.b" to Qt's "Name(*.a);;Other(*.b)".
  static QString ToQtFilter(const QString& filter);

 private:
  QWidget* Owner() const;
  QPointer<QWidget> owner_;
};

}  // namespace ornis
