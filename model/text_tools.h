// Text layout tools of the report: widths are counted in cp932 bytes.
#pragma once

#include <string>
#include <string_view>

namespace kelpo {

// Precedes text with the blanks that centre it in the width of templ (counted in
// characters). w is the cp932 byte width of text (a double-byte character counts 2);
// (characters of templ - w) / 2, truncated, blanks are put in front when positive.
// Nothing is appended and a text wider than the template is not cut. A text with no
// cp932 form comes back unpadded.
std::string CenterPad(std::string_view text, std::string_view templ);

// The template that centres the load labels of the stability and stem checks.
inline constexpr std::string_view LoadLabelTemplate = "&          &";

} // namespace kelpo
