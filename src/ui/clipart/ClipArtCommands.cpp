/*
 * Opens the clip-art folder dialog modally over the main window, passing the store, the settings,
 * the folders and the currently mounted media. After a successful OK, the callback hands the
 * resolved folder to the designer.
 */
#include "ui/clipart/ClipArtCommands.h"

#include "designer/Designer.h"
#include "ui/MainWindow.h"
#include "ui/clipart/ClipArtDir.h"
#include "ui/clipart/ClipArtFolders.h"

namespace ornis {

void ShowClipArtDirDialog(TfmMain& main) {
  TfmClipArtDir dialog(main.Store(), main.MutableSettings(), main.ProgramFolders(), RemovableMediaMountPoints(),
                       &main);
  // Capturing main by reference holds, because exec blocks until the dialog closes.
  dialog.AfterClipArtFolderChange = [&main](const QString& folder) { main.Designer()->ClipArtFolder = folder; };
  dialog.exec();
}

}  // namespace ornis
