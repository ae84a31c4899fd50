/*
 * Reads the maze window's typed numbers and seeds and derives the pixel setting from the scroll
 * box. Both readers accept only trimmed runs of decimal digits, so signs, inner spaces and empty
 * text give the fallback.
 */
#include "maze/MazeSettings.h"

#include <QDateTime>
#include <algorithm>

namespace ornis {

namespace {

bool AllDigits(const QString& text) {
  // Empty text is not a number, so "" yields the fallback.
  if (text.isEmpty()) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

int ReadMazeNumber(const QString& text, int fallback, int minimum, int maximum) {
  const QString t = text.trimmed();
  int value = fallback;
  if (AllDigits(t)) {
    bool ok = false;
    const qulonglong v = t.toULongLong(&ok);
    // Digits past the qulonglong range (ok false) or above maximum give maximum, so
    // "99999999999999999999" reads as maximum.
    value = ok && v <= static_cast<qulonglong>(maximum) ? static_cast<int>(v) : maximum;
  }
  return std::clamp(value, minimum, maximum);
}

std::uint32_t ReadMazeSeed(const QString& text, std::uint32_t fallback) {
  const QString t = text.trimmed();
  if (!AllDigits(t)) return fallback;
  bool ok = false;
  const qulonglong v = t.toULongLong(&ok);
  if (!ok || v > 0xFFFFFFFFull) return fallback;
  return static_cast<std::uint32_t>(v);
}

std::uint32_t ClockMazeSeed() {
  // Only the low 32 bits of the milliseconds are kept.
  return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF);
}

int MazePixelsForExtent(int innerExtent) {
  const int step = kMazePixelsRange.step;
  // An extent of 523 gives 522 / 50 * 50 = 500; an extent of 0 gives 0, which is clamped up to
  // 100.
  const int value = std::max(0, innerExtent - 1) / step * step;
  return std::clamp(value, kMazePixelsRange.minimum, kMazePixelsRange.maximum);
}

}  // namespace ornis
