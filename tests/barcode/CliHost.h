#pragma once
#include "cli/BatchCommand.h"

namespace ornis::cli {
// What the subcommands wrote to their standard streams.
QString& CapturedOut();
QString& CapturedErr();
}  // namespace ornis::cli
