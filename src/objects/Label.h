#pragma once
// The text label, edited in place or through its property dialog and
// printed as a text box, and the memo, which looks the same but is neither
// edited nor printed.
#include <memory>

#include "objects/CustomLabel.h"
#include "objects/TextEditor.h"

namespace ornis {

class TDZLabel : public TDZCustomLabel {
 public:
  // The caption of a new label; an editor opened on it selects it all so
  // that typing replaces it.
  static inline const QString kInitialCaption = QStringLiteral("输入内容");
  // Typing this (in any letter case) and leaving the editor shows the credits.
  static inline const QString kCreditKeyword = QStringLiteral("{DEVELOPER}");
  static const QString& CreditText();

  explicit TDZLabel(TDZSurface* surface);
  ~TDZLabel() override;

  // Mode 1: true (a new label needs no questions). Mode 2: the property
  // dialog. Mode 3: in-place editing. Modes 2 and 3 return false.
  bool Edit(int mode) override;
  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override;

  bool InPlaceEditing() const { return inPlaceEditing_; }
  // The open editor, or null.
  TdzTextEditor* Editor() const { return editor_.get(); }

  // Called by the editor: its text changed; it lost the focus (editing ends
  // and the editor is freed).
  void EditorTextChanged();
  void EditorFocusLost() { EndInPlaceEditing(); }
  void EndInPlaceEditing();

 private:
  void StartInPlaceEditing();
  void EditProperties();

  bool inPlaceEditing_ = false;
  std::unique_ptr<TdzTextEditor> editor_;
};

class TDZMemo : public TDZCustomLabel {
 public:
  explicit TDZMemo(TDZSurface* surface);
  // Memos never reach a printed page.
  void PrintTo(TdzPreview&, Extended, Extended, Extended, Extended) override {}
};

}  // namespace ornis
