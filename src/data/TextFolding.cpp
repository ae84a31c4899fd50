/*
 * Provides a case-folding SQL function for SQLite connections. FoldText does the folding with
 * QString::toCaseFolded. FoldFunction adapts it to SQLite's scalar-function calling convention.
 * RegisterTextFolding takes the raw sqlite3 handle out of a QSqlDatabase's driver and installs the
 * function under kFoldFunctionName, so the connection must already be open.
 */
#include "data/TextFolding.h"

#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

#include "data/DataError.h"

namespace ornis {

namespace {

// Any call with other than one argument, or with a NULL argument, gives NULL, so folding a null
// column keeps it null.
void FoldFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  // Numbers and dates are folded as the text the engine gives them.
  const auto* units = static_cast<const char16_t*>(sqlite3_value_text16(argv[0]));
  // The byte count is read after the UTF-16 text call, so it describes that buffer; halving it
  // gives the number of code units.
  const int bytes = sqlite3_value_bytes16(argv[0]);
  if (!units) {
    sqlite3_result_error_nomem(context);
    return;
  }
  const QString folded = FoldText(QString::fromUtf16(units, bytes / 2));
  // SQLITE_TRANSIENT makes SQLite copy the result, because folded is destroyed when this function
  // returns.
  sqlite3_result_text16(context, folded.utf16(), static_cast<int>(folded.size() * 2), SQLITE_TRANSIENT);
}

}  // namespace

QString FoldText(const QString& text) { return text.toCaseFolded(); }

void RegisterTextFolding(QSqlDatabase& db) {
  const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
    throw DataError(QStringLiteral("The connection is not an SQLite connection."));
  // The type-name check above makes this cast valid.
  sqlite3* h = *static_cast<sqlite3* const*>(handle.constData());
  if (!h) throw DataError(QStringLiteral("The connection is not open."));
  const QByteArray name = kFoldFunctionName.toUtf8();
  const int rc = sqlite3_create_function_v2(h, name.constData(), 1,
                                            SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                            &FoldFunction, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throw DataError(QString::fromUtf8(sqlite3_errstr(rc)));
}

}  // namespace ornis
