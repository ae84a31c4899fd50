#pragma once
// The in-place text editor as a label sees it. The design surface makes one
// when a label starts in-place editing: on screen that is the memo box of
// the user interface; TdzPlainTextEditor keeps the same state without a
// window (for runs without a view, and for tests).
#include <QRect>
#include <QString>
#include <QStringList>

#include "core/PenBrush.h"

namespace ornis {

class TDZLabel;

class TdzTextEditor {
 public:
  virtual ~TdzTextEditor() = default;
  // The label's font with its size set to the zoomed point size.
  virtual void SetEditorFont(const TFont& font, int points) = 0;
  // Loads the text line by line; the caret goes to the end.
  virtual void SetLines(const QStringList& lines) = 0;
  // The whole text, lines joined with "\n".
  virtual QString Text() const = 0;
  virtual void SelectAll() = 0;
  // Surface client pixels.
  virtual void SetEditorBounds(const QRect& rect) = 0;
  virtual void ShowAndFocus() = 0;
};

// An editor without a window: text, selection, font and bounds, with typing
// and focus loss driven by the caller.
class TdzPlainTextEditor : public TdzTextEditor {
 public:
  explicit TdzPlainTextEditor(TDZLabel& owner) : owner_(owner) {}

  void SetEditorFont(const TFont& font, int points) override;
  void SetLines(const QStringList& lines) override;
  QString Text() const override { return text_; }
  void SelectAll() override;
  void SetEditorBounds(const QRect& rect) override { bounds_ = rect; }
  void ShowAndFocus() override { visible_ = focused_ = true; }

  // Types text: it replaces the selection (or goes in at the caret) and the
  // label follows the change.
  void Type(const QString& text);
  // The editor loses the focus: the label ends editing and frees this editor.
  void LoseFocus();

  const TFont& EditorFont() const { return font_; }
  int Points() const { return points_; }
  QRect Bounds() const { return bounds_; }
  QString SelectedText() const { return text_.mid(selStart_, selLength_); }
  bool Visible() const { return visible_; }
  bool Focused() const { return focused_; }

 private:
  TDZLabel& owner_;
  TFont font_;
  int points_ = 0;
  QString text_;
  int selStart_ = 0;
  int selLength_ = 0;
  QRect bounds_;
  bool visible_ = false;
  bool focused_ = false;
};

}  // namespace ornis
