#pragma once
// The conversion of foreign files as the program runs it: the mapping
// window for single-table sources, then the copy window. Installed in the
// data module with TfmDM::SetConverter.
#include <QString>

#include "data/DataModule.h"

class QWidget;

namespace ornis {

// The open dialog's filter for data files: the program's own files and
// every kind that can be converted.
extern const QString kOpenDataFileFilter;
// The same for address books: the program's own and older (.mdb) ones.
extern const QString kOpenAddressBookFilter;

// A converter whose windows open over parent; address books take their
// layout from the data module's catalogue.
TfmDM::Converter ConvertWithWindows(TfmDM& dm, QWidget* parent);

}  // namespace ornis
