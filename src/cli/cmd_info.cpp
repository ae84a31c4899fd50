// ornisflex-batch info: what a design file holds, as text or JSON.
#include <QJsonArray>
#include <QJsonDocument>

#include "cli/BatchCommand.h"
#include "cli/DesignInput.h"
#include "designfile/DesignJson.h"

namespace ornis::cli {

namespace {

// This text fills the usage line and the %1 of the help text.
const QString kSynopsis = QStringLiteral("info DESIGN [--json] [--code-page GBK|CP949] [--accept-newer]");

// Each value is printed on its own line, indented by indent spaces. An object becomes a block
// whose members are two spaces deeper. An array is one line of compact JSON, and a string has its
// newlines written as "\n".
void PrintValue(QTextStream& out, const QString& key, const QJsonValue& v, int indent) {
  const QString pad(indent, QLatin1Char(' '));
  if (v.isObject()) {
    out << pad << key << ":\n";
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) PrintValue(out, it.key(), it.value(), indent + 2);
  } else if (v.isArray()) {
    out << pad << key << ": " << QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact) << "\n";
  } else if (v.isString()) {
    out << pad << key << ": " << v.toString().replace(QLatin1Char('\n'), QStringLiteral("\\n")) << "\n";
  } else if (v.isNull()) {
    out << pad << key << ": (none)\n";
  } else {
    // Every other value is printed with 17 significant digits, so a double keeps its exact value:
    // 0.1 prints as 0.10000000000000001.
    out << pad << key << ": " << QString::number(v.toDouble(), 'g', 17) << "\n";
  }
}

int Run(const QStringList& input) {
  QStringList args = input;
  const bool json = TakeFlag(args, QStringLiteral("--json"));
  const bool acceptNewer = TakeFlag(args, QStringLiteral("--accept-newer"));
  bool pageOk = true;
  // The same page is used to read the file and is passed by name to DesignToJson, so the output
  // shows the page the texts were read in.
  const CodePage page = TakeCodePage(args, &pageOk);
  if (!pageOk) {
    Err() << "ornisflex-batch info: unknown code page (use GBK or CP949)\n";
    return kExitUsage;
  }
  // Exactly one argument must remain after the options, and it must not look like an option.
  if (args.size() != 1 || args[0].startsWith(QLatin1Char('-'))) {
    Err() << "Usage: ornisflex-batch " << kSynopsis << "\n";
    return kExitUsage;
  }
  QString error;
  // A failed read gives exit 3, with the reader's error text.
  const auto design = ReadDesignFile(args[0], page, acceptNewer, &error);
  if (!design) {
    Err() << "ornisflex-batch info: " << error << "\n";
    return kExitInput;
  }
  const QJsonObject o = DesignToJson(*design, page.Name());
  // With --json the whole object is printed indented, and the text layout below is skipped.
  if (json) {
    Out() << QJsonDocument(o).toJson(QJsonDocument::Indented);
    return kExitOk;
  }
  Out() << "Design file: " << args[0] << "\n";
  // The top-level keys are printed in this fixed order, not in the JSON object's order.
  for (const char* key : {"FileVersion", "StreamVersion", "CodePage"}) PrintValue(Out(), key, o.value(key), 0);
  PrintValue(Out(), QStringLiteral("Sheet"), o.value("Sheet"), 0);
  const QJsonArray objects = o.value("Objects").toArray();
  Out() << "Objects: " << objects.size() << "\n";
  // Objects are numbered from 1 and indented two spaces under the "Objects: N" line.
  for (int i = 0; i < objects.size(); ++i) PrintValue(Out(), QStringLiteral("Object %1").arg(i + 1), objects[i], 2);
  PrintValue(Out(), QStringLiteral("Groups"), o.value("Groups"), 0);
  return kExitOk;
}

const BatchCommandRegistrar kRegistrar(BatchCommand{
    QStringLiteral("info"), kSynopsis,
    QStringLiteral("Usage: ornisflex-batch %1\n\n"
                   "Shows the sheet record, every object with every stored field and the groups of a\n"
                   "design file. Lengths are millimetres as exact decimal text, colours 0x00BBGGRR\n"
                   "numbers, texts Unicode.\n\n"
                   "  --json           print JSON instead of text\n"
                   "  --code-page CP   the code page of the file's texts (default: the program's setting)\n"
                   "  --accept-newer   read a file made by a newer version\n\n"
                   "Exit status: 0 shown, 2 usage error, 3 the file cannot be read.")
        .arg(kSynopsis),
    Run});

}  // namespace
}  // namespace ornis::cli
