/*
 * Helpers for the colour buttons: a fixed 40×20 push button whose style sheet shows a TColor, and
 * a chooser that updates the colour and the button only on OK.
 */
#include "ui/dialogs/ColourSwatch.h"

#include <QColorDialog>

namespace ornis {

QPushButton* MakeSwatchButton() {
  auto* b = new QPushButton;
  b->setFixedSize(40, 20);
  return b;
}

void ShowColour(QPushButton* button, TColor c) {
  button->setStyleSheet(QStringLiteral("background-color: %1").arg(ToQColor(c).name()));
}

bool ChooseColour(QWidget* parent, QPushButton* button, TColor& colour) {
  const QColor c = QColorDialog::getColor(ToQColor(colour), parent);
  // An invalid colour means the dialog was cancelled.
  if (!c.isValid()) return false;
  colour = FromQColor(c);
  ShowColour(button, colour);
  return true;
}

}  // namespace ornis
