#pragma once
// Letter case folded for every script, not only ASCII: the program's own
// SQL function, registered on each SQLite connection, so that searches find
// "ÄRZTIN" with "ärztin" and "ΑΘΗΝΑ" with "αθηνα".
#include <QSqlDatabase>
#include <QString>

namespace ornis {

// The name the function is known by in statements: ornis_fold(text).
inline const QString kFoldFunctionName = QStringLiteral("ornis_fold");

// The text with its letter case folded (full Unicode case folding); what
// ornis_fold returns for a text. A null value stays null.
QString FoldText(const QString& text);

// Registers ornis_fold on an open SQLite connection; throws DataError when
// the connection is not SQLite or the function cannot be registered.
void RegisterTextFolding(QSqlDatabase& db);

}  // namespace ornis
