/*
 * Picks the family by substrings of the name, Mincho before Gothic, so a name holding both becomes
 * IPAMincho.
 */
#include "preview/core/font_substitute.h"

namespace preview {

std::string SubstituteFontFamily(std::string_view name)
{
    const auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    if (name.empty() || has("明朝") || has("Mincho") || has("MINCHO"))
        return "IPAMincho";
    // Matching is case-sensitive: "gothic" is kept.
    if (name == kCyrillicFontName || has("ゴシック") || has("ｺﾞｼｯｸ") || has("Gothic") || has("GOTHIC"))
        return "IPAGothic";
    return std::string(name);
}

} // namespace preview
