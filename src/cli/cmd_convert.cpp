// ornisflex-batch convert: reads a design file and writes it again in the
// current version.
#include "cli/BatchCommand.h"
#include "cli/DesignInput.h"
#include "core/FileOutput.h"
#include "designfile/DesignCodec.h"

namespace ornis::cli {

namespace {

// The synopsis serves both the usage line printed on a wrong argument count and the %1 of the help
// text below; it must stay defined above kRegistrar, because objects at namespace scope in one
// file are initialised in the order they are defined.
const QString kSynopsis =
    QStringLiteral("convert IN OUT [--code-page GBK|CP949] [--to-code-page GBK|CP949] [--accept-newer]");

int Run(const QStringList& input) {
  QStringList args = input;
  // The options are read out of the local copy args first, so that only IN and OUT are expected to
  // remain for the count check below.
  const bool acceptNewer = TakeFlag(args, QStringLiteral("--accept-newer"));
  bool pageOk = true;
  const auto target = TakeOption(args, QStringLiteral("--to-code-page"));
  const CodePage page = TakeCodePage(args, &pageOk);
  bool targetOk = true;
  // Without --to-code-page the output page is the input page and targetOk stays true, so "convert
  // a b --code-page CP949" reads and writes CP949.
  const CodePage outPage = target ? CodePage::FromName(*target, &targetOk) : page;
  // Both page names are checked before the argument count, so a bad page name gets the code-page
  // message even when the count is wrong too.
  if (!pageOk || !targetOk) {
    Err() << "ornisflex-batch convert: unknown code page (use GBK or CP949)\n";
    return kExitUsage;
  }
  if (args.size() != 2) {
    Err() << "Usage: ornisflex-batch " << kSynopsis << "\n";
    return kExitUsage;
  }
  QString error;
  // A failed read leaves design empty and maps to exit 3, kept apart from exit 1, which means OUT
  // could not be written.
  const auto design = ReadDesignFile(args[0], page, acceptNewer, &error);
  if (!design) {
    Err() << "ornisflex-batch convert: " << error << "\n";
    return kExitInput;
  }
  FileOutput file(args[1], {.DashIsStandardOutput = true});
  // The steps short-circuit in order: open, then write (a negative count means failure), then
  // Commit; a failure at any step reports errorString and gives exit 1.
  if (!file.open(QIODevice::WriteOnly) || file.write(WriteDesignBytes(*design, outPage)) < 0 || !file.Commit()) {
    Err() << "ornisflex-batch convert: cannot write " << args[1] << ": " << file.errorString() << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

const BatchCommandRegistrar kRegistrar(BatchCommand{
    QStringLiteral("convert"), kSynopsis,
    QStringLiteral("Usage: ornisflex-batch %1\n\n"
                   "Reads a design file of any version and writes it in the current version.\n"
                   "Texts are read in the --code-page (default: the program's setting) and written\n"
                   "in the --to-code-page (default: the same); texts that page cannot hold make the\n"
                   "file store all its texts as UTF-8. OUT is replaced only when all was written;\n"
                   "\"-\" writes standard output.\n\n"
                   "Exit status: 0 written, 2 usage error, 3 IN cannot be read, 1 OUT cannot be written.")
        .arg(kSynopsis),
    Run});

}  // namespace
}  // namespace ornis::cli
