/*
 * Checks how Preview.ini is created and read back. CreateINIFile writes the table
 * kDefaultSettings, tests change single keys through CPrivateProfile, and LoadSettings or
 * LoadWordSettings reads the result for the viewer or the Word export. The central rule is that a
 * missing, unreadable or out-of-range value falls back to that of a fresh file, so many
 * comparisons are against fresh settings. Files live in temporary folders, so no test sees
 * another's changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <vector>

#include "model/private_profile.h"
#include "preview/core/docx_report.h"
#include "preview/core/settings_file.h"
#include "test_support.h"

namespace preview {
namespace {

struct ValueCaseLiteral {
    const char* section;
    const char* key;
    const char* value;
};

TEST(SettingsFile, DefaultFileHoldsExactlyTheFortySixKeys)
{
    test::TempDir dir;
    const std::string ini = dir.str() + "/Preview.ini";
    // The count is written out here and below, so adding or removing a default key means changing
    // this test as well.
    ASSERT_EQ(std::size(kDefaultSettings), 46u);
    CreateINIFile(ini);
    const std::string bytes = test::ReadBytes(ini);
    std::size_t key_lines = 0;
    std::size_t sections = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t end = bytes.find("\r\n", pos);
        // A last line without a line end still counts: end becomes the file size, and pos = end +
        // 2 then ends the loop.
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.front() == '[')
            ++sections;
        else if (line.find('=') != std::string::npos)
            ++key_lines;
        pos = end + 2;
    }
    EXPECT_EQ(key_lines, 46u);
    EXPECT_EQ(sections, 6u);
    EXPECT_EQ(bytes.find("[Preview]"), std::string::npos);
    // Reading back through the profile class checks that section, key and value survive the
    // conversion to cp932 and back, Japanese font names included.
    for (const DefaultSetting& s : kDefaultSettings)
        EXPECT_EQ(kelpo::CPrivateProfile::GetValueString(ini, std::string(s.section), std::string(s.key)),
                  s.value)
            << s.section << "/" << s.key;
    // The file is cp932.
    EXPECT_NE(bytes.find(test::Cp932("(ﾌｧｲﾙ名)%f")), std::string::npos);
}

TEST(SettingsFile, DefaultFileWritesItsKeysInOrder)
{
    test::TempDir dir;
    const std::string ini = dir.str() + "/Preview.ini";
    CreateINIFile(ini);
    const std::string bytes = test::ReadBytes(ini);
    // Section and key of every key line, in file order.
    std::vector<std::string> written;
    std::string section;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.front() == '[')
            section = line.substr(1, line.size() - 2);
        else if (const std::size_t eq = line.find('='); eq != std::string::npos)
            written.push_back(section + "/" + line.substr(0, eq));
        pos = end + 2;
    }
    std::vector<std::string> expected;
    for (const DefaultSetting& s : kDefaultSettings)
        expected.push_back(std::string(s.section) + "/" + std::string(s.key));
    EXPECT_EQ(written, expected);
    // Values that no reader of the page settings looks at.
    const ValueCaseLiteral literal[] = {
        {"StdFont", "Color", "0"},  {"Font1", "Name", "ＭＳ 明朝"}, {"Font1", "Size", "10"},
        {"Font1", "UnderLine", "0"}, {"Header", "FontColor", "0"},  {"Footer", "FontUnderLine", "0"},
    };
    for (const ValueCaseLiteral& v : literal)
        EXPECT_EQ(kelpo::CPrivateProfile::GetValueString(ini, v.section, v.key), v.value)
            << v.section << "/" << v.key;
}

// Lengths are stored in mm and loaded in twips, 1440 to the inch of 25.4 mm: 25 mm is 1417.3,
// rounded to 1417, and 15 mm is 850.4, rounded to 850. The three header and footer parts are left,
// centre and right, in that order.
TEST(SettingsFile, DefaultsGiveThePageSettings)
{
    test::TempDir dir;
    const std::string ini = dir.str() + "/Preview.ini";
    CreateINIFile(ini);
    const PageSettings s = LoadSettings(ini);
    EXPECT_EQ(s.printer_device, "");
    EXPECT_EQ(s.std_font_name, "ＭＳ 明朝");
    EXPECT_DOUBLE_EQ(s.size0, 10.0);
    EXPECT_DOUBLE_EQ(s.size1, 8.0);
    EXPECT_EQ(s.paper_code, 9);
    EXPECT_EQ(s.orientation, Orientation::Portrait);
    EXPECT_EQ(s.margins, (Margins{1417, 1417, 1417, 1417})); // 25 mm
    EXPECT_EQ(s.page_counter, 0);
    EXPECT_TRUE(s.header.on);
    EXPECT_EQ(s.header.distance, 850); // 15 mm
    EXPECT_EQ(s.header.part_on, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(s.header.part_text[0], "(日付)%d (時間)%t");
    EXPECT_EQ(s.header.part_text[2], "(ﾌｧｲﾙ名)%f");
    EXPECT_DOUBLE_EQ(s.header.font_size, 8.0);
    EXPECT_TRUE(s.footer.on);
    EXPECT_EQ(s.footer.part_on, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(s.footer.part_text[1], "- %p -");
    EXPECT_EQ(s.footer.font_name, "Courier New");
}

// The settings of a fresh Preview.ini, as its readers take them.
PageSettings FreshSettings()
{
    test::TempDir dir;
    const std::string ini = dir.str() + "/Preview.ini";
    CreateINIFile(ini);
    return LoadSettings(ini);
}

// A file that cannot be read gives the fresh settings, as a fresh file does: missing,
// larger than the bound of settings files, or no file at all.
TEST(SettingsFile, AFileThatCannotBeReadGivesTheFreshSettings)
{
    const PageSettings fresh = FreshSettings();
    // Pins one real value, so that the comparisons below cannot pass merely because every load
    // gives an empty struct.
    EXPECT_EQ(fresh.margins, (Margins{1417, 1417, 1417, 1417}));
    EXPECT_TRUE(fresh.header.on);
    EXPECT_EQ(LoadSettings("/nonexistent/Preview.ini"), fresh);
    EXPECT_EQ(LoadSettings(""), fresh);
    test::TempDir dir;
    const std::string large = dir.str() + "/Preview.ini";
    // The valid Top(mm)=10 comes before the filler of 1,048,576 bytes. If only the start of an
    // oversized file were read, the top margin would be 567 instead of the fresh 1417.
    test::WriteBytes(large, "[Page]\r\nTop(mm)=10\r\n;" + std::string(1u << 20, 'x') + "\r\n");
    EXPECT_EQ(LoadSettings(large), fresh);
    // A file with only some keys: each missing one is the fresh one.
    const std::string some = dir.str() + "/Some.ini";
    test::WriteBytes(some, "[Page]\r\nTop(mm)=10\r\n[Header]\r\nstrL=\r\n");
    PageSettings expected = fresh;
    // 10 mm is 566.9 twips, rounded to 567. The Word settings below keep whole millimetres
    // instead.
    expected.margins.top = 567;
    expected.header.part_text[0] = ""; // an empty text is a text
    EXPECT_EQ(LoadSettings(some), expected);
    EXPECT_EQ(LoadWordSettings(some).top_mm, 10);
    EXPECT_EQ(LoadWordSettings(some).left_mm, 25);
}

struct ValueCase {
    const char* section;
    const char* key;
    const char* value;
};

TEST(SettingsFile, ValuesAreReadAsTheirReadersTakeThem)
{
    test::TempDir dir;
    const std::string ini = dir.str() + "/Preview.ini";
    // No default file is created first: the first SetValueString makes the file, and it holds
    // nothing but these keys.
    const ValueCase values[] = {
        {"Page", "PaperSize", "B5"},  {"Page", "Orientation", "y"},    {"Page", "Top(mm)", "12.5"},
        {"Page", "Left(mm)", "1e1"},  {"Page", "PageInit", "-3"},      {"Header", "flg", "0"},
        {"Footer", "flg", "1.9"},     {"Footer", "FontSize", "9.5pt"}, {"StdFont", "Size0", " 12 "},
        {"Header", "Margin(mm)", "0"}, {"Footer", "strC", ""},
    };
    for (const ValueCase& v : values)
        ASSERT_TRUE(kelpo::CPrivateProfile::SetValueString(ini, v.section, v.key, v.value));
    const PageSettings s = LoadSettings(ini);
    EXPECT_EQ(s.paper_code, 13);
    EXPECT_EQ(s.orientation, Orientation::Portrait); // only an upper-case Y turns the paper
    EXPECT_EQ(s.margins.top, 709);                   // 12.5 mm = 708.66 twips
    EXPECT_EQ(s.margins.left, 567);                  // 10 mm
    // The counter holds one less than PageInit: -3 gives -4, just as the fresh file gives 0.
    EXPECT_EQ(s.page_counter, -4);
    EXPECT_FALSE(s.header.on);
    // The flag 1.9 is read as the whole number 1 and so counts as on, whereas a flag of 2 is out
    // of range and falls back to the fresh value.
    EXPECT_TRUE(s.footer.on); // digits up to the first other character
    EXPECT_DOUBLE_EQ(s.footer.font_size, 9.5);
    EXPECT_DOUBLE_EQ(s.size0, 12.0);
    EXPECT_EQ(s.header.distance, 0);
    EXPECT_EQ(s.footer.part_text[1], "");
}

// Every number and flag of the page settings that cannot be read, or that lies outside
// its range, takes the value of the fresh file, in the viewer and in the Word export.
TEST(SettingsFile, ADamagedValueTakesTheFreshOne)
{
    // Tried on every key below. 1e308 still fits a double but no key's range, while 1e400 is too
    // large even for a double. The empty string belongs here because these keys are numbers and
    // flags; for a text key it is a valid value.
    const char* const unreadable[] = {"", "NaN", "nan", "inf", "-inf", "abc", "1e308", "-1e308", "1e400", "--1"};
    struct KeyCase {
        const char* section;
        const char* key;
        std::vector<const char*> outside; // values outside the key's range
    };
    // Several values lie just past a limit: 0.99 for a font size, 105.1 for a margin on A4, 10000
    // for PageInit. If a range is changed, these have to move with it.
    const KeyCase keys[] = {
        {"StdFont", "Size0", {"0", "-10", "0.5", "1639", "2147483647"}},
        {"StdFont", "Size1", {"0", "0.99", "1e4"}},
        {"Page", "Top(mm)", {"-1", "105.1", "2147483647"}},
        {"Page", "Bottom(mm)", {"-0.1", "106"}},
        {"Page", "Left(mm)", {"-50", "999999999"}},
        {"Page", "Right(mm)", {"-1", "200"}},
        {"Page", "PageInit", {"10000", "-10000", "2147483647"}},
        {"Header", "flg", {"2", "-1"}},
        {"Header", "Margin(mm)", {"-1", "1000", "1e9"}},
        {"Header", "flgL", {"2"}},
        {"Header", "flgC", {"-1"}},
        {"Header", "flgR", {"9"}},
        {"Header", "FontSize", {"0", "1e9"}},
        {"Header", "FontBold", {"2"}},
        {"Header", "FontItalic", {"-1"}},
        {"Header", "FontUnderLine", {"7"}},
        {"Footer", "flg", {"3"}},
        {"Footer", "Margin(mm)", {"-15", "99999"}},
        {"Footer", "flgC", {"2"}},
        {"Footer", "FontSize", {"-8", "1700"}},
    };
    const PageSettings fresh = FreshSettings();
    test::TempDir dir;
    const std::string freshIni = dir.str() + "/Fresh.ini";
    CreateINIFile(freshIni);
    const WordSettings freshWord = LoadWordSettings(freshIni);
    for (const KeyCase& k : keys) {
        std::vector<const char*> values(std::begin(unreadable), std::end(unreadable));
        values.insert(values.end(), k.outside.begin(), k.outside.end());
        for (const char* value : values) {
            const std::string ini = dir.str() + "/Preview.ini";
            // Every value starts from a new copy of the fresh file, so exactly one key is damaged
            // at a time. Without overwrite_existing the copy would throw from the second round on,
            // when the target already exists.
            std::filesystem::copy_file(freshIni, ini, std::filesystem::copy_options::overwrite_existing);
            ASSERT_TRUE(kelpo::CPrivateProfile::SetValueString(ini, k.section, k.key, value));
            // Whole settings are compared, not just the damaged key, so a bad value must not
            // disturb its neighbours either.
            EXPECT_EQ(LoadSettings(ini), fresh) << k.section << "/" << k.key << "=" << value;
            EXPECT_EQ(LoadWordSettings(ini), freshWord) << k.section << "/" << k.key << "=" << value;
        }
    }
}

// A margin lies between 0 and half the paper's shorter side, so that the text starts on
// the paper and opposite margins never cross; one outside is the fresh 25 mm.
TEST(SettingsFile, MarginsLieBetweenZeroAndHalfThePapersShorterSide)
{
    struct MarginCase {
        const char* paper;
        const char* value;
        int twips;
    };
    // A4 is 210 mm wide, so 105 mm, or 5953 twips, is just allowed. A3 has a shorter side of 297
    // mm, which puts the limit between 148 and 149. Half of A5's 8391 twips is 4195 in whole
    // twips: 73.99 mm is 4194.7 and rounds to that, while 74 mm is 4195.3 and falls outside. User
    // paper accepts 105 mm as A4 does.
    const MarginCase cases[] = {
        {"A4", "105", 5953}, {"A4", "105.1", 1417}, {"A4", "99", 5613}, {"A4", "0", 0},
        {"A3", "148", 8391}, {"A3", "149", 1417},   {"A5", "73.99", 4195}, {"A5", "74", 1417},
        {"User", "105", 5953},
    };
    for (const MarginCase& c : cases) {
        test::TempDir dir;
        const std::string ini = dir.str() + "/Preview.ini";
        CreateINIFile(ini);
        ASSERT_TRUE(kelpo::CPrivateProfile::SetValueString(ini, "Page", "PaperSize", c.paper));
        // All four margins get the same value, so each is held to the shorter side, top and bottom
        // included.
        for (const char* key : {"Top(mm)", "Bottom(mm)", "Left(mm)", "Right(mm)"})
            ASSERT_TRUE(kelpo::CPrivateProfile::SetValueString(ini, "Page", key, c.value));
        const PageSettings s = LoadSettings(ini);
        EXPECT_EQ(s.margins, (Margins{c.twips, c.twips, c.twips, c.twips})) << c.paper << " " << c.value;
    }
}

TEST(SettingsFile, PaperCodes)
{
    // The codes are the Windows paper numbers. Names must match exactly, upper case included;
    // anything else, even an empty name, gives 9 for A4.
    const std::pair<const char*, int> cases[] = {{"A3", 8},  {"A4", 9},  {"A5", 11},
                                                 {"B4", 12}, {"B5", 13}, {"User", 256},
                                                 {"", 9},    {"a3", 9},  {"Letter", 9}};
    for (const auto& [text, code] : cases)
        EXPECT_EQ(PaperCodeOf(text), code) << text;
}

TEST(SettingsFile, ViewerKeysRoundTrip)
{
    test::TempDir dir;
    const std::string ini = dir.str() + "/Preview.ini";
    // A width of 0 is what a caller sees when no geometry has been stored yet, here because the
    // file does not exist.
    EXPECT_EQ(ReadViewerGeometry(ini).width, 0);
    WriteViewerGeometry(ini, WindowGeometry{120, -15, 9000, 7000});
    // The printer is written after the geometry into the same file, so the reads below also show
    // that one writer keeps the other's keys. The left edge of -15 checks that a negative position
    // survives.
    WritePrinterDevice(ini, "PDF Printer");
    const WindowGeometry g = ReadViewerGeometry(ini);
    EXPECT_EQ(g.top, 120);
    EXPECT_EQ(g.left, -15);
    EXPECT_EQ(g.width, 9000);
    EXPECT_EQ(g.height, 7000);
    EXPECT_EQ(LoadSettings(ini).printer_device, "PDF Printer");
}

} // namespace
} // namespace preview
