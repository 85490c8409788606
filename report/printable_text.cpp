#include "report/printable_text.h"

#include "model/cp932.h"
#include "model/print_control_codes.h"

namespace kelpo {

namespace {

// The full-width question mark in cp932: reads as the "?" it stands for.
constexpr std::string_view kFullWidthQuestionMark = "\x81\x48";

bool IsControlByte(unsigned char b)
{
    return b < 0x20 || b == 0x7F;
}

// The length in bytes of the character starting at i.
std::size_t CharLength(std::string_view text, std::size_t i)
{
    return IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

// Whether the "?" at i would start a control code.
bool StartsCode(std::string_view text, std::size_t i)
{
    const std::size_t first = i + 1;
    if (first >= text.size())
        return true;
    const std::size_t second = first + CharLength(text, first);
    if (second >= text.size())
        return true;
    const std::size_t end = second + CharLength(text, second);
    return IsPrintControlCode(text.substr(first, end - first));
}

} // namespace

std::string PrintableText(std::string_view cp932)
{
    std::string out;
    out.reserve(cp932.size());
    for (std::size_t i = 0; i < cp932.size();) {
        const std::size_t n = CharLength(cp932, i);
        const unsigned char b = static_cast<unsigned char>(cp932[i]);
        if (n == 1 && IsControlByte(b))
            out += ' ';
        else if (n == 1 && cp932[i] == kControlCodeMark && StartsCode(cp932, i))
            out += kFullWidthQuestionMark;
        else
            out += cp932.substr(i, n);
        i += n;
    }
    return out;
}

} // namespace kelpo
