#pragma once
// The two popup menus of the design surface: PMObject (right click on an
// object) and PMDesigner (right click on empty surface).
namespace ornis {

class TfmMain;

// Makes both menus with the main window's commands that exist and gives
// them to the surface's view.
void InstallDesignerPopups(TfmMain& main);

}  // namespace ornis
