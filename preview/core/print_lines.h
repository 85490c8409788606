// The lines of a print file and the characters of one line, as the viewer's
// interpreter and the Word export both read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "preview/core/cp932_chars.h"

namespace preview {

// The cp932 lines of a print file: ended by CR LF, CR or LF; a last line without an
// end counts, an end at the file's end adds no empty line.
std::vector<std::string_view> SplitPrintLines(std::string_view bytes);

// The UTF-8 text of at most `count` characters of the line from position `from`
// (0-based); fewer, or none, past the line's end.
std::string LineChars(const std::vector<Cp932Char>& line, std::size_t from, std::size_t count);

// The control code that starts at position i of the line: "\f" for a form feed, the
// two characters behind a "?" for a code, or empty text when none starts there.
std::string ControlCodeAt(const std::vector<Cp932Char>& line, std::size_t i);

} // namespace preview
