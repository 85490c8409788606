// Font families of the documents mapped to families installed here.
#pragma once

#include <string>
#include <string_view>

namespace preview {

// The private-character font in which the print file's 22 Cyrillic capitals are drawn.
inline constexpr std::string_view kCyrillicFontName = "MVD外字";

// The family that stands in for a document's font name: Mincho faces become
// "IPAMincho", Gothic faces and the private Cyrillic font "IPAGothic" (which holds
// the Cyrillic capitals), an empty name "IPAMincho"; any other name is kept and
// left to the font system's own fallback.
std::string SubstituteFontFamily(std::string_view name);

} // namespace preview
