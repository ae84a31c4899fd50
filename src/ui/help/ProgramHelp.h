#pragma once
// The main window's help: the help pages installed in the help folder.

namespace ornis {

class TfmMain;
class THtmHelp;

// The help of the main window (a child of it): its file is the first page
// in the program's help folder, and F1 anywhere opens the page of the
// focused window. Made once; later calls return the same help.
THtmHelp* ProgramHelp(TfmMain& main);

// Shows the about box over the main window.
void ShowAboutBox(TfmMain& main);

}  // namespace ornis
