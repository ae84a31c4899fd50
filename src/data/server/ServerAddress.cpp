#include "data/server/ServerAddress.h"

#include <QUrl>
#include <QUrlQuery>

#include "data/DataError.h"
#include "data/Schema.h"

namespace ornis {

namespace {

const QString kScheme = QStringLiteral("postgresql://");

[[noreturn]] void Refuse(const QString& text, const QString& why) {
  throw DataError(QStringLiteral("'%1' is not a valid server address: %2.").arg(text, why));
}

}  // namespace

bool IsServerAddress(const QString& text) { return text.startsWith(kScheme, Qt::CaseInsensitive); }

QString ServerAddress::Text() const {
  QString out = kScheme;
  if (!user.isEmpty()) out += QString::fromUtf8(QUrl::toPercentEncoding(user)) + QLatin1Char('@');
  // A host holding ':' is taken as an IPv6 literal and bracketed unescaped, so the port's colon
  // stays distinct: "::1" with port 5432 gives "[::1]:5432".
  if (host.contains(QLatin1Char(':')))
    out += QLatin1Char('[') + host + QLatin1Char(']');
  else
    out += QString::fromUtf8(QUrl::toPercentEncoding(host));
  // The port is always written.
  out += QLatin1Char(':') + QString::number(port);
  out += QLatin1Char('/') + QString::fromUtf8(QUrl::toPercentEncoding(database));
  out += QStringLiteral("?schema=") + QString::fromUtf8(QUrl::toPercentEncoding(schema));
  return out;
}

ServerAddress ParseServerAddress(const QString& text) {
  if (!IsServerAddress(text)) Refuse(text, QStringLiteral("it does not begin with postgresql://"));
  const QString rest = text.mid(kScheme.size());
  // Only the part from the first '/' goes to QUrl, behind a placeholder scheme and host, to get
  // the decoded path and query.
  qsizetype end = rest.indexOf(QLatin1Char('/'));
  if (end < 0) Refuse(text, QStringLiteral("it names no database"));
  const QString authority = rest.left(end);
  const QUrl url(QStringLiteral("x://h") + rest.mid(end), QUrl::StrictMode);
  if (!url.isValid()) Refuse(text, url.errorString());
  if (url.hasFragment()) Refuse(text, QStringLiteral("it has a fragment"));

  ServerAddress a;
  QString hostPort = authority;
  // The last '@' splits user from host, so all text before it counts as the user name.
  const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
  if (at >= 0) {
    const QString user = authority.left(at);
    // A ':' in the user part would be user:password, which is refused.
    if (user.contains(QLatin1Char(':')))
      Refuse(text, QStringLiteral("an address never holds a password (use ~/.pgpass or PGPASSWORD)"));
    a.user = QUrl::fromPercentEncoding(user.toUtf8());
    if (a.user.isEmpty()) Refuse(text, QStringLiteral("the user name before '@' is empty"));
    hostPort = authority.mid(at + 1);
  }
  QString portText;
  // After ']' only nothing or ":port" may follow: "[::1]:5432" gives host "::1" and port 5432.
  if (hostPort.startsWith(QLatin1Char('['))) {
    const qsizetype close = hostPort.indexOf(QLatin1Char(']'));
    if (close < 0) Refuse(text, QStringLiteral("the host has no closing ']'"));
    a.host = hostPort.mid(1, close - 1);
    const QString after = hostPort.mid(close + 1);
    if (!after.isEmpty() && !after.startsWith(QLatin1Char(':'))) Refuse(text, QStringLiteral("text after the host"));
    portText = after.mid(1);
    if (after.isEmpty()) portText.clear();
    else if (portText.isEmpty()) Refuse(text, QStringLiteral("the port is empty"));
  } else {
    // The last colon splits off the port: "db.local:6543" gives port 6543, and "db.local" leaves
    // the port at its default.
    const qsizetype colon = hostPort.lastIndexOf(QLatin1Char(':'));
    a.host = QUrl::fromPercentEncoding((colon >= 0 ? hostPort.left(colon) : hostPort).toUtf8());
    if (colon >= 0) {
      portText = hostPort.mid(colon + 1);
      if (portText.isEmpty()) Refuse(text, QStringLiteral("the port is empty"));
    }
  }
  if (!portText.isEmpty()) {
    bool ok = false;
    const int port = portText.toInt(&ok);
    // toInt fails on non-digit text; 0 and values over 65535 are refused too.
    if (!ok || port < 1 || port > 65535) Refuse(text, QStringLiteral("the port is not a number from 1 to 65535"));
    a.port = port;
  }
  for (const QChar c : a.host)
    if (c.isSpace() || c.category() == QChar::Other_Control) Refuse(text, QStringLiteral("the host holds a blank or a control character"));

  QString path = url.path(QUrl::FullyDecoded);
  // One leading slash is dropped: "/book" names database "book", and "/a/b" is refused below.
  if (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
  if (path.isEmpty()) Refuse(text, QStringLiteral("it names no database"));
  if (path.contains(QLatin1Char('/'))) Refuse(text, QStringLiteral("the database name holds a '/'"));
  a.database = path;
  const QUrlQuery query(url);
  // Only the schema option is accepted; any other key is refused.
  for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
    if (key != QLatin1String("schema")) Refuse(text, QStringLiteral("unknown option '%1'").arg(key));
  a.schema = query.queryItemValue(QStringLiteral("schema"), QUrl::FullyDecoded);
  if (a.schema.isEmpty()) Refuse(text, QStringLiteral("it names no schema (?schema=NAME)"));
  if (!IsValidObjectName(a.schema)) Refuse(text, QStringLiteral("'%1' is not a valid schema name").arg(a.schema));
  return a;
}

}  // namespace ornis
