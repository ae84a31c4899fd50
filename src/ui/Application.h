#pragma once

namespace ornis {

// Starts the program: splash, data module, main window, message loop.
int RunApplication(int argc, char** argv);

}  // namespace ornis
