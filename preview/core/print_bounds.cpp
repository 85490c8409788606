#include "preview/core/print_bounds.h"

#include <charconv>

#include "model/cp932.h"

namespace preview {

namespace {

std::string Decimal(std::size_t value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// What one line holds, counted in characters as SplitCp932 splits them.
struct LineCount {
    std::size_t chars = 0;
    std::size_t form_feeds = 0;
    bool picture = false; // a figure or picture code: the line's last
};

// Counting stops one character past the bound of a line.
LineCount CountLine(std::string_view line)
{
    LineCount count;
    for (std::size_t i = 0; i < line.size() && count.chars <= kMaxPrintLineChars;) {
        const unsigned char b = static_cast<unsigned char>(line[i]);
        const std::size_t len = kelpo::IsCp932LeadByte(b) && i + 1 < line.size() ? 2 : 1;
        if (len == 1 && b == '\f')
            ++count.form_feeds;
        // A "?" is never the second byte of a character, nor are the letters of the
        // codes behind it when the "?" stands alone.
        if (len == 1 && b == '?' && i + 2 < line.size()) {
            const std::string_view code = line.substr(i + 1, 2);
            if (code == "FG" || code == "BM")
                count.picture = true;
        }
        ++count.chars;
        i += len;
    }
    return count;
}

} // namespace

std::string PrintFileTooLarge()
{
    return "ﾌｧｲﾙの大きさが " + Decimal(kMaxPrintFileBytes >> 20) + " MiB を超えています";
}

std::string PrintFileOverBounds(std::string_view bytes)
{
    std::size_t lines = 0;
    std::size_t chars = 0;
    std::size_t pages = 1;
    std::size_t pictures = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const LineCount count = CountLine(bytes.substr(pos, end - pos));
        ++lines;
        if (count.chars > kMaxPrintLineChars)
            return "行 " + Decimal(lines) + " の文字数が " + Decimal(kMaxPrintLineChars) + " を超えています";
        if (lines > kMaxPrintLines)
            return "行数が " + Decimal(kMaxPrintLines) + " を超えています";
        chars += count.chars;
        if (chars > kMaxPrintChars)
            return "文字数が合わせて " + Decimal(kMaxPrintChars) + " を超えています";
        pages += count.form_feeds;
        if (pages > kMaxPrintPages)
            return "ﾍﾟｰｼﾞ数が " + Decimal(kMaxPrintPages) + " を超えています";
        if (count.picture && ++pictures > kMaxPrintPictures)
            return "図と画像の数が " + Decimal(kMaxPrintPictures) + " を超えています";
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r')
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return {};
}

} // namespace preview
