#pragma once
// The popup menus of the main window: PMObject (right click on an object),
// PMDesigner (right click on empty surface), PMZoom (the zoom entries, also
// the drop-down of the 100 % button) and PMOption (the rulers' corner
// button).
class QMenu;

namespace ornis {

class TfmMain;

// Makes the four menus from the main window's commands and gives the two
// surface menus to the surface's view. Each finds itself by object name.
void InstallDesignerPopups(TfmMain& main);

}  // namespace ornis
