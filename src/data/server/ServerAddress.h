#pragma once
// The address of an address book or data file on a database server:
//   postgresql://user@host:port/database?schema=NAME
// One schema of the database holds one address book or data file. The
// address never holds a password: libpq finds it in the user's ~/.pgpass or
// the PGPASSWORD environment variable. A host that begins with "/" (written
// %2F in the address) is the folder of the server's Unix socket.
#include <QString>

namespace ornis {

struct ServerAddress {
  QString user;
  QString host;      // empty: the server's default socket
  int port = 5432;
  QString database;
  QString schema;

  // The address as written (the host percent-encoded where needed).
  QString Text() const;
};

// True when the text names a server rather than a file.
bool IsServerAddress(const QString& text);

// Reads an address; throws DataError naming what is wrong with it (a
// password in it, a missing database or schema, a bad port, a schema name
// the name rule refuses).
ServerAddress ParseServerAddress(const QString& text);

}  // namespace ornis
