// The widest heading margins the numbering dialog accepts never push the report past
// the page's right margin: the whole report of each example wall, written with
// margins of 10 at every level, is laid out with Preview's own interpreter on the page
// of a fresh Preview.ini, and no character that shows stands beyond the right margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "preview/core/cp932_chars.h"
#include "report/heading_numbering.h"
#include "report/print_driver.h"
#include "report/report_state.h"
#include "tests/model/scratch_folder.h"
#include "tests/report/page_layout_support.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

// The right edge of the last character of a text that shows (not a blank), twips
// from the paper's left edge; 0 for a text of blanks only or an upward text.
int InkRight(const preview::TextItem& item)
{
    if (item.angle != 0)
        return 0;
    const std::vector<std::string> chars = preview::SplitUtf8(item.text);
    int right = 0;
    int x = item.x;
    for (std::size_t k = 0; k < chars.size(); ++k) {
        if (!item.char_x.empty() && k < item.char_x.size())
            x = item.char_x[k];
        const int width = static_cast<int>(test::FixedPitch().Measure(item.font, chars[k]).width);
        if (chars[k] != " " && chars[k] != "　")
            right = std::max(right, x + width);
        x += width;
    }
    return right;
}

// Every text of the print file that reaches past the right margin, with its page.
std::vector<std::string> PastTheRightMargin(const std::string& printFile)
{
    std::vector<std::string> faults;
    const preview::Document document = test::LayOutPrintFile(printFile);
    const int rightMargin = [&] {
        const preview::PageSettings& s = test::FreshPreviewSettings();
        return preview::MakePage(s.paper_code, s.orientation, s.margins).width - s.margins.right;
    }();
    for (std::size_t p = 0; p < document.pages.size(); ++p)
        for (const preview::PageItem& item : document.pages[p].items)
            if (const auto* text = std::get_if<preview::TextItem>(&item);
                text && InkRight(*text) > rightMargin)
                faults.push_back("page " + std::to_string(p + 1) + ": \"" + text->text + "\" ends at " +
                                 std::to_string(InkRight(*text)) + " twips, the margin at " +
                                 std::to_string(rightMargin));
    return faults;
}

struct NumberingCase {
    const char* name;
    long method;
    long style; // at every level
};

// The widest numbers: "(viii).(viii) " at level 2; "1-1 "; none at all.
constexpr NumberingCase kNumberings[] = {
    {"roman in brackets", 3, 6}, {"decimal", 2, 1}, {"no numbers", 0, 0}};

TEST(HeadingMargins, TheWidestMarginsKeepEveryExampleReportInsideTheRightMargin)
{
    const test::ScratchFolder folder;
    for (const NumberingCase& numbering : kNumberings) {
        const std::string ini = folder.File(std::string("numbering.ini"));
        std::string text = "[Chapter]\r\nMethod=" + std::to_string(numbering.method) + "\r\n";
        for (int level = 1; level <= 4; ++level)
            text += "Style" + std::to_string(level) + "=" + std::to_string(numbering.style) + "\r\nMargin" +
                    std::to_string(level) + "=" + std::to_string(kMaxRenbanMargin) + "\r\n";
        test::WriteBytes(ini, text);
        for (const char* wall : {"key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"}) {
            SCOPED_TRACE(std::string(wall) + ", " + numbering.name);
            test::LoadAndCalculate(wall);
            const PrintFiles files = MakePrintFiles(ini, DefaultChapterWriters());
            ASSERT_TRUE(files.AllWritten()) << files.FailureText;
            std::vector<std::string> faults;
            for (const std::string& chapter : files.ChapterFile)
                for (const std::string& f : PastTheRightMargin(chapter))
                    faults.push_back(f);
            DeleteReportFiles();
            const SummaryFile summary = MakeSummaryFile(ini, DefaultChapterWriters());
            ASSERT_TRUE(summary.Written) << summary.FailureText;
            for (const std::string& f : PastTheRightMargin(summary.Path))
                faults.push_back("summary " + f);
            DeleteReportFiles();
            std::string all;
            for (std::size_t i = 0; i < faults.size() && i < 20; ++i)
                all += "\n  " + faults[i];
            EXPECT_TRUE(faults.empty()) << faults.size() << " texts past the right margin:" << all;
        }
    }
}

} // namespace
} // namespace kelpo
