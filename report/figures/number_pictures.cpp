#include "report/figures/number_pictures.h"

#include <array>
#include <charconv>
#include <cmath>

#include "model/rounding.h"
#include "report/figures/figure_error.h"

namespace kelpo {

namespace {

constexpr std::size_t kPrintZoneWidth = 14;
// Extra digits beyond the wanted decimals: enough for a double within the
// figures' range to show whether it lies below, on or above a half.
constexpr int kGuardDigits = 40;

void CheckFinite(double value)
{
    if (!std::isfinite(value))
        throw FigureError("number is not finite");
}

} // namespace

std::string FixedPicture(double value, int decimals)
{
    CheckFinite(value);
    if (decimals < 0 || decimals > 6)
        throw FigureError("bad number of decimals");
    // The exact decimal expansion to many digits, then rounded by hand so that a
    // half goes away from zero.
    std::array<char, 400> buffer{};
    const auto res = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::fixed, decimals + kGuardDigits);
    if (res.ec != std::errc())
        throw FigureError("number too large");
    std::string digits(buffer.data(), res.ptr);
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = digits.substr(point + 1, static_cast<std::size_t>(decimals));
    const bool roundUp = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    std::string kept = whole + fraction;
    if (roundUp) {
        std::size_t i = kept.size();
        for (;;) {
            if (i == 0) {
                kept.insert(kept.begin(), '1');
                break;
            }
            --i;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
    }
    const std::size_t wholeLength = kept.size() - static_cast<std::size_t>(decimals);
    std::string text = kept.substr(0, wholeLength);
    if (decimals > 0)
        text += "." + kept.substr(wholeLength);
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0.0 && !zero)
        text.insert(text.begin(), '-');
    return text;
}

std::string NumberText(double value, int decimals)
{
    CheckFinite(value);
    if (decimals < 0 || decimals > 6)
        throw FigureError("bad number of decimals");
    const double rounded = RoundHalfUp(value, decimals);
    if (!std::isfinite(rounded))
        throw FigureError("number cannot be rounded");
    // The rounded double lies within half a unit of its last place of the decimal,
    // so writing it with the same decimals gives that decimal.
    return FixedPicture(rounded, decimals);
}

std::string PrintForm(double value)
{
    CheckFinite(value);
    if (value == 0.0)
        value = 0.0; // no sign on a negative zero
    std::array<char, 64> buffer{};
    const auto res =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    if (res.ec != std::errc())
        throw FigureError("number cannot be written");
    std::string text(buffer.data(), res.ptr);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    if (value >= 0.0)
        text.insert(text.begin(), ' ');
    text += ' ';
    return text;
}

std::string BlanksToNextZone(std::size_t length)
{
    return std::string((kPrintZoneWidth - length % kPrintZoneWidth) % kPrintZoneWidth, ' ');
}

} // namespace kelpo
