// Text that comes from the input (the design title, load names) as a print file
// carries it: as text that Preview prints, never as a control code or a line, page
// or field break of the file.
#pragma once

#include <string>
#include <string_view>

namespace kelpo {

// The cp932 text with every "?" that would start a control code turned into the
// full-width "？": one followed by the two characters of a known code, and one with
// fewer than two characters after it (what follows the text in the line could
// complete a code). Control characters (CR, LF, form feed, tab, the other C0 codes
// and DEL) become blanks. Everything else stays as it is.
std::string PrintableText(std::string_view cp932);

} // namespace kelpo
