#pragma once

namespace ornis {

class TfmMain;

// The help menu's hidden entry "미로게임 만들기..." (action "MazeCmd"), which
// opens the maze window. Uses the main window's "MazeCmd" action when it
// has one, else makes it; places it after the home page entry.
void InstallMazeCommand(TfmMain& main);

}  // namespace ornis
