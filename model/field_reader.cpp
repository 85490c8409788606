/*
 * Cuts a text into fields and lines with one position that the reads share and never move back.
 * Item and NumberItem take a field together with its delimiter, and the line end too when only
 * blanks lie between, so the next read starts at the next field or line. Real passes NumberItem's
 * text to ParseReal, and Whole rounds what Real gives. The calls must follow the order of the
 * fields, because a value that is refused has already been consumed.
 */
#include "model/field_reader.h"

#include <charconv>
#include <cmath>

namespace kelpo {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<double> ParseReal(std::string_view text)
{
    text = Trim(text);
    // from_chars accepts no leading plus sign, so it is removed here; a lone "+" leaves nothing
    // and is refused.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0.0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12mm" parses as 12 but stops early and is refused, as are
    // "inf" and "nan".
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Takes one line end at most: CR LF, a lone CR or a lone LF. In "\n\n" the second stays and reads
// as an empty line.
void FieldReader::SkipLineEnd()
{
    if (pos_ < text_.size() && text_[pos_] == '\r')
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
}

std::optional<std::string> FieldReader::Item()
{
    if (AtEnd())
        return std::nullopt;
    while (pos_ < text_.size() && IsBlank(text_[pos_]))
        ++pos_;
    std::string item;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        // The next quote closes the item, with no escape for a quote inside; without one, the item
        // runs to the end of the text, across line ends.
        const std::size_t close = text_.find('"', pos_ + 1);
        const std::size_t stop = close == std::string::npos ? text_.size() : close;
        item = text_.substr(pos_ + 1, stop - pos_ - 1);
        pos_ = close == std::string::npos ? text_.size() : close + 1;
        // Whatever stands between the closing quote and the delimiter is passed over.
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_]))
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_]))
            ++pos_;
        item = std::string(Trim(std::string_view(text_).substr(start, pos_ - start)));
    }
    if (pos_ < text_.size()) {
        // With "1,2," and then "3" on the next line, three items come out, not an empty one
        // between 2 and 3. Two commas in a row do give an empty item.
        if (text_[pos_] == ',') {
            ++pos_;
            // A comma that closes the line takes the line end with it.
            std::size_t p = pos_;
            while (p < text_.size() && IsBlank(text_[p]))
                ++p;
            if (p < text_.size() && IsLineEnd(text_[p])) {
                pos_ = p;
                SkipLineEnd();
            }
        } else {
            SkipLineEnd();
        }
    }
    return item;
}

std::optional<std::string> FieldReader::Line()
{
    if (AtEnd())
        return std::nullopt;
    // Blanks, commas and quotes are kept as they stand. After an item that ended its line, this
    // gives the whole next line.
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsLineEnd(text_[pos_]))
        ++pos_;
    std::string line = text_.substr(start, pos_ - start);
    SkipLineEnd();
    return line;
}

std::optional<std::string> FieldReader::NumberItem()
{
    if (AtEnd())
        return std::nullopt;
    while (pos_ < text_.size() && IsBlank(text_[pos_]))
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '"')
        return Item();
    const std::size_t start = pos_;
    // "10  20 ,30" gives 10, 20 and 30: the blanks end an item, and a comma after them belongs to
    // the same delimiter.
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsBlank(text_[pos_]) && !IsLineEnd(text_[pos_]))
        ++pos_;
    std::string item = text_.substr(start, pos_ - start);
    // Blanks after a number, with a comma or the line end that follows them,
    // close the item.
    while (pos_ < text_.size() && IsBlank(text_[pos_]))
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        std::size_t p = pos_;
        while (p < text_.size() && IsBlank(text_[p]))
            ++p;
        if (p < text_.size() && IsLineEnd(text_[p])) {
            pos_ = p;
            SkipLineEnd();
        }
    } else if (pos_ < text_.size() && IsLineEnd(text_[pos_])) {
        SkipLineEnd();
    }
    return item;
}

std::optional<double> FieldReader::Real(double limit)
{
    auto item = NumberItem();
    if (!item)
        return std::nullopt;
    auto value = ParseReal(*item);
    // An empty item is refused here as well, since ParseReal finds no number in it; the limit
    // itself is allowed.
    if (!value || std::fabs(*value) > limit)
        return std::nullopt;
    return value;
}

std::optional<int> FieldReader::Whole(int lo, int hi)
{
    auto value = Real(2.0e9);
    if (!value)
        return std::nullopt;
    // Within ±2e9 the value fits an int; the default rounding takes halves to even.
    const int whole = static_cast<int>(std::nearbyint(*value));
    // The range is tested after rounding, so with hi 10 a value of 10.4 passes as 10 and 10.6 is
    // refused.
    if (whole < lo || whole > hi)
        return std::nullopt;
    return whole;
}

} // namespace kelpo
