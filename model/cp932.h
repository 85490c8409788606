// cp932 text at the file boundary. Inside the program text is UTF-8; every file the
// programs read or write is cp932. This is the one place that converts between them
// (glibc iconv, "CP932": 0x8160 is U+FF5E, and the circled numbers convert).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelpo {

// UTF-8 to cp932; nullopt when a character has no cp932 form or the UTF-8 is invalid.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// cp932 to UTF-8; nullopt when the bytes are not valid cp932.
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);

// True when every character of the UTF-8 text has a cp932 form.
bool IsCp932Representable(std::string_view utf8);

// True when the byte starts a double-byte cp932 character.
inline constexpr bool IsCp932LeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Width of UTF-8 text in cp932 bytes (a single-byte character 1, a double-byte 2);
// -1 when the text cannot be held in cp932.
int Cp932Width(std::string_view utf8);

} // namespace kelpo
