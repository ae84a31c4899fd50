/*
 * Windowless editor state for a label's in-place editing. Type edits the text and notifies the
 * owner label, and LoseFocus hands control back to the label, which frees the editor.
 */
#include "objects/TextEditor.h"

#include "objects/Label.h"

namespace ornis {

void TdzPlainTextEditor::SetEditorFont(const TFont& font, int points) {
  font_ = font;
  points_ = points;
}

void TdzPlainTextEditor::SetLines(const QStringList& lines) {
  text_ = lines.join(QLatin1Char('\n'));
  // The caret goes to the end with nothing selected.
  selStart_ = static_cast<int>(text_.size());
  selLength_ = 0;
}

void TdzPlainTextEditor::SelectAll() {
  selStart_ = 0;
  selLength_ = static_cast<int>(text_.size());
}

void TdzPlainTextEditor::Type(const QString& text) {
  // Typing with an empty selection inserts at the caret, then the caret moves past the new text.
  text_.replace(selStart_, selLength_, text);
  selStart_ += static_cast<int>(text.size());
  selLength_ = 0;
  owner_.EditorTextChanged();
}

void TdzPlainTextEditor::LoseFocus() {
  focused_ = false;
  // focused_ is cleared first because the owner destroys this object inside the call.
  owner_.EditorFocusLost();  // frees this editor
}

}  // namespace ornis
