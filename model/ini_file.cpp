#include "model/ini_file.h"

#include "model/atomic_file.h"
#include "model/cp932.h"

#include <cerrno>
#include <charconv>
#include <sys/stat.h>
#include <vector>

namespace kelpo {

namespace {

// Lower-cases the ASCII letters of cp932 text, leaving double-byte characters whole.
std::string FoldCase(std::string_view s)
{
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (IsCp932LeadByte(c)) {
            ++i;
            continue;
        }
        if (c >= 'A' && c <= 'Z')
            out[i] = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// One line of the file: its text without the line end, and where its bytes lie.
struct Line {
    std::size_t start = 0;      // first byte
    std::size_t contentEnd = 0; // end of the text, before CR LF or LF
    std::size_t end = 0;        // after the line end
    bool terminated = false;    // the line has a line end
};

std::vector<Line> SplitLines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        Line line;
        line.start = pos;
        const auto lf = text.find('\n', pos);
        if (lf == std::string_view::npos) {
            line.contentEnd = text.size();
            line.end = text.size();
        } else {
            line.contentEnd = lf;
            line.end = lf + 1;
            line.terminated = true;
        }
        if (line.contentEnd > line.start && text[line.contentEnd - 1] == '\r')
            --line.contentEnd;
        lines.push_back(line);
        pos = line.end;
    }
    return lines;
}

// The section name of a header line "[name]", or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view content)
{
    const std::string_view t = Trim(content);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    std::size_t i = 1;
    while (i < t.size() && t[i] != ']')
        i += IsCp932LeadByte(static_cast<unsigned char>(t[i])) ? 2 : 1;
    return Trim(t.substr(1, std::min(i, t.size()) - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view content)
{
    // "=" (0x3D) is never the second byte of a double-byte character.
    const auto eq = content.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return KeyLine{Trim(content.substr(0, eq)), Trim(content.substr(eq + 1))};
}

// Where a key lies in the file: its section header line, its own line and the last
// non-blank line of the section, as indices into the lines; -1 when absent.
struct Location {
    long section = -1;
    long key = -1;
    long lastInSection = -1;
};

Location Find(std::string_view text, const std::vector<Line>& lines, std::string_view section,
              std::string_view key)
{
    const std::string wantSection = FoldCase(Trim(section));
    const std::string wantKey = FoldCase(Trim(key));
    Location loc;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view content = text.substr(lines[i].start, lines[i].contentEnd - lines[i].start);
        if (const auto name = SectionName(content)) {
            if (inSection)
                break; // only the first section of that name counts
            if (FoldCase(*name) == wantSection) {
                inSection = true;
                loc.section = static_cast<long>(i);
                loc.lastInSection = static_cast<long>(i);
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!Trim(content).empty())
            loc.lastInSection = static_cast<long>(i);
        if (loc.key < 0) {
            if (const auto kv = ParseKeyLine(content); kv && FoldCase(kv->key) == wantKey)
                loc.key = static_cast<long>(i);
        }
    }
    return loc;
}

bool HasLineBreakOrNul(std::string_view s)
{
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

// The largest settings file read (or rewritten); the programs' own hold a few hundred lines.
constexpr std::size_t kMaxSettingsFileBytes = 1u << 20;

std::optional<std::string> IniReadValue(const std::string& path, std::string_view section,
                                        std::string_view key)
{
    const auto sectionBytes = Utf8ToCp932(section);
    const auto keyBytes = Utf8ToCp932(key);
    if (!sectionBytes || !keyBytes)
        return std::nullopt;
    const auto text = ReadWholeFile(path, kMaxSettingsFileBytes);
    if (!text)
        return std::nullopt;
    const auto lines = SplitLines(*text);
    const Location loc = Find(*text, lines, *sectionBytes, *keyBytes);
    if (loc.key < 0)
        return std::nullopt;
    const Line& line = lines[static_cast<std::size_t>(loc.key)];
    const auto kv = ParseKeyLine(std::string_view(*text).substr(line.start, line.contentEnd - line.start));
    return Cp932ToUtf8(kv->value);
}

bool IniWriteValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value)
{
    if (Trim(section).empty() || Trim(key).empty())
        return false;
    if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key) || HasLineBreakOrNul(value))
        return false;
    const std::string_view trimmedKey = Trim(key);
    if (key.find('=') != std::string_view::npos || trimmedKey.front() == '[' || trimmedKey.front() == ';')
        return false;
    const auto sectionBytes = Utf8ToCp932(section);
    const auto keyBytes = Utf8ToCp932(key);
    const auto valueBytes = Utf8ToCp932(value);
    if (!sectionBytes || !keyBytes || !valueBytes)
        return false;
    // "]" may be the second byte of a double-byte character; only a real one ends the name.
    for (std::size_t i = 0; i < sectionBytes->size(); ++i) {
        const auto c = static_cast<unsigned char>((*sectionBytes)[i]);
        if (IsCp932LeadByte(c))
            ++i;
        else if (c == ']')
            return false;
    }

    std::string text;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        auto existing = ReadWholeFile(path, kMaxSettingsFileBytes);
        if (!existing)
            return false;
        text = std::move(*existing);
    } else if (errno != ENOENT) {
        return false;
    }

    const std::string keyLine = std::string(Trim(*keyBytes)) + "=" + *valueBytes;
    const auto lines = SplitLines(text);
    const Location loc = Find(text, lines, *sectionBytes, *keyBytes);
    if (loc.key >= 0) {
        const Line& line = lines[static_cast<std::size_t>(loc.key)];
        text.replace(line.start, line.contentEnd - line.start, keyLine);
    } else if (loc.section >= 0) {
        const Line& after = lines[static_cast<std::size_t>(loc.lastInSection)];
        std::string insert;
        if (!after.terminated)
            insert += "\r\n";
        insert += keyLine + "\r\n";
        text.insert(after.end, insert);
    } else {
        if (!text.empty() && text.back() != '\n')
            text += "\r\n";
        text += "[" + std::string(Trim(*sectionBytes)) + "]\r\n" + keyLine + "\r\n";
    }
    return WriteFileAtomically(path, text);
}

bool IniValueStorable(std::string_view value)
{
    return !HasLineBreakOrNul(value) && Trim(value) == value && Utf8ToCp932(value).has_value();
}

long IniValueToLong(std::string_view value)
{
    std::string_view t = Trim(value);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    std::size_t digits = 0;
    while (digits < t.size() && t[digits] >= '0' && t[digits] <= '9')
        ++digits;
    if (digits == 0)
        return 0;
    // Parse with the sign so that the most negative number is reached.
    std::string number = negative ? "-" : "";
    number.append(t.substr(0, digits));
    long result = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), result);
    if (res.ec != std::errc{})
        return 0;
    return result;
}

} // namespace kelpo
