// The control codes of print files: a "?" and two characters, read by Preview and
// written by the report's templates. Kept here so that the report can tell which
// character sequences of a text Preview would take for a code.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace kelpo {

// The character that starts a control code.
inline constexpr char kControlCodeMark = '?';

// The two characters after the mark of every code Preview acts on.
inline constexpr std::array<std::string_view, 27> kPrintControlCodes = {
    "PF", "R1", "R2", "M0", "M1", "E0", "EY", "EX", "E2", "F0", "FH", "FQ", "FE", "FP",
    "S0", "SU", "SL", "T0", "TK", "TS", "!0", "!1", "L0", "LU", "LO", "FG", "BM"};

// True when the two characters are those of a known control code.
inline bool IsPrintControlCode(std::string_view twoChars)
{
    return std::find(kPrintControlCodes.begin(), kPrintControlCodes.end(), twoChars) != kPrintControlCodes.end();
}

} // namespace kelpo
