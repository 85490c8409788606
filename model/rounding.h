// The one rounding rule of the program: half away from zero, decided on the decimal
// text of the scaled magnitude.
#pragma once

namespace kelpo {

// Rounds value half away from zero to the given number of decimals (0 or more).
// The decision is taken on the 15-significant-digit decimal text of
// |value| * 10^digits + 0.00001, so that a value whose double lies a hair below a
// half (2.675) still rounds up. Magnitudes below 1 / 10^(digits + 1) give 0.
// A value that is not finite, or whose scaled magnitude overflows, gives NaN: the
// caller records that as its calculation error.
double RoundHalfUp(double value, int digits);

} // namespace kelpo
