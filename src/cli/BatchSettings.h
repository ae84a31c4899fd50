#pragma once
// The program's settings for batch commands: read with the application's
// rules, but never written (a batch run leaves the user's settings as they
// are).
#include "core/AppSettings.h"

namespace ornis::cli {

AppSettings ReadSettingsWithoutWriting();

}  // namespace ornis::cli
