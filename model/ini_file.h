// Settings files of both programs: cp932 text with CR LF lines, sections in square
// brackets and key=value lines. Sections and keys are found without regard to letter
// case (the first match counts); a missing file, section or key reads as missing;
// writing creates the file and the section when they are missing, replaces only the
// key's own line and keeps every other line as it was. Writes are atomic.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelpo {

// The value of key in section (blanks around it removed), as UTF-8. nullopt when the
// file, the section or the key is missing, the file cannot be read, or the value is
// not valid cp932. Values are returned whole, whatever their length.
std::optional<std::string> IniReadValue(const std::string& path, std::string_view section,
                                        std::string_view key);

// Writes value as the value of key in section. Refuses (false, the file untouched) a
// section, key or value without a cp932 form or holding a line break or NUL, an empty
// section or key, a key holding "=" or starting with "[" or ";", and a section holding
// "]", since none of them would read back. False also when the file exists but cannot
// be read, or the new file cannot be written.
bool IniWriteValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value);

// True when value can be written as a settings value and reads back the same: it has
// a cp932 form, holds no line break or NUL, and neither starts nor ends with a blank.
bool IniValueStorable(std::string_view value);

// The whole number a settings value starts with: blanks, an optional sign, then the
// digits up to the first other character. 0 when there are no digits or the number
// is out of range.
long IniValueToLong(std::string_view value);

} // namespace kelpo
