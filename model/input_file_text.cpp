/*
 * Turns numbers and flags into the file's text and reads values back from the file's bytes through
 * a scanner with one forward-moving position. Most reads take a token with NextToken, which also
 * steps over the delimiter behind it, so successive calls walk through the values regardless of
 * how they are spread over lines. Whole numbers and counts go through ReadDouble first and are
 * then narrowed. A failed read leaves its number in error_, which a later successful read does not
 * clear, so callers must stop at the first false.
 */
#include "model/input_file_text.h"

#include "model/cp932.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace kelpo {

std::string FormatFileNumber(double value)
{
    // Minus zero compares equal to 0, and the assignment drops its sign; signbit below would
    // otherwise put a minus before the zero.
    if (value == 0)
        value = 0; // no "-0"
    char buf[64];
    const double magnitude = std::fabs(value);
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3. A double that needs
    // more digits therefore comes back slightly changed. Exponent form starts below 0.0001 and
    // from 1E+15 upward.
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::general, 15);
    std::string digits(buf, res.ptr);
    for (char& c : digits) {
        if (c == 'e')
            c = 'E';
    }
    std::string text;
    text.reserve(digits.size() + 2);
    // The sign takes the place of the leading blank, so 2.5 becomes " 2.5 " and -2.5 becomes "-2.5
    // ". With a blank behind each number, numbers in a row stay apart.
    text += std::signbit(value) ? '-' : ' ';
    text += digits;
    text += ' ';
    return text;
}

std::string FormatFileFlag(bool value) { return value ? "#TRUE#" : "#FALSE#"; }

bool InputFileScanner::Fail(long code)
{
    error_ = code;
    return false;
}

// Gives false at the end of the data, so loops that wait for a line end must test pos_ themselves.
bool InputFileScanner::AtLineEnd() const
{
    return pos_ < bytes_.size() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n');
}

void InputFileScanner::SkipLineEnd()
{
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
        ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
        ++pos_;
}

void InputFileScanner::SkipBlanks()
{
    while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t'))
        ++pos_;
}

// Takes at most one comma or one line end. The blank behind a row's last number is passed first,
// so the line end goes with it and the next read starts on the next line. In "1,,2" the second
// comma stays and makes an empty value.
void InputFileScanner::SkipDelimiter()
{
    SkipBlanks();
    if (pos_ < bytes_.size() && bytes_[pos_] == ',')
        ++pos_;
    else if (AtLineEnd())
        SkipLineEnd();
}

// An empty line is a success with empty text; it fails only when no byte is left.
bool InputFileScanner::ReadLine(std::string& line)
{
    if (pos_ >= bytes_.size())
        return Fail(InputFileErrors::InputPastEnd);
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && !AtLineEnd())
        ++pos_;
    line.assign(bytes_.substr(start, pos_ - start));
    SkipLineEnd();
    return true;
}

bool InputFileScanner::SkipLine()
{
    std::string ignored;
    return ReadLine(ignored);
}

// The token is a view into the scanner's bytes, not a copy. It may be empty, as between two
// commas, and the callers then refuse it as a type mismatch.
bool InputFileScanner::NextToken(std::string_view& token)
{
    SkipBlanks();
    if (pos_ >= bytes_.size())
        return Fail(InputFileErrors::InputPastEnd);
    const std::size_t start = pos_;
    while (pos_ < bytes_.size()) {
        const char c = bytes_[pos_];
        if (c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n')
            break;
        ++pos_;
    }
    token = bytes_.substr(start, pos_ - start);
    SkipDelimiter();
    return true;
}

bool InputFileScanner::ReadFlag(bool& value)
{
    std::string_view token;
    if (!NextToken(token))
        return false;
    if (token == "#TRUE#") {
        value = true;
        return true;
    }
    if (token == "#FALSE#") {
        value = false;
        return true;
    }
    return Fail(InputFileErrors::TypeMismatch);
}

namespace {

// Plain decimal or exponent text with an optional sign; the whole token must be used.
bool ParseNumber(std::string_view token, double& value, long& error)
{
    bool negative = false;
    // from_chars takes no leading plus, so the sign is removed by hand. A second sign, as in
    // "--5", then fails the digit test below.
    if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    // Only digits, one point and an exponent: no "inf", "nan" or hexadecimal text.
    if (token.empty() || !(std::isdigit(static_cast<unsigned char>(token.front())) || token.front() == '.')) {
        error = InputFileErrors::TypeMismatch;
        return false;
    }
    double parsed = 0;
    auto res = std::from_chars(token.data(), token.data() + token.size(), parsed, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        error = InputFileErrors::Overflow;
        return false;
    }
    // Parsing stops at the first character that does not fit, so "12x" ends before the x and is
    // refused rather than read as 12.
    if (res.ec != std::errc() || res.ptr != token.data() + token.size()) {
        error = InputFileErrors::TypeMismatch;
        return false;
    }
    if (!std::isfinite(parsed)) {
        error = InputFileErrors::Overflow;
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

} // namespace

bool InputFileScanner::ReadDouble(double& value)
{
    std::string_view token;
    if (!NextToken(token))
        return false;
    // ParseNumber writes its error number straight into error_, so Fail is not needed here.
    return ParseNumber(token, value, error_);
}

bool InputFileScanner::ReadLong(long& value)
{
    double number = 0;
    if (!ReadDouble(number))
        return false;
    return ReadLongFrom(number, value);
}

bool InputFileScanner::ReadLongFrom(double number, long& value)
{
    const double whole = std::nearbyint(number); // halves to even
    // The limits are tested after rounding: 2147483647.4 becomes 2147483647 and passes, while
    // 2147483648 is refused. The cast below relies on this test.
    if (whole < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        whole > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return Fail(InputFileErrors::Overflow);
    value = static_cast<long>(whole);
    return true;
}

bool InputFileScanner::ReadCount(long& value)
{
    double number = 0;
    if (!ReadDouble(number))
        return false;
    // Only wholeness is tested here and the 32-bit range below; a negative whole number passes, so
    // the sign is left to the caller.
    if (number != std::trunc(number))
        return Fail(InputFileErrors::InvalidValue);
    return ReadLongFrom(number, value);
}

bool InputFileScanner::ReadText(std::string& value)
{
    SkipBlanks();
    if (pos_ >= bytes_.size())
        return Fail(InputFileErrors::InputPastEnd);
    std::string_view raw;
    if (bytes_[pos_] == '"') {
        // A plain byte search is enough: the second byte of a cp932 character is 0x40 or higher,
        // so it cannot be mistaken for a quote, comma, blank or line end.
        const std::size_t close = bytes_.find('"', pos_ + 1);
        if (close == std::string_view::npos)
            return Fail(InputFileErrors::InputPastEnd);
        raw = bytes_.substr(pos_ + 1, close - pos_ - 1);
        // The format cannot carry a line break inside a text.
        if (raw.find_first_of("\r\n") != std::string_view::npos)
            return Fail(InputFileErrors::TypeMismatch);
        pos_ = close + 1;
    } else {
        // Unquoted text runs to a comma or line end. Blanks inside it are kept and those at its
        // end are cut.
        const std::size_t start = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !AtLineEnd())
            ++pos_;
        raw = bytes_.substr(start, pos_ - start);
        while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t'))
            raw.remove_suffix(1);
    }
    SkipDelimiter();
    auto utf8 = Cp932ToUtf8(raw);
    if (!utf8)
        return Fail(InputFileErrors::TypeMismatch);
    value = std::move(*utf8);
    return true;
}

} // namespace kelpo
