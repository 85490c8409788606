/*
 * Checks how the viewer's raw argument text becomes a settings path, a file to show and that
 * file's folder, and what start-up then does on disk. The parsing tests pass the data and home
 * folders in as plain strings and touch no files. The StartUp tests work in temporary folders, one
 * of them by redirecting XDG_DATA_HOME. The caption, the joining of arguments and the path helpers
 * are checked at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "preview/core/command_line.h"
#include "preview/core/path_tools.h"
#include "test_support.h"

namespace preview {
namespace {

// One argument text and what must be read from it. Where message is true, the three paths are
// expected to be empty.
struct CommandLineCase {
    const char* name;
    const char* args;
    bool message;
    const char* ini;
    const char* file;
    const char* folder;
};

// The text after the closing quote of /INI="..." is one path, trimmed of outer blanks but keeping
// inner ones. Without /INI= the whole text is the path, less one outer pair of quotes: two dropped
// files "/a b/x.tmp" "/c/y.tmp" therefore stay one odd path with the inner quotes in it. The
// settings file is the given folder plus /Preview.ini, even after a Windows path.
const CommandLineCase kCases[] = {
    {"ini_argument", "/INI=\"/work/settings\" /tmp/~MT12.tmp", false, "/work/settings/Preview.ini",
     "/tmp/~MT12.tmp", "/tmp"},
    {"blanks_around_and_inside_path", "/INI=\"/work/settings\"  /my files/~MT12.tmp  ", false,
     "/work/settings/Preview.ini", "/my files/~MT12.tmp", "/my files"},
    {"ini_only_gives_no_file", "/INI=\"/work/settings\"", false, "/work/settings/Preview.ini", "", ""},
    {"dropped_quoted_path", "\"/my files/report.rtf\"", false, "/appdata/Morvenda/Preview/Preview.ini",
     "/my files/report.rtf", "/my files"},
    {"dropped_plain_path", "/data/report.tmp", false, "/appdata/Morvenda/Preview/Preview.ini",
     "/data/report.tmp", "/data"},
    {"lower_case_ini_is_a_path", "/ini=\"/s\" /t/a.tmp", false, "/appdata/Morvenda/Preview/Preview.ini",
     "/ini=\"/s\" /t/a.tmp", "/ini=\"/s\" /t"},
    {"several_dropped_files_are_one_path", "\"/a b/x.tmp\" \"/c/y.tmp\"", false,
     "/appdata/Morvenda/Preview/Preview.ini", "/a b/x.tmp\" \"/c/y.tmp", "/a b/x.tmp\" \"/c"},
    {"text_before_ini_is_dropped", "junk /INI=\"/s\" /t/a.tmp", false, "/s/Preview.ini", "/t/a.tmp", "/t"},
    {"windows_style_path", "/INI=\"C:\\Work\\Settings\" C:\\Temp\\~MT12.tmp", false,
     "C:\\Work\\Settings/Preview.ini", "C:\\Temp\\~MT12.tmp", "C:\\Temp"},
    {"empty_settings_folder_uses_the_user_folder", "/INI=\"\" /t/a.tmp", false,
     "/appdata/Morvenda/Preview/Preview.ini", "/t/a.tmp", "/t"},
    {"empty_argument_shows_message", "", true, "", "", ""},
    {"ini_without_closing_quote_shows_message", "/INI=\"/s /t/a.tmp", true, "", "", ""},
    {"single_double_quote_gives_no_file", "\"", false, "/appdata/Morvenda/Preview/Preview.ini", "", ""},
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, Parses)
{
    const CommandLineCase& c = GetParam();
    const CommandLine cl = ParseCommandLine(c.args, "/appdata", "/home/u");
    EXPECT_EQ(cl.show_message, c.message);
    EXPECT_EQ(cl.preview_ini_path, c.ini);
    EXPECT_EQ(cl.file, c.file);
    EXPECT_EQ(cl.print_file_folder, c.folder);
}

// The case name becomes part of the test name, so it must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Preview, CommandLineTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, SettingsNeverGoToTheRoot)
{
    // Without an application-data folder the home folder is used.
    EXPECT_EQ(ParseCommandLine("/t/a.tmp", "", "/home/u").preview_ini_path,
              "/home/u/Morvenda/Preview/Preview.ini");
    // Without either there is no settings file at all.
    const CommandLine cl = ParseCommandLine("/t/a.tmp", "", "");
    // A missing settings path does not stop the file from being read.
    EXPECT_EQ(cl.preview_ini_path, "");
    EXPECT_EQ(cl.file, "/t/a.tmp");
}

TEST(CommandLine, StartUpWritesDefaultsOnlyWhenMissing)
{
    test::TempDir dir;
    const std::string args = "/INI=\"" + dir.str() + "\" /t/a.tmp";
    const CommandLine first = StartUp(args);
    ASSERT_TRUE(FileExists(first.preview_ini_path));
    // An existing file is not completed or rewritten.
    test::WriteBytes(first.preview_ini_path, "[Page]\r\nPaperSize=A3\r\n");
    // The file holds a single key, so filling in defaults would change its bytes and show up
    // below.
    StartUp(args);
    EXPECT_EQ(test::ReadBytes(first.preview_ini_path), "[Page]\r\nPaperSize=A3\r\n");
}

TEST(CommandLine, StartUpWithMissingSettingsFolderCreatesNothing)
{
    test::TempDir dir;
    const std::string missing = dir.str() + "/missing";
    // A folder named by /INI= is not created when missing, unlike the user's own data folder in
    // the next test.
    const CommandLine cl = StartUp("/INI=\"" + missing + "\" /t/a.tmp");
    EXPECT_FALSE(cl.show_message);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(CommandLine, StartUpCreatesTheUserFoldersWhenMissing)
{
    // The application-data folder itself missing, and a fresh home without ~/.local.
    for (const char* missing : {"/share", "/home/.local/share"}) {
        test::TempDir dir;
        const char* old = std::getenv("XDG_DATA_HOME");
        // The value is copied because setenv may invalidate the pointer; afterwards old just tells
        // whether the variable was set.
        const std::string kept = old != nullptr ? old : "";
        const std::string data_home = dir.str() + missing;
        ::setenv("XDG_DATA_HOME", data_home.c_str(), 1);
        const CommandLine cl = StartUp("\"/my files/report.rtf\"");
        // Restored before the checks, so later tests in this process see the original environment.
        if (old != nullptr)
            ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(cl.file, "/my files/report.rtf");
        EXPECT_EQ(cl.preview_ini_path, data_home + "/Morvenda/Preview/Preview.ini");
        EXPECT_TRUE(FileExists(cl.preview_ini_path)) << missing;
    }
}

TEST(CommandLine, Caption)
{
    // The last number is padded to three digits, 45 to 045, while the middle one is written as it
    // is.
    EXPECT_EQ(PreviewCaption(3, 2, 0), "印刷ﾌﾟﾚﾋﾞｭｰ  Version 3.2.000");
    EXPECT_EQ(PreviewCaption(1, 10, 45), "印刷ﾌﾟﾚﾋﾞｭｰ  Version 1.10.045");
}

TEST(CommandLine, JoinArguments)
{
    // The program name is skipped and the rest joined by one blank. The path with a blank gets no
    // quotes; the parser takes the whole remainder as one path anyway.
    const char* argv[] = {"Preview", "/INI=\"/s\"", "/my files/a.tmp"};
    EXPECT_EQ(JoinArguments(3, argv), "/INI=\"/s\" /my files/a.tmp");
    EXPECT_EQ(JoinArguments(1, argv), "");
}

TEST(PathTools, FileAndFolderNames)
{
    // Both slash kinds separate. A drive colon ends the folder part for the name, yet C:b.tmp has
    // an empty folder name.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"C:\\a\\b.tmp", "b.tmp", "C:\\a"}, {"C:b.tmp", "b.tmp", ""}, {"b.tmp", "b.tmp", ""},
        {"/a/b.tmp", "b.tmp", "/a"},        {"/a/", "", "/a"},        {"", "", ""},
    };
    for (const auto& [path, name, folder] : cases) {
        EXPECT_EQ(GetFileName(path), name) << path;
        EXPECT_EQ(GetFolderName(path), folder) << path;
    }
}

TEST(PathTools, FileExistsAndMakeFolder)
{
    test::TempDir dir;
    const std::string sub = dir.str() + "/sub";
    EXPECT_TRUE(MakeFolder(sub));
    EXPECT_FALSE(MakeFolder(sub)); // exists already
    // One level is made at a time; a missing parent is a failure.
    EXPECT_FALSE(MakeFolder(dir.str() + "/no/parent"));
    EXPECT_FALSE(FileExists(sub)); // a folder is no file
    test::WriteBytes(sub + "/f.txt", "x");
    EXPECT_TRUE(FileExists(sub + "/f.txt"));
    EXPECT_FALSE(FileExists(""));
}

} // namespace
} // namespace preview
