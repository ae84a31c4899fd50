#pragma once
// The main window's clip-art folder command "更改剪辑库路径(&Z)...".

namespace ornis {

class TfmMain;

// Shows the clip-art folder dialog over the main window, preset from the
// current choice; OK gives the new folder to the design surface.
void ShowClipArtDirDialog(TfmMain& main);

}  // namespace ornis
