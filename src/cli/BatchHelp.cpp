/*
 * Builds the three help forms from one set of texts: the general help constants here plus each
 * registered command's synopsis and help. UsageText joins them as plain text. ManualPage passes
 * the same texts through RoffText, which splits them into paragraphs, and RoffLine, which escapes
 * roff. BashCompletion reads each command's options and values out of its texts with WordsOf. All
 * three forms list the commands sorted by name through Sorted, so the order in which commands
 * register never shows.
 */
#include "cli/BatchHelp.h"

#include <QRegularExpression>
#include <algorithm>

namespace ornis::cli {

namespace {

const QString kProgram = QStringLiteral("ornisflex-batch");

// The general help. Everything below is printed by --help and is the source
// of the manual page's general sections.
const QStringList kUsageLines = {
    QStringLiteral("ornisflex-batch COMMAND [OPTIONS]"),
    QStringLiteral("ornisflex-batch --version | --help"),
    QStringLiteral("ornisflex-batch help COMMAND"),
    QStringLiteral("ornisflex-batch help --man | --bash-completion"),
};
// Used as the description in --help and in the manual page; lower-cased and without its final
// period, it also becomes the summary on the NAME line.
const QString kDescription =
    QStringLiteral("Print label designs and render barcodes without the graphical program.");
// Every line starts with spaces, so RoffParagraph keeps this table's lines unfilled in the manual
// page.
const QString kOptions = QStringLiteral(
    "  -h, --help            this text; \"help COMMAND\" shows the help of one command\n"
    "  -V, --version         the program's name and version\n"
    "  help --man            the manual page (roff source) of everything shown by help\n"
    "  help --bash-completion  a bash completion script for the commands and their options");
const QString kExitStatus = QStringLiteral(
    "Exit status: 0 done, 1 the command failed, 2 usage error, 3 an input cannot be read;\n"
    "\"help COMMAND\" tells what each code means for that command, and which others it uses.");
struct Example {
  const char* command;
  const char* what;
};
const Example kExamples[] = {
    {"ornisflex-batch print labels.dgn -o labels.pdf", "prints one sheet of the design into a PDF file"},
    {"ornisflex-batch print letters.dgn --data addresses.csv -o letters.pdf",
     "one label for every record of a comma-separated file"},
    {"ornisflex-batch print letters.dgn --printer Office --copies 2 --collate",
     "the records of the linked data file twice, as two whole sets, on a printer"},
    {"ornisflex-batch barcode --type qr --text \"Ornis Flex\" -o code.png", "a QR code as a PNG picture"},
    {"ornisflex-batch info labels.dgn --json", "everything the design file holds, as JSON"},
    {"ornisflex-batch help print", "the options of the print command"},
};

// Takes the list by value and sorts the copy by name, so the caller's registration order is
// untouched.
std::vector<BatchCommand> Sorted(std::vector<BatchCommand> commands) {
  std::sort(commands.begin(), commands.end(),
            [](const BatchCommand& a, const BatchCommand& b) { return a.name < b.name; });
  return commands;
}

// Roff: backslashes and dashes escaped, a leading dot or quote made plain.
QString RoffLine(const QString& line) {
  QString out;
  out.reserve(line.size() + 8);
  // A backslash becomes \e, the roff escape that prints a backslash; a dash becomes \- so that it
  // prints as a minus sign, as option names need.
  for (const QChar c : line) {
    if (c == QLatin1Char('\\'))
      out += QStringLiteral("\\e");
    else if (c == QLatin1Char('-'))
      out += QStringLiteral("\\-");
    else
      out += c;
  }
  // A line starting with a dot or a single quote would be read as a request; the zero-width \& in
  // front makes it text, so ".nf" becomes "\&.nf".
  if (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('\''))) out.prepend(QStringLiteral("\\&"));
  return out;
}

// One paragraph of help text: prose is filled by the formatter, a paragraph
// with any indented line (option tables, lists) keeps its lines as they are.
QString RoffParagraph(const QString& paragraph) {
  const QStringList lines = paragraph.split(QLatin1Char('\n'));
  // One indented line anywhere puts the whole paragraph in no-fill mode; otherwise each line is
  // trimmed and the formatter refills them.
  const bool preformatted =
      std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith(QLatin1Char(' ')); });
  QString out = QStringLiteral(".PP\n");
  if (preformatted) out += QStringLiteral(".nf\n");
  for (const QString& l : lines) out += RoffLine(preformatted ? l : l.trimmed()) + QLatin1Char('\n');
  if (preformatted) out += QStringLiteral(".fi\n");
  return out;
}

QString RoffText(const QString& text) {
  QString out;
  // A separating blank line may hold spaces or tabs; SkipEmptyParts drops the empty pieces between
  // consecutive separators.
  static const QRegularExpression blankLine(QStringLiteral("\\n[ \\t]*\\n"));
  for (QString p : text.split(blankLine, Qt::SkipEmptyParts)) {
    while (p.endsWith(QLatin1Char('\n'))) p.chop(1);
    while (p.startsWith(QLatin1Char('\n'))) p.remove(0, 1);
    if (!p.trimmed().isEmpty()) out += RoffParagraph(p);
  }
  return out;
}

void AddUnique(QStringList& list, const QString& word) {
  if (!list.contains(word)) list << word;
}

QString Words(const QStringList& words) { return words.join(QLatin1Char(' ')); }

}  // namespace

QString UsageText(const std::vector<BatchCommand>& commands) {
  QString s;
  // The first line gets "Usage: " and the others seven spaces of the same width, so all usage
  // lines align.
  for (int i = 0; i < kUsageLines.size(); ++i)
    s += (i == 0 ? QStringLiteral("Usage: ") : QStringLiteral("       ")) + kUsageLines[i] + QLatin1Char('\n');
  s += QLatin1Char('\n') + kDescription + QStringLiteral("\n\nOptions:\n") + kOptions + QStringLiteral("\n\nCommands:\n");
  const std::vector<BatchCommand> sorted = Sorted(commands);
  if (sorted.empty()) s += QStringLiteral("  (none)\n");
  for (const BatchCommand& c : sorted) s += QStringLiteral("  ") + c.synopsis + QLatin1Char('\n');
  s += QLatin1Char('\n') + kExitStatus + QStringLiteral("\n\nExamples:\n");
  for (const Example& e : kExamples)
    s += QStringLiteral("  ") + QString::fromUtf8(e.command) + QStringLiteral("\n      ") + QString::fromUtf8(e.what) +
         QLatin1Char('\n');
  return s;
}

QString ManualPage(const std::vector<BatchCommand>& commands, const QString& version) {
  QString m;
  m += QStringLiteral(".\\\" The manual page of ornisflex-batch, made by \"ornisflex-batch help --man\"\n"
                      ".\\\" from the texts its help prints.\n");
  // The date field stays empty; the program name and version go in the footer field after
  // escaping, so a dash in the version becomes \-.
  m += QStringLiteral(".TH ORNISFLEX\\-BATCH 1 \"\" \"%1\" \"User Commands\"\n").arg(RoffLine(kProgram + QLatin1Char(' ') + version));
  QString summary = kDescription;
  // Lowers the first letter and drops the final period, so the NAME line reads "ornisflex-batch \-
  // print label designs ... program".
  summary[0] = summary[0].toLower();
  if (summary.endsWith(QLatin1Char('.'))) summary.chop(1);
  m += QStringLiteral(".SH NAME\n") + RoffLine(kProgram) + QStringLiteral(" \\- ") + RoffLine(summary) + QLatin1Char('\n');
  m += QStringLiteral(".SH SYNOPSIS\n.nf\n");
  for (const QString& l : kUsageLines) {
    // Every usage line begins with the program name, so mid(kProgram.size()) leaves text such as "
    // COMMAND [OPTIONS]", set in roman after the bold name.
    const QString rest = l.mid(kProgram.size());
    m += QStringLiteral("\\fB") + RoffLine(kProgram) + QStringLiteral("\\fR") + RoffLine(rest) + QLatin1Char('\n');
  }
  m += QStringLiteral(".fi\n.SH DESCRIPTION\n") + RoffLine(kDescription) + QLatin1Char('\n');
  m += QStringLiteral(".SH OPTIONS\n") + RoffText(kOptions);
  m += QStringLiteral(".SH COMMANDS\n");
  for (const BatchCommand& c : Sorted(commands)) {
    m += QStringLiteral(".SS ") + RoffLine(c.name) + QLatin1Char('\n');
    m += RoffText(c.help);
  }
  QString exitStatus = kExitStatus;
  exitStatus.remove(QRegularExpression(QStringLiteral("^Exit status: ")));
  m += QStringLiteral(".SH EXIT STATUS\n") + RoffText(exitStatus);
  m += QStringLiteral(".SH EXAMPLES\n");
  for (const Example& e : kExamples) {
    m += QStringLiteral(".TP\n.B ") + RoffLine(QString::fromUtf8(e.command)).replace(QLatin1Char('"'), QStringLiteral("\\(dq")) +
         QLatin1Char('\n') + RoffLine(QString::fromUtf8(e.what)) + QLatin1Char('\n');
  }
  m += QStringLiteral(".SH SEE ALSO\n.BR ornisflex (1)\n");
  return m;
}

// An option is a word of one or two dashes and a letter that follows the line start, whitespace or
// one of [ ( | , /. So "[--width W]" and "-o, --output" yield "--width", "-o" and "--output",
// while the dash inside "non-ASCII" is not taken. The options come back unique and sorted.
CommandWords WordsOf(const BatchCommand& command) {
  CommandWords w;
  const QString text = command.synopsis + QLatin1Char('\n') + command.help;
  static const QRegularExpression option(QStringLiteral("(?:^|[\\s\\[(|,/])(--?[A-Za-z][A-Za-z0-9-]*)"));
  for (auto it = option.globalMatch(text); it.hasNext();) AddUnique(w.options, it.next().captured(1));
  std::sort(w.options.begin(), w.options.end());

  // Sub-commands: "data check FILE | data compact FILE".
  const QRegularExpression sub(QStringLiteral("(?:^|[\\s|])%1 ([a-z][a-z-]*)(?=[\\s\\[]|$)")
                                   .arg(QRegularExpression::escape(command.name)));
  for (auto it = sub.globalMatch(command.synopsis); it.hasNext();) AddUnique(w.subcommands, it.next().captured(1));

  // Fixed values: "--kind labels|sheets|data"; "group=N" offers "group=".
  static const QRegularExpression values(
      QStringLiteral("(--[A-Za-z][A-Za-z0-9-]*)[ =]([A-Za-z0-9][A-Za-z0-9._=-]*(?:\\|[A-Za-z0-9][A-Za-z0-9._=-]*)+)"));
  static const QRegularExpression placeholder(QStringLiteral("=[A-Z]+$"));
  for (auto it = values.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    const QString name = m.captured(1);
    auto entry = std::find_if(w.values.begin(), w.values.end(), [&](const auto& v) { return v.first == name; });
    if (entry == w.values.end()) entry = w.values.insert(w.values.end(), {name, {}});
    // An upper-case placeholder after '=' at the end of a value is cut back to the '=', so
    // "group=N" is offered as "group=", which the script then completes without a trailing space.
    for (QString v : m.captured(2).split(QLatin1Char('|'))) AddUnique(entry->second, v.replace(placeholder, QStringLiteral("=")));
  }
  return w;
}

// Each command gets one case branch keyed by the word before the cursor. An option with fixed
// values offers those values. Otherwise a word starting with '-' offers the options, and the
// second word offers the sub-commands where a command has them. The first word offers the command
// names plus help, --help and --version; after "help" the names plus --man and --bash-completion.
// When nothing is offered, complete -o default falls back to file names.
QString BashCompletion(const std::vector<BatchCommand>& commands) {
  const std::vector<BatchCommand> sorted = Sorted(commands);
  QStringList names;
  for (const BatchCommand& c : sorted) names << c.name;
  const QString indent = QStringLiteral("            ");
  QString cases;
  for (const BatchCommand& c : sorted) {
    const CommandWords w = WordsOf(c);
    cases += QStringLiteral("        %1)\n            case \"$prev\" in\n").arg(c.name);
    for (const auto& [option, list] : w.values)
      cases += indent + QStringLiteral("    %1) words=\"%2\" ;;\n").arg(option, Words(list));
    cases += indent + QStringLiteral("    *) if [[ $cur == -* ]]; then words=\"%1\"").arg(Words(w.options));
    if (!w.subcommands.isEmpty())
      cases += QStringLiteral("; elif [[ $COMP_CWORD -eq 2 ]]; then words=\"%1\"").arg(Words(w.subcommands));
    cases += QStringLiteral("; fi ;;\n") + indent + QStringLiteral("esac ;;\n");
  }
  return QStringLiteral(
             "# bash completion for ornisflex-batch, made by \"ornisflex-batch help --bash-completion\"\n"
             "# from the texts its help prints.\n"
             "_ornisflex_batch()\n"
             "{\n"
             "    local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\" words=\"\"\n"
             "    COMPREPLY=()\n"
             "    if [[ $COMP_CWORD -eq 1 ]]; then\n"
             "        words=\"%1 help --help --version\"\n"
             "    else\n"
             "    case \"${COMP_WORDS[1]}\" in\n"
             "        help)\n"
             "            if [[ $COMP_CWORD -eq 2 ]]; then words=\"%1 --man --bash-completion\"; fi ;;\n"
             "%2"
             "    esac\n"
             "    fi\n"
             "    # Nothing offered: file names (complete -o default).\n"
             "    if [[ -n $words ]]; then COMPREPLY=($(compgen -W \"$words\" -- \"$cur\")); fi\n"
             "    # \"group=\" waits for its number.\n"
             "    if [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]]; then compopt -o nospace 2>/dev/null; fi\n"
             "    return 0\n"
             "}\n"
             "complete -o default -F _ornisflex_batch ornisflex-batch\n")
      .arg(Words(names), cases);
}

}  // namespace ornis::cli
