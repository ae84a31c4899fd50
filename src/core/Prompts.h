#pragma once
// Message boxes and questions go through this interface, so that the model
// never touches widgets and tests can script the answers and read the texts.
// The application installs an implementation over QMessageBox/QFileDialog.
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace ornis {

// The fixed titles of the five message boxes.
inline const QString kTitleInfo = QStringLiteral(QT_TRANSLATE_NOOP("Prompts", "问寻"));
inline const QString kTitleAsk = QStringLiteral(QT_TRANSLATE_NOOP("Prompts", "咨询"));
inline const QString kTitleWarning = QStringLiteral(QT_TRANSLATE_NOOP("Prompts", "注意"));
inline const QString kTitleError = QStringLiteral(QT_TRANSLATE_NOOP("Prompts", "错误"));

enum class YesNoCancel { Yes = 1, No = 2, Cancel = 3 };

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual void ShowInfo(const QString& text) = 0;
  virtual bool AskYesNo(const QString& text) = 0;
  virtual void ShowWarning(const QString& text) = 0;
  virtual void ShowError(const QString& text) = 0;
  virtual YesNoCancel AskYesNoCancel(const QString& text) = 0;
  // File choices: an empty result means the user cancelled.
  // filter uses the "Description(*.ext)|*.ext|..." form of the program.
  virtual QString ChooseOpenFile(const QString& title, const QString& filter,
                                 const QString& folder) = 0;
  virtual QString ChooseSaveFile(const QString& title, const QString& filter,
                                 const QString& folder, const QString& defaultExt) = 0;
};

// The process-wide prompt implementation (a silent one until the application
// or a test installs its own). The installer keeps ownership.
Prompts& UserPrompts();
void InstallPrompts(Prompts* prompts);

// A prompt implementation for tests and scripts: answers come from queues
// (defaults when empty: Yes / Yes / empty file name), every message is logged.
class ScriptedPrompts : public Prompts {
 public:
  struct Message {
    QString title;
    QString text;
  };

  void ShowInfo(const QString& text) override { Log(kTitleInfo, text); }
  bool AskYesNo(const QString& text) override;
  void ShowWarning(const QString& text) override { Log(kTitleWarning, text); }
  void ShowError(const QString& text) override { Log(kTitleError, text); }
  YesNoCancel AskYesNoCancel(const QString& text) override;
  QString ChooseOpenFile(const QString& title, const QString& filter,
                         const QString& folder) override;
  QString ChooseSaveFile(const QString& title, const QString& filter, const QString& folder,
                         const QString& defaultExt) override;

  std::deque<bool> yesNoAnswers;
  std::deque<YesNoCancel> yesNoCancelAnswers;
  std::deque<QString> fileAnswers;
  std::vector<Message> messages;
  // Every file choice as it was asked (defaultExt empty for open choices).
  struct FileChoice {
    QString title;
    QString filter;
    QString folder;
    QString defaultExt;
  };
  std::vector<FileChoice> fileChoices;

  QStringList Texts() const;
  void Clear() { messages.clear(); }

 private:
  void Log(const QString& title, const QString& text) { messages.push_back({title, text}); }
};

// Installs a prompt implementation for the lifetime of the guard.
class ScopedPrompts {
 public:
  explicit ScopedPrompts(Prompts* p);
  ~ScopedPrompts();
  ScopedPrompts(const ScopedPrompts&) = delete;
  ScopedPrompts& operator=(const ScopedPrompts&) = delete;

 private:
  Prompts* previous_;
};

}  // namespace ornis
