#pragma once
// The colour buttons of the object dialogs: a small button filled with the
// colour it stands for, which opens the colour dialog when clicked.
#include <QPushButton>

#include "core/Color.h"

namespace ornis {

QPushButton* MakeSwatchButton();
// Fills the button with colour c.
void ShowColour(QPushButton* button, TColor c);
// Asks for a colour starting at colour; after OK sets colour and shows it
// on the button. False when cancelled.
bool ChooseColour(QWidget* parent, QPushButton* button, TColor& colour);

}  // namespace ornis
