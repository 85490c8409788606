// Number texts of the figure and layout files, independent of the locale.
#pragma once

#include <string>

namespace kelpo {

// The value with exactly `decimals` decimals (0 to 6), rounded half away from
// zero, at least one digit before the point, a leading "-" when negative and no
// sign when the rounded value is zero. A value that is not finite raises
// FigureError.
std::string FixedPicture(double value, int decimals);

// The number text of a figure: the value rounded as the report's tables round it
// (RoundHalfUp, decided on its decimal text, so 2.675 is "2.68"), then written as
// FixedPicture writes it. A value that is not finite, or that cannot be rounded,
// raises FigureError.
std::string NumberText(double value, int decimals);

// The print form of a number: its shortest decimal text of at most 15 significant
// digits, in exponent form (1E-05, 1.5E+20) when the decimal exponent is below -4
// or 15 and above; a blank before a value that is not negative, "-" before a
// negative one, and one blank after it. A value that is not finite raises
// FigureError.
std::string PrintForm(double value);

// The blanks that carry a line of `length` characters on to the next print zone
// (zones are 14 columns wide; none when the line already ends at a zone's edge).
std::string BlanksToNextZone(std::size_t length);

} // namespace kelpo
