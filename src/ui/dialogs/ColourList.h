#pragma once
// The colour picker list of the object dialogs: the sixteen basic colours,
// each with its swatch, and one more entry for any other colour shown.
#include <QComboBox>

#include "core/Color.h"

namespace ornis {

// A list of the basic colours; each item's data is its TColor.
QComboBox* MakeColourList(QWidget* parent = nullptr);
// Shows colour c in the list, adding (or reusing) the entry "其它" for a
// colour that is not one of the basic ones.
void SelectColour(QComboBox* list, TColor c);

}  // namespace ornis
