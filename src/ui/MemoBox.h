#pragma once
// The in-place editor of a text label: a multi-line edit without a frame,
// on the design surface's viewport, over the label it edits. Editing ends
// when it loses the focus, except to a popup menu (its own context menu) or
// to another window.
#include <QPlainTextEdit>
#include <QPointer>

#include "objects/TextEditor.h"

namespace ornis {

class TdzMemoBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr TColor kBackgroundColor = 0x00C0DCC0;

  TdzMemoBox(QWidget* parent, TDZLabel& owner);
  // Cuts the link to the label (the label no longer hears from this box).
  void Detach() { owner_ = nullptr; }

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TDZLabel* owner_;
};

// The label's handle on a memo box: it owns the box for the label, which
// frees it when editing ends (later, since that may happen inside one of
// the box's own event handlers).
class TdzMemoBoxEditor : public TdzTextEditor {
 public:
  TdzMemoBoxEditor(QWidget* parent, TDZLabel& owner);
  ~TdzMemoBoxEditor() override;

  void SetEditorFont(const TFont& font, int points) override;
  void SetLines(const QStringList& lines) override;
  QString Text() const override;
  void SelectAll() override;
  void SetEditorBounds(const QRect& rect) override;
  void ShowAndFocus() override;

  TdzMemoBox* Box() const { return box_; }

 private:
  QPointer<TdzMemoBox> box_;
};

}  // namespace ornis
