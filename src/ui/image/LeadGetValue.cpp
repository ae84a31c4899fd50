/*
 * Shows a modal prompt for one integer as a text box and a horizontal scroll bar kept in step.
 * Setup gives the range, steps and start position. Typed text moves the bar when it reads as a
 * value in range, and moving the bar rewrites the text. The key filter on the box refuses
 * characters that TValuePromptRules rejects, and OK accepts only text in range, so Value(), the
 * bar position, is the accepted number.
 */
#include "ui/image/LeadGetValue.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "imaging/ValuePromptRules.h"

namespace ornis {

TfmLeadGetValue::TfmLeadGetValue(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmLeadGetValue"));
  setWindowTitle(tr("设定初值"));
  type_ = new QLabel(this);
  type_->setObjectName(QStringLiteral("GetValueType"));
  box_ = new QLineEdit(this);
  box_->setObjectName(QStringLiteral("GetValueBox"));
  box_->installEventFilter(this);
  bar_ = new QScrollBar(Qt::Horizontal, this);
  bar_->setObjectName(QStringLiteral("GetValueBar"));
  bar_->setMinimumWidth(220);
  horizontal_ = new QCheckBox(tr("调整水平大小"), this);
  // The horizontal-size check box is created but stays hidden.
  horizontal_->setVisible(false);
  ok_ = new QPushButton(tr("确定"), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(tr("取消"), this);

  auto* top = new QHBoxLayout;
  top->addWidget(type_);
  top->addWidget(box_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(bar_);
  layout->addWidget(horizontal_);
  layout->addLayout(buttons);

  connect(box_, &QLineEdit::textChanged, this, &TfmLeadGetValue::TextChanged);
  // The box is blocked, so TextChanged does not run for text that came from the bar; that is why
  // OK is enabled here directly.
  connect(bar_, &QScrollBar::valueChanged, this, [this](int v) {
    const QSignalBlocker block(box_);
    box_->setText(QString::number(v));
    ok_->setEnabled(true);
  });
  connect(ok_, &QPushButton::clicked, this, &TfmLeadGetValue::OkClicked);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmLeadGetValue::Setup(const QString& caption, const QString& label, int minimum, int maximum, int position,
                            int smallStep, int largeStep) {
  setWindowTitle(caption);
  type_->setText(label);
  // With the bar blocked, its handler does not rewrite the box. The range is set before the
  // position, so the position is clamped to it: 150 in 0 to 100 becomes 100, and the box shows
  // 100. The box itself is not blocked, so TextChanged sets the OK button's state.
  const QSignalBlocker block(bar_);
  bar_->setRange(minimum, maximum);
  bar_->setSingleStep(smallStep);
  bar_->setPageStep(largeStep);
  bar_->setValue(position);
  box_->setText(QString::number(bar_->value()));
}

int TfmLeadGetValue::Value() const { return bar_->value(); }

bool TfmLeadGetValue::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Backspace always reaches the box.
    if (key->key() == Qt::Key_Backspace) return false;
    if (text.size() == 1 && text[0].isPrint()) {
      // The character is checked against the text as it would be after replacing any selection, at
      // the place it would go. A refused character is consumed, so the box never sees it. Keys
      // without exactly one printable character pass on.
      QString current = box_->text();
      int position = box_->cursorPosition();
      if (box_->hasSelectedText()) {
        position = box_->selectionStart();
        current.remove(position, box_->selectedText().size());
      }
      return !TValuePromptRules::AcceptsChar(current, position, text[0]);  // eaten when refused
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmLeadGetValue::TextChanged(const QString& text) {
  ok_->setEnabled(TValuePromptRules::OkEnabled(text));
  int v = 0;
  // Text that is out of range or not a number leaves the bar where it was.
  if (TValuePromptRules::ValueInRange(text, bar_->minimum(), bar_->maximum(), &v)) {
    const QSignalBlocker block(bar_);
    bar_->setValue(v);
  }
}

void TfmLeadGetValue::OkClicked() {
  int v = 0;
  // Out-of-range text keeps the dialog open and shows no message.
  if (!TValuePromptRules::ValueInRange(box_->text(), bar_->minimum(), bar_->maximum(), &v)) return;
  accept();
}

bool TfmLeadGetValue::Ask(QWidget* parent, const QString& caption, const QString& label, int minimum, int maximum,
                          int position, int smallStep, int largeStep, int& value) {
  TfmLeadGetValue dialog(parent);
  dialog.Setup(caption, label, minimum, maximum, position, smallStep, largeStep);
  if (dialog.exec() != QDialog::Accepted) return false;
  value = dialog.Value();
  return true;
}

}  // namespace ornis
