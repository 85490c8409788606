/*
 * Checks reading and writing of INI files whose bytes are cp932 while callers pass UTF-8. The
 * tests place raw bytes in a scratch folder, go through IniReadValue, GetIniString or
 * CPrivateProfile, and compare either the value returned or the whole file byte for byte. The byte
 * comparison is what shows that a write leaves the other lines alone. Each test has its own
 * folder, so none sees a file written by another.
 */
#include "model/ini_file.h"
#include "model/private_profile.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kelpo {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

// "設定" and "値①" in cp932.
const std::string kSettei = "\x90\xdd\x92\xe8";
// The last byte, 0x40, is '@' when taken alone, so cp932 text has to be stepped through in whole
// characters, not bytes.
const std::string kAtaiMaru1 = "\x92\x6c\x87\x40";

// Covers the forms a reader meets: blanks around '=', a comment, a blank line, an empty value and
// a cp932 section. The closing [menumain] repeats the first section in other case, so Top=9999
// must never be the value found.
const std::string kSample = "[MenuMain]\r\n"
                            "Top=1200\r\n"
                            "Left = 345 \r\n"
                            "; a comment line\r\n"
                            "\r\n"
                            "[FileName]\r\n"
                            "FileName1=C:\\data\\a.klp\r\n"
                            "Empty=\r\n"
                            "Text=abc\r\n"
                            "Negative=-120\r\n"
                            "Mixed=12abc\r\n"
                            "[" + kSettei + "]\r\n"
                            "Name=" + kAtaiMaru1 + "\r\n"
                            "[menumain]\r\n"
                            "Top=9999\r\n";

TEST(IniFile, ReadsByCaseInsensitiveSectionAndKey)
{
    ScratchFolder dir;
    const std::string ini = dir.File("Kelpo.INI");
    WriteBytes(ini, kSample);
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } const cases[] = {
        {"MenuMain", "Top", "1200"},
        {"MENUMAIN", "top", "1200"}, // the first section of that name counts
        {"MenuMain", "Left", "345"},
        {"FileName", "filename1", "C:\\data\\a.klp"},
        {"FileName", "Empty", ""},
        {"FileName", "Missing", std::nullopt},
        {"Missing", "Top", std::nullopt},
        {"設定", "Name", "値①"},
        {"FileName", "Top", std::nullopt}, // keys belong to their own section
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniReadValue(ini, c.section, c.key), c.value) << c.section << "/" << c.key;
    // An absent file gives the same nullopt as an absent key; only an existing key with nothing
    // after '=' gives an empty string.
    EXPECT_EQ(IniReadValue(dir.File("none.ini"), "MenuMain", "Top"), std::nullopt);
}

TEST(IniFile, ProfileReadsGiveEmptyTextOrZeroWhenMissing)
{
    ScratchFolder dir;
    const std::string ini = dir.File("Kelpo.INI");
    WriteBytes(ini, kSample);
    struct Case {
        const char* section;
        const char* key;
        long number;
        const char* text;
    } const cases[] = {
        {"MenuMain", "Top", 1200, "1200"},     {"MenuMain", "Left", 345, "345"},
        {"FileName", "Text", 0, "abc"},        {"FileName", "Negative", -120, "-120"},
        {"FileName", "Mixed", 12, "12abc"},    {"FileName", "Empty", 0, ""},
        {"FileName", "Missing", 0, ""},        {"NoSection", "Top", 0, ""},
    };
    // The number and text reads can't tell an absent key from an empty one: both give 0 and "".
    // For "12abc" the number stops at the first letter and gives 12, while the text comes back
    // whole. GetIniString takes the path last, the class methods take it first.
    for (const auto& c : cases) {
        EXPECT_EQ(CPrivateProfile::GetValueLong(ini, c.section, c.key), c.number) << c.key;
        EXPECT_EQ(CPrivateProfile::GetValueString(ini, c.section, c.key), c.text) << c.key;
        EXPECT_EQ(GetIniString(c.section, c.key, ini), c.text) << c.key;
    }
    const std::string missing = dir.File("missing.ini");
    EXPECT_EQ(CPrivateProfile::GetValueLong(missing, "MenuMain", "Top"), 0);
    EXPECT_EQ(CPrivateProfile::GetValueString(missing, "MenuMain", "Top"), "");
    EXPECT_EQ(GetIniString("MenuMain", "Top", missing), "");
}

TEST(IniFile, ValueToLongTakesTheLeadingWholeNumber)
{
    struct Case {
        const char* text;
        long value;
    } const cases[] = {{"0", 0},    {"42", 42},   {" -7 ", -7},   {"+15", 15}, {"3.9", 3},
                       {"abc", 0},  {"", 0},      {"-", 0},       {"99999999999999999999999", 0}};
    // Blanks around the number are skipped, so " -7 " gives -7, and reading stops at the point in
    // "3.9". A number too large for long gives 0 and is not clamped to the largest long, as strtol
    // would do.
    for (const auto& c : cases)
        EXPECT_EQ(IniValueToLong(c.text), c.value) << c.text;
}

TEST(IniFile, WritingCreatesFileAndSection)
{
    ScratchFolder dir;
    const std::string ini = dir.File("Kelpo.INI");
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "MenuMain", "Top", "100"));
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "MenuMain", "Left", "200"));
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "InpQa", "Top", "300"));
    // The second key joins the existing section and the third opens a new one at the end of the
    // file. The name and '=' are written without blanks, and each line ends with CR LF.
    EXPECT_EQ(ReadBytes(ini), "[MenuMain]\r\nTop=100\r\nLeft=200\r\n[InpQa]\r\nTop=300\r\n");
    EXPECT_EQ(CPrivateProfile::GetValueLong(ini, "inpqa", "TOP"), 300);
}

TEST(IniFile, WritingReplacesOnlyTheKeyLine)
{
    ScratchFolder dir;
    const std::string ini = dir.File("Kelpo.INI");
    WriteBytes(ini, kSample);
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "menumain", "TOP", "77"));
    std::string expected = kSample;
    // 8 is the length of "Top=1200". The new line takes the caller's spelling of the key, TOP,
    // while the header keeps its own. find stops at the first match, so Top=9999 in the later
    // section is expected to stay.
    expected.replace(expected.find("Top=1200"), 8, "TOP=77");
    EXPECT_EQ(ReadBytes(ini), expected);

    // A new key goes behind the last line of its section, before the blank line.
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "MenuMain", "Width", "5"));
    // 18 is the length of the comment line with its CR LF, so the insertion point is the start of
    // the blank line that follows it.
    expected.insert(expected.find("; a comment line\r\n") + 18, "Width=5\r\n");
    EXPECT_EQ(ReadBytes(ini), expected);
    EXPECT_EQ(CPrivateProfile::GetValueString(ini, "MenuMain", "Width"), "5");
    EXPECT_EQ(CPrivateProfile::GetValueLong(ini, "MenuMain", "Top"), 77);
}

TEST(IniFile, WritesAndReadsCp932Values)
{
    ScratchFolder dir;
    const std::string ini = dir.File("Preview.ini");
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "設定", "ﾌｧｲﾙ", "値①～"));
    // Half-width katakana take one byte each, so the four-character key is four bytes, while the
    // other characters written here take two.
    EXPECT_EQ(ReadBytes(ini), "[" + kSettei + "]\r\n\xcc\xa7\xb2\xd9=" + kAtaiMaru1 + "\x81\x60\r\n");
    EXPECT_EQ(CPrivateProfile::GetValueString(ini, "設定", "ﾌｧｲﾙ"), "値①～");
}

TEST(IniFile, DoubleByteCharactersAreNotCaseFolded)
{
    // "ソ" is 0x83 0x5C and "ア" 0x83 0x41: a trail byte 0x41 ('A') must not match 'a'.
    ScratchFolder dir;
    const std::string ini = dir.File("x.ini");
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "S", "ア", "1"));
    EXPECT_EQ(CPrivateProfile::GetValueString(ini, "S", "ア"), "1");
    // The escapes are the UTF-8 bytes of the same key, so this lookup does not depend on how the
    // source file is encoded.
    EXPECT_EQ(IniReadValue(ini, "S", "\xE3\x82\xA2"), "1");
    const std::string bytes = ReadBytes(ini);
    std::string folded = bytes;
    // The file begins with "[S]" and CR LF, five bytes, then 0x83 0x41. The search from index 4
    // therefore lands on index 6, the trail byte of the key.
    folded[folded.find('\x41', 4)] = 'a'; // 0x83 0x61 is another character
    WriteBytes(ini, folded);
    // A lookup that lowered every byte would turn 0x41 into 0x61 and find this other key.
    EXPECT_EQ(IniReadValue(ini, "S", "ア"), std::nullopt);
}

TEST(IniFile, LongValuesComeBackWhole)
{
    ScratchFolder dir;
    const std::string ini = dir.File("Kelpo.INI");
    // Well over 300 bytes, so a read through a fixed 256-byte buffer would cut it, and the
    // double-byte characters at the end would be lost first.
    const std::string longPath = "/home/user/" + std::string(300, 'x') + "/設計.klp";
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "FileName", "FileName1", longPath));
    EXPECT_EQ(CPrivateProfile::GetValueString(ini, "FileName", "FileName1"), longPath);
}

TEST(IniFile, RefusesWhatCannotReadBack)
{
    ScratchFolder dir;
    const std::string ini = dir.File("Kelpo.INI");
    WriteBytes(ini, kSample);
    // Each case would change the structure of the file or lose text. A line break in the value
    // would let "[Evil]" start a section, '=' in a key would move the split between key and value,
    // ']' would end the header early, and a key starting with '[' would read as a header. The
    // emoji has no cp932 form.
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } const cases[] = {
        {"MenuMain", "Top", "1\r\n[Evil]"}, {"MenuMain", "To\np", "1"}, {"Menu\rMain", "Top", "1"},
        {"MenuMain", "a=b", "1"},           {"Menu]Main", "Top", "1"},  {"", "Top", "1"},
        {"MenuMain", "", "1"},              {"MenuMain", "[Top", "1"},  {"MenuMain", "Top", "😀"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(CPrivateProfile::SetValueString(ini, c.section, c.key, c.value)) << c.section << "/" << c.key;
    // Compared once after all the cases: a refused write must not touch the file at all.
    EXPECT_EQ(ReadBytes(ini), kSample);
}

TEST(IniFile, StorableValuesAreThoseThatReadBackTheSame)
{
    ScratchFolder dir;
    const std::string ini = dir.File("Kelpo.INI");
    // Two reasons make a value unstorable besides a line break. It may hold a character that cp932
    // lacks, or blanks at its ends: reading trims them, as "Left = 345 " shows, so " lead" would
    // come back as "lead".
    struct Case {
        const char* value;
        bool storable;
    } const cases[] = {
        {"/home/u/壁/a.klp", true}, {"ｶﾀｶﾅ①", true},       {"", true},
        {"/home/u/한글.klp", false}, {"/home/u/𠮷.klp", false}, {"/home/u/café.klp", false},
        {"a\nb", false},            {" lead", false},          {"trail\t", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IniValueStorable(c.value), c.storable) << c.value;
        // What is storable is written and reads back unchanged.
        if (c.storable) {
            // All storable cases write the same key, so each also replaces the value before it,
            // the last one with an empty value.
            ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "FileName", "FileName1", c.value)) << c.value;
            EXPECT_EQ(CPrivateProfile::GetValueString(ini, "FileName", "FileName1"), c.value);
        }
    }
}

TEST(IniFile, FileEndingWithoutLineEndGetsOne)
{
    ScratchFolder dir;
    const std::string ini = dir.File("a.ini");
    // The last line has no CR LF. Appending to it directly would give "X=1Y=2", one key with a
    // wrong value, so the line end has to be added first.
    WriteBytes(ini, "[A]\r\nX=1");
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "A", "Y", "2"));
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "B", "Z", "3"));
    EXPECT_EQ(ReadBytes(ini), "[A]\r\nX=1\r\nY=2\r\n[B]\r\nZ=3\r\n");
}

TEST(IniFile, WriteKeepsPermissionsAndLeavesNoTemporaryFile)
{
    ScratchFolder dir;
    const std::string ini = dir.File("Kelpo.INI");
    WriteBytes(ini, kSample);
    // A mode without access for others, so a file newly created with the usual 0644 in place of
    // the old one would show up below.
    ASSERT_EQ(::chmod(ini.c_str(), 0640), 0);
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini, "MenuMain", "Top", "1"));
    struct stat st {};
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    // The INI file is the one entry expected; a temporary file left beside it would make the count
    // 2.
    EXPECT_EQ(entries, 1);
}

TEST(IniFile, WriteIntoMissingFolderFails)
{
    ScratchFolder dir;
    // The parent folders are not created on the way: the write reports false and the caller has to
    // make the folder first.
    EXPECT_FALSE(CPrivateProfile::SetValueString(dir.File("no/such/Kelpo.INI"), "A", "B", "C"));
}

} // namespace
} // namespace kelpo
