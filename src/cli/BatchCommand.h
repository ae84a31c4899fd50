#pragma once
// Subcommands of ornisflex-batch register themselves here; each lives in its
// own file (cmd_<name>.cpp) with a static BatchCommandRegistrar.
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

namespace ornis::cli {

// Exit codes shared by every subcommand.
enum ExitCode { kExitOk = 0, kExitFailure = 1, kExitUsage = 2, kExitInput = 3 };

struct BatchCommand {
  QString name;
  QString synopsis;  // one line: "barcode --type T --text X -o FILE"
  QString help;      // the full help text of the subcommand
  std::function<int(const QStringList& args)> run;  // args without the subcommand name
};

std::vector<BatchCommand>& BatchCommands();

struct BatchCommandRegistrar {
  explicit BatchCommandRegistrar(BatchCommand command) {
    BatchCommands().push_back(std::move(command));
  }
};

// Standard streams for subcommands.
QTextStream& Out();
QTextStream& Err();

}  // namespace ornis::cli
