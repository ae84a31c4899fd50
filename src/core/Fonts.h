#pragma once
// Stored font names stay as stored; at drawing time "宋体"/"SimSun" map to an
// installed CJK font that covers Chinese and Hangul, and "Arial" to the
// metric-compatible Liberation Sans.
#include <QFont>
#include <QString>

namespace ornis {

inline const QString kDefaultFontName = QStringLiteral("宋体");

void InstallFontSubstitutions();

// A QFont for a stored name, point size and style bits (1 bold, 2 italic,
// 4 underline, 8 strike-out).
QFont MakeFont(const QString& name, int pointSize, int style = 0);

}  // namespace ornis
