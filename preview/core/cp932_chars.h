// A cp932 line split into its characters, each with its UTF-8 text and whether it
// takes two bytes in cp932.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace preview {

struct Cp932Char {
    std::string text; // UTF-8 of the one character
    bool double_byte = false;
};

// Splits cp932 bytes into characters. A lead byte 0x81-0x9F or 0xE0-0xFC takes the
// next byte with it. Bytes that do not form a valid cp932 character become
// U+FFFD (single-byte) rather than being dropped.
std::vector<Cp932Char> SplitCp932(std::string_view bytes);

// True when the UTF-8 character takes two bytes in cp932 (its cp932 lead byte lies
// in 0x81-0x9F or 0xE0-0xFC); false for an empty text and for a character that has
// no cp932 form.
bool IsDbcsChar(std::string_view utf8_char);

// Splits UTF-8 text into its code points (each a short string); invalid bytes are
// kept one by one.
std::vector<std::string> SplitUtf8(std::string_view utf8);

// cp932 bytes to UTF-8; invalid bytes become U+FFFD instead of failing the text.
std::string Cp932ToUtf8Lenient(std::string_view bytes);

} // namespace preview
