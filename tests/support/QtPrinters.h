/*
 * Gives text forms for four Qt types: QString as UTF-8 text (quoted when printed as a value),
 * QByteArray as its length and a hex prefix, and QPoint and QRect as coordinates.
 */
#pragma once
// Lets GoogleTest print Qt values in failure messages. Included in every test.
#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Only the first 64 bytes are shown in hex, so large arrays keep failure messages short.
inline void PrintTo(const QByteArray& b, std::ostream* os) {
  *os << "QByteArray(" << b.size() << ") " << b.left(64).toHex(' ').toStdString();
}
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "QRect(" << r.x() << ", " << r.y() << " " << r.width() << "x" << r.height() << ")";
}
