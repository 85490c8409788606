/*
 * Writes the input as a format file, loads the sections named by the input's own lines and fills
 * their defined template lines with fixed numbers and texts. Taking the keys from the input means
 * a mutated section name is still asked for. A ReportFailure is a proper refusal: while loading it
 * skips the section, while filling only that one line.
 */
#include "tests/fuzz/targets/fuzz_targets.h"

#include <string>
#include <vector>

#include "model/cp932.h"
#include "report/format_section.h"
#include "report/format_section_cache.h"
#include "report/report_failure.h"
#include "tests/fuzz/targets/scratch_folder.h"

namespace kelpo::fuzz {

namespace {

// The sections tried: the first keys of the file (lines that start in column 1).
constexpr std::size_t kMaxKeysTried = 8;

// Empty lines, lines that start with a space or an apostrophe, and lines that are not valid cp932
// give no key and do not count towards the limit. From the lines "AB", " x" and "CD" come the keys
// AB and CD, with or without a line end after the last.
std::vector<std::string> Keys(std::string_view bytes)
{
    std::vector<std::string> keys;
    std::size_t pos = 0;
    while (pos < bytes.size() && keys.size() < kMaxKeysTried) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() != ' ' && line.front() != '\'') {
            if (const auto key = Cp932ToUtf8(line))
                keys.push_back(*key);
        }
        pos = end + 1;
    }
    return keys;
}

} // namespace

void FormatFile(std::string_view bytes)
{
    const std::string path = WriteScratchFile("Kelpo.FMT", bytes);
    // Each input is written to the same path, so sections cached from the previous input could
    // otherwise be taken for this one's.
    ClearFormatSectionCache();
    static const std::vector<double> values = {1.5, -12345.678, 0.0, 1e300, -1e-300, 99999999.0, 2.5};
    static const std::vector<std::string> texts = {"件名", "?FG;000;000;x", "", "ｱｲｳ", "long text long text"};
    for (const std::string& key : Keys(bytes)) {
        FormatSection section;
        try {
            LoadFormatSection(path, key, section);
        } catch (const ReportFailure&) {
            continue;
        }
        for (long k = 1; k <= kMaxTemplateLines; ++k) {
            if (!section.Defined[k])
                continue;
            try {
                bool overflow = false;
                FillTemplateLine(section.Texts[k], values, texts, &overflow);
            } catch (const ReportFailure&) {
            }
        }
    }
}

} // namespace kelpo::fuzz
