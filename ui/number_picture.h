// Number text for the input fields: display pictures such as "#0.00" or "###0", the
// plain shortest form used by grid cells and hints, and parsing of typed text. All of
// it is independent of the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelpo {

struct NumberPicture {
    int integerDigits = 1; // '#' and '0' before the point: how many the user may type
    int decimals = 0;      // '0' and '#' after the point
};

NumberPicture ParsePicture(std::string_view picture);

// The value rounded half away from zero to the picture's decimals, with at least one
// integer digit and no digit grouping: 0.585 by "#0.000" is "0.585", 60 by "#0.00" "60.00".
std::string FormatByPicture(double value, std::string_view picture);

// Rounds to the given decimals half away from zero, on the shortest decimal text of the value.
std::string FormatFixed(double value, int decimals);

// The shortest decimal text that reads back as the same double: 0.1 -> "0.1", -999.99 ->
// "-999.99", 10 -> "10".
std::string FormatPlainNumber(double value);

// A number typed by the user or held in a cell: optional sign, digits, one optional point.
// Blanks around it are ignored; anything else (or nothing) gives no value.
std::optional<double> ParseNumberText(std::string_view text);

} // namespace kelpo
