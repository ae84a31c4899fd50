#pragma once
// Rounding as the program uses it everywhere: "round" means round half to
// even (banker's rounding), never half away from zero. MulDiv is the 64-bit
// product divided with halves rounded away from zero, as integer colour and
// pixel arithmetic expects.
#include <cstdint>

#include "core/Extended.h"

namespace ornis {

// Round half to even, to the nearest 64-bit integer.
std::int64_t RoundHalfEven64(Extended value);
// Round half to even, clamped to the int range.
int RoundHalfEven(Extended value);

// a * b / c with a 64-bit product; halves away from zero; c == 0 gives -1.
int MulDiv(int a, int b, int c);

}  // namespace ornis
