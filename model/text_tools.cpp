/*
 * Centres report text by comparing its cp932 width with the character count of a template.
 */
#include "model/text_tools.h"

#include "model/cp932.h"

namespace kelpo {

namespace {

// Characters (code points) of UTF-8 text.
long CountCharacters(std::string_view utf8)
{
    long n = 0;
    for (const char c : utf8) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so a three-byte
        // kana counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

} // namespace

std::string CenterPad(std::string_view text, std::string_view templ)
{
    const int w = Cp932Width(text);
    if (w < 0)
        return std::string(text);
    // A template of 12 characters and a width of 5 give 7 / 2 = 3 blanks.
    const long k = (CountCharacters(templ) - w) / 2;
    std::string out;
    if (k > 0)
        out.assign(static_cast<std::size_t>(k), ' ');
    out.append(text);
    return out;
}

} // namespace kelpo
