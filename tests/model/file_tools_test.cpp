/*
 * Checks the file, folder and process helpers against the real file system. Tests that need files
 * work in a ScratchFolder, and ScopedEnv steers the helpers that look at TMPDIR, HOME or
 * XDG_DATA_HOME. The helpers report failure by false or by empty text, so a test first checks the
 * answer and then what is on disk, because a refusal must leave existing files alone. Several
 * tests build on each other's helpers, such as KillFile before RemoveDir.
 */
#include "model/tools.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace kelpo {
namespace {

using test::ReadBytes;
using test::ScopedEnv;
using test::ScratchFolder;
using test::WriteBytes;

// Any failure of stat counts as absent. It follows links, so a link to nothing is absent too.
bool Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The file is made at once and not just named, which keeps the second call from giving the same
// path. TMPDIR ends in a slash here, and the files must still lie directly in the folder.
TEST(GetTempFilePath, MakesDistinctEmptyFilesInTheTemporaryFolder)
{
    ScratchFolder dir;
    ScopedEnv tmp("TMPDIR", dir.Path() + "/");
    const std::string a = GetTempFilePath();
    const std::string b = GetTempFilePath();
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b);
    for (const auto& p : {a, b}) {
        const std::filesystem::path path(p);
        EXPECT_EQ(path.parent_path().string(), dir.Path());
        EXPECT_EQ(path.filename().string().rfind("~MT", 0), 0u) << p;
        EXPECT_EQ(path.extension().string(), ".tmp") << p;
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << p;
        EXPECT_EQ(std::filesystem::file_size(path), 0u) << p;
    }
}

// A relative TMPDIR is taken from the working folder: the path names the file from
// any other working folder as well.
TEST(GetTempFilePath, RelativeTmpdirGivesAnAbsolutePath)
{
    ScratchFolder dir;
    const std::filesystem::path relative = std::filesystem::relative(dir.Path());
    // Makes sure that the test tries what it is meant to: with an absolute path here the checks
    // below would prove nothing.
    ASSERT_TRUE(relative.is_relative()) << relative;
    ScopedEnv tmp("TMPDIR", relative.string());
    const std::filesystem::path folder = TemporaryFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    // Compares the folders themselves and not their text, as the absolute path may still contain
    // "..".
    EXPECT_TRUE(std::filesystem::equivalent(folder, dir.Path())) << folder;
    const std::filesystem::path p = GetTempFilePath();
    EXPECT_TRUE(p.is_absolute()) << p;
    EXPECT_TRUE(std::filesystem::equivalent(p.parent_path(), dir.Path())) << p;
    EXPECT_TRUE(KillFile(p.string()));
}

TEST(GetTempFilePath, UnsetTmpdirUsesTmp)
{
    ScopedEnv tmp("TMPDIR", std::nullopt);
    const std::string p = GetTempFilePath();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.rfind("/tmp/~MT", 0), 0u) << p;
    // The file lies in the real /tmp, outside any scratch folder, so the test has to remove it
    // itself.
    EXPECT_TRUE(KillFile(p));
}

// The temporary folder is not created on demand; callers must check for empty text before they use
// the path.
TEST(GetTempFilePath, MissingFolderGivesEmptyText)
{
    ScratchFolder dir;
    ScopedEnv tmp("TMPDIR", dir.File("missing"));
    EXPECT_EQ(GetTempFilePath(), "");
}

TEST(KillFile, DeletesFilesOnly)
{
    ScratchFolder dir;
    const std::string f = dir.File("a.txt");
    WriteBytes(f, "x");
    EXPECT_TRUE(KillFile(f));
    EXPECT_FALSE(Exists(f));
    // A file already gone counts as a failure, so false does not mean that the file is still
    // there.
    EXPECT_FALSE(KillFile(f));
    EXPECT_FALSE(KillFile(dir.Path())); // a folder is not deleted
    EXPECT_TRUE(Exists(dir.Path()));
    EXPECT_FALSE(KillFile(""));
}

// A missing parent is not made, and a folder already there gives false. A caller that only needs
// the folder to exist must not take false for an error by itself.
TEST(MakeDir, CreatesOneLevel)
{
    ScratchFolder dir;
    const std::string sub = dir.File("Morvenda");
    EXPECT_TRUE(MakeDir(sub));
    EXPECT_TRUE(std::filesystem::is_directory(sub));
    WriteBytes(sub + "/keep.txt", "keep");
    EXPECT_FALSE(MakeDir(sub)); // exists already: untouched
    EXPECT_EQ(ReadBytes(sub + "/keep.txt"), "keep");
    EXPECT_FALSE(MakeDir(dir.File("no/parent")));
    EXPECT_FALSE(Exists(dir.File("no")));
}

TEST(MakeTempFolder, MakesDistinctPrivateFoldersInTheTemporaryFolder)
{
    ScratchFolder dir;
    ScopedEnv tmp("TMPDIR", dir.Path());
    const std::string a = MakeTempFolder();
    const std::string b = MakeTempFolder();
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b);
    for (const auto& p : {a, b}) {
        const std::filesystem::path path(p);
        EXPECT_EQ(path.parent_path().string(), dir.Path());
        EXPECT_EQ(path.filename().string().rfind("~MT", 0), 0u) << p;
        EXPECT_TRUE(std::filesystem::is_empty(path)) << p;
        // Only the owner may read, write or enter the folder (mode 0700), so other users cannot
        // see what a run puts there.
        EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
    }
    ScopedEnv missing("TMPDIR", dir.File("missing"));
    EXPECT_EQ(MakeTempFolder(), "");
}

// The check for an existing file and the creation must act as one, with the answer telling whether
// this call made the file. CreateEmptyFile, by contrast, empties a file that is there.
TEST(CreateNewFile, NeverTakesWhatIsThere)
{
    ScratchFolder dir;
    const std::string f = dir.File("擁壁A.tmp");
    EXPECT_TRUE(CreateNewFile(f));
    EXPECT_EQ(std::filesystem::file_size(f), 0u);
    WriteBytes(f, "kept");
    EXPECT_FALSE(CreateNewFile(f));
    EXPECT_EQ(ReadBytes(f), "kept");
    // The link points to nothing, so following it would create "elsewhere"; the check after the
    // refusal shows that this did not happen.
    std::filesystem::create_symlink(dir.File("elsewhere"), dir.File("link.tmp"));
    EXPECT_FALSE(CreateNewFile(dir.File("link.tmp"))); // a link is not followed
    EXPECT_FALSE(Exists(dir.File("elsewhere")));
    EXPECT_FALSE(CreateNewFile(dir.File("missing/x.tmp")));
    EXPECT_FALSE(CreateNewFile(""));
}

// The folder goes only after its last file has been deleted, so a caller removes its own files
// first and whatever else lies there survives. A plain file is refused as well.
TEST(RemoveDir, RemovesEmptyFoldersOnly)
{
    ScratchFolder dir;
    const std::string sub = dir.File("run");
    ASSERT_TRUE(MakeDir(sub));
    WriteBytes(sub + "/report.pdf", "the user's");
    EXPECT_FALSE(RemoveDir(sub)); // what is left in it stays
    EXPECT_EQ(ReadBytes(sub + "/report.pdf"), "the user's");
    EXPECT_FALSE(RemoveDir(sub + "/report.pdf"));
    ASSERT_TRUE(KillFile(sub + "/report.pdf"));
    EXPECT_TRUE(RemoveDir(sub));
    EXPECT_FALSE(Exists(sub));
    EXPECT_FALSE(RemoveDir(sub));
    EXPECT_FALSE(RemoveDir(""));
}

// The old content is lost on the second call. A missing parent folder and a path that is itself a
// folder are refused.
TEST(CreateEmptyFile, CreatesOrEmpties)
{
    ScratchFolder dir;
    const std::string f = dir.File("print.txt");
    EXPECT_TRUE(CreateEmptyFile(f));
    EXPECT_EQ(std::filesystem::file_size(f), 0u);
    WriteBytes(f, "old text\r\n");
    EXPECT_TRUE(CreateEmptyFile(f));
    EXPECT_EQ(std::filesystem::file_size(f), 0u);
    EXPECT_FALSE(CreateEmptyFile(dir.File("missing/print.txt")));
    EXPECT_FALSE(CreateEmptyFile(dir.Path()));
}

// Lines are ended anew with CR LF whatever they ended with. A last line "b" without an end gets
// one, so the next append starts on a line of its own, while an empty source adds nothing at all.
// A form feed is part of its line, and cp932 bytes pass through unconverted.
TEST(AppendFile, EveryLineArrivesWithCrLf)
{
    struct Case {
        const char* name;
        std::string destination;
        std::string source;
        std::string expected;
    } const cases[] = {
        {"crlf lines", "head\r\n", "a\r\nb\r\n", "head\r\na\r\nb\r\n"},
        {"last line without line end", "", "a\r\nb", "a\r\nb\r\n"},
        {"lf lines", "", "a\nb\n", "a\r\nb\r\n"},
        {"form feed kept inside the line", "x\r\n", "\fchapter\r\n", "x\r\n\fchapter\r\n"},
        {"empty lines kept", "", "\r\n\r\na\r\n", "\r\n\r\na\r\n"},
        {"cp932 bytes copied", "", "\x90\xdd\x92\xe8\x81\x60\r\n", "\x90\xdd\x92\xe8\x81\x60\r\n"},
        {"empty source", "keep\r\n", "", "keep\r\n"},
    };
    for (const auto& c : cases) {
        ScratchFolder dir;
        const std::string dest = dir.File("dest.txt");
        const std::string src = dir.File("src.txt");
        WriteBytes(dest, c.destination);
        WriteBytes(src, c.source);
        EXPECT_TRUE(AppendFile(dest, src)) << c.name;
        EXPECT_EQ(ReadBytes(dest), c.expected) << c.name;
        // The source is only read, also where its line ends differ from those written.
        EXPECT_EQ(ReadBytes(src), c.source) << c.name;
    }
}

// The destination is opened before the source is looked for, so a failed append can leave a new
// empty file behind. That the destination exists is therefore no sign of success.
TEST(AppendFile, MissingSourceFailsAndLeavesDestinationEmptyOrUnchanged)
{
    ScratchFolder dir;
    const std::string dest = dir.File("dest.txt");
    EXPECT_FALSE(AppendFile(dest, dir.File("missing.txt")));
    ASSERT_TRUE(Exists(dest)); // opened for appending first
    EXPECT_EQ(std::filesystem::file_size(dest), 0u);
    WriteBytes(dest, "keep\r\n");
    EXPECT_FALSE(AppendFile(dest, dir.File("missing.txt")));
    EXPECT_EQ(ReadBytes(dest), "keep\r\n");
    EXPECT_FALSE(AppendFile(dir.File("no/dest.txt"), dest));
}

// A file read while it grows by its own lines might never come to its end. The second path spells
// the same file with "/./", so comparing the path texts would not be enough.
TEST(AppendFile, FileIsNotAppendedToItself)
{
    ScratchFolder dir;
    const std::string f = dir.File("chapter.txt");
    WriteBytes(f, "line\r\n");
    EXPECT_FALSE(AppendFile(f, f));
    EXPECT_FALSE(AppendFile(f, dir.Path() + "/./chapter.txt"));
    EXPECT_EQ(ReadBytes(f), "line\r\n");
}

// An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME, and a slash at
// the end of either variable is dropped. Each block has its own ScopedEnv objects, so one setting
// does not reach into the next.
TEST(Folders, LocalAppDataFollowsXdgDataHome)
{
    ScratchFolder dir;
    {
        ScopedEnv xdg("XDG_DATA_HOME", dir.Path() + "/data/");
        EXPECT_EQ(GetLocalAppDataPath(), dir.Path() + "/data");
        EXPECT_EQ(UserDataFolderPath("Kelpo"), dir.Path() + "/data/Morvenda/Kelpo");
        EXPECT_EQ(UserSettingsFilePath("Preview", "Preview.ini"), dir.Path() + "/data/Morvenda/Preview/Preview.ini");
        // These functions only put paths together; making the folders is left to the caller.
        EXPECT_FALSE(Exists(dir.Path() + "/data")); // nothing is created
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
        ScopedEnv home("HOME", dir.Path());
        EXPECT_EQ(GetLocalAppDataPath(), dir.Path() + "/.local/share");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/path"); // not absolute: ignored
        ScopedEnv home("HOME", dir.Path());
        EXPECT_EQ(GetLocalAppDataPath(), dir.Path() + "/.local/share");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "");
        ScopedEnv home("HOME", dir.Path() + "/");
        EXPECT_EQ(GetLocalAppDataPath(), dir.Path() + "/.local/share");
    }
}

TEST(Folders, ProgramFolderHoldsTheRunningProgram)
{
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    // The running program is the test itself, so this holds only while its executable is called
    // test_model.
    EXPECT_TRUE(std::filesystem::exists(folder + "/test_model"));
    EXPECT_EQ(ProgramDataFilePath("Kelpo.FMT"), folder + "/Kelpo.FMT");
    EXPECT_EQ(ProgramDataFolderPath("help"), folder + "/help");
}

// The first selected element wins when two are marked. With none selected, or with an empty group,
// the answer is 1, so a caller cannot tell that from a selected first option.
TEST(SelectedOptionIndex, FirstSelectedElementOrOne)
{
    struct Case {
        std::vector<OptionButtonState> group;
        long expected;
    } const cases[] = {
        {{{1, false}, {2, true}}, 2},
        {{{1, false}, {2, false}}, 1},
        {{{1, true}, {2, true}}, 1},
        {{{1, false}, {2, false}, {3, true}}, 3},
        {{}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectedOptionIndex(c.group), c.expected);
}

TEST(CSystemShell, StartsAndWaits)
{
    ScratchFolder dir;
    const std::string marker = dir.File("ran");
    // The argument list reaches the program unsplit and unexpanded.
    EXPECT_TRUE(CSystem::Shell("/usr/bin/touch", {marker}, 1L, true));
    // The file can be relied on right after the call only because the last argument made Shell
    // wait for the program to end.
    EXPECT_TRUE(Exists(marker));
    // A command shell would split this name at the blank and the semicolon and expand the rest.
    // One file of exactly this name shows that the argument went through as it is.
    const std::string odd = dir.File("a b;$(x)");
    // A bare program name is found too, and the wait argument may come as the text "1".
    EXPECT_TRUE(CSystem::Shell("touch", {odd}, 1L, std::string("1")));
    EXPECT_TRUE(Exists(odd));
    EXPECT_TRUE(CSystem::Shell("/bin/true", {}, {}, {}));
    EXPECT_TRUE(CSystem::Shell("/bin/true", {}, 1L, false));
}

// A program that cannot be started gives false even without waiting, so the caller learns of it at
// once. Text that is no number for the window style or the wait argument is refused as well.
TEST(CSystemShell, MissingProgramOrBadArgumentStartsNothing)
{
    ScratchFolder dir;
    const std::string marker = dir.File("ran");
    EXPECT_FALSE(CSystem::Shell(dir.File("no-such-program"), {}, 1L, true));
    EXPECT_FALSE(CSystem::Shell("no-such-program-kelpo", {}, 1L, false));
    EXPECT_FALSE(CSystem::Shell("/usr/bin/touch", {marker}, std::string("normal"), true));
    EXPECT_FALSE(CSystem::Shell("/usr/bin/touch", {marker}, 1L, std::string("yes")));
    EXPECT_FALSE(CSystem::Shell("", {}, {}, {}));
    // Neither call with a bad argument ran touch: the arguments are checked before anything is
    // started.
    EXPECT_FALSE(Exists(marker));
}

} // namespace
} // namespace kelpo
