// The parts of ornisflex-batch's main that a subcommand uses, with the
// streams writing into strings the tests read.
#include "CliHost.h"

namespace ornis::cli {

std::vector<BatchCommand>& BatchCommands() {
  static std::vector<BatchCommand> commands;
  return commands;
}

QString& CapturedOut() {
  static QString s;
  return s;
}
QString& CapturedErr() {
  static QString s;
  return s;
}

QTextStream& Out() {
  static QTextStream s(&CapturedOut());
  return s;
}

QTextStream& Err() {
  static QTextStream s(&CapturedErr());
  return s;
}

}  // namespace ornis::cli
