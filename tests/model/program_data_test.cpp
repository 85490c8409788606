/*
 * Checks how ProgramDataFilePath finds a data file or folder: beside the program first, then in
 * share/kelpo next to the program's bin folder. Most tests build a throwaway prefix, place files
 * in it and pass its bin folder explicitly; the last one uses the folder of the running test
 * program.
 */
#include "model/folders.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelpo {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;
using test::WriteBytes;

// A prefix in a scratch folder: <prefix>/bin for the program, <prefix>/share/kelpo
// for the installed data.
struct Prefix {
    // The order of these members matters: each path is initialized from the ones declared above
    // it.
    ScratchFolder scratch;
    std::string root = scratch.Path() + "/prefix";
    std::string bin = root + "/bin";
    std::string data = root + "/share/kelpo";

    Prefix()
    {
        fs::create_directories(bin);
        fs::create_directories(data);
    }
    static void Put(const std::string& path)
    {
        // Names such as help/kelpo/index.html need their parent folders before the file can be
        // written.
        fs::create_directories(fs::path(path).parent_path());
        WriteBytes(path, "x");
    }
};

TEST(ProgramDataFilePath, BesideTheProgramFirstThenTheInstalledDataFolder)
{
    enum Where { None, Beside, Installed, Both };
    struct Case {
        const char* name;
        Where placed;
        Where expected; // None: not found, the path beside the program
    } const cases[] = {
        {"Kelpo.FMT", Beside, Beside},
        {"Kelpo.FMT", Installed, Installed},
        {"LINE_PRN.DEF", Both, Beside},
        {"STR_PRN.DEF", None, None},
        {"help/kelpo/index.html", Installed, Installed},
        {"help/kelpo/index.html", Beside, Beside},
        {"help/preview/index.html", None, None},
    };
    for (const auto& c : cases) {
        // A new prefix for each case, so that a file placed by an earlier one cannot be found.
        Prefix p;
        const std::string beside = p.bin + "/" + c.name;
        const std::string installed = p.data + "/" + c.name;
        if (c.placed == Beside || c.placed == Both)
            Prefix::Put(beside);
        if (c.placed == Installed || c.placed == Both)
            Prefix::Put(installed);
        const std::string expected = c.expected == Installed ? installed : beside;
        EXPECT_EQ(ProgramDataFilePath(c.name, p.bin), expected) << c.name << " placed " << c.placed;
    }
}

TEST(ProgramDataFilePath, FindsAFolderUnderTheDataFolder)
{
    Prefix p;
    fs::create_directories(p.data + "/help/kelpo");
    EXPECT_EQ(ProgramDataFilePath("help", p.bin), p.data + "/help");
    // A trailing slash on the program folder must not change the resulting path.
    EXPECT_EQ(ProgramDataFilePath("help/kelpo", p.bin + "/"), p.data + "/help/kelpo");
}

TEST(ProgramDataFilePath, AMovedPrefixStillFindsItsData)
{
    Prefix p;
    Prefix::Put(p.data + "/Kelpo.FMT");
    const std::string moved = p.scratch.Path() + "/elsewhere";
    // Moves bin and share together. The data is looked for relative to the program folder passed
    // in, so no path fixed beforehand may be used; p.bin and p.data are stale from here on.
    fs::rename(p.root, moved);
    EXPECT_EQ(ProgramDataFilePath("Kelpo.FMT", moved + "/bin"), moved + "/share/kelpo/Kelpo.FMT");
}

TEST(ProgramDataFilePath, NoProgramFolderGivesNoPath)
{
    // An empty program folder gives an empty string, not a path relative to the current folder.
    EXPECT_EQ(ProgramDataFilePath("Kelpo.FMT", ""), "");
}

TEST(ProgramDataFolder, HoldsTheRunningProgramsStyleFiles)
{
    // The test programs have the style files beside them, as the programs in the
    // build folder do.
    EXPECT_EQ(ProgramDataFolder("LINE_PRN.DEF"), ProgramFolder());
    EXPECT_EQ(ProgramDataFilePath("LINE_PRN.DEF"), ProgramFolder() + "/LINE_PRN.DEF");
}

} // namespace
} // namespace kelpo
