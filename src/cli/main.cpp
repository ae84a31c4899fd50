// ornisflex-batch: the label engine without widgets, for scripts and CI.
#include <QGuiApplication>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>

#include "data/import/ImportSources.h"
#include "cli/BatchCommand.h"
#include "cli/BatchHelp.h"
#include "core/Fonts.h"

namespace ornis::cli {

std::vector<BatchCommand>& BatchCommands() {
  static std::vector<BatchCommand> commands;
  return commands;
}

QTextStream& Out() {
  static QTextStream s(stdout);
  return s;
}

QTextStream& Err() {
  static QTextStream s(stderr);
  return s;
}

namespace {

void PrintUsage(QTextStream& s) {
  s << UsageText(BatchCommands());
  s.flush();
}

const BatchCommand* Find(const QString& name) {
  for (const auto& c : BatchCommands())
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace
}  // namespace ornis::cli

int main(int argc, char** argv) {
  using namespace ornis::cli;
  // Fonts and pictures need a GUI application, but never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A private runtime folder when the session has none, so that Qt does not
  // warn about it on standard error (scripts read standard error).
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QByteArray dir = QByteArray("/tmp/runtime-") + QByteArray::number(getuid());
    if (mkdir(dir.constData(), 0700) == 0 || errno == EEXIST) qputenv("XDG_RUNTIME_DIR", dir);
  }
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("ornisflex-batch"));
  QGuiApplication::setApplicationVersion(QStringLiteral(ORNIS_VERSION_STRING));
  ornis::InstallFontSubstitutions();
  // Every foreign table kind can be read (print --data, info, import).
  ornis::RegisterImportSources();

  QStringList args = QCoreApplication::arguments().mid(1);
  if (args.isEmpty()) {
    PrintUsage(Err());
    return kExitUsage;
  }
  const QString first = args.takeFirst();
  if (first == QLatin1String("--version") || first == QLatin1String("-V")) {
    Out() << "ornisflex-batch " << ORNIS_VERSION_STRING << "\n";
    Out().flush();
    return kExitOk;
  }
  if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
    PrintUsage(Out());
    return kExitOk;
  }
  if (first == QLatin1String("help")) {
    if (args.isEmpty()) {
      PrintUsage(Out());
      return kExitOk;
    }
    // The manual page and the bash completion, from the same texts.
    if (args.first() == QLatin1String("--man") || args.first() == QLatin1String("--bash-completion")) {
      Out() << (args.first() == QLatin1String("--man") ? ManualPage(BatchCommands(), QStringLiteral(ORNIS_VERSION_STRING))
                                                       : BashCompletion(BatchCommands()));
      Out().flush();
      return kExitOk;
    }
    if (const BatchCommand* c = Find(args.first())) {
      Out() << c->help << "\n";
      Out().flush();
      return kExitOk;
    }
    Err() << "ornisflex-batch: unknown command '" << args.first() << "'\n";
    Err().flush();
    return kExitUsage;
  }
  const BatchCommand* command = Find(first);
  if (!command) {
    Err() << "ornisflex-batch: unknown command '" << first << "' (see --help)\n";
    Err().flush();
    return kExitUsage;
  }
  const int rc = command->run(args);
  Out().flush();
  Err().flush();
  return rc;
}
