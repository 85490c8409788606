// The whole report of each example wall as a user meets it: written by
// write_report, laid out and exported by print_to_pdf, read back with pdftotext.
// The chapter titles are there, every load case's overturning, sliding and ground
// reaction values read exactly as the result store holds them, and no number
// overflowed its field.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "calc/stability/antei.h"
#include "calc/stability/calc_main.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"

namespace kelpo {
namespace {

namespace fs = std::filesystem;

// The value as the report prints a number held to `decimals` places.
std::string Fixed(double value, int decimals)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string text(buf, r.ptr);
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-')
        text.erase(0, 1); // -0.00 prints as 0.00
    return text;
}

std::string Output(const std::string& command)
{
    std::string text;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return text;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        text.append(buf, n);
    ::pclose(pipe);
    return text;
}

// Every first capture of pattern over the lines of text, in order.
std::vector<std::string> Captures(const std::string& text, const std::regex& pattern)
{
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line))
        if (std::regex_search(line, m, pattern))
            found.push_back(m[1].str());
    return found;
}

class ReportPdf : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("kelpo_report_pdf_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "tmp");
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "out");
    }
    void TearDown() override { fs::remove_all(root_); }

    // The report of the wall as text, page after page.
    std::string ReportText(const std::string& wall)
    {
        const std::string env = "TMPDIR='" + (root_ / "tmp").string() + "' XDG_DATA_HOME='" +
                                (root_ / "data").string() + "' ";
        const std::string write = env + "'" + KELPO_BINARY_DIR + "/write_report' '" + KELPO_SOURCE_DIR +
                                  "/examples/" + wall + ".klp' '" + (root_ / "out").string() + "' >/dev/null";
        EXPECT_EQ(std::system(write.c_str()), 0) << write;
        const std::string pdf = (root_ / "report.pdf").string();
        const std::string print = env + "'" + KELPO_BINARY_DIR + "/print_to_pdf' '" +
                                  (root_ / "out" / "report.tmp").string() + "' '" + pdf + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(print.c_str()), 0) << print;
        return Output("pdftotext -layout '" + pdf + "' -");
    }

    fs::path root_;
};

TEST_P(ReportPdf, ChecksOfEveryLoadCaseReadAsTheResultStoreHoldsThem)
{
    const std::string wall = GetParam();
    const std::string text = ReportText(wall);
    ASSERT_FALSE(text.empty());

    ResetGlobals();
    ResetInputData();
    long err = 0;
    ASSERT_TRUE(LoadInputFile(std::string(KELPO_SOURCE_DIR) + "/examples/" + wall + ".klp", err));
    ASSERT_TRUE(CalcMain());
    const ProgramRecord& g = Globals();

    for (const char* title : {"設計条件", "安定計算", "たて壁の設計"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
    EXPECT_EQ(text.find("突起の照査") != std::string::npos, g.InpTokki->IsTokki == 1);
    EXPECT_EQ(text.find("つま先版の設計") != std::string::npos, g.InpKeijyo->B1 > 0.001 && g.InpKeijyo->H1 > 0.001);
    EXPECT_EQ(text.find("**"), std::string::npos) << "a number wider than its field";

    std::vector<std::string> e, ea, fk, fsa, p1, p2;
    for (long i = 1; i <= g.AnteiCount; ++i) {
        const clsAntei& a = *g.ResAntei[static_cast<int>(i)];
        e.push_back(Fixed(a.E, 3));
        // A resultant on the heel side or off the base is not compared with ea.
        if (a.ResultantOnBase() && a.E >= 0)
            ea.push_back(Fixed(a.Ea, 3));
        fk.push_back(Fixed(a.Fk, 2));
        fsa.push_back(Fixed(a.Fak, 2));
        // A reaction spread as a triangle prints only the edge that bears.
        if (a.Keijyo != 2)
            p1.push_back(Fixed(a.p1, 2));
        if (a.Keijyo != 1)
            p2.push_back(Fixed(a.p2, 2));
    }
    EXPECT_EQ(Captures(text, std::regex(R"((?:^|\s)e =\s+(-?[0-9.]+) \(m\))")), e);
    EXPECT_EQ(Captures(text, std::regex(R"(ea = B /\s+[0-9.]+ =\s+([0-9.]+) \(m\))")), ea);
    EXPECT_EQ(Captures(text, std::regex(R"(=\s+(-?[0-9.]+)\s+\S+\s+Fa =)")), fk);
    EXPECT_EQ(Captures(text, std::regex(R"(Fa =\s+([0-9.]+))")), fsa);
    EXPECT_EQ(Captures(text, std::regex(R"(p1 =.*\s(-?[0-9]+\.[0-9][0-9])(?: \(kN/m2 ?\))?\s+\S+\s+qa =)")), p1);
    EXPECT_EQ(Captures(text, std::regex(R"(p2 =.*\s(-?[0-9]+\.[0-9][0-9])(?: \(kN/m2 ?\))?\s+\S+\s+qa =)")), p2);
}

INSTANTIATE_TEST_SUITE_P(ExampleWalls, ReportPdf,
                         ::testing::Values("key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"));

} // namespace
} // namespace kelpo
