/*
 * Keeps the process-wide Prompts pointer, starting at a built-in silent implementation. It also
 * implements the queue-driven ScriptedPrompts and the ScopedPrompts guard that swaps the pointer
 * for one scope. UserPrompts always has an object to return, because InstallPrompts turns null
 * into the silent one.
 */
#include "core/Prompts.h"

namespace ornis {

namespace {

class SilentPrompts : public Prompts {
 public:
  void ShowInfo(const QString&) override {}
  // Answering No here, Cancel to three-way questions and an empty name to file choices makes every
  // question count as declined.
  bool AskYesNo(const QString&) override { return false; }
  void ShowWarning(const QString&) override {}
  void ShowError(const QString&) override {}
  YesNoCancel AskYesNoCancel(const QString&) override { return YesNoCancel::Cancel; }
  QString ChooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
  QString ChooseSaveFile(const QString&, const QString&, const QString&, const QString&) override {
    return {};
  }
};

// A static instance, so the fallback outlives every caller.
SilentPrompts g_silent;
Prompts* g_current = &g_silent;

}  // namespace

Prompts& UserPrompts() { return *g_current; }
void InstallPrompts(Prompts* prompts) { g_current = prompts ? prompts : &g_silent; }

bool ScriptedPrompts::AskYesNo(const QString& text) {
  Log(kTitleAsk, text);
  // The question is logged under the ask title before answering; an empty queue answers Yes.
  if (yesNoAnswers.empty()) return true;
  const bool a = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return a;
}

YesNoCancel ScriptedPrompts::AskYesNoCancel(const QString& text) {
  Log(kTitleAsk, text);
  if (yesNoCancelAnswers.empty()) return YesNoCancel::Yes;
  const YesNoCancel a = yesNoCancelAnswers.front();
  yesNoCancelAnswers.pop_front();
  return a;
}

QString ScriptedPrompts::ChooseOpenFile(const QString& title, const QString& filter, const QString& folder) {
  // Open choices are recorded with an empty defaultExt. The log entry keeps the title with empty
  // text.
  fileChoices.push_back({title, filter, folder, QString()});
  Log(title, QString());
  if (fileAnswers.empty()) return {};
  QString a = fileAnswers.front();
  fileAnswers.pop_front();
  return a;
}

QString ScriptedPrompts::ChooseSaveFile(const QString& title, const QString& filter, const QString& folder,
                                        const QString& defaultExt) {
  fileChoices.push_back({title, filter, folder, defaultExt});
  Log(title, QString());
  if (fileAnswers.empty()) return {};
  QString a = fileAnswers.front();
  fileAnswers.pop_front();
  return a;
}

QStringList ScriptedPrompts::Texts() const {
  QStringList out;
  for (const auto& m : messages) out << m.text;
  return out;
}

// previous_ is captured before installing, and the destructor puts it back, so nested guards
// unwind in reverse order. The guard never owns p.
ScopedPrompts::ScopedPrompts(Prompts* p) : previous_(&UserPrompts()) { InstallPrompts(p); }
ScopedPrompts::~ScopedPrompts() { InstallPrompts(previous_); }

}  // namespace ornis
