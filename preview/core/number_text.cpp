#include "preview/core/number_text.h"

#include <charconv>
#include <cmath>

namespace preview {

double LeadingNumber(std::string_view text)
{
    std::size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
        ++p;
    const std::size_t start = p;
    if (p < text.size() && (text[p] == '-' || text[p] == '+'))
        ++p;
    const std::size_t digits_start = p;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9')
        ++p;
    if (p < text.size() && text[p] == '.') {
        ++p;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9')
            ++p;
    }
    if (p == digits_start || (p == digits_start + 1 && text[digits_start] == '.'))
        return 0.0;
    std::string_view number = text.substr(start, p - start);
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    double value = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

} // namespace preview
