#pragma once
// Bringing a newer installed catalogue into the user's copy. The program's
// own tables (paper sizes, sample tables, start screen, wizard samples,
// report templates, postal codes) come from the installation whole; the
// tables the user edits (makers, types, products) keep every change the
// user made to them, and gain what the installation added.
#include <QString>
#include <QStringList>

namespace ornis {

// The tables of the catalogue that the user changes.
inline const QStringList kUserCatalogueTables = {QStringLiteral("TA110"), QStringLiteral("TA120"),
                                                 QStringLiteral("TA130")};

// Beside the user's copy: the installed catalogue the copy was last made
// from, so that a later refresh tells the user's changes from the shipped rows.
inline const QString kCatalogueBaseFileName = QStringLiteral("Pavorin.installed.sqlite");

// The format version ("user_version") of a catalogue file; -1 when it is not
// a catalogue of the program or cannot be read.
int CatalogueVersion(const QString& path);

// Rebuilds the user's copy from the installed catalogue (newer than the
// copy), keeping the user's makers, types and products:
// - a row the user added stays (under a new key when the installation now
//   uses its key, its types and products following it);
// - a shipped row the user changed keeps the user's values;
// - a shipped row the user deleted stays deleted;
// - a shipped row the user left alone takes the installation's values.
// base is the installed catalogue the copy was made from; when it is missing
// (copies made by earlier versions) every row of the copy counts as the
// user's. The copy is replaced in one piece (written beside it and renamed),
// then base becomes a copy of the installed catalogue. Throws DataError and
// leaves both files as they were when any step fails.
void RefreshUserCatalogue(const QString& installed, const QString& copy, const QString& base);

}  // namespace ornis
