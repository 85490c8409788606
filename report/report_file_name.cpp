/*
 * Builds a print file name by isolating the stem of the design path and walking it one UTF-8
 * character at a time, copying accepted characters and putting "_" for the others. A malformed
 * sequence advances the walk by a single byte, so it still reaches the end.
 */
#include "report/report_file_name.h"

#include "model/cp932.h"

namespace kelpo {

namespace {

constexpr std::string_view kUntitled = "無題";
constexpr std::string_view kExtension = ".tmp";
// Bytes a file name may hold on Linux file systems.
constexpr std::size_t kMaxNameBytes = 255;

// Bytes of the UTF-8 character at text[at]: by its lead byte, or 1 for a byte that
// starts no whole sequence.
std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 1;
    return length;
}

bool IsPlainCharacter(std::string_view c)
{
    if (c.size() == 1) {
        const auto b = static_cast<unsigned char>(c[0]);
        if (b < 0x20 || b == 0x7F || c == "/" || c == "\\" || c == ":")
            return false;
    }
    return IsCp932Representable(c);
}

} // namespace

std::string DesignPrintFileName(std::string_view designPath)
{
    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    std::string_view name = designPath.substr(designPath.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    // A leading dot starts no extension: ".klp" stays whole and gives ".klp.tmp".
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);

    std::string plain;
    const std::size_t room = kMaxNameBytes - kExtension.size();
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = CharacterLength(name, at);
        const std::string_view c = name.substr(at, length);
        const std::string_view kept = IsPlainCharacter(c) ? c : std::string_view("_");
        // The room is 255 - 4 = 251 bytes, so a three-byte character after 250 bytes ends the name
        // there.
        if (plain.size() + kept.size() > room)
            break;
        plain += kept;
        at += length;
    }
    if (plain.empty())
        plain = kUntitled;
    return plain + std::string(kExtension);
}

} // namespace kelpo
