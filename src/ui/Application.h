#pragma once

#include <QString>

namespace ornis {

// Starts the program: splash, data module, main window, message loop.
//
// With the option "--startup-check" the program starts as usual but every
// message box or question fails the check: its text goes to standard error
// and the program ends with status 2 as soon as the main window has shown
// (status 0 when nothing was asked). Installers and tests use it to prove
// that a fresh installation reaches its main window.
int RunApplication(int argc, char** argv);

// The names the desktop sees (organisation, application, version, desktop
// file) and the program's icon. No display name is set, so window titles
// stay exactly as given.
void ConfigureApplicationIdentity();

}  // namespace ornis
