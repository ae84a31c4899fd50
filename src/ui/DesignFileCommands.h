#pragma once

namespace ornis {

class TfmMain;

// Gives the main window its design file reader and writer (with their
// messages) and the recently-used designs and templates in the File menu.
void InstallDesignFileCommands(TfmMain& main);

}  // namespace ornis
