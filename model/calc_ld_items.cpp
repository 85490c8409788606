/*
 * Adds named layers to the list and finds them again by text. Adding compares keys without letter
 * case but lookup compares them exactly, so a layer stored as "Dead" blocks adding "DEAD" yet is
 * not found under that spelling. Lookup tries the text as a position before it looks at keys, so a
 * layer keyed "2" cannot be selected by that text unless it stands second.
 */
#include "model/calc_ld_items.h"
#include "model/object_pool.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kelpo {

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        // Only A to Z are folded; bytes from 0x80 up must match as they are, so multi-byte UTF-8
        // characters keep their case.
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb)
            return false;
    }
    return true;
}

// The position a text names when it reads as a number (blanks around it allowed),
// rounded half to even as a whole-number conversion does.
bool ReadsAsPosition(std::string_view text, long& position)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    const auto last = text.find_last_not_of(' ');
    const std::string_view core = text.substr(first, last - first + 1);
    const char* begin = core.data();
    const char* end = core.data() + core.size();
    // from_chars takes a minus sign but no plus, so the plus is stepped over first.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    const auto res = std::from_chars(begin, end, value);
    // "2a" stops before the end, and "inf" and "nan" parse but are not finite; such texts stay
    // available as keys.
    if (res.ec != std::errc{} || res.ptr != end || !std::isfinite(value))
        return false;
    const double whole = std::nearbyint(value);
    if (whole < static_cast<double>(std::numeric_limits<long>::min())
        || whole > static_cast<double>(std::numeric_limits<long>::max()))
        position = 0; // a number, but no position
    else
        position = static_cast<long>(whole);
    return true;
}

} // namespace

std::shared_ptr<colCalcLdQ> ccolCalcLdQ::Add(const std::string& strKey, long lngIndex, bool blnBefore)
{
    for (const auto& layer : *this) {
        if (EqualIgnoringCase(layer->Key, strKey))
            return nullptr;
    }
    auto layer = MakeShared<colCalcLdQ>();
    layer->Key = strKey;
    // When the base Add refuses the position, the new layer goes away with its last reference
    // here.
    return Collection<colCalcLdQ>::Add(layer, lngIndex, blnBefore);
}

std::shared_ptr<colCalcLdQ> ccolCalcLdQ::Qi(std::string_view vntIndexKey) const
{
    long position = 0;
    // "2.5" selects layer 2 and "3.5" layer 4; a number outside 1..Count gives null without a
    // search of the keys.
    if (ReadsAsPosition(vntIndexKey, position))
        return Item(position);
    for (const auto& layer : *this) {
        if (layer->Key == vntIndexKey)
            return layer;
    }
    return nullptr;
}

} // namespace kelpo
