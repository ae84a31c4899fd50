#pragma once
// Reading design files and the code page option for batch commands.
#include <QString>
#include <QStringList>
#include <optional>

#include "core/CodePage.h"
#include "designfile/DesignRecords.h"

namespace ornis::cli {

// The code page of "--code-page NAME" if given (removed from args), else the
// program's setting "CodePage", else GBK. Sets *ok false for an unknown name.
CodePage TakeCodePage(QStringList& args, bool* ok);

// Reads a design file's records; on failure returns nullopt and sets error
// to one line for the user. acceptNewer answers the newer-version question.
std::optional<DesignRecord> ReadDesignFile(const QString& path, const CodePage& page, bool acceptNewer,
                                           QString* error);

// Takes "NAME VALUE" or "NAME=VALUE" from args; nullopt when absent.
std::optional<QString> TakeOption(QStringList& args, const QString& name, const QString& shortName = {});
bool TakeFlag(QStringList& args, const QString& name);

}  // namespace ornis::cli
