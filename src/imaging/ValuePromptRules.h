#pragma once
// The rules of the editor's value prompt (TfmLeadGetValue): which typed
// characters the number edit takes, when "确定" is enabled, and which
// values it accepts.
#include <QChar>
#include <QString>

namespace ornis {

struct TValuePromptRules {
  // Digits and backspace always; a minus sign only as the first character
  // (position 0, and only when the text does not start with one already).
  static bool AcceptsChar(const QString& text, int position, QChar ch);
  // "确定" is enabled when the edit is neither empty nor just "-".
  static bool OkEnabled(const QString& text);
  // The text's value when it is a whole number within minimum..maximum.
  static bool ValueInRange(const QString& text, int minimum, int maximum, int* value);
};

}  // namespace ornis
