#pragma once
// The main window's start screen: the File command "向导(&W)..." and the
// opening at start.

namespace ornis {

class TfmMain;

// Shows the start screen over the main window (its check box preset from
// ShowWizardAtStart). The design path runs the window's label wizard (the
// sheet selector of a new design while the window has none); the data path
// runs the window's new or open data file command once the screen closed.
void ShowStartScreen(TfmMain& main);

}  // namespace ornis
