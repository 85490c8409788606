/*
 * Keeps the decoded lines of format files in one static map keyed by path, so that repeated
 * lookups read the disk once. FormatFileLines looks in the map first; on a miss it reads the
 * bytes, splits them, decodes line by line and stores the result. Clearing the map ends the life
 * of the references handed out before.
 */
#include "report/format_section_cache.h"

#include <map>

#include "model/atomic_file.h"
#include "model/cp932.h"
#include "report/report_failure.h"

namespace kelpo {

namespace {

std::map<std::string, std::vector<std::string>>& Cache()
{
    static std::map<std::string, std::vector<std::string>> cache;
    return cache;
}

// Splits at CR LF, LF or CR.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    // A last line without a line end still counts, while a final line end adds no empty line: "a",
    // CR LF, CR LF, "b" gives "a", "", "b".
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

// The largest format file read; the program's own is some 50 kB.
constexpr std::size_t kMaxFormatFileBytes = 4u << 20;

const std::vector<std::string>& FormatFileLines(const std::string& path)
{
    auto& cache = Cache();
    auto found = cache.find(path);
    if (found != cache.end())
        return found->second;
    const std::optional<std::string> bytes = ReadWholeFile(path, kMaxFormatFileBytes);
    if (!bytes)
        throw ReportFailure("書式ﾌｧｲﾙ " + path + " を読めません。");
    std::vector<std::string> lines;
    // Splitting the raw bytes is sound because no second byte of a cp932 character is CR or LF.
    for (const std::string& raw : SplitLines(*bytes)) {
        std::optional<std::string> utf8 = Cp932ToUtf8(raw);
        if (!utf8)
            throw ReportFailure("書式ﾌｧｲﾙ " + path + " の " + std::to_string(lines.size() + 1) +
                                " 行目に cp932 でない文字があります。");
        lines.push_back(std::move(*utf8));
    }
    // Stored after the whole file is decoded, so a failure leaves no entry. Later insertions into
    // the map keep this reference valid.
    return cache.emplace(path, std::move(lines)).first->second;
}

void ClearFormatSectionCache()
{
    Cache().clear();
}

} // namespace kelpo
