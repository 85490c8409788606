#include "report/format_section.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "model/cp932.h"
#include "report/format_section_cache.h"
#include "report/printable_text.h"
#include "report/report_failure.h"

namespace kelpo {

namespace {

// The line that closes a section.
constexpr std::string_view kEndLine = "End";
// A line inside a section starting with this is a comment.
constexpr char kCommentMark = '\'';

// True for a byte that starts a double-byte cp932 character.
// The UTF-8 characters of a text (each as its bytes).
std::vector<std::string_view> Characters(std::string_view utf8)
{
    std::vector<std::string_view> chars;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        std::size_t n = 1;
        if (b >= 0xF0)
            n = 4;
        else if (b >= 0xE0)
            n = 3;
        else if (b >= 0xC0)
            n = 2;
        n = std::min(n, utf8.size() - i);
        chars.push_back(utf8.substr(i, n));
        i += n;
    }
    return chars;
}

// Columns first to last (1-based, characters) of a line; "" when it is shorter.
std::string Columns(const std::vector<std::string_view>& chars, std::size_t first, std::size_t last)
{
    std::string text;
    for (std::size_t c = first; c <= last && c <= chars.size(); ++c)
        text += chars[c - 1];
    return text;
}

// The number a text starts with after leading blanks, rounded to a whole number;
// 0 when it starts with no number.
long LeadingNumber(const std::string& text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return 0;
    double value = 0;
    const char* begin = text.data() + i;
    const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    if (ec != std::errc() || end == begin || !std::isfinite(value))
        return 0;
    return std::lround(value);
}

// The byte positions (0-based) at which characters start, for a cp932 line.
std::vector<bool> CharacterStarts(std::string_view line)
{
    std::vector<bool> starts(line.size(), false);
    std::size_t i = 0;
    while (i < line.size()) {
        starts[i] = true;
        i += IsCp932LeadByte(static_cast<unsigned char>(line[i])) && i + 1 < line.size() ? 2 : 1;
    }
    return starts;
}

bool IsPictureByte(char c)
{
    return c == '#' || c == ',' || c == '.' || c == '0';
}

// Decimal digits of |value| rounded half away from zero to `decimals` places,
// decided on its 15-significant-digit text. Gives the integer digits ("" for a
// zero integer part) and the decimal digits.
struct RoundedDigits {
    std::string Integer;
    std::string Fraction;
    bool Zero = true;
};

RoundedDigits RoundDecimal(double magnitude, int decimals)
{
    // 15 significant digits in scientific form: d.dddddddddddddde±x.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    std::string digits;
    int exponent = 0;
    if (ec == std::errc()) {
        const std::string_view text(buf, static_cast<std::size_t>(end - buf));
        const std::size_t e = text.find('e');
        for (char c : text.substr(0, e))
            if (c >= '0' && c <= '9')
                digits += c;
        std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    }
    // The decimal point stands after digit (exponent + 1); pad with zeros around.
    int pointAt = exponent + 1;
    if (pointAt < 0) {
        digits.insert(0, static_cast<std::size_t>(-pointAt), '0');
        pointAt = 0;
    }
    const int keep = pointAt + decimals;
    if (static_cast<int>(digits.size()) < keep + 1)
        digits.append(static_cast<std::size_t>(keep + 1 - static_cast<int>(digits.size())), '0');
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++pointAt;
        }
    }
    RoundedDigits result;
    result.Integer = kept.substr(0, static_cast<std::size_t>(pointAt));
    result.Fraction = kept.substr(static_cast<std::size_t>(pointAt));
    const std::size_t firstNonZero = result.Integer.find_first_not_of('0');
    result.Integer = firstNonZero == std::string::npos ? "" : result.Integer.substr(firstNonZero);
    result.Zero = result.Integer.empty() && result.Fraction.find_first_not_of('0') == std::string::npos;
    return result;
}

// The value formatted by a plain picture of "#", "0", "," and ".".
std::string FormatByPicture(double value, std::string_view picture)
{
    const std::size_t point = picture.find('.');
    const std::string_view intPicture = picture.substr(0, point);
    const std::string_view fracPicture = point == std::string_view::npos ? "" : picture.substr(point + 1);

    int intPlaces = 0;
    int intZeros = 0; // digits always shown, counted from the first "0"
    bool grouped = false;
    bool seenZero = false;
    for (char c : intPicture) {
        if (c == '#' || c == '0') {
            ++intPlaces;
            if (c == '0')
                seenZero = true;
            if (seenZero)
                ++intZeros;
        } else if (c == ',' && intPlaces > 0) {
            grouped = true;
        }
    }
    int decimals = 0;
    int fracZeros = 0; // decimals always shown: up to the last "0"
    for (char c : fracPicture) {
        if (c == '#' || c == '0') {
            ++decimals;
            if (c == '0')
                fracZeros = decimals;
        }
    }
    (void)intPlaces;

    const RoundedDigits d = RoundDecimal(std::fabs(value), decimals);
    std::string integer = d.Integer;
    if (static_cast<int>(integer.size()) < intZeros)
        integer.insert(0, static_cast<std::size_t>(intZeros) - integer.size(), '0');
    if (grouped && integer.size() > 3) {
        std::string withCommas;
        const std::size_t n = integer.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                withCommas += ',';
            withCommas += integer[i];
        }
        integer = withCommas;
    }
    std::string fraction = d.Fraction;
    while (static_cast<int>(fraction.size()) > fracZeros && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    std::string text = value < 0 && !d.Zero ? "-" : "";
    text += integer;
    if (point != std::string_view::npos)
        text += "." + fraction;
    return text;
}

std::string ToCp932(std::string_view utf8)
{
    std::optional<std::string> bytes = Utf8ToCp932(utf8);
    if (!bytes)
        throw ReportFailure("cp932 にない文字があります：" + std::string(utf8));
    return *bytes;
}

// Writes text over line from start (0-based), at most width bytes and never past
// the line's end. A double-byte character of text that the end would cut in two
// becomes a blank.
void Overwrite(std::string& line, std::size_t start, std::size_t width, const std::string& text)
{
    if (start >= line.size())
        return;
    const std::size_t room = std::min(width, line.size() - start);
    std::size_t i = 0;
    while (i < room && i < text.size()) {
        const bool lead = IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
        if (lead && i + 1 >= room) {
            line[start + i] = ' ';
            ++i;
            continue;
        }
        line[start + i] = text[i];
        if (lead) {
            line[start + i + 1] = text[i + 1];
            i += 2;
        } else {
            ++i;
        }
    }
}

// A string field's text as it fits the room the line leaves it: cut at the room's
// end (a double-byte character the end would cut in two becomes a blank) and padded
// with blanks. The cut can leave a "?" at the end, where the template text behind the
// field could complete a code, so the cut text is made printable again.
std::string FittedFieldText(std::string text, std::size_t room)
{
    while (text.size() > room) {
        std::size_t kept = 0;
        while (kept < text.size()) {
            const std::size_t n = IsCp932LeadByte(static_cast<unsigned char>(text[kept])) && kept + 1 < text.size() ? 2 : 1;
            if (kept + n > room)
                break;
            kept += n;
        }
        text = PrintableText(text.substr(0, kept));
    }
    text.append(room - text.size(), ' ');
    return text;
}

} // namespace

long LoadFormatSection(const std::string& path, const std::string& key, FormatSection& section)
{
    section = FormatSection{};
    section.Key = key;
    const std::vector<std::string>& lines = FormatFileLines(path);
    std::size_t i = 0;
    while (i < lines.size() && lines[i] != key)
        ++i;
    if (i == lines.size())
        throw ReportFailure("書式ﾌｧｲﾙに節「" + key + "」がありません。");
    for (++i; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == kEndLine)
            return section.Count;
        if (!line.empty() && line.front() == kCommentMark)
            continue;
        const std::vector<std::string_view> chars = Characters(line);
        const long n = LeadingNumber(Columns(chars, 1, 3));
        if (n < 1 || n > kMaxTemplateLines)
            throw ReportFailure("書式ﾌｧｲﾙの " + std::to_string(i + 1) + " 行目（節「" + key +
                                "」）の行番号が 1～50 の外です：\"" + line + "\"");
        const std::string levelText = Columns(chars, 5, 5);
        const long level = levelText.size() == 1 && levelText[0] >= '0' && levelText[0] <= '9' ? levelText[0] - '0' : 0;
        const int k = static_cast<int>(n);
        section.Levels[k] = level;
        section.Texts[k] = chars.size() > 5 ? Columns(chars, 6, chars.size()) : "";
        section.Defined[k] = true;
        ++section.Count;
    }
    throw ReportFailure("書式ﾌｧｲﾙの節「" + key + "」に End の行がありません。");
}

std::vector<TemplateField> FindNumericFields(std::string_view line)
{
    std::vector<TemplateField> fields;
    const std::vector<bool> starts = CharacterStarts(line);
    std::size_t p = 0;
    while (p < line.size()) {
        std::size_t start = std::string_view::npos;
        for (std::size_t i = p; i < line.size(); ++i) {
            if (!starts[i])
                continue;
            const char c = line[i];
            const bool nextIsHash = i + 1 < line.size() && line[i + 1] == '#';
            if (c == '#' || ((c == '+' || c == '\\') && nextIsHash)) {
                start = i;
                break;
            }
        }
        if (start == std::string_view::npos)
            break;
        std::size_t last = start;
        while (last + 1 < line.size() && IsPictureByte(line[last + 1]))
            ++last;
        TemplateField field;
        field.Start = static_cast<long>(start) + 1;
        field.Width = static_cast<long>(last - start) + 1;
        field.Picture = std::string(line.substr(start, last - start + 1));
        fields.push_back(field);
        p = last + 1;
    }
    return fields;
}

std::vector<TemplateField> FindStringFields(std::string_view line)
{
    std::vector<TemplateField> fields;
    const std::vector<bool> starts = CharacterStarts(line);
    auto find = [&](char c, std::size_t from) {
        for (std::size_t i = from; i < line.size(); ++i)
            if (starts[i] && line[i] == c)
                return i;
        return std::string_view::npos;
    };
    std::size_t p = 0;
    while (p < line.size()) {
        const std::size_t amp = find('&', p);
        if (amp == std::string_view::npos) {
            const std::size_t bang = find('!', p);
            if (bang == std::string_view::npos)
                break;
            fields.push_back(TemplateField{static_cast<long>(bang) + 1, 1, "@"});
            p = bang + 1;
            continue;
        }
        const std::size_t close = find('&', amp + 1);
        const long width = close != std::string_view::npos ? static_cast<long>(close - amp) + 1
                                                            : static_cast<long>(line.size() - amp) + 1;
        const bool right = amp + 1 < line.size() && line[amp + 1] == '>';
        TemplateField field;
        field.Start = static_cast<long>(amp) + 1;
        field.Width = width;
        field.Picture = (right ? "" : "!") + std::string(static_cast<std::size_t>(width), '@');
        fields.push_back(field);
        p = close != std::string_view::npos ? close + 1 : line.size();
    }
    return fields;
}

namespace {

// The value by a picture with its sign or currency mark, not aligned.
std::string FormatBySignedPicture(double value, std::string_view picture)
{
    std::string text;
    if (!picture.empty() && picture.front() == '+') {
        text = FormatByPicture(value, picture.substr(1));
        if (text.empty() || text.front() != '-')
            text.insert(text.begin(), '+');
    } else if (!picture.empty() && picture.front() == '\\') {
        text = "\\" + FormatByPicture(value, picture.substr(1));
    } else {
        text = FormatByPicture(value, picture);
    }
    return text;
}

// The picture with one decimal place less (its point goes with the last one); the
// picture itself when it has none.
std::string OneDecimalLess(std::string picture)
{
    const std::size_t point = picture.find('.');
    if (point == std::string::npos)
        return picture;
    picture.pop_back();
    if (picture.size() == point + 1)
        picture.pop_back();
    return picture;
}

} // namespace

std::string FormatNumberField(double value, std::string_view picture)
{
    if (!std::isfinite(value))
        return std::string(picture.size(), '*');
    std::string text = FormatBySignedPicture(value, picture);
    // A number too wide for its picture gives up decimal places, rounded, until it
    // fits: the reader still gets its value. One that does not fit without decimals
    // shows as a row of "*", never cut to its first digits.
    for (std::string fewer(picture); text.size() > picture.size() && fewer.find('.') != std::string::npos;) {
        fewer = OneDecimalLess(fewer);
        text = FormatBySignedPicture(value, fewer);
    }
    if (text.size() > picture.size())
        return std::string(picture.size(), '*');
    text.insert(0, picture.size() - text.size(), ' ');
    return text;
}

std::string FormatStringField(std::string_view utf8Text, std::string_view picture)
{
    std::size_t w = 0;
    for (char c : picture)
        if (c == '@')
            ++w;
    if (utf8Text.empty())
        return std::string(w, ' ');
    const std::string text = PrintableText(ToCp932(utf8Text));
    if (text.size() >= w)
        return text;
    const std::string pad(w - text.size(), ' ');
    const bool left = !picture.empty() && picture.front() == '!';
    return left ? text + pad : pad + text;
}

std::string FillTemplateLine(std::string_view utf8Template, const std::vector<double>& values,
                             const std::vector<std::string>& texts, bool* overflow)
{
    if (overflow)
        *overflow = false;
    const std::string templ = ToCp932(utf8Template);
    std::string line = templ;
    const std::vector<TemplateField> numeric = FindNumericFields(templ);
    const std::vector<TemplateField> strings = FindStringFields(templ);
    if (static_cast<long>(numeric.size()) > kMaxFieldsPerLine || static_cast<long>(strings.size()) > kMaxFieldsPerLine)
        throw ReportFailure("書式の行に同じ種類の欄が 20 を超えています：\"" + std::string(utf8Template) + "\"");
    for (std::size_t k = 0; k < numeric.size(); ++k) {
        const double v = k < values.size() ? values[k] : 0.0;
        const std::string number = FormatNumberField(v, numeric[k].Picture);
        if (overflow && number.find_first_not_of('*') == std::string::npos && !number.empty())
            *overflow = true;
        Overwrite(line, static_cast<std::size_t>(numeric[k].Start - 1), static_cast<std::size_t>(numeric[k].Width),
                  number);
    }
    for (std::size_t k = 0; k < strings.size(); ++k) {
        const std::string t = k < texts.size() ? texts[k] : std::string();
        const std::size_t start = static_cast<std::size_t>(strings[k].Start - 1);
        if (start >= line.size())
            continue;
        const std::size_t room = std::min(static_cast<std::size_t>(strings[k].Width), line.size() - start);
        Overwrite(line, start, room, FittedFieldText(FormatStringField(t, strings[k].Picture), room));
    }
    return line;
}

} // namespace kelpo
