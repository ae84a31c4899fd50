#pragma once
// The help of ornisflex-batch in its three forms: the text of --help, the
// manual page and the bash completion. All three are made from the same
// texts (the general help below and each command's synopsis and help), so
// they cannot disagree.
#include <QString>
#include <QStringList>
#include <vector>

#include "cli/BatchCommand.h"

namespace ornis::cli {

// The text of "ornisflex-batch --help": usage, commands, exit status, examples.
QString UsageText(const std::vector<BatchCommand>& commands);

// The manual page ornisflex-batch(1) as roff source.
QString ManualPage(const std::vector<BatchCommand>& commands, const QString& version);

// A bash completion script for ornisflex-batch: commands, each command's
// options and sub-commands, and the fixed values of options that have them.
QString BashCompletion(const std::vector<BatchCommand>& commands);

// What completion offers for one command, read from its synopsis and help.
struct CommandWords {
  QStringList options;                              // "--kind", "-o", ...
  QStringList subcommands;                          // "check", "compact" (data)
  std::vector<std::pair<QString, QStringList>> values;  // "--kind" -> labels sheets data
};
CommandWords WordsOf(const BatchCommand& command);

}  // namespace ornis::cli
