// Builds the installed postal database from the project's sample list at
// build time, with the importer of the program, marked as sample data.
// Usage: ornis-make-postal SAMPLE.txt OUT.sqlite
#include <QCoreApplication>
#include <cstdio>

#include "data/DataError.h"
#include "data/postal/PostalImport.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: ornis-make-postal SAMPLE.txt OUT.sqlite\n");
    return 2;
  }
  ornis::PostalImportOptions options;
  options.format = ornis::PostalFormat::KoreaPost;
  options.sample = true;
  try {
    ornis::ImportPostalFile(args[1], args[2], options);
  } catch (const ornis::DataError& e) {
    std::fprintf(stderr, "ornis-make-postal: %s\n", qPrintable(e.Message()));
    return 1;
  }
  return 0;
}
