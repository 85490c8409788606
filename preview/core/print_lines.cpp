/*
 * Cuts a print file's bytes into lines and reads pieces of a split line; the lines are views, so
 * the bytes must outlive them.
 */
#include "preview/core/print_lines.h"

namespace preview {

std::vector<std::string_view> SplitPrintLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end;
        // One CR and then one LF are taken at most, so CR LF is a single end while LF CR leaves an
        // empty line between.
        if (pos < bytes.size() && bytes[pos] == '\r')
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return lines;
}

std::string LineChars(const std::vector<Cp932Char>& line, std::size_t from, std::size_t count)
{
    std::string out;
    // Comparing k - from avoids the overflow that from + count could have with a huge count.
    for (std::size_t k = from; k < line.size() && k - from < count; ++k)
        out += line[k].text;
    return out;
}

std::string ControlCodeAt(const std::vector<Cp932Char>& line, std::size_t i)
{
    if (i >= line.size())
        return {};
    if (line[i].text == "\f")
        return "\f";
    if (line[i].text != "?" || i + 2 >= line.size())
        return {};
    return line[i + 1].text + line[i + 2].text;
}

} // namespace preview
