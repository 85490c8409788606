/*
 * Decodes each of two neighbouring UTF-8 characters to a code point and tests it against fixed
 * ranges of letters. Malformed or empty input, or more than one character, decodes to 0, which
 * lies in no range, so it is never set apart.
 */
#include "preview/core/script_spacing.h"

namespace preview {

namespace {

// The code point of one UTF-8 character; 0 for anything else.
char32_t CodePoint(std::string_view s)
{
    if (s.empty())
        return 0;
    const auto b = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    if (b(0) < 0x80)
        return s.size() == 1 ? b(0) : 0;
    int more = b(0) >= 0xF0 ? 3 : b(0) >= 0xE0 ? 2 : b(0) >= 0xC0 ? 1 : -1;
    if (more < 0 || s.size() != static_cast<std::size_t>(more) + 1)
        return 0;
    // The mask keeps the lead byte's payload bits: for "あ" (E3 81 82) more is 2, the mask 0x0F
    // leaves 3, and two steps of six bits give 0x3042.
    char32_t c = b(0) & (0x3F >> more);
    for (std::size_t k = 1; k < s.size(); ++k)
        c = (c << 6) | (b(k) & 0x3F);
    return c;
}

bool In(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

bool JapaneseLetter(char32_t c)
{
    return In(c, 0x3041, 0x3096) || In(c, 0x309D, 0x309F) || In(c, 0x30A1, 0x30FA) || In(c, 0x30FC, 0x30FF) ||
        In(c, 0x3005, 0x3007) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) ||
        In(c, 0xFF10, 0xFF19) || In(c, 0xFF21, 0xFF3A) || In(c, 0xFF41, 0xFF5A) || In(c, 0xFF66, 0xFF9F);
}

bool LatinLetterOrDigit(char32_t c)
{
    // The multiplication and division signs sit among the accented letters and are cut out as
    // symbols.
    return In(c, '0', '9') || In(c, 'A', 'Z') || In(c, 'a', 'z') || (In(c, 0x00C0, 0x024F) && c != 0x00D7 && c != 0x00F7) ||
        In(c, 0x0386, 0x03FF) || In(c, 0x0400, 0x04FF);
}

} // namespace

bool IsJapaneseLetter(std::string_view c)
{
    return JapaneseLetter(CodePoint(c));
}

bool SetApartByScript(std::string_view left, std::string_view right)
{
    const char32_t l = CodePoint(left);
    const char32_t r = CodePoint(right);
    return (JapaneseLetter(l) && LatinLetterOrDigit(r)) || (LatinLetterOrDigit(l) && JapaneseLetter(r));
}

} // namespace preview
