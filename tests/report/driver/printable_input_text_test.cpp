// The text a design carries into its report (the design title, the names of the
// other external loads) prints as text: written into every chapter and the summary,
// it adds no control code, no line and no page to the print files that Preview
// reads, and it reads as the user typed it.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/stability/calc_main.h"
#include "model/cp932.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "model/print_control_codes.h"
#include "preview/core/cp932_chars.h"
#include "preview/core/fixed_pitch_metrics.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/print_lines.h"
#include "report/print_driver.h"
#include "report/report_state.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The print files of the whole report: the five chapters and the summary.
std::vector<std::string> WriteWholeReport()
{
    const std::string ini = test::GoldenNumberingIni();
    const PrintFiles files = MakePrintFiles(ini, DefaultChapterWriters());
    EXPECT_TRUE(files.AllWritten()) << files.FailureText;
    std::vector<std::string> texts;
    for (const std::string& path : files.ChapterFile)
        texts.push_back(path.empty() ? "" : ReadFile(path));
    DeleteReportFiles();
    const SummaryFile summary = MakeSummaryFile(ini, DefaultChapterWriters());
    EXPECT_TRUE(summary.Written);
    texts.push_back(ReadFile(summary.Path));
    DeleteReportFiles();
    return texts;
}

// The wall of the example with the text as its title and as the name of each of its
// three other external loads, calculated.
void WallWithText(const std::string& text)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    ProgramRecord& g = Globals();
    g.InpJyoken->Title = text;
    g.InpSonota->InpFlg = true;
    g.InpSonota->Gairyoku.Clear();
    for (long tekiyou = 0; tekiyou <= 2; ++tekiyou)
        g.InpSonota->Gairyoku.Add(text, 5.0, 1.0, 1.0, 0.5, tekiyou);
    CalcFailure failure;
    ASSERT_TRUE(CalcMain(&failure)) << failure.Step << " " << failure.Reason;
}

// What Preview finds in a print file: for each line, the form feeds and control
// codes in the order they stand.
std::vector<std::string> CodesOfLines(const std::string& bytes)
{
    std::vector<std::string> codes;
    for (std::string_view raw : preview::SplitPrintLines(bytes)) {
        const std::vector<preview::Cp932Char> line = preview::SplitCp932(raw);
        std::string found;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const std::string code = preview::ControlCodeAt(line, i);
            if (code == "\f" || IsPrintControlCode(code))
                found += (code == "\f" ? std::string("FF") : code) + " ";
        }
        codes.push_back(found);
    }
    return codes;
}

// The text the interpreter prints of one print-file line, without blanks.
std::string PrintedText(std::string_view line)
{
    preview::FixedPitchMetrics metrics;
    preview::BuildContext context;
    context.settings.size0 = 10.0;
    context.settings.size1 = 8.0;
    context.metrics = &metrics;
    preview::PrintInterpreter interpreter(context);
    const preview::Document doc = interpreter.Build(line);
    std::string text;
    for (const preview::Page& page : doc.pages)
        for (const preview::PageItem& item : page.items)
            if (const auto* t = std::get_if<preview::TextItem>(&item))
                for (char c : t->text)
                    if (c != ' ')
                        text += c;
    return text;
}

struct HostileText {
    const char* name;
    const char* text;
    const char* printed; // how the report shows it
};

void PrintTo(const HostileText& c, std::ostream* os)
{
    *os << c.name;
}


const HostileText kHostileTexts[] = {
    {"figure_line", "?FG;000;000;/dev/zero", "？FG;000;000;/dev/zero"},
    {"picture_line", "?BM;000;000;010;010;/t", "？BM;000;000;010;010;/t"},
    {"headings", "?R1章?R2節", "？R1章？R2節"},
    {"paper_and_size", "?PF;A4Y?EX大", "？PF;A4Y？EX大"},
    {"ends_in_a_mark", "荷重?", "荷重？"},
    {"form_feed", "改\fページ", "改 ページ"},
    {"line_ends", "行\r\n末", "行  末"},
};

class PrintableInputText : public ::testing::TestWithParam<HostileText> {};

TEST_P(PrintableInputText, AddsNoCodeAndReadsAsTyped)
{
    const HostileText& c = GetParam();
    WallWithText("荷重名");
    const std::vector<std::string> plain = WriteWholeReport();
    WallWithText(c.text);
    const std::vector<std::string> hostile = WriteWholeReport();
    ASSERT_EQ(plain.size(), hostile.size());
    for (std::size_t f = 0; f < plain.size(); ++f)
        ASSERT_EQ(CodesOfLines(hostile[f]), CodesOfLines(plain[f])) << "print file " << f + 1;

    const std::string printed = *Utf8ToCp932(c.printed);
    int rows = 0;
    for (const std::string& file : hostile) {
        for (std::string_view line : preview::SplitPrintLines(file)) {
            if (line.find(printed) == std::string_view::npos)
                continue;
            ++rows;
            // The row reads on to its end: the interpreter prints its last character.
            const std::string text = PrintedText(line);
            const std::string utf8 = *Cp932ToUtf8(std::string(line));
            const std::string last = preview::SplitUtf8(utf8.substr(0, utf8.find_last_not_of(' ') + 1)).back();
            EXPECT_TRUE(text.ends_with(last)) << utf8 << "\nprinted as\n" << text;
            std::string expected = c.printed;
            std::erase(expected, ' ');
            EXPECT_NE(text.find(expected), std::string::npos) << text;
        }
    }
    // The title in the conditions and the summary, the three load rows.
    EXPECT_GE(rows, 5);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintableInputText, ::testing::ValuesIn(kHostileTexts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelpo
