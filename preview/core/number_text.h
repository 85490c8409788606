// Numbers read from the texts of print files and settings.
#pragma once

#include <string_view>

namespace preview {

// The leading number of a text (blanks before it skipped, an optional sign,
// digits with an optional decimal part); 0 when there is none. Always finite.
double LeadingNumber(std::string_view text);

} // namespace preview
