#pragma once
// The sheet catalogue and the sample files that ship with the program. The
// installed catalogue is read only; the program works on a per-user copy
// made on first start, so user-defined products can be saved.
#include <QString>
#include <QStringList>

namespace ornis {

inline const QString kCatalogueFileName = QStringLiteral("Pavorin.sqlite");
inline const QString kSamplesFolderName = QStringLiteral("samples");

// The writable per-user folder of the program (AppDataLocation).
QString UserDataFolder();

// The per-user copy of the catalogue (userFolder + "Pavorin.sqlite", by
// default in UserDataFolder()). When it does not exist yet, it is copied
// from the installed catalogue in one piece. When the installed catalogue
// has a higher version ("user_version") than the copy, the copy is rebuilt
// from it keeping the user's makers, types and products (see
// RefreshUserCatalogue); should that fail, the copy stays as it was and
// *refreshError gets the reason. Returns its path; throws DataError when the
// installed catalogue is missing and there is no copy, or when copying fails.
QString EnsureUserCatalogue(const QString& installedCatalogue, const QString& userFolder = QString(),
                            QString* refreshError = nullptr);

// Copies the sample data files of the installation ("*.sqlite" in
// samplesFolder) into targetFolder, each only when a file of that name is
// not there yet. Returns the paths copied.
QStringList InstallSampleFiles(const QString& samplesFolder, const QString& targetFolder);

}  // namespace ornis
