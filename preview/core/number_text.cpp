/*
 * Finds the longest prefix that forms a number by a scan of its own, then hands just that prefix
 * to std::from_chars. Both public functions share the scan; they differ in whether an exponent is
 * read and in what a failure gives, 0 or nothing.
 */
#include "preview/core/number_text.h"

#include <charconv>
#include <cmath>

namespace preview {

namespace {

// The leading number of text, with an exponent when `exponent`.
std::optional<double> Leading(std::string_view text, bool exponent)
{
    const auto digits = [&text](std::size_t p) {
        while (p < text.size() && text[p] >= '0' && text[p] <= '9')
            ++p;
        return p;
    };
    std::size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
        ++p;
    const std::size_t start = p;
    if (p < text.size() && (text[p] == '-' || text[p] == '+'))
        ++p;
    const std::size_t digits_start = p;
    p = digits(p);
    if (p < text.size() && text[p] == '.')
        p = digits(p + 1);
    // At least one digit is needed: "-" and "+.x" stop here, while "5." and ".5" go on.
    if (p == digits_start || (p == digits_start + 1 && text[digits_start] == '.'))
        return std::nullopt;
    if (exponent && p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t e = p + 1;
        if (e < text.size() && (text[e] == '-' || text[e] == '+'))
            ++e;
        // The exponent is taken only when a digit follows: "2e+" gives 2, "2e3" gives 2000.
        if (const std::size_t end = digits(e); end > e)
            p = end;
    }
    std::string_view number = text.substr(start, p - start);
    // std::from_chars accepts a minus sign but no plus sign.
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    double value = 0.0;
    const auto format = exponent ? std::chars_format::general : std::chars_format::fixed;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value, format);
    // A number too large for a double, such as "1e999", ends here.
    if (res.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

double LeadingNumber(std::string_view text)
{
    return Leading(text, false).value_or(0.0);
}

std::optional<double> LeadingSettingNumber(std::string_view text)
{
    return Leading(text, true);
}

} // namespace preview
