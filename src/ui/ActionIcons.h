#pragma once
// The pictures of the main window's commands in its menus and toolbars.

namespace ornis {

class TfmMain;

// Gives every command of the window its picture: the desktop theme's icon
// for the standard commands, the program's own drawings for its tools and
// its own commands; submenus get the picture of what they hold. Commands
// that paint their own picture (the colour buttons) keep it.
void InstallActionIcons(TfmMain& main);

}  // namespace ornis
