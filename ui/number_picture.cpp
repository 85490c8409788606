/*
 * Converts doubles to decimal text and back with std::to_chars and std::from_chars, and rounds on
 * the characters instead of in binary. FormatByPicture takes only the decimals from ParsePicture
 * and passes them to FormatFixed, which starts from the text of FormatPlainNumber. ParseNumberText
 * screens its input before converting it.
 */
#include "ui/number_picture.h"

#include <charconv>
#include <cmath>

namespace kelpo {

// Characters other than '#', '0' and '.' are skipped. "#0.00" gives 2 and 2; ".00" gives 1 and 2,
// as the integer part never counts less than one.
NumberPicture ParsePicture(std::string_view picture)
{
    NumberPicture p{0, 0};
    bool afterPoint = false;
    for (char c : picture) {
        if (c == '.')
            afterPoint = true;
        else if (c == '#' || c == '0')
            (afterPoint ? p.decimals : p.integerDigits)++;
    }
    if (p.integerDigits < 1)
        p.integerDigits = 1;
    return p;
}

std::string FormatPlainNumber(double value)
{
    if (!std::isfinite(value))
        return "0";
    // The fixed form has no exponent, so 1e100 needs more than 64 characters; to_chars then
    // reports an error and the result is "0".
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (r.ec != std::errc())
        return "0";
    std::string s(buf, r.ptr);
    if (s == "-0")
        s = "0";
    return s;
}

std::string FormatFixed(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    std::string s = FormatPlainNumber(value);
    bool negative = !s.empty() && s[0] == '-';
    if (negative)
        s.erase(0, 1);
    std::string intPart = s;
    std::string frac;
    if (auto dot = s.find('.'); dot != std::string::npos) {
        intPart = s.substr(0, dot);
        frac = s.substr(dot + 1);
    }
    // Only the first dropped digit decides. 1.005 to 2 decimals has frac "005", whose third digit
    // is '5', so it becomes "1.01"; the binary value lies slightly below 1.005.
    bool roundUp = static_cast<int>(frac.size()) > decimals && frac[static_cast<size_t>(decimals)] >= '5';
    frac.resize(static_cast<size_t>(decimals), '0');
    std::string digits = intPart + frac;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        // Carries through nines: 9.996 to 2 decimals turns "999" into "000", i ends at -1 and the
        // inserted '1' gives "1000", read as "10.00".
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                digits[static_cast<size_t>(i)]++;
                break;
            }
        }
        if (i < 0)
            digits.insert(digits.begin(), '1');
    }
    size_t intLen = digits.size() - static_cast<size_t>(decimals);
    std::string out = digits.substr(0, intLen);
    size_t firstNonZero = out.find_first_not_of('0');
    out = firstNonZero == std::string::npos ? "0" : out.substr(firstNonZero);
    if (decimals > 0)
        out += "." + digits.substr(intLen);
    // A negative value that rounds to zero loses its sign: -0.004 to 2 decimals is "0.00".
    bool allZero = out.find_first_not_of("0.") == std::string::npos;
    if (negative && !allZero)
        out.insert(out.begin(), '-');
    return out;
}

std::string FormatByPicture(double value, std::string_view picture)
{
    return FormatFixed(value, ParsePicture(picture).decimals);
}

std::optional<double> ParseNumberText(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // from_chars accepts no leading plus sign.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    bool digit = false;
    int points = 0;
    // Exponents, commas, inner blanks and words such as "inf" are refused here, before from_chars
    // sees them.
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.')
            ++points;
        else if (!(c == '-' && i == 0))
            return std::nullopt;
    }
    if (!digit || points > 1)
        return std::nullopt;
    std::string s(text);
    // from_chars wants a digit before the point.
    if (s[0] == '.')
        s.insert(s.begin(), '0');
    else if (s.size() > 1 && s[0] == '-' && s[1] == '.')
        s.insert(s.begin() + 1, '0');
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

} // namespace kelpo
