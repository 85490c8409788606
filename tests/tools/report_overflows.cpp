// Lists the report values that print as a row of "*" over generated walls.
//
//   report_overflows <Kelpo.FMT> <numbering.ini> <count> [first seed]
//
// Writes the whole report of the first count walls (tests/walls) that the calculation
// accepts and prints, for each value that did not fit its picture, the wall, the
// format section and line and the numbers of that line; then, for each value printed
// with fewer decimals than its picture shows, the same with the picture and the text;
// then the count of walls with such values.
#include "tests/report/report_overflows.h"
#include "tests/walls/generated_walls.h"

#include <charconv>
#include <cstring>
#include <iostream>

#include "model/cp932.h"
#include "report/format_section.h"

namespace {

// The decimals a picture always shows (up to its last "0" behind the point).
std::size_t ShownDecimals(const std::string& picture)
{
    const std::size_t point = picture.find('.');
    const std::size_t last = picture.find_last_of('0');
    return point == std::string::npos || last == std::string::npos || last < point ? 0 : last - point;
}

std::size_t Decimals(const std::string& text)
{
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : text.size() - point - 1;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace kelpo;
    int count = 0;
    std::uint32_t first = 1;
    if (argc < 4 || argc > 5 || std::from_chars(argv[3], argv[3] + std::strlen(argv[3]), count).ec != std::errc{} ||
        (argc == 5 && std::from_chars(argv[4], argv[4] + std::strlen(argv[4]), first).ec != std::errc{})) {
        std::cerr << "usage: report_overflows <Kelpo.FMT> <numbering.ini> <count> [first seed]\n";
        return 1;
    }
    int walls = 0;
    for (std::uint32_t seed : test_walls::CalculatedWallSeeds(count, first)) {
        ResetGlobals();
        if (!test_walls::MakeAndCalculate(seed))
            continue;
        const test::ReportOverflows found = test::WatchReportOverflows(argv[1], argv[2]);
        if (!found.Written)
            std::cout << test_walls::WallName(seed) << ": not written whole:" << found.FailureText << "\n";
        for (const test::OverflowedLine& line : found.Lines) {
            std::cout << test_walls::WallName(seed) << ": " << line.Key << " " << line.Line << ":";
            for (double v : line.Numbers)
                std::cout << " " << v;
            std::cout << "\n";
        }
        bool narrowed = false;
        for (const test::OverflowedLine& line : found.Filled) {
            kelpo::FormatSection section;
            kelpo::LoadFormatSection(argv[1], line.Key, section);
            const auto templ = kelpo::Utf8ToCp932(section.Texts[static_cast<int>(line.Line)]);
            const std::vector<kelpo::TemplateField> fields = kelpo::FindNumericFields(templ.value_or(""));
            for (std::size_t k = 0; k < fields.size() && k < line.Numbers.size(); ++k) {
                const std::string text = kelpo::FormatNumberField(line.Numbers[k], fields[k].Picture);
                if (text.find('*') == std::string::npos && Decimals(text) < ShownDecimals(fields[k].Picture)) {
                    narrowed = true;
                    std::cout << test_walls::WallName(seed) << ": fewer decimals: " << line.Key << " " << line.Line
                              << " field " << k + 1 << " " << fields[k].Picture << " \"" << text << "\"\n";
                }
            }
        }
        walls += found.Lines.empty() && !narrowed ? 0 : 1;
    }
    std::cout << walls << " walls with a value printed as \"*\" or with fewer decimals\n";
    return 0;
}
