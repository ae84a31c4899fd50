#pragma once
// Texts kept as constants in the program's own language and shown in the
// interface language. The constant's definition marks its text for the
// translation files (QStringLiteral(QT_TRANSLATE_NOOP(context, "..."))), and
// Translated() looks it up where it is shown, under the same context.
#include <QCoreApplication>
#include <QString>

namespace ornis {

inline QString Translated(const char* context, const QString& source) {
  return QCoreApplication::translate(context, source.toUtf8().constData());
}

}  // namespace ornis
