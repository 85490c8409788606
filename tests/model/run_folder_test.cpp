#include "model/run_folder.h"

#include "model/file_tools.h"
#include "tests/model/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelpo {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Dates the entry (not what a link points to) seconds from now.
void Date(const std::string& path, long seconds)
{
    struct timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec += seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// An entry left by an earlier run.
void MakeOld(const std::string& path)
{
    Date(path, -3600);
}

// A run folder as a run leaves it: print files, a folder of a named print file.
void MakeRunLeftovers(const std::string& folder)
{
    fs::create_directory(folder);
    test::WriteBytes(folder + "/~MTa1b2c3.tmp", "x");
    fs::create_directory(folder + "/~MTd4e5f6");
    test::WriteBytes(folder + "/~MTd4e5f6/擁壁.tmp", "y");
    MakeOld(folder);
}

TEST(RunFolder, OnlyFoldersOfEndedRunsAreRemoved)
{
    test::ScratchFolder temp;
    const std::string t = temp.Path();
    MakeRunLeftovers(t + "/~MTrun-Ab12Cd"); // its run has ended
    MakeRunLeftovers(t + "/~MTrun-live01"); // its run still holds the lock
    const int held = ::open((t + "/~MTrun-live01").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // A run folder made after this process started: a run that is just starting. (Its
    // date is set: a file system's clock may lag the process's by a few milliseconds.)
    fs::create_directory(t + "/~MTrun-fresh1");
    Date(t + "/~MTrun-fresh1", 60);
    // Not run folders: other names, a file of the name, a link of the name.
    MakeRunLeftovers(t + "/~MTrun-short");
    MakeRunLeftovers(t + "/~MTrun-toolong1");
    MakeRunLeftovers(t + "/~MTxyzabc");
    test::WriteBytes(t + "/~MTrun-file01", "z");
    MakeOld(t + "/~MTrun-file01");
    MakeRunLeftovers(t + "/target");
    fs::create_directory_symlink(t + "/target", t + "/~MTrun-link01");
    MakeOld(t + "/~MTrun-link01");

    EXPECT_EQ(RemoveAbandonedRunFolders(t), 1);
    EXPECT_EQ(Names(t), (std::set<std::string>{"~MTrun-live01", "~MTrun-fresh1", "~MTrun-short", "~MTrun-toolong1",
                                               "~MTxyzabc", "~MTrun-file01", "target", "~MTrun-link01"}));
    EXPECT_EQ(Names(t + "/~MTrun-live01").size(), 2u);
    EXPECT_EQ(Names(t + "/target").size(), 2u);

    // Once the run that held it ends, its folder goes too.
    ::close(held);
    EXPECT_EQ(RemoveAbandonedRunFolders(t), 1);
    EXPECT_FALSE(fs::exists(t + "/~MTrun-live01"));
    EXPECT_EQ(RemoveAbandonedRunFolders(t), 0);
}

TEST(RunFolder, TheRunsTemporaryFilesAreMadeInItsFolderAndRemovedWithIt)
{
    test::ScratchFolder temp;
    test::ScopedEnv tmpdir("TMPDIR", temp.Path() + "/");
    MakeRunLeftovers(temp.File("~MTrun-ended1"));
    std::string file;
    std::string folder;
    {
        RunFolder run;
        ASSERT_FALSE(run.Path().empty());
        EXPECT_EQ(fs::path(run.Path()).parent_path().string(), temp.Path());
        EXPECT_EQ(Names(temp.Path()), (std::set<std::string>{fs::path(run.Path()).filename().string()}));
        file = GetTempFilePath();
        folder = MakeTempFolder();
        EXPECT_EQ(fs::path(file).parent_path().string(), run.Path());
        EXPECT_EQ(fs::path(folder).parent_path().string(), run.Path());
        test::WriteBytes(folder + "/named.tmp", "x");
        // The folder of a live run is no leftover for a second start.
        EXPECT_EQ(RemoveAbandonedRunFolders(temp.Path()), 0);
    }
    EXPECT_TRUE(Names(temp.Path()).empty());
    // Without a run, temporary files go to the temporary folder itself.
    const std::string plain = GetTempFilePath();
    EXPECT_EQ(fs::path(plain).parent_path().string(), temp.Path());
    KillFile(plain);
}

} // namespace
} // namespace kelpo
