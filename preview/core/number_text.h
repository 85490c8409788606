// Numbers read from the texts of print files and settings.
#pragma once

#include <optional>
#include <string_view>

namespace preview {

// The leading number of a text (blanks before it skipped, an optional sign,
// digits with an optional decimal part); 0 when there is none. Always finite.
double LeadingNumber(std::string_view text);

// The same with an optional exponent after the digits ("1e3" is 1000), as a settings
// value may be written; nothing when the text starts with no number or the number is
// not finite.
std::optional<double> LeadingSettingNumber(std::string_view text);

} // namespace preview
