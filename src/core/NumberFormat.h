#pragma once
// Number texts of status lines and summaries ("%.2n"-style): thousands
// separators and a fixed number of decimals. The value's shortest decimal
// form is rounded half away from zero, so 34.125 shows as "34.13".
#include <QString>

#include "core/Extended.h"

namespace ornis {

QString FormatNumber(Extended value, int decimals, bool thousands = true);

}  // namespace ornis
