/*
 * Cuts cp932 and UTF-8 text into single characters. SplitCp932 cuts the bytes by lead byte,
 * converts the line as a whole and pairs the pieces with the code points from SplitUtf8; if that
 * fails it converts piece by piece. Cp932ToUtf8Lenient falls back on it when the whole text does
 * not convert.
 */
#include "preview/core/cp932_chars.h"

#include "model/cp932.h"

namespace preview {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A byte that cannot start a sequence counts as one, so the caller still moves ahead.
std::size_t Utf8Length(unsigned char b)
{
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0)
        return 2;
    if ((b & 0xF0) == 0xE0)
        return 3;
    if ((b & 0xF8) == 0xF0)
        return 4;
    return 1;
}

} // namespace

std::vector<std::string> SplitUtf8(std::string_view utf8)
{
    std::vector<std::string> out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t len = Utf8Length(static_cast<unsigned char>(utf8[i]));
        // A sequence cut off by the end, or broken by a wrong byte, shrinks to one byte. Bytes E3
        // 81 41 give three pieces, and joining the pieces restores the input.
        if (i + len > utf8.size())
            len = 1;
        for (std::size_t k = 1; k < len; ++k) {
            if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) {
                len = 1;
                break;
            }
        }
        out.emplace_back(utf8.substr(i, len));
        i += len;
    }
    return out;
}

std::vector<Cp932Char> SplitCp932(std::string_view bytes)
{
    // Pieces of cp932, one per character.
    std::vector<std::string_view> pieces;
    pieces.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        // A lead byte at the very end has no partner and stands alone.
        const std::size_t len =
            kelpo::IsCp932LeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
        pieces.push_back(bytes.substr(i, len));
        i += len;
    }
    std::vector<Cp932Char> out;
    out.reserve(pieces.size());
    // The whole line is converted at once when it can be; the characters then pair
    // one to one with the code points.
    if (auto whole = kelpo::Cp932ToUtf8(bytes)) {
        std::vector<std::string> points = SplitUtf8(*whole);
        if (points.size() == pieces.size()) {
            for (std::size_t k = 0; k < pieces.size(); ++k)
                out.push_back({std::move(points[k]), pieces[k].size() == 2});
            return out;
        }
    }
    // Converting each piece by itself limits the damage of a bad character to that character.
    for (std::string_view piece : pieces) {
        auto one = kelpo::Cp932ToUtf8(piece);
        if (one && !one->empty())
            out.push_back({*one, piece.size() == 2});
        else
            out.push_back({std::string(kReplacement), false});
    }
    return out;
}

bool IsDbcsChar(std::string_view utf8_char)
{
    if (utf8_char.empty())
        return false;
    if (static_cast<unsigned char>(utf8_char[0]) < 0x80)
        return false;
    auto bytes = kelpo::Utf8ToCp932(utf8_char);
    return bytes && !bytes->empty() && kelpo::IsCp932LeadByte(static_cast<unsigned char>((*bytes)[0]));
}

std::string Cp932ToUtf8Lenient(std::string_view bytes)
{
    if (auto whole = kelpo::Cp932ToUtf8(bytes))
        return *whole;
    std::string out;
    for (const Cp932Char& c : SplitCp932(bytes))
        out += c.text;
    return out;
}

} // namespace preview
