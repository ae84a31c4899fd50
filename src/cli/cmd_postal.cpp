// ornisflex-batch postal: loads postal-code files into the user's postal
// database and searches postal codes as the postal-code window does.
#include <QFileInfo>

#include "cli/BatchCommand.h"
#include "cli/DesignInput.h"
#include "core/Folders.h"
#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/postal/PostalDatabase.h"
#include "data/postal/PostalImport.h"
#include "data/postal/ZipCodeSearch.h"

namespace ornis::cli {

namespace {

// The two forms of the command, joined with '|'.
const QString kSynopsis = QStringLiteral(
    "postal import FILE [--format korea-post|geonames] [--append] | "
    "postal search [--by code|address] [--limit N] KEYWORD");

int Usage() {
  Err() << "Usage: ornisflex-batch " << kSynopsis << "\n";
  return kExitUsage;
}

// args is taken by value, so the options are read from Import's own copy.
int Import(QStringList args) {
  const bool append = TakeFlag(args, QStringLiteral("--append"));
  const auto formatName = TakeOption(args, QStringLiteral("--format"));
  // With no --format the name "korea-post" is used.
  const auto format = PostalFormatFromName(formatName.value_or(QStringLiteral("korea-post")));
  if (!format) {
    Err() << "ornisflex-batch postal import: unknown format '" << *formatName << "' (use korea-post or geonames)\n";
    return kExitUsage;
  }
  // Exactly one argument must remain, and it must not start with "--".
  if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) return Usage();
  const QString file = args[0];
  std::vector<TZipRow> rows;
  try {
    // The whole file is read before anything is stored, so a read error gives exit 3 and
    // StorePostalRows is never called.
    rows = ReadPostalFile(file, *format);
  } catch (const DataError& e) {
    Err() << "ornisflex-batch postal import: " << file << ": " << e.Message() << "\n";
    return kExitInput;
  }
  const QString target = UserPostalDatabase();
  PostalImportOptions options;
  options.format = *format;
  options.append = append;
  options.progress = [](qint64 done, qint64 total) {
    // A line is printed when done is a multiple of 100000 or equals total: for 250000 rows, at
    // 100000, 200000 and 250000.
    if (done % 100000 == 0 || done == total) {
      Err() << "  " << done << " of " << total << " rows stored\n";
      Err().flush();
    }
  };
  try {
    const qint64 n = StorePostalRows(rows, file, target, options);
    Out() << n << " postal codes imported into " << target << "\n";
  } catch (const DataError& e) {
    Err() << "ornisflex-batch postal import: " << target << ": " << e.Message() << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

int Search(QStringList args) {
  const auto by = TakeOption(args, QStringLiteral("--by"));
  // The default search is in the postal codes; a --by value other than "code" or "address" is a
  // usage error.
  int kind = zkPostalCode;
  if (by && *by == QLatin1String("address"))
    kind = zkAddress;
  else if (by && *by != QLatin1String("code"))
    return Usage();
  int limit = ZipCodeSearch::kDefaultRowLimit;
  if (const auto text = TakeOption(args, QStringLiteral("--limit"))) {
    bool ok = false;
    limit = text->toInt(&ok);
    // 0 is accepted as a limit, since the help text gives it as all rows; a negative number or
    // non-number text is a usage error.
    if (!ok || limit < 0) return Usage();
  }
  // Exactly one keyword must remain; it may be an empty string.
  if (args.size() != 1) return Usage();

  const PostalChoice choice = ChoosePostalDatabase(Folders::Compute().HomeFolder);
  DataConnection connection(QStringLiteral("postal"));
  ZipCodeSearch search;
  search.SetRowLimit(limit);
  bool sample = false;
  try {
    // When no database path was chosen, the connection is neither opened nor given to the search,
    // and the search runs without it.
    if (!choice.path.isEmpty()) {
      // The sample flag from opening is kept for the warning printed after the search.
      sample = OpenPostalDatabase(connection, choice.path).sample;
      search.SetConnection(&connection);
    }
    search.SetKind(kind);
    search.SetKeyword(args[0]);
    search.Search();
  } catch (const DataError& e) {
    Err() << "ornisflex-batch postal search: " << choice.path << ": " << e.Message() << "\n";
    return kExitFailure;
  }
  if (search.GetStatus() == ZipCodeSearch::Status::NoData) {
    Err() << "ornisflex-batch postal search: no postal-code data installed\n";
    return kExitInput;
  }
  if (sample) Err() << "ornisflex-batch postal search: only the sample postal data is installed\n";
  // Each row goes to standard output as the code, a tab and the address; every notice goes to
  // standard error, so scripts can read the rows.
  for (int i = 0; i < search.RowCount(); ++i) Out() << search.cZIPCODE(i) << '\t' << search.cADDRESS(i) << '\n';
  if (search.HasMore())
    Err() << "ornisflex-batch postal search: the first " << limit
          << " rows are shown; there are more (--limit 0 shows all)\n";
  // No rows found gives exit 1, so a script can test for a hit.
  return search.RowCount() > 0 ? kExitOk : kExitFailure;
}

int Run(const QStringList& input) {
  // The first word picks the subcommand, and the rest is passed to it.
  if (input.isEmpty()) return Usage();
  const QString sub = input.first();
  if (sub == QLatin1String("import")) return Import(input.mid(1));
  if (sub == QLatin1String("search")) return Search(input.mid(1));
  return Usage();
}

const BatchCommandRegistrar kRegistrar(BatchCommand{
    QStringLiteral("postal"), kSynopsis,
    QStringLiteral(
        "Usage: ornisflex-batch postal import FILE [--format korea-post|geonames] [--append]\n"
        "       ornisflex-batch postal search [--by code|address] [--limit N] KEYWORD\n\n"
        "import loads a postal-code file into your own postal database, which the program then\n"
        "uses instead of the installed one ($XDG_DATA_HOME/Pavorin/Ornis Flex/postal/Postal.sqlite,\n"
        "or the folder ORNISFLEX_POSTAL_DIR names). Formats:\n"
        "  korea-post  six-digit postal-code lists, fields separated by tabs or '|': either a first\n"
        "              line of column names (ZIPCODE SIDO GUGUN DONG RI BUNJI ST_BUNJI ED_BUNJI\n"
        "              BLDG ST_DONG ED_DONG, or 우편번호 시도 시군구 읍면동 리 번지 ...) or the\n"
        "              fields ZIPCODE SIDO GUGUN DONG [RI [BUNJI [BLDG]]]; UTF-8 or CP949 (default)\n"
        "  geonames    the GeoNames postal-code dump (twelve tab-separated fields, UTF-8)\n"
        "The file replaces your postal data (--append adds to it). Nothing is stored when any line\n"
        "is bad; the message names the line.\n\n"
        "search prints the rows the postal-code window shows, one a line: the code as shown, a tab,\n"
        "the address. --by code (default) looks in the postal codes, --by address in the town\n"
        "names (읍/면/동): the rows that begin with KEYWORD, else those that contain it. An empty\n"
        "KEYWORD lists every row. At most --limit rows (default 1000, 0 for all) are printed.\n\n"
        "Exit status: 0 done (search: rows found), 1 nothing found or the database cannot be\n"
        "written, 2 usage error, 3 FILE cannot be read or no postal-code data is installed."),
    Run});

}  // namespace
}  // namespace ornis::cli
