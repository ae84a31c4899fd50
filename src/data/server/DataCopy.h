#pragma once
// A copy of an address book or data file of the program to a new place,
// file or server schema alike (a file to a server, a server to a file):
// TB_GROUP and TB_MEMBER with every column, every key and every value.
#include <QString>
#include <functional>

namespace ornis {

class DataConnection;

// True when the connection holds one of the program's own address books or
// data files: its marks and both member tables.
bool IsProgramDataFile(DataConnection& connection);
// The same for a file or server address; false for anything that cannot be
// opened as a database.
bool IsProgramDataSource(const QString& source);

struct DataCopyResult {
  qint64 groups = 0;
  qint64 members = 0;
};

// Copies source (a file or a server address) to target (a new file, or a
// server schema that does not exist or is empty), in one piece: the target
// is complete or not there at all. progress (may be empty) is told the
// members copied and the total. Throws DataError with the reason.
DataCopyResult CopyDataFile(const QString& source, const QString& target,
                  const std::function<void(qint64 done, qint64 total)>& progress = {});

}  // namespace ornis
