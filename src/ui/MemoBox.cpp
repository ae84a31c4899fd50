#include "ui/MemoBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "core/Fonts.h"
#include "core/Units.h"
#include "objects/Label.h"

namespace ornis {

TdzMemoBox::TdzMemoBox(QWidget* parent, TDZLabel& owner) : QPlainTextEdit(parent), owner_(&owner) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // An auto-sized label grows with its text; a fixed-size one wraps it.
  setLineWrapMode(owner.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  document()->setDocumentMargin(0);
  setTabChangesFocus(false);
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(kBackgroundColor));
  setPalette(p);
  setAutoFillBackground(true);
  hide();
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (owner_) owner_->EditorTextChanged();
  });
}

void TdzMemoBox::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  // A popup menu (the box's own context menu) or a switch to another window
  // keeps the edit open.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
  if (TDZLabel* owner = owner_) owner->EditorFocusLost();  // frees the editor
}

void TdzMemoBox::keyPressEvent(QKeyEvent* event) {
  // Every key is the editor's own (Enter starts a new line); none reaches
  // the design surface behind it.
  QPlainTextEdit::keyPressEvent(event);
  event->accept();
}

TdzMemoBoxEditor::TdzMemoBoxEditor(QWidget* parent, TDZLabel& owner) : box_(new TdzMemoBox(parent, owner)) {}

TdzMemoBoxEditor::~TdzMemoBoxEditor() {
  if (!box_) return;
  box_->Detach();
  box_->hide();
  box_->deleteLater();
}

void TdzMemoBoxEditor::SetEditorFont(const TFont& font, int points) {
  if (!box_) return;
  box_->setFont(ToQFont(font, points, ScreenPPI()));
  QPalette p = box_->palette();
  p.setColor(QPalette::Text, ToQColor(font.Color));
  box_->setPalette(p);
}

void TdzMemoBoxEditor::SetLines(const QStringList& lines) {
  if (!box_) return;
  const QSignalBlocker block(box_);
  box_->clear();
  for (const QString& line : lines) box_->appendPlainText(line);
  box_->moveCursor(QTextCursor::End);
}

QString TdzMemoBoxEditor::Text() const { return box_ ? box_->toPlainText() : QString(); }

void TdzMemoBoxEditor::SelectAll() {
  if (box_) box_->selectAll();
}

void TdzMemoBoxEditor::SetEditorBounds(const QRect& rect) {
  if (box_) box_->setGeometry(rect);
}

void TdzMemoBoxEditor::ShowAndFocus() {
  if (!box_) return;
  box_->show();
  box_->raise();
  box_->setFocus(Qt::OtherFocusReason);
}

}  // namespace ornis
